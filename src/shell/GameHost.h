#pragma once
// GameHost: the running game as one object, for the game itself and for the scripted driver. It opens the
// window (or a window with no display at all), the renderer and the sound device, loads what the start
// scene holds (shaders, fonts, atlases), makes the root object and then either runs the real-time loop
// until the player quits or lets its owner step the virtual clock and draw when it likes.
//
// Quitting, however it comes (the window closed, the exit button, a termination signal), goes through
// the root object's quit save before anything is torn down.

#include <chrono>
#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string>

#include "shell/StartSceneAssets.h"

namespace brim {

class App;
class AudioMixer;
class Main;
class MaterialRegistry;
class PlatformEvents;
class Renderer;
class ScreenDrawer;
class Window;

struct HostOptions {
    LaunchSettings launch;
    std::filesystem::path assetFolder;  // the baked assets; empty: beside the program
    std::filesystem::path dataFolder;   // the save data; empty: the user's data folder
    std::optional<glm::ivec2> windowSize;
    bool headless = false;  // no display, no sound device, no pacing: the driver steps the clock
};

class GameHost {
public:
    // Opens everything and makes the root object; its creation stage runs here. Throws
    // GraphicsUnavailable without OpenGL ES 3, AssetError for a missing asset folder or file.
    explicit GameHost(HostOptions inOptions);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    App& GetApp() { return *app; }
    Main& GetMain() { return *root; }
    Window& GetWindow() { return *window; }
    const HostOptions& Options() const { return options; }

    // The real-time loop; returns when the player or the system ends the game, after the quit save.
    int Run();
    // A termination signal arrived: the loop ends at the next step as if the window had been closed.
    static void RequestTermination();

    // One step of the virtual clock, with the window's size passed on to the cameras and canvases.
    void Step();
    // Draws the world as it stands; with a path, also writes the picture as a PNG.
    void Draw(const std::filesystem::path& inScreenshot = {});
    // The same as the player quitting now: the quit save, then the loop's end.
    void Quit();

    // Steady-clock moments of the launch, for the start-up figure.
    std::chrono::steady_clock::time_point launchedAt;

    // The window size the game opens at: the largest whole multiple of 660x371 that fits inside the
    // display (leaving room for the window's frame), never less than one.
    static glm::ivec2 DefaultWindowSize(int inDisplayWidth, int inDisplayHeight);

private:
    struct PendingAssets;
    static std::unique_ptr<PendingAssets> BeginLoading(const std::filesystem::path& inAssets);
    void LoadStartScene(PendingAssets& ioPending);

    HostOptions options;
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<MaterialRegistry> materials;
    std::unique_ptr<ScreenDrawer> drawer;
    std::unique_ptr<PlatformEvents> events;
    std::unique_ptr<AudioMixer> mixer;
    std::unique_ptr<App> app;
    StartSceneAssets startAssets;
    Main* root = nullptr;
    bool quitDone = false;
};

}  // namespace brim
