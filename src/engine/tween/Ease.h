#pragma once
// Ease: the standard easing curves. Each maps the share of a tween's time gone (0 to 1) to the share
// of the way gone; back and elastic curves overshoot a little. UNSET is the value a tween carries when
// its caller named an easing "not set" on purpose: it runs as OUT_QUAD. A tween given no easing at all
// takes the facility's default (see Tweens::SetDefaultEase), linear unless changed.

#include <cstdint>

namespace brim {

enum class Ease : std::uint8_t {
    UNSET,
    LINEAR,
    IN_SINE,
    OUT_SINE,
    IN_OUT_SINE,
    IN_QUAD,
    OUT_QUAD,
    IN_OUT_QUAD,
    IN_CUBIC,
    OUT_CUBIC,
    IN_OUT_CUBIC,
    IN_QUART,
    OUT_QUART,
    IN_OUT_QUART,
    IN_QUINT,
    OUT_QUINT,
    IN_OUT_QUINT,
    IN_EXPO,
    OUT_EXPO,
    IN_OUT_EXPO,
    IN_CIRC,
    OUT_CIRC,
    IN_OUT_CIRC,
    IN_BACK,
    OUT_BACK,
    IN_OUT_BACK,
    IN_ELASTIC,
    OUT_ELASTIC,
    IN_OUT_ELASTIC,
    IN_BOUNCE,
    OUT_BOUNCE,
    IN_OUT_BOUNCE,
};

// The curve at inT, which is clamped to 0..1. Every curve gives exactly 0 at 0 and 1 at 1.
float Evaluate(Ease inEase, float inT);

}  // namespace brim
