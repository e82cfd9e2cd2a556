#pragma once
// The nectar pack of a delivery: a crate of one to six bottles that lands, shakes its bottles and pops
// their caps one after another.
//
// UINectarBottle: one bottle, its cap 58 px above it; popping sends the cap flying up, turning, with a
// spray of droplets. UINectarPack: the crate in three layers (back, handle, front) with a back row of up
// to three bottles behind the handle and a front row of up to three before it.

#include <array>
#include <vector>

#include "engine/scene/Component.h"
#include "glm/vec2.hpp"

namespace brim {

class UIImage;

class UINectarBottle : public Component {
public:
    static constexpr float CAP_HEIGHT = 58;
    static constexpr float CAP_RISE_SPEED = 1200;  // px a second
    static constexpr float CAP_TURN_SPEED = 500;   // degrees a second
    static constexpr float CAP_GONE_HEIGHT = 300;

    void Build();
    void Pop();
    void RecordOrigin();
    void SnapToOrigin();

    UIImage* imgCap = nullptr;
    bool isPoppingCap = false;
    glm::vec2 origin{0.f, 0.f};

protected:
    void Update() override;
};

class UINectarPack : public Component {
public:
    static constexpr int MAX_BOTTLES = 6;
    static constexpr float SHAKE_STEP_SECONDS = 1.f / 45.f;
    static constexpr float POP_STEP_SECONDS = 0.1f;
    // Back row first (behind the handle), then the front row.
    static constexpr std::array<glm::vec2, MAX_BOTTLES> bottlePositions = {glm::vec2{-15, 34}, glm::vec2{14, 22},
                                                                           glm::vec2{42, 10},  glm::vec2{-40, 12},
                                                                           glm::vec2{-12, 0},  glm::vec2{16, -12}};
    static constexpr std::array<float, 5> shakeYChanges = {5, 3, 1, -2, -3};

    // Raises "bottle packs must be 1-6 in size" and "cannot add bottle graphics to a pack twice".
    void AddBottles(int inNum);
    void ShakeBottles();
    // One bottle every 0.1 s, from a random one on in list order, until each has popped once.
    void PopBottles();
    void Cleanup();

    const std::vector<UINectarBottle*>& Bottles() const { return bottles; }
    int NumPopped() const { return numPopped; }
    bool IsShaking() const { return isShakingBottles; }

protected:
    void Update() override;

private:
    UINectarBottle& AddBottle(int inPositionIndex, int inIndexInRow);

    bool bottlesAdded = false;
    std::vector<UINectarBottle*> bottles;
    bool isShakingBottles = false;
    float shakeTimer = 0;
    int shakePhase = 0;
    bool isPoppingBottles = false;
    float popTimer = 0;
    int popIndex = 0;
    int numPopped = 0;
};

}  // namespace brim
