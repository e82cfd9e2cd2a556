// The town's street: dragging, edge scrolling, gliding to a building, and taps passed through the scroll
// catcher to what lies under it.

#include <algorithm>
#include <cmath>

#include "core/context/GameContext.h"
#include "engine/app/App.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerEvents.h"
#include "engine/render/CameraView.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "town/Town.h"
#include "town/TownStructureSprite.h"
#include "ui/GameServices.h"
#include "ui/input/CursorController.h"
#include "ui/input/GameInputModule.h"
#include "ui/input/InputAdapter.h"
#include "ui/system/UISystem.h"
#include "ui/util/SceneUtils.h"

namespace brim {

namespace {
constexpr float SCROLL_STEP_FACTOR = 0.5f;
constexpr float TOUCH_MAX_SCROLL_SPEED = 0.2f;
constexpr float GLIDE_DECAY = 0.96f;
constexpr float GLIDE_STOP = 0.01f;
constexpr float TARGET_SPEED = 3.f;
constexpr float TARGET_SNAP = 0.03f;
// The engine's fixed-rate update that wears the glide down: fifty a second.
constexpr float FIXED_STEP = 0.02f;
}  // namespace

float Town::StreetX() const {
    const GameObject* street = townForeground.Get();
    return street ? street->transform.LocalPosition().x : 0.f;
}

void Town::SetupScrollCatcher() {
    GameObject* catcher = gameObject.Find("Btn Scroll");
    if (!catcher) return;
    objScroll = Handle<GameObject>(*catcher);
    if (GameInputModule* input = GameServices::Get().customInputModule) input->LetThrough(*catcher);
    if (auto* renderer = catcher->GetComponent<SpriteRenderer>()) Utils::SetAlpha(*renderer, 0.f);
    iaTownScroll = catcher->GetComponent<InputAdapter>();
    maxScrollSpeed = 1.f;
    if (!iaTownScroll) return;
    // The catcher covers the whole street; the hand is raised only over what a tap on it would reach.
    iaTownScroll->raisesHand = false;
    scrollDown = iaTownScroll->OnMouseDown.Connect([this] { OnTownMouseDown(); });
    scrollUp = iaTownScroll->OnMouseUp.Connect([this] { OnTownMouseUp(); });
    if (GameContext::curInteractionMode == InteractMode::TOUCH) {
        maxScrollSpeed = TOUCH_MAX_SCROLL_SPEED;
        scrollDrag = iaTownScroll->EDrag.Connect([this](const PointerEventData& inEvent) { OnTownDrag(inEvent); });
        scrollEndDrag = iaTownScroll->EEndDrag.Connect([this](const PointerEventData&) { OnTownEndDrag(); });
    }
}

void Town::ScrollTown(glm::vec3 inVelocity, float inDeltaTime) {
    GameObject* street = townForeground.Get();
    if (!street) return;
    const float k = inDeltaTime * SCROLL_STEP_FACTOR;
    const float dx = std::clamp(inVelocity.x * k, -maxScrollSpeed, maxScrollSpeed);
    glm::vec3 at = street->transform.LocalPosition();
    // The street stands on whole pixels wherever the scroll leaves it; the part of a step short of a
    // pixel waits for the next, so a slow glide still moves.
    const float wanted = std::clamp(at.x + streetSubPixel + dx, townMinX, townMaxX);
    at.x = CameraView::OnNativePixel(wanted);
    streetSubPixel = wanted - at.x;
    at.z += inVelocity.z * k;
    street->transform.SetLocalPosition(at);
}

void Town::ScrollToStructure(std::string_view inStructId, std::function<void()> inFinishHandler, bool inInstantly) {
    if (!Scrolls()) {
        if (inFinishHandler) inFinishHandler();
        return;
    }
    scrollTarget = Handle<TownStructureSprite>(GetSpriteForStructure(inStructId));
    scrollToTargetFinishCallback = std::move(inFinishHandler);
    if (inInstantly) MoveTowardsScrollTarget(1.f);
}

void Town::MoveTowardsScrollTarget(float inFraction) {
    TownStructureSprite* target = scrollTarget.Get();
    GameObject* street = townForeground.Get();
    if (!target || !street) return;
    float a = target->transform.Position().x;
    const float f = street->transform.Position().x;
    if (scrollTargetBoundsLocked) {
        const float g = f - a;
        if (g < townMinX)
            a += g - townMinX;
        else if (g > townMaxX)
            a += g - townMaxX;
    }
    glm::vec3 at = street->transform.LocalPosition();
    if (inFraction == 1.f || std::abs(a) < TARGET_SNAP) {
        scrollTarget = {};
        if (auto finish = scrollToTargetFinishCallback) finish();
        // A small building stands half a segment from the big ones, so centring it exactly would leave the
        // street, and every big building on it, half a pixel off; the street keeps to the nearest whole one.
        at.x = CameraView::OnNativePixel(at.x - a);
        streetSubPixel = 0.f;
        street->transform.SetLocalPosition(at);
        return;
    }
    float s = -(a * inFraction);
    if (std::abs(s) < TARGET_SNAP) s = s < 0.f ? -TARGET_SNAP : TARGET_SNAP;
    at.x = CameraView::OnNativePixel(at.x + s);
    street->transform.SetLocalPosition(at);
}

void Town::DisableInput() {
    if (GameObject* catcher = objScroll.Get()) catcher->SetActive(false);
    if (iaTownScroll) iaTownScroll->SetEnabled(false);
    interactionAllowed = false;
}

void Town::EnableInput() {
    if (GameObject* catcher = objScroll.Get()) catcher->SetActive(true);
    if (iaTownScroll) iaTownScroll->SetEnabled(true);
    interactionAllowed = true;
}

void Town::OnTownMouseDown() {
    townScrollVelocity = glm::vec3(0.f);
    townMouseDownAt = static_cast<float>(GetWorld().Time().time);
    townMouseDown = true;
}

void Town::OnTownMouseUp() {
    if (timeUntilTownClickReenabled > 0.f) return;
    townMouseDown = false;
    const bool tap = static_cast<float>(GetWorld().Time().time) - townMouseDownAt < TAP_SECONDS &&
                     std::hypot(lastCursorDelta.x, lastCursorDelta.y) < TAP_CURSOR_DISTANCE;
    if (!tap) return;
    timeUntilTownClickReenabled = CLICK_REENABLE_SECONDS;
    if (GameObject* catcher = objScroll.Get()) catcher->SetActive(false);
    PassTapThroughCatcher();
}

// With the catcher out of the way, the tap goes on to the building, townsperson or dungeon mouth under
// the pointer, as the player's own click would, and only where the pointer may reach just now.
void Town::PassTapThroughCatcher() {
    GameServices& services = GameServices::Get();
    if (!services.app) return;
    const glm::vec2 at = services.app->GetInput().MousePosition();
    GameObject* handler = TapTargetUnderCatcher(at);
    if (!handler) return;
    // As for any click under a restriction, the tutorial hears of it before the handler runs.
    if (services.customInputModule && services.customInputModule->PointerHitsAreRestricted())
        services.customInputModule->ClickExecutedOnRestrictedRaycast.Emit();
    PointerEventData click;
    click.position = at;
    for (const RaycastHit& hit : services.app->GetEventSystem().RaycastAll(at))
        if (hit.object && EventSystem::HandlerOf<IPointerClickHandler>(hit.object) == handler) {
            click.hit = hit;
            break;
        }
    EventSystem::Execute<IPointerClickHandler>(handler,
                                               [&](IPointerClickHandler& inTarget) { inTarget.OnPointerClick(click); });
}

GameObject* Town::TapTargetUnderCatcher(glm::vec2 inAt) const {
    GameServices& services = GameServices::Get();
    if (!services.app) return nullptr;
    const GameObject* catcher = objScroll.Get();
    for (const RaycastHit& hit : services.app->GetEventSystem().RaycastAll(inAt)) {
        if (!hit.object || hit.object == catcher) continue;
        if (services.customInputModule && services.customInputModule->PointerHitsAreRestricted() &&
            !services.customInputModule->Allows(*hit.object))
            return nullptr;
        return EventSystem::HandlerOf<IPointerClickHandler>(hit.object);
    }
    return nullptr;
}

// With a mouse over the bare catcher, the cursor shows whether a click there would reach anything.
void Town::PointCursorAtTapTarget() {
    GameServices& services = GameServices::Get();
    CursorController* cursor = services.cursorController;
    GameObject* catcher = objScroll.Get();
    if (!cursor || !services.app || !catcher) return;
    GameObject* hovered = services.app->GetEventSystem().Hovered();
    const bool menuOpen = services.uiSystem && services.uiSystem->AnyMenuOrDialogIsActive();
    if (hovered == catcher && !menuOpen && interactionAllowed) {
        const bool raise = TapTargetUnderCatcher(services.app->GetInput().MousePosition()) != nullptr;
        if (raise == handRaisedOverStreet) return;
        handRaisedOverStreet = raise;
        if (raise)
            cursor->SwitchToHoverState();
        else
            cursor->SwitchToNormalState();
        return;
    }
    if (!handRaisedOverStreet) return;
    handRaisedOverStreet = false;
    // Whatever now stands under the pointer sets the cursor itself if it answers the pointer.
    if (!hovered || !EventSystem::HandlerOf<IPointerEnterHandler>(hovered) || hovered == catcher)
        cursor->SwitchToNormalState();
}

void Town::OnTownDrag(const PointerEventData& inEvent) {
    if (!Scrolls()) return;
    townBeingDragged = true;
    const float scale = GameContext::canvasScaleFactor > 0.f ? GameContext::canvasScaleFactor : 1.f;
    lastCursorDelta = glm::vec3(inEvent.delta.x / scale, inEvent.delta.y / scale, 0.f);
    townScrollVelocity = lastCursorDelta;
    ScrollTown(lastCursorDelta, GetWorld().Time().deltaTime);
}

void Town::OnTownEndDrag() {
    townBeingDragged = false;
    lastCursorDelta = glm::vec3(0.f);
}

void Town::OnFixedUpdate() {
    if (numMajorStructures >= 4) townScrollVelocity *= GLIDE_DECAY;
}

void Town::Update() {
    const float dt = GetWorld().Time().deltaTime;
    if (timeUntilTownClickReenabled > 0.f) {
        timeUntilTownClickReenabled -= dt;
        if (timeUntilTownClickReenabled <= 0.f)
            if (GameObject* catcher = objScroll.Get()) catcher->SetActive(true);
    }
    GameServices& services = GameServices::Get();
    if (GameContext::curInteractionMode == InteractMode::MOUSE) PointCursorAtTapTarget();
    if (Scrolls() && !scrollTarget && interactionAllowed) {
        if (GameContext::curInteractionMode == InteractMode::MOUSE) {
            const bool menuOpen = services.uiSystem && services.uiSystem->AnyMenuOrDialogIsActive();
            if (!menuOpen && services.cursorController) {
                const glm::vec2 d = services.cursorController->GetNormalizedDistanceFromCenterOfScreen();
                if (std::abs(d.y) < 0.5f && std::abs(d.x) > 0.6f) {
                    townScrollVelocity.x = -(d.x * std::min(30.f * std::abs(d.x), 20.f));
                    ScrollTown(townScrollVelocity, dt);
                }
            }
        } else if (GameContext::curInteractionMode == InteractMode::TOUCH && !townBeingDragged) {
            if (std::hypot(townScrollVelocity.x, townScrollVelocity.y, townScrollVelocity.z) < GLIDE_STOP)
                townScrollVelocity = glm::vec3(0.f);
            ScrollTown(townScrollVelocity, dt);
        }
    }
    if (scrollTarget) MoveTowardsScrollTarget(dt * TARGET_SPEED);

    fixedStepTimer += dt;
    while (fixedStepTimer >= FIXED_STEP) {
        fixedStepTimer -= FIXED_STEP;
        OnFixedUpdate();
    }
}

}  // namespace brim
