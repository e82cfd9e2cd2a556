/*
 * Fills a tavern room with patrons and junk, from the furniture bought and the classes the file
 * can hire. It walks the spawn points in a fixed order; the first takes the nectar junkie, and the
 * others need a bought stool or table seat before a patron can sit there. A seated patron's class
 * comes from a weighted draw, and points left empty may get junk. The head count is then saved as
 * the limit for the next draw, so rooms can shrink but not grow until it is cleared.
 */
#include "progression/tavern/PatronDraw.h"

#include <algorithm>

#include "base/Random.h"
#include "core/ids/CharId.h"
#include "core/ids/PurchaseId.h"
#include "core/util/Chance.h"
#include "model/characters/PlayerCharacterData.h"
#include "persistence/save/SaveFile.h"

namespace brim {

namespace {

constexpr int GUARANTEED_PATRONS = 3;
constexpr int GUARANTEED_PATRONS_FULLY_FURNISHED = 6;
constexpr int TABLE_SEAT_CHANCE = 50;
constexpr int STOOL_CHANCE = 30;
constexpr int MOST_OF_ONE_CLASS = 3;
constexpr int MOST_OF_THE_ONLY_CLASS = 999;
constexpr int CLASS_DRAW_TRIES = 300;
constexpr float CHANCE_OF_THE_LAST_CLASS = 100.f;
constexpr float CHANCE_FALLOFF = 0.75f;
constexpr float LOWEST_CHANCE = 0.1f;
// Junk lies about only in a room with few stools; a fully stooled room is kept tidy.
constexpr int MOST_STOOLS_WITH_JUNK = 6;
constexpr int NUM_JUNK_PICTURES = 10;

using L = TavernLayout;

std::array<TavernSpawnPoint, L::NUM_SPAWN_POINTS> BuildSpawnPoints() {
    std::array<TavernSpawnPoint, L::NUM_SPAWN_POINTS> points{{
        {.x = 0.65f, .y = -0.9f},
        {.x = -2.8f, .y = -1.f},
        {.x = -3.f, .y = -0.3f},
        {.x = -2.3f, .y = -0.22f},
        {.x = -0.8f, .y = L::TABLE_ROW_2_Y + 0.5f},
        {.x = 0.f, .y = L::TABLE_ROW_2_Y + 0.5f},
        {.x = 1.3f, .y = L::TABLE_ROW_2_Y + 0.5f},
        {.x = 2.05f, .y = -0.1f},
        {.x = 2.7f, .y = -0.92f},
        {.x = -2.f, .y = -0.71f},
    }};
    // The ten points above hold indexes 0 to 9; this adds table row 1 at 10 to 13 and row 2 at 14
    // to 17. DrawPatrons walks by index, so stools are served before tables.
    for (int k = 0; k < 4; ++k) {
        const float offset = L::TABLE_HORIZONTAL_SPACING * static_cast<float>(k) + 0.12f;
        points[10 + k] = {.x = L::TABLE_ROW_1_X + offset, .y = L::TABLE_ROW_1_Y + 0.23f, .isTable = true};
        points[14 + k] = {.x = L::TABLE_ROW_2_X + offset, .y = L::TABLE_ROW_2_Y + 0.23f, .isTable = true};
    }
    return points;
}

// The working chances of one draw; the class catalogue itself stays untouched.
struct Candidate {
    const PlayerCharacterData* patronClass;
    float spawnChance;
    int numSpawned;
};

}  // namespace

const std::array<TavernSpawnPoint, L::NUM_SPAWN_POINTS>& TavernLayout::SpawnPoints() {
    static const auto points = BuildSpawnPoints();
    return points;
}

std::vector<const PlayerCharacterData*> ClassesAvailableToSpawn(const SaveFile& inFile) {
    std::vector<const PlayerCharacterData*> classes =
        PlayerCharacterData::GetClassesThatCanBeHiredInTavernBySaveFile(inFile);
    // Keeps the list from being empty, which DrawPatrons relies on when it picks a random index.
    if (classes.empty()) classes.push_back(&PlayerCharacterData::GetPlayerData(CharId::NECTAR_JUNKIE));
    return classes;
}

PatronDraw DrawPatrons(SaveFile& ioFile, Random& inDice) {
    PatronDraw room;
    const int stools = ioFile.GetPurchaseLevel(PurchaseId::STOOLS);
    const int tables = ioFile.GetPurchaseLevel(PurchaseId::TABLES);
    const int limit = ioFile.tavernPatronLimit;
    const int guaranteed = ioFile.PurchaseIsMaxed(PurchaseId::STOOLS) && ioFile.PurchaseIsMaxed(PurchaseId::TABLES)
                               ? GUARANTEED_PATRONS_FULLY_FURNISHED
                               : GUARANTEED_PATRONS;

    std::vector<Candidate> candidates;
    for (const PlayerCharacterData* each : ClassesAvailableToSpawn(ioFile)) candidates.push_back({each, 0.f, 0});
    float chance = CHANCE_OF_THE_LAST_CLASS;
    // Runs from the last class back to the first, so later classes are likelier. Three classes get
    // 56.25, 75 and 100. The floor of 0.1 still beats a roll of 0, so even the earliest class of a
    // long list can be drawn.
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
        it->spawnChance = chance;
        chance = std::max(chance * CHANCE_FALLOFF, LOWEST_CHANCE);
    }
    // With a single class, a cap of three would use up every try and leave the remaining seats to
    // the fallback.
    const int mostOfOneClass = candidates.size() == 1 ? MOST_OF_THE_ONLY_CLASS : MOST_OF_ONE_CLASS;
    const PlayerCharacterData& junkie = PlayerCharacterData::GetPlayerData(CharId::NECTAR_JUNKIE);

