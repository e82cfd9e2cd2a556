#pragma once
// The kinds of tween the facility makes, each a TweenNode that knows how to read its start and apply
// a point of its curve. Internal to the facility; TweenFactory builds them.

#include <cmath>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "base/Random.h"
#include "engine/scene/Color.h"
#include "engine/tween/TweenNode.h"

namespace brim::detail {

inline float Mix(float inA, float inB, float inT) { return inA + (inB - inA) * inT; }
inline glm::vec2 Mix(glm::vec2 inA, glm::vec2 inB, float inT) { return inA + (inB - inA) * inT; }
inline glm::vec3 Mix(glm::vec3 inA, glm::vec3 inB, float inT) { return inA + (inB - inA) * inT; }
inline Color Mix(Color inA, Color inB, float inT) { return Lerp(inA, inB, inT); }
inline int Mix(int inA, int inB, float inT) {
    return static_cast<int>(std::lround(inA + (static_cast<double>(inB) - inA) * inT));
}
inline Color operator+(Color inA, Color inB) { return {inA.r + inB.r, inA.g + inB.g, inA.b + inB.b, inA.a + inB.a}; }
inline Color operator-(Color inA, Color inB) { return {inA.r - inB.r, inA.g - inB.g, inA.b - inB.b, inA.a - inB.a}; }
inline Color operator*(Color inA, float inK) { return {inA.r * inK, inA.g * inK, inA.b * inK, inA.a * inK}; }

// Any value read and written through a getter and a setter: positions, scales, alphas, colours,
// sizes, material values, counters.
template <typename V>
class ValueNode final : public TweenNode {
public:
    ValueNode(std::function<V()> inGet, std::function<void(V)> inSet, V inTo)
        : get(std::move(inGet)), set(std::move(inSet)), to(inTo) {}

protected:
    void Startup() override {
        from = get();
        end = relative ? from + to : to;
    }
    void Apply(float inEased, std::int64_t inLoop) override {
        V a = from;
        V b = end;
        if (loopType == LoopType::INCREMENTAL && inLoop > 0) {
            // Each loop goes on from where the one before ended.
            const V step = end - from;
            for (std::int64_t i = 0; i < inLoop; ++i) a = a + step, b = b + step;
        }
        set(Mix(a, b, inEased));
    }

private:
    std::function<V()> get;
    std::function<void(V)> set;
    V to;
    V from{};
    V end{};
};

// Hops to a point: x and z follow the easing, y as well plus one rise and fall per jump, each half
// eased out-quad.
class JumpNode final : public TweenNode {
public:
    JumpNode(std::function<glm::vec3()> inGet, std::function<void(glm::vec3)> inSet, glm::vec3 inTo, float inHeight,
             int inJumps)
        : get(std::move(inGet)), set(std::move(inSet)), to(inTo), height(inHeight), jumps(std::max(inJumps, 1)) {}

protected:
    void Startup() override {
        from = get();
        end = relative ? from + to : to;
    }
    void Apply(float inEased, std::int64_t) override;

private:
    std::function<glm::vec3()> get;
    std::function<void(glm::vec3)> set;
    glm::vec3 to, from{0.f}, end{0.f};
    float height;
    int jumps;
};

// Swings about the start value and settles back on it: punches, and shakes whose swings are drawn
// once, at the start, from the facility's own dice.
class SwingNode final : public TweenNode {
public:
    enum class Kind { PUNCH, SHAKE };
    SwingNode(Kind inKind, std::function<glm::vec3()> inGet, std::function<void(glm::vec3)> inSet, glm::vec3 inStrength,
              int inVibrato, float inElasticityOrRandomness, bool inFadeOut, Random* inDice)
        : kind(inKind),
          get(std::move(inGet)),
          set(std::move(inSet)),
          strength(inStrength),
          vibrato(std::max(inVibrato, 1)),
          shape(inElasticityOrRandomness),
          fadeOut(inFadeOut),
          dice(inDice) {}

protected:
    void Startup() override;
    void Apply(float inEased, std::int64_t) override;

private:
    Kind kind;
    std::function<glm::vec3()> get;
    std::function<void(glm::vec3)> set;
    glm::vec3 strength;
    int vibrato;
    float shape;  // a punch's elasticity, a shake's randomness in degrees
    bool fadeOut;
    Random* dice;
    glm::vec3 from{0.f};
    std::vector<glm::vec3> points;  // a shake's swings, ending at zero
};

enum class SpiralMode : std::uint8_t { EXPAND, EXPAND_THEN_CONTRACT };

// Circles about the start point around an axis while the radius grows (and shrinks again).
class SpiralNode final : public TweenNode {
public:
    SpiralNode(std::function<glm::vec3()> inGet, std::function<void(glm::vec3)> inSet, glm::vec3 inAxis,
               SpiralMode inMode, float inSpeed, float inFrequency, float inDepth)
        : get(std::move(inGet)),
          set(std::move(inSet)),
          axis(inAxis),
          mode(inMode),
          speed(inSpeed),
          frequency(inFrequency),
          depth(inDepth) {}

protected:
    void Startup() override { from = get(); }
    void Apply(float inEased, std::int64_t) override;

private:
    std::function<glm::vec3()> get;
    std::function<void(glm::vec3)> set;
    glm::vec3 axis;
    SpiralMode mode;
    float speed, frequency, depth;
    glm::vec3 from{0.f};
};

}  // namespace brim::detail
