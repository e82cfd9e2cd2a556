#pragma once
// Boxes in the world for layout checks: what a rectangle covers once placed, whether one holds another,
// whether two cover each other.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/assets/Sprite.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/render/WorldRect.h"
#include "engine/scene/GameObject.h"
#include "engine/text/TextLayout.h"

namespace brim::test {

// The upright box a rectangle's four world corners span.
inline WorldRect WorldBox(const RectTransform& inRect) {
    const auto corners = inRect.WorldCorners();
    WorldRect out{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const glm::vec2& each : corners) {
        out.minX = std::min(out.minX, each.x), out.maxX = std::max(out.maxX, each.x);
        out.minY = std::min(out.minY, each.y), out.maxY = std::max(out.maxY, each.y);
    }
    return out;
}
inline WorldRect WorldBox(const GameObject& inObject) { return WorldBox(*inObject.GetComponent<RectTransform>()); }

// The box a text's laid glyphs cover in the world, not its rectangle; an empty box (min above max) for
// a text that lays no glyph.
inline WorldRect InkBox(UIText& inText) {
    const WorldRect box = WorldBox(inText.Rect());
    const glm::vec2 size = inText.Rect().SizeDelta();
    const float perX = size.x > 0.f ? (box.maxX - box.minX) / size.x : 1.f;
    const float perY = size.y > 0.f ? (box.maxY - box.minY) / size.y : perX;
    WorldRect out{1e9f, 1e9f, -1e9f, -1e9f};
    for (const LaidGlyph& glyph : inText.Layout().glyphs) {
        out.minX = std::min(out.minX, box.minX + glyph.min.x * perX);
        out.minY = std::min(out.minY, box.minY + glyph.min.y * perY);
        out.maxX = std::max(out.maxX, box.minX + (glyph.min.x + glyph.size.x) * perX);
        out.maxY = std::max(out.maxY, box.minY + (glyph.min.y + glyph.size.y) * perY);
    }
    return out;
}

// Whether a button's label keeps its letters clear of both ends of the button's frame: the rim and its
// lit lip are 6 across, and the letters stand 4 or more beyond them. Measured in the button's own pixels,
// from the frame's world height over its height in pixels, so any scale of the canvas reads alike.
inline ::testing::AssertionResult LettersClearOfEnds(UIText& inLabel, const GameObject& inButton, float inPixelsHigh) {
    constexpr float CLEAR = 10;
    const WorldRect frame = WorldBox(inButton);
    const WorldRect ink = InkBox(inLabel);
    if (ink.minX >= ink.maxX) return ::testing::AssertionFailure() << "\"" << inLabel.GetText() << "\" lays no glyph";
    const float pixel = (frame.maxY - frame.minY) / inPixelsHigh;
    const float left = (ink.minX - frame.minX) / pixel, right = (frame.maxX - ink.maxX) / pixel;
    if (left >= CLEAR && right >= CLEAR) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << inLabel.GetText() << "\" stands " << left << " and " << right
                                         << " pixels from its button's ends, under " << CLEAR;
}

// The box a picture's drawn pixels cover in the world, inside its frame (the trimmed rectangle counts y
// down from the frame's top); the whole frame for a sprite without a trimmed rectangle.
inline WorldRect DrawnBox(const UIImage& inImage) {
    const WorldRect frame = WorldBox(inImage.gameObject);
    const std::shared_ptr<const Sprite>& sprite = inImage.GetSprite();
    if (!sprite || sprite->width <= 0 || sprite->height <= 0 || sprite->rect.width <= 0 || sprite->rect.height <= 0)
        return frame;
    const float perX = (frame.maxX - frame.minX) / static_cast<float>(sprite->width);
    const float perY = (frame.maxY - frame.minY) / static_cast<float>(sprite->height);
    const float left = frame.minX + static_cast<float>(sprite->offsetX) * perX;
    const float top = frame.maxY - static_cast<float>(sprite->offsetY) * perY;
    return {left, top - static_cast<float>(sprite->rect.height) * perY,
            left + static_cast<float>(sprite->rect.width) * perX, top};
}

// Whether the outer box holds the inner one, give or take a hundredth of a unit of rounding.
inline bool Holds(const WorldRect& inOuter, const WorldRect& inInner) {
    constexpr float SLACK = 0.01f;
    return inInner.minX >= inOuter.minX - SLACK && inInner.maxX <= inOuter.maxX + SLACK &&
           inInner.minY >= inOuter.minY - SLACK && inInner.maxY <= inOuter.maxY + SLACK;
}

// Whether two boxes cover some of each other; boxes that only touch do not.
inline bool Overlap(const WorldRect& inA, const WorldRect& inB) {
    return inA.minX < inB.maxX && inB.minX < inA.maxX && inA.minY < inB.maxY && inB.minY < inA.maxY;
}

}  // namespace brim::test
