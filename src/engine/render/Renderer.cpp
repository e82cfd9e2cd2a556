/*
 * Draws cameras one at a time: bind the target, clear, let visible drawables fill a shared quad
 * list, sort it and hand it to the batcher. RenderFrame does this for all enabled cameras of a
 * registry and RenderCamera for a single one, both through Draw. The registry is marked as
 * iterating meanwhile, so components may leave during the pass. Because the list is shared, a
 * second camera cannot start while one is gathering. Screen size and time must be set beforehand.
 */
#include "engine/render/Renderer.h"

#include <fmt/format.h>
#include <stb_image_write.h>

#include <algorithm>
#include <stdexcept>

#include "engine/render/RenderTexture.h"

namespace brim {

namespace {
Renderer*& CurrentRenderer() {
    static Renderer* current = nullptr;
    return current;
}
}  // namespace

// Renderers nest: each remembers the one that was current before it and hands the place back when
// it ends, so they should end in reverse order of their making.
Renderer::Renderer() : previous(CurrentRenderer()) { CurrentRenderer() = this; }

Renderer::~Renderer() {
    if (CurrentRenderer() == this) CurrentRenderer() = previous;
}

Renderer* Renderer::Current() { return CurrentRenderer(); }

// At least 1 by 1, so a window of zero size still gives the cameras a usable target size.
void Renderer::SetScreenSize(int inWidth, int inHeight) {
    screenWidth = std::max(1, inWidth);
    screenHeight = std::max(1, inHeight);
}

void Renderer::RenderFrame(DrawRegistry& ioScene) {
    stats = {};
    ioScene.SetIterating(true);
    try {
        for (CameraView* camera : ioScene.CamerasInOrder()) {
            if (camera) Draw(*camera, ioScene);  // a camera that left during the frame reads null
        }
    } catch (...) {
        // The count must come back down on failure too, or the registry would keep its nulls and
        // never compact again.
        ioScene.SetIterating(false);
        throw;
    }
    ioScene.SetIterating(false);
}

RenderStats Renderer::RenderCamera(const CameraView& inCamera, DrawRegistry& ioScene) {
    // Draw begins by clearing the shared list, which would drop the quads the outer camera has
    // gathered so far. The test comes before SetIterating, so this throw leaves nothing to undo.
    if (drawing) throw std::logic_error("A camera cannot be drawn while another one gathers its quads");
    ioScene.SetIterating(true);
    try {
        RenderStats own = Draw(inCamera, ioScene);
        ioScene.SetIterating(false);
        return own;
    } catch (...) {
        ioScene.SetIterating(false);
        throw;
    }
}

// Adds this camera's counts to the frame's and returns them alone.
RenderStats Renderer::Draw(const CameraView& inCamera, DrawRegistry& ioScene) {
    const int targetWidth = inCamera.target ? inCamera.target->Width() : screenWidth;
    const int targetHeight = inCamera.target ? inCamera.target->Height() : screenHeight;
    glBindFramebuffer(GL_FRAMEBUFFER, inCamera.target ? inCamera.target->Framebuffer() : 0);

    Batcher::Target target;
    inCamera.ViewportPixels(targetWidth, targetHeight, target.viewportX, target.viewportY, target.viewportWidth,
                            target.viewportHeight);
    target.viewProjection = inCamera.ViewProjection(targetWidth, targetHeight);
    target.time = time;
    glViewport(target.viewportX, target.viewportY, target.viewportWidth, target.viewportHeight);

    // Clearing honours the viewport: a camera covering part of the screen clears only its part. The
    // stencil is cleared by the batcher, before the first quads that use it.
    if (inCamera.clear == CameraClear::SOLID_COLOR) {
        // glClear ignores the viewport but obeys the scissor rectangle, hence the same rectangle
        // again.
        glEnable(GL_SCISSOR_TEST);
        glScissor(target.viewportX, target.viewportY, target.viewportWidth, target.viewportHeight);
        const Color c = inCamera.clearColor;
        // The target holds premultiplied colour, so the clear colour is multiplied too: (1, 0.5,
        // 0) at alpha 0.5 clears to (0.5, 0.25, 0, 0.5).
        glClearColor(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    }

    const WorldRect visible = inCamera.VisibleRect(targetWidth, targetHeight);
    list.Clear();
    drawing = true;
    DrawPass pass{.list = list, .camera = inCamera, .visible = visible};
    try {
        // By index: a drawable that joins during another's Submit is asked in this very pass.
        const auto& drawables = ioScene.Drawables();
        // The size is read anew each round, and an index survives the vector growing where an
        // iterator would not.
        for (std::size_t i = 0; i < drawables.size(); ++i) {
            // Null if the drawable left during this pass.
            IDrawable* drawable = drawables[i];
            if (drawable && inCamera.Sees(drawable->DrawLayer())) drawable->Submit(pass);
        }
    } catch (...) {
        // Without this reset, one failing Submit would make each later RenderCamera throw.
        drawing = false;
        throw;
    }
    drawing = false;
    list.Sort();
    RenderStats own{.cameras = 1};
    batcher.Draw(list, target, own);
    stats.drawCalls += own.drawCalls;
    stats.quads += own.quads;
    stats.cameras += own.cameras;
    // Leaves the window's framebuffer bound after an off-screen camera.
    if (inCamera.target) glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return own;
}

std::vector<std::uint8_t> Renderer::ReadScreenPixels() const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // What the window shows is the premultiplied colour over black, whatever alpha the last quads left behind.
    auto pixels = ReadFramebufferPixels(0, 0, screenWidth, screenHeight, false);
    // Alpha is the fourth byte of each pixel: indices 3, 7, 11 and so on.
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    return pixels;
}

void Renderer::SaveScreenshot(const std::filesystem::path& inPath) const {
    WritePng(inPath, screenWidth, screenHeight, ReadScreenPixels());
}

void WritePng(const std::filesystem::path& inPath, int inWidth, int inHeight, std::span<const std::uint8_t> inRgba) {
    // The size is tested first, so the writer never reads past a short buffer: 2 by 3 pixels need
    // 24 bytes, in rows of 8. A wrong size and a failed write raise the same error.
    if (inRgba.size() != static_cast<std::size_t>(inWidth) * static_cast<std::size_t>(inHeight) * 4 ||
        !stbi_write_png(inPath.string().c_str(), inWidth, inHeight, 4, inRgba.data(), inWidth * 4)) {
        throw std::runtime_error(fmt::format("Could not write the picture '{}'", inPath.string()));
    }
}

}  // namespace brim
