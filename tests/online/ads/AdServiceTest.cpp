#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/context/GameContext.h"
#include "core/events/GlobalEventQueue.h"
#include "core/ids/GameStat.h"
#include "online/ads/AdService.h"
#include "online/ads/StandInAdNetwork.h"
#include "persistence/save/SaveFile.h"
#include "persistence/save/SaveFixture.h"

namespace brim::test {
namespace {

class Interstitials : public IGlobalEventListener {
public:
    void ReceiveGlobalEvent(GlobalEventName inEvent, GameObject*, std::span<const std::string>) override {
        if (inEvent == GlobalEvent::INTERSTITIAL_FAILED_OR_CLOSED) ++answers;
    }
    int answers = 0;
};

class AdServiceTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        file = MakeNewFile();
        bus.AddListener(interstitials);
        ads.ERewardedAdAttemptComplete.Connect([this](bool inSuccess) { rewarded.push_back(inSuccess); }).Release();
        ads.InitAds();
        Seconds(0.1f);  // started, both adverts loaded
    }
    void TearDown() override {
        bus.RemoveListener(interstitials);
        SaveTest::TearDown();
    }

    AdServiceHooks Hooks() {
        return {.showLoadScreen = [this](const std::string& inText) { screen = inText; },
                .setLoadScreenText = [this](const std::string& inText) { screen = inText; },
                .closeLoadScreen = [this] { screen.reset(); },
                .setMuted = [this](bool inMuted) { muted = inMuted; },
                .saveGameData = [this] { ++saves; },
                .currentFile = [this] { return file.get(); },
                .analytics = [this](const std::string& inEvent,
                                    const std::string& inValue) { analytics.push_back(inEvent + "=" + inValue); }};
    }
    // Frames of the real clock, the network answering on each.
    void Seconds(float inSeconds) {
        for (int i = 0; i < static_cast<int>(inSeconds * 60.f + 0.5f); ++i) {
            network.Tick();
            ads.Tick(1.f / 60.f);
        }
    }
    std::uint64_t Stat(GameStat inStat) const { return file->GetGameStat(inStat); }

    std::shared_ptr<SaveFile> file;
    GlobalEventQueue bus;
    Interstitials interstitials;
    StandInAdNetwork network;
    std::optional<std::string> screen;
    bool muted = false;
    int saves = 0;
    std::vector<std::string> analytics;
    std::vector<bool> rewarded;
    AdService ads{network, Platform::GOOGLE_PLAY, &bus, Hooks()};
};

// The reward and the close may come in either order; either way the attempt succeeds once, is counted
// once, and leaves the game as it found it.
TEST_F(AdServiceTest, ARewardedAdvertWatchedToTheEndPaysOnceInEitherOrder) {
    for (const bool afterClose : {false, true}) {
        SCOPED_TRACE(afterClose ? "reward after the close" : "reward before the close");
        rewarded.clear();
        network.rewardAfterClose = afterClose;
        const auto before = Stat(GameStat::REWARD_ADS_ARENA_UNLOCK_COMPLETED);
        ads.RequestAd(AdPlacement::REWARDED_ARENA_UNLOCK);
        EXPECT_TRUE(ads.attemptingToShowAd());
        EXPECT_EQ(screen, "LOADING_AD");
        Seconds(0.6f);
        EXPECT_TRUE(muted);
        Seconds(6.f);
        EXPECT_EQ(rewarded, std::vector<bool>{true});
        EXPECT_EQ(Stat(GameStat::REWARD_ADS_ARENA_UNLOCK_COMPLETED), before + 1);
        EXPECT_FALSE(ads.attemptingToShowAd());
        EXPECT_FALSE(screen);
        EXPECT_FALSE(muted);
    }
    EXPECT_EQ(Stat(GameStat::REWARD_ADS_ALL_COMPLETED), 2u);
    EXPECT_EQ(Stat(GameStat::REWARD_ADS_NECTAR_PACK_COMPLETED), 0u);
    EXPECT_EQ(analytics,
              (std::vector<std::string>{"reward_ads_all_completed=1", "reward_ads_arena_unlock_completed=1",
                                        "reward_ads_all_completed=2", "reward_ads_arena_unlock_completed=2"}));
}

