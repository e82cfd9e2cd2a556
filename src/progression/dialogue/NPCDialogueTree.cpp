/*
 * Turns a fixed table of conversations into the dialogue trees the game shares.
 * CreateDialogueTrees walks the table, passes each row to the Add method for its kind, and then
 * puts the finished list into the static vector behind Trees(). GetAllTrees and GetForNPC read
 * that vector, so they find nothing until CreateDialogueTrees has run. Conditions are only
 * recorded here as numbers; no save file is consulted. Row order carries over into node order and
 * so decides which of several available dialogues comes first.
 */
#include "progression/dialogue/NPCDialogueTree.h"

#include <initializer_list>

#include "core/ids/Flag.h"
#include "core/ids/NPCDialogueId.h"
#include "core/ids/PurchaseId.h"
#include "core/ids/QuestId.h"
#include "progression/story/StorySegment.h"

namespace brim {

namespace {

using D = NPCDialogueId;
namespace S = StorySegment;

// Selects the Add method for a row and with it the meaning of the row's target. A new kind needs
// its own case in CreateDialogueTrees: without one no node is added and the pointer to the new
// node stays null.
enum class Kind { SEGMENT, LEVEL, FLAG, QUEST };

// One table row, before it becomes a DialogueNode. Rows name their fields, so whatever a row
// leaves out keeps the default given here; C++ requires the named fields to appear in the order
// they are declared.
struct Node {
    NPCDialogueId dialogue;
    Kind kind;
    // The segment, level, flag or quest tested.
    std::int32_t target;
    // The dimension of a level condition.
    std::int32_t dimension = 0;
    // The last dimension in which the dialogue is still offered, or 0 for no limit. OWNER_END_D10
    // has 10, so it can be heard while the current dimension is 10 but no longer in 11.
    std::int32_t expires = 0;
    // A purchase needed on top of the condition; empty means none. BLACKSMITH_PLATING_AVAILABLE
    // uses it to ask for FORGE_2 as well as its story segment.
    std::string_view purchase = {};
};

// The rows of one NPC, highest priority first. CARPENTER_INTRO and CARPENTER_MAILBOX test the same
// segment, so only their order makes the introduction come first. Rows need not follow the story:
// PRIMAL_GUY_INTRO tests EXPLORE_D2 but stands after the EXPLORE_D11 rows, so any unheard,
// available dialogue above it is offered before it.
struct Tree {
    // A view, not a copy; CreateDialogueTrees makes the tree's own string from it.
    std::string_view npc;
    // An initializer_list does not own its elements. These lists are written directly inside the
    // static kTrees, which keeps their rows alive; one assigned from a temporary list would
    // dangle.
    std::initializer_list<Node> nodes;
};

// Node::target is a plain integer shared by all kinds, so flags and quests are cast to their
// numbers here, while segments and levels go in directly.
constexpr std::int32_t FlagId(Flag inFlag) { return static_cast<std::int32_t>(inFlag); }
constexpr std::int32_t QuestNum(QuestId inQuest) { return static_cast<std::int32_t>(inQuest); }

using enum Kind;

// clang-format off
const std::initializer_list<Tree> kTrees = {
    {"tavern_owner", {
        {.dialogue = D::OWNER_INTRO_1, .kind = SEGMENT, .target = S::INTRO},
        {.dialogue = D::OWNER_GIVE_EQUIPMENT, .kind = SEGMENT, .target = S::FIRST_EQUIPMENT},
        {.dialogue = D::OWNER_FIRST_TAVERN_UPGRADES, .kind = SEGMENT, .target = S::FIRST_TAVERN_UPGRADES},
        {.dialogue = D::OWNER_NEED_BLACKSMITH, .kind = SEGMENT, .target = S::NEED_BLACKSMITH},
        {.dialogue = D::OWNER_NEED_WIZARD, .kind = SEGMENT, .target = S::NEED_WIZARD},
        {.dialogue = D::OWNER_FINISH_FIRST_AREA, .kind = LEVEL, .target = 10, .dimension = 1},
        {.dialogue = D::OWNER_FINISH_SECOND_AREA, .kind = LEVEL, .target = 25, .dimension = 1},
        {.dialogue = D::OWNER_FINISH_THIRD_AREA, .kind = LEVEL, .target = 45, .dimension = 1},
        {.dialogue = D::OWNER_FINISH_FOURTH_AREA, .kind = LEVEL, .target = 65, .dimension = 1},
        {.dialogue = D::OWNER_KILL_RATS, .kind = LEVEL, .target = 60, .dimension = 2},
        {.dialogue = D::OWNER_DARK_LORD_MESSAGE, .kind = LEVEL, .target = 0, .dimension = 3},
        {.dialogue = D::OWNER_KILL_FLIES, .kind = LEVEL, .target = 150, .dimension = 4},
        {.dialogue = D::OWNER_FETCH_QUEST_1, .kind = LEVEL, .target = 90, .dimension = 5},
        {.dialogue = D::OWNER_FETCH_QUEST_2, .kind = LEVEL, .target = 450, .dimension = 6},
        {.dialogue = D::OWNER_SPEND_BATTLE_CREDITS, .kind = LEVEL, .target = 550, .dimension = 7},
        {.dialogue = D::OWNER_ENTER_D9, .kind = SEGMENT, .target = S::EXPLORE_D9},
        {.dialogue = D::OWNER_SPEND_BATTLE_CREDITS_2, .kind = LEVEL, .target = 300, .dimension = 9},
        {.dialogue = D::OWNER_KILL_GHOSTS, .kind = LEVEL, .target = 500, .dimension = 9},
        {.dialogue = D::OWNER_SELL_CAP_COLLECTION, .kind = LEVEL, .target = 700, .dimension = 9},
        {.dialogue = D::OWNER_ENTER_D10, .kind = SEGMENT, .target = S::EXPLORE_D10},
        {.dialogue = D::OWNER_NO_QUESTS, .kind = LEVEL, .target = 300, .dimension = 10},
        {.dialogue = D::OWNER_END_D10, .kind = SEGMENT, .target = S::TRAVEL_TO_D11, .expires = 10},
    }},
    {"carpenter", {
        {.dialogue = D::CARPENTER_INTRO, .kind = SEGMENT, .target = S::CARPENTER_APPEARS},
        {.dialogue = D::CARPENTER_MAILBOX, .kind = SEGMENT, .target = S::CARPENTER_APPEARS},
        {.dialogue = D::CARPENTER_CUSTOMIZE_STRUCTURE_AVAILABLE, .kind = SEGMENT, .target = S::NEED_WIZARD},
        {.dialogue = D::CARPENTER_ADDS_ARENA, .kind = LEVEL, .target = 30, .dimension = ARENA_OFFERED_IN_DIMENSION},
        {.dialogue = D::CARPENTER_USE_ARENA, .kind = LEVEL, .target = 180, .dimension = 3},
        {.dialogue = D::CARPENTER_FETCH_QUEST_1, .kind = LEVEL, .target = 215, .dimension = 4},
        {.dialogue = D::CARPENTER_FETCH_QUEST_2, .kind = LEVEL, .target = 190, .dimension = 5},
        {.dialogue = D::CARPENTER_POWER_UP_SKILL, .kind = LEVEL, .target = 300, .dimension = 6},
        {.dialogue = D::CARPENTER_USE_ARENA_MORE, .kind = LEVEL, .target = 100, .dimension = 7},
        {.dialogue = D::CARPENTER_FETCH_QUEST_3, .kind = LEVEL, .target = 150, .dimension = 8},
        {.dialogue = D::CARPENTER_FISHING_1, .kind = FLAG, .target = FlagId(Flag::PRIMAL_BOSS_1_DEFEATED)},
    }},
    {"blacksmith", {
        {.dialogue = D::BLACKSMITH_INTRO, .kind = SEGMENT, .target = S::NEED_BLACKSMITH},
        {.dialogue = D::BLACKSMITH_FETCH_QUEST_1, .kind = LEVEL, .target = 30, .dimension = 3},
        {.dialogue = D::BLACKSMITH_LEVEL_ITEMS, .kind = LEVEL, .target = 140, .dimension = 4},
        {.dialogue = D::BLACKSMITH_FILL_COMPENDIUM, .kind = LEVEL, .target = 390, .dimension = 5},
        {.dialogue = D::BLACKSMITH_FETCH_QUEST_2, .kind = LEVEL, .target = 30, .dimension = 6},
        {.dialogue = D::BLACKSMITH_RAID_DUNGEON, .kind = LEVEL, .target = 250, .dimension = 7},
        {.dialogue = D::BLACKSMITH_LEVEL_ITEMS_2, .kind = LEVEL, .target = 400, .dimension = 8},
        {.dialogue = D::BLACKSMITH_PLATING_AVAILABLE, .kind = SEGMENT, .target = S::EXPLORE_D11, .purchase = PurchaseId::FORGE_2},
    }},
    {"wizard", {
        {.dialogue = D::WIZARD_INTRO, .kind = SEGMENT, .target = S::NEED_WIZARD},
        {.dialogue = D::WIZARD_END_D1, .kind = SEGMENT, .target = S::TRAVEL_TO_D2},
        {.dialogue = D::WIZARD_ENTER_D2, .kind = SEGMENT, .target = S::EXPLORE_D2},
        {.dialogue = D::WIZARD_COLLECT_ESSENCE, .kind = LEVEL, .target = 110, .dimension = 2},
        {.dialogue = D::WIZARD_END_D2, .kind = SEGMENT, .target = S::TRAVEL_TO_D3},
        {.dialogue = D::WIZARD_ENTER_D3, .kind = SEGMENT, .target = S::EXPLORE_D3},
        {.dialogue = D::WIZARD_EXPLAIN_FOUNTAIN, .kind = LEVEL, .target = 100, .dimension = 3},
        {.dialogue = D::WIZARD_FETCH_QUEST_1, .kind = LEVEL, .target = 230, .dimension = 3},
        {.dialogue = D::WIZARD_END_D3, .kind = SEGMENT, .target = S::TRAVEL_TO_D4},
        {.dialogue = D::WIZARD_ENTER_D4, .kind = SEGMENT, .target = S::EXPLORE_D4},
        {.dialogue = D::WIZARD_RESEARCH, .kind = LEVEL, .target = 30, .dimension = 4},
        {.dialogue = D::WIZARD_END_D4, .kind = SEGMENT, .target = S::TRAVEL_TO_D5},
        {.dialogue = D::WIZARD_ENTER_D5, .kind = SEGMENT, .target = S::EXPLORE_D5},
        {.dialogue = D::WIZARD_NEEDS_MONEY, .kind = LEVEL, .target = 290, .dimension = 5},
        {.dialogue = D::WIZARD_END_D5, .kind = SEGMENT, .target = S::TRAVEL_TO_D6},
        {.dialogue = D::WIZARD_ENTER_D6, .kind = SEGMENT, .target = S::EXPLORE_D6},
        {.dialogue = D::WIZARD_RESEARCH_2, .kind = LEVEL, .target = 200, .dimension = 6},
        {.dialogue = D::WIZARD_END_D6, .kind = SEGMENT, .target = S::TRAVEL_TO_D7},
        {.dialogue = D::WIZARD_ENTER_D7, .kind = SEGMENT, .target = S::EXPLORE_D7},
        {.dialogue = D::WIZARD_UNDERCOVER, .kind = LEVEL, .target = 50, .dimension = 7},
        {.dialogue = D::WIZARD_FETCH_QUEST_2, .kind = LEVEL, .target = 400, .dimension = 7},
        {.dialogue = D::WIZARD_END_D7, .kind = SEGMENT, .target = S::TRAVEL_TO_D8},
        {.dialogue = D::WIZARD_ENTER_D8, .kind = SEGMENT, .target = S::EXPLORE_D8},
        {.dialogue = D::WIZARD_KILL_ENEMIES, .kind = LEVEL, .target = 600, .dimension = 8},
        {.dialogue = D::WIZARD_END_D8, .kind = SEGMENT, .target = S::TRAVEL_TO_D9},
        {.dialogue = D::WIZARD_END_D9, .kind = SEGMENT, .target = S::TRAVEL_TO_D10},
        {.dialogue = D::WIZARD_ENTER_D10, .kind = SEGMENT, .target = S::EXPLORE_D10},
        {.dialogue = D::WIZARD_RESEARCH_3, .kind = LEVEL, .target = 150, .dimension = 10},
        {.dialogue = D::WIZARD_DARKEST_LORD_1, .kind = LEVEL, .target = 600, .dimension = 10},
        {.dialogue = D::WIZARD_END_D10, .kind = SEGMENT, .target = S::TRAVEL_TO_D11},
        {.dialogue = D::WIZARD_ENTER_D11, .kind = SEGMENT, .target = S::EXPLORE_D11},
        {.dialogue = D::WIZARD_ODDITY_SHOP, .kind = SEGMENT, .target = S::EXPLORE_D11},
        {.dialogue = D::PRIMAL_GUY_INTRO, .kind = SEGMENT, .target = S::EXPLORE_D2},
        {.dialogue = D::WIZARD_PRIMAL_ACCESS, .kind = FLAG, .target = FlagId(Flag::PRIMAL_LAND_HAS_BEEN_INTRODUCED)},
        {.dialogue = D::PRIMAL_GUY_CONCLUSION, .kind = FLAG, .target = FlagId(Flag::PRIMAL_BOSS_10_DEFEATED)},
        {.dialogue = D::WIZARD_FETCH_QUEST_3, .kind = QUEST, .target = QuestNum(QuestId::BLACKSMITH_FETCH_1)},
    }},
    {"dark_lord", {
        {.dialogue = D::DARK_LORD_KICKED_OUT, .kind = SEGMENT, .target = S::EXPLORE_D4},
        {.dialogue = D::DARK_LORD_SURPRISED, .kind = SEGMENT, .target = S::TRAVEL_TO_D5},
        {.dialogue = D::DARK_LORD_CRUSH, .kind = SEGMENT, .target = S::EXPLORE_D6},
        {.dialogue = D::DARK_LORD_BUSINESS_PROPOSAL, .kind = SEGMENT, .target = S::TRAVEL_TO_D7},
        {.dialogue = D::DARK_LORD_LIGHT_LORD, .kind = SEGMENT, .target = S::EXPLORE_D8},
        {.dialogue = D::DARK_LORD_LIGHT_LORD_VISIT, .kind = LEVEL, .target = 81, .dimension = 8},
        {.dialogue = D::DARK_LORD_LIGHT_LORD_DEFEAT, .kind = SEGMENT, .target = S::TRAVEL_TO_D9},
        {.dialogue = D::DARK_LORD_FOR_HIRE, .kind = SEGMENT, .target = S::EXPLORE_D11},
    }},
    {"recruiter", {
        {.dialogue = D::RECRUITER_INTRO, .kind = LEVEL, .target = 1, .dimension = 1},
        {.dialogue = D::RECRUITER_ADDS_ADVENTURE_GUILD, .kind = LEVEL, .target = 10, .dimension = 3},
    }},
};
// clang-format on

std::vector<std::shared_ptr<NPCDialogueTree>>& Trees() {
    // Created on the first call, so its use does not depend on the order in which static objects
    // of different source files are initialised.
    static std::vector<std::shared_ptr<NPCDialogueTree>> trees;
    return trees;
}

}  // namespace

// Builds the whole list in a local vector first, so an exception on the way leaves the previous
// trees in place. Running it again replaces the trees: a raw pointer from an earlier GetForNPC is
// then dangling unless a shared_ptr held elsewhere keeps that tree alive.
void NPCDialogueTree::CreateDialogueTrees() {
    std::vector<std::shared_ptr<NPCDialogueTree>> trees;
    for (const Tree& row : kTrees) {
        auto tree = std::make_shared<NPCDialogueTree>(std::string(row.npc));
        for (const Node& node : row.nodes) {
            const auto dialogue = static_cast<std::int32_t>(node.dialogue);
            // Will point into the tree's node vector. The next Add may reallocate that vector, so
            // the pointer is good only within this pass of the loop.
            DialogueNode* added = nullptr;
            switch (node.kind) {
                case SEGMENT:
                    // The row's dimension is not passed on, because a segment condition has none;
                    // a dimension written in such a row would be ignored.
                    added = &tree->AddStorySegmentDialogue(dialogue, node.target, node.expires);
                    break;
                case LEVEL:
                    // All four arguments are 32-bit integers, so swapping two would still compile.
                    // OWNER_KILL_RATS passes level 60, dimension 2 and expiry 0, in that order.
                    added = &tree->AddLevelCompletionDialogue(dialogue, node.target, node.dimension, node.expires);
                    break;
                case FLAG:
                    added = &tree->AddFlagSetDialogue(dialogue, node.target, node.expires);
                    break;
                case QUEST:
                    added = &tree->AddQuestCompletionDialogue(dialogue, node.target, node.expires);
                    break;
            }
            // Set only when the row names a purchase. An empty string stored here would count as a
            // requirement for a purchasable with an empty id, whereas leaving the optional unset
            // means no requirement.
            if (!node.purchase.empty()) added->SetRequiredPurchase(std::string(node.purchase));
        }
        trees.push_back(std::move(tree));
    }
    // The old trees lose the reference held here at this point, after all the new ones are
    // complete.
    Trees() = std::move(trees);
}

// The reference is to the shared vector itself, so it shows the new trees after a rebuild, but
// iterators taken before the rebuild are no longer valid.
const std::vector<std::shared_ptr<NPCDialogueTree>>& NPCDialogueTree::GetAllTrees() { return Trees(); }

// Searches linearly and compares the id exactly, including case; with two trees for one id the
// earlier would win. The caller gets a pointer it does not own and must handle null, which is the
// answer for a character without a tree.
const NPCDialogueTree* NPCDialogueTree::GetForNPC(std::string_view inId) {
    for (const auto& tree : Trees())
        if (tree->_npcId == inId) return tree.get();
    return nullptr;
}

// Appends at the end, so the order of the calls becomes the order of priority. The returned
// reference lets the caller add a purchase, but must not be kept past the next Add on the same
// tree. target2 keeps its default of 0.
DialogueNode& NPCDialogueTree::AddStorySegmentDialogue(std::int32_t inDialogueId, std::int32_t inSegment,
                                                       std::int32_t inMaxDimension) {
    DialogueNode& node = _nodes.emplace_back(inDialogueId, DialogueRequirement::STORY_SEGMENT);
    node.target1 = inSegment;
    node.expirationDimension = inMaxDimension;
    return node;
}

// The one kind that needs two numbers: a level means nothing without its dimension.
// OWNER_FINISH_FIRST_AREA gives target1 = 10 and target2 = 1, with expirationDimension 0, so it
// never expires.
DialogueNode& NPCDialogueTree::AddLevelCompletionDialogue(std::int32_t inDialogueId, std::int32_t inLevel,
                                                          std::int32_t inMinDimension, std::int32_t inMaxDimension) {
    DialogueNode& node = _nodes.emplace_back(inDialogueId, DialogueRequirement::LEVEL_COMPLETION);
    node.target1 = inLevel;
    // Part of the condition, unlike inMaxDimension below, which limits how long the dialogue stays
    // on offer.
    node.target2 = inMinDimension;
    node.expirationDimension = inMaxDimension;
    return node;
}

// target1 holds the number of the flag, as produced by FlagId, so whoever tests the node must read
// it together with the requirement FLAG_SET.
DialogueNode& NPCDialogueTree::AddFlagSetDialogue(std::int32_t inDialogueId, std::int32_t inFlag,
                                                  std::int32_t inMaxDimension) {
    DialogueNode& node = _nodes.emplace_back(inDialogueId, DialogueRequirement::FLAG_SET);
    node.target1 = inFlag;
    node.expirationDimension = inMaxDimension;
    return node;
}

// The quest need not come from the NPC who speaks: WIZARD_FETCH_QUEST_3 in the wizard's tree waits
// for BLACKSMITH_FETCH_1.
DialogueNode& NPCDialogueTree::AddQuestCompletionDialogue(std::int32_t inDialogueId, std::int32_t inQuestId,
                                                          std::int32_t inMaxDimension) {
    DialogueNode& node = _nodes.emplace_back(inDialogueId, DialogueRequirement::QUEST_COMPLETION);
    node.target1 = inQuestId;
    node.expirationDimension = inMaxDimension;
    return node;
}

}  // namespace brim
