/*
 * Collects quads into items, each a draw state with a run of vertices in one shared array, and
 * then works out the order to draw them in. Adding a quad extends the last item when state and
 * sort place match, which leaves fewer items to sort. Sort orders indices only, so it has to run
 * again after quads are added.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <numeric>

namespace brim {

namespace {

bool SameValues(const PropertyBlock* inA, const PropertyBlock* inB) {
    // The same block, or none on both sides, needs no comparing; a missing block equals an empty
    // one.
    if (inA == inB) return true;
    const bool aEmpty = !inA || inA->Empty();
    const bool bEmpty = !inB || inB->Empty();
    if (aEmpty || bEmpty) return aEmpty == bEmpty;
    return *inA == *inB;
}

// Quads that may sit in one item: same draw state and same place in the sort.
bool SameItem(const DrawState& inA, const DrawState& inB) {
    return inA.sortingLayer == inB.sortingLayer && inA.order == inB.order && inA.z == inB.z && CanBatch(inA, inB);
}

}  // namespace

bool CanBatch(const DrawState& inA, const DrawState& inB) {
    // The clip rectangles count only when clipping is on, so a leftover rectangle in an unclipped
    // state does not split a batch.
    return inA.texture == inB.texture && inA.material == inB.material && inA.clipped == inB.clipped &&
           (!inA.clipped || inA.clip == inB.clip) && inA.stencil == inB.stencil && inA.stencilRef == inB.stencilRef &&
           SameValues(inA.values, inB.values);
}

std::uint32_t PackColor(const Color& inColor) {
    // Adding 0.5 before the cast rounds to the nearest byte. Opaque red packs to 0xff0000ff.
    auto byte = [](float inValue) { return static_cast<std::uint32_t>(std::clamp(inValue, 0.f, 1.f) * 255.f + 0.5f); };
    return byte(inColor.r) | byte(inColor.g) << 8 | byte(inColor.b) << 16 | byte(inColor.a) << 24;
}

std::array<SpriteVertex, 4> RectQuad(const WorldRect& inWorld, const WorldRect& inUv, Color inColor) {
    const std::uint32_t c = PackColor(inColor);
    // The pair before the colour runs from 0 to 1 across the quad whatever part of the texture
    // inUv covers.
    return {{{inWorld.minX, inWorld.minY, inUv.minX, inUv.minY, 0.f, 0.f, c},
             {inWorld.maxX, inWorld.minY, inUv.maxX, inUv.minY, 1.f, 0.f, c},
             {inWorld.maxX, inWorld.maxY, inUv.maxX, inUv.maxY, 1.f, 1.f, c},
             {inWorld.minX, inWorld.maxY, inUv.minX, inUv.maxY, 0.f, 1.f, c}}};
}

// Room for a busy battle from the start, so that the first crowded frames do not grow the storage.
DrawList::DrawList() {
    items.reserve(2048);
    sorted.reserve(2048);
    vertices.reserve(4 * 4096);
}

// Clearing a vector keeps its capacity, so the next fill reuses the storage.
void DrawList::Clear() {
    items.clear();
    sorted.clear();
    vertices.clear();
}

void DrawList::AddQuad(const DrawState& inState, std::span<const SpriteVertex, 4> inCorners) {
    AddQuads(inState, std::span<const SpriteVertex>(inCorners));
}

void DrawList::AddQuads(const DrawState& inState, std::span<const SpriteVertex> inVertices) {
    if (inVertices.empty()) return;
    const auto first = static_cast<std::uint32_t>(vertices.size());
    // Only whole quads are taken: of six vertices, the first four go in.
    const auto count = static_cast<std::uint32_t>(inVertices.size() / 4 * 4);
    vertices.insert(vertices.end(), inVertices.begin(), inVertices.begin() + count);
    // Only the last item is tried, because an item is one unbroken run of vertices and new ones
    // land at the end.
    if (!items.empty() && SameItem(items.back().state, inState) &&
        items.back().firstVertex + items.back().vertexCount == first) {
        items.back().vertexCount += count;
        return;
    }
    items.push_back({.state = inState, .firstVertex = first, .vertexCount = count});
}

void DrawList::Sort() {
    sorted.resize(items.size());
    std::iota(sorted.begin(), sorted.end(), 0u);
    // The index breaks every tie, so this ordinary sort is stable and needs no scratch memory.
    std::sort(sorted.begin(), sorted.end(), [this](std::uint32_t inA, std::uint32_t inB) {
        const DrawState& a = items[inA].state;
        const DrawState& b = items[inB].state;
        if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
        if (a.order != b.order) return a.order < b.order;
        // Larger z goes first, so z 2 is drawn before z 1 within the same layer and order.
        if (a.z != b.z) return a.z > b.z;
        return inA < inB;
    });
}

}  // namespace brim
