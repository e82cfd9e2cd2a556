#pragma once
// Scrollbar: a handle that slides in its track (the handle's parent) to show and set how far a scroll
// view has scrolled. Its size is the part of the content in view, its value how far along the handle
// stands (0 at the start of the direction). Dragging the handle moves it with the pointer; pressing the
// track beside the handle pages towards the press. Only the anchors along its axis are the scrollbar's;
// the handle's width across the axis is the owner's to set.

#include "base/Signal.h"
#include "engine/canvas/Selectable.h"

namespace brim {

class RectTransform;

class Scrollbar : public Selectable, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    enum class Direction { TOP_TO_BOTTOM, BOTTOM_TO_TOP, LEFT_TO_RIGHT, RIGHT_TO_LEFT };

    Signal<float> onValueChanged;

    float Value() const { return value; }
    void SetValue(float inValue) { Set(inValue, true); }
    void SetValueWithoutNotify(float inValue) { Set(inValue, false); }
    float Size() const { return size; }
    void SetSize(float inSize);
    Direction GetDirection() const { return direction; }
    void SetDirection(Direction inDirection);

    RectTransform* HandleRect() const { return handle.Get(); }
    void SetHandleRect(RectTransform* inHandle);
    // On: while the whole content is in view the handle is out of sight, leaving the bare track, instead
    // of filling the track from end to end.
    void SetHidesHandleWhenAllInView(bool inHides);

    void OnPointerDown(const PointerEventData& inEvent) override;
    void OnBeginDrag(const PointerEventData& inEvent) override;
    void OnDrag(const PointerEventData& inEvent) override;
    void OnEndDrag(const PointerEventData&) override { dragging = false; }

private:
    void Set(float inValue, bool inNotify);
    void UpdateVisuals();
    // Only a bar that hides its handle while all is in view may have put one out of sight; a handle of
    // any other bar stays as its owner left it.
    void ShowIfHiddenByThisBar(RectTransform& ioHandle) const;
    RectTransform* Track() const;
    int Axis() const;
    bool Reversed() const;
    // Where along the track (0..1 in the direction) a window pixel lies, or none.
    std::optional<float> TrackFraction(glm::vec2 inScreen) const;

    float value = 0;
    float size = 0.2f;
    Direction direction = Direction::TOP_TO_BOTTOM;
    Handle<RectTransform> handle;
    bool dragging = false;
    bool hidesHandleWhenAllInView = false;
    float grabOffset = 0;  // from the handle's start to the pointer, as a fraction of the track
};

}  // namespace brim
