/*
 * Keeps a label's text and settings, lays them out on demand and emits a quad per glyph plus the
 * inline sprites. Setters mark both the layout and the vertices dirty; Layout then rebuilds only
 * when something it depends on has changed, and Populate draws from that result. Settings gathers
 * the fields for laying out and measuring alike, and both find inline sprites through the same
 * name cache that drawing uses.
 */
#include "engine/canvas/UIText.h"

#include "engine/canvas/CanvasSystem.h"

namespace brim {

// A new setting that affects the layout must end here: marking the vertices alone would redraw the
// old layout.
void UIText::Changed() {
    layoutDirty = true;
    SetVerticesDirty();
}

void UIText::SetText(std::string inText) {
    if (inText == text) return;
    text = std::move(inText);
    Changed();
}

void UIText::SetFont(std::shared_ptr<const Font> inFont) {
    if (inFont == font) return;
    font = std::move(inFont);
    Changed();
}

void UIText::SetFontSize(float inSize) {
    if (inSize == size) return;
    size = inSize;
    Changed();
}

void UIText::SetAlignment(TextAlign inAlign) {
    align = inAlign;
    Changed();
}

void UIText::SetVerticalAlignment(TextVerticalAlign inAlign) {
    verticalAlign = inAlign;
    Changed();
}

void UIText::SetWrap(bool inWrap) {
    wrap = inWrap;
    Changed();
}

void UIText::SetRichText(bool inRich) {
    richText = inRich;
    Changed();
}

void UIText::SetOutline(bool inOutline) {
    outline = inOutline;
    Changed();
}

void UIText::SetCharacterSpacing(float inSpacing) {
    characterSpacing = inSpacing;
    Changed();
}

void UIText::SetWordSpacing(float inSpacing) {
    wordSpacing = inSpacing;
    Changed();
}

void UIText::SetLineSpacing(float inSpacing) {
    lineSpacing = inSpacing;
    Changed();
}

void UIText::SetAutoSize(bool inOn, float inMin, float inMax) {
    autoSize = inOn;
    autoSizeMin = inMin;
    autoSizeMax = inMax;
    Changed();
}

void UIText::SetInlineSprites(std::function<std::shared_ptr<const Sprite>(std::string_view)> inLookup) {
    inlineSprites = std::move(inLookup);
    // Cached answers, misses included, came from the previous lookup and must not outlive it.
    spriteCache.clear();
    Changed();
}

std::shared_ptr<const Sprite> UIText::InlineSprite(std::string_view inName) {
    // A name that was not found is cached as null too, so it is not looked up again until
    // SetInlineSprites clears the cache.
    if (auto found = spriteCache.find(inName); found != spriteCache.end()) return found->second;
    std::shared_ptr<const Sprite> sprite;
    // The label's own lookup replaces the canvas system's entirely; when it returns null, the
    // system's is not tried.
    if (inlineSprites) {
        sprite = inlineSprites(inName);
    } else if (const auto& lookup = CanvasSystem::For(GetWorld()).InlineSprites()) {
        sprite = lookup(inName);
    }
    spriteCache.emplace(std::string(inName), sprite);
    return sprite;
}

TextSettings UIText::Settings() {
    TextSettings settings;
    // A borrowed pointer: the label's font must stay set while these settings are in use.
    settings.font = font.get();
    settings.size = size;
    settings.color = GetColor();
    settings.align = align;
    settings.verticalAlign = verticalAlign;
    settings.wrap = wrap;
    settings.richText = richText;
    settings.outline = outline;
    settings.characterSpacing = characterSpacing;
    settings.wordSpacing = wordSpacing;
    settings.lineSpacing = lineSpacing;
    settings.autoSize = autoSize;
    settings.minSize = autoSizeMin;
    settings.maxSize = autoSizeMax;
    // Reports the untrimmed size, or nothing for an unknown name. It captures this, so the
    // settings must not outlive the label.
    settings.spriteSizer = [this](std::string_view inName) -> std::optional<glm::vec2> {
        auto sprite = InlineSprite(inName);
        if (!sprite) return std::nullopt;
        return glm::vec2(static_cast<float>(sprite->width), static_cast<float>(sprite->height));
    };
    return settings;
}

const TextLayout& UIText::Layout() {
    const glm::vec2 box = Rect().Size();
    // The box and the colour are compared here because a change to either need not pass through
    // Changed. The colour matters because it goes into the settings and the laid-out glyphs carry
    // their own colours.
    if (layoutDirty || box != layoutBox || GetColor() != layoutColor) {
        layout = LayoutText(text, Settings(), box);
        layoutDirty = false;
        layoutBox = box;
        layoutColor = GetColor();
    }
    return layout;
}

float UIText::PreferredWidth() { return MeasureText(text, Settings()).x; }

// Measures afresh on each call and wraps at the current width, so set the width before asking for
// the height.
float UIText::PreferredHeight() { return MeasureText(text, Settings(), Rect().Size().x).y; }

void UIText::Populate(CanvasMesh& outMesh) {
    if (!font) return;
    const TextLayout& laid = Layout();
    const glm::vec2 origin = Rect().Rect().min;
    // Glyph positions refer to the page of the face the layout chose, so that face is used here
    // rather than the font field.
    const Font& face = *laid.drawFont;
    for (const LaidGlyph& glyph : laid.glyphs) {
        const UIRect pixels{
            {static_cast<float>(glyph.glyph->x), static_cast<float>(glyph.glyph->y)},
            {static_cast<float>(glyph.glyph->x + glyph.glyph->w), static_cast<float>(glyph.glyph->y + glyph.glyph->h)}};
        outMesh.AddRect(face.SharedPage(), UIRect::FromPositionSize(origin + glyph.min, glyph.size),
                        PagePixelsToUv(face.Page(), pixels), glyph.color);
    }
    for (const LaidSprite& laidSprite : laid.sprites) {
        auto sprite = InlineSprite(laidSprite.name);
        if (!sprite || !sprite->page) continue;
        // AddSprite may add any number of quads. Remembering the count beforehand lets the loop
        // below mark exactly the new ones, as the label's own material is a text one.
        const std::size_t first = outMesh.Quads().size();
        outMesh.AddSprite(*sprite, UIRect::FromPositionSize(origin + laidSprite.min, laidSprite.size),
                          laidSprite.color);
        for (std::size_t i = first; i < outMesh.Quads().size(); ++i) outMesh.MarkSpriteMaterial(i);
    }
}

}  // namespace brim
