// The skill animations' figure: the real game, headless, with six adventurers facing five guards, plays
// the busiest skills one after another through the table of animations (fireballs with their embers on
// every enemy, nails and their debris, slime with its drips, the double strike with its sparks, the thrown
// shadow blade, the boulder and its rubble, the deluge's 400 bubbles in one frame, a guard's smite on the
// whole party with some 720 sparks alive at once) while 400 other effects stay live on screen, and
// measures each frame's logic (the step: the animations, the characters, the effects, the tweens and
// routines), for the whole run and for each skill's own frames.
// Each frame is timed twice: by the clock, and outside the graphics driver (the clock less the time spent
// inside the driver, see DriverClock), which leaves out what the driver does for the deluge's screen
// capture: its drawing threads and the upload of the pictures the capture shows.
// Limits, outside the driver: at most 3 ms of logic a frame, median, overall and for every skill; and for
// the deluge and the smite, every frame of theirs within 3 ms.
// The first use of a skill is told apart from the later ones, because a first use pays once for what it
// needs the first time (its sounds decoded, more effects than the pool holds made).

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "brimhold-bench/BenchGame.h"
#include "brimhold-bench/Benchmark.h"
#include "brimhold-bench/DriverClock.h"
#include "engine/app/App.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "model/characters/EnemyCharacterData.h"
#include "model/characters/PlayerCharacterData.h"
#include "persistence/save/SaveFile.h"
#include "presentation/RenderOrder.h"
#include "presentation/characters/Character.h"
#include "presentation/characters/CharacterFactory.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "presentation/observer/SkillAnimationTable.h"
#include "shell/GameHost.h"
#include "skill_animation/SkillAnimator.h"
#include "ui/GameServices.h"

