#pragma once
// The frame's drawing: every enabled camera of a world in order of depth (lower first, ties in the order
// they joined), each clearing as it says and drawing what its culling mask sees through the one batcher.
// RenderCamera draws a single camera at once, into its render texture, so that an update can capture the
// screen in the middle of its work (a portrait, a screen-capture effect).
//
// The app, after each logic step: renderer.SetScreenSize(window); renderer.RenderFrame(
// DrawRegistry::ForWorld(world)); window.Present().

#include <filesystem>
#include <vector>

#include "engine/render/Batcher.h"
#include "engine/render/CameraView.h"
#include "engine/render/DrawRegistry.h"

namespace brim {

class Renderer {
public:
    Renderer();  // needs a current GL context
    ~Renderer();
    // The renderer of the process, if one is open: the newest alive.
    static Renderer* Current();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The window's drawable size, for cameras without a render texture.
    void SetScreenSize(int inWidth, int inHeight);
    int ScreenWidth() const { return screenWidth; }
    int ScreenHeight() const { return screenHeight; }
    // Seconds handed to shaders as u_Time.
    void SetTime(float inSeconds) { time = inSeconds; }

    void RenderFrame(DrawRegistry& ioScene);
    void RenderFrame(const World& inWorld) { RenderFrame(DrawRegistry::ForWorld(inWorld)); }
    // Returns the counts of this camera alone (and adds them to the frame's).
    RenderStats RenderCamera(const CameraView& inCamera, DrawRegistry& ioScene);

    Batcher& GetBatcher() { return batcher; }
    // Counts since the last RenderFrame began (RenderCamera adds to them).
    const RenderStats& Stats() const { return stats; }

    // Top-down RGBA rows of the window as last drawn (before it is presented), opaque.
    std::vector<std::uint8_t> ReadScreenPixels() const;
    // Throws std::runtime_error naming the file when it cannot be written.
    void SaveScreenshot(const std::filesystem::path& inPath) const;

private:
    RenderStats Draw(const CameraView& inCamera, DrawRegistry& ioScene);

    Batcher batcher;
    DrawList list;
    RenderStats stats;
    int screenWidth = 1;
    int screenHeight = 1;
    float time = 0.f;
    bool drawing = false;  // a camera is asking its drawables for quads
    Renderer* previous = nullptr;
};

// Writes top-down straight-alpha RGBA rows as a PNG; throws std::runtime_error naming the file on failure.
void WritePng(const std::filesystem::path& inPath, int inWidth, int inHeight, std::span<const std::uint8_t> inRgba);

}  // namespace brim
