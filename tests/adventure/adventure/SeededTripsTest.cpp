// Hundreds of seeded trips with random parties into every kind of dungeon — the castle, the primal
// wilds, arena challenges, the boss rush and trips paid with battle credits — each run to its end with
// a listener that answers every question the trip asks. None may throw or run on for ever, and the
// save file must hold exactly the gold, essence and items the trip says it found. The same seed must
// give the same trip.

#include <fmt/format.h>

#include <map>
#include <string>
#include <vector>

#include "adventure/adventure/TripFixture.h"
#include "adventure/arena/ArenaChallenge.h"
#include "base/Random.h"
#include "model/items/Item.h"

namespace brim::test {
namespace {

// Play builds a new save file, draws dungeon, start and party from the seed, connects listeners to
// the trip and starts it in automatic mode, then compares the file with the trip's loot. The
// listeners also write battles, path choices and the ending down as a story. One test spreads 200
// seeds over the five kinds and asks that each trip completes; the other plays some seeds twice
// and compares the stories. Inside Play the challenge and the party must be set before Make, and
// the listeners, credits and battle limit before Start.
enum class TripKind { CASTLE, PRIMAL, ARENA, BOSS_RUSH, CREDITS };

constexpr std::array kClasses = {"chef",  "dual_wield", "darkmage",  "huntress", "thief",         "psychic",
                                 "nurse", "miner",      "carpenter", "wizard",   "nectar_junkie", "blacksmith"};
// A battle that has not ended after this many turns counts as a hang.
constexpr int kTurnLimit = 20'000;

class SeededTripsTest : public TripTest {
protected:
    struct Outcome {
        bool complete = false;
        bool hung = false;
        std::vector<std::string> story;
    };

