// The watched battle's figure: the real game, headless, shows a trip of a party of six on automatic, as
// the player would watch it. No ordinary battle of the castle brings more than four foes, so the trip is
// made in the primal land, whose swamp now and then sends a pack of seven: while six stand against five
// or more with 500 sprite effects live on screen, each frame's logic (the step: the observer, the
// characters, the effects, the tweens) and its draw calls are measured. The party wins every other
// battle at once, and during the measured one strikes too softly to end it; then the trip goes on,
// unpictured but watched, for a thousand battles, and the resident memory must stay flat. The party is
// healed whole every frame: its blows would fell a friend a confusing spell turns them on, and a trip
// that ends early would cut the watch short.
// Limits: at most 2 ms of logic a frame, at most 60 draw calls, and at most 8 MB grown from battle 100
// to the last.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "adventure/adventure/Adventure.h"
#include "brimhold-bench/BenchGame.h"
#include "brimhold-bench/Benchmark.h"
#include "core/context/GameContext.h"
#include "engine/app/App.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "model/characters/PlayerCharacterData.h"
#include "persistence/save/SaveFile.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "presentation/observer/CharacterDeathSequence.h"
#include "presentation/observer/VisualAdventureObserver.h"
#include "shell/GameHost.h"
#include "shell/Main.h"
#include "shell/modules/ModuleLoader.h"
#include "ui/GameServices.h"

namespace brim::bench {

namespace {

struct Options {
    int frames = 600;
    std::int64_t battles = 1000;
    std::uint64_t seed = 3;
} options;

constexpr double MAX_LOGIC_MS = 2.0;
constexpr int MAX_DRAW_CALLS = 60;
constexpr long MAX_GROWTH_KB = 8 * 1024;
constexpr int LIVE_EFFECTS = 500;

using Clock = std::chrono::steady_clock;

int Run() {
    BenchGame bench("brimhold-bench-battle-view", options.seed);
    GameHost& game = bench.Host();
    GameServices* started = bench.Started();
    if (!started) {
        fmt::print("battle-view: the game did not finish starting\n");
        return 1;
    }
    GameServices& services = *started;

    std::shared_ptr<SaveFile> file = bench.PlayFreshFile();
    for (std::string_view id : {"carpenter", "nurse", "thief", "psychic", "darkmage", "nectar_junkie"}) {
        if (!file->HasClassData(id)) file->AddClassData(id);
        file->AddPartyMember(PlayerCharacterData::GetPlayerData(id).GetPlayerCopy());
    }
    CharacterDeathSequence::Install();
    auto trip = std::make_unique<Adventure>(DungeonId::PRIMAL, file->GetParty(), 1);
    const auto strikeWith = [&trip](double inAttack) {
        for (const auto& member : trip->playerTeam.members) member->stats().Set("atk", inAttack);
    };
    const auto healWhole = [&trip] {
        for (const auto& member : trip->playerTeam.members) {
            if (member->dead()) continue;
            member->stats().Set("max_hp", 1e17);
            member->stats().Set("hp", 1e17);
        }
    };
    healWhole();
    strikeWith(1e15);
    trip->SetInputMode(InputMode::AUTO);
    trip->battleLimit = BigInteger(options.battles);
    auto& observer =
        game.GetApp().GetWorld().Create("Visual Adventure Observer").AddComponent<VisualAdventureObserver>();
    observer.AttachToAdventure(*trip);
    trip->Start();

    // The frames: six against five or more, with the effects kept live.
    std::vector<double> logicMs;
    int maxDrawCalls = 0;
    Renderer* renderer = Renderer::Current();
    for (int frame = 0; frame < 60 * 600 && static_cast<int>(logicMs.size()) < options.frames && !trip->complete();
         ++frame) {
        const bool sixAgainstFive = observer.PlayerCharacters().size() == 6 && observer.EnemyCharacters().size() >= 5;
        strikeWith(sixAgainstFive ? 1.0 : 1e15);
        if (sixAgainstFive) KeepSparksLive(*services.fxFactory, static_cast<std::size_t>(LIVE_EFFECTS), true);
        healWhole();
        const Clock::time_point start = Clock::now();
        game.Step();
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        game.Draw();
        if (!sixAgainstFive || services.fxFactory->spriteFXPool.ActiveCount() < static_cast<std::size_t>(LIVE_EFFECTS))
            continue;
        logicMs.push_back(ms);
        if (renderer) maxDrawCalls = std::max(maxDrawCalls, renderer->Stats().drawCalls);
    }
    services.fxFactory->ClearFX();
    strikeWith(1e15);

    // The long watch: a thousand battles, stepped but not drawn.
    long residentAt100 = 0;
    std::vector<long> residentByHundred;  // at battles 100, 200, ...
    const Clock::time_point longStart = Clock::now();
    std::int64_t steps = 0;
    while (!trip->complete() && steps < 60LL * 60 * 120) {
        healWhole();
        game.Step();
        ++steps;
        if (trip->battleNum >= 100 * static_cast<std::int64_t>(residentByHundred.size() + 1))
            residentByHundred.push_back(ResidentKb());
    }
    if (!residentByHundred.empty()) residentAt100 = residentByHundred.front();
    const double longSeconds = std::chrono::duration<double>(Clock::now() - longStart).count();
    const long residentAtEnd = ResidentKb();
    const std::int64_t battles = trip->battleNum;
    observer.Cleanup();
    trip->Cleanup();

    const double medianMs = Median(logicMs);
    const double worstMs = logicMs.empty() ? 0.0 : *std::max_element(logicMs.begin(), logicMs.end());
    fmt::print(
        "battle-view: {} frames of six against five or more with {} effects live: logic {:.3f} ms a frame (median), "
        "{:.3f} ms at worst, {} draw calls at most\n",
        logicMs.size(), LIVE_EFFECTS, medianMs, worstMs, maxDrawCalls);
    fmt::print(
        "battle-view: watched to battle {} in {:.1f} s ({} steps); resident {} kB at battle 100, {} kB at the end\n",
        battles, longSeconds, steps, residentAt100, residentAtEnd);
    fmt::print("battle-view: resident kB every hundred battles: {}\n", fmt::join(residentByHundred, " "));
    const bool measured = !logicMs.empty();
    const bool fast = medianMs <= MAX_LOGIC_MS;
    const bool fewCalls = maxDrawCalls <= MAX_DRAW_CALLS;
    const bool flat = residentAt100 > 0 && residentAtEnd - residentAt100 <= MAX_GROWTH_KB;
    const bool allBattles = battles >= options.battles;
    fmt::print("battle-view: logic {}, draw calls {}, memory {}, battles {}\n", fast ? "held" : "MISSED",
               fewCalls ? "held" : "MISSED", flat ? "flat" : "GROWS", allBattles ? "all watched" : "CUT SHORT");
    return measured && fast && fewCalls && flat && allBattles ? 0 : 1;
}

const bool registered = RegisterBenchmark(
    {.name = "battle-view",
     .summary = "a watched battle of six against five or more with 500 effects, and a thousand watched battles",
     .addOptions =
         [](CLI::App& inCommand) {
             inCommand.add_option("--frames", options.frames, "six-against-five frames to measure");
             inCommand.add_option("--battles", options.battles, "battles to watch for the memory figure");
             inCommand.add_option("--seed", options.seed, "the trip's dice");
         },
     .run = [] { return Run(); }});

}  // namespace

}  // namespace brim::bench
