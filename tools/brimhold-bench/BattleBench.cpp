// The battle figure: a party of six adventurers on automatic fights trip after trip in the castle, and
// the battles fought a second on one core are counted. The party is made strong enough to live for a
// hundred thousand battles, so the figure is the cost of the rules per battle (set-up, formation,
// scaling, turns, loot, the trip's steps), not of a party's luck. A trip of 100,000 battles must cost at
// most 12 times one of 10,000, in flat memory and at one depth of stack.

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "adventure/adventure/Adventure.h"
#include "base/Trace.h"
#include "brimhold-bench/BenchRules.h"
#include "brimhold-bench/Benchmark.h"
#include "core/context/GameContext.h"
#include "core/services/StandaloneRuleServices.h"
#include "model/characters/PlayerCharacterData.h"
#include "persistence/save/SaveFile.h"

namespace brim::bench {

namespace {

struct BattleOptions {
    std::string dataDir = DefaultDataDir();
    std::int64_t warmTrip = 500;
    std::int64_t shortTrip = 10'000;
    std::int64_t longTrip = 100'000;
    // The party's attack: by default every blow fells its enemy; a smaller one makes longer battles.
    double partyAtk = 1e15;
};

BattleOptions options;

constexpr double kMinBattlesPerSecond = 100'000;
constexpr double kMaxCostRatio = 12;

struct TripFigure {
    std::int64_t battles = 0;
    double seconds = 0;
    long residentKbBefore = 0;
    long residentKbAfter = 0;
    std::uintptr_t stackSpread = 0;
    std::int64_t turns = 0;
};

TripFigure RunTrip(StandaloneRuleServices& inServices, std::int64_t inBattles) {
    auto file = std::make_shared<SaveFile>();
    file->id = 1;
    file->Init();
    file->StartFresh();
    inServices.services.currentFile = file;
    for (std::string_view id : {"carpenter", "nurse", "thief", "psychic", "darkmage", "nectar_junkie"}) {
        file->AddClassData(id);
        file->AddPartyMember(PlayerCharacterData::GetPlayerData(id).GetPlayerCopy());
    }
    Adventure trip(DungeonId::CASTLE, file->GetParty(), 1);
    for (const auto& member : trip.playerTeam.members) {
        member->stats().Set("max_hp", 1e15);
        member->stats().Set("hp", 1e15);
        member->stats().Set("atk", options.partyAtk);
    }
    trip.SetInputMode(InputMode::AUTO);
    trip.battleLimit = BigInteger(inBattles);

    TripFigure figure;
    std::uintptr_t low = UINTPTR_MAX, high = 0;
    std::int64_t started = 0;
    auto depth = trip.EBattleStarted.Connect([&](Adventure&) {
        const int marker = 0;
        if (++started < 10) return;
        const auto at = reinterpret_cast<std::uintptr_t>(&marker);
        low = std::min(low, at);
        high = std::max(high, at);
    });
    auto turns = trip.EBattleEnded.Connect([&](Adventure& a, CharacterTeam*) { figure.turns += a.battle().turnNum(); });
    figure.residentKbBefore = ResidentKb();
    const auto start = std::chrono::steady_clock::now();
    trip.Start();
    figure.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    figure.residentKbAfter = ResidentKb();
    if (!trip.complete() || !trip.EndedDueToBattleLimitReached())
        throw std::runtime_error(fmt::format("the party fell at battle {}", trip.battleNum));
    figure.battles = trip.battlesCompleted;
    figure.stackSpread = high >= low ? high - low : 0;
    trip.Cleanup();
    return figure;
}

int Run() {
    Trace::SetEnabled(false);  // the figure is of the rules, not of writing the development trace
    BenchRules rules(options.dataDir);
    StandaloneRuleServices& services = rules.Services();

    RunTrip(services, options.warmTrip);  // warm the catalogues and the allocator
    const TripFigure shortTrip = RunTrip(services, options.shortTrip);
    const TripFigure longTrip = RunTrip(services, options.longTrip);
    const double rate = static_cast<double>(shortTrip.battles) / shortTrip.seconds;
    const double ratio = longTrip.seconds / shortTrip.seconds;
    const double scale = static_cast<double>(longTrip.battles) / static_cast<double>(shortTrip.battles);
    fmt::print("a party of six on automatic in the castle, attack {:g}\n", options.partyAtk);
    for (const TripFigure* figure : {&shortTrip, &longTrip})
        fmt::print(
            "{:>7} battles ({:.1f} turns each): {:.2f} s, {:.0f} battles a second, resident {} kB -> {} kB, "
            "stack spread {} bytes\n",
            figure->battles, static_cast<double>(figure->turns) / static_cast<double>(figure->battles), figure->seconds,
            static_cast<double>(figure->battles) / figure->seconds, figure->residentKbBefore, figure->residentKbAfter,
            figure->stackSpread);
    fmt::print("battles a second: {:.0f} (limit at least {:.0f})\n", rate, kMinBattlesPerSecond);
    fmt::print("{:.0f} times the battles cost {:.2f} times the time (limit {:.0f})\n", scale, ratio, kMaxCostRatio);
    const bool flatStack = longTrip.stackSpread <= 4096;
    // Memory may settle while the long trip runs, but must not grow with the number of battles.
    const bool flatMemory = longTrip.residentKbAfter - longTrip.residentKbBefore <= 8 * 1024;
    fmt::print("stack {}, memory {}\n", flatStack ? "flat" : "GROWS", flatMemory ? "flat" : "GROWS");
    return rate >= kMinBattlesPerSecond && ratio <= kMaxCostRatio && flatStack && flatMemory ? 0 : 1;
}

const bool registered = RegisterBenchmark({
    .name = "battles",
    .summary = "battles a second of a party of six on automatic, and the cost of a long trip",
    .addOptions =
        [](CLI::App& inCommand) {
            inCommand.add_option("--data-dir", options.dataDir, "the folder that holds data/")->capture_default_str();
            inCommand.add_option("--short", options.shortTrip, "battles of the short trip")->check(CLI::PositiveNumber);
            inCommand.add_option("--long", options.longTrip, "battles of the long trip")->check(CLI::PositiveNumber);
            inCommand.add_option("--party-atk", options.partyAtk, "the party's attack (smaller: longer battles)")
                ->check(CLI::PositiveNumber);
        },
    .run = Run,
    .quick =
        [] {
            options.warmTrip = 20;
            options.shortTrip = 100;
            options.longTrip = 200;
        },
});

}  // namespace

}  // namespace brim::bench
