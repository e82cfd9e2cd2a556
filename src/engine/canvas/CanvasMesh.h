#pragma once
// The quads a canvas graphic draws, in its own space (interface pixels, the pivot at the origin), each
// with the page it samples and its texture coordinates (u right, v up, 0..1 over the page). A graphic
// builds its mesh only when it changed; the canvas places it in the world every frame.

#include <array>
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/canvas/UIRect.h"
#include "engine/scene/Color.h"

namespace brim {

struct CanvasQuad {
    std::shared_ptr<const TexturePage> page;  // none: a solid colour
    std::array<glm::vec2, 4> position;        // counter-clockwise from the lower left
    std::array<glm::vec2, 4> uv;
    Color color = Color::White();
    bool spriteMaterial = false;  // drawn with the canvas's sprite material whatever the graphic's is
};

class CanvasMesh {
public:
    void Clear() { quads.clear(); }
    bool Empty() const { return quads.empty(); }
    const std::vector<CanvasQuad>& Quads() const { return quads; }

    // An axis-aligned quad over inRect showing inUv of inPage.
    void AddRect(const std::shared_ptr<const TexturePage>& inPage, const UIRect& inRect, const UIRect& inUv,
                 Color inColor);
    // An axis-aligned quad showing the part of a sprite's pixels given in page pixels (y down).
    void AddSpriteRect(const Sprite& inSprite, const UIRect& inRect, const UIRect& inPagePixels, Color inColor);
    // A whole sprite whose untrimmed frame covers inFrame; its trimmed margins stay empty.
    void AddSprite(const Sprite& inSprite, const UIRect& inFrame, Color inColor);
    void Add(const CanvasQuad& inQuad) { quads.push_back(inQuad); }
    void MarkSpriteMaterial(std::size_t inQuad) { quads[inQuad].spriteMaterial = true; }

private:
    std::vector<CanvasQuad> quads;
};

// The texture coordinates of page pixels (x right, y down from the page's top) on the page.
UIRect PagePixelsToUv(const TexturePage& inPage, const UIRect& inPixels);

}  // namespace brim
