#pragma once
// TextMesh: a short text standing in the world rather than on a canvas (damage numbers, status words over
// characters, loot amounts). It sorts with sprites by sorting layer and order, follows its object's
// transform, and is tinted by its colour; the outlined face draws with the outlined text material.
//
// Size: the font's nominal size is drawn fontSize / 10 world units tall, so a size of 2.8 shows a
// 16-pixel face at 28 art pixels. The text is laid out on one line unless it holds line breaks, and is
// centred on the object both ways unless aligned otherwise. It reads the text facility's size and colour
// markup (a big damage number's smaller suffix); nothing a player typed is shown with it.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "engine/tween/TweenTargets.h"

namespace brim {

class TextMesh : public Component, public IDrawable, public IColorTarget {
public:
    TextMesh() = default;
    ~TextMesh() override;

    const std::string& GetText() const { return text; }
    void SetText(std::string inText);
    const std::shared_ptr<const Font>& GetFont() const { return font; }
    void SetFont(std::shared_ptr<const Font> inFont);
    float FontSize() const { return fontSize; }
    void SetFontSize(float inSize);
    Color GetColor() const override { return color; }
    void SetColor(Color inColor) override { color = inColor; }
    TextAlign Alignment() const { return align; }
    void SetAlignment(TextAlign inAlign);
    bool Outline() const { return outline; }
    void SetOutline(bool inOutline);
    // None draws with the batcher's default material.
    const std::shared_ptr<const Material>& GetMaterial() const { return material; }
    void SetMaterial(std::shared_ptr<const Material> inMaterial) { material = std::move(inMaterial); }

    void SetSortingLayer(int inLayer) { sortingLayer = inLayer; }
    int SortingLayer() const { return sortingLayer; }
    void SetSortingOrder(int inOrder) { sortingOrder = inOrder; }
    int SortingOrder() const { return sortingOrder; }

    // The laid-out text in the object's local space, world units (empty without a font or text).
    WorldRect LocalBounds();

    int DrawLayer() const override;
    void Submit(DrawPass& ioPass) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Relayout();

    std::string text;
    std::shared_ptr<const Font> font;
    float fontSize = 2.8f;
    Color color = Color::White();
    TextAlign align = TextAlign::CENTER;
    bool outline = false;
    std::shared_ptr<const Material> material;
    int sortingLayer = 0;
    int sortingOrder = 0;
    bool registered = false;

    TextLayout layout;
    glm::vec2 offset{0.f};  // from the layout's lower-left corner to the object, world units
    bool dirty = true;
    std::vector<SpriteVertex> scratch;
};

}  // namespace brim
