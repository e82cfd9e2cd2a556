// The story's rule book as the player meets it: the first visits, the segments' steps, the battle hooks
// where lords speak, and the tips that come once.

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

TEST_F(StoryRulesTest, TheDungeonLoaderMovesTheStoryOnlyOnceEachStepIsDone) {
    struct Case {
        int segment;
        std::function<void(SaveFile&)> done;
        int after;
    };
    const std::vector<Case> cases = {
        {.segment = S::INTRO, .done = {}, .after = S::FIRST_ADVENTURE_TRIP},
        {.segment = S::FIRST_EQUIPMENT, .done = {}, .after = S::SECOND_ADVENTURE_TRIP},
        {.segment = S::FIRST_TAVERN_UPGRADES, .done = {}, .after = S::THIRD_ADVENTURE_TRIP},
        {.segment = S::CARPENTER_APPEARS, .done = {}, .after = S::CARPENTER_APPEARS},
        {.segment = S::CARPENTER_APPEARS,
         .done = [](SaveFile& f) { f.AddPurchase("MAILBOX"); },
         .after = S::NEED_BLACKSMITH},
        {.segment = S::NEED_BLACKSMITH, .done = {}, .after = S::NEED_BLACKSMITH},
        {.segment = S::NEED_BLACKSMITH,
         .done = [](SaveFile& f) { f.MarkNPCDialogueComplete(14); },
         .after = S::NEED_WIZARD},
        {.segment = S::NEED_WIZARD, .done = {}, .after = S::NEED_WIZARD},
    };
    for (const Case& each : cases) {
        file->StartFresh();
        file->curStorySegment = each.segment;
        if (each.done) each.done(*file);
        story->RestrictAllRaycasts();
        Raise(GlobalEvent::ENTERED_DUNGEON_LOAD);
        EXPECT_EQ(file->GetCurStorySegment(), each.after) << "from " << each.segment;
        if (each.segment == S::INTRO) {
            EXPECT_FALSE(input.PointerHitsAreRestricted()) << "the way to the first trip is free";
        }
    }
}

