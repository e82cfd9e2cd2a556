/*
 * Draws one element of DARK, so WHITE never comes up.
 */
#include "model/characters/SkinColor.h"

#include "core/util/Chance.h"

namespace brim {

Rgba SkinColor::GetRandomDarkSkinColor() { return GetRandomElement(DARK); }

}  // namespace brim
