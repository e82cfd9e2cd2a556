// The menu stack's figure: a deep pile of open menus, as a long evening in town leaves it (a book over a
// list over a card over the street's own), with a screen on top that sends all beneath it back and every
// second one also flagged to step back under what covers it. Each menu asks every step whether it is covered,
// so the cost grows with the square of the pile. Stepped through the interface's logic alone, on empty
// atlases. Limits: no allocation in a step once the pile has stepped back, and at most 1 ms a step.

#include <fmt/format.h>

#include <cstdio>
#include <vector>

#include "brimhold-bench/BenchRules.h"
#include "brimhold-bench/Benchmark.h"
#include "core/context/GameContext.h"
#include "core/locale/Language.h"
#include "core/services/StandaloneRuleServices.h"
#include "engine/app/App.h"
#include "engine/assets/BundleManager.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/canvas/CanvasSystem.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/system/UIFlags.h"
#include "ui/system/UIManager.h"
#include "ui/system/UISystem.h"

namespace brim::bench {

class UIMenuBenchCard : public UIManager {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuBenchCard";

protected:
    void Awake() override {
        UIManager::Awake();
        AddBacking(0.6f);
        AddCloseButton();
    }
};

namespace {

struct Options {
    int steps = 600;
    int menus = 11;  // the most the render orders hold before they wrap
} options;

constexpr double MAX_MS_PER_STEP = 1.0;

int Run() {
    StandaloneRuleServices rules{1, {DefaultDataDir()}};
    BundleManager bundles{"."};
    for (const char* atlas : {"ui", "core", "town", "enemy", "items"}) {
        AtlasLayout layout;
        layout.name = atlas;
        bundles.LinkAtlas(
            atlas, std::make_shared<SpriteAtlas>(std::move(layout), std::vector<std::shared_ptr<const TexturePage>>{}));
    }
    UIBuilder builder{bundles};
    GameServices services;
    services.globalEventQueue = &rules.bus;
    services.locale = &rules.locale;
    services.bundleManager = &bundles;
    services.uiBuilder = &builder;
    ScopedGameServices installed{services};
    rules.locale.SetLanguage(Language::EN);

    App app;
    CanvasSystem::For(app.GetWorld()).SetScreenSize({1320, 742});
    GameContext::canvasScaleFactor = 2.f;
    UISystem& ui = app.GetWorld().Create("UISystem").AddComponent<UISystem>();
    services.uiSystem = &ui;
    ui.LoadSharedResources();
    app.Step();

    std::vector<UIManager*> pile;
    for (int i = 0; i < options.menus; ++i) {
        UIManager& menu = ui.RequestMenu<UIMenuBenchCard>();
        if (i + 1 == options.menus)
            menu.SetFlags(UIFlags::SendsMenusBeneathBack);
        else if (i % 2 == 1)
            menu.SetFlags(UIFlags::StepsBackUnderMenus);
        pile.push_back(&menu);
    }
    app.Steps(60);  // the pile has stepped back and every widget holds its own fade

    const auto [msPerStep, allocations] = MeasureSteps(options.steps, [&] { app.Steps(options.steps); });
    int steppedBack = 0;
    for (const UIManager* menu : pile) steppedBack += menu->UnderMenusAlpha() == 0.f ? 1 : 0;
    ui.DestroyAllMenus();
    app.Step();

    std::printf("%s", fmt::format("menu-stack: {} menus, {} stepped back; {} steps: {:.4f} ms a step, {} allocations "
                                  "({:.1f} a step)\n",
                                  options.menus, steppedBack, options.steps, msPerStep, allocations,
                                  static_cast<double>(allocations) / options.steps)
                          .c_str());
    const bool held = allocations == 0 && msPerStep <= MAX_MS_PER_STEP && steppedBack == options.menus - 1;
    if (!held)
        std::printf(
            "menu-stack: a limit was missed (no allocation, %.1f ms a step, all beneath the top stepped back)\n",
            MAX_MS_PER_STEP);
    return held ? 0 : LIMIT_MISSED;
}

const bool registered = RegisterBenchmark(
    {.name = "menu-stack",
     .summary = "a deep pile of open menus stepping back under the top one, logic alone",
     .addOptions =
         [](CLI::App& inCommand) {
             inCommand.add_option("--steps", options.steps, "steps to measure");
             inCommand.add_option("--menus", options.menus, "menus in the pile")->check(CLI::Range(2, 11));
         },
     .run = [] { return Run(); },
     .quick = [] { options.steps = 60; }});

}  // namespace

}  // namespace brim::bench
