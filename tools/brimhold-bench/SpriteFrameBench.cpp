// The engine's figure: 500 moving sprites of one atlas over three full-screen layers, through the whole
// scene path (components, transforms, the sorted draw list, the batcher), against the very same quads sent
// to the card in one bare draw call. Every frame of both is presented, as a window on a display presents
// it: with --visible on the display; without one the swap shows nothing and the frame waits for the driver
// to finish it instead. Limits: at most 5 draw calls, no allocation per frame, and at most 1.25 times the
// bare call's time. love/ beside this file draws the same scene in LÖVE, and its script holds the engine's
// presented frame to that one.

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <glm/gtc/type_ptr.hpp>

#include "brimhold-bench/Benchmark.h"
#include "engine/render/Camera.h"
#include "engine/render/MaterialRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/window/Window.h"

namespace brim::bench {

namespace {

// The command line writes straight into this one object through the references bound at
// registration, and ShaderFolder and Run read it afterwards, so its defaults are what a run
// without arguments uses.
struct Options {
    // Counted for each kind of frame and rounded up to whole blocks of 50 in Run: 120 measures 150
    // engine frames and 150 bare ones.
    int frames = 600;
    int width = 1320;
    int height = 742;
    int sprites = 500;
    bool visible = false;
    std::string assets;
    std::string screenshot;
} options;

constexpr int LAYERS = 3;
constexpr int MAX_DRAW_CALLS = 5;
constexpr double MAX_COST_RATIO = 1.25;

// Each sprite circles about its own centre.
class Drift : public Component {
public:
    Drift(glm::vec2 inCentre, float inRadius, float inSpeed, float inPhase)
        : centre(inCentre), radius(inRadius), speed(inSpeed), phase(inPhase) {}

protected:
    // The place is worked out afresh from the world's time instead of being added to, so no
    // rounding error builds up. Height runs 1.3 times as fast as width, so the path is a looping
    // curve within the radius on either axis. Place and angle both change from step to step, which
    // gives the engine new quads to build.
    void Update() override {
        const float t = static_cast<float>(GetWorld().Time().time) * speed + phase;
        transform.SetLocalPosition(centre + radius * glm::vec2(std::cos(t), std::sin(t * 1.3f)));
        transform.SetLocalRotation(t * 20.f);
    }

private:
    glm::vec2 centre;
    float radius, speed, phase;
};

// Rows are stored one after another, four bytes a pixel: in a picture 128 wide, pixel (3, 2)
// starts at byte (2 * 128 + 3) * 4 = 1036. inPaint must return exactly four bytes, or the copy
// would run into the next pixel and, at the last one, past the end.
Image Painted(int inWidth, int inHeight, auto inPaint) {
    Image image{.width = inWidth,
                .height = inHeight,
                .rgba = std::vector<std::uint8_t>(static_cast<std::size_t>(inWidth * inHeight * 4))};
    for (int y = 0; y < inHeight; ++y) {
        for (int x = 0; x < inWidth; ++x) {
            auto pixel = inPaint(x, y);
            std::copy(pixel.begin(), pixel.end(), image.rgba.begin() + (y * inWidth + x) * 4);
        }
    }
    return image;
}

// The sprite shares ownership of its page, so a page lives as long as a sprite cut from it. The
// rectangle is in the page's pixels and also gives the sprite's own size.
std::shared_ptr<const Sprite> SpriteOf(std::shared_ptr<const TexturePage> inPage, PixelRect inRect,
                                       std::string inName) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(inName);
    sprite->page = std::move(inPage);
    sprite->rect = inRect;
    sprite->width = inRect.width;
    sprite->height = inRect.height;
    return sprite;
}

// The --assets option wins over the environment variable, which wins over the path built into the
// program. The variable counts as soon as it is set: an empty one gives the relative folder
// "shaders".
std::filesystem::path ShaderFolder() {
    if (!options.assets.empty()) return std::filesystem::path(options.assets) / "shaders";
    if (const char* assets = std::getenv("BRIMHOLD_ASSETS")) return std::filesystem::path(assets) / "shaders";
    return std::filesystem::path(BRIMHOLD_SOURCE_ASSETS) / "shaders";
}

// The same quads in one call: one buffer upload and one draw, nothing else.
class BareDraw {
public:
    // The program is the material's plain one, as the moving sprites take it: no overlay, no flash, no tint,
    // crisp.
    BareDraw(const std::vector<SpriteVertex>& inVertices, const Material& inMaterial, const Texture& inTexture,
             glm::mat4 inViewProjection)
        : vertices(inVertices),
          program(inMaterial.GetShader().ProgramFor(0)),
          texture(inTexture),
          viewProjection(inViewProjection) {
        std::vector<std::uint32_t> indices;
        for (std::uint32_t q = 0; q < vertices.size() / 4; ++q) {
            // Two triangles share the quad's first and third corners, so four vertices serve six
            // indices: quad 2 gives 8, 9, 10, 10, 11, 8. The pattern depends on the vertices
            // coming in groups of four, in order around the quad.
            for (std::uint32_t corner : {0u, 1u, 2u, 2u, 3u, 0u}) indices.push_back(q * 4 + corner);
        }
        glGenVertexArrays(1, &vertexArray);
        glGenBuffers(1, &vertexBuffer);
        glGenBuffers(1, &indexBuffer);
        glBindVertexArray(vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        // Only the room is reserved here; Frame sends the vertices themselves each time, since
        // that upload is part of the cost being compared.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(SpriteVertex)), nullptr,
                     GL_STREAM_DRAW);
        // The vertex array remembers this binding, so it must be made while that array is bound.
        // Frame relies on it and binds no index buffer of its own.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 4), indices.data(),
                     GL_STATIC_DRAW);
        constexpr GLsizei stride = sizeof(SpriteVertex);
        glEnableVertexAttribArray(0);
        // Each pointer call records the buffer bound to GL_ARRAY_BUFFER at that moment, so the
        // vertex buffer has to be bound before these calls. The attribute numbers must agree with
        // the shader's inputs.
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(SpriteVertex, x)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(SpriteVertex, u)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(SpriteVertex, s)));
        glEnableVertexAttribArray(2);
        // GL_TRUE turns the colour's bytes into 0 to 1 for the shader: 255 arrives as 1.0.
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<const void*>(offsetof(SpriteVertex, color)));
        // Unbound so that a later index buffer binding elsewhere does not change what this vertex
        // array remembers.
        glBindVertexArray(0);
        colorLocation = glGetUniformLocation(program.id, "_Color");
    }
    // Deleting needs the context still current, which holds because Run leaves the window open.
    // The program and the texture are only borrowed and are not deleted here.
    ~BareDraw() {
        glDeleteBuffers(1, &indexBuffer);
        glDeleteBuffers(1, &vertexBuffer);
        glDeleteVertexArrays(1, &vertexArray);
    }
    // Sets the framebuffer, viewport, blending, program, texture and buffers itself, because
    // blocks of engine frames run in between. It puts back none of them but the vertex array, and
    // leaves presenting to the caller so that both kinds are timed alike.
    void Frame(int inWidth, int inHeight) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, inWidth, inHeight);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glEnable(GL_BLEND);
        // The source colour is added as it is, which suits colours already multiplied by their
        // alpha.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glUseProgram(program.id);
        glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
        if (colorLocation >= 0) glUniform4f(colorLocation, 1, 1, 1, 1);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture.Id());
        glBindVertexArray(vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        // Giving the buffer new, empty storage first lets the driver hand out other memory instead
        // of waiting for the card to finish reading the previous frame's vertices.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(SpriteVertex)), nullptr,
                     GL_STREAM_DRAW);
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices.size() * sizeof(SpriteVertex)),
                        vertices.data());
        // Six indices for every four vertices: 500 quads are 2000 vertices and 3000 indices. The
        // null pointer means the start of the index buffer held by the vertex array.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices.size() / 4 * 6), GL_UNSIGNED_INT, nullptr);
        glBindVertexArray(0);
    }

