#pragma once
// Draws a sprite on its object: at the object's transform, the sprite's pivot on the object's origin, one
// world unit per 100 art pixels. It carries the renderer's colour, flips, a shared material and the
// renderer's own material values (which win over the material's for this renderer alone), and sorts by
// sorting layer and order with every other drawable. Sliced draws a nine-slice sprite at an explicit size,
// its corners unscaled; tiled repeats the sprite across the size from its bottom-left corner.

#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/input/PointerCamera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenTargets.h"

namespace brim {

enum class SpriteDrawMode { SIMPLE, SLICED, TILED };

// Fades and tints act on its colour; picking sorts its object as it is drawn.
class SpriteRenderer : public Component, public IDrawable, public IColorTarget, public IPickOrder {
public:
    SpriteRenderer() = default;
    ~SpriteRenderer() override;

    void SetSprite(std::shared_ptr<const Sprite> inSprite) { sprite = std::move(inSprite); }
    const std::shared_ptr<const Sprite>& GetSprite() const { return sprite; }
    void SetColor(Color inColor) override { color = inColor; }
    Color GetColor() const override { return color; }
    void SetFlipX(bool inFlip) { flipX = inFlip; }
    void SetFlipY(bool inFlip) { flipY = inFlip; }
    bool FlipX() const { return flipX; }
    bool FlipY() const { return flipY; }

    // None draws with the batcher's default material (the plain unlit sprite).
    void SetMaterial(std::shared_ptr<const Material> inMaterial) { material = std::move(inMaterial); }
    const std::shared_ptr<const Material>& GetMaterial() const { return material; }
    // This renderer's own values ("_FlashStrength", "_MainTex" ...).
    PropertyBlock& Properties() { return properties; }
    const PropertyBlock& Properties() const { return properties; }

    void SetSortingLayer(int inLayer) { sortingLayer = inLayer; }
    int SortingLayer() const { return sortingLayer; }
    void SetSortingOrder(int inOrder) { sortingOrder = inOrder; }
    int SortingOrder() const { return sortingOrder; }
    int PickSortingLayer() const override { return sortingLayer; }
    int PickSortingOrder() const override { return sortingOrder; }

    void SetDrawMode(SpriteDrawMode inMode) { drawMode = inMode; }
    SpriteDrawMode DrawMode() const { return drawMode; }
    // World units, for sliced and tiled drawing; simple drawing takes the sprite's own size.
    void SetSize(glm::vec2 inSize) { size = inSize; }
    glm::vec2 Size() const;

    // The drawn rectangle in the object's local space, before flips (empty without a sprite).
    WorldRect LocalBounds() const;
    // What a simple draw covers of that rectangle: its trimmed pixels, the frame's empty margins left out.
    WorldRect TrimmedBounds() const;
    // The trimmed rectangle as the world sees it, through the object's flips and transform.
    WorldRect WorldBounds() const;

    int DrawLayer() const override;
    void Submit(DrawPass& ioPass) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Appends one quad of local rectangle and page pixels (y down) to the scratch vertices.
    void AddCell(const WorldRect& inLocal, float inPageX0, float inPageY0, float inPageX1, float inPageY1,
                 const WorldRect& inFrame);
    void BuildSimple();
    void BuildSliced();
    void BuildTiled();

    std::shared_ptr<const Sprite> sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    std::shared_ptr<const Material> material;
    PropertyBlock properties;
    int sortingLayer = 0;
    int sortingOrder = 0;
    SpriteDrawMode drawMode = SpriteDrawMode::SIMPLE;
    glm::vec2 size{0.f};
    bool registered = false;
    std::vector<SpriteVertex> scratch;  // local corners, reused every frame
};

}  // namespace brim
