/*
 * Draws one image over the whole screen and tweens its alpha, so that a change of screen can be
 * hidden behind black or white. The Show and FadeFrom calls for a colour first drop the tween in
 * hand, then have Cover set the sprite, camera and sorting order; the FadeFrom calls go on to
 * FadeOut. The one tween handle is shared state, and what it holds is what IsFading reports. Init
 * must run before a covering call, which uses the canvas and the image without a check.
 */
#include "ui/screens/TransitionController.h"

#include "core/context/GameContext.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/UIImage.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace brim {

TransitionController& TransitionController::Create(GameObject& inObject, std::shared_ptr<const Sprite> inBlack,
                                                   std::shared_ptr<const Sprite> inWhite) {
    inObject.AddComponent<Canvas>();
    GameObject& image = inObject.AddChild("Main Image");
    image.AddComponent<RectTransform>().Stretch();
    auto& picture = image.AddComponent<UIImage>(inBlack);
    picture.SetRaycastTarget(false);
    auto& controller = inObject.AddComponent<TransitionController>();
    // The sprite is moved only here, after the image was built from it; moved earlier, the image
    // would get an empty pointer.
    controller.blackSprite = std::move(inBlack);
    controller.whiteSprite = std::move(inWhite);
    return controller;
}

void TransitionController::Init() {
    canvas = gameObject.GetComponent<Canvas>();
    if (GameObject* image = gameObject.Find("Main Image")) mainImage = image->GetComponent<UIImage>();
    if (canvas) canvas->SetPixelPerfect(GameContext::PIXEL_PERFECT_CANVASES);
    gameObject.SetActive(true);
}

void TransitionController::Show() {
    canvas->SetEnabled(true);
    mainImage->SetAlpha(1.f);
}

void TransitionController::Cover(const std::shared_ptr<const Sprite>& inSprite, bool inOverUI, float inAlpha) {
    canvas->SetEnabled(true);
    mainImage->SetSprite(inSprite);
    // Over the interface the cover draws in front of every camera, only the cursor above it. Under it, it
    // must draw with the interface camera, among the HUD and the menus by order, or it would darken them
    // with the scene.
    Camera* interface = nullptr;
    // When no camera is found the canvas gets none, just as over the interface, but still takes
    // the lower order of 200.
    if (!inOverUI)
        if (GameObject* object = GetWorld().Find(UI_CAMERA)) interface = object->GetComponent<Camera>();
    canvas->SetCamera(interface ? &interface->View() : nullptr, interface);
    canvas->SetSortingOrder(inOverUI ? ORDER_OVER_UI : ORDER_UNDER_UI);
    mainImage->SetAlpha(inAlpha);
}

// Emptying the handle after the kill leaves nothing of the dead tween to be asked about later.
void TransitionController::StopFade() {
    twnTransition.Kill();
    twnTransition = {};
}

void TransitionController::ShowBlack(bool inOverUI) {
    StopFade();
    Cover(blackSprite, inOverUI, 1.f);
}

void TransitionController::ShowWhite(bool inOverUI) {
    StopFade();
    Cover(whiteSprite, inOverUI, 1.f);
}

void TransitionController::FadeOut(float inDuration) {
    transitionDuration = inDuration;
    twnTransition = Tween().Fade(*mainImage, 0.f, inDuration);
}

// The old fade has to end before Cover writes the starting alpha, or two tweens would drive the
// same image. A lower inInitialAlpha does not shorten the fade: from 0.5 it still takes all of
// inDuration.
void TransitionController::FadeFromBlack(bool inOverUI, float inDuration, float inInitialAlpha) {
    StopFade();
    Cover(blackSprite, inOverUI, inInitialAlpha);
    FadeOut(inDuration);
}

void TransitionController::FadeFromWhite(bool inOverUI, float inDuration, float inInitialAlpha) {
    StopFade();
    Cover(whiteSprite, inOverUI, inInitialAlpha);
    FadeOut(inDuration);
}

// White rises from alpha 0, whatever the image showed before.
void TransitionController::FadeToWhite(bool inOverUI, float inDuration) {
    Cover(whiteSprite, inOverUI, 0.f);
    transitionDuration = inDuration;
    twnTransition = Tween().Fade(*mainImage, 1.f, inDuration);
}

// Reads 0, an overlay that hides nothing, until Init has found the image.
float TransitionController::Alpha() const { return mainImage ? mainImage->GetColor().a : 0.f; }

bool TransitionController::IsFading() const { return twnTransition.IsActive(); }

void TransitionController::Update() {
    if (canvas && canvas->ScaleFactor() != GameContext::canvasScaleFactor)
        canvas->SetScaleFactor(GameContext::canvasScaleFactor);
}

}  // namespace brim