private:
    // An own copy, so the engine frames that follow cannot alter what the bare call draws.
    std::vector<SpriteVertex> vertices;
    // The program and the texture are references, so the material and the page must outlive this
    // object. In Run they do: both are held by locals declared before it.
    const Shader::Linked& program;
    const Texture& texture;
    glm::mat4 viewProjection;
    GLuint vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
    // Stays -1 when the program has no such uniform, and Frame then skips setting it.
    GLint colorLocation = -1;
};

double Milliseconds(std::chrono::steady_clock::duration inDuration) {
    return std::chrono::duration<double, std::milli>(inDuration).count();
}

// Builds the scene, warms it up, freezes its quads for the bare call, then times both in turn.
// Returns 0 only when the draw calls, the allocations and the cost ratio all keep their limits,
// otherwise 1.
int Run() {
    // The window stays open to the end of the process: closing a context makes the software driver drop
    // some of its own memory on the floor, which the leak checker of a sanitizer build would report.
    static Window* window = nullptr;
    // Opened before the renderer and the textures, which need its context. Vsync is off because a
    // wait for the display would be counted in both kinds of frame and pull their ratio towards 1.
    window = Window::Open({.title = "brimhold-bench",
                           .width = options.width,
                           .height = options.height,
                           .resizable = false,
                           .hidden = !options.visible,
                           .offscreen = !options.visible,
                           .vsync = false,
                           .targetFrameRate = 0})
                 .release();
    window->SetUnpaced(true);
    Renderer renderer;
    renderer.SetScreenSize(window->Width(), window->Height());
    MaterialRegistry materials;
    materials.LoadFolder(ShaderFolder());
    // The same material serves the engine's default and the bare call, so the shader is no source
    // of difference between the two.
    const auto& unlit = materials.Get("matUnlitSprite");
    renderer.GetBatcher().SetDefaultMaterial(unlit);

    World world;
    auto& camera = world.Create("Main Camera").AddComponent<Camera>();
    camera.SetOrthographicSize(CameraView::NativeFitSize(window->AspectRatio()));

    // Three full-screen backdrop layers, each its own page as large pictures are; the upper two see-through.
    for (int layer = 0; layer < LAYERS; ++layer) {
        auto page = std::make_shared<const TexturePage>(
            fmt::format("layer_{}", layer), Painted(660, 371, [layer](int x, int y) {
                // Cells (8 + 4 * layer) wide and 6 high, one in three of them painted. On layer 1,
                // x = 12, y = 12 gives 1 + 2 = 3, a painted cell, while x = 12, y = 0 gives 1, a
                // clear one. Layer 0 ignores the bands and is opaque.
                const bool band = ((x / (8 + layer * 4)) + (y / 6)) % 3 == 0;
                const std::uint8_t a = layer == 0 ? 255 : (band ? 200 : 0);
                return std::array<std::uint8_t, 4>{std::uint8_t(40 + layer * 60), std::uint8_t(x % 256),
                                                   std::uint8_t(y % 256), a};
            }));
        auto& renderer2 = world.Create(fmt::format("layer {}", layer)).AddComponent<SpriteRenderer>();
        renderer2.SetSprite(SpriteOf(page, {0, 0, 660, 371}, page->Name()));
        renderer2.SetDrawMode(SpriteDrawMode::SLICED);  // stretched to the whole view, wider screens too
        // 6.6 by 3.71 is the picture's 660 by 371 at a hundred pixels a unit. Only the width
        // grows: a view 7 units wide gets a layer 7 wide.
        renderer2.SetSize({std::max(6.6f, camera.OrthographicSize() * 2.f * window->AspectRatio()), 3.71f});
        // Orders -100 to -98 keep the layers behind the sprites, whose orders are 0 to 4.
        renderer2.SetSortingOrder(-100 + layer);
    }
    // One atlas of sixteen 24-pixel sprites.
    auto atlas = std::make_shared<const TexturePage>(
        "sprites", Painted(128, 128, [](int x, int y) {
            // Four cells of 32 pixels a row: pixel (70, 40) falls in cell 2 + 1 * 4 = 6. The last
            // cell, 15, gives the colours 225 and 75, so neither leaves a byte's range.
            const int cell = (x / 32) + (y / 32) * 4;
            // A disc around (12, 12) with a radius just under 12, which fits the 24-pixel sprite.
            // The other 8 pixels of each cell stay transparent and keep neighbours apart.
            const int dx = x % 32 - 12, dy = y % 32 - 12;
            const bool inside = x % 32 < 24 && y % 32 < 24 && dx * dx + dy * dy < 140;
            return std::array<std::uint8_t, 4>{std::uint8_t(cell * 15), std::uint8_t(255 - cell * 12), 180,
                                               std::uint8_t(inside ? 255 : 0)};
        }));
    std::vector<std::shared_ptr<const Sprite>> frames;
    for (int cell = 0; cell < 16; ++cell) {
        frames.push_back(SpriteOf(atlas, {(cell % 4) * 32, (cell / 4) * 32, 24, 24}, fmt::format("sprite_{}", cell)));
    }
    std::uint32_t seed = 12345;
    auto next = [&seed] {  // a small fixed sequence, so every run places the sprites alike
        // Unsigned arithmetic wraps at 32 bits, which the sequence relies on. The upper 24 bits
        // over 2^24 fit a float exactly, so the result is at least 0 and below 1: the first seed
        // becomes 87628868 and gives about 0.0204.
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < options.sprites; ++i) {
        auto& object = world.Create(fmt::format("sprite {}", i));
        auto& sprite = object.AddComponent<SpriteRenderer>();
        sprite.SetSprite(frames[static_cast<std::size_t>(i) % frames.size()]);
        sprite.SetSortingOrder(i % 5);  // several orders, one atlas: still one run after sorting
        // Drawn in two declarations, so u comes before v; as two arguments of one call their order
        // would be the compiler's choice.
        const float u = next(), v = next();
        // Centres fall within 3 units across and 1.6 up or down, radii from 0.2 to 0.5, speeds
        // from 0.5 to 1.5, and the phase spreads the starts over about a full turn.
        object.AddComponent<Drift>(glm::vec2(u * 6.f - 3.f, v * 3.2f - 1.6f), 0.2f + 0.3f * v, 0.5f + u, u * 6.28f);
    }

    StepTime step;
    // Time moves on by a fixed step and not by the clock, so the sprites take the same path on a
    // slow machine as on a fast one. The clock moves after the drawing, so the first frame shows
    // the starting time.
    auto engineFrame = [&] {
        world.BeginStep(step);
        world.FinishStep();
        renderer.RenderFrame(world);
        step.time += StepTime::STEP_SECONDS;
        step.unscaledTime = step.time;
        step.deltaTime = step.unscaledDeltaTime = StepTime::STEP_SECONDS;
        ++step.frameCount;
    };
    for (int i = 0; i < 60; ++i) {  // warm up: buffers grow to their size once
        engineFrame();
        window->Present();
    }
    // Waits for the warm-up's queued drawing, so that the card does not still owe it when
    // measuring begins.
    glFinish();
    // Taken before the measured blocks, which keeps the cost of writing the picture out of the
    // times and the allocation count.
    if (!options.screenshot.empty()) renderer.SaveScreenshot(options.screenshot);

    // Must come after the warm-up, which leaves the batcher the quads to copy. They stay as they
    // were in its last frame while the engine's go on moving.
    BareDraw bare(renderer.GetBatcher().LastVertices(), *unlit, frames[0]->page->GpuTexture(),
                  camera.View().ViewProjection(window->Width(), window->Height()));
    const std::size_t quads = renderer.GetBatcher().LastVertices().size() / 4;
    std::vector<double> engineTimes, bareTimes;
    // The engine's times are added while allocations are counted, so a growing vector would be
    // charged to the engine. Rounding up to whole blocks adds at most 49 frames, which the 64
    // spare places cover: 601 asked for means 650 measured, with room for 665.
    engineTimes.reserve(static_cast<std::size_t>(options.frames) + 64);
    bareTimes.reserve(static_cast<std::size_t>(options.frames) + 64);
    int maxDrawCalls = 0;
    std::uint64_t allocations = 0;
    // Alternate blocks, so that the machine's other work falls on both alike.
    const int block = 50;
    for (int done = 0; done < options.frames; done += block) {
        const std::uint64_t before = AllocationCount();
        for (int i = 0; i < block; ++i) {
            const auto start = std::chrono::steady_clock::now();
            engineFrame();
            window->Present();
            engineTimes.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
            // Read after the time is taken, and the highest count is kept, so a single frame over
            // the limit is enough to miss it.
            maxDrawCalls = std::max(maxDrawCalls, renderer.Stats().drawCalls);
        }
        // Closed before the bare block starts, so only the engine's frames and their presenting
        // are counted.
        allocations += AllocationCount() - before;
        for (int i = 0; i < block; ++i) {
            const auto start = std::chrono::steady_clock::now();
            bare.Frame(window->Width(), window->Height());
            window->Present();
            bareTimes.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
        }
    }

    // Medians keep a few frames disturbed by other work from deciding the result. With 0.50 ms
    // against 0.41 the ratio is 1.22 and passes; 0.52 against 0.41 is 1.27 and misses.
    const double engineMs = Median(engineTimes), bareMs = Median(bareTimes);
    const double ratio = engineMs / bareMs;
    const bool callsOk = maxDrawCalls <= MAX_DRAW_CALLS, allocationsOk = allocations == 0,
               ratioOk = ratio <= MAX_COST_RATIO;
    fmt::print("sprites: {} moving sprites of one atlas over {} full-screen layers at {}x{} on {}\n", options.sprites,
               LAYERS, window->Width(), window->Height(), window->Renderer());
    fmt::print("  frames measured     {} of each (median)\n", engineTimes.size());
    fmt::print("  quads a frame       {}\n", quads);
    fmt::print("  draw calls          {:<8} limit {:<6} {}\n", maxDrawCalls, MAX_DRAW_CALLS, callsOk ? "ok" : "MISSED");
    fmt::print("  allocations         {:<8} limit {:<6} {}\n", allocations, 0, allocationsOk ? "ok" : "MISSED");
    const char* presented = options.visible ? "presented" : "finished, no display";
    fmt::print("  engine frame        {:.3f} ms {} (step, sort, batch, upload, draw, swap)\n", engineMs, presented);
    fmt::print("  bare single call    {:.3f} ms {} (upload, draw, swap)\n", bareMs, presented);
    fmt::print("  engine / bare       {:<8.3f} limit {:<6} {}\n", ratio, MAX_COST_RATIO, ratioOk ? "ok" : "MISSED");
    std::fflush(stdout);
    return callsOk && allocationsOk && ratioOk ? 0 : 1;
}

