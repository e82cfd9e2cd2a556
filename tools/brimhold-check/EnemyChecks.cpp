/*
 * Checks the enemy table as a whole and row by row, with the class table read for skills. The rows
 * are read once into EnemyRow structs, and all later steps search that one list. Missing ids and
 * gaps in the spawn ranges are reported against the file, while a bad cell is reported against its
 * row. Skills used by classes and enemies are collected on the way, and that set must be complete
 * before the last step looks for enemy skills that nobody uses.
 */
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <set>

#include "brimhold-check/DataChecks.h"
#include "brimhold-check/DataRows.h"
#include "core/ids/EnemyId.h"
#include "core/ids/SkillId.h"
#include "core/util/FlagParsing.h"
#include "model/items/AdventureArea.h"

// Where each enemy stands, what it may use and drop, and that every story boss exists.

namespace brim::check {
namespace {

// The pointer leads into inRows, so it holds only while that vector stays alive and unchanged.
// With a repeated id the first row wins.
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

// Gives ten ids, primal_boss_1 to primal_boss_9 and gaia. CheckEnemies uses them both as rows that
// must exist and as story bosses with their own area rule.
std::vector<std::string> PrimalStoryBosses() {
    std::vector<std::string> ids;
    for (int i = 1; i <= 9; ++i) ids.push_back(fmt::format("primal_boss_{}", i));
    ids.emplace_back("gaia");
    return ids;
}

}  // namespace

void CheckEnemies(const GameTables& inTables, Findings& ioFindings) {
    const DataTable& table = inTables.enemies;
    const std::vector<EnemyRow> rows = ReadEnemies(table);
    // Findings names a row by its position in the table, so the row passed here must have been
    // read from this same table.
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
        // True when at least one row could be picked for this area at this percent. Both ends of
        // the range count, an empty inSize accepts any size, and ores are left out because they
        // are not part of a formation.
        const auto spawns = [&](std::string_view inRank, std::string_view inSize, std::int64_t inPercent) {
            return std::any_of(rows.begin(), rows.end(), [&](const EnemyRow& row) {
                return SharesArea(row.areas, area) && row.spawnRate > 0 && row.rank == inRank &&
                       (inSize.empty() || row.size == inSize) && row.rangeLow <= inPercent &&
                       inPercent <= row.rangeHigh && !Contains(row.flags, "MINABLE");
            });
        };
        const std::string name(EnumName(area));
        // Each whole percent is tried for both sizes, since a gap can be a single step wide:
        // ranges 0-49 and 51-100 leave 50 uncovered.
        for (std::int64_t percent = 0; percent <= 100; ++percent) {
            for (const char* size : {"SM", "MD"})
                if (!spawns("NORM", size, percent))
                    ioFindings.AddForFile(table.file,
                                          fmt::format("{} has no NORM {} enemy at {} percent", name, size, percent));
        }
        // MBOS and BOSS rows are asked for only at these fixed points, so their ranges may leave
        // gaps elsewhere.
        for (std::int64_t percent : {25, 75})
            if (!spawns("MBOS", "", percent))
                ioFindings.AddForFile(table.file, fmt::format("{} has no MBOS at {} percent", name, percent));
        for (std::int64_t percent : {50, 100})
            if (!spawns("BOSS", "", percent))
                ioFindings.AddForFile(table.file, fmt::format("{} has no BOSS at {} percent", name, percent));
    }

    // A missing row is passed over, as there is no cell to point at. All the conditions share one
    // finding under 'rank', so the cell at fault may instead be the area, the spawn rate or the
    // range.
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
    // Castle and primal bosses share the rank and spawn rate rules below; only the area rule tells
    // them apart.
    std::vector<std::string> story(kCastleStoryBosses.begin(), kCastleStoryBosses.end());
    story.insert(story.end(), primal.begin(), primal.end());
    for (const std::string& id : story) {
        const EnemyRow* row = FindEnemy(rows, id);
        if (row == nullptr) continue;
        if (row->rank != "DBOS") fail(*row, "rank", "a story boss is DBOS");
        if (row->spawnRate != 0) fail(*row, "spawn_rate", "a story boss has spawn rate 0");
        const bool isPrimal = Contains(primal, id);
        // One shared area is enough for either test. A castle boss may therefore stand in several
        // castle areas, but a single MOUNTAIN flag fails it.
        const bool castle = SharesArea(row->areas, AdventureArea::ALL_CASTLE);
        const bool mountain = SharesArea(row->areas, AdventureArea::MOUNTAIN);
        if (isPrimal && (castle || !mountain))
            fail(*row, "area", "a primal story boss stands on MOUNTAIN and in no castle area");
        if (!isPrimal && (!castle || mountain))
            fail(*row, "area", "a castle story boss has a castle area and not MOUNTAIN");
    }
    // The grill follows a rule of its own: like a story boss it has rate 0, yet it must not have
    // their rank.
    if (const EnemyRow* grill = FindEnemy(rows, EnemyId::GRILL); grill != nullptr) {
        if (grill->spawnRate != 0) fail(*grill, "spawn_rate", "the grill comes with the vacation lord: rate 0");
        if (grill->rank == "DBOS")
            fail(*grill, "rank", "the grill is no story boss: its death must not move the story");
        if (grill->size == "SM") fail(*grill, "size", "the grill must not be picked as a small enemy");
    }
    if (const EnemyRow* lord = FindEnemy(rows, EnemyId::DARKEST_LORD_LARGE); lord != nullptr) {
        if (!Contains(lord->flags, "CANT_STRIKE"))
            fail(*lord, "flags", "the darkest lord does not strike: CANT_STRIKE");
        // The order of the skills cell matters here: ARMAGEDDON further down the list is still
        // reported. The empty test comes first because front() needs an element.
        if (lord->skills.empty() || lord->skills.front() != "ARMAGEDDON")
            fail(*lord, "skills", "the darkest lord opens with ARMAGEDDON, which wipes the intro party");
    }
    // Looks for the skill anywhere in the list, unlike the opening skill of the darkest lord
    // above.
    const auto needsSkill = [&](std::string_view inId, std::string_view inSkill) {
        if (const EnemyRow* row = FindEnemy(rows, inId); row != nullptr && !Contains(row->skills, inSkill))
            fail(*row, "skills", std::string("must have ") + std::string(inSkill));
    };
    needsSkill(EnemyId::DARK_LADY_LARGE, "CUSPATE_BLADE");
    needsSkill(EnemyId::DARK_LADY_LARGE, "FLUSTERSTORM");
    needsSkill(EnemyId::HAMNIBAL, "FORK_SLASH");

