// The town module's requests: what each asks of the file first, and what it opens or refuses.

#include <gtest/gtest.h>

#include "core/context/GameContext.h"
#include "core/ids/DungeonId.h"
#include "core/ids/GameStat.h"
#include "menus/results/UIMenuAdventureResults.h"
#include "model/characters/PlayerCharacterData.h"
#include "persistence/save/SaveFile.h"
#include "progression/story/StorySegment.h"
#include "shell/modules/ModuleTown.h"
#include "town/Tavern.h"
#include "town/TownFixture.h"
#include "ui/dialogs/UIDialogBox.h"

namespace brim::test {
namespace {

// Sends the town module its commands over the event bus and checks what comes out: the dialog's
// message, the menus opened, the modules asked of the loader and the save file. A test enters the
// town first, then calls Request, which also steps the game so the result can be read at once.
// File changes that the entry itself must see are made before EnterTown; those only a request
// reads may follow it.
class ModuleTownTest : public TownFixture {
protected:
    // The town's objects are built before SceneLoaded is called by hand. A second call replaces
    // the module without cleaning it up, so a test that enters twice must first take the old town
    // down.
    ModuleTown& EnterTown() {
        module = std::make_unique<ModuleTown>(world);
        TownScenes::BuildTown(world);
        module->SceneLoaded("scene_town");
        Steps(2);
        return *module;
    }
    void Request(const std::string& inCommand) {
        bus.BroadcastEvent(GlobalEvent::TOWN_REQUEST, nullptr, {inCommand});
        Steps(1);
    }
    std::string Shown() const { return uiSystem->DialogBox().Message(); }
    void TearDown() override {
        if (module) module->Cleanup();
    }
    std::unique_ptr<ModuleTown> module;
};

TEST_F(ModuleTownTest, TavernKeepsTheNewcomerInsideUntilSomeoneIsHired) {
    ModuleTown& town = EnterTown();
    Request("open_tavern");
    ASSERT_TRUE(town.tavern->IsOpen());
    EXPECT_FALSE(town.town->gameObject.ActiveSelf());

    // Nobody is hired yet, so the close is refused and the tavern stays open.
    Request("close_tavern");
    EXPECT_TRUE(town.tavern->IsOpen());
    EXPECT_EQ(Shown(), locale.Get("NEED_TO_HIRE_PARTY_MEMBER"));

    // The refusal is dismissed, then the story alone moves on. No one joins the party here, yet
    // the same command now succeeds.
    uiSystem->DialogBox().PressOk();
    file->CompleteCurStorySegmentAndMoveTo(StorySegment::FIRST_TAVERN_UPGRADES);
    Request("close_tavern");
    EXPECT_FALSE(town.tavern->IsOpen());
    EXPECT_TRUE(town.town->gameObject.ActiveSelf());
    // Exactly one event for two close requests: the refused one must not announce an exit.
    EXPECT_EQ(log.Named(GlobalEvent::EXITED_TAVERN).size(), 1u);
}

TEST_F(ModuleTownTest, DungeonDoorNeedsAPartyAndGoesThroughTheWarpMenuOnceTheWizardIsThere) {
    EnterTown();
    Request("enter_dungeon");
    EXPECT_EQ(Shown(), locale.Get("NOT_ENOUGH_PARTY_MEMBERS"));
    EXPECT_TRUE(loader.requests.empty());
    uiSystem->DialogBox().PressOk();

    file->AddPartyMember(
        std::dynamic_pointer_cast<PlayerCharacterData>(PlayerCharacterData::GetPlayerData("nectar_junkie").GetCopy()));
    file->AddPurchase("WIZARD_SHOP");
    // A different destination is planted so that the CASTLE check below proves the request resets
    // it, rather than passing on a leftover value.
    GameContext::nextTrip.dungeon = DungeonId::ARENA;
    Request("enter_dungeon");
    EXPECT_EQ(menusOpened, std::vector<std::string>{"UIMenuWarp"});
    EXPECT_TRUE(loader.requests.empty());
    EXPECT_EQ(GameContext::nextTrip.dungeon, DungeonId::CASTLE);

    Request("warp_into_dungeon");
    EXPECT_EQ(loader.requests, std::vector<std::string>{"DUNGEON_LOADER"});
}

TEST_F(ModuleTownTest, RefreshAsksFirstAndOnlyThenFindsThePurseTooLight) {
    ModuleTown& town = EnterTown();
    file->AddPartyMember(
        std::dynamic_pointer_cast<PlayerCharacterData>(PlayerCharacterData::GetPlayerData("nectar_junkie").GetCopy()));
    // Without this the yes below could pay for a refresh, and no refusal would appear.
    ASSERT_FALSE(file->CanAffordGold(file->GetTavernRefreshCostForCurParty()));
    Request("refresh_tavern");
    EXPECT_FALSE(uiSystem->DialogBox().IsOkMode()) << "a question, not the refusal";
    uiSystem->DialogBox().PressYes();
    Steps(1);
    EXPECT_EQ(Shown(), locale.Get("NOT_ENOUGH_GOLD"));
    EXPECT_EQ(file->GetGameStat(GameStat::BEDS_USED), 0u);
    (void)town;
}

TEST_F(ModuleTownTest, ReachingTheDarkLordsBattleEndsTheExploringOnce) {
    // Dimension, segment and level are set before entering, because the entry is what moves the
    // story on.
    file->curDimension = 5;
    file->CompleteCurStorySegmentAndMoveTo(StorySegment::EXPLORE_D5);
    file->UpdateHighestLevelCompletedIfHigher(DungeonId::CASTLE, 500);
    EnterTown();
    EXPECT_EQ(file->GetCurStorySegment(), StorySegment::TRAVEL_TO_D6);
    EXPECT_TRUE(file->HasCompletedStorySegment(StorySegment::EXPLORE_D5));
    // The old module and its Town object both go before the second entry. Level 500 still stands
    // in the file then, yet the segment must not move again.
    module->Cleanup();
    module.reset();
    world.Find("Town")->Destroy();
    Steps(1);
    EnterTown();
    EXPECT_EQ(file->GetCurStorySegment(), StorySegment::TRAVEL_TO_D6);
}

// On the phones a player past castle level 50 is asked for a store review on coming to town, unless an
// advert was shown after his last trip.
TEST_F(ModuleTownTest, APhonePlayerWellOnHisWayIsAskedForAReviewUnlessAnAdvertWasJustShown) {
    struct Case {
        Platform platform;
        int level;
        bool adShown;
        bool asked;
    };
    // Level 50 itself counts: on GOOGLE_PLAY without an advert, 50 asks and 49 does not.
    for (const Case c : {Case{Platform::GOOGLE_PLAY, 50, false, true}, Case{Platform::IOS, 900, false, true},
                         Case{Platform::GOOGLE_PLAY, 49, false, false}, Case{Platform::IOS, 50, true, false},
                         Case{Platform::STEAM, 900, false, false}, Case{Platform::WEB, 900, false, false}}) {
        GameContext::SetPlatform(c.platform);
        GameContext::RecordAdAfterTrip(c.adShown);
        // A new file for each case, since the level only ever rises: after 900, a 49 would not
        // register.
        SaveFile played;
        played.Init();
        played.UpdateHighestLevelCompletedIfHigher(DungeonId::CASTLE, c.level);
        EXPECT_EQ(ModuleTown::ShouldAskForAStoreReview(played), c.asked)
            << static_cast<int>(c.platform) << " " << c.level << " " << c.adShown;
    }
    // The loop ends on WEB, and this state is static, so a phone without an advert is set again
    // before the real entry.
    GameContext::RecordAdAfterTrip(false);
    GameContext::SetPlatform(Platform::GOOGLE_PLAY);
    int asked = 0;
    ModuleTown::presentStoreReviewPrompt = [&] { ++asked; };
    file->UpdateHighestLevelCompletedIfHigher(DungeonId::CASTLE, 50);
    EnterTown();
    // The hook is static and holds a reference to the local counter, so it is emptied before the
    // test returns.
    ModuleTown::presentStoreReviewPrompt = nullptr;
    GameContext::SetPlatform(Platform::GOOGLE_PLAY);
    EXPECT_EQ(asked, 1);
}

TEST_F(ModuleTownTest, RequestsWaitWhileTheTownIsBusy) {
    ModuleTown& town = EnterTown();
    town.town->DisableInput();
    Request("open_tavern");
    EXPECT_FALSE(town.tavern->IsOpen());
}

// The back key is the town's to answer while the tavern is open (it asks to close it) and while the town
// takes no input (it is swallowed); otherwise it goes on to the head-up display's options.
TEST_F(ModuleTownTest, TheBackKeyClosesTheTavernAndWaitsWhileTheTownIsBusy) {
    ModuleTown& town = EnterTown();
    // False means the key was not used here and may go on; true means the town kept it.
    EXPECT_FALSE(town.HandleBackKey());
    town.town->DisableInput();
    EXPECT_TRUE(town.HandleBackKey());
    town.town->EnableInput();
    Request("open_tavern");
    ASSERT_TRUE(town.tavern->IsOpen());
    EXPECT_TRUE(town.HandleBackKey());
    Steps(1);
    EXPECT_EQ(Shown(), locale.Get("NEED_TO_HIRE_PARTY_MEMBER"));  // the close was asked for, and refused
}

}  // namespace
}  // namespace brim::test
