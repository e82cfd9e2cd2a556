#pragma once
// Sends a sorted DrawList to the card: walks it in order and joins every run of quads that the card would
// draw alike (one program and texture, one clip and mask, the same values for everything the program reads)
// into one draw call. All the frame's quads of a camera go up in
// one buffer upload; the buffers only ever grow, so a steady frame allocates nothing. Each call takes the
// variant of its program that its values and quads call for (Shader.h): a run is never split for that,
// and a run takes the grid's variant only when every quad of it lies on the pixel grid. A run that writes
// a fully opaque texture as it is stored is drawn without blending, and the target's stencil is cleared
// (within the viewport) only before the first run that uses it: the pixels are the same either way.

#include <GLES3/gl3.h>

#include <glm/mat4x4.hpp>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/PropertyBlock.h"
#include "engine/render/Shader.h"

namespace brim {

// Whether a quad (corners counter-clockwise from the bottom left, or any order a flip gives) is drawn with
// every texel of a texture of that size on whole screen pixels: unturned, its edges on pixel edges, each
// texel a whole number of pixels wide and high. Nearest sampling then gives the very pixels crisp sampling
// does. inViewport is x, y, width, height in pixels of the target.
bool QuadOnPixelGrid(std::span<const SpriteVertex> inCorners, const glm::mat4& inViewProjection,
                     const glm::vec4& inViewport, int inTextureWidth, int inTextureHeight);

struct RenderStats {
    int drawCalls = 0;
    int quads = 0;
    int cameras = 0;
};

class Batcher {
public:
    Batcher();  // needs a current GL context
    ~Batcher();
    Batcher(const Batcher&) = delete;
    Batcher& operator=(const Batcher&) = delete;

    // The material of quads that name none.
    void SetDefaultMaterial(std::shared_ptr<const Material> inMaterial) { defaultMaterial = std::move(inMaterial); }
    const std::shared_ptr<Texture>& WhiteTexture() const { return white; }

    struct Target {
        glm::mat4 viewProjection{1.f};
        int viewportX = 0, viewportY = 0, viewportWidth = 1, viewportHeight = 1;  // pixels of the bound target
        float time = 0.f;
    };
    // Draws the list, which must be sorted, into the bound framebuffer.
    void Draw(const DrawList& inList, const Target& inTarget, RenderStats& ioStats);
    // The vertices of the last Draw, in drawing order (the bench sends them again in one bare call).
    const std::vector<SpriteVertex>& LastVertices() const { return staging; }

private:
    struct Batch {
        const DrawState* state = nullptr;
        std::uint32_t firstQuad = 0;
        std::uint32_t quadCount = 0;
        bool onGrid = false;  // every quad on the pixel grid; asked only of programs with a grid variant
        bool white = false;   // every vertex colour white; asked only of programs with a tint variant
    };

    void Upload(const DrawList& inList, const Target& inTarget);
    // Whether every quad of the item lies on the pixel grid for the texture its program samples.
    bool OnGrid(const DrawList& inList, const DrawList::Item& inItem, const Target& inTarget) const;
    void EnsureIndices(std::size_t inQuads);
    void Apply(const Batch& inBatch, const Target& inTarget);
    void ApplyUniforms(const Shader::Linked& inProgram, const Material& inMaterial, const DrawState& inState);
    // The variants a run's values call for (those not zero), and its tint's.
    static std::uint32_t ValueBits(const Shader& inShader, const Material& inMaterial, const Batch& inBatch);
    // The texture a state's program reads as _MainTex.
    const Texture* MainTexture(const Material& inMaterial, const DrawState& inState) const;
    // Whether the card would draw quads of these two states the same way, so that they may share a call.
    bool DrawsAlike(const DrawState& inA, const DrawState& inB) const;
    // The program a state draws with, and its material (the default when it names none).
    const Shader& ShaderOf(const DrawState& inState, const Material*& outMaterial) const;
    // A value as the program gets it: the renderer's own, else the material's; none reads as zero.
    static const PropertyBlock::Entry* ValueOf(const Shader::Uniform& inUniform, const Material& inMaterial,
                                               const DrawState& inState);
    const Texture* SamplerTexture(const Shader::Uniform& inUniform, const PropertyBlock::Entry* inEntry,
                                  const DrawState& inState) const;

    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    std::size_t vertexCapacity = 0;  // vertices
    std::size_t indexQuads = 0;
    std::vector<SpriteVertex> staging;
    std::vector<Batch> batches;
    std::shared_ptr<Texture> white;
    std::shared_ptr<const Material> defaultMaterial;
    std::shared_ptr<const Shader> maskShader;
    GLuint nearestSampler = 0;
    GLuint samplerUnitsBound = 0;  // units below this may hold the nearest sampler; freed after each Draw
    bool stencilCleared = false;   // in this Draw: the stencil is cleared before the first run that uses it
};

}  // namespace brim
