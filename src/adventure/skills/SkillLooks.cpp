// The looks of the skills that have a preference, one row a skill. The basic attack and all its
// variants flash white unless their row names another tint.

#include "adventure/skills/SkillLooks.h"

#include <algorithm>

namespace brim {

namespace {

constexpr Rgba WHITE{1.f, 1.f, 1.f, 1.f};
constexpr Rgba BLACK{0.f, 0.f, 0.f, 1.f};
constexpr Rgba RED{1.f, 0.f, 0.f, 1.f};
constexpr Rgba GREEN{0.f, 1.f, 0.f, 1.f};
constexpr Rgba BLUE{0.f, 0.f, 1.f, 1.f};
constexpr Rgba CYAN{0.f, 1.f, 1.f, 1.f};
constexpr Rgba MAGENTA{1.f, 0.f, 1.f, 1.f};
// The odd fractions are 235/255 and 4/255, byte values scaled to the range 0 to 1.
constexpr Rgba EMBER_YELLOW{1.f, 0.92156863f, 0.015686275f, 1.f};
// Shared by the two blue STRIKE variants, so a change here recolours both. Being constexpr, the
// hex text is converted at compile time.
constexpr Rgba STRIKE_BLUE = HexToColor("5f81fd");

// clang-format off
constexpr std::array kLooks = {
    SkillLook{.id = "ANIME_BLADE", .colors = {HexToColor("9cd9ff"), HexToColor("59bfff")}, .colorCount = 2},
    SkillLook{.id = "CHROMABURST", .colors = {RED, BLUE, GREEN, CYAN, MAGENTA, EMBER_YELLOW}, .colorCount = 6},
    SkillLook{.id = "CLAW", .soundFx = "scratch", .tint = HexToColor("ffbc1b")},
    SkillLook{.id = "PHANTASMAL_CLAW", .soundFx = "mega_claw", .tint = HexToColor("1bffec")},
    SkillLook{.id = "PHYS_CLAW", .soundFx = "scratch_echo", .tint = BLACK},
    SkillLook{.id = "FILTH_RAIN", .colors = {HexToColor("00851f"), HexToColor("85632c")}, .colorCount = 2},
    SkillLook{.id = "STOMP_1", .colors = {EMBER_YELLOW}, .colorCount = 1, .fxAlpha1 = 0.6f, .fxAlpha2 = 0.9f, .stompType = 1},
    SkillLook{.id = "STOMP_2", .colors = {MAGENTA}, .colorCount = 1, .fxAlpha1 = 0.6f, .fxAlpha2 = 0.9f, .stompType = 2},
    SkillLook{.id = "STRIKE", .tint = WHITE},
    SkillLook{.id = "STRIKE_SWORD_SLASH", .soundFx = "slash_sword", .hitFx = "slash_sword", .tint = WHITE},
    SkillLook{.id = "STRIKE_MEDIUM_BLUE", .soundFx = "slash_horizontal", .hitFx = "slash_med", .tint = STRIKE_BLUE, .postAnimationFade = 5},
    SkillLook{.id = "STRIKE_HORIZONTAL_MEDIUM", .soundFx = "slash_horizontal", .hitFx = "slash_horizontal_med", .tint = WHITE},
    SkillLook{.id = "STRIKE_HORIZONTAL_MEDIUM_BLUE", .soundFx = "slash_horizontal", .hitFx = "slash_horizontal_med_2", .tint = STRIKE_BLUE, .postAnimationFade = 5},
    SkillLook{.id = "STRIKE_LARGE", .soundFx = "slash_large", .hitFx = "slash_large", .tint = WHITE, .postAnimationFade = 5},
    SkillLook{.id = "STRIKE_HORIZONTAL_LARGE", .soundFx = "slash_large", .hitFx = "slash_horizontal_large", .tint = WHITE, .postAnimationFade = 6},
    SkillLook{.id = "CROSSCUT", .soundFx = "crosscut", .hitFx = "crosscut", .tint = GREEN, .postAnimationFade = 5},
};
// clang-format on

}  // namespace

// Returns null for a skill without a row, which is the usual case, so the caller must test the
// result before reading it. A found look belongs to the constant table: it stays valid for the
// whole run and must not be freed.
const SkillLook* FindSkillLook(std::string_view inId) {
    const auto found =
        std::find_if(kLooks.begin(), kLooks.end(), [&](const SkillLook& inLook) { return inLook.id == inId; });
    // The end test has to come first, since the end iterator must not be dereferenced; &* then
    // turns the iterator into a plain pointer to the row.
    return found == kLooks.end() ? nullptr : &*found;
}

// Covers only the 16 skills with a row here, not the whole catalogue, so a walk over it misses
// skills such as BITE. The order is that of the table and unrelated to the order of creation.
std::span<const SkillLook> AllSkillLooks() { return kLooks; }

}  // namespace brim
