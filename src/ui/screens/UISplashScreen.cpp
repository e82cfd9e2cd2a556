/*
 * Plays the start-up logo as a chain of steps in which each one schedules the next, from
 * StartSplash to RequestTitle. Update only waits for the bundles and sets the chain off once. A
 * delay is created after the step's own work has returned, so a slow stage pushes the later steps
 * back instead of using up their time.
 */
#include "ui/screens/UISplashScreen.h"

#include "core/ids/ModuleId.h"
#include "engine/assets/BundleManager.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "ui/GameServices.h"
#include "ui/audio/AudioSystem.h"
#include "ui/builder/UIBuilder.h"
#include "ui/modules/IModuleLoader.h"
#include "ui/system/UIFlags.h"

namespace brim {

void UISplashScreen::Awake() {
    hasStartedSplash = false;
    SetFlags(UIFlags::PresentsOnStart);
    UIManager::Awake();
}

void UISplashScreen::Update() {
    UIManager::Update();
    BundleManager* bundles = GameServices::Get().bundleManager;
    // StartSplash takes its sprite from the bundles, so it has to wait for them. The flag is
    // raised before the call because Update keeps running, and a second start would build a second
    // logo and a second chain.
    if (!hasStartedSplash && bundles && bundles->AssetBundlesHaveBeenLoaded()) {
        hasStartedSplash = true;
        StartSplash();
    }
}

void UISplashScreen::StartSplash() {
    GameServices& services = GameServices::Get();
    UIBuilder& builder = *services.uiBuilder;
    loadDelayTime = 0.7f;
    imgSplashDevs = &builder.AddImageTo(Root().gameObject, services.bundleManager->GetNonAtlassedSprite("splash_devs"),
                                        0.f, 0.f, false);
    imgSplashDevs->SetNativeSize();  // drawn for the splash at its own size
    imgSplashDevs->SetAlpha(0.f);
    txtDebugDots = &builder.AddTextBoxTo(
        Root().gameObject,
        {.x = -250.f, .y = -175.f, .width = 500.f, .height = 30.f, .size = 25, .color = Color{1.f, 1.f, 1.f, 0.03f}});
    txtDebugDots->SetText(".");
    Tween().Fade(*imgSplashDevs, 1.f, FADE_IN).SetRealTime().OnComplete([this] { AfterFadeIn(); });
}

void UISplashScreen::AfterFadeIn() {
    txtDebugDots->SetText("..");
    Tween().DelayedCall(loadDelayTime, [this] { Stage2(); });
}

void UISplashScreen::Stage2() {
    // The stage runs while the logo stands still at full alpha, so a long stall does not show as a
    // fade that sticks. An empty function is skipped.
    if (runStage2) runStage2();
    txtDebugDots->SetText("...");
    GameServices& services = GameServices::Get();
    // Without the pixel sprite the first logo simply stays. The size is set anew because the two
    // sprites need not measure the same.
    if (auto pixel = services.bundleManager->GetNonAtlassedSprite("splash_devs_pixel")) {
        imgSplashDevs->SetSprite(pixel);
        imgSplashDevs->SetNativeSize();
    }
    if (services.audioSystem) services.audioSystem->PlaySFX("level_up", 0.5f);
    Tween().ShakePosition(imgSplashDevs->gameObject, 0.5f, glm::vec3(5.f, 5.f, 0.f), 25, 0.f, true).SetRealTime();
    Tween().DelayedCall(loadDelayTime, [this] { Stage3(); });
}

void UISplashScreen::Stage3() {
    if (runStage3) runStage3();
    txtDebugDots->SetText("....");
    Tween().DelayedCall(loadDelayTime, [this] { FadeOutLogo(); });
}

void UISplashScreen::FadeOutLogo() {
    Tween().Fade(*imgSplashDevs, 0.f, FADE_OUT).SetRealTime().OnComplete([this] { RequestTitle(); });
}

void UISplashScreen::RequestTitle() {
    txtDebugDots->SetText(".....");
    if (IModuleLoader* loader = GameServices::Get().moduleLoader)
        loader->LoadModule(ModuleId::TITLE_SCREEN, LoadScreen::NONE, false);
}

}  // namespace brim
