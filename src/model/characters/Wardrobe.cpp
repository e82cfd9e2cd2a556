/*
 * Decides whether a wardrobe opens: a reward level of -1 means the class earns no such skin, so
 * nothing bars it.
 */
#include "model/characters/Wardrobe.h"

#include "model/characters/ClassData.h"

namespace brim {

Verdict CheckOpenWardrobe(const ClassData& inClass) {
    const bool dressesBySkins =
        inClass.GetLevelRequiredForMasteryRewardType(MasteryRewardType::CHANGE_DARK_LORD_SKIN) != -1;
    if (dressesBySkins && !inClass.HasUnlockedDarkLordSkinSelect()) return Refusal{"DARK_LORD_CANT_CUSTOMIZE"};
    return std::nullopt;
}

}  // namespace brim
