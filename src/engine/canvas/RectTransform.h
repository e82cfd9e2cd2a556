#pragma once
// RectTransform: the rectangle an interface element takes within its parent's rectangle. Two anchors
// (fractions of the parent's rectangle) say what the element hangs on; with both anchors at one point the
// element keeps its size and moves with that point, with anchors apart it stretches with the parent. The
// pivot (a fraction of the element's own rectangle) is the point that the object's transform stands on,
// the point it turns and scales about.
//
// The object's Transform stays the truth about where the element is, so tweens and code that move the
// transform move the element: the anchored position is read off the local position as the offset of the
// pivot from its anchor point. When a parent's rectangle changes size, each child keeps its anchored
// position (its transform moves with its anchors) and stretching children change size in turn, all the
// way down. An element moved under another parent keeps its local position.
//
// All values are interface pixels; a parent without a RectTransform counts as an empty rectangle at its
// origin, so there the anchored position is the local position and the size is the size delta.

#include <array>
#include <glm/vec2.hpp>

#include "engine/canvas/UIRect.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenTargets.h"

namespace brim {

// Resize tweens act on its size (ISizeTarget).
class RectTransform : public Component, public ISizeTarget {
public:
    glm::vec2 AnchorMin() const { return anchorMin; }
    glm::vec2 AnchorMax() const { return anchorMax; }
    void SetAnchorMin(glm::vec2 inAnchor) { SetAnchors(inAnchor, anchorMax); }
    void SetAnchorMax(glm::vec2 inAnchor) { SetAnchors(anchorMin, inAnchor); }
    // Keeps the anchored position and size delta, so the element moves (and may change size).
    void SetAnchors(glm::vec2 inMin, glm::vec2 inMax);
    void SetAnchor(glm::vec2 inPoint) { SetAnchors(inPoint, inPoint); }
    // Anchors over the whole parent and no offsets: the element covers its parent.
    void Stretch();

    glm::vec2 Pivot() const { return pivot; }
    // Keeps the anchored position: the rectangle moves around the pivot.
    void SetPivot(glm::vec2 inPivot);

    glm::vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(glm::vec2 inSizeDelta);

    glm::vec2 AnchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 inPosition);

    // The lower-left and upper-right corners relative to their anchors.
    glm::vec2 OffsetMin() const { return AnchoredPosition() - sizeDelta * pivot; }
    glm::vec2 OffsetMax() const { return AnchoredPosition() + sizeDelta * (glm::vec2(1.f) - pivot); }
    void SetOffsetMin(glm::vec2 inOffset);
    void SetOffsetMax(glm::vec2 inOffset);

    // Along one axis (0 across, 1 up) the element spans the fractions inMin to inMax of its parent, with no
    // offsets; the other axis stays as it is. Fills, handles and bars are moved this way.
    void SpanAlong(int inAxis, float inMin, float inMax);

    // The rectangle's size, and setting it with the anchors as they are.
    glm::vec2 Size() const;
    void SetSize(glm::vec2 inSize) override;
    glm::vec2 GetSize() const override { return Size(); }
    void SetWidth(float inWidth) { SetSize({inWidth, Size().y}); }
    void SetHeight(float inHeight) { SetSize({Size().x, inHeight}); }

    // The rectangle in the element's own space: the pivot is the origin.
    UIRect Rect() const;
    // Corners in world space, counter-clockwise from the lower left.
    std::array<glm::vec2, 4> WorldCorners() const;
    // The world point inWorld in the element's own space.
    glm::vec2 WorldToLocal(glm::vec2 inWorld) const;
    bool ContainsWorldPoint(glm::vec2 inWorld) const { return Rect().Contains(WorldToLocal(inWorld)); }

    // Counts every change of this rectangle's size or place within its own space, so that what is drawn
    // from it knows when to build again.
    unsigned Revision() const { return revision; }

private:
    struct ParentFrame {
        glm::vec2 size{0.f};
        glm::vec2 min{0.f};  // the parent rectangle's lower-left corner in the parent's space
    };
    ParentFrame Frame() const;
    glm::vec2 Reference(const ParentFrame& inFrame) const;
    // The anchor reference the transform was last placed against; adopted anew under a new parent.
    glm::vec2 AppliedReference() const;
    void Place(glm::vec2 inAnchoredPosition);
    // This rectangle changed: children follow.
    void Changed();
    void ParentChanged();

    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 sizeDelta{100.f};
    mutable glm::vec2 appliedReference{0.f};
    mutable Handle<GameObject> appliedParent;
    mutable bool placed = false;
    unsigned revision = 0;
};

}  // namespace brim
