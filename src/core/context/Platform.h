#pragma once
// Where the game runs and how the player points. The platform is fixed at start-up and decides the
// interaction mode, whether ads and cloud saves are offered, and which outside services are called.

#include "base/EnumNames.h"

namespace brim {

// STEAM is the desktop store build.
BRIM_ENUM(Platform, int, IOS = 0, GOOGLE_PLAY = 1, STEAM = 2, WEB = 3)

// Phones touch, the desktop and the web use the mouse; nothing sets CONTROLLER.
BRIM_ENUM(InteractMode, int, TOUCH = 0, MOUSE = 1, CONTROLLER = 2)

}  // namespace brim
