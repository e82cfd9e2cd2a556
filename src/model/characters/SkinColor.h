#pragma once
// SkinColor: the skin tones an adventurer can be drawn in. WHITE is every class's own; a hired member
// with the default skin is sometimes drawn in one of the dark tones instead.

#include <array>

#include "core/util/Color.h"

namespace brim {

struct SkinColor {
    static constexpr Rgba WHITE = HexToColor("eb946d");
    static constexpr Rgba DARK_1 = HexToColor("b3623a");
    static constexpr Rgba DARK_2 = HexToColor("9d5633");
    static constexpr Rgba DARK_3 = HexToColor("8d463d");
    static constexpr std::array<Rgba, 3> DARK = {DARK_1, DARK_2, DARK_3};

    // One of the three dark tones, drawn from the rule dice.
    static Rgba GetRandomDarkSkinColor();
};

}  // namespace brim
