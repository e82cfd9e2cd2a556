/*
 * Shows a tutorial pointer as either an arrow or a hand, each picture in a container of its own.
 * Placing calls move both containers together, so switching between arrow and hand keeps the spot.
 * Activate starts the bounce and shows the pointer, Deactivate hides and pauses it. Two clocks
 * drive the pictures: Update changes frames by elapsed time while the pointer is visible, and each
 * pass of the bounce sets both back to their first frame.
 */
#include "ui/tutorial/UITutorialArrow.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/system/UIFlags.h"
#include "ui/system/UIRenderOrder.h"

namespace brim {

namespace {

constexpr float BOUNCE_HEIGHT = 50;
// The fingertip of the hand pictures (26 by 30, the tip at pixel 9, 2 from the top left), from the
// picture's middle.
constexpr glm::vec2 HAND_TIP_IN_IMAGE{9.f - 13.f, 15.f - 2.f};
// Where the fingertip stands in its container.
constexpr glm::vec2 HAND_TIP{-30.f, -8.f};

}  // namespace

// Made directly in the world, not through UISystem::RequestMenu, so it does not join the menu
// list. Its order, 450, puts it above the menus and below the dialog boxes at 500.
UITutorialArrow& UITutorialArrow::Create(World& inWorld) {
    GameObject& object = inWorld.Create("ui_tutorial_arrow");
    object.transform.SetPosition(glm::vec3(0.f));
    auto& arrow = object.AddComponent<UITutorialArrow>();
    arrow.SetRenderOrder(UIRenderOrder::TUTORIAL_ARROW);
    arrow.SnapToUICamera();
    return arrow;
}

void UITutorialArrow::Awake() {
    SetFlags(UIFlags::PresentsOnStart | UIFlags::DontTreatAsMenu);
    UIManager::Awake();
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    // The picture names count from 1 while the lists count from 0, so "tut_pointer_a1" is
    // arrowFrames[0].
    for (int i = 1; i <= FRAMES; ++i) {
        arrowFrames.push_back(builder.GetUISprite("tut_pointer_a" + std::to_string(i)));
        handFrames.push_back(builder.GetUISprite("tut_pointer_hand_" + std::to_string(i)));
    }
    RectTransform& arrowRect = builder.AddElementTo(gameObject, "Arrow Container", 0, 0, {40, 40});
    arrowContainer = &arrowRect.gameObject;
    // The arrow's tip stands on the container's point; it bounces away from it and back.
    imgArrow = &builder.AddImageTo(*arrowContainer, arrowFrames.front(), 0, -20, false);
    imgArrow->gameObject.SetName("Img Arrow");
    // Read back from the built image, so that the bounce and Activate share one resting height.
    arrowRestY = imgArrow->transform.LocalPosition().y;
    // The picture is placed by its middle: x = -30 - (-4) = -26 and y = -8 - 13 = -21 put the
    // fingertip at (-30, -8).
    RectTransform& handRect = builder.AddElementTo(gameObject, "Hand Container", 0, 0, {40, 40});
    handContainer = &handRect.gameObject;
    // The hand's fingertip stands left of and below the container's point, by the offset the director
    // adds when it sits the hand on an element: so the finger, not the wrist, lands on what is to be tapped.
    imgHand = &builder.AddImageTo(*handContainer, handFrames.front(), HAND_TIP.x - HAND_TIP_IN_IMAGE.x,
                                  HAND_TIP.y - HAND_TIP_IN_IMAGE.y, false);
    imgHand->gameObject.SetName("Img Hand");
    // An element at the fingertip, attached to the hand picture so that it moves along with it.
    builder.AddElementTo(imgHand->gameObject, "Hand Tip", HAND_TIP_IN_IMAGE.x, HAND_TIP_IN_IMAGE.y, {2, 2});

    // Built once and left paused; Activate restarts it and Cleanup kills it. Only the arrow moves,
    // but the callback at the end of a pass resets the hand's frames as well.
    bounce = Tween().Sequence();
    bounce.Append(Tween().LocalMoveY(imgArrow->gameObject, arrowRestY - BOUNCE_HEIGHT, BOUNCE_SECONDS));
    bounce.AppendCallback([this] { ResetFrames(); });
    bounce.SetLoops(-1);
    bounce.SetAutoKill(false);
    bounce.Pause();
    ResetFrames();
}

void UITutorialArrow::ResetFrames() {
    arrowIndex = handIndex = 0;
    arrowTimer = handTimer = 0;
    imgArrow->SetSprite(arrowFrames.front());
    imgHand->SetSprite(handFrames.front());
}

// Undoes SetAnchorWithOffset: both containers return to the middle of their parent.
void UITutorialArrow::ResetAnchors() {
    for (GameObject* container : {arrowContainer, handContainer}) {
        auto* rect = container->GetComponent<RectTransform>();
        rect->SetAnchor({0.5f, 0.5f});
        rect->SetAnchoredPosition({0, 0});
    }
}

void UITutorialArrow::SendTo(float inX, float inY) {
    arrowContainer->transform.SetLocalPosition(glm::vec3(inX, inY, 0));
    handContainer->transform.SetLocalPosition(glm::vec3(inX, inY, 0));
}

// Anchors and position are copied as they stand, without converting between parents, so the spot
// matches only if the element's parent covers the same rectangle as the pointer's.
void UITutorialArrow::SetAnchorWithOffset(const RectTransform& inRt, glm::vec2 inOffset) {
    for (GameObject* container : {arrowContainer, handContainer}) {
        auto* rect = container->GetComponent<RectTransform>();
        rect->SetAnchors(inRt.AnchorMin(), inRt.AnchorMax());
        rect->SetAnchoredPosition(inRt.AnchoredPosition() + inOffset);
    }
}

// The unturned arrow serves for up and other inputs. Only the arrow's container turns, about the
// point where the tip stands, and the bounce turns with it because it moves in local space.
void UITutorialArrow::PointTo(DiscreteInput inDirection) {
    float degrees = 0;
    switch (inDirection) {
        case DiscreteInput::DOWN:
            degrees = 180;
            break;
        case DiscreteInput::LEFT:
            degrees = 90;
            break;
        case DiscreteInput::RIGHT:
            degrees = -90;
            break;
        default:
            degrees = 0;
    }
    arrowContainer->transform.SetLocalRotation(degrees);
}

void UITutorialArrow::ShowArrow() {
    imgArrow->gameObject.SetActive(true);
    imgHand->gameObject.SetActive(false);
}

void UITutorialArrow::ShowHand() {
    imgArrow->gameObject.SetActive(false);
    imgHand->gameObject.SetActive(true);
}

void UITutorialArrow::Activate() {
    // Deactivate can stop the bounce halfway, so the arrow goes back to rest before the bounce
    // starts over.
    imgArrow->transform.SetLocalY(arrowRestY);
    bounce.Restart();
    ResetFrames();
    Show();
}

void UITutorialArrow::Deactivate() {
    Hide();
    bounce.Pause();
}

void UITutorialArrow::Update() {
    UIManager::Update();
    // Both timers stand still while the pointer is hidden.
    if (!IsVisible()) return;
    const float dt = GetWorld().Time().deltaTime;
    arrowTimer += dt;
    if (arrowTimer >= ARROW_FRAME_SECONDS) {
        // The remainder is dropped, so a long step advances one frame at most. The index keeps
        // growing past the last frame until ResetFrames, which is why it is tested before use.
        arrowTimer = 0;
        ++arrowIndex;
        // Past the last frame the arrow rests on it until the bounce starts over.
        if (arrowIndex < FRAMES) imgArrow->SetSprite(arrowFrames[static_cast<std::size_t>(arrowIndex)]);
    }
    handTimer += dt;
    if (handTimer >= HAND_FRAME_SECONDS) {
        handTimer = 0;
        // The hand wraps from its last frame to the first and so keeps moving between bounces,
        // unlike the arrow.
        handIndex = (handIndex + 1) % FRAMES;
        imgHand->SetSprite(handFrames[static_cast<std::size_t>(handIndex)]);
    }
}

void UITutorialArrow::Cleanup() {
    UIManager::Cleanup();
    Deactivate();
    // The looping bounce moves the arrow image and calls back into this object, so it must not
    // outlive them.
    bounce.Kill();
}

}  // namespace brim
