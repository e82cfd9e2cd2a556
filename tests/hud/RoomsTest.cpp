// The treasure room and the portal room: who gets which loot, what a choice costs, and when each room
// says it is done.

#include "engine/canvas/Button.h"
#include "engine/canvas/UIText.h"
#include "hud/HudFixture.h"
#include "hud/rooms/UIAltPathPortal.h"
#include "hud/rooms/UIAltPathRoom.h"
#include "hud/rooms/UITreasureChest.h"
#include "hud/rooms/UITreasureRoom.h"
#include "ui/GamePools.h"
#include "ui/dialogs/UIDialogBox.h"

namespace brim::test {
namespace {

// Plays the treasure room and the portal room as a player would, pressing buttons or letting time
// pass, then checks what the rooms reported. TreasureRoom and PathRoom request the menu, bind it
// to the adventure, connect its events to the counters below and run two steps, so a test starts
// with a room that is already listening. The counters add up for as long as the fixture lives, so
// a test that opens several rooms has to reset the ones it compares.
class RoomsTest : public HudFixture {
protected:
    RoomsTest() {
        pools.poolUILootIcons = CreateLootIconPool(world);
        services.pools = &pools;
        Hire({"nurse"});
        Trip();
    }
    // This body runs before the members are destroyed, so the menus go and one more step passes
    // while pools, which services points at, still exists.
    ~RoomsTest() override {
        uiSystem->DestroyAllMenus();
        app.Step();
    }
    UITreasureRoom& TreasureRoom() {
        UITreasureRoom& room = uiSystem->RequestMenu<UITreasureRoom>();
        room.SetAdventureAndChests(*adventure, 3);
        connections += room.ETreasureClicked.Connect([this](TreasureRoomChoice) { ++clicks; });
        connections += room.EFinished.Connect([this] { ++finished; });
        Steps(2);
        return room;
    }
    // Makes pieces that can be told apart by amount: Gold(3) holds 100, 200 and 300. Condensing is
    // switched off before the first AddGold so that they stay three pieces, because the room hands
    // out loot by the piece.
    static LootBundle Gold(int inPieces) {
        LootBundle bundle;
        bundle.condenseLootTypes = false;
        for (int i = 1; i <= inPieces; ++i) bundle.AddGold(100 * i);
        return bundle;
    }
    UIAltPathRoom& PathRoom(std::array<AltPathResult, 3> inBehind, int inLocked) {
        // The adventure's own portals are changed in place, not a copy of them, because the tests
        // compare the reported pointers with the addresses inside the adventure.
        auto& portals = const_cast<std::array<AltPathPortal, 3>&>(adventure->portals());
        for (std::size_t k = 0; k < 3; ++k) portals[k].UpdateInfo(inBehind[k], static_cast<int>(k) == inLocked);
        UIAltPathRoom& room = uiSystem->RequestMenu<UIAltPathRoom>();
        room.SetAdventureAndPortals(*adventure, portals);
        connections +=
            room.EPortalChosen.Connect([this](const AltPathPortal* inPortal) { chosen.push_back(inPortal); });
        connections += room.EFinished.Connect([this] { ++finished; });
        Steps(2);
        return room;
    }

    GamePools pools;
    ConnectionSet connections;
    int clicks = 0;
    int finished = 0;
    // A null entry means the player kept to the road, while an empty list means nothing has been
    // reported yet, so tests check the size before the value.
    std::vector<const AltPathPortal*> chosen;
};

TEST_F(RoomsTest, OnePieceOfLootOpensTheChosenChestAndSmokesTheOthers) {
    UITreasureRoom& room = TreasureRoom();
    UITreasureChest& picked = *room.chests()[1];
    picked.btnMain().Press();
    room.chests()[2]->btnMain().Press();  // a second tap does nothing
    EXPECT_EQ(clicks, 1);
    room.SetEarnedTreasure(Gold(1));
    room.OpenRelevantChests();
    EXPECT_FALSE(picked.isLocked());
    EXPECT_TRUE(room.chests()[0]->isDisabled());
    EXPECT_TRUE(room.chests()[2]->isDisabled());
    ASSERT_TRUE(picked.targetLoot);
    EXPECT_EQ(picked.targetLoot->quantity, BigInteger(100));
    Seconds(1.1f);
    // The count covers both chests left without loot. With three pieces no chest is left over, and
    // the next test expects 0.
    EXPECT_EQ(room.smokePuffsRequested(), 60);
    EXPECT_EQ(log.Named(GlobalEvent::CHEST_OPENED).size(), 1u);
    EXPECT_NE(picked.lootIcon(), nullptr);
    // This makes 2.1 seconds since the chests opened, the same wait after which the automatic test
    // expects the room to have finished. A count still at 0 therefore shows that no timer ends the
    // room in manual play.
    Seconds(1.f);
    EXPECT_EQ(finished, 0) << "without automatic play the room waits for the player";
    ASSERT_TRUE(room.btnContinue().sceneObject->ActiveSelf());
    room.btnContinue().button->Press();
    EXPECT_EQ(finished, 1);
}

TEST_F(RoomsTest, ThreePiecesGoToTheChestsInOrderWhicheverWasChosen) {
    UITreasureRoom& room = TreasureRoom();
    // The test cannot know which chest this picks, so the expectations below must hold for any of
    // the three.
    room.ForceChooseRandomChest();
    room.SetEarnedTreasure(Gold(3));
    room.OpenRelevantChests();
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(room.chests()[i]->targetLoot);
        EXPECT_EQ(room.chests()[i]->targetLoot->quantity, BigInteger(100 * static_cast<int>(i + 1)));
    }
    Seconds(1.1f);
    EXPECT_EQ(room.smokePuffsRequested(), 0);
    EXPECT_EQ(log.Named(GlobalEvent::CHEST_OPENED).size(), 3u);
}

TEST_F(RoomsTest, AutomaticPlayPicksAChestAfterTheWaitAndFinishesItself) {
    SetAutoCombat(true);
    UITreasureRoom& room = TreasureRoom();
    // The two waits bracket the automatic pick: none after 3.0 seconds, exactly one after 3.6.
    Seconds(3.0f);
    EXPECT_EQ(clicks, 0);
    Seconds(0.6f);
    EXPECT_EQ(clicks, 1);
    room.SetEarnedTreasure(Gold(1));
    room.OpenRelevantChests();
    Seconds(2.1f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(room.btnContinue().sceneObject->ActiveSelf());
}

TEST_F(RoomsTest, TreasureThatCannotBeShownIsAProgrammingError) {
    UITreasureRoom& room = TreasureRoom();
    // Both ends of the range are refused: a bundle with no pieces, and four pieces for the three
    // chests that TreasureRoom asked for.
    EXPECT_THROW(room.SetEarnedTreasure(LootBundle()), std::logic_error);
    EXPECT_THROW(room.SetEarnedTreasure(Gold(4)), std::logic_error);
}

TEST_F(RoomsTest, TheLockedDoorSaysWhatIsBehindItAndWantsItsKeys) {
    adventure->keys = 0;
    UIAltPathRoom& room = PathRoom({AltPathResult::HEAL, AltPathResult::WARP, AltPathResult::MINE_SHAFT}, 1);
    // Only the locked portal names its result. The open one hides its HEAL behind question marks.
    EXPECT_EQ(room.destinationTexts()[0]->GetText(), locale.Get("QUESTION_MARKS"));
    EXPECT_EQ(room.destinationTexts()[1]->GetText(), locale.Get("WARP"));
    room.portals()[1]->btnMain().Press();
    Steps(1);
    EXPECT_NE(uiSystem->GetActiveDialogBox(), nullptr);
    // A refused press must not use up the choice: nothing is selected or reported, so the open
    // portal pressed next is still accepted.
    EXPECT_FALSE(room.hasSelectedPath());
    EXPECT_TRUE(chosen.empty());
    room.portals()[0]->btnMain().Press();
    // No step runs between the press and this check, so an open portal reports during the press
    // itself, unlike one that has to be unlocked first.
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0], &adventure->portals()[0]) << "the trip knows its portals by address";
}

