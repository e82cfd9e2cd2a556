// The watched battle's figure: the real game, headless but drawing into an offscreen window, opens the
// dungeon as the player does, through its loader screen and with its HUD, on a trip of a party of six on
// automatic. The trip is warped to battle 10,000 of the castle, whose tempered boss comes with four small
// foes of the castle: six stand against exactly five. The dungeon's first frames, until its observer
// stands, are timed with the graphics driver's share left out. While all eleven stand and 500 sprite
// effects are live, every frame, its step and its drawing, is timed the same way, and the draw calls the
// driver receives are counted. The party strikes too softly to end that battle and is healed whole every
// frame (its blows would fell a friend a confusing spell turns them on, and a trip that ends early would
// cut the watch short).
//
// Then the party strikes hard and the trip goes on for a thousand battles, watched: every step taken, one
// frame a second drawn, the memory read every hundred battles. A first-time explanation would wait
// for a tap nobody gives, so the file has seen them all, as a player's file has by battle 10,000.
// Limits: at most 2 ms a frame outside the driver (median), at most 60 draw calls in any measured frame, and
// at most 8 MB of resident memory grown from the 100th watched battle to the last, read each time once the
// allocator has handed back the pages it holds free (see ReturnFreeHeap).

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "adventure/adventure/Adventure.h"
#include "brimhold-bench/BenchGame.h"
#include "brimhold-bench/Benchmark.h"
#include "brimhold-bench/DriverClock.h"
#include "core/context/GameContext.h"
#include "core/ids/Flag.h"
#include "core/ids/ModuleId.h"
#include "core/ids/Option.h"
#include "engine/app/App.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "model/characters/PlayerCharacterData.h"
#include "persistence/save/SaveFile.h"
#include "presentation/characters/Character.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "presentation/observer/VisualAdventureObserver.h"
#include "shell/GameHost.h"
#include "ui/GameServices.h"
#include "ui/modules/IModuleLoader.h"

