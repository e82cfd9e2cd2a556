// The effects' figure: a busy battle's worth of screen effects, 500 sprite effects and the 40 texts, all
// moving, spinning, falling, flickering and animating at once, stepped through the scene's logic alone.
// Limits: no allocation in a step once they are all on screen, and at most 2 ms a step (an eighth of a
// frame at 60 frames a second).

#include <fmt/format.h>

#include <chrono>
#include <cstdio>

#include "brimhold-bench/Benchmark.h"
#include "core/events/GlobalEventQueue.h"
#include "engine/app/App.h"
#include "engine/assets/AtlasLayout.h"
#include "engine/assets/BundleManager.h"
#include "engine/assets/SpriteAtlas.h"
#include "presentation/ViewServices.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "ui/GameServices.h"

namespace brim::bench {

namespace {

// Written by the command line or by the quick setting before Run reads it.
struct Options {
    int steps = 600;
} options;

constexpr double MAX_MS_PER_STEP = 2.0;

// The looping effects of the table, so that nothing ends during the measured steps.
constexpr std::string_view LOOPS[] = {"star_twinkle", "key", "fireball", "bubble", "dark_ball", "talk_bubble"};
// Frame counts matched to LOOPS by position, so both lists must keep the same length and order:
// fireball, the third, has 4 frames and gives fx_fireball_1 to fx_fireball_4. Together they make
// 39 sprites.
constexpr int LOOP_FRAMES[] = {5, 16, 4, 7, 3, 4};

// Writes the atlas's layout as JSON in memory and parses it, so the bench needs no art on disk.
// All the sprites share one 8 by 8 page, which is enough when only logic is stepped.
std::shared_ptr<const SpriteAtlas> CoreAtlas() {
    std::string json = R"({ "atlas": "core", "pages": ["core_0.png"], "sprites": [)";
    // JSON takes no comma before the first entry or after the last, so each later entry brings its
    // own in front.
    bool first = true;
    for (std::size_t i = 0; i < std::size(LOOPS); ++i) {
        for (int frame = 1; frame <= LOOP_FRAMES[i]; ++frame) {
            json +=
                std::string(first ? "" : ",") + R"({ "name": "fx_)" + std::string(LOOPS[i]) + "_" +
                std::to_string(frame) +
                R"(", "page": 0, "x": 0, "y": 0, "w": 8, "h": 8, "ox": 0, "oy": 0, "sw": 8, "sh": 8, "px": 0.5, "py": 0.5 })";
            first = false;
        }
    }
    json += "] }";
    Image pixels{.width = 8, .height = 8, .rgba = std::vector<std::uint8_t>(8 * 8 * 4, 255)};
    auto page = std::make_shared<const TexturePage>("core_0", std::move(pixels));
    return std::make_shared<const SpriteAtlas>(AtlasLayout::Parse(json, "core.json"),
                                               std::vector<std::shared_ptr<const TexturePage>>{page});
}

int Run() {
    BundleManager bundles("unused");
    bundles.LinkAtlas("core", CoreAtlas());
    GlobalEventQueue events;
    GameServices services;
    services.bundleManager = &bundles;
    services.globalEventQueue = &events;
    // Locals are destroyed in reverse order, so the app and the factory go while the services, the
    // queue and the bundles they may use still exist.
    ScopedGameServices installed(services);
    App app;
    const auto built = std::chrono::steady_clock::now();
    ScreenFXFactory factory(app.GetWorld());
    const double buildMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - built).count();
    Random& dice = ViewServices::Dice();
    // A fixed seed, so runs of the same build lay out the same battle and their figures can be
    // compared.
    dice.Seed(11);

    for (int i = 0; i < static_cast<int>(ScreenFXFactory::SPRITE_FX_POOL_SIZE); ++i) {
        // The six loops are dealt out in turn: of 500 effects the first two loops get 84 each and
        // the other four 83.
        SpriteFX& effect = factory.RequestSpriteFX(LOOPS[static_cast<std::size_t>(i) % std::size(LOOPS)])
                               .SetPosition({dice.Range(-3.f, 3.f), dice.Range(-1.f, 1.5f)})
                               .SetVelocity(dice.Range(-1.f, 1.f), dice.Range(2.f, 5.f))
                               .SetGravity(6.f)
                               .AddBounceBelowOrigin(0.5f)
                               .SetConstantRotation(dice.Range(-200.f, 200.f))
                               .LoopPositionIfOffscreen();
        // Every third effect flickers (167 of 500) and every fifth shakes (100); the multiples of
        // 15 do both, so the features are also measured together.
        if (i % 3 == 0) effect.SetFlicker(1.f, 0.4f, 0.1f);
        if (i % 5 == 0) effect.SetShake(0.05f, 0.f, 1.f / 30.f, ShakeType::RANDOM);
    }
    for (int i = 0; i < static_cast<int>(ScreenFXFactory::TEXT_FX_POOL_SIZE); ++i) {
        factory.RequestTextFX(std::to_string(1000 + i))
            .SetPosition({dice.Range(-3.f, 3.f), dice.Range(-1.f, 1.f)})
            .SetVelocity(0.f, 0.3f)
            .SetFlicker(1.f, 0.5f, 0.2f);
    }
    app.Steps(10);  // every animator past its first frame, every pool warm

    const auto [msPerStep, allocations] = MeasureSteps(options.steps, [&] { app.Steps(options.steps); });
    // Counted after the measured steps, so an effect that ended on the way shows as a number below
    // 540.
    const std::size_t active = factory.spriteFXPool.ActiveCount() + factory.textFXPool.ActiveCount();

    std::printf("%s", fmt::format("effects: the pools of 540 made in {:.1f} ms; {} on screen, {} steps: {:.3f} ms a "
                                  "step, {} allocations\n",
                                  buildMs, active, options.steps, msPerStep, allocations)
                          .c_str());
    // The 540 is 500 sprite effects and 40 texts written out, here and in both messages; a change
    // of either pool's size has to be carried over to them.
    const bool held = allocations == 0 && msPerStep <= MAX_MS_PER_STEP && active == 540;
    if (!held)
        std::printf("effects: a limit was missed (no allocation, %.1f ms a step, all 540 live)\n", MAX_MS_PER_STEP);
    return held ? 0 : 1;
}

// Initialised before main runs, which is how the benchmark comes to be in the list main walks; the
// bool is there only to give the call a place.
const bool registered = RegisterBenchmark(
    {.name = "effects",
     .summary = "500 sprite effects and 40 texts moving and animating at once, logic alone",
     .addOptions = [](CLI::App& inCommand) { inCommand.add_option("--steps", options.steps, "steps to measure"); },
     .run = [] { return Run(); },
     .quick = [] { options.steps = 30; }});

}  // namespace

}  // namespace brim::bench
