#pragma once
// SDL's key codes to the engine's keys. Letters follow the keyboard layout (a developer key is the
// letter printed on the key, or its place where the layout has no Latin letters); digits, the keypad and
// every other key follow the key's place, so that the number row chooses skills on any layout.

#include <SDL.h>

#include <cstdint>

#include "engine/input/Key.h"

namespace brim {

Key TranslateKey(const SDL_Keysym& inKey);
std::uint8_t TranslateModifiers(Uint16 inModifiers);

}  // namespace brim
