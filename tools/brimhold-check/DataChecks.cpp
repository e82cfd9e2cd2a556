#include "brimhold-check/DataChecks.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "base/BigInteger.h"
#include "core/ids/EnemyId.h"
#include "core/ids/Rarity.h"
#include "core/ids/SkillId.h"
#include "core/util/FlagParsing.h"
#include "model/characters/DataRow.h"
#include "model/crafting/CraftingRecipe.h"
#include "model/items/AdventureArea.h"
#include "model/items/Item.h"
#include "model/loot/Loot.h"
#include "model/relics/Relic.h"
#include "progression/mastery/MasteryReward.h"

namespace brim::check {
namespace {

constexpr std::array<AdventureArea, 10> kAdventureAreas = {
    AdventureArea::CAVERNS,     AdventureArea::JAIL,      AdventureArea::KITCHEN, AdventureArea::ARMORY,
    AdventureArea::THRONE_ROOM, AdventureArea::TAR_SWAMP, AdventureArea::RIVER,   AdventureArea::VELDT,
    AdventureArea::JUNGLE,      AdventureArea::MOUNTAIN};

std::string Text(const nlohmann::json& inRow, std::string_view inKey) {
    const auto found = inRow.find(inKey);
    if (found == inRow.end() || found->is_null()) return {};
    return found->is_string() ? found->get<std::string>() : found->dump();
}

std::int64_t Number(const nlohmann::json& inRow, std::string_view inKey) {
    const auto found = inRow.find(inKey);
    return found != inRow.end() && found->is_number_integer() ? found->get<std::int64_t>() : 0;
}

// The non-empty, trimmed pieces of a list cell.
std::vector<std::string> Pieces(std::string_view inText, char inDelimiter) {
    std::vector<std::string> pieces;
    for (const std::string& piece : SplitText(inText, inDelimiter)) {
        std::string_view trimmed = TrimText(piece);
        if (!trimmed.empty()) pieces.emplace_back(trimmed);
    }
    return pieces;
}

bool Contains(const std::vector<std::string>& inList, std::string_view inValue) {
    return std::find(inList.begin(), inList.end(), inValue) != inList.end();
}

AdventureArea Areas(const nlohmann::json& inRow) {
    try {
        return ParseStringToFlagEnum<AdventureArea>(Text(inRow, "area"), '|');
    } catch (const std::exception&) {
        return AdventureArea::NONE;  // the loader reports a bad area cell
    }
}

// A stat cell's value in a "key=value" list, 0 when absent.
double StatValue(const nlohmann::json& inRow, std::string_view inListKey, std::string_view inStat) {
    const auto found = inRow.find(inListKey);
    if (found == inRow.end() || !found->is_array()) return 0;
    for (const nlohmann::json& cell : *found) {
        if (!cell.is_string()) continue;
        const std::string text = cell.get<std::string>();
        const auto equals = text.find('=');
        if (equals == std::string::npos || TrimText(text.substr(0, equals)) != inStat) continue;
        const std::string value(TrimText(text.substr(equals + 1)));
        if (value == "default") return 95;
        try {
            return std::stod(value);
        } catch (const std::exception&) {
            return 0;
        }
    }
    return 0;
}

struct EnemyRow {
    std::size_t index = 0;
    std::string id;
    AdventureArea areas = AdventureArea::NONE;
    std::string rank, size;
    std::int64_t spawnRate = 0;
    std::int64_t rangeLow = 0, rangeHigh = 0;
    std::vector<std::string> flags, skills, drops;
};

std::vector<EnemyRow> ReadEnemies(const DataTable& inTable) {
    std::vector<EnemyRow> rows;
    for (std::size_t i = 0; i < inTable.rows.size(); ++i) {
        const nlohmann::json& cell = inTable.rows[i];
        EnemyRow row;
        row.index = i;
        const std::string id = Text(cell, "id");
        row.id = id.substr(id.find(':') + 1);
        row.areas = Areas(cell);
        row.rank = Text(cell, "rank");
        row.size = Text(cell, "size");
        row.spawnRate = Number(cell, "spawn_rate");
        const std::vector<std::string> range = Pieces(Text(cell, "area_spawn_range"), '-');
        if (range.size() == 2) {
            row.rangeLow = std::atoll(range[0].c_str());
            row.rangeHigh = std::atoll(range[1].c_str());
        }
        for (std::string& flag : Pieces(Text(cell, "flags"), ',')) row.flags.push_back(UpperText(flag));
        row.skills = Pieces(Text(cell, "skills"), ',');
        row.drops = Pieces(Text(cell, "drops"), '|');
        rows.push_back(std::move(row));
    }
    return rows;
}

const EnemyRow* FindEnemy(const std::vector<EnemyRow>& inRows, std::string_view inId) {
    for (const EnemyRow& row : inRows)
        if (row.id == inId) return &row;
    return nullptr;
}

// The skills that only the dark lord and the janitor, fighting as humans, may use.
constexpr std::array<std::string_view, 3> kHumanSkills = {"SHADOW_SLICER", "SHADOW_SLICER_2", "SWEEPING_SMASH"};
// The skills that only creatures may use.
constexpr std::array<std::string_view, 1> kCreatureSkills = {"CAMO"};
// The first of the skills written for enemies; every skill from it on is used by some row.
constexpr std::string_view kFirstEnemySkill = "DREDGE";

// The story bosses by dimension; the dark lord of dimension 1 is a class row.
constexpr std::array<std::string_view, 10> kCastleStoryBosses = {
    EnemyId::CHAMELEON,          EnemyId::LOBSTER,        EnemyId::DARKER_LORD_LARGE, EnemyId::DARK_LORD_MECH,
    EnemyId::DARK_LADY_LARGE,    EnemyId::PHONE,          EnemyId::LIGHT_LORD_LARGE,  EnemyId::VACATION_LORD_LARGE,
    EnemyId::DARKEST_LORD_LARGE, EnemyId::THE_DARKEST_ONE};

std::vector<std::string> PrimalStoryBosses() {
    std::vector<std::string> ids;
    for (int i = 1; i <= 9; ++i) ids.push_back(fmt::format("primal_boss_{}", i));
    ids.emplace_back("gaia");
    return ids;
}

}  // namespace

void CheckVersion(const GameTables& inTables, Findings& ioFindings) {
    // "r_2.0.0_100|fileVersion=5": release type, version, build, then the save file version.
    const std::string text(TrimText(inTables.versionText));
    const std::vector<std::string> parts = SplitText(text.substr(0, text.find('|')), '_');
    if (parts.size() != 3) {
        ioFindings.AddForFile(inTables.versionFile, "expected 'type_version_build|fileVersion=N'");
        return;
    }
    if (parts[0] != "r" && parts[0] != "b")
        ioFindings.AddForFile(inTables.versionFile,
                              "release type '" + parts[0] + "' must be 'r' or 'b' ('a' wipes every slot at launch)");
    if (std::atoi(parts[2].c_str()) < 72) ioFindings.AddForFile(inTables.versionFile, "build must be 72 or more");
    const auto at = text.find("fileVersion=");
    if (at == std::string::npos || std::atoi(text.c_str() + at + 12) < 5)
        ioFindings.AddForFile(inTables.versionFile, "fileVersion must be 5 or more");
}

void CheckEnemies(const GameTables& inTables, Findings& ioFindings) {
    const DataTable& table = inTables.enemies;
    const std::vector<EnemyRow> rows = ReadEnemies(table);
    const auto fail = [&](const EnemyRow& inRow, std::string_view inKey, std::string inMessage) {
        ioFindings.Add(table, inRow.index, inKey, std::move(inMessage));
    };

    std::vector<std::string> required(EnemyId::validIds.begin(), EnemyId::validIds.end());
    for (const char* extra : {"skeleton", "squib", "snatcher", "spider"}) required.emplace_back(extra);
    for (const std::string& id : PrimalStoryBosses()) required.push_back(id);
    for (const std::string& id : required)
        if (FindEnemy(rows, id) == nullptr) ioFindings.AddForFile(table.file, "no row for the enemy '" + id + "'");

    // Every progress of every area can fill its formations.
    for (AdventureArea area : kAdventureAreas) {
        const auto spawns = [&](std::string_view inRank, std::string_view inSize, std::int64_t inPercent) {
            return std::any_of(rows.begin(), rows.end(), [&](const EnemyRow& row) {
                return SharesArea(row.areas, area) && row.spawnRate > 0 && row.rank == inRank &&
                       (inSize.empty() || row.size == inSize) && row.rangeLow <= inPercent &&
                       inPercent <= row.rangeHigh && !Contains(row.flags, "MINABLE");
            });
        };
        const std::string name(EnumName(area));
        for (std::int64_t percent = 0; percent <= 100; ++percent) {
            for (const char* size : {"SM", "MD"})
                if (!spawns("NORM", size, percent))
                    ioFindings.AddForFile(table.file,
                                          fmt::format("{} has no NORM {} enemy at {} percent", name, size, percent));
        }
        for (std::int64_t percent : {25, 75})
            if (!spawns("MBOS", "", percent))
                ioFindings.AddForFile(table.file, fmt::format("{} has no MBOS at {} percent", name, percent));
        for (std::int64_t percent : {50, 100})
            if (!spawns("BOSS", "", percent))
                ioFindings.AddForFile(table.file, fmt::format("{} has no BOSS at {} percent", name, percent));
    }

    const auto expectAt = [&](std::string_view inId, std::string_view inRank, std::int64_t inPercent) {
        const EnemyRow* row = FindEnemy(rows, inId);
        if (row == nullptr) return;
        if (row->rank != inRank || !SharesArea(row->areas, AdventureArea::CAVERNS) || row->spawnRate <= 0 ||
            row->rangeLow > inPercent || row->rangeHigh < inPercent)
            fail(*row, "rank", fmt::format("must be a spawning {} of the caverns at {} percent", inRank, inPercent));
    };
    expectAt(EnemyId::TUNNELER, "MBOS", 25);
    expectAt(EnemyId::DRAGON, "BOSS", 50);
    for (std::string_view id : {EnemyId::RAT, EnemyId::FLY, EnemyId::FRIENDLY_GHOST})
        if (const EnemyRow* row = FindEnemy(rows, id); row != nullptr && (row->spawnRate < 1 || row->spawnRate > 2))
            fail(*row, "spawn_rate", "a common enemy is accepted at every pick: rate 1 or 2");

    // Story bosses: never picked by formation filling; their death moves the story.
    const std::vector<std::string> primal = PrimalStoryBosses();
    std::vector<std::string> story(kCastleStoryBosses.begin(), kCastleStoryBosses.end());
    story.insert(story.end(), primal.begin(), primal.end());
    for (const std::string& id : story) {
        const EnemyRow* row = FindEnemy(rows, id);
        if (row == nullptr) continue;
        if (row->rank != "DBOS") fail(*row, "rank", "a story boss is DBOS");
        if (row->spawnRate != 0) fail(*row, "spawn_rate", "a story boss has spawn rate 0");
        const bool isPrimal = Contains(primal, id);
        const bool castle = SharesArea(row->areas, AdventureArea::ALL_CASTLE);
        const bool mountain = SharesArea(row->areas, AdventureArea::MOUNTAIN);
        if (isPrimal && (castle || !mountain))
            fail(*row, "area", "a primal story boss stands on MOUNTAIN and in no castle area");
        if (!isPrimal && (!castle || mountain))
            fail(*row, "area", "a castle story boss has a castle area and not MOUNTAIN");
    }
    if (const EnemyRow* grill = FindEnemy(rows, EnemyId::GRILL); grill != nullptr) {
        if (grill->spawnRate != 0) fail(*grill, "spawn_rate", "the grill comes with the vacation lord: rate 0");
        if (grill->rank == "DBOS")
            fail(*grill, "rank", "the grill is no story boss: its death must not move the story");
        if (grill->size == "SM") fail(*grill, "size", "the grill must not be picked as a small enemy");
    }
    if (const EnemyRow* lord = FindEnemy(rows, EnemyId::DARKEST_LORD_LARGE); lord != nullptr) {
        if (!Contains(lord->flags, "CANT_STRIKE"))
            fail(*lord, "flags", "the darkest lord does not strike: CANT_STRIKE");
        if (lord->skills.empty() || lord->skills.front() != "ARMAGEDDON")
            fail(*lord, "skills", "the darkest lord opens with ARMAGEDDON, which wipes the intro party");
    }
    const auto needsSkill = [&](std::string_view inId, std::string_view inSkill) {
        if (const EnemyRow* row = FindEnemy(rows, inId); row != nullptr && !Contains(row->skills, inSkill))
            fail(*row, "skills", std::string("must have ") + std::string(inSkill));
    };
    needsSkill(EnemyId::DARK_LADY_LARGE, "CUSPATE_BLADE");
    needsSkill(EnemyId::DARK_LADY_LARGE, "FLUSTERSTORM");
    needsSkill(EnemyId::HAMNIBAL, "FORK_SLASH");

    std::set<std::string> used;
    for (const nlohmann::json& cls : inTables.classes.rows)
        for (const std::string& skill : Pieces(Text(cls, "skills"), ',')) used.insert(skill);
    for (const EnemyRow& row : rows) {
        const nlohmann::json& cell = table.rows[row.index];
        used.insert(row.skills.begin(), row.skills.end());
        for (std::string_view skill : kHumanSkills)
            if (Contains(row.skills, skill)) fail(row, "skills", std::string(skill) + " is for humans only");
        const bool stomps = Contains(row.skills, "STOMP_1") || Contains(row.skills, "STOMP_2");
        if (stomps && row.id != EnemyId::DARKER_LORD_LARGE)
            fail(row, "skills", "STOMP_1 and STOMP_2 belong to the darker lord's stomp alone");
        if (row.drops.size() > 4) fail(row, "drops", "at most 4 drops");
        for (const std::string& drop : row.drops)
            if (drop == "99" || drop == "131" || drop == "178" || drop == "246")
                fail(row, "drops", "item " + drop + " is never dropped");
        const std::int64_t frames = Number(cell, "frames"), shadow = Number(cell, "shadow_size");
        const std::int64_t flyHeight = Number(cell, "fly_height");
        if (frames < 1 || frames > 6) fail(row, "frames", "1 to 6 frames");
        if (Number(cell, "fps") <= 0) fail(row, "fps", "fps above 0");
        if (shadow < 0 || shadow > 36) fail(row, "shadow_size", "shadow 0 to 36");
        if (flyHeight > 0 && (shadow < 3 || flyHeight <= 10))
            fail(row, "fly_height", "a flyer flies higher than 10 with a shadow of at least 3");
        if (row.rank != "NORM" && SharesArea(row.areas, AdventureArea::ALL_CASTLE) && shadow < 1)
            fail(row, "shadow_size", "a castle boss casts a shadow");
        if (Number(cell, "variable_target_preference") < 1) fail(row, "variable_target_preference", "at least 1");
        if (Contains(row.flags, "MINABLE")) {
            for (const char* flag : {"IMMOBILE", "DEATH_OPTIONAL"})
                if (!Contains(row.flags, flag)) fail(row, "flags", std::string("an ore is also ") + flag);
            if (row.spawnRate != 0) fail(row, "spawn_rate", "an ore is placed by the ore table: rate 0");
            if (Number(cell, "drop_rate") != 1) fail(row, "drop_rate", "an ore always drops: rate 1");
            if (shadow < 1) fail(row, "shadow_size", "an ore casts a shadow");
            if (StatValue(cell, "base_stats", "hp") > 20)
                fail(row, "base_stats", "an ore's hp counts hits: at most 20");
        }
    }
    for (std::size_t i = 0; i < inTables.classes.rows.size(); ++i)
        for (std::string_view skill : kCreatureSkills)
            if (Contains(Pieces(Text(inTables.classes.rows[i], "skills"), ','), skill))
                ioFindings.Add(inTables.classes, i, "skills", std::string(skill) + " is for creatures only");
    const auto first = std::find(SkillId::validIds.begin(), SkillId::validIds.end(), kFirstEnemySkill);
    for (auto skill = first; skill != SkillId::validIds.end(); ++skill)
        if (!used.contains(std::string(*skill)))
            ioFindings.AddForFile(table.file, "no enemy or class uses the enemy skill " + std::string(*skill));
}

namespace {

// The skills that work on their own, never chosen in battle.
const std::set<std::string, std::less<>> kPassiveSkills = {"GREEDY",
                                                           "EXCAVATOR",
                                                           "SOUL_BOND",
                                                           "LEADER",
                                                           "MAGIC_INEPT",
                                                           "DUAL_WIELD",
                                                           "DARK_SAVIOR",
                                                           "PARTY_PROTECTION",
                                                           "INDEPENDENCE",
                                                           "PRECOGNITION",
                                                           "REVENGE",
                                                           "OFF_MY_FLOOR",
                                                           "TAVERN_UPGRADE_BOOST",
                                                           "ESSENCE_THIRST",
                                                           "HARDY",
                                                           "PROSPECTOR",
                                                           "MAGIC_MASTER",
                                                           "DARK_MOMENTUM"};

constexpr std::array<std::string_view, 7> kLookOnlyClasses = {
    "darker_lord", "dark_lady", "light_lord", "vacation_lord", "darkest_lord", "recruiter", "primal_guy"};
constexpr std::array<std::string_view, 6> kNotInTavern = {"dark_lord", "janitor",    "chef",
                                                          "wizard",    "blacksmith", "tavern_owner"};
constexpr std::array<std::string_view, 12> kNectars = {"NECTAR_CARPENTER", "NECTAR_MINER",      "NECTAR_NURSE",
                                                       "NECTAR_PSYCHIC",   "NECTAR_THIEF",      "NECTAR_HUNTRESS",
                                                       "NECTAR_DARKMAGE",  "NECTAR_DUAL_WIELD", "NECTAR_CHEF",
                                                       "NECTAR_WIZARD",    "NECTAR_BLACKSMITH", "NECTAR_TAVERN_OWNER"};

std::vector<std::string> Prerequisites(const nlohmann::json& inRow) {
    std::vector<std::string> ids;
    const auto found = inRow.find("purchase_prereqs");
    if (found == inRow.end() || !found->is_array()) return ids;
    for (const nlohmann::json& id : *found)
        if (id.is_string() && !id.get<std::string>().empty()) ids.push_back(id.get<std::string>());
    return ids;
}

}  // namespace

bool IsPassiveSkill(std::string_view inId) { return kPassiveSkills.contains(inId); }

void CheckClasses(const GameTables& inTables, Findings& ioFindings) {
    const DataTable& table = inTables.classes;
    std::vector<std::string> required(kLookOnlyClasses.begin(), kLookOnlyClasses.end());
    for (const Relic& relic : Relic::relics())
        if (relic.type() == RelicType::CLASS) required.push_back(relic.targetClass());
    for (const std::string& id : required)
        if (table.Find(id) < 0) ioFindings.AddForFile(table.file, "no row for the class '" + id + "'");

    std::map<std::string, int> nectarUse;
    bool someoneHasTwoAccessories = false;
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        const nlohmann::json& row = table.rows[i];
        const std::string id = Text(row, "id");
        const std::string slots = UpperText(Text(row, "equippable_slots"));
        const std::vector<std::string> skills = Pieces(Text(row, "skills"), ',');
        const auto count = [&](char inLetter) { return std::count(slots.begin(), slots.end(), inLetter); };
        const bool lookOnly = std::find(kLookOnlyClasses.begin(), kLookOnlyClasses.end(), id) != kLookOnlyClasses.end();

        if (count('W') < 1) ioFindings.Add(table, i, "equippable_slots", "every class holds a weapon");
        if (slots.size() > (id == "chef" ? 3u : 5u))
            ioFindings.Add(table, i, "equippable_slots", id == "chef" ? "the chef has 3 slots" : "at most 5 slots");
        if (count('W') + count('S') > 2)
            ioFindings.Add(table, i, "equippable_slots", "at most two of weapon and shield");
        for (std::size_t s = 3; s < slots.size(); ++s)
            if (slots[s] != 'I')
                ioFindings.Add(table, i, "equippable_slots",
                               "weapons, shields and armour come among the first three slots");
        if (count('I') >= 2) someoneHasTwoAccessories = true;
        if (id == "dual_wield" && count('W') != 2)
            ioFindings.Add(table, i, "equippable_slots", "the dual wielder holds two weapons");
        if (id == "chef" && slots.size() != 3)
            ioFindings.Add(table, i, "equippable_slots", "the chef has exactly 3 slots");
        // Each item attaches at most one skill, so the slots bound what items can add.
        const auto active = std::count_if(skills.begin(), skills.end(),
                                          [](const std::string& s) { return !kPassiveSkills.contains(s); });
        if (active + static_cast<std::ptrdiff_t>(slots.size()) > 8)
            ioFindings.Add(table, i, "skills", "more than 8 active skills once every slot attaches one");
        if (id == "carpenter" && !Contains(skills, "SWIFT_METAL"))
            ioFindings.Add(table, i, "skills", "the carpenter has SWIFT_METAL");
        if (!lookOnly)
            for (const auto& reward : MasteryReward::GetRewardsForClass(id))
                if (reward && reward->rewardType() == MasteryRewardType::SKILL && Contains(skills, reward->id()))
                    ioFindings.Add(table, i, "skills",
                                   reward->id() + " comes with mastery and is not repeated in the row");
        if ((id == "dark_lord" || id == "janitor") && StatValue(row, "base_stats", "mp") <= 0)
            ioFindings.Add(table, i, "base_stats", "the " + id + " has mp");
        if (id == "dark_lord" &&
            (StatValue(row, "base_stats", "hp") != 300 || StatValue(row, "base_stats", "atk") != 5 ||
             StatValue(row, "base_stats", "spd") != 110))
            ioFindings.Add(table, i, "base_stats", "the first dark lord fights with hp 300, atk 5 and spd 110");
        const bool inTavern = Text(row, "can_hire_in_tavern") == "yes";
        if (inTavern && (lookOnly || std::find(kNotInTavern.begin(), kNotInTavern.end(), id) != kNotInTavern.end()))
            ioFindings.Add(table, i, "can_hire_in_tavern", "the " + id + " is not hired in the tavern");
        const std::vector<std::string> prerequisites = Prerequisites(row);
        for (const std::string& nectar : prerequisites) ++nectarUse[nectar];
        if (id == "nectar_junkie") {
            if (!prerequisites.empty()) ioFindings.Add(table, i, "purchase_prereqs", "the nectar junkie needs nothing");
            if (Number(row, "hire_cost") != 0) ioFindings.Add(table, i, "hire_cost", "the nectar junkie costs 0");
            if (count('W') < 1 || count('S') < 1)
                ioFindings.Add(table, i, "equippable_slots",
                               "the nectar junkie wears the bottle (1) and the stool (2)");
        }
        for (const char* key : {"body", "head", "mouth", "hands", "hair", "outfit", "accessory", "eyes"})
            if (Number(row, key) < 0) ioFindings.Add(table, i, key, "'none' is 0, never negative");
    }
    if (!someoneHasTwoAccessories) ioFindings.AddForFile(table.file, "some class has two accessory slots");
    for (std::string_view nectar : kNectars)
        if (nectarUse[std::string(nectar)] != 1)
            ioFindings.AddForFile(table.file, fmt::format("{} is the prerequisite of {} classes, not exactly one",
                                                          nectar, nectarUse[std::string(nectar)]));
}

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

