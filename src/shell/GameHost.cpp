#include "shell/GameHost.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <string_view>
#include <utility>
#include <vector>

#include "core/context/GameContext.h"
#include "engine/app/App.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/TexturePage.h"
#include "engine/audio/AudioMixer.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/platform/AssetFolder.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PlatformEvents.h"
#include "engine/render/MaterialRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenDrawer.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Font.h"
#include "engine/window/Window.h"
#include "menus/options/UIMenuOptionsAdvanced.h"
#include "presentation/observer/ObserverServices.h"
#include "shell/Main.h"
#include "shell/MenuHooks.h"
#include "shell/modules/SceneModules.h"
#include "shell/scenes/SceneBuilders.h"

namespace brim {

namespace {
std::atomic<bool> terminationRequested{false};

constexpr int NATIVE_WIDTH = 660;
constexpr int NATIVE_HEIGHT = 371;

// The platform's events, and the end of the game when a termination signal arrived, checked between
// steps; also keeps the root object told of the window's size before every step.
class HostEvents : public EventSource {
public:
    HostEvents(PlatformEvents& inEvents, Window& inWindow, Main& inRoot)
        : events(inEvents), window(inWindow), root(inRoot) {}
    void PollEvents(Input& ioInput) override {
        events.PollEvents(ioInput);
        root.SetScreenSize(window.Width(), window.Height());
        CanvasSystem::For(root.GetWorld()).SetScreenSize({window.Width(), window.Height()});
    }
    bool QuitRequested() const override { return events.QuitRequested() || terminationRequested.load(); }
    bool HasFocus() const override { return events.HasFocus(); }

private:
    PlatformEvents& events;
    Window& window;
    Main& root;
};

std::filesystem::path ShaderFolder(const std::filesystem::path& inAssets) {
    const std::filesystem::path baked = inAssets / "shaders";
    if (std::filesystem::is_directory(baked)) return baked;
#ifdef BRIMHOLD_SOURCE_ASSETS
    return std::filesystem::path(BRIMHOLD_SOURCE_ASSETS) / "shaders";
#else
    return baked;
#endif
}

std::filesystem::path DataRoot(const std::filesystem::path& inAssets) {
    if (std::filesystem::exists(inAssets / "data" / "VERSION")) return inAssets;
#ifdef BRIMHOLD_SOURCE_FOLDER
    return std::filesystem::path(BRIMHOLD_SOURCE_FOLDER);
#else
    return inAssets;
#endif
}

std::unique_ptr<HostEvents> hostEvents;
}  // namespace

glm::ivec2 GameHost::DefaultWindowSize(int inDisplayWidth, int inDisplayHeight) {
    if (inDisplayWidth <= 0 || inDisplayHeight <= 0) return {NATIVE_WIDTH * 2, NATIVE_HEIGHT * 2};
    // Strictly inside the display: the frame and title bar need their share.
    const int across = (inDisplayWidth - 1) / NATIVE_WIDTH;
    const int down = (inDisplayHeight - 1) / NATIVE_HEIGHT;
    const int multiple = std::max(1, std::min(across, down));
    return {NATIVE_WIDTH * multiple, NATIVE_HEIGHT * multiple};
}

GameHost::GameHost(HostOptions inOptions) : options(std::move(inOptions)) {
    launchedAt = std::chrono::steady_clock::now();
    if (!options.assetFolder.empty()) AssetFolder::Override(options.assetFolder);
    if (!options.dataFolder.empty()) DataFolder::Override(options.dataFolder);
    const std::filesystem::path assetFolder = AssetFolder::Get();
    std::unique_ptr<PendingAssets> pending = BeginLoading(assetFolder);

    glm::ivec2 size{NATIVE_WIDTH * 2, NATIVE_HEIGHT * 2};
    if (options.windowSize) {
        size = *options.windowSize;
    } else if (!options.headless) {
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        int displayWidth = 0, displayHeight = 0;
        Window::DisplaySize(displayWidth, displayHeight);
        size = DefaultWindowSize(displayWidth, displayHeight);
    }
    window = Window::Open({.width = size.x,
                           .height = size.y,
                           .resizable = true,
                           .hidden = false,
                           .offscreen = options.headless,
                           .vsync = !options.headless});
    if (options.headless) window->SetUnpaced(true);
    SDL_DisableScreenSaver();
    // The game keeps the screen awake; a trip hands sleep back to the system while it waits on the player
    // (the revive offer, the results) when his option allows it, and takes it away again after.
    ObserverServices::applyScreenSleep = [](bool inMaySleep) {
        if (inMaySleep)
            SDL_EnableScreenSaver();
        else
            SDL_DisableScreenSaver();
    };
    renderer = std::make_unique<Renderer>();
    renderer->SetScreenSize(window->Width(), window->Height());
    materials = std::make_unique<MaterialRegistry>();
    materials->LoadFolder(ShaderFolder(assetFolder));
    renderer->GetBatcher().SetDefaultMaterial(materials->Get("matUnlitSprite"));
    drawer = std::make_unique<ScreenDrawer>(*window, *renderer);
    events = std::make_unique<PlatformEvents>();
    mixer = std::make_unique<AudioMixer>();
    if (!options.headless) mixer->OpenDevice();

    app = std::make_unique<App>("scene_main");
    app->SetFrameDrawer(drawer.get());
    LoadStartScene(*pending);
    GameObject& mainObject = app->GetWorld().Create("Main");
    // Its creation stage runs inside AddComponent.
    root = &mainObject.AddComponent<Main>(*app, *mixer, startAssets, options.launch);
    root->SetScreenSize(window->Width(), window->Height());
    CanvasSystem::For(app->GetWorld()).SetScreenSize({window->Width(), window->Height()});
    root->applyResolution = [this](int inWidth, int inHeight, bool inFullScreen) {
        window->SetFullScreen(inFullScreen);
        if (!inFullScreen) window->SetSize(inWidth, inHeight);
    };
    root->applyVsync = [this](bool inVsync) {
        if (!options.headless) window->SetVsync(inVsync);
    };
    ObserverServices::applyVsync = root->applyVsync;
    root->requestQuit = [this] { app->Quit(); };
    // The further options read the window as it stands and apply a size picked there at once (and keep
    // it as the next start's preference themselves).
    UIMenuOptionsAdvanced::display = {
        .windowSize =
            [this] {
                return std::pair{window->Width(), window->Height()};
            },
        .displaySize =
            [] {
                int width = 0, height = 0;
                Window::DisplaySize(width, height);
                return width > 0 && height > 0 ? std::pair{width, height} : std::pair{1920, 1080};
            },
        .isFullscreen = [this] { return window->IsFullScreen(); },
        .vsyncIsOn = [this] { return window->VsyncIsOn(); },
        .apply =
            [this](int inWidth, int inHeight, bool inFullScreen, bool inVsync) {
                // A new size, or a return from full screen, is put back in the middle of the display.
                const bool resized =
                    window->IsFullScreen() || inWidth != window->Width() || inHeight != window->Height();
                window->SetFullScreen(inFullScreen);
                if (!inFullScreen) {
                    window->SetSize(inWidth, inHeight);
                    if (resized) window->CentreOnDisplay();
                }
                if (!options.headless) window->SetVsync(inVsync);
            },
    };
    RegisterSceneBuilders(app->GetWorld(), root->GetBundles());
    ModuleSplashScreen::runStage2 = [this] { root->Start2(); };
    ModuleSplashScreen::runStage3 = [this] { root->Start3(); };
    ModuleTitleScreen::routineHost = root;
    ConnectMenuHooks(*root);
    if constexpr (GameContext::ALLOW_DEBUG) RequireMenuHooks();
    hostEvents = std::make_unique<HostEvents>(*events, *window, *root);
    app->SetEventSource(hostEvents.get());
}

GameHost::~GameHost() {
    Quit();
    app->SetEventSource(nullptr);
    hostEvents.reset();
    ModuleSplashScreen::runStage2 = nullptr;
    ModuleSplashScreen::runStage3 = nullptr;
    ModuleTitleScreen::routineHost = nullptr;
    UIMenuOptionsAdvanced::display = {};
    ObserverServices::applyVsync = nullptr;
    ObserverServices::applyScreenSleep = nullptr;
    DisconnectMenuHooks();
    app.reset();
}

// The pictures are read side by side, and while the window opens and the shaders compile: fonts and
// atlases are independent files, and the splash waits for the slowest of them rather than for all of them
// in a row. An atlas's pages are decoded only when first drawn, but those of the first frames (the cursor
// and the fades, the splash's mark) are decoded here too: the interface's page is the largest of all,
// and decoded at the first frame it alone held the splash back by a fifth of a second.
struct GameHost::PendingAssets {
    std::future<std::shared_ptr<Font>> latin;
    std::vector<std::pair<std::string, std::future<std::shared_ptr<const SpriteAtlas>>>> atlases;
};

std::unique_ptr<GameHost::PendingAssets> GameHost::BeginLoading(const std::filesystem::path& inAssets) {
    auto pending = std::make_unique<PendingAssets>();
    const std::filesystem::path fonts = inAssets / "fonts";
    auto font = [&](const char* inName) {
        return std::async(std::launch::async, [fonts, inName] { return Font::LoadWithOutline(fonts, inName); });
    };
    pending->latin = font("latin");
    for (const char* id :
         {"core", "ui", "town", "tavern", "character", "enemy", "enemy2", "ore", "adventure", "items", "relics"}) {
        const std::filesystem::path file = inAssets / "atlases" / (std::string(id) + ".json");
        if (!std::filesystem::exists(file)) continue;
        const bool firstFrames = std::string_view(id) == "core" || std::string_view(id) == "ui";
        pending->atlases.emplace_back(id, std::async(std::launch::async, [file, firstFrames] {
                                          std::shared_ptr<const SpriteAtlas> atlas = SpriteAtlas::Load(file.string());
                                          if (firstFrames)
                                              for (const auto& page : atlas->Pages()) page->Pixels();
                                          return atlas;
                                      }));
    }
    return pending;
}

void GameHost::LoadStartScene(PendingAssets& ioPending) {
    const std::filesystem::path assetFolder = AssetFolder::Get();
    startAssets.fontLatinAndCyrillic = ioPending.latin.get();
    const std::filesystem::path fonts = assetFolder / "fonts";
    // A broken install still fails at launch rather than when a player picks the language.
    for (const char* face : {"chinese", "korean"})
        if (!std::filesystem::exists(fonts / (std::string(face) + ".json")))
            throw AssetError("The " + std::string(face) + " face is missing from " + fonts.string());
    startAssets.fontChinese = [fonts] { return Font::LoadWithOutline(fonts, "chinese"); };
    startAssets.fontKorean = [fonts] { return Font::LoadWithOutline(fonts, "korean"); };
    for (auto& [id, atlas] : ioPending.atlases) startAssets.atlases[id] = atlas.get();
    startAssets.materials = materials.get();
    startAssets.bundleFolder = assetFolder / "bundles";
    startAssets.dataRoot = DataRoot(assetFolder);
    startAssets.saveFolder = DataFolder::Get();
}

int GameHost::Run() {
    app->Run();
    Quit();
    return 0;
}

void GameHost::RequestTermination() { terminationRequested.store(true); }

void GameHost::Step() { app->Step(); }

void GameHost::Draw(const std::filesystem::path& inScreenshot) {
    if (inScreenshot.empty())
        drawer->DrawFrame(app->GetWorld());
    else
        drawer->DrawFrameAndSave(app->GetWorld(), inScreenshot);
}

void GameHost::Quit() {
    if (quitDone) return;
    quitDone = true;
    if (root) root->OnApplicationQuit();
    app->Quit();
    // The signal is answered: a game started afterwards in the same process runs until told again.
    terminationRequested.store(false);
}

}  // namespace brim
