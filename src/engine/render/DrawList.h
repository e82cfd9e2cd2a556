#pragma once
// What one camera will draw this frame, as textured quads: sprites, world text and canvases all add theirs
// here. Sort orders them by sorting layer, then order, then distance (farther first), then the order they
// were added in, which is what lets an effect stand between two menus: order decides, not kind. The list
// keeps its storage from frame to frame, so a frame of the same size allocates nothing.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/WorldRect.h"
#include "engine/scene/Color.h"

namespace brim {

struct SpriteVertex {
    float x = 0.f, y = 0.f;            // world units
    float u = 0.f, v = 0.f;            // texture coordinates, v up
    float s = 0.f, t = 0.f;            // where the vertex lies in its own picture, 0..1 from the bottom left, whatever
                                       // part of an atlas page the picture takes: for effects drawn across a sprite
    std::uint32_t color = 0xffffffff;  // PackColor
};

// Sprite masks: a mask's quads raise the stencil where they are opaque, its contents draw where the stencil
// equals their depth of nesting, and the mask's quads drawn once more with DECREMENT close it.
enum class StencilMode : std::uint8_t { NONE, INCREMENT, DECREMENT, EQUAL };

struct DrawState {
    const Texture* texture = nullptr;
    const Material* material = nullptr;
    const PropertyBlock* values = nullptr;  // the renderer's own values, or none
    int sortingLayer = 0;
    int order = 0;
    float z = 0.f;  // world depth; at equal orders the farther quad is drawn first
    bool clipped = false;
    WorldRect clip;  // world units; rectangle masks of scroll views
    StencilMode stencil = StencilMode::NONE;
    std::uint8_t stencilRef = 0;
};

class DrawList {
public:
    struct Item {
        DrawState state;
        std::uint32_t firstVertex = 0;
        std::uint32_t vertexCount = 0;
    };

    DrawList();
    void Clear();
    // Four corners, counter-clockwise from the bottom left.
    void AddQuad(const DrawState& inState, std::span<const SpriteVertex, 4> inCorners);
    // Any number of quads of one state, four vertices each.
    void AddQuads(const DrawState& inState, std::span<const SpriteVertex> inVertices);
    void Sort();

    const std::vector<Item>& Items() const { return items; }
    const std::vector<std::uint32_t>& SortedItems() const { return sorted; }  // indices into Items
    const std::vector<SpriteVertex>& Vertices() const { return vertices; }
    std::size_t QuadCount() const { return vertices.size() / 4; }

private:
    std::vector<Item> items;
    std::vector<std::uint32_t> sorted;
    std::vector<SpriteVertex> vertices;
};

// A colour as the four bytes r, g, b, a in memory order (straight alpha), as vertices carry it.
std::uint32_t PackColor(const Color& inColor);

// Whether two quads of these states may go to the card in one draw call.
bool CanBatch(const DrawState& inA, const DrawState& inB);

// An upright quad covering inWorld (minX, minY, maxX, maxY) showing the texture rectangle inUv (same order,
// v up), corners counter-clockwise from the bottom left.
std::array<SpriteVertex, 4> RectQuad(const WorldRect& inWorld, const WorldRect& inUv, Color inColor);

}  // namespace brim
