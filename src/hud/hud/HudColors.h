#pragma once
// The game's named colours (rule-side values) as the canvas takes them, and the few the HUD and its
// overlays share.

#include "core/context/GameContext.h"
#include "engine/scene/Color.h"

namespace brim::hudcolors {

constexpr Color From(Rgba inColor) { return {inColor.r, inColor.g, inColor.b, inColor.a}; }
inline constexpr Color WHITE_INVIS = From(GameContext::COLOR_WHITE_INVIS);
inline constexpr Color DARKEN = From(GameContext::COLOR_DARKEN);
inline constexpr Color PURPLE = From(GameContext::COLOR_PURPLE);
inline constexpr Color SPARKLE_YELLOW = From(GameContext::COLOR_YELLOW);
inline constexpr Color GREEN = {0.f, 1.f, 0.f, 1.f};

}  // namespace brim::hudcolors
