/*
 * Chooses the skill's attack multiplier from the state of one quest in the save file.
 */
#include "adventure/skills/rules/SwiftMetal.h"

#include "core/ids/QuestId.h"
#include "persistence/save/SaveFile.h"

namespace brim {

void SwiftMetal::AugmentPropertiesBasedOnSaveFile(const SaveFile& inFile) {
    const auto quest = static_cast<std::int32_t>(QuestId::CARPENTER_POWER_UP_SKILL);
    // Both outcomes set the multiplier, so a save without the claimed reward puts a raised one
    // back to 2.
    SetAttackMultiplier(inFile.HasCompletedQuestAndClaimedReward(quest) ? POWERED_UP_MULTIPLIER : BASE_MULTIPLIER);
}

}  // namespace brim
