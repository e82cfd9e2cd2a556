#pragma once
// Slider: a value between a minimum and a maximum, set by pressing anywhere on the track (the handle jumps
// there) and dragging. The fill covers the track up to the value and the handle stands at it; both are
// moved through their anchors, so they follow the track whatever its size. With whole numbers on, the
// value only takes integers. onValueChanged is raised whenever the value changes, by the player or by code
// (SetValueWithoutNotify is for code that is itself answering a change).

#include "base/Signal.h"
#include "engine/canvas/Selectable.h"

namespace brim {

class RectTransform;

class Slider : public Selectable, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    enum class Direction { LEFT_TO_RIGHT, RIGHT_TO_LEFT, BOTTOM_TO_TOP, TOP_TO_BOTTOM };

    Signal<float> onValueChanged;

    float Value() const { return value; }
    void SetValue(float inValue) { Set(inValue, true); }
    void SetValueWithoutNotify(float inValue) { Set(inValue, false); }
    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    void SetRange(float inMin, float inMax);
    bool WholeNumbers() const { return wholeNumbers; }
    void SetWholeNumbers(bool inOn);
    Direction GetDirection() const { return direction; }
    void SetDirection(Direction inDirection);
    // 0 at the minimum, 1 at the maximum.
    float NormalizedValue() const;
    void SetNormalizedValue(float inValue);

    // The fill's and the handle's rectangles. The track is the handle's parent (or the fill's, or the
    // slider's own rectangle).
    void SetFillRect(RectTransform* inFill);
    void SetHandleRect(RectTransform* inHandle);

    void OnPointerDown(const PointerEventData& inEvent) override;
    void OnBeginDrag(const PointerEventData& inEvent) override;
    void OnDrag(const PointerEventData& inEvent) override;
    void OnEndDrag(const PointerEventData&) override {}

private:
    void Set(float inValue, bool inNotify);
    void FollowPointer(const PointerEventData& inEvent);
    RectTransform& Track();
    void UpdateVisuals();
    int Axis() const;
    bool Reversed() const;

    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Direction direction = Direction::LEFT_TO_RIGHT;
    Handle<RectTransform> fill;
    Handle<RectTransform> handle;
};

}  // namespace brim
