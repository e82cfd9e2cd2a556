#pragma once
// Sends a sorted DrawList to the card: walks it in order and joins every run of quads that the card would
// draw alike (one program and texture, one clip and mask, the same values for everything the program reads)
// into one draw call. All the frame's quads of a camera go up in
// one buffer upload; the buffers only ever grow, so a steady frame allocates nothing.

#include <GLES3/gl3.h>

#include <glm/mat4x4.hpp>
#include <memory>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/PropertyBlock.h"
#include "engine/render/Shader.h"

namespace brim {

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
    };

    void Upload(const DrawList& inList);
    void EnsureIndices(std::size_t inQuads);
    void Apply(const DrawState& inState, const Target& inTarget);
    void ApplyUniforms(const Shader& inShader, const Material& inMaterial, const DrawState& inState);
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
};

}  // namespace brim
