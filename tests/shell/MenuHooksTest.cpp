// The hooks the shell fills as the game starts: a started game has none empty, one left empty is named,
// and the game's end empties them all, so that no hook outlives the objects it reaches.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "hud/hud/HudMenus.h"
#include "shell/GameHost.h"
#include "shell/MenuHooks.h"
#include "story/StoryScreens.h"

namespace brim::test {
namespace {

class MenuHooksTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        folder = std::filesystem::temp_directory_path() / ("brimhold-hooks-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
};

TEST_F(MenuHooksTest, AStartedGameLeavesNoHookEmptyAndItsEndEmptiesThemAll) {
    std::vector<MenuHookState> states;
    {
        GameHost host(HostOptions{.dataFolder = folder, .headless = true});
        EXPECT_EQ(MissingMenuHooks(), std::vector<std::string_view>{});
        EXPECT_NO_THROW(RequireMenuHooks());

        // Two hooks a change forgot to fill, of the shell's own and of the story's: both named, in order.
        auto party = std::move(HudMenus::openParty);
        auto claims = std::move(StoryScreens::Get().openClaimQuests);
        HudMenus::openParty = nullptr;
        StoryScreens::Get().openClaimQuests = nullptr;
        EXPECT_EQ(MissingMenuHooks(),
                  (std::vector<std::string_view>{"HudMenus::openParty", "StoryScreens::Get().openClaimQuests"}));
        try {
            RequireMenuHooks();
            ADD_FAILURE() << "an empty hook passed the check";
        } catch (const std::logic_error& error) {
            EXPECT_NE(std::string(error.what()).find("HudMenus::openParty, StoryScreens::Get().openClaimQuests"),
                      std::string::npos)
                << error.what();
        }
        HudMenus::openParty = std::move(party);
        StoryScreens::Get().openClaimQuests = std::move(claims);

        // The hooks the scenes and the root used to fill on their own are on the list and filled from the
        // start; the adverts' and the news link's are listed as optional, so their absence stops nothing.
        std::vector<std::string_view> required, optional;
        for (const MenuHookState& each : MenuHookStates())
            (each.need == HookNeed::OPTIONAL ? optional : required).push_back(each.name);
        for (std::string_view name :
             {"Character::playDeathSequence", "Character::npcHasActiveDialogue", "PetSprite::randomPetPosition",
              "VisualAdventureObserver::onInteractiveCutsceneEnded", "SkillAnimator::critFlash",
              "SkillAnimator::flashBackground", "ModuleTitleScreen::routineHost"})
            EXPECT_NE(std::find(required.begin(), required.end(), name), required.end())
                << name << " is not a required hook of the list";
        EXPECT_EQ(optional,
                  (std::vector<std::string_view>{
                      "UIMenuAdventureResults::requestInterstitial", "UIMenuRecruiter::requestRecruiterHireAd",
                      "VisualAdventureObserver::ads.showBanner", "VisualAdventureObserver::ads.hideBanner",
                      "VisualAdventureObserver::ads.destroyBanner", "VisualAdventureObserver::ads.bannerIsVisible",
                      "VisualAdventureObserver::ads.requestTeamReviveAd", "UIMenuViewNewsItem::openUrl"}));
    }
    states = MenuHookStates();
    ASSERT_GT(states.size(), 50u);
    for (const MenuHookState& each : states) EXPECT_FALSE(each.filled) << each.name << " outlives the game";
}

}  // namespace
}  // namespace brim::test
