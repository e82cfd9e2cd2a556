/*
 * Draws a world into the window, presents it and counts the frame, saving the picture first if
 * asked.
 */
#include "engine/render/ScreenDrawer.h"

#include "engine/scene/World.h"

namespace brim {

ScreenDrawer::ScreenDrawer(Window& inWindow, Renderer& inRenderer) : window(inWindow), renderer(inRenderer) {
    window.SetUnpaced(true);
}

// Size and time go first because RenderFrame reads both while drawing.
void ScreenDrawer::Draw(World& inWorld) {
    renderer.SetScreenSize(window.Width(), window.Height());
    renderer.SetTime(static_cast<float>(inWorld.Time().time));
    renderer.RenderFrame(inWorld);
}

void ScreenDrawer::DrawFrame(World& inWorld) {
    Draw(inWorld);
    window.Present();
    ++framesDrawn;
}

// If saving throws, the frame is neither presented nor counted.
void ScreenDrawer::DrawFrameAndSave(World& inWorld, const std::filesystem::path& inPath) {
    Draw(inWorld);
    renderer.SaveScreenshot(inPath);  // the back buffer is only defined until it is presented
    window.Present();
    ++framesDrawn;
}

}  // namespace brim