std::map<std::string, ItemRow> ReadItems(const DataTable& inTable) {
    std::map<std::string, ItemRow> items;
    for (std::size_t i = 0; i < inTable.rows.size(); ++i) {
        const nlohmann::json& cell = inTable.rows[i];
        ItemRow row;
        row.index = i;
        const std::string id = Text(cell, "id");
        row.id = id.substr(0, id.find(':'));
        row.type = Text(cell, "type");
        row.rate = Number(cell, "spawn_rate");
        row.low = Number(cell, "min_spawn_lvl");
        row.high = Number(cell, "max_spawn_lvl");
        row.areas = Areas(cell);
        for (std::string& flag : Pieces(Text(cell, "flags"), ',')) row.flags.push_back(UpperText(flag));
        items.emplace(row.id, std::move(row));
    }
    return items;
}

bool Levels(const ItemRow& inRow) {
    return (inRow.type == "WEAPON" || inRow.type == "SHIELD" || inRow.type == "ARMOR") && inRow.id != "99" &&
           inRow.id != "246" && inRow.id != "131" && inRow.id != "178";
}

Rarity RarityOf(const DataTable& inTable, const ItemRow& inRow) {
    const std::string rarity = Text(inTable.rows[inRow.index], "explicit_rarity");
    if (!rarity.empty())
        if (const auto named = EnumFromName<Rarity>(rarity)) return *named;
    return Item::DeriveRarity(static_cast<std::int32_t>(inRow.rate));
}

