#pragma once
// StandInAdNetwork: the advertising network this build ships with. It has no adverts of anyone's: an
// advert is a plainly labelled placard that the game shows through showPlacard, and everything else goes
// through the same callbacks a real network raises, always on a later frame (Tick), never inside the call
// that asked. It can be told to behave badly, so that every path of the game's side can be walked: no
// fill, a failed display, a reward that never comes, the reward after the close rather than before.

#include <deque>
#include <functional>
#include <string>

#include "online/ads/IAdNetwork.h"

namespace brim {

class StandInAdNetwork : public IAdNetwork {
public:
    // Shows a placard; inDone(watched) when the player closes it. None: it closes itself, watched.
    std::function<void(bool inRewarded, std::function<void(bool inWatched)> inDone)> showPlacard;
    std::function<void(bool inVisible)> showBannerPlacard;

    // Misbehaviour on request.
    bool failStart = false;
    bool noFill = false;
    bool failDisplay = false;
    bool withholdReward = false;
    bool rewardAfterClose = false;

    void SetCallbacks(AdNetworkCallbacks inCallbacks) override { callbacks = std::move(inCallbacks); }
    void Start(const std::string& inAppKey) override;
    void LoadInterstitial(const std::string& inUnitId) override;
    bool InterstitialIsReady() const override { return interstitialReady; }
    void ShowInterstitial() override;
    void LoadRewarded(const std::string& inUnitId) override;
    bool RewardedIsReady() const override { return rewardedReady; }
    void ShowRewarded() override;
    void LoadBanner(const std::string& inUnitId) override;
    void SetBannerVisible(bool inVisible) override;
    void DestroyBanner() override;

    // Raises what is due: everything asked for before this frame.
    void Tick();

    int interstitialLoads = 0;
    int rewardedLoads = 0;
    bool bannerShown = false;

private:
    void Later(std::function<void()> inCall) { pending.push_back(std::move(inCall)); }
    static void Raise(const std::function<void()>& inCallback) {
        if (inCallback) inCallback();
    }
    void Finish(bool inRewarded, bool inWatched);

    AdNetworkCallbacks callbacks;
    std::deque<std::function<void()>> pending;
    bool interstitialReady = false;
    bool rewardedReady = false;
};

}  // namespace brim
