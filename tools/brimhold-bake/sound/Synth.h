#pragma once
// The effect synthesiser: renders a recipe to mono samples. The same recipe always gives the same
// samples (noise comes from the recipe's own seed). Levels are left as mixed; Loudness evens them.

#include <vector>

#include "brimhold-bake/sound/SoundRecipe.h"

namespace brim::bake {

inline constexpr int kSampleRate = 44100;

std::vector<float> RenderRecipe(const SoundRecipe& inRecipe);

}  // namespace brim::bake
