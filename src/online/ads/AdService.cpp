/*
 * Drives each advert request as a small state machine fed by network callbacks and by timers that
 * Tick counts down. RequestAd opens an attempt and raises the load screen, Enact shows the advert
 * or begins a wait, and whichever callback or timeout comes first settles the outcome. The owed
 * flags make that settlement happen once: the resolving methods return early when their flag is
 * down, so late or repeated callbacks change nothing. InitAds must run first, because it installs
 * the callbacks and starts the network.
 */
#include "online/ads/AdService.h"

#include <iterator>

#include "base/Trace.h"
#include "core/context/GameContext.h"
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

// Ties a rewarded placement to its own counter and analytics event. A rewarded placement without a
// row here would still raise the overall count, but nothing of its own.
constexpr PlacementCount kCounts[] = {
    {.placement = AdPlacement::REWARDED_NECTAR_PACK,
     .stat = GameStat::REWARD_ADS_NECTAR_PACK_COMPLETED,
     .event = "reward_ads_nectar_pack_completed"},
    {.placement = AdPlacement::REWARDED_TEAM_REVIVE,
     .stat = GameStat::REWARD_ADS_TEAM_REVIVE_COMPLETED,
     .event = "reward_ads_team_revive_completed"},
    {.placement = AdPlacement::REWARDED_BATTLE_CREDITS,
     .stat = GameStat::REWARD_ADS_BATTLE_CREDITS_COMPLETED,
     .event = "reward_ads_battle_credits_completed"},
    {.placement = AdPlacement::REWARDED_ARENA_UNLOCK,
     .stat = GameStat::REWARD_ADS_ARENA_UNLOCK_COMPLETED,
     .event = "reward_ads_arena_unlock_completed"},
    {.placement = AdPlacement::REWARDED_RECRUITER_HIRE,
     .stat = GameStat::REWARD_ADS_RECRUITER_HIRE_COMPLETED,
     .event = "reward_ads_recruiter_hire_completed"},
};

}  // namespace

AdAccount AdAccount::For(Platform inPlatform) {
    // The maker's ad account is a setting of the release build; the stand-in network needs none.
    if (inPlatform == Platform::IOS)
        return {.appKey = BRIMHOLD_AD_APP_KEY_IOS,
                .interstitialUnitId = BRIMHOLD_AD_UNIT_INTERSTITIAL_IOS,
                .rewardedUnitId = BRIMHOLD_AD_UNIT_REWARDED_IOS,
                .bannerUnitId = BRIMHOLD_AD_UNIT_BANNER_IOS};
    // Every platform other than iOS gets these keys; InitAds is what keeps platforms without
    // adverts from starting the network with them.
    return {.appKey = BRIMHOLD_AD_APP_KEY_GOOGLE_PLAY,
            .interstitialUnitId = BRIMHOLD_AD_UNIT_INTERSTITIAL_GOOGLE_PLAY,
            .rewardedUnitId = BRIMHOLD_AD_UNIT_REWARDED_GOOGLE_PLAY,
            .bannerUnitId = BRIMHOLD_AD_UNIT_BANNER_GOOGLE_PLAY};
}

// The network is held by reference and must outlive the service. The bus may be null and any hook
// may be empty, as each is tested before use.
AdService::AdService(IAdNetwork& inNetwork, Platform inPlatform, GlobalEventQueue* inBus, AdServiceHooks inHooks)
    : network(inNetwork),
      platform(inPlatform),
      account(AdAccount::For(inPlatform)),
      bus(inBus),
      hooks(std::move(inHooks)) {}