namespace brim::bench {

namespace {

struct Options {
    int frames = 600;
    std::int64_t battles = 1000;
    int drawEvery = 60;
    std::uint64_t seed = 3;
    std::string shot;
} options;

constexpr double MAX_FRAME_MS = 2.0;
constexpr std::uint64_t MAX_DRAW_CALLS = 60;
constexpr long MAX_GROWTH_KB = 8 * 1024;
constexpr std::size_t LIVE_EFFECTS = 500;
constexpr std::int32_t FIRST_BATTLE = 10'000;  // a tempered boss and four small foes
constexpr std::size_t HEROES = 6;
constexpr std::size_t FOES = 5;
constexpr std::int64_t BASELINE_BATTLE = 100;  // the first areas' pictures are loaded by then

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration inTime) { return std::chrono::duration<double, std::milli>(inTime).count(); }

// The value at the given share of the values in order (the nearest rank; 0.5 the median); 0 for none.
double Quantile(std::vector<double> inValues, double inShare) {
    if (inValues.empty()) return 0.0;
    std::sort(inValues.begin(), inValues.end());
    const auto index = static_cast<std::size_t>(inShare * static_cast<double>(inValues.size() - 1) + 0.5);
    return inValues[std::min(index, inValues.size() - 1)];
}

// One reading of the watch's memory: resident as it stands, and resident and the heap in use once the
// allocator has handed its free pages back.
struct MemoryReading {
    long residentKb = 0;
    long trimmedKb = 0;
    long heapKb = 0;
};

MemoryReading ReadMemory() {
    MemoryReading reading{.residentKb = ResidentKb()};
    ReturnFreeHeap();
    reading.trimmedKb = ResidentKb();
    reading.heapKb = HeapInUseKb();
    return reading;
}

bool AllStanding(const std::vector<Character*>& inCharacters) {
    return std::none_of(inCharacters.begin(), inCharacters.end(),
                        [](const Character* c) { return !c->data || c->data->dead(); });
}

// What a veteran's file has long since been shown; any of them would stop the watch at an OK button.
void MarkExplanationsSeen(SaveFile& ioFile) {
    for (Flag flag : {Flag::SEEN_ORE, Flag::SEEN_BACK_ATTACK, Flag::SEEN_AMBUSH, Flag::SEEN_ALT_PATH, Flag::SEEN_BURN,
                      Flag::SEEN_POISON, Flag::SEEN_SLEEP, Flag::SEEN_STONE, Flag::SEEN_SPEED_DOWN, Flag::SEEN_LV_101,
                      Flag::SEEN_ADVENTURE_KEY, Flag::SEEN_ESSENCE, Flag::SEEN_SOUL_ORB, Flag::SEEN_GEM_IN_DUNGEON,
                      Flag::SEEN_AUTOCOMBAT_TIP})
        ioFile.SetFlag(flag, true);
}

int Run() {
    BenchGame bench("brimhold-bench-battle-view", options.seed);
    GameHost& game = bench.Host();
    GameServices* started = bench.Started();
    if (!started) {
        fmt::print("battle-view: the game did not finish starting\n");
        return COULD_NOT_RUN;
    }
    GameServices& services = *started;

    std::shared_ptr<SaveFile> file = bench.PlayFreshFile();
    MarkExplanationsSeen(*file);
    for (std::string_view id : {"carpenter", "nurse", "thief", "psychic", "darkmage", "nectar_junkie"}) {
        if (!file->HasClassData(id)) file->AddClassData(id);
        file->AddPartyMember(PlayerCharacterData::GetPlayerData(id).GetPlayerCopy());
    }
    file->SetOption(Option::AUTO_COMBAT, static_cast<int>(OptionValue::ON));
    GameContext::nextTrip.dungeon = DungeonId::CASTLE;
    GameContext::nextTrip.startBattle = BigInteger(std::int64_t{FIRST_BATTLE});
    // Through the dungeon's loader screen, as from the town's gate: it stands a second, then starts the
    // trip by itself a few seconds later. Its frames are drawn, and so are the dungeon's first ones until
    // its observer stands, each timed outside the driver.
    services.moduleLoader->LoadModule(ModuleId::DUNGEON_LOADER, LoadScreen::NONE, false);
    VisualAdventureObserver* shown = nullptr;
    IModuleLoader& modules = *services.moduleLoader;
    int loaderFrames = 0;
    bool loaderStood = false;
    double worstOpeningMs = 0.0;
    for (int step = 0; step < 60 * 15 && !shown; ++step) {
        loaderStood = loaderStood || (modules.CurModuleId() == ModuleId::DUNGEON_LOADER && !modules.IsSwitching());
        // From the moment the loader has handed over to the dungeon.
        const bool inDungeon = loaderStood && (modules.IsSwitching() || modules.CurModuleId() == ModuleId::DUNGEON);
        const DriverTally before = DriverSoFar();
        const Clock::time_point start = Clock::now();
        game.Step();
        bench.DrawFrame();
        const Clock::duration took = Clock::now() - start;
        const DriverTally spent = DriverSoFar() - before;
        if (inDungeon)
            worstOpeningMs = std::max(worstOpeningMs, Ms(took - spent.time));
        else
            ++loaderFrames;
        if (GameObject* found = game.GetApp().GetWorld().Find("Visual Adventure Observer"))
            shown = found->GetComponent<VisualAdventureObserver>();
    }
    Adventure* trip = shown ? shown->observedAdventure() : nullptr;
    if (!trip) {
        fmt::print("battle-view: the dungeon did not open\n");
        return COULD_NOT_RUN;
    }
    VisualAdventureObserver& observer = *shown;
    const auto strikeWith = [trip](double inAttack) {
        for (const auto& member : trip->playerTeam.members) member->stats().Set("atk", inAttack);
    };
    const auto healWhole = [trip] {
        for (const auto& member : trip->playerTeam.members) {
            if (member->dead()) continue;
            member->stats().Set("max_hp", 1e17);
            member->stats().Set("hp", 1e17);
        }
    };
    healWhole();
    strikeWith(1.0);
    trip->battleLimit = BigInteger(FIRST_BATTLE + options.battles);

    // The frames of six against five, with the effects kept live. The battle's entrance comes first.
    std::vector<double> ownMs, stepMs, driverMs, drawCalls;
    std::uint64_t mostDrawCalls = 0;
    std::size_t mostEffects = 0;
    for (int frame = 0; frame < 60 * 120 && static_cast<int>(ownMs.size()) < options.frames &&
                        trip->battleNum == FIRST_BATTLE && !trip->complete();
         ++frame) {
        const bool sixAgainstFive = observer.PlayerCharacters().size() == HEROES &&
                                    observer.EnemyCharacters().size() == FOES && AllStanding(observer.AllCharacters());
        if (sixAgainstFive) KeepSparksLive(*services.fxFactory, LIVE_EFFECTS, true);
        healWhole();
        const DriverTally before = DriverSoFar();
        const Clock::time_point start = Clock::now();
        game.Step();
        const Clock::time_point stepped = Clock::now();
        bench.DrawFrame();
        const Clock::time_point drawn = Clock::now();
        const DriverTally spent = DriverSoFar() - before;
        const std::size_t live = services.fxFactory->spriteFXPool.ActiveCount();
        if (!sixAgainstFive || live < LIVE_EFFECTS) continue;
        ownMs.push_back(Ms(drawn - start - spent.time));
        stepMs.push_back(Ms(stepped - start));
        driverMs.push_back(Ms(spent.time));
        drawCalls.push_back(static_cast<double>(spent.drawCalls));
        mostDrawCalls = std::max(mostDrawCalls, spent.drawCalls);
        mostEffects = std::max(mostEffects, live);
        if (!options.shot.empty() && static_cast<int>(ownMs.size()) == options.frames / 2) game.Draw(options.shot);
    }
    services.fxFactory->ClearFX();
    strikeWith(1e15);

    // The long watch. Each battle's end is where its leftovers should be gone.
    std::vector<MemoryReading> byHundred;  // after watched battles 100, 200, ...
    MemoryReading atBaseline;
    const std::int64_t firstWatched = trip->battleNum;
    std::int64_t lastSeen = firstWatched;
    std::int64_t steps = 0, frames = 0;
    const Clock::time_point watchStart = Clock::now();
    while (!trip->complete() && steps < 60LL * 60 * 60 * 4) {
        healWhole();
        game.Step();
        if (++steps % options.drawEvery == 0) {
            bench.DrawFrame();
            ++frames;
        }
        if (trip->battleNum == lastSeen) continue;
        lastSeen = trip->battleNum;
        const std::int64_t watched = lastSeen - firstWatched;
        if (watched % 100 != 0) continue;
        byHundred.push_back(ReadMemory());
        if (watched == BASELINE_BATTLE) atBaseline = byHundred.back();
    }
    const double watchSeconds = std::chrono::duration<double>(Clock::now() - watchStart).count();
    const MemoryReading atEnd = ReadMemory();
    const std::int64_t watchedBattles = trip->battleNum - firstWatched;

    fmt::print(
        "battle-view: {} frames of {} against {} with {} to {} effects live: {:.3f} ms a frame outside the driver "
        "(median; 95th percentile {:.3f}, worst {:.3f}); the step alone {:.3f} ms, the driver {:.3f} ms (medians); "
        "draw calls {} (median), {} at most\n",
        ownMs.size(), HEROES, FOES, LIVE_EFFECTS, mostEffects, Quantile(ownMs, 0.5), Quantile(ownMs, 0.95),
        Quantile(ownMs, 1.0), Quantile(stepMs, 0.5), Quantile(driverMs, 0.5), Quantile(drawCalls, 0.5), mostDrawCalls);
    fmt::print(
        "battle-view: the dungeon opened after {} frames of its loader screen; its worst frame until the observer "
        "stood {:.3f} ms outside the driver\n",
        loaderFrames, worstOpeningMs);
    fmt::print("battle-view: watched {} battles (to battle {}) in {:.1f} s, {} steps, {} frames drawn\n",
               watchedBattles, trip->battleNum, watchSeconds, steps, frames);
    fmt::print(
        "battle-view: after battle {} and at the end: resident {} and {} kB with the allocator's free pages handed "
        "back, "
        "{} and {} kB before; heap in use {} and {} kB\n",
        BASELINE_BATTLE, atBaseline.trimmedKb, atEnd.trimmedKb, atBaseline.residentKb, atEnd.residentKb,
        atBaseline.heapKb, atEnd.heapKb);
    std::vector<long> trimmed, untrimmed, heap;
    for (const MemoryReading& each : byHundred) {
        trimmed.push_back(each.trimmedKb);
        untrimmed.push_back(each.residentKb);
        heap.push_back(each.heapKb);
    }
    fmt::print("battle-view: every hundred battles, resident kB {}; before handing back {}; heap in use {}\n",
               fmt::join(trimmed, " "), fmt::join(untrimmed, " "), fmt::join(heap, " "));
    const bool measured = static_cast<int>(ownMs.size()) >= options.frames;
    const bool fast = measured && Quantile(ownMs, 0.5) <= MAX_FRAME_MS;
    const bool fewCalls = measured && mostDrawCalls <= MAX_DRAW_CALLS;
    const bool flat = atBaseline.trimmedKb > 0 && atEnd.trimmedKb - atBaseline.trimmedKb <= MAX_GROWTH_KB;
    const bool allBattles = watchedBattles >= options.battles;
    fmt::print("battle-view: frames {}, time {}, draw calls {}, memory {}, battles {}\n",
               measured ? "all measured" : "TOO FEW", fast ? "held" : "MISSED", fewCalls ? "held" : "MISSED",
               flat ? "flat" : "GROWS", allBattles ? "all watched" : "CUT SHORT");
    return measured && fast && fewCalls && flat && allBattles ? 0 : 1;
}

const bool registered = RegisterBenchmark(
    {.name = "battle-view",
     .summary = "a watched battle of six against five with 500 effects, and a thousand watched battles",
     .addOptions =
         [](CLI::App& inCommand) {
             inCommand.add_option("--frames", options.frames, "six-against-five frames to measure");
             inCommand.add_option("--battles", options.battles, "battles to watch for the memory figure")
                 ->check(CLI::PositiveNumber);
             inCommand.add_option("--draw-every", options.drawEvery, "draw one frame in so many while watching")
                 ->check(CLI::PositiveNumber);
             inCommand.add_option("--seed", options.seed, "the trip's dice");
             inCommand.add_option("--shot", options.shot, "a PNG of the middle measured frame, as drawn once more");
         },
     .run = [] { return Run(); },
     .quick =
         [] {
             options.frames = 20;
             options.battles = 3;
         }});

}  // namespace

}  // namespace brim::bench
