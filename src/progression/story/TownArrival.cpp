/*
 * Brings the save file up to date as the player enters the town: mail first, then the story's step
 * for the current dimension, then the janitor check. A table pairs each dimension from 2 to 10
 * with the segment that must end and the one that follows; dimension 11 gains a class record
 * instead.
 */
#include "progression/story/TownArrival.h"

#include <array>

#include "core/ids/DungeonId.h"
#include "persistence/save/SaveFile.h"
#include "progression/mail/MailMessage.h"
#include "progression/story/StorySegment.h"

namespace brim {

namespace {

// The story's gate out of each dimension: once its dark lord's battle is reached, the exploring is over.
struct DimensionGate {
    int dimension;
    int exploreSegment;
    int travelSegment;
};
namespace SS = StorySegment;
// clang-format off
constexpr std::array<DimensionGate, 9> kGates = {{
    {.dimension = 2, .exploreSegment = SS::EXPLORE_D2, .travelSegment = SS::TRAVEL_TO_D3},
    {.dimension = 3, .exploreSegment = SS::EXPLORE_D3, .travelSegment = SS::TRAVEL_TO_D4},
    {.dimension = 4, .exploreSegment = SS::EXPLORE_D4, .travelSegment = SS::TRAVEL_TO_D5},
    {.dimension = 5, .exploreSegment = SS::EXPLORE_D5, .travelSegment = SS::TRAVEL_TO_D6},
    {.dimension = 6, .exploreSegment = SS::EXPLORE_D6, .travelSegment = SS::TRAVEL_TO_D7},
    {.dimension = 7, .exploreSegment = SS::EXPLORE_D7, .travelSegment = SS::TRAVEL_TO_D8},
    {.dimension = 8, .exploreSegment = SS::EXPLORE_D8, .travelSegment = SS::TRAVEL_TO_D9},
    {.dimension = 9, .exploreSegment = SS::EXPLORE_D9, .travelSegment = SS::TRAVEL_TO_D10},
    {.dimension = 10, .exploreSegment = SS::EXPLORE_D10, .travelSegment = SS::TRAVEL_TO_D11},
}};
// clang-format on

}  // namespace

void ArriveInTown(SaveFile& ioFile) {
    const int d = ioFile.GetCurDimension();
    MailMessage::ProcessMailForDimension(d, ioFile, false);
    if (d >= 2 && d <= 10) {
        // The row is the dimension less two, so the table must stay in ascending order without
        // gaps: dimension 5 reads row 3, EXPLORE_D5 to TRAVEL_TO_D6.
        const DimensionGate& gate = kGates[static_cast<std::size_t>(d - 2)];
        // An explore segment already completed bars the move; without that test, a later visit to
        // an old dimension would send the story back to its travel segment.
        if (ioFile.GetHighestLevelCompleted(DungeonId::CASTLE) >= BigInteger(ioFile.GetDarkLordFightBattleNum()) &&
            !ioFile.HasCompletedStorySegment(gate.exploreSegment))
            ioFile.CompleteCurStorySegmentAndMoveTo(gate.travelSegment);
    } else if (d == 11 && !ioFile.HasClassData("dark_lord")) {
        ioFile.AddClassData("dark_lord");
    }
    ioFile.CheckForJanitorUnlock();
}

}  // namespace brim
