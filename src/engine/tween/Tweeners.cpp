/*
 * Computes the points of jumps, punches, shakes and spirals. Startup stores the place the target
 * starts from, and for a shake also draws the swings; each Apply then works out an absolute value
 * from that start and the eased share and passes it to the setter. Since no step builds on the
 * last, the play head can jump or run backwards freely.
 */
#include "engine/tween/Tweeners.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <numbers>

namespace brim::detail {

namespace {
constexpr float PI = std::numbers::pi_v<float>;
}

void JumpNode::Apply(float inEased, std::int64_t) {
    glm::vec3 at = Mix(from, end, inEased);
    const float halves = inEased * static_cast<float>(jumps * 2);
    const auto half = static_cast<int>(std::floor(halves));
    // At a share of 1 half equals jumps * 2, so no rise is added and the object lands on its end
    // point.
    if (half >= 0 && half < jumps * 2) {
        const float f = halves - static_cast<float>(half);
        // Up eased out-quad, and down the same curve played back.
        const float rise = half % 2 == 0 ? Evaluate(Ease::OUT_QUAD, f) : Evaluate(Ease::OUT_QUAD, 1.f - f);
        at.y += height * rise;
    }
    set(at);
}

void SwingNode::Startup() {
    from = get();
    if (kind != Kind::SHAKE) return;
    // A vibrato of 10 over 0.5 seconds gives 5 points: 4 swings, fading as 1, 0.8, 0.6 and 0.4,
    // and the closing zero.
    const int count = std::max(2, static_cast<int>(std::lround(vibrato * duration)));
    float angle = dice ? dice->Range(0.f, 360.f) : 0.f;
    points.clear();
    for (int i = 0; i < count - 1; ++i) {
        const float share = fadeOut ? 1.f - static_cast<float>(i) / static_cast<float>(count) : 1.f;
        const float turn = dice ? dice->Range(-shape, shape) : 0.f;
        angle += 180.f + turn;  // roughly back the other way each time
        const float radians = angle * PI / 180.f;
        const float sign = i % 2 == 0 ? 1.f : -1.f;
        // x and y swing in a direction; z (a turn, for rotation shakes) swings back and forth.
        points.push_back(glm::vec3(std::cos(radians) * strength.x, std::sin(radians) * strength.y, sign * strength.z) *
                         share);
    }
    points.push_back(glm::vec3(0.f));
}

void SwingNode::Apply(float inEased, std::int64_t) {
    const float t = std::clamp(inEased, 0.f, 1.f);
    if (kind == Kind::PUNCH) {
        const float swings = std::max(1.f, std::round(static_cast<float>(vibrato) * duration));
        // swings is a whole number, so the wave is at rest at both ends, while 1 - t shrinks it on
        // the way.
        float wave = std::sin(PI * swings * t) * (1.f - t);
        if (wave < 0.f) wave *= shape;  // elasticity: how far it swings back past the start
        set(from + strength * wave);
        return;
    }
    // Straight lines from swing to swing, starting at the rest position.
    const float along = t * static_cast<float>(points.size());
    // At t = 1 with 5 points along is 5; the cap keeps the index at 4, the last point.
    const auto index = static_cast<std::size_t>(std::min(along, static_cast<float>(points.size()) - 1e-4f));
    const glm::vec3 a = index == 0 ? glm::vec3(0.f) : points[index - 1];
    const glm::vec3 b = points[index];
    set(from + Mix(a, b, along - static_cast<float>(index)));
}

void SpiralNode::Apply(float inEased, std::int64_t) {
    const glm::vec3 unitAxis = glm::length(axis) > 0.f ? glm::normalize(axis) : glm::vec3(0.f, 0.f, 1.f);
    // The helper must not lie along the axis, or the cross product would be zero and could not be
    // normalized.
    const glm::vec3 helper = std::abs(unitAxis.z) < 0.9f ? glm::vec3(0.f, 0.f, 1.f) : glm::vec3(1.f, 0.f, 0.f);
    const glm::vec3 u = glm::normalize(glm::cross(helper, unitAxis));
    const glm::vec3 v = glm::cross(unitAxis, u);
    // The second mode peaks at half the share and is back at radius 0 at the end.
    const float grow = mode == SpiralMode::EXPAND ? inEased : (inEased < 0.5f ? inEased : 1.f - inEased);
    const float radius = speed * duration * grow;
    const float angle = 2.f * PI * frequency * inEased;
    set(from + (u * std::cos(angle) + v * std::sin(angle)) * radius + unitAxis * depth * inEased);
}

}  // namespace brim::detail
