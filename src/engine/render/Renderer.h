#pragma once
// The frame's drawing: every enabled camera in order of depth (lower first, ties in the order they were
// registered), each clearing as it says and drawing what its culling mask sees through the one batcher.
// RenderCamera draws a single camera at once, into its render texture, so that an update can capture the
// screen in the middle of its work (a portrait, a screen-capture effect).

#include "engine/render/Batcher.h"
#include "engine/render/CameraView.h"
#include "engine/render/Drawable.h"

#include <filesystem>
#include <vector>

namespace brim {

class Renderer {
public:
    Renderer();  // needs a current GL context
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The window's drawable size, for cameras without a render texture.
    void SetScreenSize(int inWidth, int inHeight);
    int ScreenWidth() const { return screenWidth; }
    int ScreenHeight() const { return screenHeight; }
    // Seconds handed to shaders as u_Time.
    void SetTime(float inSeconds) { time = inSeconds; }

    // Both may be called while a frame is drawn; a drawable or camera that leaves is skipped from then on.
    void Register(IDrawable* inDrawable);
    void Unregister(IDrawable* inDrawable);
    void Register(CameraView* inCamera);
    void Unregister(CameraView* inCamera);

    void RenderFrame();
    // Returns the counts of this camera alone (and adds them to the frame's).
    RenderStats RenderCamera(const CameraView& inCamera);

    Batcher& GetBatcher() { return batcher; }
    // Counts since the last RenderFrame began (RenderCamera adds to them).
    const RenderStats& Stats() const { return stats; }

    // Top-down straight-alpha RGBA rows of the window as last drawn (before it is presented).
    std::vector<std::uint8_t> ReadScreenPixels() const;
    // Throws std::runtime_error naming the file when it cannot be written.
    void SaveScreenshot(const std::filesystem::path& inPath) const;

private:
    RenderStats Draw(const CameraView& inCamera);

    Batcher batcher;
    DrawList list;
    RenderStats stats;
    std::vector<IDrawable*> drawables;  // null where one left during a frame
    std::vector<CameraView*> cameras;
    std::vector<CameraView*> cameraOrder;
    int screenWidth = 1;
    int screenHeight = 1;
    float time = 0.f;
    bool drawing = false;  // a camera is asking its drawables for quads
};

// Writes top-down straight-alpha RGBA rows as a PNG; throws std::runtime_error naming the file on failure.
void WritePng(const std::filesystem::path& inPath, int inWidth, int inHeight, std::span<const std::uint8_t> inRgba);

}  // namespace brim
