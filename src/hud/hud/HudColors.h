#pragma once
// The game's named colours (rule-side values) as the canvas takes them, and the few the HUD and its
// overlays share.

#include "core/context/GameContext.h"
#include "engine/scene/Color.h"
#include "ui/util/SceneColor.h"

namespace brim::hudcolors {

inline constexpr Color WHITE_INVIS = ToColor(GameContext::COLOR_WHITE_INVIS);
inline constexpr Color DARKEN = ToColor(GameContext::COLOR_DARKEN);
inline constexpr Color PURPLE = ToColor(GameContext::COLOR_PURPLE);
inline constexpr Color SPARKLE_YELLOW = ToColor(GameContext::COLOR_YELLOW);
inline constexpr Color GREEN = {0.f, 1.f, 0.f, 1.f};

}  // namespace brim::hudcolors
