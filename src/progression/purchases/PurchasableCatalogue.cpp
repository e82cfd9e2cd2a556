// The shop's catalogue, row by row in the order the shop lists them. Prices rise steeply: the oddities
// are meant for players who have stopped counting their gold, and need more than 32 bits for it.

#include <initializer_list>
#include <string_view>

#include "core/ids/ItemId.h"
#include "core/ids/NPCDialogueId.h"
#include "core/ids/PurchaseCategory.h"
#include "core/ids/QuestId.h"
#include "core/ids/VisualTheme.h"
#include "progression/purchases/Purchasable.h"

namespace brim {

namespace {

namespace Cat = PurchaseCategory;
namespace Items = ItemId;

// One material in a level's price. The id is only a view, which is enough because Build hands it
// to AddItem while the table it came from still exists.
struct ItemCost {
    std::string_view id;
    std::int32_t quantity;
};

// The price of one level. With items left out it is gold alone, so {5} is a level for 5 gold,
// while {1'000, {{Items::MUSHROOM, 2}}} asks for 1'000 gold and two mushrooms. A free level is
// written {0}, which still counts as a level.
struct Level {
    // A signed 32-bit count ends at 2'147'483'647: ODDITY_FPH at 1'000'000'000 would still fit,
    // but ODDITY_NO_ORE at 3'000'000'000 would not, nor would the oddities after it.
    std::int64_t gold;
    // An initializer_list doesn't own its elements. The arrays behind the nested braces last until
    // the call to Build is over, so rows must be used up inside that call; a Row or Level kept for
    // later would refer to arrays that are gone.
    std::initializer_list<ItemCost> items = {};
};

// A gate opened by a guild reward. Both halves go together into SetGuildRewardRequirement, but it
// is the value that decides whether a gate exists: hasGuildRewardRequirement looks only at that.
struct GuildGate {
    GuildRewardType type;
    std::string_view value;
};

// One catalogue row as written in the tables below. Designated initialisers must follow the order
// of these fields, so .caps comes before .toggle and .dialogue before .quest, and a field left out
// takes the default given here. Id, category and levels are written in each row; moving a field
// means reordering the rows that name it.
struct Row {
    std::string_view id;
    std::string_view category;
    std::initializer_list<Level> levels;
    // The caps price covers the row, not one level: KITCHEN has ten gold prices but a single 200
    // here.
    std::int32_t caps = 0;
    bool toggle = false;
    // Zero stands for no gate, here and in the two fields below. Build passes on only values above
    // zero, so an ungated row keeps the -1 set by Init, and hasDialogueRequirement and its
    // companions, which test for more than 0, answer false.
    NPCDialogueId dialogue = static_cast<NPCDialogueId>(0);
    QuestId quest = static_cast<QuestId>(0);
    std::int32_t mail = 0;
    // An empty value means no guild gate. The type beside it is then just a filler, the same one a
    // new Purchasable starts with.
    GuildGate guild = {GuildRewardType::RECIPE, {}};
};

// Rows that differ only in their id: each gets one level at the shared gold price, no items, no
// toggle and no gate. A row needing anything else has to be written out as a Row.
struct Series {
    std::int64_t gold;
    std::int32_t caps;
    std::string_view category;
    std::initializer_list<std::string_view> ids;
};

// Turns table rows into catalogue rows, appending them in the order written. That order is what
// GetAllPurchasables and GetPurchasablesFromCategory give back, so moving a row moves it in those
// lists. Ids are not checked for duplicates: a second row with the same id would be listed but not
// found by GetPurchasable, which stops at the first.
void Build(std::initializer_list<Row> inRows) {
    for (const Row& row : inRows) {
        Upgrade& upgrade = Upgrade::CreateNewUpgrade(std::string(row.id), std::string(row.category), row.toggle);
        for (const Level& level : row.levels) {
            // Levels are added lowest first, since a level's place in the list is its number: the
            // third one of CASK, 10'000'000 gold, becomes level 3. The reference is used only
            // until the next turn of the loop, because the following AddLevel may move the prices.
            PurchaseLevelRequirement& price = upgrade.AddLevel(Currency::GOLD, BigInteger(level.gold));
            // A gold-only level has an empty list, so AddItem is not called and its loot stays
            // null. Naming an item twice within one level raises std::logic_error and stops the
            // build; the same item in two levels is fine, as with KITCHEN, which asks for bones at
            // levels 3 and 10.
            for (const ItemCost& item : level.items) price.AddItem(item.id, item.quantity);
        }
        // Set without a test, because a row that names no caps price passes 0, which is already
        // the field's starting value.
        upgrade.SetCapsMaxOutCost(row.caps);
        // The enums are stored as plain integers, the form in which Purchasable keeps its gates.
        // The gates are independent, so a row may carry several.
        if (static_cast<int>(row.dialogue) > 0) upgrade.SetDialogueRequirement(static_cast<std::int32_t>(row.dialogue));
        if (static_cast<int>(row.quest) > 0)
            upgrade.SetQuestCompletionRequirement(static_cast<std::int32_t>(row.quest));
        if (row.mail > 0) upgrade.SetMailRequirement(row.mail);
        if (!row.guild.value.empty()) upgrade.SetGuildRewardRequirement(row.guild.type, std::string(row.guild.value));
    }
}

// Hands the group to the shared builder, which appends one row per id in list order.
void BuildSeries(const Series& inSeries) {
    Upgrade::CreateSeriesOfUpgradesForSameGoldCostAndCapsCost(inSeries.gold, inSeries.caps, inSeries.category,
                                                              inSeries.ids);
}

// Gates shared by whole sets of decor: each of the two town gates is used by six rows, covering
// sky, dungeon, far and near mountains, trees and ground. Since name() shows the theme's name for
// a guild-gated row, the six rows of a set all carry the same name.
constexpr GuildGate kTownLowRez = {GuildRewardType::TOWN_THEME, VisualTheme::LOW_REZ};
constexpr GuildGate kTownLowestRez = {GuildRewardType::TOWN_THEME, VisualTheme::LOWEST_REZ};
// The two tavern gates each cover three rows: stools, tables and counter. SKY_SPACE is not part of
// the space set; it has no gate and costs 2'000'000 gold.
constexpr GuildGate kTavernDiner = {GuildRewardType::TAVERN_THEME, VisualTheme::DINER};
constexpr GuildGate kTavernSpace = {GuildRewardType::TAVERN_THEME, VisualTheme::SPACE};

}  // namespace

// Fills the catalogue from the tables below, one group after another. It must run before purchases
// are looked up or loaded, since both search the list by id. Most rows have one level; where there
// are more, the prices run from the first level to the last, so STOOLS goes from 5 gold for level
// 1 to 10'000 for level 10. A structure priced {0} has one level to gain like any other:
// maxLevel() is 1 and a new copy starts at level 0.
void Purchasable::CreatePurchasables() {
    // Emptying the list first lets a second call rebuild it without doubling the rows. It also
    // lets go of the old rows, so a reference obtained earlier from GetPurchasable is left
    // dangling unless something else still owns that row.
    MutableCatalogue().clear();

    // clang-format off
    Build({
        {.id = "STOOLS", .category = Cat::TAVERN, .levels = {{5}, {10}, {20}, {30}, {50}, {100}, {250}, {1'000}, {5'000}, {10'000}}, .caps = 100},
        {.id = "TABLES", .category = Cat::TAVERN, .levels = {{30}, {100}, {200}, {500}, {1'000}, {5'000}, {10'000}, {25'000}}, .caps = 100},
        {.id = "BEDS", .category = Cat::TAVERN, .levels = {{400}}, .caps = 100},
        {.id = "MAGIC_CLOCK", .category = Cat::TAVERN, .levels = {{500'000'000}}, .caps = 300, .toggle = true},
        {.id = "NO_ADS", .category = Cat::TAVERN, .levels = {{600'000'000}}, .caps = 500},
        {.id = "KITCHEN", .category = Cat::TAVERN, .levels = {
            {500},
            {1'000, {{Items::MUSHROOM, 2}}},
            {2'000, {{Items::BONE, 2}}},
            {4'000, {{Items::MEAT, 1}}},
            {7'500, {{Items::CARROT, 1}, {Items::RADISH, 1}}},
            {10'000, {{Items::APPLE, 3}}},
            {15'000, {{Items::BLUEBERRY_JUICE, 2}, {Items::EGGPLANT, 2}}},
            {20'000, {{Items::CARAMEL, 2}, {Items::APPLE, 5}}},
            {25'000, {{Items::LIGHT_GLAND, 2}, {Items::RADISH, 2}, {Items::INSECT_WING, 2}}},
            {35'000, {{Items::BONE, 1}, {Items::MEAT, 3}, {Items::CARROT, 3}, {Items::MUSHROOM, 3}}}}, .caps = 200},
        {.id = "REFILL_EXTRA_REWARD", .category = Cat::TAVERN, .levels = {{1'000'000}}, .caps = 200},
        {.id = "CASK", .category = Cat::TAVERN, .levels = {{250'000}, {1'000'000}, {10'000'000}}, .caps = 300},
        {.id = "INHERITANCE", .category = Cat::TAVERN, .levels = {{25'000}, {50'000}, {75'000}, {100'000}, {150'000}, {200'000}}, .caps = 200},
        {.id = "ESSENCE_GNOMES", .category = Cat::TAVERN, .levels = {{50'000}, {100'000}, {250'000}, {500'000}, {750'000}, {1'000'000}}, .caps = 200, .mail = 12},
        {.id = "COAT_CHECK", .category = Cat::TAVERN, .levels = {{250'000}}, .caps = 200},
        {.id = "ALLSIGHT", .category = Cat::TAVERN, .levels = {{1'000'000}}, .caps = 100, .toggle = true},
        {.id = "ADVENTURE_LOG", .category = Cat::TAVERN, .levels = {{100'000'000}}, .caps = 200},
        {.id = "TAP_SELECT", .category = Cat::TAVERN, .levels = {{500'000'000}}, .caps = 200},

        {.id = "NECTAR_CARPENTER", .category = Cat::NECTAR, .levels = {{15}}, .caps = 100},
        {.id = "NECTAR_MINER", .category = Cat::NECTAR, .levels = {{150}}, .caps = 100},
        {.id = "NECTAR_NURSE", .category = Cat::NECTAR, .levels = {{400}}, .caps = 100},
        {.id = "NECTAR_PSYCHIC", .category = Cat::NECTAR, .levels = {{1'000}}, .caps = 100},
        {.id = "NECTAR_THIEF", .category = Cat::NECTAR, .levels = {{3'000}}, .caps = 100},
        {.id = "NECTAR_HUNTRESS", .category = Cat::NECTAR, .levels = {{10'000}}, .caps = 100},
        {.id = "NECTAR_DARKMAGE", .category = Cat::NECTAR, .levels = {{25'000}}, .caps = 200},
        {.id = "NECTAR_DUAL_WIELD", .category = Cat::NECTAR, .levels = {{100'000}}, .caps = 200},
        {.id = "NECTAR_CHEF", .category = Cat::NECTAR, .levels = {{100'000}}, .caps = 200},
        {.id = "NECTAR_WIZARD", .category = Cat::NECTAR, .levels = {{500'000}}, .caps = 300},
        {.id = "NECTAR_BLACKSMITH", .category = Cat::NECTAR, .levels = {{750'000}}, .caps = 300},
        {.id = "NECTAR_TAVERN_OWNER", .category = Cat::NECTAR, .levels = {{1'000'000}}, .caps = 300},

        {.id = "TAVERN", .category = Cat::STRUCTURE, .levels = {{0}}},
        {.id = "PORTAL", .category = Cat::STRUCTURE, .levels = {{0}}},
        {.id = "CARPENTER_SHOP", .category = Cat::STRUCTURE, .levels = {{0}}},
        {.id = "BLACKSMITH_SHOP", .category = Cat::STRUCTURE, .levels = {{100, {{Items::STEEL, 5}}}}},
        {.id = "WIZARD_SHOP", .category = Cat::STRUCTURE, .levels = {{200}}, .dialogue = NPCDialogueId::OWNER_NEED_WIZARD},
        {.id = "ARENA", .category = Cat::STRUCTURE, .levels = {{400, {{Items::BONE, 2}, {Items::WOOD, 3}, {Items::IRON_BAR, 2}}}}, .caps = 100, .dialogue = NPCDialogueId::CARPENTER_ADDS_ARENA},
        {.id = "STABLES", .category = Cat::STRUCTURE, .levels = {{5'000, {{Items::WOOD, 10}, {Items::CARROT, 2}}}}, .caps = 100},
        {.id = "ADVENTURE_GUILD", .category = Cat::STRUCTURE, .levels = {{25'000, {{Items::WOOD, 25}, {Items::SILK, 10}, {Items::GOLD_BAR, 5}}}}, .caps = 100, .dialogue = NPCDialogueId::RECRUITER_ADDS_ADVENTURE_GUILD},
        {.id = "MAILBOX", .category = Cat::STRUCTURE, .levels = {{0}}},
        {.id = "MAGIC_FOUNTAIN", .category = Cat::STRUCTURE, .levels = {{350'000}}, .caps = 100, .dialogue = NPCDialogueId::WIZARD_EXPLAIN_FOUNTAIN},

        {.id = "FORGE_2", .category = Cat::BLACKSMITH, .levels = {{5'000, {{Items::STEEL, 2}}}}, .caps = 100, .quest = QuestId::BLACKSMITH_FETCH_1},
        {.id = "FORGE_3", .category = Cat::BLACKSMITH, .levels = {{100'000, {{Items::SULFUR, 5}}}}, .caps = 200, .dialogue = NPCDialogueId::BLACKSMITH_PLATING_AVAILABLE},
        {.id = "LOCKSMITHING", .category = Cat::BLACKSMITH, .levels = {{2'000}}, .caps = 100},
        {.id = "RESOURCE_BAG", .category = Cat::BLACKSMITH, .levels = {{2'000}, {10'000}, {50'000}, {100'000}, {500'000}}, .caps = 200},

        {.id = "FERRET", .category = Cat::PET, .levels = {{0}}},
        {.id = "TURTLE", .category = Cat::PET, .levels = {{500'000}}},
        {.id = "SHARK", .category = Cat::PET, .levels = {{1'000'000}}},
        {.id = "WHALE", .category = Cat::PET, .levels = {{0}}},
    });
    // These pets follow the four written out above, so FERRET, TURTLE, SHARK and WHALE come first
    // in their category. TURTLE costs the same 500'000 gold but has no caps price, and SHARK
    // stands in the same way to the 1'000'000 group below, which is why neither belongs to a
    // series.
    BuildSeries({.gold = 500'000, .caps = 100, .category = Cat::PET, .ids = {"PLATYPUS", "HEDGEHOG", "PUG", "ROCK"}});
    BuildSeries({.gold = 1'000'000, .caps = 100, .category = Cat::PET, .ids = {"CHAMELEON", "MOSQUITO", "CAT", "FAIRY", "ANGEL"}});

    // Cosmetics are sold under these ids, which GetLinkedPurchaseData looks up, so an id must
    // equal the piece's purchase id exactly or the lookup raises std::out_of_range. None of the
    // rows names a caps price, so capsMaxOutCost() stays 0, and that keeps them out of the series,
    // which all use 100. From ACCESSORY_23 and HAIR_15 on, the price is 200'000 gold plus
    // materials; HAIR_15, for one, takes 100 blue crystals.
    Build({
        {.id = "SKIN_6", .category = Cat::COSMETIC, .levels = {{10'000}}},
        {.id = "SKIN_7", .category = Cat::COSMETIC, .levels = {{10'000}}},
        {.id = "SKIN_8", .category = Cat::COSMETIC, .levels = {{10'000}}},
        {.id = "SKIN_9", .category = Cat::COSMETIC, .levels = {{25'000}}},
        {.id = "SKIN_10", .category = Cat::COSMETIC, .levels = {{25'000}}},
        {.id = "SKIN_11", .category = Cat::COSMETIC, .levels = {{25'000}}},
        {.id = "SKIN_12", .category = Cat::COSMETIC, .levels = {{25'000}}},
        {.id = "SKIN_13", .category = Cat::COSMETIC, .levels = {{50'000}}},
        {.id = "SKIN_14", .category = Cat::COSMETIC, .levels = {{50'000}}},
        {.id = "SKIN_15", .category = Cat::COSMETIC, .levels = {{50'000}}},
        {.id = "SKIN_16", .category = Cat::COSMETIC, .levels = {{50'000}}},
        {.id = "EYES_5", .category = Cat::COSMETIC, .levels = {{10'000}}},
        {.id = "EYES_6", .category = Cat::COSMETIC, .levels = {{10'000}}},
        {.id = "EYES_7", .category = Cat::COSMETIC, .levels = {{10'000}}},
        {.id = "EYES_8", .category = Cat::COSMETIC, .levels = {{10'000}}},
        {.id = "EYES_9", .category = Cat::COSMETIC, .levels = {{10'000}}},
        {.id = "EYES_10", .category = Cat::COSMETIC, .levels = {{10'000}}},
        {.id = "EYES_11", .category = Cat::COSMETIC, .levels = {{10'000}}},
        {.id = "EYES_12", .category = Cat::COSMETIC, .levels = {{10'000}}},
        {.id = "EYES_13", .category = Cat::COSMETIC, .levels = {{10'000}}},
        {.id = "EYES_14", .category = Cat::COSMETIC, .levels = {{10'000}}},
        {.id = "EYES_101", .category = Cat::COSMETIC, .levels = {{50'000}}},
        {.id = "EYES_102", .category = Cat::COSMETIC, .levels = {{50'000}}},
        {.id = "EYES_103", .category = Cat::COSMETIC, .levels = {{50'000}}},
        {.id = "ACCESSORY_15", .category = Cat::COSMETIC, .levels = {{100'000}}},
        {.id = "ACCESSORY_16", .category = Cat::COSMETIC, .levels = {{100'000}}},
        {.id = "ACCESSORY_17", .category = Cat::COSMETIC, .levels = {{100'000}}},
        {.id = "ACCESSORY_18", .category = Cat::COSMETIC, .levels = {{100'000}}},
        {.id = "ACCESSORY_19", .category = Cat::COSMETIC, .levels = {{100'000}}},
        {.id = "ACCESSORY_20", .category = Cat::COSMETIC, .levels = {{100'000}}},
        {.id = "ACCESSORY_21", .category = Cat::COSMETIC, .levels = {{100'000}}},
        {.id = "ACCESSORY_22", .category = Cat::COSMETIC, .levels = {{100'000}}},
        {.id = "ACCESSORY_23", .category = Cat::COSMETIC, .levels = {{200'000, {{Items::BLOOD, 50}}}}},
        {.id = "ACCESSORY_24", .category = Cat::COSMETIC, .levels = {{200'000, {{Items::BONE, 99}}}}},
        {.id = "ACCESSORY_25", .category = Cat::COSMETIC, .levels = {{200'000, {{Items::SLIME, 50}, {Items::GLUE, 50}}}}},
        {.id = "ACCESSORY_26", .category = Cat::COSMETIC, .levels = {{200'000, {{Items::STARDUST, 25}, {Items::DEMON_HORN, 10}, {Items::MAGIC_POWDER, 50}}}}},
        {.id = "ACCESSORY_27", .category = Cat::COSMETIC, .levels = {{200'000, {{Items::FANG, 10}, {Items::GOLD_BAR, 10}, {Items::SULFUR, 15}}}}},
        {.id = "ACCESSORY_28", .category = Cat::COSMETIC, .levels = {{200'000, {{Items::DRAGON_SCALE, 50}, {Items::GLUE, 25}, {Items::GLASS_SHARD, 25}}}}},
        {.id = "ACCESSORY_29", .category = Cat::COSMETIC, .levels = {{200'000, {{Items::SPECTRAL_DRAUGHT, 50}, {Items::BONE, 25}, {Items::TEETH, 25}}}}},
        {.id = "ACCESSORY_30", .category = Cat::COSMETIC, .levels = {{200'000, {{Items::MEAT, 99}}}}},
        {.id = "ACCESSORY_31", .category = Cat::COSMETIC, .levels = {{200'000, {{Items::PELT, 99}, {Items::LEATHER, 10}}}}},
        {.id = "ACCESSORY_32", .category = Cat::COSMETIC, .levels = {{200'000, {{Items::POISON, 40}, {Items::MEAT, 75}}}}},
        {.id = "ACCESSORY_33", .category = Cat::COSMETIC, .levels = {{200'000, {{Items::LEATHER, 35}, {Items::STARDUST, 25}, {Items::MAGIC_POWDER, 50}}}}},
        {.id = "ACCESSORY_34", .category = Cat::COSMETIC, .levels = {{200'000, {{Items::GOLD_BAR, 50}, {Items::PLATINUM_BAR, 10}}}}},
        {.id = "ACCESSORY_35", .category = Cat::COSMETIC, .levels = {{200'000, {{Items::LEATHER, 35}, {Items::STARDUST, 25}, {Items::EYE, 50}}}}},
        {.id = "ACCESSORY_36", .category = Cat::COSMETIC, .levels = {{200'000, {{Items::STEEL, 99}}}}},
        {.id = "ACCESSORY_37", .category = Cat::COSMETIC, .levels = {{200'000, {{Items::SCALE, 35}, {Items::TEETH, 35}, {Items::BONE, 35}}}}},
        {.id = "HAIR_11", .category = Cat::COSMETIC, .levels = {{100'000}}},
        {.id = "HAIR_12", .category = Cat::COSMETIC, .levels = {{100'000}}},
        {.id = "HAIR_13", .category = Cat::COSMETIC, .levels = {{100'000}}},
        {.id = "HAIR_14", .category = Cat::COSMETIC, .levels = {{100'000}}},
        {.id = "HAIR_15", .category = Cat::COSMETIC, .levels = {{200'000, {{Items::BLUE_CRYSTAL, 100}}}}},
        {.id = "HAIR_16", .category = Cat::COSMETIC, .levels = {{200'000, {{Items::RED_CRYSTAL, 100}}}}},
    });

    // Each id is a structure's id with the theme's suffix, nine for each theme; of the ten
    // structures above, PORTAL has no themed row. Every building is bought separately, so the
    // whole ruined set comes to 9 × 10'000 = 90'000 gold.
    BuildSeries({.gold = 10'000, .caps = 100, .category = Cat::STRUCTURE_THEME, .ids = {"TAVERN_RUINED", "CARPENTER_SHOP_RUINED", "BLACKSMITH_SHOP_RUINED", "WIZARD_SHOP_RUINED", "ARENA_RUINED", "STABLES_RUINED", "ADVENTURE_GUILD_RUINED", "MAILBOX_RUINED", "MAGIC_FOUNTAIN_RUINED"}});
    BuildSeries({.gold = 50'000, .caps = 100, .category = Cat::STRUCTURE_THEME, .ids = {"TAVERN_LOW_REZ", "CARPENTER_SHOP_LOW_REZ", "BLACKSMITH_SHOP_LOW_REZ", "WIZARD_SHOP_LOW_REZ", "ARENA_LOW_REZ", "STABLES_LOW_REZ", "ADVENTURE_GUILD_LOW_REZ", "MAILBOX_LOW_REZ", "MAGIC_FOUNTAIN_LOW_REZ"}});
    // Unlike the town scenery with the same suffixes, the structure themes are paid for and carry
    // no guild gate. Their names therefore come from the text under id + "_NAME", one for each
    // row.
    BuildSeries({.gold = 100'000, .caps = 100, .category = Cat::STRUCTURE_THEME, .ids = {"TAVERN_LOWEST_REZ", "CARPENTER_SHOP_LOWEST_REZ", "BLACKSMITH_SHOP_LOWEST_REZ", "WIZARD_SHOP_LOWEST_REZ", "ARENA_LOWEST_REZ", "STABLES_LOWEST_REZ", "ADVENTURE_GUILD_LOWEST_REZ", "MAILBOX_LOWEST_REZ", "MAGIC_FOUNTAIN_LOWEST_REZ"}});

    // Town scenery starts here, one category for each layer. The rows bought with gold come first
    // and the guild-gated ones are appended later, so SKY_LOW_REZ stands after SKY_10 in its
    // category.
    BuildSeries({.gold = 500'000, .caps = 100, .category = Cat::TOWN_SKY, .ids = {"SKY_1", "SKY_2", "SKY_3", "SKY_4", "SKY_5", "SKY_6", "SKY_7", "SKY_8", "SKY_9", "SKY_10"}});
    // The row for no clouds costs 1'000 gold against 500'000 for the others, so it can't share
    // their series. Building it first puts it at the head of its category; the two mountain layers
    // do the same.
    Build({{.id = "CLOUDS_NONE", .category = Cat::TOWN_CLOUDS, .levels = {{1'000}}, .caps = 100}});
    // The number in an id is part of its name and not a position: 3 and 7 are absent, so CLOUDS_10
    // is the ninth row of its category. Asking GetPurchasable for CLOUDS_3 raises
    // std::out_of_range, so code that counts through the numbers should ask PurchasableExists
    // first.
    BuildSeries({.gold = 500'000, .caps = 100, .category = Cat::TOWN_CLOUDS, .ids = {"CLOUDS_1", "CLOUDS_2", "CLOUDS_4", "CLOUDS_5", "CLOUDS_6", "CLOUDS_8", "CLOUDS_9", "CLOUDS_10"}});
    Build({{.id = "MOUNTAINS_FAR_NONE", .category = Cat::TOWN_MOUNTAINS_FAR, .levels = {{1'000}}, .caps = 100}});
    // The list order is kept as written, so 8 comes before 7; there is no 6 or 9.
    BuildSeries({.gold = 500'000, .caps = 100, .category = Cat::TOWN_MOUNTAINS_FAR, .ids = {"MOUNTAINS_FAR_1", "MOUNTAINS_FAR_2", "MOUNTAINS_FAR_3", "MOUNTAINS_FAR_4", "MOUNTAINS_FAR_5", "MOUNTAINS_FAR_8", "MOUNTAINS_FAR_7", "MOUNTAINS_FAR_10"}});
    Build({{.id = "MOUNTAINS_NEAR_NONE", .category = Cat::TOWN_MOUNTAINS_NEAR, .levels = {{1'000}}, .caps = 100}});
    // Here 2, 7 and 9 are absent, so the near and far mountains can't be paired by number.
    BuildSeries({.gold = 500'000, .caps = 100, .category = Cat::TOWN_MOUNTAINS_NEAR, .ids = {"MOUNTAINS_NEAR_1", "MOUNTAINS_NEAR_3", "MOUNTAINS_NEAR_4", "MOUNTAINS_NEAR_5", "MOUNTAINS_NEAR_6", "MOUNTAINS_NEAR_8", "MOUNTAINS_NEAR_10"}});
    // This layer has no 7, and no row for leaving it empty, unlike the clouds and mountains.
    BuildSeries({.gold = 500'000, .caps = 100, .category = Cat::TOWN_DUNGEON, .ids = {"DUNGEON_1", "DUNGEON_2", "DUNGEON_3", "DUNGEON_4", "DUNGEON_5", "DUNGEON_6", "DUNGEON_9", "DUNGEON_8", "DUNGEON_10"}});
    // All ten numbers are present here and in the ground series below, but both run 6, 9, 8, 7,
    // 10, which is the order a category listing returns.
    BuildSeries({.gold = 500'000, .caps = 100, .category = Cat::TOWN_TREES, .ids = {"TREELINE_1", "TREELINE_2", "TREELINE_3", "TREELINE_4", "TREELINE_5", "TREELINE_6", "TREELINE_9", "TREELINE_8", "TREELINE_7", "TREELINE_10"}});
    BuildSeries({.gold = 500'000, .caps = 100, .category = Cat::TOWN_GROUND, .ids = {"GROUND_EMPTY_1", "GROUND_EMPTY_2", "GROUND_EMPTY_3", "GROUND_EMPTY_4", "GROUND_EMPTY_5", "GROUND_EMPTY_6", "GROUND_EMPTY_9", "GROUND_EMPTY_8", "GROUND_EMPTY_7", "GROUND_EMPTY_10"}});
    // The gated scenery has a price of 0, so the guild reward is the real condition; clouds have
    // no such row. Tavern decor follows: ordinary pieces cost gold, often with materials, so
    // TABLE_5 takes 50'000 gold, 20 wood and 20 gold bars, while the themed sets at the end are
    // priced 0. The oddities close the catalogue. Each has a single level and can be toggled, so
    // buying one and switching it on are separate: the level records the purchase and isActive()
    // the switch. ODDITY_ORIGINAL_MUSIC is the only oddity without a caps price.
    Build({
        {.id = "SKY_LOW_REZ", .category = Cat::TOWN_SKY, .levels = {{0}}, .guild = kTownLowRez},
        {.id = "DUNGEON_LOW_REZ", .category = Cat::TOWN_DUNGEON, .levels = {{0}}, .guild = kTownLowRez},
        {.id = "MOUNTAINS_FAR_LOW_REZ", .category = Cat::TOWN_MOUNTAINS_FAR, .levels = {{0}}, .guild = kTownLowRez},
        {.id = "MOUNTAINS_NEAR_LOW_REZ", .category = Cat::TOWN_MOUNTAINS_NEAR, .levels = {{0}}, .guild = kTownLowRez},
        {.id = "TREELINE_LOW_REZ", .category = Cat::TOWN_TREES, .levels = {{0}}, .guild = kTownLowRez},
        {.id = "GROUND_EMPTY_LOW_REZ", .category = Cat::TOWN_GROUND, .levels = {{0}}, .guild = kTownLowRez},
        {.id = "SKY_LOWEST_REZ", .category = Cat::TOWN_SKY, .levels = {{0}}, .guild = kTownLowestRez},
        {.id = "DUNGEON_LOWEST_REZ", .category = Cat::TOWN_DUNGEON, .levels = {{0}}, .guild = kTownLowestRez},
        {.id = "MOUNTAINS_FAR_LOWEST_REZ", .category = Cat::TOWN_MOUNTAINS_FAR, .levels = {{0}}, .guild = kTownLowestRez},
        {.id = "MOUNTAINS_NEAR_LOWEST_REZ", .category = Cat::TOWN_MOUNTAINS_NEAR, .levels = {{0}}, .guild = kTownLowestRez},
        {.id = "TREELINE_LOWEST_REZ", .category = Cat::TOWN_TREES, .levels = {{0}}, .guild = kTownLowestRez},
        {.id = "GROUND_EMPTY_LOWEST_REZ", .category = Cat::TOWN_GROUND, .levels = {{0}}, .guild = kTownLowestRez},
        {.id = "SKY_SPACE", .category = Cat::TOWN_SKY, .levels = {{2'000'000}}, .caps = 100},

        {.id = "COUNTER_1", .category = Cat::TAVERN_COUNTER, .levels = {{1'000}}, .caps = 100},
        {.id = "COUNTER_2", .category = Cat::TAVERN_COUNTER, .levels = {{5'000}}, .caps = 100},
        {.id = "COUNTER_3", .category = Cat::TAVERN_COUNTER, .levels = {{10'000, {{Items::WOOD, 5}}}}, .caps = 100},
        {.id = "COUNTER_4", .category = Cat::TAVERN_COUNTER, .levels = {{25'000, {{Items::WOOD, 10}, {Items::GOLD_BAR, 10}}}}, .caps = 100},
        {.id = "STOOL_1", .category = Cat::TAVERN_STOOLS, .levels = {{1'000}}, .caps = 100},
        {.id = "STOOL_2", .category = Cat::TAVERN_STOOLS, .levels = {{5'000}}, .caps = 100},
        {.id = "STOOL_3", .category = Cat::TAVERN_STOOLS, .levels = {{10'000, {{Items::WOOD, 5}}}}, .caps = 100},
        {.id = "STOOL_4", .category = Cat::TAVERN_STOOLS, .levels = {{25'000, {{Items::WOOD, 10}, {Items::GOLD_BAR, 10}}}}, .caps = 100},
        {.id = "STOOL_5", .category = Cat::TAVERN_STOOLS, .levels = {{25'000, {{Items::WOOD, 99}}}}, .caps = 100},
        {.id = "TABLE_1", .category = Cat::TAVERN_TABLES, .levels = {{1'000}}, .caps = 100},
        {.id = "TABLE_2", .category = Cat::TAVERN_TABLES, .levels = {{5'000}}, .caps = 100},
        {.id = "TABLE_3", .category = Cat::TAVERN_TABLES, .levels = {{10'000, {{Items::WOOD, 5}}}}, .caps = 100},
        {.id = "TABLE_4", .category = Cat::TAVERN_TABLES, .levels = {{25'000, {{Items::WOOD, 10}, {Items::GOLD_BAR, 10}}}}, .caps = 100},
        {.id = "TABLE_5", .category = Cat::TAVERN_TABLES, .levels = {{50'000, {{Items::WOOD, 20}, {Items::GOLD_BAR, 20}}}}, .caps = 100},
        {.id = "FLOOR_1", .category = Cat::TAVERN_FLOOR, .levels = {{1'000}}, .caps = 100},
        {.id = "FLOOR_2", .category = Cat::TAVERN_FLOOR, .levels = {{10'000}}, .caps = 100},
        {.id = "FLOOR_3", .category = Cat::TAVERN_FLOOR, .levels = {{10'000, {{Items::WOOD, 25}}}}, .caps = 100},
        {.id = "FLOOR_4", .category = Cat::TAVERN_FLOOR, .levels = {{15'000}}, .caps = 100},
        {.id = "FLOOR_5", .category = Cat::TAVERN_FLOOR, .levels = {{25'000, {{Items::STONE, 25}}}}, .caps = 100},
        {.id = "FLOOR_6", .category = Cat::TAVERN_FLOOR, .levels = {{25'000, {{Items::STONE, 25}}}}, .caps = 100},
        {.id = "FLOOR_7", .category = Cat::TAVERN_FLOOR, .levels = {{25'000, {{Items::STONE, 25}}}}, .caps = 100},
        {.id = "FLOOR_8", .category = Cat::TAVERN_FLOOR, .levels = {{25'000, {{Items::STONE, 25}, {Items::BLOOD, 10}}}}, .caps = 100},
        {.id = "FLOOR_9", .category = Cat::TAVERN_FLOOR, .levels = {{50'000, {{Items::STONE, 15}, {Items::COAL, 10}}}}, .caps = 100},
        {.id = "FLOOR_12", .category = Cat::TAVERN_FLOOR, .levels = {{50'000, {{Items::MAGIC_POWDER, 25}}}}, .caps = 100},
        {.id = "FLOOR_13", .category = Cat::TAVERN_FLOOR, .levels = {{50'000, {{Items::GOLD_BAR, 25}}}}, .caps = 100},
        {.id = "FLOOR_14", .category = Cat::TAVERN_FLOOR, .levels = {{50'000, {{Items::DEMONIC_FRAGMENT, 15}, {Items::DEMON_HORN, 15}}}}, .caps = 100},
        {.id = "STOOL_DINER", .category = Cat::TAVERN_STOOLS, .levels = {{0}}, .guild = kTavernDiner},
        {.id = "TABLE_DINER", .category = Cat::TAVERN_TABLES, .levels = {{0}}, .guild = kTavernDiner},
        {.id = "COUNTER_DINER", .category = Cat::TAVERN_COUNTER, .levels = {{0}}, .guild = kTavernDiner},
        {.id = "STOOL_SPACE", .category = Cat::TAVERN_STOOLS, .levels = {{0}}, .guild = kTavernSpace},
        {.id = "TABLE_SPACE", .category = Cat::TAVERN_TABLES, .levels = {{0}}, .guild = kTavernSpace},
        {.id = "COUNTER_SPACE", .category = Cat::TAVERN_COUNTER, .levels = {{0}}, .guild = kTavernSpace},
        {.id = "STOOL_DARK_LORD", .category = Cat::TAVERN_STOOLS, .levels = {{0}}},
        {.id = "TABLE_DARK_LORD", .category = Cat::TAVERN_TABLES, .levels = {{0}}},
        {.id = "COUNTER_DARK_LORD", .category = Cat::TAVERN_COUNTER, .levels = {{0}}},
        {.id = "FLOOR_DARK_LORD", .category = Cat::TAVERN_FLOOR, .levels = {{0}}},
        {.id = "STOOL_PRIMAL", .category = Cat::TAVERN_STOOLS, .levels = {{0}}},
        {.id = "TABLE_PRIMAL", .category = Cat::TAVERN_TABLES, .levels = {{0}}},
        {.id = "COUNTER_PRIMAL", .category = Cat::TAVERN_COUNTER, .levels = {{0}}},
        {.id = "FLOOR_PRIMAL", .category = Cat::TAVERN_FLOOR, .levels = {{0}}},

        {.id = "ODDITY_BIG_HEADS", .category = Cat::ODDITY, .levels = {{500'000'000}}, .caps = 100, .toggle = true},
        {.id = "ODDITY_FPH", .category = Cat::ODDITY, .levels = {{1'000'000'000}}, .caps = 200, .toggle = true},
        {.id = "ODDITY_NO_ORE", .category = Cat::ODDITY, .levels = {{3'000'000'000}}, .caps = 200, .toggle = true},
        {.id = "ODDITY_FREE_WARPS", .category = Cat::ODDITY, .levels = {{10'000'000'000}}, .caps = 300, .toggle = true},
        {.id = "ODDITY_INSTANT_CHESTS", .category = Cat::ODDITY, .levels = {{25'000'000'000}}, .caps = 200, .toggle = true},
        {.id = "ODDITY_NO_DEATH_ANIMS", .category = Cat::ODDITY, .levels = {{50'000'000'000}}, .caps = 300, .toggle = true},
        {.id = "ODDITY_ORIGINAL_MUSIC", .category = Cat::ODDITY, .levels = {{100'000'000'000}}, .toggle = true},
        {.id = "ODDITY_INSTANT_PORTALS", .category = Cat::ODDITY, .levels = {{1'000'000'000'000}}, .caps = 300, .toggle = true},
        {.id = "ODDITY_TEAM_STARTS_IN_DEFEND", .category = Cat::ODDITY, .levels = {{10'000'000'000'000}}, .caps = 300, .toggle = true},
        {.id = "ODDITY_NO_CHESTS", .category = Cat::ODDITY, .levels = {{500'000'000'000'000}}, .caps = 300, .toggle = true},
        {.id = "ODDITY_NO_BOSS_DEATH_ANIMS", .category = Cat::ODDITY, .levels = {{1'000'000'000'000'000}}, .caps = 300, .toggle = true},
    });
    // clang-format on
}

}  // namespace brim
