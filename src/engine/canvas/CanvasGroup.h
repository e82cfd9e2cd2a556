#pragma once
// CanvasGroup: one switch for a whole subtree of a canvas. Its alpha multiplies everything drawn below
// it, interactable off stops every widget below from taking input, and blocks-raycasts off lets the
// pointer pass through the subtree as if it were not there. Groups nest (alphas multiply, the switches
// must all be on) unless a group ignores the ones above it.

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenTargets.h"

namespace brim {

// A group fades as one: tweens reach its alpha through IAlphaTarget.
class CanvasGroup : public Component, public IAlphaTarget {
public:
    float Alpha() const { return alpha; }
    float GetAlpha() const override { return alpha; }
    void SetAlpha(float inAlpha) override { alpha = inAlpha; }
    bool Interactable() const { return interactable; }
    void SetInteractable(bool inOn) { interactable = inOn; }
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool inOn) { blocksRaycasts = inOn; }
    bool IgnoreParentGroups() const { return ignoreParentGroups; }
    void SetIgnoreParentGroups(bool inOn) { ignoreParentGroups = inOn; }

    struct State {
        float alpha = 1.f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    // What the groups on inObject and above it say together.
    static State Resolve(const GameObject& inObject);

private:
    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

}  // namespace brim
