#pragma once
// The rules' colours (Rgba: the game's tables and named constants) as the scene takes them (Color: what
// renderers, canvas pictures and texts are tinted with), and back. The two are the same four floats; they
// are kept apart so that the rules never see the engine. Below them, the colours the interface names for
// itself alone, which no rule reads.

#include "core/util/Color.h"
#include "engine/scene/Color.h"

namespace brim {

constexpr Color ToColor(const Rgba& inColor) { return {inColor.r, inColor.g, inColor.b, inColor.a}; }
constexpr Rgba ToRgba(const Color& inColor) { return {inColor.r, inColor.g, inColor.b, inColor.a}; }

// The interface's darkest navy: the ground a small mark stands out on over any backing (a slot's count, a
// tab's icon).
inline constexpr Color INTERFACE_NAVY = ToColor(HexToColor("1c1a2c"));

}  // namespace brim
