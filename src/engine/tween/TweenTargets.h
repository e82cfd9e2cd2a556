#pragma once
// What fade, colour and size tweens act on. Renderers, canvas pictures, texts and canvas groups
// implement the ones that fit them; a tween made on such a component ends when the component goes.

#include <glm/vec2.hpp>

#include "engine/scene/Color.h"

namespace brim {

class IAlphaTarget {
public:
    virtual ~IAlphaTarget() = default;
    virtual float GetAlpha() const = 0;
    virtual void SetAlpha(float inAlpha) = 0;
};

// A coloured thing fades through its colour's alpha, keeping its hue.
class IColorTarget : public IAlphaTarget {
public:
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color inColor) = 0;
    float GetAlpha() const override { return GetColor().a; }
    void SetAlpha(float inAlpha) override { SetColor(GetColor().WithAlpha(inAlpha)); }
};

class ISizeTarget {
public:
    virtual ~ISizeTarget() = default;
    virtual glm::vec2 GetSize() const = 0;
    virtual void SetSize(glm::vec2 inSize) = 0;
};

}  // namespace brim
