#pragma once
// How a few skills prefer to look and sound: the sound and hit sprite their animation plays, the tint
// of the flash, how many frames the hit lingers, and the colours of the looks that are their own (a
// blade's two slashes, a burst of six colours, rain in two, a stomp's embers). The skill rules never
// read these; the animation looks them up by the skill's id and loads what they name. A skill without
// a row leaves every choice to its animation.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/util/Color.h"

namespace brim {

struct SkillLook {
    std::string_view id;
    std::string_view soundFx;  // empty: the animation's own sound
    std::string_view hitFx;    // empty: the animation's own hit sprite
    std::optional<Rgba> tint;
    std::int32_t postAnimationFade = 0;  // frames; 0 for the animation's own
    // The colours of a look of its own, in the order the animation uses them.
    std::array<Rgba, 6> colors{};
    std::size_t colorCount = 0;
    // The stomps: the alpha of their two dust clouds and which stomp it is.
    float fxAlpha1 = 0.f;
    float fxAlpha2 = 0.f;
    std::int32_t stompType = 0;

    std::span<const Rgba> Colors() const { return {colors.data(), colorCount}; }
};

// The row of inId, or none.
const SkillLook* FindSkillLook(std::string_view inId);
std::span<const SkillLook> AllSkillLooks();

}  // namespace brim
