/*
 * Checks which line each tavern character would speak next as the save file changes. The tests
 * move the file along by marking dialogues as heard, raising levels, changing the story segment or
 * dimension, and setting flags, purchases and quests, then ask for the first active unseen
 * dialogue. Steps within a test build on one another, because heard lines stay heard.
 */
#include "core/ids/Flag.h"
#include "core/ids/NPCDialogueId.h"
#include "progression/save/FileFixture.h"

namespace brim::test {
namespace {

using DialogueConditionsTest = FileTest;

// The lookup returns a plain number, with -1 for nothing to say, so the enum values are turned
// into numbers for comparison.
constexpr std::int32_t Id(NPCDialogueId inId) { return static_cast<std::int32_t>(inId); }

TEST_F(DialogueConditionsTest, TheOwnerSpeaksAsTheStoryAndTheCastleAllow) {
    EXPECT_EQ(NextDialogueOf("tavern_owner"), Id(NPCDialogueId::OWNER_INTRO_1));
    Hear({1});
    EXPECT_EQ(NextDialogueOf("tavern_owner"), -1);
    EXPECT_FALSE(NPCDialogueTree::GetForNPC("tavern_owner")->HasActiveUnseenDialogue(*file));
    // Level 10 alone wakes the first area's line; the story segment has not been touched yet.
    ReachLevel(10);
    EXPECT_EQ(NextDialogueOf("tavern_owner"), Id(NPCDialogueId::OWNER_FINISH_FIRST_AREA));
    file->curStorySegment = StorySegment::FIRST_EQUIPMENT;
    // List order decides: the equipment comes before the first area's word.
    EXPECT_EQ(NextDialogueOf("tavern_owner"), Id(NPCDialogueId::OWNER_GIVE_EQUIPMENT));
    // Marking the same line twice must give the same result as marking it once: the equipment line
    // is gone and the one behind it comes up.
    Hear({4});
    Hear({4});
    EXPECT_EQ(NextDialogueOf("tavern_owner"), Id(NPCDialogueId::OWNER_FINISH_FIRST_AREA));
}

TEST_F(DialogueConditionsTest, LevelsOfADimensionLeftBehindCountAsReached) {
    // No level is reached in this file yet, so the first area's line can hold only because
    // dimension 2 puts dimension 1 behind it.
    file->curStorySegment = StorySegment::EXPLORE_D2;
    file->curDimension = 2;
    Hear({1, 4, 5, 13, 23});
    EXPECT_EQ(NextDialogueOf("tavern_owner"), Id(NPCDialogueId::OWNER_FINISH_FIRST_AREA));
    Hear({15, 16, 17, 18});
    EXPECT_EQ(NextDialogueOf("tavern_owner"), -1);
    ReachLevel(60);
    EXPECT_EQ(NextDialogueOf("tavern_owner"), Id(NPCDialogueId::OWNER_KILL_RATS));

    file->curDimension = 3;
    // Wipes the reached levels, as the new dimension starts without any; lines tied to earlier
    // dimensions must still come through.
    file->ClearHighestLevels();
    Hear({31});
    EXPECT_EQ(NextDialogueOf("tavern_owner"), Id(NPCDialogueId::OWNER_DARK_LORD_MESSAGE));
}

TEST_F(DialogueConditionsTest, ExpiryAndRequiredPurchases) {
    // Marks a long run of the owner's lines as heard so that the dimension 10 ending is the first
    // one left.
    Hear({1, 4, 5, 13, 23, 15, 16, 17, 18, 31, 51, 75, 84, 99, 113, 130, 136, 137, 138, 140, 151});
    file->curStorySegment = StorySegment::TRAVEL_TO_D11;
    file->curDimension = 10;
    EXPECT_EQ(NextDialogueOf("tavern_owner"), Id(NPCDialogueId::OWNER_END_D10));
    // The ending line was never heard, yet moving on to dimension 11 silences it: it expires
    // instead of waiting.
    file->curDimension = 11;
    file->curStorySegment = StorySegment::EXPLORE_D11;
    EXPECT_EQ(NextDialogueOf("tavern_owner"), -1);

    Hear({14, 61, 52, 87, 98, 111, 128});
    EXPECT_EQ(NextDialogueOf("blacksmith"), -1);
    // The plating line waits for this purchase; with the same lines heard and no FORGE_2 the
    // blacksmith has nothing to say.
    file->AddPurchase("FORGE_2");
    EXPECT_EQ(NextDialogueOf("blacksmith"), Id(NPCDialogueId::BLACKSMITH_PLATING_AVAILABLE));
}

TEST_F(DialogueConditionsTest, FlagsQuestsAndTheWizardsLateNodes) {
    EXPECT_EQ(NextDialogueOf("recruiter"), -1);
    ReachLevel(1);
    EXPECT_EQ(NextDialogueOf("recruiter"), Id(NPCDialogueId::RECRUITER_INTRO));

    // In the second dimension the primal guide waits behind every wizard node that holds.
    file->curStorySegment = StorySegment::EXPLORE_D2;
    file->curDimension = 2;
    Hear({24, 26});
    EXPECT_EQ(NextDialogueOf("wizard"), Id(NPCDialogueId::WIZARD_ENTER_D2));
    Hear({30});
    // The guide's line is found under the wizard's own name, and comes up once the wizard's
    // earlier lines are heard.
    EXPECT_EQ(NextDialogueOf("wizard"), Id(NPCDialogueId::PRIMAL_GUY_INTRO));
    Hear({178});
    EXPECT_EQ(NextDialogueOf("wizard"), -1);
    file->SetFlag(Flag::PRIMAL_LAND_HAS_BEEN_INTRODUCED, true);
    EXPECT_EQ(NextDialogueOf("wizard"), Id(NPCDialogueId::WIZARD_PRIMAL_ACCESS));
    Hear({180});

    // Holding the quest is not enough: the next line appears only after its reward is marked as
    // claimed.
    file->GiveQuest(21);
    EXPECT_EQ(NextDialogueOf("wizard"), -1);
    file->GetQuest(21).MarkAsClaimed();
    EXPECT_EQ(NextDialogueOf("wizard"), Id(NPCDialogueId::WIZARD_FETCH_QUEST_3));

    EXPECT_EQ(NextDialogueOf("carpenter"), Id(NPCDialogueId::CARPENTER_INTRO));
    Hear({6, 7, 177});
    EXPECT_EQ(NextDialogueOf("carpenter"), -1);
    // With the introductory lines heard, the carpenter stays silent until this flag is set.
    file->SetFlag(Flag::PRIMAL_BOSS_1_DEFEATED, true);
    EXPECT_EQ(NextDialogueOf("carpenter"), Id(NPCDialogueId::CARPENTER_FISHING_1));
}

}  // namespace
}  // namespace brim::test
