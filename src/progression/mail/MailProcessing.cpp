// Which local letters a file has earned: the castle's milestones of each dimension, the power forge's
// reminder, and word of each primal guardian that falls.

#include <initializer_list>

#include "core/ids/DungeonId.h"
#include "core/ids/Flag.h"
#include "core/ids/QuestId.h"
#include "persistence/save/SaveFile.h"
#include "progression/mail/MailMessage.h"

namespace brim {

namespace {

// A threshold of 0 is met as soon as the dimension is processed, even with no castle level
// completed, as for letter 11 in dimension 3.
constexpr std::int64_t ALWAYS = 0;

struct Milestone {
    std::int32_t letter;
    std::int64_t level = ALWAYS;
};

struct Dimension {
    std::int32_t dimension;
    std::initializer_list<Milestone> letters;
};

// clang-format off
const std::initializer_list<Dimension> kMilestones = {
    {1, {{.letter = 2, .level = 15}, {.letter = 3, .level = 27}, {.letter = 4, .level = 38}, {.letter = 5, .level = 45}, {.letter = 6, .level = 55}, {.letter = 7, .level = 66}}},
    {2, {{.letter = 8, .level = 22}, {.letter = 9, .level = 50}, {.letter = 10, .level = 160}}},
    {3, {{.letter = 11}, {.letter = 12, .level = 75}, {.letter = 13, .level = 130}, {.letter = 14, .level = 210}}},
    {4, {{.letter = 16, .level = 50}, {.letter = 17, .level = 150}, {.letter = 18, .level = 250}, {.letter = 19, .level = 330}}},
    {5, {{.letter = 20}, {.letter = 21, .level = 100}, {.letter = 22, .level = 275}, {.letter = 23, .level = 400}}},
    {6, {{.letter = 24, .level = 100}, {.letter = 25, .level = 250}, {.letter = 26, .level = 350}, {.letter = 27, .level = 500}}},
    {7, {{.letter = 28}, {.letter = 29, .level = 150}, {.letter = 30, .level = 350}, {.letter = 31, .level = 600}}},
    {8, {{.letter = 32, .level = 100}, {.letter = 33, .level = 250}, {.letter = 34, .level = 500}, {.letter = 35, .level = 700}}},
    {9, {{.letter = 36}, {.letter = 37, .level = 250}, {.letter = 38, .level = 450}, {.letter = 39, .level = 650}, {.letter = 40, .level = 800}}},
    {10, {{.letter = 41}}},
};

struct GuardianLetter {
    std::int32_t fromDimension;
    Flag defeated;
    std::int32_t letter;
};

const std::initializer_list<GuardianLetter> kGuardianLetters = {
    {.fromDimension = 3, .defeated = Flag::PRIMAL_BOSS_1_DEFEATED, .letter = 42},
    {.fromDimension = 4, .defeated = Flag::PRIMAL_BOSS_2_DEFEATED, .letter = 43},
    {.fromDimension = 5, .defeated = Flag::PRIMAL_BOSS_3_DEFEATED, .letter = 44},
    {.fromDimension = 7, .defeated = Flag::PRIMAL_BOSS_5_DEFEATED, .letter = 45},
    {.fromDimension = 9, .defeated = Flag::PRIMAL_BOSS_7_DEFEATED, .letter = 46},
};
// clang-format on

// The blacksmith's reminder that the ruby he asked for is still wanted.
constexpr std::int32_t kForgeReminder = 15;
constexpr std::int64_t kForgeReminderLevel = 55;
// Stands above every threshold in the tables, the highest being 800, so a dimension treated as
// complete earns all its letters. A milestone above 9999 would be missed.
constexpr std::int64_t kWholeDimension = 9999;

}  // namespace

// Keeps no record of what was sent: each call offers all earned letters again to
// AttemptSendLocalMailMessage. The castle level is read without naming a dimension, so the caller
// has to pass the one that level belongs to.
void MailMessage::ProcessMailForDimension(std::int32_t inDimension, SaveFile& inFile, bool inTreatDimensionAsComplete) {
    const BigInteger progress =
        inTreatDimensionAsComplete ? BigInteger(kWholeDimension) : inFile.GetHighestLevelCompleted(DungeonId::CASTLE);
    const auto forgeQuest = static_cast<std::int32_t>(QuestId::BLACKSMITH_FETCH_1);
    // Does not depend on inDimension: the reminder is offered from level 55 on, while the quest is
    // held and not yet completed.
    if (progress >= BigInteger(kForgeReminderLevel) && inFile.HasQuest(forgeQuest) &&
        !inFile.HasCompletedQuest(forgeQuest))
        inFile.AttemptSendLocalMailMessage(kForgeReminder);

    for (const Dimension& dimension : kMilestones) {
        if (dimension.dimension != inDimension) continue;
        // Each threshold is tested on its own, so a file that gained many levels catches up in one
        // call: level 40 in dimension 1 earns letters 2, 3 and 4 (levels 15, 27 and 38) but not 5
        // (level 45).
        for (const Milestone& milestone : dimension.letters)
            if (progress >= BigInteger(milestone.level)) inFile.AttemptSendLocalMailMessage(milestone.letter);
    }

    // Compares with >= where the milestones need the exact dimension, so a guardian beaten late is
    // still reported: dimension 5 covers letters 42, 43 and 44, each if its flag is set. Castle
    // progress plays no part.
    for (const GuardianLetter& guardian : kGuardianLetters)
        if (inDimension >= guardian.fromDimension && inFile.FlagIsSet(guardian.defeated))
            inFile.AttemptSendLocalMailMessage(guardian.letter);
}

}  // namespace brim
