/*
 * Checks the game's shared static context: screen geometry, platform flags, rarity colours,
 * animation speed and the handing over of trip orders. A caller fills in the next order, taking it
 * makes it the running one, and ending the trip clears that again. Because all of this is static,
 * each test puts the context back to its defaults when it ends.
 */
#include <gtest/gtest.h>

#include "core/context/GameContext.h"

namespace brim::test {
namespace {

class GameContextTest : public ::testing::Test {
protected:
    void TearDown() override { GameContext::Reset(); }
};

TEST_F(GameContextTest, NativeGeometryUsesIntegerHalves) {
    // The odd height shows the rounding: 371 / 2 gives 185, so top and bottom are 185 and -185 and
    // span 370, one less than the height.
    GameContext::SetNativeSizeAndFPS(660, 371, 60);
    EXPECT_EQ(GameContext::HALF_NATIVE_WIDTH, 330);
    EXPECT_EQ(GameContext::HALF_NATIVE_HEIGHT, 185);
    EXPECT_EQ(GameContext::WINDOW_TOP, 185);
    EXPECT_EQ(GameContext::WINDOW_BOTTOM, -185);
    EXPECT_EQ(GameContext::WINDOW_LEFT, -330);
    // The button lies 23 in from the right and bottom edges: 330 - 23 = 307 and -185 + 23 = -162.
    EXPECT_EQ(GameContext::CLOSE_BUTTON_X, 307);
    EXPECT_EQ(GameContext::CLOSE_BUTTON_Y, -162);
    EXPECT_FLOAT_EQ(GameContext::NATIVE_ASPECT_RATIO, 1.7789757f);
    // Taken from the full height, 371 / 200 = 1.855. Using the rounded half would give 185 / 100 =
    // 1.85.
    EXPECT_FLOAT_EQ(GameContext::NATIVE_ORTHOGRAPHIC_CAM_SIZE, 1.855f);
    EXPECT_FLOAT_EQ(GameContext::FRAME_TIME, 1.f / 60.f);

    GameContext::SetNativeSizeAndFPS(320, 181, 30);
    // The half is rounded before the sign is turned: 181 / 2 = 90, then -90. Rounding -90.5
    // downward would give -91.
    EXPECT_EQ(GameContext::WINDOW_BOTTOM, -90);
    EXPECT_EQ(GameContext::FPS, 30);
}

TEST_F(GameContextTest, PlatformDecidesFormAndAds) {
    struct Row {
        Platform platform;
        bool mobile, desktop, web, ads;
    };
    const Row rows[] = {{Platform::IOS, true, false, false, true},
                        {Platform::GOOGLE_PLAY, true, false, false, true},
                        {Platform::STEAM, false, true, false, false},
                        {Platform::WEB, false, false, true, false}};
    // There is no reset between rows, so each call must also clear the flags the platform before
    // it had set.
    for (const auto& row : rows) {
        GameContext::SetPlatform(row.platform);
        EXPECT_EQ(GameContext::isMobile, row.mobile);
        EXPECT_EQ(GameContext::isDesktop, row.desktop);
        EXPECT_EQ(GameContext::isWeb, row.web);
        EXPECT_EQ(GameContext::ALLOW_ADS, row.ads);
    }
    GameContext::SetPlatform(Platform::IOS);
    EXPECT_TRUE(GameContext::PlatformIsGooglePlayOrIOS());
    EXPECT_FALSE(GameContext::PlatformIsSteam());
}

TEST_F(GameContextTest, RarityColoursAndAnimationSpeed) {
    EXPECT_EQ(GameContext::GetRarityColor(Rarity::RARE), HexToColor("03a9fc"));
    // The same address both times means the colour is stored, not made per call, so the reference
    // does not point at a temporary.
    EXPECT_EQ(&GameContext::GetRarityColor(Rarity::RARE), &GameContext::GetRarityColor(Rarity::RARE));
    EXPECT_EQ(GameContext::GetRarityColor(Rarity::MYTHIC), GameContext::COLOR_PURPLE);
    // A value outside the enum's colours throws instead of reading past them.
    EXPECT_THROW(GameContext::GetRarityColor(static_cast<Rarity>(5)), std::out_of_range);

    GameContext::SetGameAnimationSpeed(2.f);
    EXPECT_FLOAT_EQ(GameContext::animationSpeedMod, 2.f);
    // The time factor is the inverse of the speed, 1 / 2 = 0.5: at double speed an animation takes
    // half as long.
    EXPECT_FLOAT_EQ(GameContext::animationTimeMod, 0.5f);
}

TEST_F(GameContextTest, ResetRestoresHandOffFields) {
    GameContext::nextTrip.cutscene = 3;
    GameContext::nextTrip.startBattle = 500;
    GameContext::nextTrip.relicsOff = true;
    // Moves the order into the running trip, so that the reset has changed values to clear on both
    // sides. The cutscene stays 3 in the next order, which makes the check for 1 below meaningful.
    GameContext::BeginTrip();
    GameContext::Reset();
    EXPECT_EQ(GameContext::nextTrip.cutscene, 1);
    EXPECT_EQ(GameContext::nextTrip.startBattle, BigInteger(0));
    EXPECT_FALSE(GameContext::nextTrip.relicsOff);
    EXPECT_FALSE(GameContext::runningTrip.relicsOff);
    EXPECT_EQ(GameContext::runningTrip.startBattle, BigInteger(0));
    // After a reset there is no version to give, and asking for one throws.
    EXPECT_THROW(GameContext::VERSION(), std::logic_error);
}

// The module that runs a trip takes the order whole: the running trip is the order as written, and the
// next order keeps only the dungeon and the bookend, so that a warp's start, the intro's script or
// the boss rush's relics never carry over into the trip after.
TEST_F(GameContextTest, BeginTripTakesTheOrderAndEndTripClearsIt) {
    TripOrder& order = GameContext::nextTrip;
    order.dungeon = DungeonId::ARENA;
    order.startBattle = 41;
    order.interactiveIntro = true;
    order.relicsOff = true;
    order.cutscene = 2;

    const TripOrder& running = GameContext::BeginTrip();
    // The result is the shared running order itself, not a copy, so what it shows changes once the
    // trip ends.
    EXPECT_EQ(&running, &GameContext::runningTrip);
    EXPECT_EQ(running.dungeon, DungeonId::ARENA);
    EXPECT_EQ(running.startBattle, BigInteger(41));
    EXPECT_TRUE(running.interactiveIntro);
    EXPECT_TRUE(running.relicsOff);

    EXPECT_EQ(GameContext::nextTrip.dungeon, DungeonId::ARENA);
    EXPECT_EQ(GameContext::nextTrip.cutscene, 2);
    EXPECT_TRUE(GameContext::nextTrip.startBattle.IsZero());
    EXPECT_FALSE(GameContext::nextTrip.interactiveIntro);
    EXPECT_FALSE(GameContext::nextTrip.relicsOff);

    GameContext::EndTrip();
    EXPECT_FALSE(GameContext::runningTrip.relicsOff);
}

// Whoever runs a trip holds its run: the order runs from the taking, and dropping the run ends the trip
// however the run ends. The last trip's close keeps its advert until the next close says otherwise.
TEST_F(GameContextTest, ATripRunsWhileItsRunIsHeldAndItsCloseIsKeptForTheTown) {
    GameContext::nextTrip.dungeon = DungeonId::PRIMAL;
    GameContext::nextTrip.relicsOff = true;
    {
        // Creating this object takes the order and its destructor ends the trip, so the closing
        // brace is what clears the running order. It needs a name: an unnamed temporary would end
        // the trip at once.
        const TripRun run;
        EXPECT_EQ(&run.order, &GameContext::runningTrip);
        EXPECT_TRUE(GameContext::runningTrip.relicsOff);
        EXPECT_EQ(GameContext::runningTrip.dungeon, DungeonId::PRIMAL);
    }
    EXPECT_FALSE(GameContext::runningTrip.relicsOff);
    // The running order falls back to the default dungeon, CASTLE, instead of keeping the one just
    // played.
    EXPECT_EQ(GameContext::runningTrip.dungeon, DungeonId::CASTLE);

    EXPECT_FALSE(GameContext::adShownAfterLastTrip);
    // The advert record is kept apart from the orders, so neither taking nor ending a trip touches
    // it; only a new record or a full reset does.
    GameContext::RecordAdAfterTrip(true);
    { const TripRun next; }
    EXPECT_TRUE(GameContext::adShownAfterLastTrip) << "a run without results leaves the last close as it was";
    GameContext::RecordAdAfterTrip(false);
    EXPECT_FALSE(GameContext::adShownAfterLastTrip);
    GameContext::RecordAdAfterTrip(true);
    GameContext::Reset();
    EXPECT_FALSE(GameContext::adShownAfterLastTrip);
}

}  // namespace
}  // namespace brim::test
