// The story director's own machinery: its pointer, its hold on the pointer's reach, its dialogues and
// the town's list of NPCs.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/ids/Flag.h"
#include "engine/canvas/RectTransform.h"
#include "progression/story/StorySegment.h"
#include "story/StoryFixture.h"
#include "ui/dialogs/UIDialogBox.h"

namespace brim::test {
namespace {

using StoryManagerTest = StoryFixture;

TEST_F(StoryManagerTest, OnePointerIsMadeAndReusedAndOnlyAShownOneIsDismissed) {
    story->DismissTutorialArrow();
    EXPECT_TRUE(log.Starting("TUTORIAL_ARROW").empty()) << "nothing to dismiss, nothing said";

    story->RequestTutorialArrowAtLocalPosition(10, 20, DiscreteInput::DOWN, true);
    UITutorialArrow* first = story->TutorialArrow();
    story->RequestTutorialArrowAtLocalPosition(-54, -93, DiscreteInput::RIGHT, false);
    EXPECT_EQ(story->TutorialArrow(), first);
    EXPECT_EQ(first->gameObject.Name(), "ui_tutorial_arrow");

    story->DismissTutorialArrow();
    EXPECT_EQ(
        log.Starting("TUTORIAL_ARROW"),
        (std::vector<std::string>{"TUTORIAL_ARROW_REQUESTED", "TUTORIAL_ARROW_REQUESTED", "TUTORIAL_ARROW_DISMISSED"}));
    story->DestroyTutorialArrow();
    story->DismissTutorialArrow();
    EXPECT_EQ(log.Named(GlobalEvent::TUTORIAL_ARROW_DISMISSED).size(), 1u);
}

// A tutorial step restricts the pointer to a button whose own handler sets up the next step. The click
// must settle the old step before that handler runs, or the new restriction is lifted at once.
TEST_F(StoryManagerTest, AClickOnTheAllowedButtonSettlesBeforeTheButtonSetsUpTheNextStep) {
    UIDialogBox& dialog = uiSystem->RequestOkDialog("Tap OK.", [this] {
        story->RequestTutorialArrowAtLocalPosition(0, 0, DiscreteInput::DOWN, true);
        story->RestrictRaycastsTo({"Btn Next"});
    });
    Steps(3);
    story->allowImmediateRaycastUnrestrict = true;
    story->RestrictRaycastsTo({"Btn Ok"});

    // Anything but the button is out of reach.
    Click(glm::vec2(250, 150));
    ASSERT_TRUE(dialog.IsVisible());

    Click(*dialog.GetChildByName("Btn Ok")->GetComponent<RectTransform>());
    EXPECT_FALSE(dialog.IsVisible());
    EXPECT_TRUE(input.PointerHitsAreRestricted()) << "the next step's restriction holds";
    EXPECT_FALSE(story->allowImmediateRaycastUnrestrict);
    GameObject& next = world.Create("Btn Next");
    EXPECT_TRUE(input.Allows(next));
    EXPECT_FALSE(input.Allows(*dialog.GetChildByName("Btn Ok")));
    Steps(2);
    ASSERT_NE(story->TutorialArrow(), nullptr);
    EXPECT_TRUE(story->TutorialArrow()->IsVisible()) << "the new step's pointer is not dismissed by the old click";
}

TEST_F(StoryManagerTest, ADialogueTakesThePointerRecordsItselfAndGivesItsQuestOnce) {
    story->DisplayDialogueById(6);  // the carpenter's first words, which hand over his workshop quest
    Steps(3);
    EXPECT_EQ(log.Named(GlobalEvent::NPC_DIALOGUE_REQUESTED), std::vector<std::string>{"NPC_DIALOGUE_REQUESTED 6"});
    EXPECT_TRUE(input.PointerHitsAreRestricted());
    EXPECT_TRUE(input.Allows(uiSystem->DialogueBox().gameObject));
    EXPECT_FALSE(input.Allows(world.Create("Btn Dungeon")));

    PressOkThroughEverything();
    EXPECT_FALSE(input.PointerHitsAreRestricted());
    EXPECT_TRUE(story->HasSeenDialogue(6));
    EXPECT_EQ(log.Named(GlobalEvent::NPC_DIALOGUE_FINISHED), std::vector<std::string>{"NPC_DIALOGUE_FINISHED 6"});
    EXPECT_EQ(opened, std::vector<std::string>{"give 5"});

    // Heard again, the quest is in the log already: no second menu.
    story->DisplayDialogueById(6);
    PressOkThroughEverything();
    EXPECT_EQ(opened, std::vector<std::string>{"give 5"});
}

// The blacksmith starts on crafting and breaks off to explain the gem slot of the first recipe: both are
// heard, each once, however the two chains fall on screen.
TEST_F(StoryManagerTest, ADialogueAskedForWhileAnotherRunsLeavesBothRecordedAsHeard) {
    story->DisplayDialogueById(19);
    Steps(2);
    story->DisplayDialogueById(49);
    PressOkThroughEverything();
    EXPECT_TRUE(story->HasSeenDialogue(19));
    EXPECT_TRUE(story->HasSeenDialogue(49));
    auto finished = log.Named(GlobalEvent::NPC_DIALOGUE_FINISHED);
    std::sort(finished.begin(), finished.end());
    EXPECT_EQ(finished, (std::vector<std::string>{"NPC_DIALOGUE_FINISHED 19", "NPC_DIALOGUE_FINISHED 49"}));
    EXPECT_FALSE(input.PointerHitsAreRestricted());
}

std::vector<std::string> Describe(const std::vector<NPC>& inNPCs) {
    std::vector<std::string> out;
    for (const NPC& each : inNPCs)
        out.push_back(each.charId() + (each.isInside() ? " in " : " by ") + each.spawnStructure());
    return out;
}

TEST_F(StoryManagerTest, TheStreetHoldsTheOwnersThenTheVisitorsOfTheDimension) {
    file->curDimension = 11;
    file->curStorySegment = StorySegment::EXPLORE_D11;
    story->BuildActiveNPCList();
    std::vector<std::string> npcs = Describe(story->GetActiveNPCs());
    ASSERT_GE(npcs.size(), 2u);
    EXPECT_EQ(npcs[npcs.size() - 2], "dark_lord by BLACKSMITH_SHOP");
    EXPECT_EQ(npcs.back(), "primal_guy by WIZARD_SHOP");
    for (std::size_t i = 0; i + 2 < npcs.size(); ++i) EXPECT_NE(npcs[i].find(" in "), std::string::npos) << npcs[i];

    file->SetFlag(Flag::DARK_LORD_GAVE_SWORD, true);
    file->curDimension = 5;
    story->BuildActiveNPCList();
    for (const std::string& each : Describe(story->GetActiveNPCs())) {
        EXPECT_EQ(each.find("dark_lord"), std::string::npos);
        EXPECT_EQ(each.find("primal_guy"), std::string::npos);
    }
}

// The carpenter waits in the street until his workshop stands, however far the story has gone: a
// player who built the mailbox first and went on to beat the dark lord must still be able to build it,
// since the wizard and the portal come after the workshop.
TEST_F(StoryManagerTest, TheCarpenterWaitsByTheTavernUntilHisWorkshopIsBuiltAtAnySegment) {
    auto carpenterInStreet = [this] {
        story->BuildActiveNPCList();
        for (const NPC& each : story->GetActiveNPCs())
            if (each.charId() == "carpenter" && !each.isInside() && each.spawnStructure() == "TAVERN") return true;
        return false;
    };
    file->curStorySegment = StorySegment::CARPENTER_APPEARS;
    EXPECT_FALSE(carpenterInStreet()) << "not before his nectar is bought";
    file->AddPurchase("NECTAR_CARPENTER");
    EXPECT_TRUE(carpenterInStreet());

    file->AddPurchase("MAILBOX");
    file->curStorySegment = StorySegment::EXPLORE_D2;
    file->SetFlag(Flag::DARK_LORD_GAVE_SWORD, true);
    EXPECT_TRUE(carpenterInStreet());
    // Everything he had to say has been heard: a tap now is the only way left to his workshop.
    while (story->NPCHasActiveDialogue("carpenter"))
        file->MarkNPCDialogueComplete(story->GetFirstActiveUnseenDialogueForNPC("carpenter").id());
    EXPECT_FALSE(story->OnNPCTappedWithoutDialogue("carpenter").empty());
    EXPECT_EQ(opened, std::vector<std::string>{"shop STRUCTURE"});

    file->AddPurchase("CARPENTER_SHOP");
    EXPECT_FALSE(carpenterInStreet());
    EXPECT_TRUE(story->OnNPCTappedWithoutDialogue("carpenter").empty());
    EXPECT_TRUE(story->OnNPCTappedWithoutDialogue("primal_guy").empty());
}

TEST_F(StoryManagerTest, OnlyNPCsInsideAStructureMarkIt) {
    file->curDimension = 4;  // the dark lord stands outside the blacksmith's
    story->BuildActiveNPCList();
    EXPECT_FALSE(story->NPCWithActiveDialogueExistsInStructure("BLACKSMITH_SHOP"));
    // The tavern owner is inside his tavern with his first words waiting.
    EXPECT_TRUE(story->NPCWithActiveDialogueExistsInStructure("TAVERN"));
}

}  // namespace
}  // namespace brim::test