namespace brim::bench {

namespace {

struct Options {
    // Two rounds of every use (a round is some 1,280 frames).
    int frames = 2700;
} options;

constexpr double MAX_LOGIC_MS = 3.0;
constexpr std::size_t BACKGROUND_EFFECTS = 400;
// The skills whose every frame is held to the limit, not only their median.
constexpr std::string_view EVERY_FRAME_HELD[] = {"DELUGE", "SMITE"};

using Clock = std::chrono::steady_clock;

double Ms(std::chrono::nanoseconds inTime) { return std::chrono::duration<double, std::milli>(inTime).count(); }

int Run() {
    // The characters' records outlive the game that shows them.
    std::vector<std::shared_ptr<CharacterData>> keep;
    BenchGame bench("brimhold-bench-skill-animations", 1);
    GameHost& game = bench.Host();
    GameServices* started = bench.Started();
    if (!started || SkillAnimationTable::Size() == 0) {
        fmt::print("skill-animations: the game did not finish starting\n");
        return COULD_NOT_RUN;
    }
    GameServices& services = *started;
    // The title settles first: its music starts a moment after it appears and is decoded whole as it
    // starts, which is the title's cost and not a skill's.
    for (int settle = 0; settle < 30; ++settle) game.Step();
    std::shared_ptr<SaveFile> file = bench.PlayFreshFile();

    // The battle line: the party on the left facing right, the guards on the right facing left.
    World& world = game.GetApp().GetWorld();
    GameObject& line = world.Create("skill_bench_line");
    std::vector<Character*> party, enemies;
    auto stand = [&](std::shared_ptr<CharacterData> inData, glm::vec2 inAt, int inFacing) -> Character& {
        inData->spawnPosition = {inAt.x, inAt.y};
        inData->direction = inFacing;
        Character& character = services.charFactory->RequestCharacter(*inData);
        character.gameObject.SetParent(&line, false);
        character.transform.SetLocalPosition(glm::vec3(inAt, 0.f));
        character.SyncDirection();
        character.RecordOrigin();
        character.SetOrderInLayer(2500 - static_cast<int>(inAt.y * 100.f));
        character.AddShadow(RenderOrder::ADVENTURE_CHARACTER_SHADOWS);
        character.LoadEquipmentSprites();
        character.LoadAdventureSprites();
        character.PlayAnim(CharacterAnimation::IDLE);
        keep.push_back(std::move(inData));
        return character;
    };
    const char* classes[] = {"dual_wield", "dark_lord", "carpenter", "wizard", "nurse", "blacksmith"};
    for (int i = 0; i < 6; ++i) {
        auto member = PlayerCharacterData::GetPlayerData(classes[i]).GetPlayerCopy();
        if (i == 0) {
            member->EquipSlot("WEAPON_1", "99");
            member->EquipSlot("WEAPON_2", "192");
            file->AddItem("99", 1);
            file->AddItem("192", 1);
        }
        party.push_back(
            &stand(member, {-0.8f - 0.45f * static_cast<float>(i % 3), -0.2f - 0.4f * static_cast<float>(i / 3)}, 1));
    }
    for (int i = 0; i < 5; ++i)
        enemies.push_back(&stand(EnemyCharacterData::GetEnemyData("guard").GetEnemyCopy(),
                                 {0.8f + 0.5f * static_cast<float>(i % 3), -0.2f - 0.4f * static_cast<float>(i / 3)},
                                 -1));

    struct Use {
        std::string_view skill;
        int source;            // index into the party, or into the guards for a guard's skill
        bool byGuard = false;  // a guard uses it on the whole party
    };
    const Use uses[] = {{"PYROBLAST", 3}, {"SWIFT_METAL", 2}, {"DREDGE", 4}, {"DUAL_STRIKE", 0}, {"SHADOW_SLICER", 1},
                        {"BOULDER", 5},   {"SKULL_BASH", 5},  {"METEOR", 3}, {"DELUGE", 3},      {"SMITE", 0, true}};
    std::vector<std::string_view> absent;
    for (const Use& use : uses)
        if (!SkillAnimationTable::Find(use.skill)) absent.push_back(use.skill);
    std::size_t next = 0;
    int completed = 0;
    bool playing = false;
    bool firstUse = false;
    std::string_view current;
    std::map<std::string_view, int> usesStarted;
    ScopedConnection done;
    auto playNext = [&] {
        const Use& use = uses[next++ % std::size(uses)];
        auto* animation = dynamic_cast<SkillAnimator*>(SkillAnimationTable::Find(use.skill));
        if (!animation) return;
        std::vector<Character*> targets = use.byGuard ? party
                                          : use.skill == "DUAL_STRIKE" || use.skill == "METEOR"
                                              ? std::vector<Character*>{enemies[0]}
                                              : enemies;
        done = animation->EAnimationComplete.Connect([&] {
            playing = false;
            ++completed;
        });
        playing = true;
        current = use.skill;
        firstUse = usesStarted[use.skill]++ == 0;
        const std::vector<Character*>& side = use.byGuard ? enemies : party;
        animation->Play(*side[static_cast<std::size_t>(use.source)], targets, nullptr);
    };

    ScreenFXFactory& fx = *services.fxFactory;
    // A frame's figures: outside the driver, and by the clock.
    struct Frame {
        double ownMs = 0.0;
        double wallMs = 0.0;
    };
    // The worst frame of a set: the one that took longest outside the driver, and the longest by the clock
    // (not always the same frame).
    struct Worst {
        double ownMs = 0.0;
        double wallMs = 0.0;
        void Add(const Frame& inFrame) {
            ownMs = std::max(ownMs, inFrame.ownMs);
            wallMs = std::max(wallMs, inFrame.wallMs);
        }
    };
    std::vector<double> ownMs, wallMs;
    Worst worst;
    std::size_t mostEffects = 0;
    struct SkillFigures {
        std::vector<double> ownMs, wallMs;
        std::size_t mostEffects = 0;
        Worst firstUse, laterUses;
        bool usedAgain = false;
    };
    std::map<std::string_view, SkillFigures> bySkill;
    for (int frame = 0; frame < options.frames; ++frame) {
        if (!playing) playNext();
        const std::string_view measured = playing ? current : std::string_view{};
        KeepSparksLive(fx, BACKGROUND_EFFECTS, false);
        // The field is drawn once first, as the player has seen it before any skill: its pictures are on
        // the card by the time a skill's screen capture draws it again.
        if (frame == 0) game.Draw();
        const bool measuredFirstUse = firstUse;
        const DriverTally before = DriverSoFar();
        const Clock::time_point start = Clock::now();
        game.Step();
        const auto wall = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start);
        const DriverTally spent = DriverSoFar() - before;
        const Frame figures{.ownMs = Ms(wall - spent.time), .wallMs = Ms(wall)};
        const std::size_t live = fx.spriteFXPool.ActiveCount();
        ownMs.push_back(figures.ownMs);
        wallMs.push_back(figures.wallMs);
        worst.Add(figures);
        mostEffects = std::max(mostEffects, live);
        if (!measured.empty()) {
            SkillFigures& skill = bySkill[measured];
            skill.ownMs.push_back(figures.ownMs);
            skill.wallMs.push_back(figures.wallMs);
            skill.mostEffects = std::max(skill.mostEffects, live);
            (measuredFirstUse ? skill.firstUse : skill.laterUses).Add(figures);
            skill.usedAgain = skill.usedAgain || !measuredFirstUse;
        }
    }
    fx.ClearFX();

