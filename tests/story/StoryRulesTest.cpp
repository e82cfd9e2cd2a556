// The story director playing the rule book's answers as the player meets them: the greeting's dialogs and
// its quest, the trip held while a lord speaks, and the tavern owner's tosses on their timing. (What each
// event answers is the rule book's own test.)

#include <gtest/gtest.h>

#include "core/ids/Flag.h"
#include "core/ids/GameStat.h"
#include "progression/story/StorySegment.h"
#include "story/StoryFixture.h"

namespace brim::test {
namespace {

namespace S = StorySegment;

class StoryRulesTest : public StoryFixture {
protected:
    // What the dialog box says now, or nothing.
    std::string DialogText() const {
        UIDialogBox* dialog = uiSystem->GetActiveDialogBox();
        return dialog ? dialog->Message() : std::string();
    }
    void SeenIntro() { file->SetFlag(Flag::SEEN_INTRO_CUTSCENE, true); }
};

TEST_F(StoryRulesTest, TheFirstTownEntryOpensTheIntroAndHandsOverTheFirstQuestAndASecondOpensNothing) {
    file->SetGameStat(GameStat::TIMES_ENTERED_TOWN, 1);
    Raise(GlobalEvent::ENTERED_TOWN);
    Steps(2);
    EXPECT_EQ(DialogText(), locale.Get("DIALOG_INTRO_1"));
    EXPECT_TRUE(uiSystem->GetActiveDialogBox()->TrumpetsShown());
    PressOkThroughEverything();
    EXPECT_EQ(opened, std::vector<std::string>{"give 1"});

    file->SetGameStat(GameStat::TIMES_ENTERED_TOWN, 2);
    Raise(GlobalEvent::ENTERED_TOWN);
    Steps(2);
    EXPECT_FALSE(uiSystem->ChainIsRunning());
    EXPECT_EQ(DialogText(), "");
}

TEST_F(StoryRulesTest, ALordSpeaksBeforeHisBattleOnceAndTheTripWaitsForHim) {
    SeenIntro();
    file->curDimension = 3;
    Trip();
    RaiseFromObserver(GlobalEvent::START_BATTLE_DIALOGUE_HOOK, {"300"});
    EXPECT_EQ(RequestedDialogue(), 55);
    EXPECT_EQ(observer->startPauses, 1);
    PressOkThroughEverything();

    log.events.clear();
    RaiseFromObserver(GlobalEvent::START_BATTLE_DIALOGUE_HOOK, {"300"});
    EXPECT_TRUE(log.Named(GlobalEvent::NPC_DIALOGUE_REQUESTED).empty()) << "heard once, skipped after";
    EXPECT_EQ(observer->startPauses, 1);

    // His challenge at battle 81 is recorded even when its words were heard before.
    file->MarkNPCDialogueComplete(54);
    RaiseFromObserver(GlobalEvent::START_BATTLE_DIALOGUE_HOOK, {"81"});
    EXPECT_TRUE(file->FlagIsSet(Flag::DARK_LORD_HAS_ISSUED_CHALLENGE));
    EXPECT_EQ(observer->startPauses, 1);
}

// The trip holds for the junkie's words after a battle and for a lord's as he falls, and the fall's move of
// the story is committed on the file.
TEST_F(StoryRulesTest, TheTripHoldsForTheWordsAfterABattleAndAsALordFalls) {
    file->curStorySegment = S::FIRST_ADVENTURE_TRIP;
    Trip();
    RaiseFromObserver(GlobalEvent::END_BATTLE_DIALOGUE_HOOK, {"1"});
    EXPECT_EQ(RequestedDialogue(), 8);
    EXPECT_EQ(observer->endPauses, 1);
    PressOkThroughEverything();

    file->curDimension = 3;
    file->curStorySegment = S::EXPLORE_D3;
    RaiseFromObserver(GlobalEvent::ENEMY_PRE_DEATH_DIALOGUE_HOOK, {"lobster"});
    EXPECT_EQ(RequestedDialogue(), 56);
    EXPECT_EQ(observer->deathPauses, 1);
    EXPECT_EQ(file->GetCurStorySegment(), S::TRAVEL_TO_D4);
    PressOkThroughEverything();
    EXPECT_TRUE(file->HasCompletedNPCDialogue(56));
}

TEST_F(StoryRulesTest, TheTavernOwnerTossesTheJunkieABottleAndAStool) {
    file->curStorySegment = S::FIRST_EQUIPMENT;
    Raise(GlobalEvent::QUEST_ACCEPTED, {"3"});
    EXPECT_EQ(file->GetNumItemOwned("1"), BigInteger(std::int64_t{1}));
    EXPECT_EQ(file->GetNumItemOwned("2"), BigInteger(std::int64_t{1}));
    EXPECT_TRUE(input.PointerHitsAreRestricted()) << "nobody taps anything while things fly";
    Seconds(1.5f);
    EXPECT_EQ(log.Starting("NECTAR_JUNKIE_GIVEN"),
              (std::vector<std::string>{"NECTAR_JUNKIE_GIVEN_FIRST_WEAPON", "NECTAR_JUNKIE_GIVEN_FIRST_SHIELD"}));
    EXPECT_FALSE(input.PointerHitsAreRestricted());
}

}  // namespace
}  // namespace brim::test
