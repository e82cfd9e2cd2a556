#pragma once
// The game's one window and its graphics context: on desktop Linux a desktop OpenGL core context of at least
// 4.3 (which takes the game's GLSL ES 3.00 shaders as they stand), else and elsewhere OpenGL ES 3.0. It
// opens visible, hidden, or with no display at all (the offscreen video driver, for tests, the headless
// driver and the bench), and owns the screen settings the options menu changes: size, full screen, vertical
// sync and the target frame rate. Where neither context can be had, opening throws GraphicsUnavailable,
// which the game's main turns into one line and a non-zero exit.

#include <SDL2/SDL.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>

namespace brim {

class GraphicsUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowSettings {
    std::string title = "Brimhold";
    int width = 1320;
    int height = 742;
    bool fullScreen = false;
    bool resizable = true;
    bool hidden = false;     // a window that never shows; still drawable
    bool offscreen = false;  // no display at all: the offscreen video driver
    bool vsync = true;
    int targetFrameRate = 60;  // 0: as fast as it can
};

class Window {
public:
    // Throws GraphicsUnavailable when no window or no context of either kind can be created.
    static std::unique_ptr<Window> Open(const WindowSettings& inSettings);
    // Sets the context attributes of the first kind Open tries, so that a driver library loaded ahead of
    // the window is the one the window will use.
    static void AskForPreferredContext();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    int Width() const;  // drawable pixels
    int Height() const;
    float AspectRatio() const { return static_cast<float>(Width()) / static_cast<float>(Height()); }
    void SetSize(int inWidth, int inHeight);
    // Puts the window in the middle of the display it is on, as it was placed when it opened; a size
    // chosen in the options would otherwise grow from the old top-left corner off the screen's edge.
    void CentreOnDisplay();
    void SetFullScreen(bool inFullScreen);
    bool IsFullScreen() const { return fullScreen; }
    // The main display's size, for the preferred-resolution check; (0, 0) when unknown.
    static void DisplaySize(int& outWidth, int& outHeight);

    // Off falls back to pacing by the target frame rate; returns whether the driver honoured the request.
    bool SetVsync(bool inVsync);
    bool VsyncIsOn() const { return vsyncOn; }
    void SetTargetFrameRate(int inFramesPerSecond) { targetFrameRate = inFramesPerSecond; }
    int TargetFrameRate() const { return targetFrameRate; }

    // Shows the drawn frame; without working vertical sync it waits out the rest of the target frame time.
    void Present();
    // Headless runs step as fast as they can: no pacing, whatever the target frame rate says.
    void SetUnpaced(bool inUnpaced) { unpaced = inUnpaced; }

    SDL_Window* Native() const { return window; }
    std::string Renderer() const;                             // the GL renderer string, for traces
    bool IsDesktopContext() const { return desktopContext; }  // desktop OpenGL rather than OpenGL ES

private:
    Window() = default;

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool fullScreen = false;
    bool vsyncOn = false;
    bool unpaced = false;
    bool desktopContext = false;
    bool withoutDisplay = false;  // the offscreen video driver, asked for by the settings or the environment
    int targetFrameRate = 60;
    std::chrono::steady_clock::time_point lastPresent{};
};

}  // namespace brim
