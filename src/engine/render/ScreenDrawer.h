#pragma once
// What the app plugs in to get pictures: each DrawFrame fits the renderer to the window's current size,
// hands shaders the world's time, draws every camera of the world and presents the frame. The app paces
// the frames itself, so the window is told not to.
//
//     ScreenDrawer drawer(*window, renderer);
//     app.SetFrameDrawer(&drawer);

#include <filesystem>

#include "engine/app/AppHooks.h"
#include "engine/render/Renderer.h"
#include "engine/window/Window.h"

namespace brim {

class ScreenDrawer : public FrameDrawer {
public:
    ScreenDrawer(Window& inWindow, Renderer& inRenderer);

    void DrawFrame(World& inWorld) override;
    // Draws a frame as DrawFrame does and writes it as a PNG before presenting it (a screenshot of the
    // picture the player sees). Throws std::runtime_error naming the file when it cannot be written.
    void DrawFrameAndSave(World& inWorld, const std::filesystem::path& inPath);

    std::uint64_t FramesDrawn() const { return framesDrawn; }

private:
    void Draw(World& inWorld);

    Window& window;
    Renderer& renderer;
    std::uint64_t framesDrawn = 0;
};

}  // namespace brim