    // Plays one trip of the kind with a party drawn from inSeed; the rule dice are seeded with it too.
    Outcome Play(TripKind inKind, std::uint64_t inSeed) {
        adventure.reset();
        // The order is a fixture member, so an arena challenge left by an earlier Play would
        // otherwise carry over into this trip.
        order = TripOrder{};
        file = std::make_shared<SaveFile>();
        file->id = 1;
        file->Init();
        file->StartFresh();
        services->services.currentFile = file;
        services->dice.Seed(inSeed);
        // A second generator keeps the setup draws apart from the rule dice, so a change in how
        // the party is picked does not shift the dice the trip starts with.
        Random picks(inSeed * 7919 + 1);

        // The upper bound is exclusive, as the index draws below rely on, so this gives one to six
        // members.
        std::int32_t partySize = picks.Range(1, 7);
        std::int32_t start = 1;
        DungeonId dungeon = DungeonId::CASTLE;
        if (inKind == TripKind::PRIMAL) {
            dungeon = DungeonId::PRIMAL;
            file->UpdateHighestLevelCompletedIfHigher(DungeonId::CASTLE, picks.Range(20, 60));
            start = picks.Range(1, 30);
        } else if (inKind == TripKind::ARENA || inKind == TripKind::BOSS_RUSH) {
            dungeon = DungeonId::ARENA;
            const ArenaRank rank = inKind == TripKind::BOSS_RUSH
                                       ? ArenaRank::BOSS_RUSH
                                       : (picks.Range(0, 2) == 0 ? ArenaRank::COMPETITOR : ArenaRank::WARRIOR);
            const auto& challenges = ArenaChallenge::GetChallengesForRank(rank);
            const ArenaChallenge& challenge =
                challenges[static_cast<std::size_t>(picks.Range(0, static_cast<int>(challenges.size())))];
            order.arenaChallenge = std::make_shared<const ArenaChallenge>(challenge);
            // The drawn size is forced into what the challenge allows: if its limits were 1 and 3,
            // a draw of 6 would become 3.
            partySize = std::clamp(partySize, challenge.minTeamSize(), challenge.maxTeamSize());
            if (challenge.isBossRush()) start = 10;
        } else if (inKind == TripKind::CASTLE) {
            start = picks.Range(0, 3) == 0 ? picks.Range(1, 300) : 1;
        }
        for (std::int32_t i = 0; i < partySize; ++i) {
            const std::string_view id =
                kClasses[static_cast<std::size_t>(picks.Range(0, static_cast<int>(kClasses.size())))];
            // The same class can be drawn more than once, so its data is added only when the file
            // lacks it.
            if (!file->HasClassData(id)) file->AddClassData(id);
            file->AddPartyMember(PlayerCharacterData::GetPlayerData(id).GetPlayerCopy());
        }

        Adventure& trip = Make(dungeon, start);
        Outcome outcome;
        int turns = 0;
        // Declared after the locals its handlers capture by reference, so it is destroyed before
        // them, while the trip itself lives on in the fixture.
        ConnectionSet listening;
        listening += trip.EBattleStarted.Connect([&](Adventure& a) {
            // Restarting the count here makes the limit apply to one battle, so a long trip of
            // short battles is not taken for a hang.
            turns = 0;
            outcome.story.push_back(fmt::format("battle {} vs {}", a.battleNum, a.enemyTeam.members.size()));
        });
        listening += trip.ECharacterActivated.Connect([&](Adventure& a, CharacterData&) {
            if (++turns > kTurnLimit) {
                outcome.hung = true;
                a.Pause(true);
            }
        });
        listening +=
            trip.EAltPathsEncountered.Connect([&](Adventure& a, const std::array<AltPathPortal, 3>& inPortals) {
                // The choice may be null, which means no portal is taken; the handler below then
                // writes "none" into the story.
                a.OnAltPathClicked(a.ChoosePortalBasedOnKeySettings(inPortals));
            });
        listening += trip.EAltPathConfirmed.Connect([&](Adventure& a, const AltPathPortal* inPortal) {
            outcome.story.push_back(
                fmt::format("path {} at {}", inPortal ? EnumName(inPortal->destination) : "none", a.battleNum));
        });
        listening += trip.EOfferPlayerTeamRevive.Connect([](Adventure& a) { a.OnTeamReviveDeclined(); });
        listening +=
            trip.EBattleCreditEventOccured.Connect([](Adventure& a, BattleCreditEvent inEvent, const std::string&) {
                if (inEvent == BattleCreditEvent::INSERT_CREDITS_TO_CONTINUE) a.TerminateEarly();
            });
        trip.SetInputMode(InputMode::AUTO);
        if (inKind == TripKind::CREDITS) {
            file->UpdateHighestLevelCompletedIfHigher(DungeonId::CASTLE, picks.Range(5, 80));
            trip.InsertBattleCredits(picks.Range(1, 60));
        } else if (trip.battleLimit == BigInteger(std::int64_t{0})) {
            // A zero limit is replaced by one 5 to 59 battles past the start, so a strong party
            // cannot keep the trip going: start 10 and a draw of 5 give 15.
            trip.battleLimit = BigInteger(std::int64_t{start} + picks.Range(5, 60));
        }
        trip.Start();
        outcome.complete = trip.complete();

        // What the file holds is what the trip found: it started with nothing.
        const LootBundle& loot = trip.loot();
        EXPECT_EQ(file->GetGold(), loot.GetGold()) << "seed " << inSeed;
        EXPECT_EQ(file->GetEssence(), loot.GetEssence()) << "seed " << inSeed;
        // One item id may appear in several loot entries, so quantities are summed before they are
        // compared with the file.
        std::map<std::string, BigInteger> found;
        for (const Loot& entry : loot.loot())
            if (entry.lootType() == LootType::ITEM) found[entry.id()] += entry.quantity;
        for (const auto& [id, quantity] : found)
            EXPECT_EQ(file->GetNumItemOwned(id), quantity) << id << " seed " << inSeed;
        // The loop above catches items missing from the file; this one catches items in the file
        // that the trip never reported.
        for (const auto& item : file->GetItemList())
            EXPECT_TRUE(found.contains(item->id())) << item->id() << " seed " << inSeed;
        outcome.story.push_back(fmt::format("ended at {} with {}", trip.battleNum, loot.ToString()));
        return outcome;
    }
};

TEST_F(SeededTripsTest, EveryKindOfTripEndsAndTheFileHoldsWhatTheTripFound) {
    const std::array kinds = {TripKind::CASTLE, TripKind::PRIMAL, TripKind::ARENA, TripKind::BOSS_RUSH,
                              TripKind::CREDITS};
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        // The remainder takes the kinds in turn, PRIMAL at seed 1 and CASTLE at seed 5, so each
        // kind gets 40 of the 200 seeds.
        const TripKind kind = kinds[seed % kinds.size()];
        const Outcome outcome = Play(kind, seed);
        ASSERT_FALSE(outcome.hung) << "seed " << seed;
        ASSERT_TRUE(outcome.complete) << "seed " << seed;
    }
}

TEST_F(SeededTripsTest, TheSameSeedGivesTheSameTrip) {
    std::size_t told = 0;
    for (const TripKind kind : {TripKind::CASTLE, TripKind::PRIMAL, TripKind::CREDITS, TripKind::BOSS_RUSH})
        for (std::uint64_t seed = 77; seed < 80; ++seed) {
            const Outcome first = Play(kind, seed);
            told += first.story.size();
            EXPECT_EQ(Play(kind, seed).story, first.story) << "seed " << seed;
        }
    // Each story holds at least its closing line, so the 12 first plays alone would tell 12; more
    // than 50 shows that real battles were compared.
    EXPECT_GT(told, 50u);
}

}  // namespace
}  // namespace brim::test
