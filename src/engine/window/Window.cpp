#include "engine/window/Window.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <thread>

namespace brim {

namespace {

std::string SdlError(std::string_view inWhat) { return fmt::format("{}: {}", inWhat, SDL_GetError()); }

struct ContextKind {
    int profile;
    int major, minor;
};

// The shaders are GLSL ES 3.00. On desktop Linux a desktop core context takes them as they stand (its ES 3
// compatibility, core from 4.3 on), and there the drivers draw faster in one than in an ES context; where
// none of at least 4.3 can be had, and on every other platform, the window asks for OpenGL ES 3.0.
#if defined(__linux__) && !defined(__ANDROID__)
constexpr std::array<ContextKind, 3> CONTEXT_KINDS = {{
    {.profile = SDL_GL_CONTEXT_PROFILE_CORE, .major = 4, .minor = 5},
    {.profile = SDL_GL_CONTEXT_PROFILE_CORE, .major = 4, .minor = 3},
    {.profile = SDL_GL_CONTEXT_PROFILE_ES, .major = 3, .minor = 0},
}};
#else
constexpr std::array<ContextKind, 1> CONTEXT_KINDS = {{
    {.profile = SDL_GL_CONTEXT_PROFILE_ES, .major = 3, .minor = 0},
}};
#endif

void AskFor(const ContextKind& inKind) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, inKind.profile);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, inKind.major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, inKind.minor);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);  // canvas masks
}

// Whether the context made, by its version string, is the kind asked for: an ES one of 3.x, or a desktop one
// of at least the version asked.
bool Serves(const ContextKind& inKind, std::string_view inVersion) {
    const bool es = inVersion.starts_with("OpenGL ES");
    if (inKind.profile == SDL_GL_CONTEXT_PROFILE_ES)
        return es && inVersion.find("OpenGL ES 3") != std::string_view::npos;
    int major = 0, minor = 0;
    if (es || std::sscanf(std::string(inVersion).c_str(), "%d.%d", &major, &minor) != 2) return false;
    return major > inKind.major || (major == inKind.major && minor >= inKind.minor);
}

}  // namespace

void Window::AskForPreferredContext() { AskFor(CONTEXT_KINDS.front()); }

std::unique_ptr<Window> Window::Open(const WindowSettings& inSettings) {
    if (inSettings.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw GraphicsUnavailable(SdlError("No OpenGL ES 3.0 display could be opened (video)"));
    }
    std::unique_ptr<Window> result(new Window());
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (inSettings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (inSettings.hidden || inSettings.offscreen) flags |= SDL_WINDOW_HIDDEN;
    if (inSettings.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Each kind of context in turn, the preferred first; the last one's failure is the one reported.
    std::string failure;
    bool anyWindow = false;
    for (const ContextKind& kind : CONTEXT_KINDS) {
        AskFor(kind);
        result->window = SDL_CreateWindow(inSettings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          inSettings.width, inSettings.height, flags);
        if (!result->window) {
            failure = SdlError("No OpenGL ES 3.0 window could be opened");
            continue;
        }
        anyWindow = true;
        result->context = SDL_GL_CreateContext(result->window);
        if (!result->context) {
            failure = SdlError("No OpenGL ES 3.0 context could be created");
        } else {
            SDL_GL_MakeCurrent(result->window, result->context);
            const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
            if (version && Serves(kind, version)) {
                result->desktopContext = kind.profile != SDL_GL_CONTEXT_PROFILE_ES;
                break;
            }
            failure = fmt::format("No OpenGL ES 3.0 context could be created (got {})", version ? version : "nothing");
            SDL_GL_MakeCurrent(result->window, nullptr);
            SDL_GL_DeleteContext(result->context);
            result->context = nullptr;
        }
        SDL_DestroyWindow(result->window);
        result->window = nullptr;
    }
    if (!result->context) {
        result.reset();
        if (!anyWindow) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw GraphicsUnavailable(failure);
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
