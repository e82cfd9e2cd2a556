/*
 * Stands in for an advertising network by queueing closures and running them from Tick. A request
 * puts its answer on pending; when that answer runs it sets a ready flag or raises a callback, and
 * may queue the next step, so a shown advert passes through several ticks: displayed, then closed,
 * with a reward before or after the close. The closures hold this, and so does the inDone given to
 * a placard, which must therefore not be called once the object is gone.
 */
#include "online/ads/StandInAdNetwork.h"

namespace brim {

void StandInAdNetwork::Start(const std::string&) {
    Later([this] { Raise(failStart ? callbacks.startFailed : callbacks.started); });
}

void StandInAdNetwork::LoadInterstitial(const std::string&) {
    ++interstitialLoads;
    Later([this] { interstitialReady = !noFill; });
}

void StandInAdNetwork::LoadRewarded(const std::string&) {
    ++rewardedLoads;
    Later([this] { rewardedReady = !noFill; });
}

void StandInAdNetwork::ShowInterstitial() {
    interstitialReady = false;
    // failDisplay is read when the tick runs, not when the show is asked for, so changing it in
    // between still counts.
    Later([this] {
        if (failDisplay) {
            Raise(callbacks.interstitialDisplayFailed);
            return;
        }
        Raise(callbacks.interstitialDisplayed);
        if (showPlacard)
            showPlacard(false, [this](bool) { Later([this] { Finish(false, true); }); });
        else
            Later([this] { Finish(false, true); });
    });
}

void StandInAdNetwork::ShowRewarded() {
    rewardedReady = false;
    Later([this] {
        if (failDisplay) {
            Raise(callbacks.rewardedDisplayFailed);
            return;
        }
        Raise(callbacks.rewardedDisplayed);
        if (showPlacard)
            showPlacard(true, [this](bool inWatched) { Later([this, inWatched] { Finish(true, inWatched); }); });
        else
            Later([this] { Finish(true, true); });
    });
}

void StandInAdNetwork::Finish(bool inRewarded, bool inWatched) {
    if (!inRewarded) {
        Raise(callbacks.interstitialClosed);
        return;
    }
    // With both switches off a watched advert raises rewarded, then rewardedClosed, in one tick.
    // With rewardAfterClose the close comes first and rewarded follows a tick later.
    const bool pays = inWatched && !withholdReward;
    if (pays && !rewardAfterClose) Raise(callbacks.rewarded);
    Raise(callbacks.rewardedClosed);
    if (pays && rewardAfterClose) Later([this] { Raise(callbacks.rewarded); });
}

void StandInAdNetwork::LoadBanner(const std::string&) {
    Later([this] { Raise(noFill ? callbacks.bannerLoadFailed : callbacks.bannerLoaded); });
}

void StandInAdNetwork::SetBannerVisible(bool inVisible) {
    bannerShown = inVisible;
    if (showBannerPlacard) showBannerPlacard(inVisible);
}

void StandInAdNetwork::DestroyBanner() { SetBannerVisible(false); }

void StandInAdNetwork::Tick() {
    // Only what was due when the frame began: answers queued by these answers wait for the next frame.
    std::deque<std::function<void()>> due;
    due.swap(pending);
    // An answer may push onto pending while this loop runs, which would invalidate iterators into
    // pending, so the loop walks the swapped-out queue.
    for (auto& call : due) call();
}

}  // namespace brim
