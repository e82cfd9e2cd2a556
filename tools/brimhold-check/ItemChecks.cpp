/*
 * Checks the item table against the enemy drops, the crafting recipes and the ids the code relies
 * on. The rows are read once into a map by id, and the later steps look items up there and skip
 * those that have no row. Drop times are counted in battles: one helper gives the earliest source
 * of an item, another the spans in which it drops, and these feed the rules on early ingredients
 * and on areas without drops. The recipe step comes last and compares resale price with cost.
 */
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "base/BigInteger.h"
#include "brimhold-check/DataChecks.h"
#include "brimhold-check/DataRows.h"
#include "core/ids/Rarity.h"
#include "core/util/FlagParsing.h"
#include "model/characters/DataRow.h"
#include "model/crafting/CraftingRecipe.h"
#include "model/items/AdventureArea.h"
#include "model/items/Item.h"
#include "model/loot/Loot.h"

// Which items must exist in which form, where they drop, and what they cost to make.

namespace brim::check {
namespace {

// What each item level adds to (Item's level boosts); a levelling item needs at least one of them.
constexpr std::array<std::string_view, 18> kLevelledStats = {"hp",
                                                             "mp",
                                                             "atk",
                                                             "crit_chance",
                                                             "crit_bonus",
                                                             "withering",
                                                             "dmg_reduction",
                                                             "evade",
                                                             "gold_find",
                                                             "item_find",
                                                             "magic_boost",
                                                             "phys_boost",
                                                             "hp_boost",
                                                             "mp_boost",
                                                             "atk_boost",
                                                             "dmg_reflection",
                                                             "mastery_xp_boost",
                                                             "all_stat_boost"};

struct ItemRow {
    std::size_t index = 0;
    std::string id, type;
    std::int64_t rate = 0, low = 0, high = 0;
    AdventureArea areas = AdventureArea::NONE;
    std::vector<std::string> flags;
};

// The map is ordered by id as text, so "10" comes before "2", and findings from a walk over it
// follow that order.
std::map<std::string, ItemRow> ReadItems(const DataTable& inTable) {
    std::map<std::string, ItemRow> items;
    for (std::size_t i = 0; i < inTable.rows.size(); ++i) {
        const nlohmann::json& cell = inTable.rows[i];
        ItemRow row;
        row.index = i;
        const std::string id = Text(cell, "id");
        // Item ids keep the part before the colon, where enemy ids keep the part after it:
        // "12:note" gives "12". Without a colon the whole text is kept.
        row.id = id.substr(0, id.find(':'));
        row.type = Text(cell, "type");
        row.rate = Number(cell, "spawn_rate");
        row.low = Number(cell, "min_spawn_lvl");
        row.high = Number(cell, "max_spawn_lvl");
        row.areas = Areas(cell);
        for (std::string& flag : Pieces(Text(cell, "flags"), ',')) row.flags.push_back(UpperText(flag));
        // emplace does not replace an entry, so with a repeated id the first row wins.
        items.emplace(row.id, std::move(row));
    }
    return items;
}

// Equipment of these three types levels, except four ids that never drop. The answer decides both
// whether a growing stat is required and how the drop windows are built.
bool Levels(const ItemRow& inRow) {
    return (inRow.type == "WEAPON" || inRow.type == "SHIELD" || inRow.type == "ARMOR") && inRow.id != "99" &&
           inRow.id != "246" && inRow.id != "131" && inRow.id != "178";
}

Rarity RarityOf(const DataTable& inTable, const ItemRow& inRow) {
    const std::string rarity = Text(inTable.rows[inRow.index], "explicit_rarity");
    // A name that cannot be parsed falls through to the rarity derived from the spawn rate, just
    // like an empty cell.
    if (!rarity.empty())
        if (const auto named = EnumFromName<Rarity>(rarity)) return *named;
    return Item::DeriveRarity(static_cast<std::int32_t>(inRow.rate));
}

// The battle windows in which an item drops, its level variants included: [from, to], to < 0 for no end.
std::vector<std::pair<std::int64_t, std::int64_t>> DropWindows(const DataTable& inTable, const ItemRow& inRow) {
    // For an item that does not level, a high no greater than low means no upper end: low 10 and
    // high 0 give 10 onwards, low 10 and high 60 give 10 to 60.
    if (!Levels(inRow)) return {{inRow.low, inRow.high > inRow.low ? inRow.high : -1}};
    // From RARE up the levels lie 200 battles apart, otherwise 100. As each closed window is 100
    // long, rare items leave holes between their first levels that other items have to fill.
    const std::int64_t step = RarityOf(inTable, inRow) >= Rarity::RARE ? 200 : 100;
    std::vector<std::pair<std::int64_t, std::int64_t>> windows;
    for (std::int64_t level = 1; level <= 10; ++level) {
        const std::int64_t from = inRow.low + step * (level - 1);
        // Only levels 1 to 4 end. A rare item with low 50 drops in 50-150, 250-350, 450-550 and
        // 650-750, then from 850 on without end. The item's own high is not used here.
        windows.emplace_back(from, level <= 4 ? from + 100 : -1);
    }
    return windows;
}

// The battle at which a castle enemy row first appears in dimension 1 (20 battles an area), or -1.
std::int64_t FirstCastleBattle(AdventureArea inAreas, std::int64_t inLowPercent) {
    constexpr std::array<AdventureArea, 5> castle = {AdventureArea::CAVERNS, AdventureArea::JAIL,
                                                     AdventureArea::KITCHEN, AdventureArea::ARMORY,
                                                     AdventureArea::THRONE_ROOM};
    // Areas are tried in the order they are visited, and the first match wins. KITCHEN is k = 2,
    // so a low of 50 percent gives 2 * 20 + 50 / 5 = 50. The max keeps a low under 5 percent at
    // the first battle of the area instead of the last one of the area before.
    for (std::size_t k = 0; k < castle.size(); ++k)
        if (SharesArea(inAreas, castle[k]))
            return static_cast<std::int64_t>(k) * 20 + std::max<std::int64_t>(1, inLowPercent / 5);
    return -1;
}

}  // namespace

void CheckItems(const GameTables& inTables, Findings& ioFindings) {
    const DataTable& table = inTables.items;
    const std::map<std::string, ItemRow> items = ReadItems(table);
    const auto fail = [&](const ItemRow& inRow, std::string_view inKey, std::string inMessage) {
        ioFindings.Add(table, inRow.index, inKey, std::move(inMessage));
    };
    // Returns a pointer into the items map, which stays unchanged for the whole check. The null
    // result lets each rule skip an absent item.
    const auto withId = [&](std::string_view inId) -> const ItemRow* {
        const auto found = items.find(std::string(inId));
        return found == items.end() ? nullptr : &found->second;
    };
    // Ids 1 to 257 must all be present without gaps. The later rules can skip an absent item in
    // this range because it is reported here.
    for (int id = 1; id <= 257; ++id)
        if (withId(std::to_string(id)) == nullptr)
            ioFindings.AddForFile(table.file, fmt::format("no row for item {}", id));

    std::set<std::string> tabs;
    for (const auto& [id, row] : items) {
        const nlohmann::json& cell = table.rows[row.index];
        // Collected from the rows themselves, so a tab counts as filled even if its only item
        // never drops.
        tabs.insert(row.type);
        if (row.type == "ORE") fail(row, "type", "no item is an ORE: ores are RESOURCE");
        const auto slots = cell.find("slots");
        if (slots != cell.end() && slots->is_array() && slots->size() > 1) fail(row, "slots", "at most one gem socket");
        // A negative stat counts too, since only 0 is taken as absent.
        if (Levels(row) && std::none_of(kLevelledStats.begin(), kLevelledStats.end(),
                                        [&](std::string_view s) { return StatValue(cell, "stats", s) != 0; }))
            fail(row, "stats", "a levelling item needs a stat that grows with its level");
    }
    for (const char* tab : {"WEAPON", "SHIELD", "ARMOR", "ACCESSORY", "GEM", "RESOURCE"})
        if (!tabs.contains(tab))
            ioFindings.AddForFile(table.file, std::string("the compendium tab ") + tab + " has no item");

    // Every listed id that has a row must be of exactly this type; the reason is passed in so that
    // the finding explains itself.
    const auto expectType = [&](std::initializer_list<int> inIds, std::string_view inType, std::string_view inWhy) {
        for (int id : inIds)
            if (const ItemRow* row = withId(std::to_string(id)); row != nullptr && row->type != inType)
                fail(*row, "type", fmt::format("must be {}: {}", inType, inWhy));
    };
    std::vector<int> resources = {8, 9, 116, 117, 118, 119};
    for (int id = 15; id <= 44; ++id) resources.push_back(id);
    for (int id : resources) expectType({id}, "RESOURCE", "ores, bars, shards, stones and crystals are resources");
    expectType({1, 3, 172, 173, 99, 131, 178}, "WEAPON", "the code hands it out as a weapon");
    expectType({2, 4}, "SHIELD", "the code hands it out as a shield");
    expectType({5, 171}, "ARMOR", "the code hands it out as armour");
    expectType({97}, "ACCESSORY", "the code hands it out as an accessory");
    expectType({247, 250, 256}, "GEM", "its effect is coded for a socketed gem");
    // These may be any of the four kinds of equipment, so expectType, which wants a single type,
    // does not fit.
    for (int id : {96,  193, 194, 203, 223, 224, 225, 226, 227, 228, 229, 230, 231,
                   232, 233, 105, 106, 108, 109, 110, 111, 122, 123, 145, 146})
        if (const ItemRow* row = withId(std::to_string(id)); row != nullptr && row->type != "WEAPON" &&
                                                             row->type != "SHIELD" && row->type != "ARMOR" &&
                                                             row->type != "ACCESSORY")
            fail(*row, "type", "must be equipment: the code equips it");
    // Rarity comes from the explicit cell when it is set, so the rate named in the finding matters
    // only without one.
    if (const ItemRow* row = withId("116"); row != nullptr && RarityOf(table, *row) > Rarity::UNCOMMON)
        fail(*row, "spawn_rate", "the blue crystal is common or uncommon");
    for (const char* id : {"99", "131", "178"}) {
        const ItemRow* row = withId(id);
        if (row == nullptr) continue;
        // Both flags are needed. Item 246 is not among these ids, though it shares the rate rule
        // below.
        if (!Contains(row->flags, "EXISTS_TEMPORARILY") || !Contains(row->flags, "CANT_BE_SOLD"))
            fail(*row, "flags", "a lent weapon EXISTS_TEMPORARILY and CANT_BE_SOLD");
    }
    for (const char* id : {"99", "131", "178", "246"})
        if (const ItemRow* row = withId(id); row != nullptr && row->rate != 0)
            fail(*row, "spawn_rate", "never drops: rate 0");
    for (const char* id : {"99", "192", "246"})
        if (const ItemRow* row = withId(id);
            row != nullptr && StatValue(table.rows[row->index], "stats", "crit_chance") <= 0)
            fail(*row, "stats", "has crit_chance");
    if (const ItemRow* row = withId("239");
        row != nullptr && !Contains(Pieces(Text(table.rows[row->index], "attached_skill_ids"), ','), "FISH"))
        fail(*row, "attached_skill_ids", "the fishing rod attaches FISH");

    // Sources in time: an ingredient drops from an item table or an enemy before it is first wanted.
    const auto firstBattle = [&](const std::string& inId, bool inCastleOnly) {
        std::int64_t first = -1;
        const auto consider = [&](std::int64_t inBattle) {
            // Keeps the smallest value. A negative battle means no source and is passed over, so
            // callers need not test for -1 themselves.
            if (inBattle >= 0 && (first < 0 || inBattle < first)) first = inBattle;
        };
        if (const ItemRow* row = withId(inId); row != nullptr && row->rate > 0) {
            const std::int64_t area = FirstCastleBattle(row->areas, 0);
            if (area >= 0)
                consider(std::max(area, row->low));
            else if (!inCastleOnly && row->areas != AdventureArea::NONE)
                consider(row->low);
        }
        for (const EnemyRow& enemy : ReadEnemies(inTables.enemies)) {
            if (!Contains(enemy.drops, inId)) continue;
            // An ore counts from battle 1, whatever its area and although its spawn rate is 0.
            // Other enemies need a rate above 0, so a drop from a story boss is not a source.
            if (Contains(enemy.flags, "MINABLE"))
                consider(1);
            else if (enemy.spawnRate > 0)
                consider(FirstCastleBattle(enemy.areas, enemy.rangeLow));
        }
        return first;
    };
    // Each entry lists item ids and the battle by which they are wanted. An id may stand in two
    // entries; each is checked on its own, so 81 has to meet the limit of 40 as well as 300.
    const std::vector<std::pair<std::vector<const char*>, std::int64_t>> wanted = {
        {{"49", "53", "63"}, 20},
        {{"47", "70", "81"}, 40},
        {{"78", "79", "82", "84"}, 60},
        {{"55", "92", "94", "95"}, 80},
        {{"44", "81"}, 300},
        {{"70"}, 400},
        {{"45", "74", "15", "117"}, 500},
        {{"59", "94", "69", "71", "72"}, 600},
        {{"60"}, 700},
        {{"6"}, 800}};
    for (const auto& [ids, battle] : wanted)
        for (const char* id : ids) {
            const std::int64_t first = firstBattle(id, true);
            // A source exactly at the limit is in time: 49 may first drop at battle 20, but not at
            // 21.
            if (const ItemRow* row = withId(id); row != nullptr && (first < 0 || first > battle))
                fail(*row, "spawn_rate",
                     fmt::format("wanted by battle {} but no castle source drops it by then", battle));
        }

    // Every area drops something ordinary at every depth; castle areas dress the arena's fighters.
    for (AdventureArea area : kAdventureAreas) {
        // Started afresh for each area, as every area must cover all battles by itself.
        std::vector<std::pair<std::int64_t, std::int64_t>> windows;
        bool early = false, later = false;
        for (const auto& [id, row] : items) {
            // The item must drop and include this area. One that never drops fills no window and
            // dresses nobody.
            if (row.rate <= 0 || (row.areas & area) != area) continue;
            const bool equipment =
                row.type == "WEAPON" || row.type == "SHIELD" || row.type == "ARMOR" || row.type == "ACCESSORY";
            // Noted before unique and mythic items are skipped below: they count as equipment for
            // the arena but not as ordinary drops.
            if (equipment && row.low < 100) early = true;
            if (equipment && row.low >= 100 && row.low < 300) later = true;
            if (Contains(row.flags, "IS_UNIQUE") || RarityOf(table, row) == Rarity::MYTHIC) continue;
            for (const auto& window : DropWindows(table, row)) windows.push_back(window);
        }
        // Sorting by start lets one pass find the first hole. An endless window has -1 as its end,
        // so it comes before others with the same start.
        std::sort(windows.begin(), windows.end());
        std::int64_t covered = 0;  // every battle up to here has a drop
        bool endless = false;
        for (const auto& [from, to] : windows) {
            // Windows 1-50, 40-120 and 130 onwards cover up to 120; as 130 is more than 121, the
            // walk stops and 120 is reported. The first window has to start at battle 1 or
            // earlier.
            if (from > covered + 1) break;
            if (to < 0) {
                endless = true;
                break;
            }
            // The max matters when a short window lies inside a longer one: after 1-100, a window
            // 20-30 must not pull the end back.
            covered = std::max(covered, to);
        }
        const std::string name(EnumName(area));
        // Without an endless window the area runs dry at some point, even when there was no hole
        // before it.
        if (!endless)
            ioFindings.AddForFile(table.file, fmt::format("{} has no ordinary drop beyond battle {}", name, covered));
        if (SharesArea(area, AdventureArea::ALL_CASTLE) && (!early || !later))
            ioFindings.AddForFile(table.file,
                                  fmt::format("{} needs equipment from below battle 100 and from 100 to 299", name));
    }
    // Rows with rate 0 are left out, so a rare item that is only handed out does not satisfy this.
    if (std::none_of(items.begin(), items.end(), [&](const auto& entry) {
            return entry.second.rate > 0 && RarityOf(table, entry.second) >= Rarity::RARE;
        }))
        ioFindings.AddForFile(table.file, "no rare item drops");

    // Recipes: ingredients are resources, crafted resources are never unique, and no loop pays.
    for (const CraftingRecipe& recipe : CraftingRecipe::GetRecipes()) {
        // Recipes come from the game's code, not from the tables; one whose product has no row is
        // skipped.
        const ItemRow* made = withId(recipe.itemCreatedId());
        if (made == nullptr) continue;
        if (made->type == "RESOURCE" && Contains(made->flags, "IS_UNIQUE"))
            fail(*made, "flags", "a craftable resource is never unique");
        // Starts at the crafting fee and grows by the value of each item ingredient in the second
        // loop. BigInteger keeps large sums from overflowing.
        BigInteger cost = recipe.costInGold();
        for (const Loot& loot : recipe.ingredients().loot())
            if (loot.lootType() == LootType::ITEM && firstBattle(loot.id(), false) < 0 &&
                !CraftingRecipe::RecipeExistsForItem(loot.id()))
                if (const ItemRow* part = withId(loot.id()); part != nullptr)
                    fail(*part, "spawn_rate",
                         "an ingredient of item " + recipe.itemCreatedId() +
                             "'s recipe that nothing drops and no recipe makes");
        for (const Loot& loot : recipe.ingredients().loot()) {
            // Loot that is not an item has no row to check and adds nothing to the cost.
            if (loot.lootType() != LootType::ITEM) continue;
            if (const ItemRow* part = withId(loot.id()); part != nullptr) {
                if (part->type != "RESOURCE")
                    fail(*part, "type", "an ingredient of item " + recipe.itemCreatedId() + "'s recipe is a RESOURCE");
                // A fee of 50 and three parts worth 20 each come to 110.
                cost = cost + loot.quantity * BigInteger(Item::GetItem(loot.id()).value);
            }
        }
        const std::int64_t resale = Item::GetItem(recipe.itemCreatedId()).GetResalePrice();
        // Breaking even is reported as well: at a cost of 110, a resale price of 110 fails and 109
        // passes.
        if (BigInteger(resale) >= cost)
            fail(*made, "explicit_value",
                 fmt::format("sells for {} but costs only {} to buy and craft", resale, cost.ToInt64Saturated()));
    }
}

}  // namespace brim::check
