#include "engine/render/Renderer.h"

#include "engine/render/RenderTexture.h"

#include <fmt/format.h>
#include <stb_image_write.h>

#include <algorithm>
#include <stdexcept>

namespace brim {

namespace {

template <typename T>
void Compact(std::vector<T*>& ioList) {
    ioList.erase(std::remove(ioList.begin(), ioList.end(), nullptr), ioList.end());
}

template <typename T>
void Forget(std::vector<T*>& ioList, T* inItem) {
    auto found = std::find(ioList.begin(), ioList.end(), inItem);
    if (found != ioList.end()) *found = nullptr;
}

}  // namespace

Renderer::Renderer() {
    drawables.reserve(1024);
    cameras.reserve(16);
    cameraOrder.reserve(16);
}

Renderer::~Renderer() = default;

void Renderer::SetScreenSize(int inWidth, int inHeight) {
    screenWidth = std::max(1, inWidth);
    screenHeight = std::max(1, inHeight);
}

void Renderer::Register(IDrawable* inDrawable) {
    if (std::find(drawables.begin(), drawables.end(), inDrawable) == drawables.end()) drawables.push_back(inDrawable);
}

void Renderer::Unregister(IDrawable* inDrawable) {
    Forget(drawables, inDrawable);
    if (!drawing) Compact(drawables);
}

void Renderer::Register(CameraView* inCamera) {
    if (std::find(cameras.begin(), cameras.end(), inCamera) == cameras.end()) cameras.push_back(inCamera);
}

void Renderer::Unregister(CameraView* inCamera) {
    Forget(cameras, inCamera);
    Forget(cameraOrder, inCamera);
    if (!drawing) Compact(cameras);
}

void Renderer::RenderFrame() {
    stats = {};
    Compact(cameras);
    cameraOrder.assign(cameras.begin(), cameras.end());
    std::stable_sort(cameraOrder.begin(), cameraOrder.end(),
                     [](const CameraView* inA, const CameraView* inB) { return inA->depth < inB->depth; });
    for (CameraView* camera : cameraOrder) {
        if (camera && camera->enabled) Draw(*camera);
    }
    Compact(drawables);
}

RenderStats Renderer::RenderCamera(const CameraView& inCamera) {
    if (drawing) throw std::logic_error("A camera cannot be drawn while another one gathers its quads");
    RenderStats own = Draw(inCamera);
    Compact(drawables);
    return own;
}

RenderStats Renderer::Draw(const CameraView& inCamera) {
    const int targetWidth = inCamera.target ? inCamera.target->Width() : screenWidth;
    const int targetHeight = inCamera.target ? inCamera.target->Height() : screenHeight;
    glBindFramebuffer(GL_FRAMEBUFFER, inCamera.target ? inCamera.target->Framebuffer() : 0);

    Batcher::Target target;
    inCamera.ViewportPixels(targetWidth, targetHeight, target.viewportX, target.viewportY, target.viewportWidth,
                            target.viewportHeight);
    target.viewProjection = inCamera.ViewProjection(targetWidth, targetHeight);
    target.time = time;
    glViewport(target.viewportX, target.viewportY, target.viewportWidth, target.viewportHeight);

    // Clearing honours the viewport: a camera covering part of the screen clears only its part.
    glEnable(GL_SCISSOR_TEST);
    glScissor(target.viewportX, target.viewportY, target.viewportWidth, target.viewportHeight);
    glStencilMask(0xff);
    glClearStencil(0);
    if (inCamera.clear == CameraClear::SOLID_COLOR) {
        const Color c = inCamera.clearColor;
        glClearColor(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    } else {
        glClear(GL_STENCIL_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);

    const WorldRect visible = inCamera.VisibleRect(targetWidth, targetHeight);
    list.Clear();
    drawing = true;
    try {
        // By index: a drawable registered by another's Submit joins this very pass.
        for (std::size_t i = 0; i < drawables.size(); ++i) {
            IDrawable* drawable = drawables[i];
            if (drawable && inCamera.Sees(drawable->DrawLayer())) drawable->Submit(list, inCamera, visible);
        }
    } catch (...) {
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
    if (inCamera.target) glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return own;
}

std::vector<std::uint8_t> Renderer::ReadScreenPixels() const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // What the window shows is the premultiplied colour over black, whatever alpha the last quads left behind.
    auto pixels = ReadFramebufferPixels(0, 0, screenWidth, screenHeight, false);
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    return pixels;
}

void Renderer::SaveScreenshot(const std::filesystem::path& inPath) const {
    WritePng(inPath, screenWidth, screenHeight, ReadScreenPixels());
}

void WritePng(const std::filesystem::path& inPath, int inWidth, int inHeight, std::span<const std::uint8_t> inRgba) {
    if (inRgba.size() != static_cast<std::size_t>(inWidth) * static_cast<std::size_t>(inHeight) * 4 ||
        !stbi_write_png(inPath.string().c_str(), inWidth, inHeight, 4, inRgba.data(), inWidth * 4)) {
        throw std::runtime_error(fmt::format("Could not write the picture '{}'", inPath.string()));
    }
}

}  // namespace brim
