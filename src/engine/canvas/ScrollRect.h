#pragma once
// ScrollRect: a viewport onto content larger than itself. The player drags the content (it keeps moving
// and slows down after a fling), turns the mouse wheel, or moves an attached scrollbar. The scroll offset
// is how far the content has moved from its start, in interface pixels along each axis: down for the
// vertical axis, right for the horizontal one. Its range runs from 0 to the content's length less the
// viewport's.
//   ELASTIC       dragging past an end stretches and springs back when let go;
//   CLAMPED       the content never leaves its range;
//   UNRESTRICTED  no ends at all.
// The wheel stays within the range whatever the movement. onValueChanged is raised whenever the content
// moves, with the normalized position (0 at the start, 1 at the end).

#include "base/Signal.h"
#include "engine/canvas/RectTransform.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"

namespace brim {

class Scrollbar;

class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class Movement { UNRESTRICTED, ELASTIC, CLAMPED };

    Signal<glm::vec2> onValueChanged;

    RectTransform* Content() const { return content.Get(); }
    void SetContent(RectTransform* inContent) { content = inContent; }
    // The visible window: this object's own rectangle unless another is set.
    RectTransform& Viewport();
    void SetViewport(RectTransform* inViewport) { viewport = inViewport; }

    bool Horizontal() const { return horizontal; }
    bool Vertical() const { return vertical; }
    void SetAxes(bool inHorizontal, bool inVertical) { horizontal = inHorizontal, vertical = inVertical; }
    Movement MovementType() const { return movement; }
    void SetMovementType(Movement inMovement) { movement = inMovement; }
    void SetElasticity(float inSeconds) { elasticity = inSeconds; }
    void SetInertia(bool inOn) { inertia = inOn; }
    // The share of its speed a fling keeps after a second.
    void SetDecelerationRate(float inRate) { decelerationRate = inRate; }
    // Interface pixels a wheel notch scrolls.
    void SetScrollSensitivity(float inPixels) { scrollSensitivity = inPixels; }
    float ScrollSensitivity() const { return scrollSensitivity; }
    // Off: the content no longer follows drags (the wheel and the scrollbar still move it).
    void SetDraggable(bool inOn);
    bool Draggable() const { return draggable; }

    void SetVerticalScrollbar(Scrollbar* inScrollbar);
    void SetHorizontalScrollbar(Scrollbar* inScrollbar);

    glm::vec2 Offset() const;
    void SetOffset(glm::vec2 inOffset);
    glm::vec2 Range() const;
    // 0 at the start, 1 at the end of each axis (0 while the content fits the viewport).
    glm::vec2 NormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 inPosition);
    glm::vec2 Velocity() const { return velocity; }
    void StopMovement() { velocity = glm::vec2(0.f); }
    bool IsDragging() const { return dragging; }

    void OnBeginDrag(const PointerEventData& inEvent) override;
    void OnDrag(const PointerEventData& inEvent) override;
    void OnEndDrag(const PointerEventData& inEvent) override;
    void OnScroll(const PointerEventData& inEvent) override;

protected:
    void LateUpdate() override;

private:
    struct Extent {
        glm::vec2 offset{0.f};
        glm::vec2 range{0.f};
        glm::vec2 view{0.f};
    };
    Extent Measure() const;
    void MoveTo(glm::vec2 inOffset);
    void UpdateScrollbars();
    void Attach(int inAxis, Scrollbar* inScrollbar);
    bool AxisOn(int inAxis) const { return inAxis == 0 ? horizontal : vertical; }

    Handle<RectTransform> content;
    Handle<RectTransform> viewport;
    Handle<Scrollbar> bars[2];  // across, up
    ScopedConnection barConnections[2];
    bool horizontal = false;
    bool vertical = true;
    Movement movement = Movement::ELASTIC;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 20.f;
    bool draggable = true;

    bool dragging = false;
    glm::vec2 dragStartPointer{0.f};
    glm::vec2 dragStartOffset{0.f};
    glm::vec2 velocity{0.f};
    glm::vec2 previousOffset{0.f};
    bool updatingScrollbars = false;
};

}  // namespace brim