void AdService::InitAds() {
    if (platform != Platform::IOS && platform != Platform::GOOGLE_PLAY) {
        Trace::Format("Platform: {} does not support ads", EnumName(platform));
        return;
    }
    // These lambdas capture this, so the service must stay at the same address for as long as the
    // network can call back.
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
    // ShowBanner only starts the load the first time, so the banner is made visible here, when it
    // arrives.
    callbacks.bannerLoaded = [this] {
        bannerLoading = false;
        bannerLoaded = bannerVisible = true;
        network.SetBannerVisible(true);
    };
    // With all three flags down, the next ShowBanner starts a fresh load.
    callbacks.bannerLoadFailed = [this] { bannerLoading = bannerLoaded = bannerVisible = false; };
    // Installed before Start, so that an answer given during that call is not missed.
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

// Counts down the timers that were already running when the frame began. With a frame of 1 s, the
// enact timer (0.75 s) fires and starts the interstitial's timeout, which keeps its full 5 s until
// the next frame. The mute timer stands before the enact timer, so when both run out in one frame
// the sound goes down before the advert is asked for.
void AdService::Tick(float inRealSeconds) {
    Timer* const timers[] = {&muteTimer,           &enactTimer,
                             &interstitialTimeout, &rewardedErrorTimeout,
                             &rewardedOpenTimeout, &rewardedConfirmRewardTimeout};
    // A wait begun by another that ran out in this frame starts counting on the next one.
    bool runningAtStart[std::size(timers)];
    for (std::size_t i = 0; i < std::size(timers); ++i) runningAtStart[i] = timers[i]->active;
    for (std::size_t i = 0; i < std::size(timers); ++i) {
        Timer* timer = timers[i];
        if (!timer->active || !runningAtStart[i]) continue;
        timer->left -= inRealSeconds;
        if (timer->left > 0) continue;
        // The timer is switched off and its function moved to a local before the call, because the
        // function may start this timer again or reach ClearAllAdTimers, which would otherwise
        // destroy it while it runs.
        timer->active = false;
        auto fire = std::move(timer->fire);
        timer->fire = nullptr;
        if (fire) fire();
    }
}

// Stops only the four timeouts of an advert being shown. The mute timer is stopped by
// CloseLoadScreen.
void AdService::ClearAllAdTimers() {
    for (Timer* timer :
         {&interstitialTimeout, &rewardedErrorTimeout, &rewardedOpenTimeout, &rewardedConfirmRewardTimeout}) {
        timer->active = false;
        timer->fire = nullptr;
    }
}

// ---- Requests

void AdService::RequestAd(AdPlacement inPlacement) {
    if (attempting) return;
    lastPlacement = inPlacement;
    // The developer's switches answer at once, as if the advert had been watched or had closed.
    if (inPlacement == AdPlacement::INTERSTITIAL_AFTER_ADVENTURE && GameContext::DEBUG_SKIP_INTERSTITIAL_ADS) {
        if (bus) bus->BroadcastEvent(GlobalEvent::INTERSTITIAL_FAILED_OR_CLOSED);
        return;
    }
    attempting = true;
    if (inPlacement != AdPlacement::INTERSTITIAL_AFTER_ADVENTURE && GameContext::DEBUG_SKIP_REWARD_ADS) {
        // Marks an answer as owed, since SucceedRewardedAdAttempt returns at once without it.
        rewardedOwed = true;
        SucceedRewardedAdAttempt();
        return;
    }
    // An advert that could not be had (no fill, a failed display, a close after a failed attempt) is
    // sought again now, so that it has the wait behind the load screen to arrive in.
    if (started) {
        if (inPlacement == AdPlacement::INTERSTITIAL_AFTER_ADVENTURE) {
            if (!network.InterstitialIsReady()) network.LoadInterstitial(account.interstitialUnitId);
        } else if (!network.RewardedIsReady()) {
            network.LoadRewarded(account.rewardedUnitId);
        }
    }
    loadScreenShown = true;
    if (hooks.showLoadScreen) hooks.showLoadScreen("LOADING_AD");
    Start(muteTimer, MUTE_DELAY, [this] {
        if (!loadScreenShown) return;
        muted = true;
        if (hooks.setMuted) hooks.setMuted(true);
    });
    Start(enactTimer, ENACT_DELAY, [this] { Enact(); });
}

void AdService::RequestRewardedAd(AdPlacement inPlacement, std::function<void(bool)> inAnswer) {
    if (attempting || inPlacement == AdPlacement::INTERSTITIAL_AFTER_ADVENTURE) {
        if (inAnswer) inAnswer(false);
        return;
    }
    // Stored before the request, because with the developer's switch on the answer comes inside
    // RequestAd.
    pendingAnswer = std::move(inAnswer);
    RequestAd(inPlacement);
}

void AdService::Answer(bool inSuccess) {
    if (inSuccess)
        BroadcastRewardedAdSuccess();
    else
        BroadcastRewardedAdFailure();
    // Taken first: the answer may well ask for the next advert.
    auto answer = std::move(pendingAnswer);
    // A moved-from std::function is not guaranteed to be empty, so it is cleared to keep this
    // asker from being called again.
    pendingAnswer = nullptr;
    if (answer) answer(inSuccess);
}

void AdService::Enact() {
    if (lastPlacement == AdPlacement::INTERSTITIAL_AFTER_ADVENTURE)
        EnactInterstitial();
    else
        EnactRewarded();
}

// The hooks run only if the screen was shown or the sound was down, so a repeated call has no
// further effect. Stopping the mute timer keeps the sound from going down after the screen has
// gone.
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
    // With no advert ready nothing is shown, and the timeout below ends the attempt.
    if (network.InterstitialIsReady()) network.ShowInterstitial();
    Start(interstitialTimeout, INTERSTITIAL_TIMEOUT, [this] { ResolveInterstitial(); });
}

