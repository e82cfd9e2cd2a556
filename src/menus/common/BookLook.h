#pragma once
// The open book the town's reference screens are drawn in (the info book and what it opens): the cover
// with its two pages, the ruled frame of a page, the corner that turns a page and the ribbon tabs of a
// book's chapters. They stand with the builder's own helpers for the screens that share this look.

#include <glm/vec3.hpp>

#include "ui/builder/TextButton.h"

namespace brim {

class GameObject;
class UIImage;
class UISpriteAnimator;

struct BookLook {
    static constexpr float PAGE_X = 133;
    static constexpr float FRAME_Y = 25;

    // "book_backing" at the centre.
    static UIImage& AddBookBackingImage(GameObject& inParent);
    // "book_frame_<inFrameName>" on the left page (inSide -1) or the right (+1).
    static UIImage& AddBookFrameImage(GameObject& inParent, int inSide, const std::string& inFrameName);
    static glm::vec3 GetLeftBookFramePosition() { return {-PAGE_X, FRAME_Y, 0}; }
    static glm::vec3 GetRightBookFramePosition() { return {PAGE_X, FRAME_Y, 0}; }
    // The lower outer corner of a page, curling up and down; the right one is mirrored.
    static UISpriteAnimator& AddBookPageTurnAnim(GameObject& inParent, int inSide);
    // A ribbon tab with its label, named "Btn " and the label.
    static TextButton AddBookButtonTo(GameObject& inParent, const std::string& inLabel, float inX, float inY);
};

}  // namespace brim
