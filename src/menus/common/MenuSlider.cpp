/*
 * Assembles a slider from nested canvas elements and hands its moving parts to a Slider component.
 * The root holds the track, and the track holds the fill and the sliding area in which the knob
 * stands. The Slider sits on the root and is attached last, once the fill, the knob and the knob's
 * image exist to be given to it.
 */
#include "menus/common/MenuSlider.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/UIImage.h"
#include "engine/scene/GameObject.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"

namespace brim {

namespace {

constexpr glm::vec2 TRACK_SIZE = {150, 10};
constexpr glm::vec2 KNOB_SIZE = {16, 18};

}  // namespace

Slider& AddMenuSliderTo(GameObject& inParent, const std::string& inName, float inX, float inY, float inValue) {
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    // Twelve more than the track's height: the root is 150 by 22.
    RectTransform& root = builder.AddElementTo(inParent, inName, inX, inY, TRACK_SIZE + glm::vec2(0, 12));
    // The root takes the pointer over the whole row, a little taller than the track, so a thumb finds it.
    root.gameObject.AddComponent<UIImage>(builder.InvisibleSprite());
    RectTransform& track = builder.AddElementTo(root.gameObject, "Track", 0, 0, TRACK_SIZE);
    auto& trackImage = track.gameObject.AddComponent<UIImage>(builder.GetUISprite("slider_track"), ImageType::SLICED);
    // Track, fill and knob all let the pointer through, so a press lands on the root, where the
    // Slider is.
    trackImage.SetRaycastTarget(false);
    RectTransform& fill = builder.AddElementTo(track.gameObject, "Fill", 0, 0);
    fill.Stretch();
    auto& fillImage = fill.gameObject.AddComponent<UIImage>(builder.GetUISprite("slider_fill"), ImageType::SLICED);
    fillImage.SetRaycastTarget(false);
    RectTransform& slidingArea = builder.AddElementTo(track.gameObject, "Handle Slide Area", 0, 0);
    slidingArea.Stretch();
    RectTransform& knob = builder.AddElementTo(slidingArea.gameObject, "Handle", 0, 0, KNOB_SIZE);
    knob.SetAnchors({0, 0}, {0, 1});
    // The anchors span the area's full height, so the y here is added to it: 10 + (18 - 10) gives
    // the knob its 18. Across, both anchors are at 0 and 16 is the plain width.
    knob.SetSizeDelta({KNOB_SIZE.x, KNOB_SIZE.y - TRACK_SIZE.y});
    auto& knobImage = knob.gameObject.AddComponent<UIImage>(builder.GetUISprite("slider_handle"));
    knobImage.SetRaycastTarget(false);

    auto& slider = root.gameObject.AddComponent<Slider>();
    slider.SetTargetGraphic(&knobImage);
    slider.SetFillRect(&fill);
    slider.SetHandleRect(&knob);
    slider.SetRange(0, 100);
    // Sets the starting value without telling listeners, since this is no change made by the
    // player.
    slider.SetValueWithoutNotify(inValue);
    root.gameObject.SetTag("ReceivesUIRaycasts");
    return slider;
}

}  // namespace brim
