#pragma once
// UIText: a label on a canvas, laid out in its element's rectangle by the text layout (wrapping, alignment,
// spacing, markup, shrinking to fit). The layout is kept until the text, a setting or the rectangle's size
// changes. The outlined face draws with the outlined text material, the plain face with the plain one.
//
// Player-typed text goes in with SetRichText(false), so that brackets in a name stay brackets.

#include <map>
#include <memory>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/canvas/Graphic.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"

namespace brim {

class UIText : public Graphic {
public:
    UIText() = default;
    explicit UIText(std::shared_ptr<const Font> inFont, float inSize = 16) : font(std::move(inFont)), size(inSize) {}

    const std::string& GetText() const { return text; }
    void SetText(std::string inText);

    const std::shared_ptr<const Font>& GetFont() const { return font; }
    void SetFont(std::shared_ptr<const Font> inFont);
    float FontSize() const { return size; }
    void SetFontSize(float inSize);

    TextAlign Alignment() const { return align; }
    void SetAlignment(TextAlign inAlign);
    TextVerticalAlign VerticalAlignment() const { return verticalAlign; }
    void SetVerticalAlignment(TextVerticalAlign inAlign);

    bool Wrap() const { return wrap; }
    void SetWrap(bool inWrap);
    bool RichText() const { return richText; }
    void SetRichText(bool inRich);
    bool Outline() const { return outline; }
    void SetOutline(bool inOutline);

    // Hundredths of the font size.
    void SetCharacterSpacing(float inSpacing);
    void SetWordSpacing(float inSpacing);
    void SetLineSpacing(float inSpacing);
    float CharacterSpacing() const { return characterSpacing; }
    float WordSpacing() const { return wordSpacing; }
    float LineSpacing() const { return lineSpacing; }

    // Shrink to fit between inMin and inMax; the font size is then ignored.
    void SetAutoSize(bool inOn, float inMin, float inMax);
    bool AutoSize() const { return autoSize; }
    float AutoSizeMin() const { return autoSizeMin; }
    float AutoSizeMax() const { return autoSizeMax; }

    // The lookup for inline sprites; none: the canvas system's.
    void SetInlineSprites(std::function<std::shared_ptr<const Sprite>(std::string_view)> inLookup);

    const TextLayout& Layout();
    // The size the label asks for: its widest line unwrapped, and its height wrapped to its width.
    float PreferredWidth();
    float PreferredHeight();
    // The size the layout settled on (below the font size when shrunk to fit).
    float ShownSize() { return Layout().fontSize; }
    // How far the laid-out lines reach past the rectangle, wider and taller (see SpillOf); 0 0 when they fit.
    glm::vec2 Spill() { return SpillOf(Layout(), Rect().Size()); }

    Kind MaterialKind() const override { return outline ? Kind::TEXT_OUTLINED : Kind::TEXT_PLAIN; }

protected:
    void Populate(CanvasMesh& outMesh) override;

private:
    TextSettings Settings();
    std::shared_ptr<const Sprite> InlineSprite(std::string_view inName);
    void Changed();

    std::string text;
    std::shared_ptr<const Font> font;
    float size = 16;
    TextAlign align = TextAlign::LEFT;
    TextVerticalAlign verticalAlign = TextVerticalAlign::TOP;
    bool wrap = true;
    bool richText = true;
    bool outline = false;
    float characterSpacing = 0, wordSpacing = 0, lineSpacing = 0;
    bool autoSize = false;
    float autoSizeMin = 6, autoSizeMax = 16;
    std::function<std::shared_ptr<const Sprite>(std::string_view)> inlineSprites;
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> spriteCache;

    TextLayout layout;
    bool layoutDirty = true;
    glm::vec2 layoutBox{-1.f};
    Color layoutColor = Color::White();
};

}  // namespace brim
