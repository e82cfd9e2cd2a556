#include "engine/window/Window.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <thread>

namespace brim {

namespace {

std::string SdlError(std::string_view inWhat) { return fmt::format("{}: {}", inWhat, SDL_GetError()); }

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowSettings& inSettings) {
    if (inSettings.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw GraphicsUnavailable(SdlError("No OpenGL ES 3.0 display could be opened (video)"));
    }
    std::unique_ptr<Window> result(new Window());
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);  // canvas masks

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (inSettings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (inSettings.hidden || inSettings.offscreen) flags |= SDL_WINDOW_HIDDEN;
    if (inSettings.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    result->window = SDL_CreateWindow(inSettings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      inSettings.width, inSettings.height, flags);
    if (!result->window) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw GraphicsUnavailable(SdlError("No OpenGL ES 3.0 window could be opened"));
    }
    result->context = SDL_GL_CreateContext(result->window);
    if (!result->context) {
        std::string message = SdlError("No OpenGL ES 3.0 context could be created");
        result.reset();
        throw GraphicsUnavailable(message);
    }
    SDL_GL_MakeCurrent(result->window, result->context);
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (!version || std::string_view(version).find("OpenGL ES 3") == std::string_view::npos) {
        std::string message =
            fmt::format("No OpenGL ES 3.0 context could be created (got {})", version ? version : "nothing");
        result.reset();
        throw GraphicsUnavailable(message);
    }
    result->fullScreen = inSettings.fullScreen;
    const char* driver = SDL_GetCurrentVideoDriver();
    result->withoutDisplay = driver && std::string_view(driver) == "offscreen";
    result->targetFrameRate = inSettings.targetFrameRate;
    result->SetVsync(inSettings.vsync);
    result->lastPresent = std::chrono::steady_clock::now();
    return result;
}

Window::~Window() {
    if (context) SDL_GL_DeleteContext(context);
    // The video subsystem stays up until the process ends: shutting it down unloads the GL driver, whose
    // own bookkeeping the leak checker would then count as lost.
    if (window) SDL_DestroyWindow(window);
}

int Window::Width() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    return w;
}

int Window::Height() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    return h;
}

void Window::SetSize(int inWidth, int inHeight) { SDL_SetWindowSize(window, inWidth, inHeight); }

void Window::CentreOnDisplay() {
    if (fullScreen) return;
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window));
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED_DISPLAY(display), SDL_WINDOWPOS_CENTERED_DISPLAY(display));
}

void Window::SetFullScreen(bool inFullScreen) {
    if (SDL_SetWindowFullscreen(window, inFullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) {
        fullScreen = inFullScreen;
    }
}

void Window::DisplaySize(int& outWidth, int& outHeight) {
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
        outWidth = mode.w;
        outHeight = mode.h;
    } else {
        outWidth = outHeight = 0;
    }
}

bool Window::SetVsync(bool inVsync) {
    bool honoured = SDL_GL_SetSwapInterval(inVsync ? 1 : 0) == 0;
    vsyncOn = inVsync && honoured;
    return honoured;
}

void Window::Present() {
    SDL_GL_SwapWindow(window);
    // With no display nothing ever waits for a frame, and the driver would keep queueing every one drawn.
    if (withoutDisplay) glFinish();
    auto now = std::chrono::steady_clock::now();
    if (!unpaced && !vsyncOn && targetFrameRate > 0) {
        auto frame = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(1.0 / targetFrameRate));
        auto due = lastPresent + frame;
        if (now < due) {
            std::this_thread::sleep_until(due);
            now = due;
        }
    }
    lastPresent = now;
}

std::string Window::Renderer() const {
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return renderer ? renderer : "";
}

}  // namespace brim
