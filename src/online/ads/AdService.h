#pragma once
// AdService: the game's side of the advertising network on the phones. It starts the network, keeps one
// interstitial and one rewarded advert loaded, and runs one request at a time behind the load screen with
// the sound down: the interstitial after a trip answers with "INTERSTITIAL_FAILED_OR_CLOSED" on the bus,
// a rewarded advert with ERewardedAdAttemptComplete(true or false). Whatever the network does (answers
// late, twice, out of order or never) each request is answered exactly once, and as soon as its outcome
// is known: a failure to show is a failure at once, not after a wait. An advert that could not be had is
// loaded again at the next request rather than never. Completed rewarded adverts are counted in the file.
//
// Time runs on the real clock through Tick, so a slowed game does not stretch the waits.
// The waits: the sound goes down 0.5 s after a request and the advert is asked for at 0.75 s; an
// interstitial that has not shown within 5 s lets the game go on; a rewarded advert must open within 5 s
// (2 s of "NO_REWARDED_AD_AVAILABLE" when there is none), and its reward must come within 5 s of its close.

#include <functional>
#include <string>

#include "base/Signal.h"
#include "core/context/Platform.h"
#include "online/ads/AdPlacement.h"
#include "online/ads/IAdNetwork.h"

namespace brim {

class GlobalEventQueue;
class SaveFile;

// The ad account's keys for one platform.
struct AdAccount {
    std::string appKey;
    std::string interstitialUnitId;
    std::string rewardedUnitId;
    std::string bannerUnitId;
    static AdAccount For(Platform inPlatform);
};

// What the service asks of the running game.
struct AdServiceHooks {
    std::function<void(const std::string& inLocaleId)> showLoadScreen;
    std::function<void(const std::string& inLocaleId)> setLoadScreenText;
    std::function<void()> closeLoadScreen;
    std::function<void(bool inMuted)> setMuted;
    std::function<void()> saveGameData;
    std::function<SaveFile*()> currentFile;
    std::function<void(const std::string& inEvent, const std::string& inValue)> analytics;
};

class AdService {
public:
    static constexpr float MUTE_DELAY = 0.5f;
    static constexpr float ENACT_DELAY = 0.75f;
    static constexpr float INTERSTITIAL_TIMEOUT = 5.f;
    static constexpr float REWARDED_ERROR_TIMEOUT = 2.f;
    static constexpr float REWARDED_OPEN_TIMEOUT = 5.f;
    static constexpr float REWARDED_CONFIRM_TIMEOUT = 5.f;

    AdService(IAdNetwork& inNetwork, Platform inPlatform, GlobalEventQueue* inBus, AdServiceHooks inHooks);

    void InitAds();
    // A second request while one is open is ignored: its asker hears nothing, so none should make one.
    void RequestAd(AdPlacement inPlacement);
    // A rewarded request whose asker is answered once, after ERewardedAdAttemptComplete, with whether it
    // paid; asked while another request is open, it is answered false at once.
    void RequestRewardedAd(AdPlacement inPlacement, std::function<void(bool inSuccess)> inAnswer);
    void Tick(float inRealSeconds);

    void ShowBanner();
    void HideBanner();
    void DestroyBanner();

    void BroadcastRewardedAdSuccess() { ERewardedAdAttemptComplete(true); }
    void BroadcastRewardedAdFailure() { ERewardedAdAttemptComplete(false); }
    void ClearAllAdTimers();

    Signal<bool> ERewardedAdAttemptComplete;

    bool attemptingToShowAd() const { return attempting; }
    bool isStarted() const { return started; }
    bool isMuted() const { return muted; }
    AdPlacement lastAdPlacementRequested() const { return lastPlacement; }
    bool bannerIsLoaded() const { return bannerLoaded; }
    bool bannerIsVisible() const { return bannerVisible; }
    bool isLoadingBanner() const { return bannerLoading; }

private:
    struct Timer {
        float left = 0;
        bool active = false;
        std::function<void()> fire;
    };
    void Start(Timer& ioTimer, float inSeconds, std::function<void()> inFire);
    void Enact();
    void EnactInterstitial();
    void EnactRewarded();
    void ResolveInterstitial();
    void FailRewardedAdAttempt();
    void SucceedRewardedAdAttempt();
    void CloseLoadScreen();
    void OnStarted();
    void OnInterstitialDisplayed();
    void OnInterstitialClosed();
    void OnRewardedDisplayed();
    void OnRewarded();
    void OnRewardedClosed();
    void Answer(bool inSuccess);

    IAdNetwork& network;
    Platform platform;
    AdAccount account;
    GlobalEventQueue* bus;
    AdServiceHooks hooks;

    bool started = false;
    bool attempting = false;
    bool muted = false;
    bool loadScreenShown = false;
    AdPlacement lastPlacement = AdPlacement::INTERSTITIAL_AFTER_ADVENTURE;
    // The open request's answer is still owed.
    bool interstitialOwed = false;
    bool rewardedOwed = false;
    bool rewardedAdFailed = false;
    bool rewardedVideoWasWatched = false;
    bool rewardedVideoWasClosed = false;
    bool bannerLoading = false, bannerLoaded = false, bannerVisible = false;

    std::function<void(bool)> pendingAnswer;
    Timer muteTimer, enactTimer;
    Timer interstitialTimeout, rewardedErrorTimeout, rewardedOpenTimeout, rewardedConfirmRewardTimeout;
};

}  // namespace brim
