// The worked examples of the trip's rules that can be set up without playing a whole trip: the item
// roll and its bound, the automatic choice of portal, the chef's menu, the essence gnomes and warps.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "adventure/adventure/ItemRoll.h"
#include "adventure/adventure/TripFixture.h"
#include "base/Random.h"
#include "core/ids/PurchaseId.h"
#include "model/items/Item.h"

namespace brim::test {
namespace {

// The item roll is tested on hand-made items with its own dice and no fixture, while the trip's
// rules run on the fixture's save file, dice and clock. Some tests only put questions to a trip
// that was never started; others start it and watch its events, with settings, keys, credits and
// limits in place before Start. Where a rule depends on chance, the tests go through several seeds
// and then check that the case really came up.
std::shared_ptr<Item> MakeItem(std::string inId, std::int32_t inRate, bool inUnique) {
    auto item = std::make_shared<Item>();
    item->SetId(std::move(inId));
    item->SetSpawnInfo(inRate, 0, 0, AdventureArea::CAVERNS);
    if (inUnique) item->SetFlags(ItemFlags::IS_UNIQUE);
    return item;
}

TEST(ItemRollTest, OwnedUniquesAreDrawnAgainButNeverForEver) {
    Random dice(5);
    // Ownership is claimed for the whole pool, the common item included, so the draws of "c" below
    // show that being owned bars only unique items.
    const auto owned = [](const Item&) { return true; };
    const auto a = MakeItem("a", 40, true), b = MakeItem("b", 30, true), c = MakeItem("c", 1, false);
    // Nothing but uniques the file owns: the roll ends in the fallback, the smallest spawn rate.
    EXPECT_EQ(RollItemFromPool({a.get(), b.get()}, {}, owned, dice), "b");
    // One drawable item among them, taken at its first draw: rates below 2 always succeed.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(RollItemFromPool({a.get(), b.get(), c.get()}, {}, owned, dice), "c");
    // An empty pool has no smallest rate to fall back on, so the roll answers with an empty id.
    EXPECT_EQ(RollItemFromPool({}, {}, owned, dice), "");
}

class TripRulesTest : public TripTest {};

TEST_F(TripRulesTest, TheAutomaticChoiceOfPortalFollowsTheKeySettings) {
    Hire({"nectar_junkie", "carpenter"});
    Adventure& trip = Make(DungeonId::PRIMAL, 1000);
    ASSERT_EQ(trip.GetAltPathKeyCost(), 2);
    // This refers to the settings inside the file, so a change made in the loop is seen by the
    // next choice without building a new trip.
    AutoKeyAndPathSettings& settings = file->GetKeyAndPathSettings();
    // The first two portals stay open and unchanged; the third is the locked one that each case
    // replaces. An open healing portal is thus on offer even in the cases with a hurt party.
    std::array<AltPathPortal, 3> portals{};
    portals[0].UpdateInfo(AltPathResult::HEAL, false);
    portals[1].UpdateInfo(AltPathResult::POISON_TRAP, false);

    struct Case {
        AltPathResult locked;
        std::vector<AltPathResult> allowed;
        std::int32_t keys;
        std::int64_t hp;  // of max 100 for every member
        bool bought;
    };
    // A locked portal costs 2 keys here. With 4 keys a treasure leaves 2, enough for a later
    // healing portal, so it is bought. Healing itself needs no such reserve, so exactly 2 keys
    // will do and 1 will not. In the last case 9 keys do not help, because a warp is not among the
    // allowed paths.
    const Case cases[] = {
        // A treasure would leave one key, less than a healing portal costs.
        {.locked = AltPathResult::BONUS_TREASURE,
         .allowed = {AltPathResult::BONUS_TREASURE},
         .keys = 3,
         .hp = 100,
         .bought = false},
        {.locked = AltPathResult::BONUS_TREASURE,
         .allowed = {AltPathResult::BONUS_TREASURE},
         .keys = 4,
         .hp = 100,
         .bought = true},
        // Healing is bought only for a hurt party.
        {.locked = AltPathResult::HEAL, .allowed = {AltPathResult::HEAL}, .keys = 2, .hp = 100, .bought = false},
        {.locked = AltPathResult::HEAL, .allowed = {AltPathResult::HEAL}, .keys = 2, .hp = 50, .bought = true},
        {.locked = AltPathResult::HEAL, .allowed = {AltPathResult::HEAL}, .keys = 1, .hp = 50, .bought = false},
        {.locked = AltPathResult::WARP, .allowed = {AltPathResult::HEAL}, .keys = 9, .hp = 100, .bought = false},
    };
    for (const Case& c : cases) {
        portals[2].UpdateInfo(c.locked, true);
        settings.SetAllowedPaths(c.allowed);
        trip.keys = c.keys;
        for (const auto& member : trip.playerTeam.members) {
            member->stats().Set("max_hp", 100);
            member->stats().Set("hp", static_cast<double>(c.hp));
        }
        const AltPathPortal* chosen = trip.ChoosePortalBasedOnKeySettings(portals);
        // The choice is a pointer into the array passed in, so comparing addresses tells which
        // portal was taken, not merely which kind.
        EXPECT_EQ(chosen == &portals[2], c.bought) << EnumName(c.locked) << " keys " << c.keys << " hp " << c.hp;
        // The default settings never walk through an open portal.
        if (!c.bought) {
            EXPECT_EQ(chosen, nullptr);
        }
    }
}

TEST_F(TripRulesTest, PortalsOpenOnlyWhereTheyMayAndNeverWarpACreditTrip) {
    std::map<std::int64_t, int> offersPerArea;
    int offers = 0;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        adventure.reset();
        file->DeleteParty();
        services->dice.Seed(seed);
        Hire({"nectar_junkie", "carpenter"});
        file->UpdateHighestLevelCompletedIfHigher(DungeonId::CASTLE, 90);
        // Warps are allowed, no keys are held back for healing and 50 keys are at hand, so a warp
        // would be bought if one were offered. That gives the check on confirmed paths its force.
        file->GetKeyAndPathSettings().SetAllowedPaths({AltPathResult::WARP, AltPathResult::HEAL});
        file->GetKeyAndPathSettings().saveKeysForHealing = false;
        Adventure& trip = Make();
        for (const auto& member : trip.playerTeam.members) {
            member->stats().Set("max_hp", 1e12);
            member->stats().Set("hp", 1e12);
            member->stats().Set("atk", 1e9);
        }
        trip.keys = 50;
        // The limit of two offers in an area holds within one trip, so this map starts empty for
        // each seed, while the plain counter adds up over all six.
        offersPerArea.clear();
        ConnectionSet listening;
        listening +=
            trip.EAltPathsEncountered.Connect([&](Adventure& a, const std::array<AltPathPortal, 3>& inPortals) {
                ++offers;
                EXPECT_GT(a.battleNum, 10);
                // Past battle 10, paths may open only on a units digit of 3, 6 or 8, such as
                // battles 13, 16 and 18.
                EXPECT_TRUE(a.battleNumBasedOn10 == 3 || a.battleNumBasedOn10 == 6 || a.battleNumBasedOn10 == 8)
                    << a.battleNum;
                // Areas are 20 battles long and close on their last one: battles 1 to 20 give
                // index 0 and battle 21 gives 1. The offer is counted inside the check itself.
                EXPECT_LE(++offersPerArea[(a.battleNum - 1) / 20], 2) << a.battleNum;
                a.trip.forceWarpAtNextPaths = true;  // the next offer has a warp behind its lock
                for (const AltPathPortal& portal : inPortals) EXPECT_NE(portal.destination, AltPathResult::DROWSY_TRAP);
            });
        listening += trip.EAltPathConfirmed.Connect([&](Adventure&, const AltPathPortal* inPortal) {
            if (inPortal) {
                EXPECT_NE(inPortal->destination, AltPathResult::WARP);
            }
        });
        trip.InsertBattleCredits(1000);
        trip.Start();
        EXPECT_TRUE(trip.EndedDueToBattleLimitReached());
    }
    // Without this the test would pass even if no paths had opened and none of the checks in the
    // handlers had run.
    EXPECT_GT(offers, 5);
}

TEST_F(TripRulesTest, TheDefaultChefMenuCooksTwoMealsThenRests) {
    Hire({"chef", "nurse"});
    Adventure& trip = Make();
    std::vector<std::string> served;
    // Each call moves the menu on by one place, so the order of calls matters; the fifth shows it
    // starting over with the first meal.
    for (int i = 0; i < 5; ++i) served.push_back(trip.GetNextChefMealId());
    EXPECT_EQ(served, (std::vector<std::string>{"MEAL_1", "MEAL_2", "MEAL_0", "MEAL_0", "MEAL_1"}));
}

TEST_F(TripRulesTest, FloorsPerHourCountFromTheStartOfTheTrip) {
    Hire({"nectar_junkie"});
    Adventure& trip = Make(DungeonId::CASTLE, 1);
    trip.SetInputMode(InputMode::AUTO);
    trip.battleLimit = 3;
    std::vector<double> seen;
    ConnectionSet listening;
    // Half an hour passes after each battle and at no other time. Battle 2 therefore starts with
    // one floor climbed in 0.5 hours, which is also 2.0 an hour.
    listening += trip.EBattleEnded.Connect(
        [&](Adventure&, CharacterTeam*) { services->clock.Advance(std::chrono::minutes(30)); });
    listening += trip.EBattleStarted.Connect([&](Adventure& a) { seen.push_back(a.fph); });
    for (const auto& member : trip.playerTeam.members) member->stats().Set("atk", 1e9);
    trip.Start();
    // The first entry is not checked below, since no time has passed when battle 1 starts.
    ASSERT_EQ(seen.size(), 3u);
    // Battle 3 starts an hour after the trip: two floors climbed in that hour.
    EXPECT_EQ(seen[1], 2.0);
    EXPECT_EQ(seen[2], 2.0);
}

TEST_F(TripRulesTest, EssenceGnomesTakeTheirShareOfTheTripsEssence) {
    Hire({"nectar_junkie"});
    for (int level = 0; level < 4; ++level) file->AddPurchase(PurchaseId::ESSENCE_GNOMES);
    ASSERT_EQ(file->GetPurchaseLevel(PurchaseId::ESSENCE_GNOMES), 4);
    Adventure& trip = Make();
    trip.SetInputMode(InputMode::AUTO);
    // Put into the loot before the start, this gives the gnomes a known amount to work on: at
    // level four they add 200 to 1000, a fifth. The 200 goes into the trip's loot and the file,
    // and is also counted on its own.
    trip.AddLoot(Loot(LootType::CURRENCY, "ESSENCE", BigInteger(std::int64_t{1000})));
    trip.Start();
    ASSERT_TRUE(trip.complete());
    EXPECT_EQ(trip.stats().essenceFromGnomes, BigInteger(std::int64_t{200}));
    EXPECT_EQ(trip.loot().GetEssence(), BigInteger(std::int64_t{1200}));
    EXPECT_EQ(file->GetEssence(), BigInteger(std::int64_t{1200}));
    EXPECT_EQ(file->GetGameStat(GameStat::GNOME_ESSENCE), 200u);
}

TEST_F(TripRulesTest, AWarpStopsAtTheFirstGateAndTheNextBattleOffersNoPaths) {
    // Seeds until the paths open at battle 96 with the warp forced onto the locked portal.
    for (std::uint64_t seed = 1; seed < 200; ++seed) {
        adventure.reset();
        file->DeleteParty();
        services->dice.Seed(seed);
        Hire({"nectar_junkie", "carpenter"});
        Adventure& trip = Make(DungeonId::CASTLE, 96);
        trip.SetInputMode(InputMode::AUTO);
        // The near gate lies two battles ahead, so a warp from 96 has to stop at 98 instead of
        // running on to the last gate.
        trip.warpGates = {98, Adventure::kLastWarpGate};
        trip.trip.forceWarpAtNextPaths = true;
        trip.keys = 3;
        bool warped = false;
        std::vector<std::int64_t> fought, offered;
        ConnectionSet listening;
        listening +=
            trip.EAltPathsEncountered.Connect([&](Adventure& a, const std::array<AltPathPortal, 3>& inPortals) {
                offered.push_back(a.battleNum);
                for (const AltPathPortal& portal : inPortals)
                    if (portal.isLocked && portal.destination == AltPathResult::WARP) {
                        a.OnAltPathClicked(&portal);
                        warped = true;
                    }
            });
        listening += trip.EBattleStarted.Connect([&](Adventure& a) { fought.push_back(a.battleNum); });
        // One battle past the gate is enough to see what follows the warp, and it keeps the trip
        // short for every seed tried.
        trip.battleLimit = 99;
        trip.Start();
        // On this seed no warp was taken, so there is nothing to check; the first seed that warps
        // runs the checks and ends the test.
        if (!warped) continue;
        ASSERT_FALSE(fought.empty());
        // The warp is taken before battle 96 is fought, so the first battle to start is already
        // the one at the gate.
        EXPECT_EQ(fought.front(), 98);
        // Battle 98 ends in 8, a digit on which paths may open, so their absence there comes from
        // the warp. The warp itself cost one key of the three.
        EXPECT_EQ(offered, std::vector<std::int64_t>{96});
        EXPECT_EQ(trip.keys, 2);
        return;
    }
    FAIL() << "no seed opened the paths at battle 96";
}

}  // namespace
}  // namespace brim::test