// The battle windows in which an item drops, its level variants included: [from, to], to < 0 for no end.
std::vector<std::pair<std::int64_t, std::int64_t>> DropWindows(const DataTable& inTable, const ItemRow& inRow) {
    if (!Levels(inRow)) return {{inRow.low, inRow.high > inRow.low ? inRow.high : -1}};
    const std::int64_t step = RarityOf(inTable, inRow) >= Rarity::RARE ? 200 : 100;
    std::vector<std::pair<std::int64_t, std::int64_t>> windows;
    for (std::int64_t level = 1; level <= 10; ++level) {
        const std::int64_t from = inRow.low + step * (level - 1);
        windows.emplace_back(from, level <= 4 ? from + 100 : -1);
    }
    return windows;
}

// The battle at which a castle enemy row first appears in dimension 1 (20 battles an area), or -1.
std::int64_t FirstCastleBattle(AdventureArea inAreas, std::int64_t inLowPercent) {
    constexpr std::array<AdventureArea, 5> castle = {AdventureArea::CAVERNS, AdventureArea::JAIL,
                                                     AdventureArea::KITCHEN, AdventureArea::ARMORY,
                                                     AdventureArea::THRONE_ROOM};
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
    const auto withId = [&](std::string_view inId) -> const ItemRow* {
        const auto found = items.find(std::string(inId));
        return found == items.end() ? nullptr : &found->second;
    };
    for (int id = 1; id <= 257; ++id)
        if (withId(std::to_string(id)) == nullptr)
            ioFindings.AddForFile(table.file, fmt::format("no row for item {}", id));

    std::set<std::string> tabs;
    for (const auto& [id, row] : items) {
        const nlohmann::json& cell = table.rows[row.index];
        tabs.insert(row.type);
        if (row.type == "ORE") fail(row, "type", "no item is an ORE: ores are RESOURCE");
        const auto slots = cell.find("slots");
        if (slots != cell.end() && slots->is_array() && slots->size() > 1) fail(row, "slots", "at most one gem socket");
        if (Levels(row) && std::none_of(kLevelledStats.begin(), kLevelledStats.end(),
                                        [&](std::string_view s) { return StatValue(cell, "stats", s) != 0; }))
            fail(row, "stats", "a levelling item needs a stat that grows with its level");
    }
    for (const char* tab : {"WEAPON", "SHIELD", "ARMOR", "ACCESSORY", "GEM", "RESOURCE"})
        if (!tabs.contains(tab))
            ioFindings.AddForFile(table.file, std::string("the compendium tab ") + tab + " has no item");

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
    for (int id : {96,  193, 194, 203, 223, 224, 225, 226, 227, 228, 229, 230, 231,
                   232, 233, 105, 106, 108, 109, 110, 111, 122, 123, 145, 146})
        if (const ItemRow* row = withId(std::to_string(id)); row != nullptr && row->type != "WEAPON" &&
                                                             row->type != "SHIELD" && row->type != "ARMOR" &&
                                                             row->type != "ACCESSORY")
            fail(*row, "type", "must be equipment: the code equips it");
    if (const ItemRow* row = withId("116"); row != nullptr && RarityOf(table, *row) > Rarity::UNCOMMON)
        fail(*row, "spawn_rate", "the blue crystal is common or uncommon");
    for (const char* id : {"99", "131", "178"}) {
        const ItemRow* row = withId(id);
        if (row == nullptr) continue;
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
            if (Contains(enemy.flags, "MINABLE"))
                consider(1);
            else if (enemy.spawnRate > 0)
                consider(FirstCastleBattle(enemy.areas, enemy.rangeLow));
        }
        return first;
    };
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
            if (const ItemRow* row = withId(id); row != nullptr && (first < 0 || first > battle))
                fail(*row, "spawn_rate",
                     fmt::format("wanted by battle {} but no castle source drops it by then", battle));
        }

    // Every area drops something ordinary at every depth; castle areas dress the arena's fighters.
    for (AdventureArea area : kAdventureAreas) {
        std::vector<std::pair<std::int64_t, std::int64_t>> windows;
        bool early = false, later = false;
        for (const auto& [id, row] : items) {
            if (row.rate <= 0 || (row.areas & area) != area) continue;
            const bool equipment =
                row.type == "WEAPON" || row.type == "SHIELD" || row.type == "ARMOR" || row.type == "ACCESSORY";
            if (equipment && row.low < 100) early = true;
            if (equipment && row.low >= 100 && row.low < 300) later = true;
            if (Contains(row.flags, "IS_UNIQUE") || RarityOf(table, row) == Rarity::MYTHIC) continue;
            for (const auto& window : DropWindows(table, row)) windows.push_back(window);
        }
        std::sort(windows.begin(), windows.end());
        std::int64_t covered = 0;  // every battle up to here has a drop
        bool endless = false;
        for (const auto& [from, to] : windows) {
            if (from > covered + 1) break;
            if (to < 0) {
                endless = true;
                break;
            }
            covered = std::max(covered, to);
        }
        const std::string name(EnumName(area));
        if (!endless)
            ioFindings.AddForFile(table.file, fmt::format("{} has no ordinary drop beyond battle {}", name, covered));
        if (SharesArea(area, AdventureArea::ALL_CASTLE) && (!early || !later))
            ioFindings.AddForFile(table.file,
                                  fmt::format("{} needs equipment from below battle 100 and from 100 to 299", name));
    }
    if (std::none_of(items.begin(), items.end(), [&](const auto& entry) {
            return entry.second.rate > 0 && RarityOf(table, entry.second) >= Rarity::RARE;
        }))
        ioFindings.AddForFile(table.file, "no rare item drops");

    // Recipes: ingredients are resources, crafted resources are never unique, and no loop pays.
    for (const CraftingRecipe& recipe : CraftingRecipe::GetRecipes()) {
        const ItemRow* made = withId(recipe.itemCreatedId());
        if (made == nullptr) continue;
        if (made->type == "RESOURCE" && Contains(made->flags, "IS_UNIQUE"))
            fail(*made, "flags", "a craftable resource is never unique");
        BigInteger cost = recipe.costInGold();
        for (const Loot& loot : recipe.ingredients().loot())
            if (loot.lootType() == LootType::ITEM && firstBattle(loot.id(), false) < 0 &&
                !CraftingRecipe::RecipeExistsForItem(loot.id()))
                if (const ItemRow* part = withId(loot.id()); part != nullptr)
                    fail(*part, "spawn_rate",
                         "an ingredient of item " + recipe.itemCreatedId() +
                             "'s recipe that nothing drops and no recipe makes");
        for (const Loot& loot : recipe.ingredients().loot()) {
            if (loot.lootType() != LootType::ITEM) continue;
            if (const ItemRow* part = withId(loot.id()); part != nullptr) {
                if (part->type != "RESOURCE")
                    fail(*part, "type", "an ingredient of item " + recipe.itemCreatedId() + "'s recipe is a RESOURCE");
                cost = cost + loot.quantity * BigInteger(Item::GetItem(loot.id()).value);
            }
        }
        const std::int64_t resale = Item::GetItem(recipe.itemCreatedId()).GetResalePrice();
        if (BigInteger(resale) >= cost)
            fail(*made, "explicit_value",
                 fmt::format("sells for {} but costs only {} to buy and craft", resale, cost.ToInt64Saturated()));
    }
}

