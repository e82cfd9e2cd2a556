#include "shell/AdHost.h"

#include "core/context/GameContext.h"
#include "core/locale/Locale.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "menus/ads/UIMenuAdPlacard.h"
#include "online/ads/AdService.h"
#include "online/ads/StandInAdNetwork.h"
#include "persistence/save/SaveManager.h"
#include "ui/GameServices.h"
#include "ui/audio/AudioSystem.h"
#include "ui/screens/UILoadScreens.h"
#include "ui/system/UISystem.h"

namespace brim {

AdHost::AdHost() = default;
AdHost::~AdHost() = default;

void AdHost::Awake() {
    GameServices& services = GameServices::Get();
    network = std::make_unique<StandInAdNetwork>();
    AdServiceHooks hooks{
        .showLoadScreen =
            [this](const std::string& inText) {
                UISystem* ui = GameServices::Get().uiSystem;
                if (!ui) return;
                loadScreen = &ui->RequestMenu<UILoadScreenOverlay>();
                loadScreen->UpdateStatus(GameServices::Get().locale->Get(inText));
            },
        .setLoadScreenText =
            [this](const std::string& inText) {
                if (loadScreen) loadScreen->UpdateStatus(GameServices::Get().locale->Get(inText));
            },
        .closeLoadScreen =
            [this] {
                if (loadScreen) loadScreen->Withdraw();
                loadScreen = nullptr;
            },
        .setMuted =
            [](bool inMuted) {
                AudioSystem* audio = GameServices::Get().audioSystem;
                if (!audio) return;
                if (inMuted)
                    audio->ApplyTemporaryMute();
                else
                    audio->UndoTemporaryMute();
            },
        .saveGameData =
            [] {
                if (SaveManager* saves = GameServices::Get().saveManager) saves->SaveGameData();
            },
        .currentFile = []() -> SaveFile* {
            SaveManager* saves = GameServices::Get().saveManager;
            return saves && saves->GetCurrentFile() ? saves->GetCurrentFile().get() : nullptr;
        },
        .analytics = {},
    };
    service = std::make_unique<AdService>(*network, GameContext::platform, services.globalEventQueue,
                                          std::move(hooks));
    network->showPlacard = [](bool inRewarded, std::function<void(bool)> inDone) {
        GameServices::Get().uiSystem->RequestMenu<UIMenuAdPlacard>().Setup(inRewarded, std::move(inDone));
    };
    network->showBannerPlacard = [this](bool inVisible) {
        if (inVisible && !banner) banner = &GameServices::Get().uiSystem->RequestMenu<UIMenuAdBanner>();
        if (!inVisible && banner) banner->Withdraw();
        if (!inVisible) banner = nullptr;
    };
    services.ads = service.get();
    service->InitAds();
}

void AdHost::Update() {
    network->Tick();
    service->Tick(GetWorld().Time().unscaledDeltaTime);
}

void AdHost::OnDestroy() {
    if (GameServices::IsInstalled() && GameServices::Get().ads == service.get()) GameServices::Get().ads = nullptr;
}

}  // namespace brim