// Initialising this constant is what registers the benchmark. The options are defined above it in
// the same source, so they already hold their defaults by then.
const bool registered = RegisterBenchmark({
    .name = "sprites",
    .summary = "500 moving sprites of one atlas over three full-screen layers, every frame presented, against the "
               "same quads in one bare draw call: at most 5 draw calls, no allocation per frame, at most 1.25 times "
               "the bare cost",
    .addOptions =
        [](CLI::App& inCommand) {
            // capture_default_str copies the value held at that moment into the help text, so the
            // defaults shown there follow the ones in Options.
            inCommand.add_option("--frames", options.frames, "frames measured of each kind")->capture_default_str();
            inCommand.add_option("--width", options.width, "window width in pixels")->capture_default_str();
            inCommand.add_option("--height", options.height, "window height in pixels")->capture_default_str();
            inCommand.add_option("--sprites", options.sprites, "moving sprites")->capture_default_str();
            inCommand.add_flag("--visible", options.visible,
                               "show the window on the display, where each frame is presented, instead of drawing "
                               "offscreen");
            inCommand.add_option("--assets", options.assets, "the assets folder holding shaders/");
            inCommand.add_option("--screenshot", options.screenshot, "write the benchmark's picture as a PNG");
        },
    .run = Run,
    .quick = [] { options.frames = 50; },
});

}  // namespace

}  // namespace brim::bench
