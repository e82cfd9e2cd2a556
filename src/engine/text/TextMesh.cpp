/*
 * Keeps a laid-out text and draws it as quads in the world. Setters that change the layout only
 * mark it dirty; LocalBounds and Submit rebuild it through Relayout before they read it, so
 * several changes cost one layout. Colour, material and sorting are read in Submit and need no new
 * layout. The object sits in its world's draw registry while enabled.
 */
#include "engine/text/TextMesh.h"

#include <glm/vec4.hpp>
#include <limits>

#include "engine/render/DrawRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace brim {

namespace {
constexpr float PIXELS_PER_UNIT = 100.f;
constexpr float PIXELS_PER_SIZE = 10.f;  // a size of 1 is a tenth of a world unit
}  // namespace

TextMesh::~TextMesh() {
    // An object destroyed while still enabled would otherwise leave the registry a dangling
    // pointer; the flag skips this when OnDisable has already removed it.
    if (registered) DrawRegistry::ForWorld(GetWorld()).Remove(static_cast<IDrawable*>(this));
}

void TextMesh::OnEnable() {
    DrawRegistry::ForWorld(GetWorld()).Add(static_cast<IDrawable*>(this));
    registered = true;
}

void TextMesh::OnDisable() {
    DrawRegistry::ForWorld(GetWorld()).Remove(static_cast<IDrawable*>(this));
    registered = false;
}

void TextMesh::SetText(std::string inText) {
    if (inText == text) return;
    text = std::move(inText);
    dirty = true;
}

void TextMesh::SetFont(std::shared_ptr<const Font> inFont) {
    if (inFont == font) return;
    font = std::move(inFont);
    // The old font may be freed by now while the layout still points at its glyphs; this flag
    // makes sure that the layout is rebuilt before LocalBounds or Submit reads it.
    dirty = true;
}

void TextMesh::SetFontSize(float inSize) {
    if (inSize == fontSize) return;
    fontSize = inSize;
    dirty = true;
}

void TextMesh::SetAlignment(TextAlign inAlign) {
    if (inAlign == align) return;
    align = inAlign;
    dirty = true;
}

void TextMesh::SetOutline(bool inOutline) {
    if (inOutline == outline) return;
    outline = inOutline;
    dirty = true;
}

int TextMesh::DrawLayer() const { return gameObject.Layer(); }

void TextMesh::Relayout() {
    // Cleared even when there is nothing to lay out, so an empty text is not tried again each
    // frame.
    dirty = false;
    layout = {};
    if (!font || text.empty()) return;
    TextSettings settings{.font = font.get(),
                          .size = fontSize * PIXELS_PER_SIZE,
                          .align = align,
                          .verticalAlign = TextVerticalAlign::MIDDLE,
                          .wrap = false,
                          .richText = true,
                          .outline = outline};
    // The box is exactly the text's size, so align only matters between lines of different width,
    // and the offset below places the whole.
    const glm::vec2 box = MeasureText(text, settings);
    layout = LayoutText(text, settings, box);
    // Centred on the object; left or right alignment puts that edge there instead.
    const float anchorX = align == TextAlign::LEFT ? 0.f : align == TextAlign::RIGHT ? box.x : box.x / 2.f;
    // A centred box of 200 by 40 pixels gives (-1, -0.2).
    offset = glm::vec2(-anchorX, -box.y / 2.f) / PIXELS_PER_UNIT;
}

WorldRect TextMesh::LocalBounds() {
    if (dirty) Relayout();
    if (layout.glyphs.empty()) return {};
    // Starts inside out so that the first glyph sets all four edges.
    WorldRect bounds{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                     std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const LaidGlyph& glyph : layout.glyphs) {
        const glm::vec2 min = glyph.min / PIXELS_PER_UNIT + offset;
        const glm::vec2 max = (glyph.min + glyph.size) / PIXELS_PER_UNIT + offset;
        bounds = {std::min(bounds.minX, min.x), std::min(bounds.minY, min.y), std::max(bounds.maxX, max.x),
                  std::max(bounds.maxY, max.y)};
    }
    return bounds;
}

void TextMesh::Submit(DrawPass& ioPass) {
    if (color.a <= 0.f) return;
    if (dirty) Relayout();
    if (layout.glyphs.empty() || !layout.drawFont) return;
    const Font& face = *layout.drawFont;
    const glm::mat4& toWorld = transform.LocalToWorld();
    const std::uint32_t packed = PackColor(color);
    const float pageWidth = static_cast<float>(std::max(1, face.Page().Width()));
    const float pageHeight = static_cast<float>(std::max(1, face.Page().Height()));
    scratch.clear();
    for (const LaidGlyph& laid : layout.glyphs) {
        const Glyph& g = *laid.glyph;
        const glm::vec2 min = laid.min / PIXELS_PER_UNIT + offset;
        const glm::vec2 max = (laid.min + laid.size) / PIXELS_PER_UNIT + offset;
        const float u0 = static_cast<float>(g.x) / pageWidth, u1 = static_cast<float>(g.x + g.w) / pageWidth;
        // Glyph rows count from the top of the page and v from the bottom: on a page 256 high, y
        // 64 and h 32 give 0.75 and 0.625.
        const float vTop = 1.f - static_cast<float>(g.y) / pageHeight;
        const float vBottom = 1.f - static_cast<float>(g.y + g.h) / pageHeight;
        const glm::vec2 corners[4] = {{min.x, min.y}, {max.x, min.y}, {max.x, max.y}, {min.x, max.y}};
        const glm::vec2 uvs[4] = {{u0, vBottom}, {u1, vBottom}, {u1, vTop}, {u0, vTop}};
        for (int i = 0; i < 4; ++i) {
            const glm::vec4 world = toWorld * glm::vec4(corners[i], 0.f, 1.f);
            // The two numbers before the colour mark the corner within the quad, from (0, 0) at
            // the lower left to (1, 1) at the upper right.
            scratch.push_back(
                {world.x, world.y, uvs[i].x, uvs[i].y, i == 1 || i == 2 ? 1.f : 0.f, i >= 2 ? 1.f : 0.f, packed});
        }
    }
    DrawState state{.texture = &face.Page().GpuTexture(),
                    .material = material.get(),
                    .sortingLayer = sortingLayer,
                    .order = sortingOrder,
                    .z = transform.Position().z};
    ioPass.list.AddQuads(state, scratch);
}

}  // namespace brim