TEST_F(AdServiceTest, AClosedAdvertWhoseRewardNeverComesFailsFiveSecondsLater) {
    network.withholdReward = true;
    ads.RequestAd(AdPlacement::REWARDED_BATTLE_CREDITS);
    Seconds(0.8f);  // enacted, shown and closed unwatched
    Seconds(4.8f);
    EXPECT_TRUE(rewarded.empty());
    EXPECT_EQ(screen, "VALIDATING_REWARD");
    Seconds(0.3f);
    EXPECT_EQ(rewarded, std::vector<bool>{false});
    EXPECT_FALSE(muted);
    EXPECT_EQ(Stat(GameStat::REWARD_ADS_ALL_COMPLETED), 0u);
}

// An advert that failed is asked for again at once: the next request finds one and pays.
TEST_F(AdServiceTest, AFailedRewardedAdvertIsAnsweredAtOnceAndTheNextRequestFindsANewOne) {
    network.failDisplay = true;
    ads.RequestAd(AdPlacement::REWARDED_NECTAR_PACK);
    Seconds(0.8f);
    EXPECT_EQ(rewarded, std::vector<bool>{false});
    EXPECT_FALSE(ads.attemptingToShowAd());
    EXPECT_FALSE(muted);
    Seconds(10.f);  // no late answer
    EXPECT_EQ(rewarded.size(), 1u);

    // No fill at all: the player is told, the attempt fails after 2 s, and the advert is sought again.
    network.failDisplay = false;
    network.noFill = true;
    const int loads = network.rewardedLoads;
    ads.RequestAd(AdPlacement::REWARDED_NECTAR_PACK);
    Seconds(0.8f);
    EXPECT_EQ(screen, "NO_REWARDED_AD_AVAILABLE");
    EXPECT_GT(network.rewardedLoads, loads);
    Seconds(2.f);
    EXPECT_EQ(rewarded, (std::vector<bool>{false, false}));

    // The fill returns: the very next request seeks a new advert while the load screen stands, and pays.
    network.noFill = false;
    ads.RequestAd(AdPlacement::REWARDED_NECTAR_PACK);
    Seconds(2.f);
    EXPECT_EQ(rewarded, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(Stat(GameStat::REWARD_ADS_NECTAR_PACK_COMPLETED), 1u);
}

// The asker of a rewarded advert hears once; one who asks while another advert is open hears "no" at once
// and does not disturb the open one.
TEST_F(AdServiceTest, ARewardedAskerIsAnsweredOnceAndASecondAskerAtOnce) {
    std::vector<std::string> answers;
    ads.RequestRewardedAd(AdPlacement::REWARDED_RECRUITER_HIRE,
                          [&](bool inPaid) { answers.push_back(inPaid ? "hire paid" : "hire refused"); });
    ads.RequestRewardedAd(AdPlacement::REWARDED_TEAM_REVIVE,
                          [&](bool inPaid) { answers.push_back(inPaid ? "revive paid" : "revive refused"); });
    EXPECT_EQ(answers, std::vector<std::string>{"revive refused"});
    Seconds(2.f);
    EXPECT_EQ(answers, (std::vector<std::string>{"revive refused", "hire paid"}));
    EXPECT_EQ(Stat(GameStat::REWARD_ADS_RECRUITER_HIRE_COMPLETED), 1u);
    EXPECT_EQ(Stat(GameStat::REWARD_ADS_TEAM_REVIVE_COMPLETED), 0u);

    // An advert that shows within its 5 s is not failed by the open time-out, however long it plays.
    std::function<void(bool)> closePlacard;
    network.showPlacard = [&](bool, std::function<void(bool)> inDone) { closePlacard = std::move(inDone); };
    ads.RequestRewardedAd(AdPlacement::REWARDED_TEAM_REVIVE,
                          [&](bool inPaid) { answers.push_back(inPaid ? "revive paid" : "revive refused"); });
    Seconds(12.f);
    EXPECT_EQ(screen, "VALIDATING_REWARD");
    EXPECT_EQ(answers.size(), 2u);
    ASSERT_TRUE(closePlacard);
    closePlacard(true);
    Seconds(0.1f);
    EXPECT_EQ(answers.back(), "revive paid");
    EXPECT_EQ(answers.size(), 3u);
}

// An interstitial that cannot be shown lets the game go on at once, and says so once.
TEST_F(AdServiceTest, TheInterstitialAnswersOnceWhetherShownFailedOrMissing) {
    ads.RequestAd(AdPlacement::INTERSTITIAL_AFTER_ADVENTURE);
    Seconds(0.8f);
    EXPECT_FALSE(ads.attemptingToShowAd());  // displayed
    EXPECT_FALSE(screen);
    Seconds(0.1f);
    EXPECT_EQ(interstitials.answers, 1);  // closed
    EXPECT_EQ(saves, 1);

    network.failDisplay = true;
    Seconds(0.1f);  // the next one is loaded
    ads.RequestAd(AdPlacement::INTERSTITIAL_AFTER_ADVENTURE);
    Seconds(0.8f);
    EXPECT_EQ(interstitials.answers, 2);
    EXPECT_FALSE(muted);
    EXPECT_FALSE(ads.attemptingToShowAd());
    Seconds(6.f);
    EXPECT_EQ(interstitials.answers, 2);

    // None to be had: the game waits out the time-out, 5.75 s after the request, and hears it once.
    network.failDisplay = false;
    network.noFill = true;
    ads.RequestAd(AdPlacement::INTERSTITIAL_AFTER_ADVENTURE);
    Seconds(5.7f);
    EXPECT_EQ(interstitials.answers, 2);
    Seconds(0.1f);
    EXPECT_EQ(interstitials.answers, 3);
    EXPECT_FALSE(screen);
    EXPECT_FALSE(muted);

    // The fill returns: the next request seeks one behind its load screen and shows it.
    network.noFill = false;
    ads.RequestAd(AdPlacement::INTERSTITIAL_AFTER_ADVENTURE);
    Seconds(1.f);
    EXPECT_EQ(interstitials.answers, 4);
    EXPECT_EQ(saves, 2);
}

TEST_F(AdServiceTest, OneRequestAtATimeAndTheBannerKeepsItsOwnState) {
    ads.RequestAd(AdPlacement::REWARDED_TEAM_REVIVE);
    ads.RequestAd(AdPlacement::REWARDED_RECRUITER_HIRE);
    EXPECT_EQ(ads.lastAdPlacementRequested(), AdPlacement::REWARDED_TEAM_REVIVE);
    Seconds(2.f);
    EXPECT_EQ(rewarded, std::vector<bool>{true});
    EXPECT_EQ(Stat(GameStat::REWARD_ADS_TEAM_REVIVE_COMPLETED), 1u);
    EXPECT_EQ(Stat(GameStat::REWARD_ADS_RECRUITER_HIRE_COMPLETED), 0u);

    ads.ShowBanner();
    EXPECT_TRUE(ads.isLoadingBanner());
    ads.ShowBanner();  // still loading: nothing more
    Seconds(0.1f);
    EXPECT_TRUE(ads.bannerIsVisible());
    EXPECT_TRUE(network.bannerShown);
    ads.HideBanner();
    EXPECT_FALSE(network.bannerShown);
    ads.ShowBanner();
    EXPECT_TRUE(ads.bannerIsVisible());
    ads.DestroyBanner();
    EXPECT_FALSE(ads.bannerIsLoaded());
    EXPECT_FALSE(network.bannerShown);
}

// The developer's switches: a rewarded advert pays at once and is counted, an interstitial lets the game
// go on at once, and neither shows a load screen.
TEST_F(AdServiceTest, TheDevelopersSkipSwitchesAnswerAtOnce) {
    GameContext::DEBUG_SKIP_REWARD_ADS = true;
    GameContext::DEBUG_SKIP_INTERSTITIAL_ADS = true;
    ads.RequestAd(AdPlacement::REWARDED_NECTAR_PACK);
    ads.RequestAd(AdPlacement::INTERSTITIAL_AFTER_ADVENTURE);
    GameContext::DEBUG_SKIP_REWARD_ADS = false;
    GameContext::DEBUG_SKIP_INTERSTITIAL_ADS = false;
    EXPECT_EQ(rewarded, std::vector<bool>{true});
    EXPECT_EQ(interstitials.answers, 1);
    EXPECT_EQ(Stat(GameStat::REWARD_ADS_NECTAR_PACK_COMPLETED), 1u);
    EXPECT_FALSE(screen);
    EXPECT_FALSE(ads.attemptingToShowAd());
}

TEST(AdServiceDesktopTest, OtherPlatformsShowNoAdverts) {
    StandInAdNetwork network;
    AdService ads(network, Platform::STEAM, nullptr, {});
    ads.InitAds();
    network.Tick();
    EXPECT_FALSE(ads.isStarted());
}

}  // namespace
}  // namespace brim::test
