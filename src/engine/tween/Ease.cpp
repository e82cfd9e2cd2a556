/*
 * Turns an easing and a share of time into a share of the way, by calculation alone and with no
 * state kept. Evaluate clamps the time, answers both ends itself and picks a formula for what lies
 * between. Out curves are in curves turned round as 1 - f(1 - t), and in-out curves go through
 * InOut. Bounce is written the other way about: its out form is the base and the in form is
 * derived.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brim {

namespace {
constexpr float PI = std::numbers::pi_v<float>;
constexpr float BACK = 1.70158f;  // about a tenth of overshoot
// InOut halves the dip of the curve it is given, so the in-out form needs a larger constant: about
// 2.59 dips by a fifth, which halves to the same tenth.
constexpr float BACK_IN_OUT = BACK * 1.525f;

// Four parabolas that meet at 1. n is d squared, so the first reaches 1 at t = 1/d; the second
// bottoms out at 0.75 and is back at 1 at 2/d, since 7.5625 * (0.5/2.75)^2 = 0.25.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.f / d) return n * t * t;
    if (t < 2.f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// In-out curves are the in curve on the first half and its mirror on the second.
template <typename In>
float InOut(float t, In inCurve) {
    // The halves join at 0.5 because the in curves give 1 at 1. With a square, 0.25 gives 0.125
    // and 0.75 gives 0.875.
    return t < 0.5f ? inCurve(t * 2.f) * 0.5f : 1.f - inCurve((1.f - t) * 2.f) * 0.5f;
}

float InPower(float t, int inPower) {
    float result = 1.f;
    for (int i = 0; i < inPower; ++i) result *= t;
    return result;
}
float OutPower(float t, int inPower) { return 1.f - InPower(1.f - t, inPower); }

float InExpo(float t) { return t <= 0.f ? 0.f : std::pow(2.f, 10.f * (t - 1.f)); }
float InCirc(float t) { return 1.f - std::sqrt(std::max(0.f, 1.f - t * t)); }
float InBack(float t) { return t * t * ((BACK + 1.f) * t - BACK); }
float InElastic(float t) {
    // The formula alone would leave a small remainder at 0, where the swing's amplitude is 2^-10
    // and not 0.
    if (t <= 0.f || t >= 1.f) return t <= 0.f ? 0.f : 1.f;
    constexpr float period = 0.3f;
    return -std::pow(2.f, 10.f * (t - 1.f)) * std::sin((t - 1.f - period / 4.f) * (2.f * PI) / period);
}
}  // namespace

float Evaluate(Ease inEase, float inT) {
    const float t = std::clamp(inT, 0.f, 1.f);
    // The ends are answered before the switch because float formulas can miss them slightly; the
    // cosine of a float half pi, for one, is not exactly 0.
    if (t <= 0.f) return 0.f;
    if (t >= 1.f) return 1.f;
    switch (inEase) {
        case Ease::LINEAR:
            return t;
        case Ease::IN_SINE:
            return 1.f - std::cos(t * PI / 2.f);
        case Ease::OUT_SINE:
            return std::sin(t * PI / 2.f);
        case Ease::IN_OUT_SINE:
            return -(std::cos(PI * t) - 1.f) / 2.f;
        case Ease::IN_QUAD:
            return InPower(t, 2);
        case Ease::UNSET:
        case Ease::OUT_QUAD:
            return OutPower(t, 2);
        case Ease::IN_OUT_QUAD:
            return InOut(t, [](float x) { return InPower(x, 2); });
        case Ease::IN_CUBIC:
            return InPower(t, 3);
        case Ease::OUT_CUBIC:
            return OutPower(t, 3);
        case Ease::IN_OUT_CUBIC:
            return InOut(t, [](float x) { return InPower(x, 3); });
        case Ease::IN_QUART:
            return InPower(t, 4);
        case Ease::OUT_QUART:
            return OutPower(t, 4);
        case Ease::IN_OUT_QUART:
            return InOut(t, [](float x) { return InPower(x, 4); });
        case Ease::IN_QUINT:
            return InPower(t, 5);
        case Ease::OUT_QUINT:
            return OutPower(t, 5);
        case Ease::IN_OUT_QUINT:
            return InOut(t, [](float x) { return InPower(x, 5); });
        case Ease::IN_EXPO:
            return InExpo(t);
        case Ease::OUT_EXPO:
            return 1.f - InExpo(1.f - t);
        case Ease::IN_OUT_EXPO:
            return InOut(t, InExpo);
        case Ease::IN_CIRC:
            return InCirc(t);
        case Ease::OUT_CIRC:
            return 1.f - InCirc(1.f - t);
        case Ease::IN_OUT_CIRC:
            return InOut(t, InCirc);
        case Ease::IN_BACK:
            return InBack(t);
        case Ease::OUT_BACK:
            return 1.f - InBack(1.f - t);
        case Ease::IN_OUT_BACK:
            return InOut(t, [](float x) { return x * x * ((BACK_IN_OUT + 1.f) * x - BACK_IN_OUT); });
        case Ease::IN_ELASTIC:
            return InElastic(t);
        case Ease::OUT_ELASTIC:
            return 1.f - InElastic(1.f - t);
        case Ease::IN_OUT_ELASTIC:
            return InOut(t, InElastic);
        case Ease::IN_BOUNCE:
            return 1.f - OutBounce(1.f - t);
        case Ease::OUT_BOUNCE:
            return OutBounce(t);
        case Ease::IN_OUT_BOUNCE:
            return InOut(t, [](float x) { return 1.f - OutBounce(1.f - x); });
    }
    // Reached by a value that is none of the enumerators, which then runs linear.
    return t;
}

}  // namespace brim
