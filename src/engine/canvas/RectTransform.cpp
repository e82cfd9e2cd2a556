/*
 * Turns anchors, pivot and size into the local position of the object's transform and back. The
 * anchored position is not stored: it is the local position less appliedReference, the anchor
 * point the transform was last placed against. Setters that move that point and keep the anchored
 * position therefore read it first, then recompute the reference and place again. Changed then
 * passes the new rectangle down to the child rectangles.
 */
#include "engine/canvas/RectTransform.h"

namespace brim {

RectTransform::ParentFrame RectTransform::Frame() const {
    const GameObject* parent = gameObject.Parent();
    const RectTransform* parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
    if (!parentRect) return {};
    const glm::vec2 size = parentRect->Size();
    return {size, -parentRect->pivot * size};
}

glm::vec2 RectTransform::Reference(const ParentFrame& inFrame) const {
    // With anchors apart, the pivot picks the point between them: in a parent spanning -200 to
    // 200, anchors 0 and 1 with pivot 0.25 give -100.
    return inFrame.min + inFrame.size * (anchorMin + (anchorMax - anchorMin) * pivot);
}

glm::vec2 RectTransform::AppliedReference() const {
    GameObject* parent = gameObject.Parent();
    if (!placed || appliedParent.Get() != parent) {
        // Under another parent the reference is taken anew without moving the transform, so the
        // anchored position may change instead.
        appliedReference = Reference(Frame());
        appliedParent = parent;
        placed = true;
    }
    return appliedReference;
}

glm::vec2 RectTransform::AnchoredPosition() const { return glm::vec2(transform.LocalPosition()) - AppliedReference(); }

void RectTransform::Place(glm::vec2 inAnchoredPosition) {
    const glm::vec3 local = transform.LocalPosition();
    const glm::vec2 target = AppliedReference() + inAnchoredPosition;
    if (target != glm::vec2(local)) transform.SetLocalPosition(glm::vec3(target, local.z));
}

void RectTransform::SetAnchoredPosition(glm::vec2 inPosition) { Place(inPosition); }

void RectTransform::SetAnchors(glm::vec2 inMin, glm::vec2 inMax) {
    if (inMin == anchorMin && inMax == anchorMax) return;
    const glm::vec2 anchored = AnchoredPosition();
    anchorMin = inMin;
    anchorMax = inMax;
    appliedReference = Reference(Frame());
    Place(anchored);
    Changed();
}

void RectTransform::Stretch() {
    anchorMin = glm::vec2(0.f);
    anchorMax = glm::vec2(1.f);
    sizeDelta = glm::vec2(0.f);
    appliedReference = Reference(Frame());
    appliedParent = gameObject.Parent();
    placed = true;
    Place(glm::vec2(0.f));
    Changed();
}

void RectTransform::SetPivot(glm::vec2 inPivot) {
    if (inPivot == pivot) return;
    const glm::vec2 anchored = AnchoredPosition();
    pivot = inPivot;
    appliedReference = Reference(Frame());
    Place(anchored);
    Changed();
}

void RectTransform::SetSizeDelta(glm::vec2 inSizeDelta) {
    if (inSizeDelta == sizeDelta) return;
    sizeDelta = inSizeDelta;
    Changed();
}

void RectTransform::SetOffsetMin(glm::vec2 inOffset) {
    const glm::vec2 offsetMax = OffsetMax();
    const glm::vec2 size = offsetMax - inOffset;
    // The upper-right corner stays put: with offsets -50 and 50 and pivot 0.5, a new minimum of
    // -20 gives size 70 and anchored position 15, so the maximum is still 15 + 35 = 50.
    Place(inOffset + size * pivot);
    SetSizeDelta(size);
}

void RectTransform::SetOffsetMax(glm::vec2 inOffset) {
    const glm::vec2 offsetMin = OffsetMin();
    const glm::vec2 size = inOffset - offsetMin;
    Place(offsetMin + size * pivot);
    SetSizeDelta(size);
}

void RectTransform::SpanAlong(int inAxis, float inMin, float inMax) {
    glm::vec2 low = anchorMin, high = anchorMax;
    low[inAxis] = inMin;
    high[inAxis] = inMax;
    SetAnchors(low, high);
    glm::vec2 offsetLow = OffsetMin(), offsetHigh = OffsetMax();
    offsetLow[inAxis] = offsetHigh[inAxis] = 0.f;
    SetOffsetMin(offsetLow);
    SetOffsetMax(offsetHigh);
}

glm::vec2 RectTransform::Size() const { return Frame().size * (anchorMax - anchorMin) + sizeDelta; }

void RectTransform::SetSize(glm::vec2 inSize) { SetSizeDelta(inSize - Frame().size * (anchorMax - anchorMin)); }

UIRect RectTransform::Rect() const {
    const glm::vec2 size = Size();
    return UIRect::FromPositionSize(-pivot * size, size);
}

std::array<glm::vec2, 4> RectTransform::WorldCorners() const {
    const UIRect rect = Rect();
    const glm::vec2 corners[4] = {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
    std::array<glm::vec2, 4> result;
    for (int i = 0; i < 4; ++i) result[i] = glm::vec2(transform.TransformPoint(glm::vec3(corners[i], 0.f)));
    return result;
}

glm::vec2 RectTransform::WorldToLocal(glm::vec2 inWorld) const {
    return glm::vec2(transform.InverseTransformPoint(glm::vec3(inWorld, 0.f)));
}

// Reaches direct children that have a RectTransform; a plain object in between ends the chain.
void RectTransform::Changed() {
    ++revision;
    for (GameObject* child : gameObject.Children()) {
        if (auto* childRect = child->GetComponent<RectTransform>()) childRect->ParentChanged();
    }
}

void RectTransform::ParentChanged() {
    GameObject* parent = gameObject.Parent();
    if (placed && appliedParent.Get() == parent) {
        // Must be read against the old reference: the parent's Size() already returns the new
        // value, and this difference is what keeps the child's offset from its anchors.
        const glm::vec2 anchored = glm::vec2(transform.LocalPosition()) - appliedReference;
        appliedReference = Reference(Frame());
        Place(anchored);
    } else {
        AppliedReference();
    }
    // A child with both anchors at one point keeps its size, so its own children need no update.
    if (anchorMin != anchorMax) Changed();
}

}  // namespace brim