TEST_F(RoomsTest, WithTheKeysTheLockOpensBeforeTheChoiceIsReported) {
    // Exactly the cost, the smallest number of keys that should open the lock.
    adventure->keys = adventure->GetAltPathKeyCost();
    UIAltPathRoom& room = PathRoom({AltPathResult::HEAL, AltPathResult::BONUS_TREASURE, AltPathResult::MINE_SHAFT}, 1);
    room.portals()[1]->btnMain().Press();
    EXPECT_TRUE(room.hasSelectedPath());
    // The selection counts from the press, well before it is reported, so the way past the portals
    // is already withdrawn while the unlock plays.
    EXPECT_FALSE(room.btnContinue().sceneObject->ActiveSelf());
    Seconds(1.f);
    EXPECT_TRUE(chosen.empty()) << "the unlock plays first";
    // With the second before it this makes 2.5 seconds, so the report has to come between 1.0 and
    // 2.5 seconds after the press.
    Seconds(1.5f);
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0], &adventure->portals()[1]);
}

TEST_F(RoomsTest, KeepingToTheRoadIsAChoiceOfNoPortal) {
    UIAltPathRoom& room = PathRoom({AltPathResult::HEAL, AltPathResult::WARP, AltPathResult::MINE_SHAFT}, 2);
    room.btnContinue().button->Press();
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0], nullptr);
    EXPECT_TRUE(room.portals()[0]->btnMain().Interactable() == false);
}

TEST_F(RoomsTest, AResultShowsThenWaitsForThePlayerOrFinishesUnderAutomaticPlay) {
    struct Case {
        AltPathResult result;
        bool autoOn;
        // For automatic rows, the time by which the room must have finished. For the manual row, a
        // time after which it must still be waiting for its button.
        float finishedBy;  // seconds
    };
    for (const Case& c : {Case{AltPathResult::WARP, true, 1.6f}, Case{AltPathResult::BONUS_TREASURE, true, 2.6f},
                          Case{AltPathResult::MINE_SHAFT, false, 1.6f}, Case{AltPathResult::HEAL, true, 4.5f}}) {
        SetAutoCombat(c.autoOn);
        // Each row opens a new room on the same counter, so without this the second automatic row
        // would read 2 instead of 1.
        finished = 0;
        UIAltPathRoom& room = PathRoom({AltPathResult::HEAL, AltPathResult::WARP, AltPathResult::MINE_SHAFT}, 2);
        room.btnContinue().button->Press();
        int casts = 0;
        connections += room.EFairyFinishedCasting.Connect([&casts] { ++casts; });
        // The result shown is the one passed in, whatever lies behind the portals: BONUS_TREASURE
        // is shown here although no portal holds it.
        room.ShowPathResult(c.result);
        EXPECT_TRUE(room.portalsRemoved());
        Seconds(c.finishedBy);
        if (c.autoOn) {
            EXPECT_EQ(finished, 1) << EnumName(c.result);
        } else {
            EXPECT_EQ(finished, 0);
            ASSERT_NE(room.btnFinish(), nullptr);
            room.btnFinish()->button->Press();
            EXPECT_EQ(finished, 1);
        }
        EXPECT_EQ(casts, c.result == AltPathResult::HEAL ? 1 : 0) << EnumName(c.result);
        room.Withdraw();
        Steps(1);
    }
}

}  // namespace
}  // namespace brim::test
