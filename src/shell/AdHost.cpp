/*
 * Owns the ad network and the ad service and ties them to the rest of the game. Awake builds the
 * network, then the service on top of it, and then gives the menus and the adventure observer
 * callbacks that reach the service through a plain pointer. Update drives both once per call.
 * OnDestroy takes back the callbacks and the shared pointers, which would otherwise outlive the
 * service they lead to.
 */
#include "shell/AdHost.h"

#include "core/context/GameContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "menus/ads/UIMenuAdPlacard.h"
#include "menus/recruiter/UIMenuRecruiter.h"
#include "menus/results/UIMenuAdventureResults.h"
#include "online/ads/AdService.h"
#include "online/ads/StandInAdNetwork.h"
#include "online/backend/Backend.h"
#include "persistence/save/SaveManager.h"
#include "presentation/observer/VisualAdventureObserver.h"
#include "ui/GameServices.h"
#include "ui/audio/AudioSystem.h"
#include "ui/system/UISystem.h"

namespace brim {

namespace {

// Looked up afresh at each use instead of being stored, so the hooks below do nothing when the
// services are not installed or have no backend.
Backend* Gateway() { return GameServices::IsInstalled() ? GameServices::Get().backend : nullptr; }

AudioSystem* Audio() { return GameServices::IsInstalled() ? GameServices::Get().audioSystem : nullptr; }

}  // namespace

// Defined here, where the included headers give the full types of the network and service that the
// host owns.
AdHost::AdHost() = default;
AdHost::~AdHost() = default;

void AdHost::Awake() {
    GameServices& services = GameServices::Get();
    network = std::make_unique<StandInAdNetwork>();
    // The request's load screen is the gateway's own overlay, and its mute is undone when that closes,
    // whoever closes it.
    if (Backend* backend = Gateway())
        backend->undoTemporaryMute = [] {
            if (AudioSystem* audio = Audio()) audio->UndoTemporaryMute();
        };
    AdServiceHooks hooks{
        .showLoadScreen =
            [](const std::string& inText) {
                if (Backend* backend = Gateway()) backend->ShowLoadingScreen(inText);
            },
        .setLoadScreenText =
            [](const std::string& inText) {
                if (Backend* backend = Gateway()) backend->UpdateLoadingScreenWithLocaleId(inText);
            },
        .closeLoadScreen =
            [] {
                if (Backend* backend = Gateway()) backend->CloseLoadScreen();
            },
        .setMuted =
            [](bool inMuted) {
                // Tells the backend whether closing its load screen must also restore the sound.
                // It is set before the audio test, so the flag is kept up to date even when there
                // is no audio system.
                if (Backend* backend = Gateway()) backend->resetGlobalAudioWhenClosingLoadScreen = inMuted;
                AudioSystem* audio = Audio();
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
        .currentFile = []() -> SaveFile* { return GameServices::CurrentFile(); },
        .analytics =
            [](const std::string& inEvent, const std::string& inCount) {
                if (Backend* backend = Gateway()) backend->UpdateCustomEvent(inEvent, inCount, false, true);
            },
    };
    // The service is handed the network by reference, so the network has to exist first and must
    // not be replaced while the service is in use.
    service = std::make_unique<AdService>(*network, GameContext::platform, services.globalEventQueue, std::move(hooks));
    network->showPlacard = [](bool inRewarded, std::function<void(bool)> inDone) {
        GameServices::Get().uiSystem->RequestMenu<UIMenuAdPlacard>().Setup(inRewarded, std::move(inDone));
    };
    network->showBannerPlacard = [this](bool inVisible) {
        UISystem* ui = GameServices::Get().uiSystem;
        // A banner is requested only while none is held, so showing twice does not stack two
        // menus.
        if (inVisible && !banner && ui) banner = &ui->RequestMenu<UIMenuAdBanner>();
        if (!inVisible && banner) banner->Withdraw();
        // Forgetting the withdrawn banner lets the next show request a new one; hiding with none
        // held does nothing.
        if (!inVisible) banner = nullptr;
    };
    services.ads = service.get();

    // The callbacks below are static and capture this pointer without owning the service, so
    // OnDestroy has to clear them.
    AdService* ads = service.get();
    UIMenuAdventureResults::requestInterstitial = [ads] { ads->RequestAd(AdPlacement::INTERSTITIAL_AFTER_ADVENTURE); };
    UIMenuRecruiter::requestRecruiterHireAd = [ads](std::function<void(bool)> inAnswer) {
        ads->RequestRewardedAd(AdPlacement::REWARDED_RECRUITER_HIRE, std::move(inAnswer));
    };
    VisualAdventureObserver::ads = {
        .showBanner = [ads] { ads->ShowBanner(); },
        .hideBanner = [ads] { ads->HideBanner(); },
        .destroyBanner = [ads] { ads->DestroyBanner(); },
        .bannerIsVisible = [ads] { return ads->bannerIsVisible(); },
        .requestTeamReviveAd =
            [ads](std::function<void(bool)> inAnswer) {
                ads->RequestRewardedAd(AdPlacement::REWARDED_TEAM_REVIVE, std::move(inAnswer));
            },
    };
    // Left to the end so that the placards, the hooks and the callbacks are all in place before
    // the service starts.
    service->InitAds();
}

// Uses the network and service untested, so Awake must have run.
void AdHost::Update() {
    network->Tick();
    service->Tick(GetWorld().Time().unscaledDeltaTime);
}

void AdHost::OnDestroy() {
    // The static callbacks are cleared ahead of the installed test, because they need no services
    // and must go even when those are already gone.
    UIMenuAdventureResults::requestInterstitial = nullptr;
    UIMenuRecruiter::requestRecruiterHireAd = nullptr;
    VisualAdventureObserver::ads = {};
    if (!GameServices::IsInstalled()) return;
    // Cleared only while it still points to this host's service, so that a service another host
    // has put there stays.
    if (GameServices::Get().ads == service.get()) GameServices::Get().ads = nullptr;
    if (Backend* backend = Gateway()) backend->undoTemporaryMute = nullptr;
}

}  // namespace brim