    // Class skills go in first and enemy skills are added row by row below. A skill used by either
    // side counts as used.
    std::set<std::string> used;
    for (const nlohmann::json& cls : inTables.classes.rows)
        for (const std::string& skill : Pieces(Text(cls, "skills"), ',')) used.insert(skill);
    for (const EnemyRow& row : rows) {
        // Cells that EnemyRow does not hold, such as frames and fps, are read from the JSON row
        // through the kept index.
        const nlohmann::json& cell = table.rows[row.index];
        used.insert(row.skills.begin(), row.skills.end());
        // Every enemy row is covered, so the two humans who may use these skills must get them
        // from the class table.
        for (std::string_view skill : kHumanSkills)
            if (Contains(row.skills, skill)) fail(row, "skills", std::string(skill) + " is for humans only");
        const bool stomps = Contains(row.skills, "STOMP_1") || Contains(row.skills, "STOMP_2");
        if (stomps && row.id != EnemyId::DARKER_LORD_LARGE)
            fail(row, "skills", "STOMP_1 and STOMP_2 belong to the darker lord's stomp alone");
        if (row.drops.size() > 4) fail(row, "drops", "at most 4 drops");
        // Drops are compared as text, so the ids here must match the way the cell writes them.
        for (const std::string& drop : row.drops)
            if (drop == "99" || drop == "131" || drop == "178" || drop == "246")
                fail(row, "drops", "item " + drop + " is never dropped");
        // A missing cell reads as 0. That fails the frames and fps rules but passes the shadow
        // range, where 0 is allowed.
        const std::int64_t frames = Number(cell, "frames"), shadow = Number(cell, "shadow_size");
        const std::int64_t flyHeight = Number(cell, "fly_height");
        if (frames < 1 || frames > 6) fail(row, "frames", "1 to 6 frames");
        if (Number(cell, "fps") <= 0) fail(row, "fps", "fps above 0");
        if (shadow < 0 || shadow > 36) fail(row, "shadow_size", "shadow 0 to 36");
        // A fly height of 0 means the enemy does not fly, and the rule is skipped. Height 12 with
        // shadow 3 passes; height 10 fails with any shadow, and height 12 with shadow 2 fails too.
        if (flyHeight > 0 && (shadow < 3 || flyHeight <= 10))
            fail(row, "fly_height", "a flyer flies higher than 10 with a shadow of at least 3");
        // Stricter than the range above: shadow 0 is fine for a NORM enemy or one outside the
        // castle, but not here.
        if (row.rank != "NORM" && SharesArea(row.areas, AdventureArea::ALL_CASTLE) && shadow < 1)
            fail(row, "shadow_size", "a castle boss casts a shadow");
        if (Number(cell, "variable_target_preference") < 1) fail(row, "variable_target_preference", "at least 1");
        // Rate 0 keeps ores out of the spawn picks, and the formation check above skips MINABLE
        // rows as well.
        if (Contains(row.flags, "MINABLE")) {
            for (const char* flag : {"IMMOBILE", "DEATH_OPTIONAL"})
                if (!Contains(row.flags, flag)) fail(row, "flags", std::string("an ore is also ") + flag);
            if (row.spawnRate != 0) fail(row, "spawn_rate", "an ore is placed by the ore table: rate 0");
            // The rate must be written as the integer 1, since Number reads 1.0 as 0.
            if (Number(cell, "drop_rate") != 1) fail(row, "drop_rate", "an ore always drops: rate 1");
            if (shadow < 1) fail(row, "shadow_size", "an ore casts a shadow");
            // An hp of "default" reads as 95 and is reported. An absent hp reads as 0 and passes.
            if (StatValue(cell, "base_stats", "hp") > 20)
                fail(row, "base_stats", "an ore's hp counts hits: at most 20");
        }
    }
    // The mirror of the human skills rule: here the class rows are searched, and the finding
    // points at the class table.
    for (std::size_t i = 0; i < inTables.classes.rows.size(); ++i)
        for (std::string_view skill : kCreatureSkills)
            if (Contains(Pieces(Text(inTables.classes.rows[i], "skills"), ','), skill))
                ioFindings.Add(inTables.classes, i, "skills", std::string(skill) + " is for creatures only");
    // Relies on the order of validIds: a skill placed before DREDGE is not asked about. If DREDGE
    // were not in the list, find would return the end and the loop would check nothing.
    const auto first = std::find(SkillId::validIds.begin(), SkillId::validIds.end(), kFirstEnemySkill);
    for (auto skill = first; skill != SkillId::validIds.end(); ++skill)
        if (!used.contains(std::string(*skill)))
            ioFindings.AddForFile(table.file, "no enemy or class uses the enemy skill " + std::string(*skill));
}

}  // namespace brim::check