    const double medianMs = Median(ownMs);
    fmt::print(
        "skill-animations: {} frames, {} uses played, up to {} effects live: logic {:.3f} ms a frame outside the "
        "driver (median), {:.3f} ms at worst; by the clock {:.3f} ms (median), {:.3f} ms at worst\n",
        ownMs.size(), completed, mostEffects, medianMs, worst.ownMs, Median(wallMs), worst.wallMs);
    bool held = completed > 0 && medianMs <= MAX_LOGIC_MS && absent.empty();
    std::vector<std::string_view> missed;
    for (const auto& [skill, figures] : bySkill) {
        const double skillMedian = Median(figures.ownMs);
        fmt::print(
            "  {:<14} {:4} frames, up to {:4} effects live: outside the driver {:.3f} ms (median), worst frame "
            "{:.3f} ms in the first use",
            skill, figures.ownMs.size(), figures.mostEffects, skillMedian, figures.firstUse.ownMs);
        if (figures.usedAgain) fmt::print(", {:.3f} ms in the later ones", figures.laterUses.ownMs);
        fmt::print("; by the clock {:.3f} ms (median), worst {:.3f} ms", Median(figures.wallMs),
                   figures.firstUse.wallMs);
        if (figures.usedAgain) fmt::print(" and {:.3f} ms", figures.laterUses.wallMs);
        fmt::print("\n");
        const bool everyFrame =
            std::find(std::begin(EVERY_FRAME_HELD), std::end(EVERY_FRAME_HELD), skill) != std::end(EVERY_FRAME_HELD);
        const bool skillHeld =
            skillMedian <= MAX_LOGIC_MS &&
            (!everyFrame || std::max(figures.firstUse.ownMs, figures.laterUses.ownMs) <= MAX_LOGIC_MS);
        if (!skillHeld) missed.push_back(skill);
        held = held && skillHeld;
    }
    for (std::string_view skill : EVERY_FRAME_HELD)
        if (!bySkill.contains(skill)) {
            fmt::print("  {:<14} was not measured\n", skill);
            held = false;
        }
    for (std::string_view skill : absent) fmt::print("  {:<14} has no animation in the table\n", skill);
    if (!held)
        fmt::print("skill-animations: a limit was missed ({:.1f} ms a frame outside the driver; uses completed){}{}\n",
                   MAX_LOGIC_MS, missed.empty() ? "" : ", by ", fmt::join(missed, ", "));
    return held ? 0 : 1;
}

const bool registered = RegisterBenchmark(
    {.name = "skill-animations",
     .summary = "the busiest skill animations, the deluge and the smite among them, played in turn over 400 live "
                "effects, logic alone, outside the graphics driver",
     .addOptions = [](CLI::App& inCommand) { inCommand.add_option("--frames", options.frames, "frames to measure"); },
     .run = [] { return Run(); },
     .quick = [] { options.frames = 120; }});

}  // namespace

}  // namespace brim::bench