TEST_F(StoryRulesTest, TheReminderToClaimComesOnlyWithTwoQuestsWaiting) {
    file->curStorySegment = S::FIRST_TAVERN_UPGRADES;
    for (int id : {1, 2}) {
        file->GiveQuest(id);
        file->GetQuest(id).ForceCompletion();
        Raise(GlobalEvent::ENTERED_TOWN);
        Steps(2);
        EXPECT_EQ(DialogText(), id == 1 ? "" : locale.Get("DIALOG_QUESTS")) << id << " waiting";
    }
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

TEST_F(StoryRulesTest, TheFirstTripsJunkieBoastsOfHisWinsAndOwnsUpToADefeatWhicheverBattleItCameIn) {
    file->curStorySegment = S::FIRST_ADVENTURE_TRIP;
    Trip();
    struct Case {
        const char* battle;
        bool lost;
        int dialogue;
    };
    for (const Case& each : {Case{"1", false, 8}, Case{"2", false, 9}, Case{"4", false, 11}, Case{"5", false, 12},
                             Case{"2", true, 12}, Case{"1", true, 12}}) {
        if (each.lost)
            for (const auto& member : adventure->GetTeamForFaction(Faction::PLAYER).members) member->SetDead(true);
        log.events.clear();
        RaiseFromObserver(GlobalEvent::END_BATTLE_DIALOGUE_HOOK, {each.battle});
        EXPECT_EQ(RequestedDialogue(), each.dialogue) << "battle " << each.battle << (each.lost ? " lost" : " won");
        PressOkThroughEverything();
    }
    EXPECT_EQ(observer->endPauses, 6);
    log.events.clear();
    RaiseFromObserver(GlobalEvent::END_BATTLE_DIALOGUE_HOOK, {"6"});
    EXPECT_TRUE(log.Named(GlobalEvent::NPC_DIALOGUE_REQUESTED).empty())
        << "past the fifth battle he has nothing to say";
}

TEST_F(StoryRulesTest, TheJunkieSpeaksAtBattleTenOfTheCastleOnlyAndTheMysteryAtAMillionEveryTime) {
    SeenIntro();
    file->curDimension = 2;
    file->UpdateHighestLevelCompletedIfHigher(DungeonId::CASTLE, BigInteger(std::int64_t{500}));  // no lord about
    Trip();
    for (const char* battle : {"20", "30", "10"}) RaiseFromObserver(GlobalEvent::START_BATTLE_DIALOGUE_HOOK, {battle});
    EXPECT_EQ(log.Named(GlobalEvent::NPC_DIALOGUE_REQUESTED), std::vector<std::string>{"NPC_DIALOGUE_REQUESTED 40"});
    PressOkThroughEverything();

    for (int time = 0; time < 2; ++time) {
        RaiseFromObserver(GlobalEvent::START_BATTLE_DIALOGUE_HOOK, {"1000001"});
        EXPECT_EQ(RequestedDialogue(), 170);
        PressOkThroughEverything();
    }
    EXPECT_EQ(observer->startPauses, 3);
}

TEST_F(StoryRulesTest, ABossFallSpeaksMovesTheStoryAndHoldsTheTripUnlessItIsNotTheStorysBoss) {
    struct Case {
        const char* enemy;
        int dimension;
        int dialogue;  // -1: nothing at all
        int segment;
    };
    const Case cases[] = {
        {.enemy = "lobster", .dimension = 3, .dialogue = 56, .segment = S::TRAVEL_TO_D4},
        {.enemy = "dark_lord", .dimension = 1, .dialogue = 22, .segment = S::TRAVEL_TO_D2},
        {.enemy = "dark_lord", .dimension = 2, .dialogue = -1, .segment = S::EXPLORE_D2},
        {.enemy = "darkest_lord_large", .dimension = 10, .dialogue = -1, .segment = S::EXPLORE_D10},
        {.enemy = "rat", .dimension = 1, .dialogue = -1, .segment = S::NEED_WIZARD},
    };
    for (const Case& each : cases) {
        file->curDimension = each.dimension;
        file->curStorySegment =
            each.dimension == 1 ? S::NEED_WIZARD : S::TRAVEL_TO_D2 + 100 * (each.dimension - 2) + 50;
        const int pausesBefore = observer->deathPauses;
        log.events.clear();
        RaiseFromObserver(GlobalEvent::ENEMY_PRE_DEATH_DIALOGUE_HOOK, {each.enemy});
        EXPECT_EQ(RequestedDialogue(), each.dialogue) << each.enemy;
        EXPECT_EQ(file->GetCurStorySegment(), each.segment) << each.enemy;
        EXPECT_EQ(observer->deathPauses - pausesBefore, each.dialogue < 0 ? 0 : 1) << each.enemy;
        PressOkThroughEverything();
    }
    RaiseFromObserver(GlobalEvent::ENEMY_PRE_DEATH_DIALOGUE_HOOK, {"primal_boss_3"});
    EXPECT_TRUE(file->FlagIsSet(Flag::PRIMAL_BOSS_3_DEFEATED));
}

TEST_F(StoryRulesTest, OnlyTheWizardsClosingWordsLetThePortalBeMended) {
    for (int id : {26, 37, 57, 70, 80, 94, 108, 125, 134, 148, 27, 24})
        Raise(GlobalEvent::NPC_DIALOGUE_FINISHED, {std::to_string(id)});
    EXPECT_EQ(log.Named(GlobalEvent::PORTAL_CAN_BE_FIXED).size(), 10u);
}

TEST_F(StoryRulesTest, ThePartyMenuTeachesOneThingAVisit) {
    Trip(DungeonId::CASTLE, {"nectar_junkie", "chef"});
    Raise(GlobalEvent::MENU_PRESENTED, {"ui_UIMenuParty"});
    Steps(2);
    EXPECT_EQ(DialogText(), locale.Get("DIALOG_PARTY_MENU"));
    EXPECT_FALSE(file->FlagIsSet(Flag::SEEN_CHAR_WITH_MEALS_SLOT));
    PressOkThroughEverything();
    Raise(GlobalEvent::MENU_PRESENTED, {"ui_UIMenuParty"});
    Steps(2);
    EXPECT_EQ(DialogText(), locale.Get("CHEF_TUTORIAL_2"));
    PressOkThroughEverything();
    Raise(GlobalEvent::MENU_PRESENTED, {"ui_UIMenuPartyPlanner"});  // not the party menu
    Steps(2);
    EXPECT_EQ(DialogText(), "");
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