void CheckCosmetics(const GameTables& inTables, Findings& ioFindings) {
    const DataTable& table = inTables.cosmetics;
    std::map<std::pair<std::string, std::int64_t>, std::size_t> byKey;
    for (std::size_t i = 0; i < table.rows.size(); ++i)
        byKey[{Text(table.rows[i], "type"), Number(table.rows[i], "id")}] = i;
    const std::map<std::string, std::vector<std::pair<int, int>>> bought = {
        {"SKIN", {{6, 16}}}, {"EYES", {{5, 14}, {101, 103}}}, {"ACCESSORY", {{15, 37}}}, {"HAIR", {{11, 16}}}};
    for (const auto& [type, ranges] : bought)
        for (const auto& [from, to] : ranges)
            for (int id = from; id <= to; ++id)
                if (!byKey.contains({type, id}))
                    ioFindings.AddForFile(table.file, fmt::format("no {} {} to buy", type, id));
    if (!byKey.contains({"ACCESSORY", 41})) ioFindings.AddForFile(table.file, "no ACCESSORY 41 for the guild");
    for (const auto& [key, i] : byKey) {
        const nlohmann::json& row = table.rows[i];
        const std::string unlock = Text(row, "unlock_condition");
        const auto ranges = bought.find(key.first);
        const bool forSale = ranges != bought.end() &&
                             std::any_of(ranges->second.begin(), ranges->second.end(),
                                         [&](auto r) { return key.second >= r.first && key.second <= r.second; });
        if (forSale != (unlock == "purchase"))
            ioFindings.Add(table, i, "unlock_condition",
                           forSale ? "this piece is sold: 'purchase'" : "only the listed pieces are sold");
        const bool guild = key.first == "ACCESSORY" && key.second == 41;
        if (guild != (unlock == "guild"))
            ioFindings.Add(table, i, "unlock_condition",
                           guild ? "accessory 41 is the guild's" : "only accessory 41 is the guild's");
        if (key.first == "SKIN" && (key.second == 1) != Text(row, "color").empty())
            ioFindings.Add(
                table, i, "color",
                key.second == 1 ? "skin 1 is drawn as it is: no colour" : "a skin other than 1 has a colour");
        if (key.first == "ACCESSORY" && key.second == 42 && Text(row, "class_restriction") != "janitor")
            ioFindings.Add(table, i, "class_restriction", "accessory 42 is the elite janitor's");
    }
    // Every piece a class wears exists and is unlocked from the start.
    const std::array<std::pair<const char*, const char*>, 4> worn = {
        {{"body", "SKIN"}, {"hair", "HAIR"}, {"accessory", "ACCESSORY"}, {"eyes", "EYES"}}};
    for (std::size_t i = 0; i < inTables.classes.rows.size(); ++i) {
        const nlohmann::json& cls = inTables.classes.rows[i];
        for (const auto& [key, type] : worn) {
            const std::int64_t id = Number(cls, key);
            if (id == 0) continue;
            const auto found = byKey.find({type, id});
            if (found == byKey.end())
                ioFindings.Add(inTables.classes, i, key,
                               fmt::format("wears {} {}, which {} lacks", type, id, table.file));
            else if (!Text(table.rows[found->second], "unlock_condition").empty())
                ioFindings.Add(inTables.classes, i, key, fmt::format("wears {} {}, which is locked", type, id));
        }
    }
}

}  // namespace brim::check
