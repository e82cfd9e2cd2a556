#pragma once
// IAdNetwork: what the game needs of an advertising network. It starts, loads one interstitial and one
// rewarded advert at a time, shows them and a banner, and answers through the callbacks the game sets in
// AdNetworkCallbacks, on the main thread, whenever it likes: at once, on a later frame, or never.

#include <functional>
#include <string>

namespace brim {

struct AdNetworkCallbacks {
    std::function<void()> started, startFailed;
    std::function<void()> interstitialDisplayed, interstitialDisplayFailed, interstitialClosed;
    std::function<void()> rewardedDisplayed, rewardedDisplayFailed, rewarded, rewardedClosed;
    std::function<void()> bannerLoaded, bannerLoadFailed;
};

class IAdNetwork {
public:
    virtual ~IAdNetwork() = default;
    virtual void SetCallbacks(AdNetworkCallbacks inCallbacks) = 0;
    virtual void Start(const std::string& inAppKey) = 0;
    virtual void LoadInterstitial(const std::string& inUnitId) = 0;
    virtual bool InterstitialIsReady() const = 0;
    virtual void ShowInterstitial() = 0;
    virtual void LoadRewarded(const std::string& inUnitId) = 0;
    virtual bool RewardedIsReady() const = 0;
    virtual void ShowRewarded() = 0;
    virtual void LoadBanner(const std::string& inUnitId) = 0;
    virtual void SetBannerVisible(bool inVisible) = 0;
    virtual void DestroyBanner() = 0;
};

}  // namespace brim
