/*
 * Turns the statistics of a save file into a list of analytics events, without sending or changing
 * anything. A short list is built at every call, and a longer one follows only on certain trip
 * counts.
 */
#include "adventure/adventure/TripEndReports.h"

#include "model/characters/ClassData.h"
#include "model/characters/DataRow.h"
#include "persistence/save/SaveFile.h"

namespace brim {

std::vector<TripEndCustomEvent> CustomEventsAtTripEnd(const SaveFile& inFile) {
    // Reads the counter and gives it as decimal text, the form an event's progress takes.
    const auto stat = [&inFile](GameStat inStat) { return std::to_string(inFile.GetGameStat(inStat)); };
    // Read once because two events may carry it: the first dimension's and the long list's.
    const std::string highestCastle = inFile.GetHighestLevelCompleted(DungeonId::CASTLE).ToString();

    std::vector<TripEndCustomEvent> events;
    events.push_back({.name = "dimension", .progress = std::to_string(inFile.GetCurDimension()), .includeGold = true});
    if (inFile.GetCurDimension() == 1) events.push_back({.name = "first_dimension_level", .progress = highestCastle});
    events.push_back(
        {.name = "total_gold_earned", .progress = stat(GameStat::TOTAL_GOLD_EARNED), .includeDimension = true});
    events.push_back(
        {.name = "total_dungeon_trips", .progress = stat(GameStat::DUNGEON_TRIPS), .includeDimension = true});

    const std::uint64_t trips = inFile.GetGameStat(GameStat::DUNGEON_TRIPS);
    // Trips 1, 5, 10 and 15 go on to the long list; trips 2, 3, 4 and 6 return here with three
    // events, or four in the first dimension.
    if (trips != 1 && trips % 5 != 0) return events;
    const std::uint64_t battles =
        inFile.GetGameStat(GameStat::BATTLES_LOST) + inFile.GetGameStat(GameStat::BATTLES_WON);
    events.push_back({.name = "total_battles", .progress = std::to_string(battles), .includeDimension = true});
    events.push_back(
        {.name = "total_essence_earned", .progress = stat(GameStat::TOTAL_ESSENCE_EARNED), .includeDimension = true});
    events.push_back({.name = "highest_castle_level", .progress = highestCastle, .includeDimension = true});
    events.push_back({.name = "character_all_used",
                      .progress = stat(GameStat::TOTAL_PATRONS_TAKEN_INTO_BATTLE),
                      .includeDimension = true});
    // Each class gets an event of its own, its id in lower case: "Nurse" would be reported as
    // "character_nurse_used".
    for (const auto& data : inFile.GetAllClassData())
        events.push_back({.name = "character_" + LowerText(data->characterId()) + "_used",
                          .progress = std::to_string(data->useCount()),
                          .includeDimension = true});
    return events;
}

}  // namespace brim
