#pragma once
// A headless game for the interface: an app on a 1320x742 screen (interface scale 2), the game services a
// menu reads (bus, English texts from the data folder, a bundle manager whose atlases are empty, so every
// picture is a plain block), the builder and the menu system with its shared boxes and backing bridge.
// Pointer helpers click at canvas pixels from the screen's centre, through the real event path.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/context/GameContext.h"
#include "core/events/GlobalEventQueue.h"
#include "core/locale/Language.h"
#include "core/locale/Locale.h"
#include "core/services/StandaloneRuleServices.h"
#include "engine/app/App.h"
#include "engine/assets/BundleManager.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/World.h"
#include "engine/text/Font.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/system/UISystem.h"

namespace brim::test {

inline std::filesystem::path SourceDir() {
    if (const char* dir = std::getenv("BRIMHOLD_SOURCE_DIR")) return dir;
    return ".";
}

// Records the global events by name, with their first parameter.
class EventLog : public IGlobalEventListener {
public:
    void ReceiveGlobalEvent(GlobalEventName inEvent, GameObject*, std::span<const std::string> inParams) override {
        events.push_back(std::string(inEvent) + (inParams.empty() ? "" : " " + inParams[0]));
    }
    // The records of that event, each as "<name>" or "<name> <first parameter>".
    std::vector<std::string> Named(GlobalEventName inEvent) const {
        std::vector<std::string> out;
        for (const auto& each : events)
            if (each.starts_with(inEvent.text()) &&
                (each.size() == inEvent.text().size() || each[inEvent.text().size()] == ' '))
                out.push_back(each);
        return out;
    }
    // The records that begin so: a family of events ("OK_CHAIN"), or one event with its parameter.
    std::vector<std::string> Starting(std::string_view inPrefix) const {
        std::vector<std::string> out;
        for (const auto& each : events)
            if (each.starts_with(inPrefix)) out.push_back(each);
        return out;
    }
    std::vector<std::string> events;
};

class UIFixture : public ::testing::Test {
protected:
    UIFixture() {
        CanvasSystem::For(world).SetScreenSize({1320, 742});
        GameContext::canvasScaleFactor = 2.f;
        // The baked atlases beside the tests when the build made them (pictures keep their sizes, so the
        // pointer finds small widgets); else empty ones, where every picture is a plain block.
        for (const char* atlas : {"ui", "core", "town", "enemy", "items"}) {
            const std::filesystem::path baked =
                std::filesystem::path("assets/atlases") / (std::string(atlas) + ".json");
            if (std::filesystem::exists(baked)) {
                bundles.LinkAtlas(atlas, SpriteAtlas::Load(baked.string()));
                continue;
            }
            AtlasLayout layout;
            layout.name = atlas;
            bundles.LinkAtlas(atlas, std::make_shared<SpriteAtlas>(std::move(layout),
                                                                   std::vector<std::shared_ptr<const TexturePage>>{}));
        }
        services.globalEventQueue = &bus;
        services.locale = &locale;
        services.bundleManager = &bundles;
        services.uiBuilder = &builder;
        locale.SetLanguage(Language::EN);
        bus.AddListener(log);
        GameObject& systemObject = world.Create("UISystem");
        uiSystem = &systemObject.AddComponent<UISystem>();
        services.uiSystem = uiSystem;
        uiSystem->LoadSharedResources();
        uiSystem->SetupMenuBackingBridge();
        app.Step();
    }
    ~UIFixture() override {
        bus.RemoveListener(log);
        world.DestroyEverything();
    }

    // The game set to a language and the face that language's texts are drawn in, as the options set them
    // (the baked fonts beside the tests), so that a label is laid out as the player sees it.
    void SpeakLanguage(Language inLanguage) {
        locale.SetLanguage(inLanguage);
        const FontFamily family = TraitsOf(inLanguage).font;
        const char* face = family == FontFamily::CHINESE  ? "chinese"
                           : family == FontFamily::KOREAN ? "korean"
                                                          : "latin";
        services.fonts.mainFont = Font::LoadWithOutline("assets/fonts", face);
    }

    // The window pixel under a canvas point (interface pixels from the centre, y up).
    static glm::vec2 ScreenOf(glm::vec2 inCanvasPoint) { return glm::vec2(660, 371) + inCanvasPoint * 2.f; }
    void Click(glm::vec2 inAt) {
        app.GetInput().Push(InputEvent::PointerMove(ScreenOf(inAt)));
        app.Step();
        app.GetInput().Push(InputEvent::PointerDown(ScreenOf(inAt)));
        app.Step();
        app.GetInput().Push(InputEvent::PointerUp(ScreenOf(inAt)));
        app.Step();
    }
    // Clicks the middle of a widget wherever it stands.
    void Click(Component& inWidget) {
        auto* rect = inWidget.gameObject.GetComponent<RectTransform>();
        const auto corners = rect->WorldCorners();
        const glm::vec2 centre = (corners[0] + corners[2]) * 0.5f;
        Canvas& root = inWidget.gameObject.GetComponentInParent<Canvas>()->RootCanvas();
        Click(glm::vec2(root.transform.InverseTransformPoint(glm::vec3(centre, 0))));
    }
    void Steps(int inCount) { app.Steps(inCount); }
    void Seconds(float inSeconds) { app.Steps(static_cast<int>(inSeconds * 60.f + 0.5f)); }

    App app;
    World& world = app.GetWorld();
    StandaloneRuleServices rules{1, {SourceDir()}};
    GlobalEventQueue& bus = rules.bus;
    Locale& locale = rules.locale;
    BundleManager bundles{"."};
    UIBuilder builder{bundles};
    GameServices services;
    ScopedGameServices installed{services};
    EventLog log;
    UISystem* uiSystem = nullptr;
};

}  // namespace brim::test
