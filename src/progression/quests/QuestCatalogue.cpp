// The quests as the town's people hand them out, in the order they are built. Quest 11 was never
// written: the fifth area ends in the dark lord's throne room, and the story takes over there.

#include <algorithm>
#include <initializer_list>
#include <stdexcept>

#include "core/ids/QuestId.h"
#include "progression/quests/Quest.h"

namespace brim {

namespace {

using enum QuestTaskType;

// One task of a quest row, handed field by field to AddTask. The type decides what moves the task:
// LEVEL_ITEM_NUM_TIMES gains 1 per call of FillLeveledAnItemTasks, so the 5 of LEVEL_ITEMS takes
// five calls, while SPEND_BATTLE_CREDITS gains the whole amount spent at once.
struct TaskRow {
    QuestTaskType type;
    // Read according to the type: an item id written as text for FETCH_ITEM, a currency name for
    // FETCH_CURRENCY.
    std::string_view value;
    // Progress is capped here: with a target of 500, 450 credits spent and then 100 more end at
    // 500, not 550.
    std::int32_t target;
};

struct RewardRow {
    LootType type;
    // Its meaning hangs on the type beside it: a currency name such as "GOLD" for kCurrency, a
    // number as text for kItem and kRecipe.
    std::string_view id;
    std::uint64_t quantity;
};

// One quest as written in the table. Designated initializers must follow the order of these
// fields, so a row names id, tasks, rewards, unique in that order and may leave out the last two.
// The lists only refer to their elements, and copying a row does not copy them; the table's own
// arrays last as long as the program because it stands at namespace scope.
struct QuestRow {
    QuestId id;
    // A row without tasks would count as complete from the start, since AllTasksAreComplete is
    // true for an empty list.
    std::initializer_list<TaskRow> tasks;
    std::initializer_list<RewardRow> rewards = {};
    // Labels for rewards that are not loot. BLACKSMITH_FETCH_1 has a label and no loot, so its
    // reward bundle stays empty.
    std::initializer_list<std::string_view> unique = {};
};

// Short names for the table; the using enum above brings in only the task types, not the loot
// types.
constexpr LootType kCurrency = LootType::CURRENCY;
constexpr LootType kItem = LootType::ITEM;
constexpr LootType kRecipe = LootType::CRAFTING_RECIPE;

// clang-format off
const std::initializer_list<QuestRow> kQuests = {
    {.id = QuestId::TALK_TO_OWNER, .tasks = {{FINISH_DIALOGUE, "2", 1}}, .rewards = {{kCurrency, "GOLD", 5}}},
    {.id = QuestId::SUPERVISE_FIRST_DUNGEON_TRIP, .tasks = {{FINISH_TRIPS_WITH_CHARACTER, "nectar_junkie", 1}}, .rewards = {{kCurrency, "GOLD", 10}}},
    {.id = QuestId::SUPERVISE_SECOND_DUNGEON_TRIP, .tasks = {{FINISH_TRIPS_WITH_EQUIPPED_CHARACTER, "nectar_junkie", 1}}, .rewards = {{kCurrency, "GOLD", 10}}},
    {.id = QuestId::PURCHASE_FIRST_UPGRADES, .tasks = {{PURCHASE_UPGRADE, "STOOLS", 1}, {PURCHASE_UPGRADE, "NECTAR_CARPENTER", 1}}, .rewards = {{kCurrency, "GOLD", 10}}},
    {.id = QuestId::BUILD_CARPENTER_SHOP, .tasks = {{BUILD_STRUCTURE, "CARPENTER_SHOP", 1}}, .rewards = {{kCurrency, "GOLD", 20}}},
    {.id = QuestId::BUILD_BLACKSMITH_SHOP, .tasks = {{BUILD_STRUCTURE, "BLACKSMITH_SHOP", 1}}, .rewards = {{kItem, "97", 1}, {kCurrency, "GOLD", 30}}},
    {.id = QuestId::BUILD_WIZARD_SHOP, .tasks = {{BUILD_STRUCTURE, "WIZARD_SHOP", 1}}, .rewards = {{kCurrency, "GOLD", 60}}},
    {.id = QuestId::COMPLETE_FIRST_AREA, .tasks = {{COMPLETE_DUNGEON_LEVEL, "CASTLE", 20}}, .rewards = {{kCurrency, "GOLD", 50}, {kItem, "7", 2}, {kItem, "9", 2}}},
    {.id = QuestId::COMPLETE_SECOND_AREA, .tasks = {{COMPLETE_DUNGEON_LEVEL, "CASTLE", 40}}, .rewards = {{kCurrency, "GOLD", 200}, {kItem, "66", 1}, {kItem, "63", 1}}},
    {.id = QuestId::COMPLETE_THIRD_AREA, .tasks = {{COMPLETE_DUNGEON_LEVEL, "CASTLE", 60}}, .rewards = {{kCurrency, "GOLD", 500}, {kItem, "87", 1}, {kItem, "91", 1}}},
    {.id = QuestId::COMPLETE_FOURTH_AREA, .tasks = {{COMPLETE_DUNGEON_LEVEL, "CASTLE", 80}}, .rewards = {{kCurrency, "GOLD", 1000}, {kItem, "90", 1}, {kItem, "84", 2}}},
    {.id = QuestId::REPURCHASE_NECTARS, .tasks = {{PURCHASE_NUM_NECTARS, "", 3}}, .rewards = {{kCurrency, "GOLD", 250}}},
    {.id = QuestId::KILL_RATS, .tasks = {{KILL_NUM_ENEMY, "rat", 20}}, .rewards = {{kCurrency, "GOLD", 1000}}},
    {.id = QuestId::BUILD_ARENA, .tasks = {{BUILD_STRUCTURE, "ARENA", 1}}, .rewards = {{kCurrency, "GOLD", 500}}},
    {.id = QuestId::COLLECT_ESSENCE, .tasks = {{COLLECT_CURRENCY, "ESSENCE", 20}}, .rewards = {{kCurrency, "GOLD", 1000}}},
    {.id = QuestId::DONT_BE_STUPID, .tasks = {{JOKE_1, "", 1}, {JOKE_2, "", 1}}, .rewards = {{kItem, "41", 1}}},
    {.id = QuestId::BUILD_ADVENTURE_GUILD, .tasks = {{BUILD_STRUCTURE, "ADVENTURE_GUILD", 1}}, .rewards = {{kCurrency, "ESSENCE", 300}}},
    {.id = QuestId::BLACKSMITH_FETCH_1, .tasks = {{FETCH_ITEM, "44", 1}}, .unique = {"ALLOW_POWER_FORGE_PURCHASE"}},
    {.id = QuestId::USE_ARENA, .tasks = {{USE_ARENA_NUM_TIMES, "", 10}}, .rewards = {{kCurrency, "GOLD", 3000}}},
    {.id = QuestId::WIZARD_FETCH_1, .tasks = {{FETCH_ITEM, "81", 2}}, .rewards = {{kCurrency, "GOLD", 3000}}},
    {.id = QuestId::DEFEAT_DARKER_LORD, .tasks = {{DEFEAT_DARKER_LORD, "", 1}}, .rewards = {{kCurrency, "ESSENCE", 500}}},
    {.id = QuestId::DUNGEON_RESEARCH, .tasks = {{COMPLETE_DUNGEON_LEVELS, "", 700}}, .rewards = {{kItem, "127", 1}}},
    {.id = QuestId::KILL_FLIES, .tasks = {{KILL_NUM_ENEMY, "fly", 40}}, .rewards = {{kCurrency, "GOLD", 5000}}},
    {.id = QuestId::LEVEL_ITEMS, .tasks = {{LEVEL_ITEM_NUM_TIMES, "", 5}}, .rewards = {{kItem, "117", 10}}},
    {.id = QuestId::CARPENTER_FETCH_1, .tasks = {{FETCH_ITEM, "70", 5}}, .rewards = {{kCurrency, "GOLD", 5000}}},
    {.id = QuestId::OWNER_FETCH_1, .tasks = {{FETCH_ITEM, "45", 25}}, .rewards = {{kItem, "31", 1}}},
    {.id = QuestId::CARPENTER_FETCH_2, .tasks = {{FETCH_ITEM, "74", 1}, {FETCH_ITEM, "15", 1}, {FETCH_ITEM, "117", 1}}, .rewards = {{kCurrency, "GOLD", 7500}, {kItem, "121", 1}}},
    {.id = QuestId::WIZARD_NEEDS_MONEY, .tasks = {{FETCH_CURRENCY, "GOLD", 35000}}, .rewards = {{kCurrency, "ESSENCE", 25}}},
    {.id = QuestId::BLACKSMITH_FILL_COMPENDIUM, .tasks = {{FILL_COMPENDIUM_PERCENT, "", 25}}, .rewards = {{kItem, "117", 25}}},
    {.id = QuestId::OWNER_FETCH_2, .tasks = {{FETCH_ITEM, "69", 3}, {FETCH_ITEM, "71", 3}, {FETCH_ITEM, "72", 3}}, .rewards = {{kCurrency, "ESSENCE", 100}}},
    {.id = QuestId::BLACKSMITH_FETCH_2, .tasks = {{FETCH_ITEM, "59", 2}, {FETCH_ITEM, "94", 2}}, .rewards = {{kItem, "117", 40}}},
    {.id = QuestId::CARPENTER_POWER_UP_SKILL, .tasks = {{USE_SKILL_NUM_TIMES, "SWIFT_METAL", 50}}, .unique = {"POWER_UP_CARPENTER_SKILL"}},
    {.id = QuestId::DUNGEON_RESEARCH_2, .tasks = {{COMPLETE_DUNGEON_LEVELS, "", 1000}}, .rewards = {{kRecipe, "130", 1}}},
    {.id = QuestId::USE_ARENA_MORE, .tasks = {{USE_ARENA_NUM_TIMES, "", 20}}, .rewards = {{kCurrency, "GOLD", 12000}}},
    {.id = QuestId::RAID_DUNGEON, .tasks = {{COMPLETE_DUNGEON_LEVELS, "", 1000}}, .rewards = {{kItem, "118", 25}}},
    {.id = QuestId::WIZARD_FETCH_2, .tasks = {{FETCH_ITEM, "60", 20}}, .rewards = {{kCurrency, "ESSENCE", 250}}},
    {.id = QuestId::SPEND_BATTLE_CREDITS, .tasks = {{SPEND_BATTLE_CREDITS, "", 500}}, .rewards = {{kCurrency, "GOLD", 12000}}},
    {.id = QuestId::TALK_TO_LIGHT_LORD, .tasks = {{TALK_TO_LIGHT_LORD, "", 1}}, .unique = {"NOTHING"}},
    {.id = QuestId::CARPENTER_FETCH_3, .tasks = {{FETCH_ITEM, "59", 15}, {FETCH_ITEM, "69", 15}, {FETCH_ITEM, "6", 15}}, .rewards = {{kCurrency, "GOLD", 25000}}},
    {.id = QuestId::LEVEL_ITEMS_2, .tasks = {{LEVEL_ITEM_NUM_TIMES, "", 30}}, .rewards = {{kItem, "117", 30}, {kItem, "118", 30}}},
    {.id = QuestId::KILL_ENEMIES, .tasks = {{KILL_TOTAL_ENEMIES, "", 500}}, .rewards = {{kCurrency, "ESSENCE", 300}}},
    {.id = QuestId::REPURCHASE_NECTARS_2, .tasks = {{PURCHASE_NUM_NECTARS, "", 8}}, .rewards = {{kCurrency, "GOLD", 20000}}},
    {.id = QuestId::SPEND_BATTLE_CREDITS_2, .tasks = {{SPEND_BATTLE_CREDITS, "", 1000}}, .rewards = {{kCurrency, "GOLD", 20000}}},
    {.id = QuestId::KILL_GHOSTS, .tasks = {{KILL_NUM_ENEMY, "friendly_ghost", 50}}, .rewards = {{kCurrency, "GOLD", 20000}}},
    {.id = QuestId::BUY_CAP_COLLECTION, .tasks = {{FETCH_CURRENCY, "ESSENCE", 1500}}, .rewards = {{kCurrency, "CAPS", 100}}},
    {.id = QuestId::DUNGEON_RESEARCH_3, .tasks = {{COMPLETE_DUNGEON_LEVELS, "", 2000}}, .rewards = {{kRecipe, "174", 1}}},
    {.id = QuestId::WIZARD_FETCH_3, .tasks = {{FETCH_ITEM, "44", 1}}, .rewards = {{kCurrency, "BATTLE_CREDITS", 500}}},
    {.id = QuestId::CARPENTER_FISHING_1, .tasks = {{CATCH_FISH, "", 10}}, .rewards = {{kCurrency, "BATTLE_CREDITS", 500}}},
};
// clang-format on

}  // namespace

// Turns each table row into a prototype and then checks the whole catalogue. It has to run before
// a save's quests are loaded, because their after-load hook calls GetQuest, which throws for an id
// it cannot find.
void Quest::CreateQuests() {
    auto& catalogue = MutableCatalogue();
    // Makes a second call rebuild the catalogue instead of adding every quest twice.
    catalogue.clear();
    for (const QuestRow& row : kQuests) {
        // The enum's number becomes the quest's id, which saves store and the text keys contain.
        // Renumbering QuestId would give a saved quest another prototype's reward and name.
        Quest& quest = AddEmptyQuest(static_cast<std::int32_t>(row.id));
        // Text is copied into strings the quest owns. PURCHASE_FIRST_UPGRADES gets two tasks of
        // target 1 here, and both must be full before the quest is complete.
        for (const TaskRow& task : row.tasks) quest.AddTask(task.type, std::string(task.value), task.target);
        // All loot of a row goes into one bundle: BUILD_BLACKSMITH_SHOP puts 1 of item 97 and 30
        // gold together.
        for (const RewardRow& reward : row.rewards)
            quest.AddReward(reward.type, std::string(reward.id), reward.quantity);
        // A row without labels never reaches AddUniqueReward, so HasUniqueRewards stays false.
        // TALK_TO_LIGHT_LORD carries the label "NOTHING" and therefore answers true, though it
        // holds no loot.
        for (std::string_view label : row.unique) quest.AddUniqueReward(std::string(label));
    }
    // Lets a quest through when none or all of its tasks are fetch tasks. MarkAsClaimed fills only
    // fetch tasks, so in a mixed quest the others could be left unfinished after the claim.
    // CARPENTER_FETCH_2 passes with its three FETCH_ITEM tasks; adding a KILL_NUM_ENEMY task to it
    // would throw, naming the first offending quest in catalogue order.
    for (const auto& quest : catalogue)
        if (quest->IsFetchQuest() &&
            !std::ranges::all_of(quest->tasks(), [](const QuestTask& task) { return task.IsFetchTask(); }))
            throw std::logic_error("Fetch quests can only contain fetch tasks (quest: " + std::to_string(quest->id()) +
                                   ")");
}

}  // namespace brim
