/*
 * Shakes a camera about a fixed rest position and refits its view to the screen. SetShake stores
 * the figures and Update does the moving, frame by frame, until the strength is used up. The fit
 * is separate: UpdateAspectRatio hands it to a fitter component on the same object, such as the
 * one defined last.
 */
#include "presentation/camera/CameraController.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "presentation/ViewServices.h"

namespace brim {

// The camera must already stand at its rest position, with its Camera and fitter attached, because
// all three are read once here.
CameraController::CameraController() {
    cam = gameObject.GetComponent<Camera>();
    aspectUtility = gameObject.GetComponent<IAspectRatioFitter>();
    origin = transform.Position();
}

void CameraController::SetShake(float strength, float reduceAmt, float reduceInterval) {
    shakeStrength = strength;
    shakeReduction = reduceAmt;
    shakeInterval = reduceInterval;
    if (shakeStrength <= 0.f) {
        shakeStrength = 0.f;
        transform.SetPosition(origin);
    }
}

void CameraController::UpdateAspectRatio() {
    if (aspectUtility) aspectUtility->ApplyViewport();
}

void CameraController::Update() {
    if (shakeStrength <= 0.f) return;
    shakeTimer += GetWorld().Time().deltaTime;
    if (shakeTimer < shakeInterval) return;
    // Each step lands on whole art pixels (cut toward the rest position, so it stays within the
    // strength): a view shaken by a fraction of a pixel would be sampled between its pixels.
    Random& dice = ViewServices::Dice();
    const auto onPixels = [](float offset) {
        return std::trunc(offset * CameraView::PIXELS_PER_UNIT) / CameraView::PIXELS_PER_UNIT;
    };
    const float dx = onPixels(dice.Range(-shakeStrength, shakeStrength));
    const float dy = onPixels(dice.Range(-shakeStrength, shakeStrength));
    transform.SetPosition(glm::vec3(origin.x + dx, origin.y + dy, origin.z));
    shakeTimer = 0.f;
    // With strength 3 and reduction 1 the steps reach 3, then 2; the third draws within 1 but ends
    // at the origin in the same call. A reduction of 0 shakes until cancelled.
    shakeStrength -= shakeReduction;
    if (shakeStrength <= 0.f) {
        shakeStrength = 0.f;
        transform.SetPosition(origin);
    }
}

void NativeAspectFitter::ApplyViewport() {
    Renderer* renderer = Renderer::Current();
    auto* camera = gameObject.GetComponent<Camera>();
    if (!renderer || !camera || renderer->ScreenHeight() <= 0) return;
    const float aspect = static_cast<float>(renderer->ScreenWidth()) / static_cast<float>(renderer->ScreenHeight());
    camera->SetOrthographicSize(CameraView::NativeFitSize(aspect));
}

}  // namespace brim
