#pragma once
// UISplashScreen: the house logo on black while the game finishes starting. Once the bundles are loaded
// the logo fades in over 1.5 s; 0.7 s later the second start-up stage runs and the logo turns to its
// pixel face with a chime and a shake; 0.7 s later the third stage runs; 0.7 s later the logo fades out
// over a second, and the title is asked for. The dots below count the steps. From the bundles being
// there to the title being requested takes at least 4.6 s and the stages' own time. The shell hands it
// the two stages, so that it needs nothing of the shell.

#include <functional>

#include "ui/system/UIManager.h"

namespace brim {

class UIText;

class UISplashScreen : public UIManager {
public:
    static constexpr const char* MENU_TYPE_NAME = "UISplashScreen";
    static constexpr float FADE_IN = 1.5f;
    static constexpr float FADE_OUT = 1.f;

    std::function<void()> runStage2;
    std::function<void()> runStage3;

    UIText* txtDebugDots = nullptr;
    UIImage* imgSplashDevs = nullptr;
    float loadDelayTime = 0.7f;
    bool hasStartedSplash = false;

protected:
    void Awake() override;
    void Update() override;

private:
    void StartSplash();
    void AfterFadeIn();
    void Stage2();
    void Stage3();
    void FadeOutLogo();
    void RequestTitle();
};

}  // namespace brim