    auto drawClass = [&]() -> const PlayerCharacterData* {
        // Each try picks a class evenly, then tests its chance: 75 beats rolls up to 74. A class
        // at its cap also uses up a try, so the bound ends the loop when all are capped.
        for (int attempt = 0; attempt < CLASS_DRAW_TRIES; ++attempt) {
            Candidate& pick = candidates[GetRandomIndex(candidates.size(), inDice)];
            if (pick.numSpawned >= mostOfOneClass) continue;
            if (pick.spawnChance > static_cast<float>(inDice.Range(0, 100))) {
                ++pick.numSpawned;
                return pick.patronClass;
            }
        }
        // The fallback is not counted in numSpawned, and neither is the junkie on the first point,
        // so the cap does not hold for them.
        return &junkie;
    };
    auto seat = [&](int inPoint, const PlayerCharacterData* inClass) {
        // The first patron never faces right, and no coin is flipped for him.
        const bool facesRight = !room.patrons.empty() && FlipCoin(inDice);
        room.patrons.push_back({.spawnPoint = inPoint, .patronClass = inClass, .facesRight = facesRight});
    };
    auto maybeJunk = [&](int inPoint) {
        if (stools > MOST_STOOLS_WITH_JUNK || !FlipCoin(inDice)) return;
        room.junk.push_back({.spawnPoint = inPoint, .junkNum = inDice.Range(1, NUM_JUNK_PICTURES + 1)});
    };

    int tableSeatsUsed = 0;
    int stoolsUsed = 0;
    const auto& points = TavernLayout::SpawnPoints();
    for (int i = 0; i < L::NUM_SPAWN_POINTS; ++i) {
        const int placed = static_cast<int>(room.patrons.size());
        // A limit of -1 means none. Stopping here also leaves the later points without junk.
        if (limit != -1 && placed >= limit) break;
        if (i == 0) {
            seat(i, &junkie);
            continue;
        }
        int pointChance = 0;
        // Bought seats go to the first points of their kind, whether or not anyone sits down: with
        // two tables, points 10 and 11 have a chance and 12 to 17 have none. The first point uses
        // up no stool.
        if (points[i].isTable && tableSeatsUsed < tables) {
            ++tableSeatsUsed;
            pointChance = TABLE_SEAT_CHANCE;
        } else if (!points[i].isTable && stoolsUsed < stools) {
            ++stoolsUsed;
            pointChance = STOOL_CHANCE;
        }
        // Below the guaranteed number a bought seat is filled without a roll. With three
        // guaranteed, that is the junkie and the next two seats; a point without a seat stays
        // empty even then.
        if (pointChance > 0 && (placed < guaranteed || PercentageChance(pointChance, inDice))) {
            seat(i, drawClass());
        } else {
            maybeJunk(i);
        }
    }
    // Replaces -1 as well: a first draw of five patrons caps the next at five, and if that one
    // seats four, the cap falls to four.
    ioFile.tavernPatronLimit = static_cast<int>(room.patrons.size());
    return room;
}

}  // namespace brim
