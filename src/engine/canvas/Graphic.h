#pragma once
// Graphic: the base of everything a canvas draws (images, texts). A graphic has a colour, a tint that
// buttons move through their states without touching the colour the game set, an optional material of
// its own, and a flag that says whether the pointer can hit it. A graphic that the pointer can hit blocks
// whatever lies behind it, button or not.
//
// Subclasses say what to draw in Populate, in the element's own space; the graphic keeps that mesh until
// something changes (SetVerticesDirty, or its rectangle's size).

#include <memory>

#include "engine/canvas/CanvasMesh.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Material.h"
#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenTargets.h"

namespace brim {

// Fades and colour tweens act on the colour (IColorTarget keeps red, green and blue when only the alpha
// moves).
class Graphic : public Component, public IColorTarget {
public:
    Color GetColor() const override { return color; }
    void SetColor(Color inColor) override;
    Color Tint() const { return tint; }
    void SetTint(Color inTint) { tint = inTint; }

    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool inOn) { raycastTarget = inOn; }

    // The graphic's own material; none: the canvas's default for its kind.
    const std::shared_ptr<const Material>& GetMaterial() const { return material; }
    void SetMaterial(std::shared_ptr<const Material> inMaterial) { material = std::move(inMaterial); }

    RectTransform& Rect();
    const RectTransform& Rect() const { return const_cast<Graphic*>(this)->Rect(); }

    // The mesh as it stands now, built again when anything changed.
    const CanvasMesh& Mesh();
    void SetVerticesDirty() { dirty = true; }

    // Whether a point of the element's own space hits this graphic.
    virtual bool HitTest(glm::vec2 inLocal) const { return Rect().Rect().Contains(inLocal); }
    // Which of the canvas's default materials the graphic takes when it has none of its own.
    enum class Kind { SPRITE, TEXT_PLAIN, TEXT_OUTLINED };
    virtual Kind MaterialKind() const { return Kind::SPRITE; }

protected:
    Graphic() = default;
    void Awake() override { Rect(); }
    virtual void Populate(CanvasMesh& outMesh) = 0;

private:
    Color color = Color::White();
    Color tint = Color::White();
    bool raycastTarget = true;
    std::shared_ptr<const Material> material;
    RectTransform* rect = nullptr;
    CanvasMesh mesh;
    bool dirty = true;
    unsigned builtRevision = ~0u;
};

}  // namespace brim
