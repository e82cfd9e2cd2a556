// The world as the game builds it from its own data folder: every catalogue, and a slot filled for a
// later dimension from those very tables.

#include <algorithm>

#include "TripFixture.h"
#include "adventure/scripts/NectarScript.h"
#include "adventure/scripts/NectarScriptTables.h"
#include "core/ids/Flag.h"
#include "core/ids/QuestId.h"
#include "model/characters/EnemyCharacterData.h"
#include "model/items/Item.h"
#include "model/relics/Relic.h"
#include "persistence/save/QuickStart.h"
#include "progression/dialogue/NPCDialogue.h"
#include "progression/dialogue/NPCDialogueTree.h"
#include "progression/mail/MailMessage.h"
#include "progression/purchases/Purchasable.h"
#include "progression/quests/Quest.h"
#include "progression/story/StorySegment.h"

namespace brim::test {
namespace {

using WorldFromDataTest = TripTest;

// The lower bounds leave room for a catalogue to grow, while the six dialogue trees and the three
// scripts are exact, so adding one of either fails here until the number is changed too.
TEST_F(WorldFromDataTest, EveryCatalogueIsBuiltFromTheGamesOwnData) {
    EXPECT_GT(Item::GetTotalNumItemsInGame(), 100);
    EXPECT_GT(PlayerCharacterData::playerCollection().size(), 10u);
    EXPECT_TRUE(EnemyCharacterData::Exists("dark_lady_large"));
    EXPECT_GT(Purchasable::GetAllPurchasables().size(), 20u);
    EXPECT_GT(Quest::quests().size(), 20u);
    EXPECT_GT(MailMessage::localMessages().size(), 5u);
    EXPECT_FALSE(Relic::GetRelicsFromCollection(1).empty());
    // The first and last segments pin the order of the list as well as its contents: a segment put
    // before the intro or after the eleventh dimension's exploration fails here.
    EXPECT_EQ(StorySegment::segments().front(), StorySegment::INTRO);
    EXPECT_EQ(StorySegment::segments().back(), StorySegment::EXPLORE_D11);
    EXPECT_GT(NPCDialogue::dialogues().size(), 200u);
    EXPECT_EQ(NPCDialogueTree::GetAllTrees().size(), 6u);
    EXPECT_EQ(NectarScript::Tables().scripts.size(), 3u);
}

// Every node whose requirements hold (the primal guide's introduction aside) has been heard, and
// every quest such a dialogue gives is in the log, complete unless it is a fetch quest.
void ExpectDialoguesCaughtUp(const SaveFile& inFile) {
    for (const auto& tree : NPCDialogueTree::GetAllTrees()) {
        for (const DialogueNode& node : tree->nodes()) {
            // Requirements are asked of the slot as it stands after filling, so a node that was
            // opened only by another dialogue's completion is expected to be heard as well.
            if (node.dialogueId() == 178 || !inFile.SatisfiesDialogueRequirements(node)) continue;
            EXPECT_TRUE(inFile.HasCompletedNPCDialogue(node.dialogueId())) << node.dialogueId();
            const NPCDialogue& dialogue = NPCDialogue::GetDialogue(node.dialogueId());
            if (!dialogue.givesQuestUponCompletion()) continue;
            const std::int32_t quest = dialogue.questIdGivenUponCompletion();
            // The dimension-four test expects this quest to be gone from the log, so without the
            // skip the assertion below would fail on a heard dialogue that gives it.
            if (quest == static_cast<std::int32_t>(QuestId::DONT_BE_STUPID)) continue;  // removed past D3
            // GetQuest is called on the next line, so a missing quest has to end the helper here.
            // The assertion leaves only this helper; the calling test goes on.
            ASSERT_TRUE(inFile.HasQuest(quest)) << quest;
            EXPECT_TRUE(inFile.GetQuest(quest).IsFetchQuest() || inFile.GetQuest(quest).isComplete()) << quest;
        }
    }
}

TEST_F(WorldFromDataTest, ASlotFilledForDimensionFourHoldsWhatThePlayerWhoGotThereWould) {
    // The balances and the mail count are taken before the slot is filled, because the checks
    // further down measure what was added and not what the fixture's slot began with.
    const BigInteger gold = file->GetGold();
    const BigInteger essence = file->GetEssence();
    const std::size_t mail = file->GetMailMessages().size();
    SetDimensionInFile(*file, 4, 5, 0);

    EXPECT_EQ(file->GetCurDimension(), 4);
    // The slot stands at the start of the journey: the segment it is in is not completed yet,
    // while the intro and the third dimension's exploration behind it are.
    EXPECT_EQ(file->GetCurStorySegment(), StorySegment::TRAVEL_TO_D4);
    EXPECT_TRUE(file->HasCompletedStorySegment(StorySegment::EXPLORE_D3));
    EXPECT_TRUE(file->HasCompletedStorySegment(StorySegment::INTRO));
    EXPECT_FALSE(file->HasCompletedStorySegment(StorySegment::TRAVEL_TO_D4));
    for (std::string_view id :
         {"CARPENTER_SHOP", "MAILBOX", "BLACKSMITH_SHOP", "WIZARD_SHOP", "NECTAR_NURSE", "ARENA", "BEDS"})
        EXPECT_TRUE(file->HasPurchase(id)) << id;
    EXPECT_FALSE(file->HasPurchase("NECTAR_THIEF"));
    // The expected level is three, or the table's own maximum if that is lower: with a maximum of
    // 2 the test asks for 2.
    EXPECT_EQ(file->GetPurchaseLevel("STOOLS"), std::min(3, Purchasable::GetPurchasable("STOOLS").maxLevel()));
    EXPECT_TRUE(file->FlagIsSet(Flag::SEEN_INTRO_CUTSCENE));
    EXPECT_TRUE(file->FlagIsSet(Flag::SEEN_AUTOCOMBAT_TIP));
    // Gold and essence are added to what the slot held; a filling that overwrote the balance would
    // fail for a slot that did not start at zero.
    EXPECT_EQ(file->GetGold(), gold + BigInteger(16000));
    EXPECT_EQ(file->GetEssence(), essence + BigInteger(900));

    // The first three relics of both collections, at level 9 (the dimension's, above the 5 asked for).
    for (std::int32_t collection : {1, 2}) {
        const auto relics = Relic::GetRelicsFromCollection(collection);
        for (std::size_t i = 0; i < relics.size(); ++i) {
            // One comparison covers both sides: relics 0, 1 and 2 must be held, and from index 3
            // on they must not be.
            EXPECT_EQ(file->HasRelic(relics[i]->id()), i < 3) << relics[i]->id();
            // The relic is dereferenced below, so the ones the slot is not meant to hold have to
            // be left out first.
            if (i >= 3) continue;
            const Relic& owned = *file->GetRelic(relics[i]->id());
            // A relic with a maximum of 5 is expected at 5; one with a maximum of 20, or with
            // none, at 9.
            EXPECT_EQ(owned.level(), owned.hasMaxLevel() ? std::min(9, owned.maxLevel()) : 9) << owned.id();
        }
    }
    // The dialogue check below passes over this quest, so its absence is asserted separately.
    EXPECT_FALSE(file->HasQuest(static_cast<std::int32_t>(QuestId::DONT_BE_STUPID)));
    EXPECT_GT(file->GetMailMessages().size(), mail);
    ExpectDialoguesCaughtUp(*file);
}

// The two ends of the range. A first-dimension slot gets the beds but no arena, essence or relics,
// even though a 7 is passed where the test above asks for a relic level.
TEST_F(WorldFromDataTest, TheFirstDimensionStopsAtTheTownAndTheEleventhBringsTheDarkLord) {
    const BigInteger essence = file->GetEssence();
    SetDimensionInFile(*file, 1, 7, 3000);
    EXPECT_EQ(file->GetCurStorySegment(), StorySegment::NEED_WIZARD);
    EXPECT_FALSE(file->HasPurchase("ARENA"));
    EXPECT_TRUE(file->HasPurchase("BEDS"));
    EXPECT_EQ(file->GetEssence(), essence);
    EXPECT_TRUE(file->GetRelics().empty());
    ExpectDialoguesCaughtUp(*file);

    // The fixture's slot has already been filled for dimension one, so the late slot is a new one,
    // taken through Init and StartFresh before its dimension is set.
    auto late = std::make_shared<SaveFile>();
    late->id = 2;
    late->Init();
    late->StartFresh();
    SetDimensionInFile(*late, 11, 0, 0);
    EXPECT_EQ(late->GetCurStorySegment(), StorySegment::TRAVEL_TO_D11);
    EXPECT_TRUE(late->HasClassData("dark_lord"));
    EXPECT_TRUE(late->HasPurchase("NECTAR_DUAL_WIELD"));
    ExpectDialoguesCaughtUp(*late);
    // Saved and read back, the quick-started slot is whole.
    auto read = SaveFile::FromBytes(late->ToBytes());
    // The round trip through bytes is judged by the dimension and the number of quests, not by the
    // content of each quest.
    EXPECT_EQ(read->GetCurDimension(), 11);
    EXPECT_EQ(read->GetQuests().size(), late->GetQuests().size());
}

// The arena comes with a player past the dimension whose carpenter offers it; the dark lord and the late
// nectars with one past the last castle.
TEST_F(WorldFromDataTest, AQuickStartedSlotHasTheArenaAndTheDarkLordOnlyPastTheirDimensions) {
    // The last column answers for two things at once, the psychic nectar and the dark lord, which
    // are expected to arrive together.
    struct Case {
        std::int32_t dimension;
        bool arena;
        bool primal;
    };
    // The dimensions sit on both sides of each threshold: 2 and 3 for the arena, 10 and 11 for the
    // dark lord.
    for (const Case& each :
         {Case{2, false, false}, Case{3, true, false}, Case{10, true, false}, Case{11, true, true}}) {
        // A new slot for each dimension keeps purchases and classes granted in an earlier turn
        // from satisfying a later one.
        auto slot = std::make_shared<SaveFile>();
        slot->id = 2;
        slot->Init();
        slot->StartFresh();
        SetDimensionInFile(*slot, each.dimension, 0, 0);
        EXPECT_EQ(slot->HasPurchase("ARENA"), each.arena) << "dimension " << each.dimension;
        EXPECT_EQ(slot->HasPurchase("NECTAR_PSYCHIC"), each.primal) << "dimension " << each.dimension;
        EXPECT_EQ(slot->HasClassData("dark_lord"), each.primal) << "dimension " << each.dimension;
    }
}

TEST_F(WorldFromDataTest, AFetchQuestIsFulfilledOnceTheSlotHoldsWhatItAsks) {
    // A fetch quest that asks only for items.
    const auto fetch = std::find_if(Quest::quests().begin(), Quest::quests().end(), [](const auto& quest) {
        // The test fulfils the quest through AddItem alone, so a quest with a task of another type
        // would stay open and could not be used.
        return quest->IsFetchQuest() && std::ranges::all_of(quest->tasks(), [](const QuestTask& task) {
                   return task.taskType() == QuestTaskType::FETCH_ITEM;
               });
    });
    // The iterator is dereferenced from here on, which is only allowed if a quest was found.
    ASSERT_NE(fetch, Quest::quests().end());
    EXPECT_FALSE(file->HasAFulfilledFetchQuest());
    file->GiveQuest((*fetch)->id());
    EXPECT_FALSE(file->HasAFulfilledFetchQuest());
    // A task's value is used as the item's id and its target as the quantity, so the slot ends up
    // with just what the quest asks.
    for (const QuestTask& task : (*fetch)->tasks()) file->AddItem(task.taskValue(), task.taskTarget());
    EXPECT_TRUE(file->HasAFulfilledFetchQuest());
    // The items stay in the slot, so it is the completion alone that turns the answer back to
    // false.
    file->GetQuest((*fetch)->id()).ForceCompletion();
    EXPECT_FALSE(file->HasAFulfilledFetchQuest());  // a complete quest no longer waits for anything
}

}  // namespace
}  // namespace brim::test
