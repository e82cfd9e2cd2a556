/*
 * Maps SDL keys and modifier masks to the engine's own values. A key is tried as a Latin letter of
 * the layout first, then as a letter by its place, and last through a lookup table indexed by
 * scancode. Keys that match none of these come out as Key::UNKNOWN.
 */
#include "engine/platform/KeyTranslation.h"

#include <array>
#include <utility>

namespace brim {

namespace {
// Letters are absent because TranslateKey handles them before it reaches the table. A key added
// here needs no other change in this file.
constexpr std::pair<SDL_Scancode, Key> BY_PLACE[] = {
    {SDL_SCANCODE_1, Key::NUM_1},
    {SDL_SCANCODE_2, Key::NUM_2},
    {SDL_SCANCODE_3, Key::NUM_3},
    {SDL_SCANCODE_4, Key::NUM_4},
    {SDL_SCANCODE_5, Key::NUM_5},
    {SDL_SCANCODE_6, Key::NUM_6},
    {SDL_SCANCODE_7, Key::NUM_7},
    {SDL_SCANCODE_8, Key::NUM_8},
    {SDL_SCANCODE_9, Key::NUM_9},
    {SDL_SCANCODE_0, Key::NUM_0},
    {SDL_SCANCODE_KP_1, Key::KEYPAD_1},
    {SDL_SCANCODE_KP_2, Key::KEYPAD_2},
    {SDL_SCANCODE_KP_3, Key::KEYPAD_3},
    {SDL_SCANCODE_KP_4, Key::KEYPAD_4},
    {SDL_SCANCODE_KP_5, Key::KEYPAD_5},
    {SDL_SCANCODE_KP_6, Key::KEYPAD_6},
    {SDL_SCANCODE_KP_7, Key::KEYPAD_7},
    {SDL_SCANCODE_KP_8, Key::KEYPAD_8},
    {SDL_SCANCODE_KP_9, Key::KEYPAD_9},
    {SDL_SCANCODE_KP_0, Key::KEYPAD_0},
    {SDL_SCANCODE_KP_ENTER, Key::KEYPAD_ENTER},
    {SDL_SCANCODE_F1, Key::F1},
    {SDL_SCANCODE_F2, Key::F2},
    {SDL_SCANCODE_F3, Key::F3},
    {SDL_SCANCODE_F4, Key::F4},
    {SDL_SCANCODE_F5, Key::F5},
    {SDL_SCANCODE_F6, Key::F6},
    {SDL_SCANCODE_F7, Key::F7},
    {SDL_SCANCODE_F8, Key::F8},
    {SDL_SCANCODE_F9, Key::F9},
    {SDL_SCANCODE_F10, Key::F10},
    {SDL_SCANCODE_F11, Key::F11},
    {SDL_SCANCODE_F12, Key::F12},
    {SDL_SCANCODE_ESCAPE, Key::ESCAPE},
    {SDL_SCANCODE_RETURN, Key::RETURN},
    {SDL_SCANCODE_BACKSPACE, Key::BACKSPACE},
    {SDL_SCANCODE_DELETE, Key::DELETE},
    {SDL_SCANCODE_TAB, Key::TAB},
    {SDL_SCANCODE_SPACE, Key::SPACE},
    {SDL_SCANCODE_LEFT, Key::LEFT},
    {SDL_SCANCODE_RIGHT, Key::RIGHT},
    {SDL_SCANCODE_UP, Key::UP},
    {SDL_SCANCODE_DOWN, Key::DOWN},
    {SDL_SCANCODE_HOME, Key::HOME},
    {SDL_SCANCODE_END, Key::END},
    {SDL_SCANCODE_PAGEUP, Key::PAGE_UP},
    {SDL_SCANCODE_PAGEDOWN, Key::PAGE_DOWN},
    {SDL_SCANCODE_LSHIFT, Key::LEFT_SHIFT},
    {SDL_SCANCODE_RSHIFT, Key::RIGHT_SHIFT},
    {SDL_SCANCODE_LCTRL, Key::LEFT_CTRL},
    {SDL_SCANCODE_RCTRL, Key::RIGHT_CTRL},
    {SDL_SCANCODE_LALT, Key::LEFT_ALT},
    {SDL_SCANCODE_RALT, Key::RIGHT_ALT},
    {SDL_SCANCODE_LGUI, Key::LEFT_SUPER},
    {SDL_SCANCODE_RGUI, Key::RIGHT_SUPER},
    {SDL_SCANCODE_MINUS, Key::MINUS},
    {SDL_SCANCODE_EQUALS, Key::EQUALS},
    {SDL_SCANCODE_GRAVE, Key::BACKQUOTE},
    {SDL_SCANCODE_COMMA, Key::COMMA},
    {SDL_SCANCODE_PERIOD, Key::PERIOD},
    {SDL_SCANCODE_SLASH, Key::SLASH},
};

// Spreads the pairs into an array with one slot per scancode, so that a lookup is a single index
// instead of a search.
std::array<Key, SDL_NUM_SCANCODES> MakePlaceTable() {
    std::array<Key, SDL_NUM_SCANCODES> table{};
    // Value-initialised slots hold the enum's zero value, so the fill is what marks unlisted
    // scancodes as unknown.
    table.fill(Key::UNKNOWN);
    for (const auto& [scancode, key] : BY_PLACE) table[scancode] = key;
    return table;
}
}  // namespace

Key TranslateKey(const SDL_Keysym& inKey) {
    // Works by offset: SDLK_c is 2 past SDLK_a and gives Key::A + 2. This relies on the engine's
    // letters being consecutive and in alphabetical order, as SDL's are.
    if (inKey.sym >= SDLK_a && inKey.sym <= SDLK_z) {
        return static_cast<Key>(static_cast<int>(Key::A) + (inKey.sym - SDLK_a));
    }
    // A layout without Latin letters still has its letter keys: take them by place.
    if (inKey.scancode >= SDL_SCANCODE_A && inKey.scancode <= SDL_SCANCODE_Z) {
        return static_cast<Key>(static_cast<int>(Key::A) + (inKey.scancode - SDL_SCANCODE_A));
    }
    // Built on the first call that gets this far, then reused.
    static const std::array<Key, SDL_NUM_SCANCODES> byPlace = MakePlaceTable();
    // The check guards the array index below against a scancode outside SDL's range.
    if (inKey.scancode < 0 || inKey.scancode >= SDL_NUM_SCANCODES) return Key::UNKNOWN;
    return byPlace[inKey.scancode];
}

std::uint8_t TranslateModifiers(Uint16 inModifiers) {
    std::uint8_t modifiers = MOD_NONE;
    // Each KMOD mask tested here covers the left and the right key, so either one sets the same
    // single bit. Lock keys such as Caps Lock are not carried over.
    if (inModifiers & KMOD_SHIFT) modifiers |= MOD_SHIFT;
    if (inModifiers & KMOD_CTRL) modifiers |= MOD_CTRL;
    if (inModifiers & KMOD_ALT) modifiers |= MOD_ALT;
    if (inModifiers & KMOD_GUI) modifiers |= MOD_SUPER;
    return modifiers;
}

}  // namespace brim
