// The trip's step machine: its loop and pauses, the end that is settled once, surrender, and the
// commands the trip completes before the battle sees them.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "adventure/adventure/TripFixture.h"
#include "adventure/battle/CharacterBattle.h"
#include "adventure/dungeon/DungeonData.h"
#include "adventure/skills/Skill.h"
#include "adventure/trip/SpawnPattern.h"
#include "core/ids/PurchaseId.h"
#include "core/locale/Locale.h"

namespace brim::test {
namespace {

// Runs whole trips through the step loop and checks them from outside, by their events, log,
// counters and save file. A test hires a party, makes the trip, chooses an input mode or inserts
// credits, and calls Start(), which returns once the trip is over or has to wait. Resume() then
// goes on from the next step. MakePartySturdy() works on the members of the current trip, so it
// has to come after Make(); it leaves the end of the trip to a limit, the credits or a pause.
class AdventureStepsTest : public TripTest {
protected:
    // Members that no enemy of the first floors can fell.
    void MakePartySturdy() {
        for (const auto& member : adventure->playerTeam.members) {
            // Raised before hp, so that hp is at no point above its maximum.
            member->stats().Set("max_hp", 1e12);
            member->stats().Set("hp", 1e12);
            member->stats().Set("atk", 1e6);
        }
    }
};

TEST_F(AdventureStepsTest, AnUnwatchedTripRunsToItsEndAndSettlesIt) {
    Hire({"nectar_junkie", "carpenter", "nurse"});
    Adventure& trip = Make();
    // In this mode Start() needs no clicks. The surrender test leaves the mode alone and gets an
    // input request instead.
    trip.SetInputMode(InputMode::AUTO);
    int ends = 0;
    auto ended = trip.EAdventureEnded.Connect([&](Adventure&, const AdventureStats&, const LootBundle&) { ++ends; });
    trip.Start();

    EXPECT_TRUE(trip.complete());
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(file->GetParty().empty());
    // If enemies still stand at the end, the last battle was lost and does not count: a trip that
    // falls in battle 7 has completed 6.
    const std::int64_t reached = trip.enemyTeam.AllMembersDefeated() ? trip.battleNum : trip.battleNum - 1;
    EXPECT_EQ(trip.stats().highestLevelComplete, BigInteger(reached));
    EXPECT_GE(file->GetHighestLevelCompleted(DungeonId::CASTLE), BigInteger(reached));
    ASSERT_GE(trip.log().size(), 2u);
    EXPECT_EQ(trip.log().front().line1, services->locale.Get("LOG_ADVENTURE_START", {"1"}));
    EXPECT_EQ(trip.log().back().iconSpriteName, "icon_log_stop");
    EXPECT_EQ(file->GetGameStat(GameStat::BATTLES_LOST), 1u);
    EXPECT_EQ(trip.log().front().GetNumLines(), 1);
    // Every member that fell has its line, under its own name and portrait, in red.
    std::size_t deaths = 0;
    for (const LogMessage& line : trip.log()) {
        if (!line.iconSpriteName.starts_with("char_portrait_")) continue;
        ++deaths;
        EXPECT_EQ(line.line1.find(Locale::MISSING_TEXT), std::string::npos) << line.line1;
        EXPECT_EQ(line.line1Color.g, 0.f);
    }
    // One line for each of the three hired, so a death that is logged twice fails as well as one
    // that is left out.
    EXPECT_EQ(deaths, 3u);
    for (const auto& member : trip.playerTeam.members)
        EXPECT_TRUE(std::any_of(trip.log().begin(), trip.log().end(), [&](const LogMessage& inLine) {
            // The bracket after the name ties the line to the member's own entry, not to a line
            // that merely mentions the name.
            return inLine.line1.find(member->name() + " [") != std::string::npos;
        })) << member->id();

    // What the quest log is told.
    const TripTally tally = trip.MakeTripTally();
    ASSERT_EQ(tally.party.size(), 3u);
    // The second one hired is second in the tally, so the order of the party is kept.
    EXPECT_EQ(tally.party[1].classId, "carpenter");
    std::int64_t kills = 0;
    for (const auto& [id, count] : tally.killsByEnemy) kills += count;
    // The kills are counted twice over, by enemy id and as one total, and the two have to agree.
    EXPECT_EQ(kills, trip.enemiesKilled);
    EXPECT_EQ(tally.battlesCompleted, trip.battlesCompleted);
    EXPECT_EQ(tally.loot.loot(), trip.loot().loot());
    EXPECT_FALSE(tally.skillUseCounts.empty());
}

TEST_F(AdventureStepsTest, ResumeDoesNothingWhileTheLoopRunsOrOnceTheTripIsOver) {
    Hire({"nectar_junkie"});
    Adventure& trip = Make();
    trip.SetInputMode(InputMode::AUTO);
    MakePartySturdy();
    trip.battleLimit = 30;
    int battles = 0, paths = 0;
    auto offered = trip.EAltPathsEncountered.Connect([&](Adventure&, const std::array<AltPathPortal, 3>&) { ++paths; });
    // A listener that resumes at once from inside the loop must not start a second loop.
    auto started = trip.EBattleStarted.Connect([&](Adventure& inTrip) {
        ++battles;
        inTrip.Resume();
    });
    trip.Start();
    EXPECT_TRUE(trip.complete());
    EXPECT_TRUE(trip.EndedDueToBattleLimitReached());
    // A floor with portals raises its own event and starts no battle, yet it uses up the limit
    // like any other, so only the sum of both counts is 30.
    EXPECT_EQ(battles + paths, 30);
    const std::int64_t before = trip.battlesCompleted;
    // On a finished trip this must neither fight another battle nor leave the trip marked as
    // processing.
    trip.Resume();
    EXPECT_EQ(trip.battlesCompleted, before);
    EXPECT_FALSE(trip.processing());
}

TEST_F(AdventureStepsTest, APauseAtABattlesEndStopsBeforeTheSecondStepAndResumeGoesOnFromThere) {
    Hire({"nectar_junkie", "carpenter"});
    Adventure& trip = Make();
    trip.SetInputMode(InputMode::AUTO);
    MakePartySturdy();
    trip.battleLimit = 5;
    // The pause comes from inside the loop, while a step is under way. That step still finishes,
    // and the loop stops before it takes the next one.
    auto ended = trip.EBattleEnded.Connect([](Adventure& inTrip, CharacterTeam*) { inTrip.Pause(true); });
    trip.Start();
    // The trip stands paused after each of its five battles, the last one included. Only the fifth
    // Resume() carries it on to the limit, so the trip is unfinished at the top of every round and
    // complete after the loop.
    for (int battle = 1; battle <= 5; ++battle) {
        ASSERT_FALSE(trip.complete()) << battle;
        // Steps count from 0: the battle's step is done and the second one is still to come.
        EXPECT_EQ(trip.nextStepIndex(), 1);
        EXPECT_FALSE(trip.isInsideBattle());
        EXPECT_EQ(trip.battleNum, battle);
        trip.Resume();
    }
    EXPECT_TRUE(trip.complete());
    EXPECT_EQ(trip.battleNum, 5);
    EXPECT_EQ(trip.stats().highestLevelComplete, BigInteger(5));
}

TEST_F(AdventureStepsTest, TheStackStaysFlatHoweverManyBattlesRun) {
    Hire({"nectar_junkie", "carpenter", "nurse"});
    Adventure& trip = Make();
    trip.SetInputMode(InputMode::AUTO);
    MakePartySturdy();
    trip.battleLimit = 400;
    std::vector<std::uintptr_t> depths;
    auto started = trip.EBattleStarted.Connect([&](Adventure&) {
        // The address of a local stands for the depth of the stack at the moment the battle
        // starts.
        const int marker = 0;
        depths.push_back(reinterpret_cast<std::uintptr_t>(&marker));
    });
    trip.Start();
    ASSERT_TRUE(trip.complete());
    // Floors with portals start no battle, so fewer than 400 depths may be recorded. The check
    // also makes sure that there is something left after the first ten are skipped.
    ASSERT_GT(depths.size(), 300u);
    const auto [low, high] = std::minmax_element(depths.begin() + 10, depths.end());
    // The spread has to stay under 4096 bytes. If each battle ran inside the one before, even 100
    // bytes a battle would add up to 29000 over the 291 or more depths compared here.
    EXPECT_LT(*high - *low, 4096u);
}

TEST_F(AdventureStepsTest, ACreditTripEndedFromItsMenuIsSettledOnce) {
    Hire({"nectar_junkie", "carpenter"});
    // A credit trip is limited to the highest floor completed, as the next test shows with 12. At
    // 1000 that limit is far off, so the 5 credits run out first and the trip has to ask for more.
    file->UpdateHighestLevelCompletedIfHigher(DungeonId::CASTLE, 1000);
    Adventure& trip = Make();
    MakePartySturdy();
    int ends = 0, refunds = 0, asked = 0;
    auto ended = trip.EAdventureEnded.Connect([&](Adventure&, const AdventureStats&, const LootBundle&) { ++ends; });
    auto credits =
        trip.EBattleCreditEventOccured.Connect([&](Adventure& inTrip, BattleCreditEvent inEvent, const std::string&) {
            if (inEvent == BattleCreditEvent::CREDITS_REFUNDED) ++refunds;
            if (inEvent != BattleCreditEvent::INSERT_CREDITS_TO_CONTINUE) return;
            ++asked;
            inTrip.TerminateEarly();  // the file has no credits left: the menu ends the trip
        });
    trip.InsertBattleCredits(5);
    trip.Start();

    EXPECT_TRUE(trip.complete());
    EXPECT_EQ(asked, 1);
    // TerminateEarly() was called from a listener while Start() was still running. If both the
    // menu's call and the loop settled the trip, it would show here, in the credit statistics and
    // in the number of stop lines.
    EXPECT_EQ(ends, 1);
    // All five credits were spent, so there is nothing to give back.
    EXPECT_EQ(refunds, 0);
    EXPECT_EQ(trip.battleCreditsSpent, 5);
    EXPECT_EQ(file->GetGameStat(GameStat::BATTLE_CREDITS_TRIPS), 1u);
    EXPECT_EQ(file->GetGameStat(GameStat::BATTLE_CREDITS_SPENT), 5u);
    EXPECT_EQ(std::count_if(trip.log().begin(), trip.log().end(),
                            [](const LogMessage& m) { return m.iconSpriteName == "icon_log_stop"; }),
              1);
}

TEST_F(AdventureStepsTest, ACreditTripThatRunsOutWaitsAndGoesOnWithNewCredits) {
    Hire({"nectar_junkie"});
    file->UpdateHighestLevelCompletedIfHigher(DungeonId::CASTLE, 12);
    Adventure& trip = Make();
    MakePartySturdy();
    int asked = 0;
    auto credits =
        trip.EBattleCreditEventOccured.Connect([&](Adventure&, BattleCreditEvent inEvent, const std::string&) {
            if (inEvent == BattleCreditEvent::INSERT_CREDITS_TO_CONTINUE) ++asked;
        });
    trip.InsertBattleCredits(4);
    // The limit comes from the floors completed, not from the 4 credits; these only decide when
    // the trip stops to ask.
    EXPECT_EQ(trip.battleLimit, BigInteger(std::int64_t{12}));
    trip.Start();
    ASSERT_EQ(asked, 1);
    EXPECT_FALSE(trip.complete());
    // Neither complete nor processing: the trip is waiting, and Resume() can take it up again.
    EXPECT_FALSE(trip.processing());
    EXPECT_EQ(trip.battleNum, 4);
    EXPECT_EQ(trip.nextStepIndex(), 3);  // the treasure step comes next
    trip.InsertBattleCredits(100);
    trip.Resume();
    EXPECT_TRUE(trip.complete());
    EXPECT_TRUE(trip.EndedDueToBattleLimitReached());
    // Of the 100 new credits only those for floors 5 to 12 are used: 4 + 8 = 12.
    EXPECT_EQ(trip.battleCreditsSpent, 12);
}

// A credit battle that nobody wins within the turn limit is lost: the trip ends there as a defeat,
// spends no further credit and does not count the lost floor as completed.
TEST_F(AdventureStepsTest, ACreditBattleLostToTheTurnLimitEndsTheTripAsADefeat) {
    Hire({"nectar_junkie", "carpenter"});
    Adventure& trip = Make();
    MakePartySturdy();
    // The members are too sturdy to fall and, without speed, never get a turn to strike, which
    // leaves the turn limit as the only end of the battle.
    for (const auto& member : trip.playerTeam.members) member->stats().Set("spd", 0);  // never acts
    std::vector<BattleCreditEvent> events;
    auto credits = trip.EBattleCreditEventOccured.Connect(
        [&](Adventure&, BattleCreditEvent inEvent, const std::string&) { events.push_back(inEvent); });
    trip.InsertBattleCredits(3);
    trip.Start();

    ASSERT_TRUE(trip.complete());
    EXPECT_EQ(trip.battleNum, 1);
    EXPECT_EQ(trip.battleCreditsSpent, 1);
    // The order counts: first the reason, then the defeat, and last the refund of the 2 credits
    // out of 3 that were not spent.
    EXPECT_EQ(events, (std::vector<BattleCreditEvent>{BattleCreditEvent::ABORTED_FOR_TURN_LIMIT_EXCEEDED,
                                                      BattleCreditEvent::PLAYER_TEAM_DEFEATED,
                                                      BattleCreditEvent::CREDITS_REFUNDED}));
    EXPECT_EQ(file->GetHighestLevelCompleted(DungeonId::CASTLE).ToString(), "0");
    EXPECT_EQ(trip.stats().highestLevelComplete.ToString(), "0");
}

TEST_F(AdventureStepsTest, SurrenderKillsThePartyOnItsTurnAndEndsTheTrip) {
    Hire({"nectar_junkie", "carpenter"});
    Adventure& trip = Make();
    int asked = 0;
    auto input = trip.EInputRequested.Connect([&](Adventure&) { ++asked; });
    trip.Start();
    // The trip stands at its first request for input, and the battle waits with it.
    ASSERT_EQ(asked, 1);
    ASSERT_FALSE(trip.battle().processing());
    // This marks the surrender while the battle is waiting; the deaths and the end of the trip are
    // checked after Resume() has let the loop run on.
    trip.TerminateEarly();
    EXPECT_TRUE(trip.playerSurrendered);
    trip.Resume();

    EXPECT_TRUE(trip.complete());
    EXPECT_FALSE(trip.EndedDueToBattleLimitReached());
    EXPECT_EQ(file->GetGameStat(GameStat::TIMES_SURRENDERED), 1u);
    // The surrender came in the first battle, which therefore does not count as completed.
    EXPECT_EQ(trip.stats().highestLevelComplete, BigInteger(0));
    for (const auto& member : trip.playerTeam.members) {
        EXPECT_TRUE(member->dead());
        // The deaths are put down to the surrender, under its translated name, and not to an
        // enemy.
        EXPECT_EQ(member->mostRecentSourceOfDamage, services->locale.Get("SURRENDER"));
    }
}

TEST_F(AdventureStepsTest, AFallenPartyIsOfferedOneReviveATrip) {
    GameContext::SetPlatform(Platform::GOOGLE_PLAY);  // the revive is an ad's reward
    file->AddPurchase(PurchaseId::CARPENTER_SHOP);
    services->clock.Advance(std::chrono::hours(3));
    // Without an available revive no offer would come, and the counts below would say nothing
    // about the rule of one a trip.
    ASSERT_TRUE(file->TeamReviveIsAvailable());
    Hire({"nectar_junkie"});
    // The start lies well past battle 10, up to which a fallen party gets no offer.
    Adventure& trip = Make(DungeonId::CASTLE, 40);
    trip.SetInputMode(InputMode::AUTO);
    int offers = 0, revived = 0;
    ConnectionSet listening;
    listening += trip.EOfferPlayerTeamRevive.Connect([&](Adventure& a) {
        ++offers;
        for (const auto& member : a.playerTeam.members) FlipDirection(*member);  // turned around as they fell
        a.OnTeamReviveAccepted();
    });
    int facingTheirFormation = 0;
    listening += trip.EPlayerTeamRevived.Connect([&](Adventure& a) {
        ++revived;
        const SpawnPattern& formation =
            SpawnPattern::GetStandardPlayerSpawnPatternForTeamSize(a.playerTeam.members.size());
        // Adds 1 for each member that faces as its spawn point does, with 1 for right and -1 for
        // left. The offer's listener has flipped the members, so the revive itself must have
        // turned them back. With one member hired the sum has to be 1.
        for (std::size_t i = 0; i < a.playerTeam.members.size(); ++i)
            facingTheirFormation += a.playerTeam.members[i]->direction ==
                                    (formation.spawnPoints()[i].direction == Direction::RIGHT ? 1 : -1);
    });
    trip.Start();
    EXPECT_TRUE(trip.complete());
    EXPECT_EQ(offers, 1);
    EXPECT_EQ(revived, 1);
    EXPECT_EQ(facingTheirFormation, 1) << "a revived member facing away would take back attacks";
    // Accepting the offer also uses up the revive in the file.
    EXPECT_FALSE(file->TeamReviveIsAvailable());
    EXPECT_EQ(std::count_if(trip.log().begin(), trip.log().end(),
                            [](const LogMessage& m) { return m.iconSpriteName == "icon_log_start"; }),
              2);  // the start and the revive
}

TEST_F(AdventureStepsTest, AnExpiredLureNoLongerDrawsTheBlow) {
    struct Case {
        bool expired;
        bool redirected;
    };
    for (const Case c : {Case{.expired = false, .redirected = true}, Case{.expired = true, .redirected = false}}) {
        // The first battle with two enemies to choose between.
        const CharacterData* hit = nullptr;
        ScopedConnection used;
        // How many enemies appear depends on the floor, so later and later starts are tried, each
        // with a new trip and party, until one waits for input facing at least two enemies. If
        // none up to 59 does, the assertions after the loop fail.
        for (std::int32_t start = 14; start < 60; ++start) {
            adventure.reset();
            file->DeleteParty();
            Hire({"nectar_junkie"});
            Make(DungeonId::CASTLE, start);
            // Assigning here replaces the connection to the trip that was just discarded.
            used = adventure->ESkillUsed.Connect(
                [&](Adventure&, const SkillCommand& inCommand) { hit = inCommand.FirstTarget(); });
            adventure->Start();
            if (adventure->acceptingManualInput() && adventure->enemyTeam.members.size() >= 2) break;
        }
        Adventure& trip = *adventure;
        ASSERT_TRUE(trip.acceptingManualInput());
        ASSERT_GE(trip.enemyTeam.members.size(), 2u);
        CharacterData& clicked = *trip.enemyTeam.members[0];
        CharacterData& lure = *trip.enemyTeam.members[1];
        StatusEffect effect(StatusEffectType::LURE, 3);
        // The expired effect still goes into the list, with 0 turns left. The redirection must
        // therefore ask whether a lure still holds, not merely whether there is one.
        if (c.expired) effect.ForceExpire();
        lure.statusEffects().push_back(effect);
        // The click is on the first enemy and the lure on the second, so the target of the command
        // tells whether the blow was drawn away.
        trip.OnCharacterClicked(clicked, Skill::GetSkill("STRIKE"));
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit == &lure, c.redirected) << "expired " << c.expired;
        // After the click the live lure has gone from 3 turns to 2, while the expired one stays at
        // 0 and does not fall below it.
        EXPECT_EQ(lure.statusEffects().back().turnDuration(), c.expired ? 0 : 2);
    }
}

TEST_F(AdventureStepsTest, ClicksThatTheSkillMayNotTakeAreIgnored) {
    Hire({"nectar_junkie"});
    Adventure& trip = Make(DungeonId::CASTLE, 15);
    int used = 0;
    auto counted = trip.ESkillUsed.Connect([&](Adventure&, const SkillCommand&) { ++used; });
    trip.Start();
    ASSERT_TRUE(trip.acceptingManualInput());
    CharacterData& self = *trip.playerTeam.members[0];
    trip.OnCharacterClicked(self, Skill::GetSkill("STRIKE"));  // a blow at one's own side
    EXPECT_EQ(used, 0);
    // A refused click has to leave the turn open so that another can be made. The accepted one
    // below closes it.
    EXPECT_TRUE(trip.acceptingManualInput());
    trip.OnCharacterClicked(*trip.enemyTeam.members[0], Skill::GetSkill("DEFEND"));  // defend always guards oneself
    EXPECT_EQ(used, 1);
    EXPECT_FALSE(trip.acceptingManualInput());
    // The enemy was clicked, but the command that reached the battle has the member itself as its
    // target.
    EXPECT_EQ(trip.battle().activeSkillCommand()->FirstTarget(), &self);
}

TEST_F(AdventureStepsTest, TheBossOfEachHundred) {
    struct Row {
        std::int64_t level;
        DungeonId dungeon;
        std::string_view boss;
    };
    // The boss depends on the dungeon as well as on the level, so both dungeons are sampled, with
    // levels below and above 1000.
    for (const Row& row : {Row{100, DungeonId::CASTLE, "dark_lord"}, Row{1000, DungeonId::CASTLE, "darkest_lord_large"},
                           Row{700, DungeonId::CASTLE, "phone"}, Row{1900, DungeonId::CASTLE, "vacation_lord_large"},
                           Row{200, DungeonId::PRIMAL, "primal_boss_2"}, Row{3000, DungeonId::PRIMAL, "gaia"}})
        EXPECT_EQ(Adventure::GetDungeonBossIdForLevel(row.level, row.dungeon), row.boss) << row.level;
    // A level between two hundreds, or a dungeon without such bosses, is refused with an exception
    // and does not give an empty id.
    EXPECT_THROW(Adventure::GetDungeonBossIdForLevel(150, DungeonId::CASTLE), std::invalid_argument);
    EXPECT_THROW(Adventure::GetDungeonBossIdForLevel(100, DungeonId::ARENA), std::invalid_argument);

    const SpawnPattern lord = Adventure::FillEnemySpawnPatternForBoss("dark_lord");
    EXPECT_EQ(lord.id(), SpawnPatternId::ONE_ENEMY);
    const SpawnPattern vacation = Adventure::FillEnemySpawnPatternForBoss("vacation_lord_large");
    EXPECT_EQ(vacation.id(), SpawnPatternId::TWO_ENEMY);
    // This boss does not come alone: the second spawn point already names the character that
    // stands beside it.
    EXPECT_EQ(vacation.spawnPoints()[1].characterId, "grill");
    // The formation follows from the boss's id; this one gets a pattern of its own, neither of the
    // two above.
    EXPECT_EQ(Adventure::FillEnemySpawnPatternForBoss("phone").id(), SpawnPatternId::BOSS);
}

}  // namespace
}  // namespace brim::test