// A failed display, a timeout and a close all end here with the same event. The state is reset
// before the broadcast, so a listener may request the next advert straight away.
void AdService::ResolveInterstitial() {
    if (!interstitialOwed) return;
    interstitialOwed = false;
    ClearAllAdTimers();
    CloseLoadScreen();
    attempting = false;
    if (bus) bus->BroadcastEvent(GlobalEvent::INTERSTITIAL_FAILED_OR_CLOSED);
}

// The advert is on screen but not yet answered: interstitialOwed stays up so that the close sends
// the event. Clearing the timeouts keeps a long advert from being resolved while it plays.
void AdService::OnInterstitialDisplayed() {
    if (!interstitialOwed) return;  // shown after its wait ran out: the game has already gone on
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
        // Started before ShowRewarded, so a display or failure reported within that call finds the
        // timer and clears it.
        Start(rewardedOpenTimeout, REWARDED_OPEN_TIMEOUT, [this] { FailRewardedAdAttempt(); });
        // Left over from an earlier advert, these could pair with this one's first callback and
        // pay without the other having happened.
        rewardedVideoWasWatched = false;
        rewardedVideoWasClosed = false;
        network.ShowRewarded();
        return;
    }
    // Keeps the message up for 2 s before the attempt fails.
    if (hooks.setLoadScreenText) hooks.setLoadScreenText("NO_REWARDED_AD_AVAILABLE");
    Start(rewardedErrorTimeout, REWARDED_ERROR_TIMEOUT, [this] { FailRewardedAdAttempt(); });
}

// Unlike the interstitial, the attempt stays open and the load screen stays up behind the video.
// No timeout runs while it plays; the next one starts at the close.
void AdService::OnRewardedDisplayed() {
    if (!rewardedOwed) return;
    ClearAllAdTimers();
    if (hooks.setLoadScreenText) hooks.setLoadScreenText("VALIDATING_REWARD");
}

// Success needs both the reward and the close, in either order. If the reward comes first, it is
// only noted and OnRewardedClosed finishes the attempt.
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
    // Closed without a reward so far: one that comes 3 s later still succeeds, while none within 5
    // s counts as a failure.
    Start(rewardedConfirmRewardTimeout, REWARDED_CONFIRM_TIMEOUT, [this] { FailRewardedAdAttempt(); });
}

void AdService::FailRewardedAdAttempt() {
    if (!rewardedOwed) return;
    rewardedOwed = false;
    rewardedAdFailed = true;
    ClearAllAdTimers();
    CloseLoadScreen();
    attempting = false;
    Answer(false);
}

// Counts the advert before answering, so the asker sees updated stats. Without a current file
// nothing is counted, yet the answer is still true.
void AdService::SucceedRewardedAdAttempt() {
    if (!rewardedOwed) return;
    rewardedOwed = false;
    if (SaveFile* file = hooks.currentFile ? hooks.currentFile() : nullptr) {
        file->AugmentGameStat(GameStat::REWARD_ADS_ALL_COMPLETED, 1);
        if (hooks.analytics)
            hooks.analytics("reward_ads_all_completed",
                            std::to_string(file->GetGameStat(GameStat::REWARD_ADS_ALL_COMPLETED)));
        for (const PlacementCount& count : kCounts) {
            // lastPlacement is still this attempt's placement, because RequestAd turns other
            // requests away while attempting is set.
            if (count.placement != lastPlacement) continue;
            file->AugmentGameStat(count.stat, 1);
            if (hooks.analytics) hooks.analytics(count.event, std::to_string(file->GetGameStat(count.stat)));
        }
    }
    ClearAllAdTimers();
    CloseLoadScreen();
    // Lowered before Answer, so that the asker's callback can open a new request.
    attempting = false;
    Answer(true);
}

// ---- The banner

void AdService::ShowBanner() {
    // A load already under way shows the banner when it finishes, so a second one is not started.
    if (bannerLoading) return;
    if (!bannerLoaded) {
        bannerLoading = true;
        network.LoadBanner(account.bannerUnitId);
        return;
    }
    network.SetBannerVisible(true);
    bannerVisible = true;
}

// Hides without unloading: bannerLoaded stays true, and the next ShowBanner only has to make it
// visible again.
void AdService::HideBanner() {
    if (!bannerLoaded || !bannerVisible) return;
    network.SetBannerVisible(false);
    bannerVisible = false;
}

// Clears bannerLoaded as well, so the next ShowBanner has to load a new banner.
void AdService::DestroyBanner() {
    if (!bannerLoaded) return;
    network.DestroyBanner();
    bannerLoaded = bannerVisible = false;
}

}  // namespace brim
