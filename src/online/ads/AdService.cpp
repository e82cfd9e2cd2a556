#include "online/ads/AdService.h"

#include "base/Trace.h"
#include "core/events/GlobalEventQueue.h"
#include "core/ids/GameStat.h"
#include "persistence/save/SaveFile.h"

namespace brim {

namespace {

struct PlacementCount {
    AdPlacement placement;
    GameStat stat;
    const char* event;
};

constexpr PlacementCount kCounts[] = {
    {.placement = AdPlacement::REWARDED_NECTAR_PACK, .stat = GameStat::REWARD_ADS_NECTAR_PACK_COMPLETED,
     .event = "reward_ads_nectar_pack_completed"},
    {.placement = AdPlacement::REWARDED_TEAM_REVIVE, .stat = GameStat::REWARD_ADS_TEAM_REVIVE_COMPLETED,
     .event = "reward_ads_team_revive_completed"},
    {.placement = AdPlacement::REWARDED_BATTLE_CREDITS, .stat = GameStat::REWARD_ADS_BATTLE_CREDITS_COMPLETED,
     .event = "reward_ads_battle_credits_completed"},
    {.placement = AdPlacement::REWARDED_ARENA_UNLOCK, .stat = GameStat::REWARD_ADS_ARENA_UNLOCK_COMPLETED,
     .event = "reward_ads_arena_unlock_completed"},
    {.placement = AdPlacement::REWARDED_RECRUITER_HIRE, .stat = GameStat::REWARD_ADS_RECRUITER_HIRE_COMPLETED,
     .event = "reward_ads_recruiter_hire_completed"},
};

}  // namespace

AdAccount AdAccount::For(Platform inPlatform) {
    if (inPlatform == Platform::IOS)
        return {.appKey = "5e21c07a",
                .interstitialUnitId = "brimiosinterst01",
                .rewardedUnitId = "brimiosrewarded1",
                .bannerUnitId = "brimiosbanner001"};
    return {.appKey = "9d4f1b26",
            .interstitialUnitId = "brimgpinterst001",
            .rewardedUnitId = "brimgprewarded01",
            .bannerUnitId = "brimgpbanner0001"};
}

AdService::AdService(IAdNetwork& inNetwork, Platform inPlatform, GlobalEventQueue* inBus, AdServiceHooks inHooks)
    : network(inNetwork), platform(inPlatform), account(AdAccount::For(inPlatform)), bus(inBus),
      hooks(std::move(inHooks)) {}

void AdService::InitAds() {
    if (platform != Platform::IOS && platform != Platform::GOOGLE_PLAY) {
        Trace::Format("Platform: {} does not support ads", EnumName(platform));
        return;
    }
    AdNetworkCallbacks callbacks;
    callbacks.started = [this] { OnStarted(); };
    callbacks.startFailed = [] {};  // no adverts until the game starts again
    callbacks.interstitialDisplayed = [this] { OnInterstitialDisplayed(); };
    callbacks.interstitialDisplayFailed = [this] { ResolveInterstitial(); };
    callbacks.interstitialClosed = [this] { OnInterstitialClosed(); };
    callbacks.rewardedDisplayed = [this] { OnRewardedDisplayed(); };
    callbacks.rewardedDisplayFailed = [this] { FailRewardedAdAttempt(); };
    callbacks.rewarded = [this] { OnRewarded(); };
    callbacks.rewardedClosed = [this] { OnRewardedClosed(); };
    callbacks.bannerLoaded = [this] {
        bannerLoading = false;
        bannerLoaded = bannerVisible = true;
        network.SetBannerVisible(true);
    };
    callbacks.bannerLoadFailed = [this] { bannerLoading = bannerLoaded = bannerVisible = false; };
    network.SetCallbacks(std::move(callbacks));
    network.Start(account.appKey);
}

void AdService::OnStarted() {
    started = true;
    network.LoadInterstitial(account.interstitialUnitId);
    network.LoadRewarded(account.rewardedUnitId);
}

// ---- Timers

void AdService::Start(Timer& ioTimer, float inSeconds, std::function<void()> inFire) {
    ioTimer.left = inSeconds;
    ioTimer.active = true;
    ioTimer.fire = std::move(inFire);
}

void AdService::Tick(float inRealSeconds) {
    for (Timer* timer : {&muteTimer, &enactTimer, &interstitialTimeout, &rewardedErrorTimeout, &rewardedOpenTimeout,
                         &rewardedConfirmRewardTimeout}) {
        if (!timer->active) continue;
        timer->left -= inRealSeconds;
        if (timer->left > 0) continue;
        timer->active = false;
        auto fire = std::move(timer->fire);
        timer->fire = nullptr;
        if (fire) fire();
    }
}

void AdService::ClearAllAdTimers() {
    for (Timer* timer : {&interstitialTimeout, &rewardedErrorTimeout, &rewardedOpenTimeout, &rewardedConfirmRewardTimeout}) {
        timer->active = false;
        timer->fire = nullptr;
    }
}

// ---- Requests

void AdService::RequestAd(AdPlacement inPlacement) {
    if (attempting) return;
    lastPlacement = inPlacement;
    attempting = true;
    loadScreenShown = true;
    if (hooks.showLoadScreen) hooks.showLoadScreen("LOADING_AD");
    Start(muteTimer, MUTE_DELAY, [this] {
        if (!loadScreenShown) return;
        muted = true;
        if (hooks.setMuted) hooks.setMuted(true);
    });
    Start(enactTimer, ENACT_DELAY, [this] { Enact(); });
}

void AdService::Enact() {
    if (lastPlacement == AdPlacement::INTERSTITIAL_AFTER_ADVENTURE)
        EnactInterstitial();
    else
        EnactRewarded();
}

void AdService::CloseLoadScreen() {
    if (loadScreenShown && hooks.closeLoadScreen) hooks.closeLoadScreen();
    loadScreenShown = false;
    muteTimer.active = false;
    if (muted && hooks.setMuted) hooks.setMuted(false);
    muted = false;
}

// ---- The interstitial

void AdService::EnactInterstitial() {
    interstitialOwed = true;
    if (network.InterstitialIsReady()) {
        network.ShowInterstitial();
    } else if (started) {
        // None to show: this player waits out the time-out, the next one finds one ready.
        network.LoadInterstitial(account.interstitialUnitId);
    }
    Start(interstitialTimeout, INTERSTITIAL_TIMEOUT, [this] { ResolveInterstitial(); });
}

void AdService::ResolveInterstitial() {
    if (!interstitialOwed) return;
    interstitialOwed = false;
    ClearAllAdTimers();
    CloseLoadScreen();
    attempting = false;
    if (bus) bus->BroadcastEvent(INTERSTITIAL_FAILED_OR_CLOSED);
}

void AdService::OnInterstitialDisplayed() {
    CloseLoadScreen();
    ClearAllAdTimers();
    attempting = false;
}

void AdService::OnInterstitialClosed() {
    if (hooks.saveGameData) hooks.saveGameData();
    network.LoadInterstitial(account.interstitialUnitId);
    ResolveInterstitial();
}

// ---- Rewarded adverts

void AdService::EnactRewarded() {
    rewardedAdFailed = false;
    rewardedOwed = true;
    if (network.RewardedIsReady()) {
        Start(rewardedOpenTimeout, REWARDED_OPEN_TIMEOUT, [this] { FailRewardedAdAttempt(); });
        rewardedVideoWasWatched = false;
        rewardedVideoWasClosed = false;
        network.ShowRewarded();
        return;
    }
    // The last one failed to load, or this one was never had: ask again, so the next request finds one.
    if (started) network.LoadRewarded(account.rewardedUnitId);
    if (hooks.setLoadScreenText) hooks.setLoadScreenText("NO_REWARDED_AD_AVAILABLE");
    Start(rewardedErrorTimeout, REWARDED_ERROR_TIMEOUT, [this] { FailRewardedAdAttempt(); });
}

void AdService::OnRewardedDisplayed() {
    if (!rewardedOwed) return;
    ClearAllAdTimers();
    if (hooks.setLoadScreenText) hooks.setLoadScreenText("VALIDATING_REWARD");
}

void AdService::OnRewarded() {
    if (!rewardedOwed || rewardedAdFailed) return;
    rewardedVideoWasWatched = true;
    if (rewardedVideoWasClosed) SucceedRewardedAdAttempt();
}

void AdService::OnRewardedClosed() {
    // Whatever became of the attempt, the next advert is loaded now.
    network.LoadRewarded(account.rewardedUnitId);
    if (!rewardedOwed || rewardedAdFailed) return;
    rewardedVideoWasClosed = true;
    if (rewardedVideoWasWatched) {
        SucceedRewardedAdAttempt();
        return;
    }
    Start(rewardedConfirmRewardTimeout, REWARDED_CONFIRM_TIMEOUT, [this] { FailRewardedAdAttempt(); });
}

void AdService::FailRewardedAdAttempt() {
    if (!rewardedOwed) return;
    rewardedOwed = false;
    rewardedAdFailed = true;
    ClearAllAdTimers();
    CloseLoadScreen();
    attempting = false;
    BroadcastRewardedAdFailure();
}

void AdService::SucceedRewardedAdAttempt() {
    if (!rewardedOwed) return;
    rewardedOwed = false;
    if (SaveFile* file = hooks.currentFile ? hooks.currentFile() : nullptr) {
        file->AugmentGameStat(GameStat::REWARD_ADS_ALL_COMPLETED, 1);
        if (hooks.analytics)
            hooks.analytics("reward_ads_all_completed",
                            std::to_string(file->GetGameStat(GameStat::REWARD_ADS_ALL_COMPLETED)));
        for (const PlacementCount& count : kCounts) {
            if (count.placement != lastPlacement) continue;
            file->AugmentGameStat(count.stat, 1);
            if (hooks.analytics) hooks.analytics(count.event, std::to_string(file->GetGameStat(count.stat)));
        }
    }
    ClearAllAdTimers();
    CloseLoadScreen();
    attempting = false;
    BroadcastRewardedAdSuccess();
}

// ---- The banner

void AdService::ShowBanner() {
    if (bannerLoading) return;
    if (!bannerLoaded) {
        bannerLoading = true;
        network.LoadBanner(account.bannerUnitId);
        return;
    }
    network.SetBannerVisible(true);
    bannerVisible = true;
}

void AdService::HideBanner() {
    if (!bannerLoaded || !bannerVisible) return;
    network.SetBannerVisible(false);
    bannerVisible = false;
}

void AdService::DestroyBanner() {
    if (!bannerLoaded) return;
    network.DestroyBanner();
    bannerLoaded = bannerVisible = false;
}

}  // namespace brim
