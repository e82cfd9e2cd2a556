#pragma once
// CameraController: sits on the main camera, the interface camera and the title screen's camera. It
// re-applies the aspect-ratio fit on request and shakes its camera: Main's ShakeScreen and
// CancelScreenShake forward here, and the boss entrances and many skills shake the screen that way.
//
// A shake of strength s, reduction r and interval t moves the camera to a random place within s of its
// rest position every t seconds, s shrinking by r each time, so it lasts about s / r steps. A new shake
// replaces the running one at once. However a shake ends, by running out or by being cancelled with a
// strength of 0, the camera is put back where it rests: a cancelled shake must not leave the view askew.

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "ui/IScreenShaker.h"

namespace brim {

class Camera;

// Fits a camera's view to the native aspect ratio of the screen: the platform's own piece.
class IAspectRatioFitter {
public:
    virtual ~IAspectRatioFitter() = default;
    virtual void ApplyViewport() = 0;
};

// It is also the game's screen shaker: the shell installs the main camera's controller as such.
class CameraController : public Component, public IScreenShaker {
public:
    CameraController();

    Camera* cam = nullptr;
    IAspectRatioFitter* aspectUtility = nullptr;
    glm::vec3 origin{0.f};  // where the camera rests between shakes
    float shakeStrength = 0.f;
    float shakeReduction = 0.f;
    float shakeInterval = 0.f;
    float shakeTimer = 0.f;

    // A strength of 0 (or less) cancels: the camera goes back to its rest position at once.
    void SetShake(float strength, float reduceAmt, float reduceInterval);
    void ShakeScreen(float inStrength, float inReduceAmount, float inReduceInterval) override {
        SetShake(inStrength, inReduceAmount, inReduceInterval);
    }
    void CancelScreenShake() override { SetShake(0.f, 0.f, 0.f); }
    // Has the aspect-ratio component fit the camera's view to the screen again; without one, nothing.
    void UpdateAspectRatio();
    Camera* GetCam() const { return cam; }

protected:
    void Update() override;
};

// The aspect-ratio fit of our own: the camera shows the native width or the native height, whichever
// fits the screen, and more of the scene along the other axis.
class NativeAspectFitter : public Component, public IAspectRatioFitter {
public:
    void ApplyViewport() override;
};

}  // namespace brim
