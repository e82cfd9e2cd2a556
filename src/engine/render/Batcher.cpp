/*
 * Draws a sorted list of quads with as few draw calls as their order allows. Upload copies the
 * vertices in draw order into one buffer and joins neighbouring items into batches when DrawsAlike
 * finds that they need the same setup. Draw then walks the batches, and Apply sets the clip,
 * stencil, shader variant, blending and uniforms for each before its indices are drawn. The
 * batches point into the draw list, so the list must stay unchanged until Draw returns. All of
 * this needs a current GL context.
 */
#include "engine/render/Batcher.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>

#include "engine/render/ShaderProperty.h"

namespace brim {

namespace {

// Masks write only the stencil, where their picture is solid.
constexpr const char* MASK_VERTEX = R"(#version 300 es
uniform mat4 u_ViewProjection;
layout(location = 0) in vec2 a_Position;
layout(location = 1) in vec2 a_TexCoord;
out vec2 v_TexCoord;
void main() {
    v_TexCoord = a_TexCoord;
    gl_Position = u_ViewProjection * vec4(a_Position, 0.0, 1.0);
}
)";
// A discarded fragment leaves the stencil as it was, so the mask takes the shape of the texels
// with an alpha of at least 0.5. The colour output does not show, because Apply turns colour
// writes off for masks.
constexpr const char* MASK_FRAGMENT = R"(#version 300 es
precision mediump float;
uniform sampler2D _MainTex;
in vec2 v_TexCoord;
out vec4 o_Color;
void main() {
    if (texture(_MainTex, v_TexCoord).a < 0.5) discard;
    o_Color = vec4(0.0);
}
)";

// Within a thousandth of a pixel counts as on it: far less than the card's filter can tell apart.
constexpr float GRID_SLACK = 1e-3f;

bool Whole(float inValue) { return std::abs(inValue - std::round(inValue)) <= GRID_SLACK; }

// Vertices that are all opaque white leave a multiplied tint unchanged, which lets ValueBits
// choose a program without the tint.
bool AllWhite(const DrawList& inList, const DrawList::Item& inItem) {
    const auto& vertices = inList.Vertices();
    for (std::uint32_t v = inItem.firstVertex; v < inItem.firstVertex + inItem.vertexCount; ++v) {
        if (vertices[v].color != 0xffffffffu) return false;
    }
    return true;
}

}  // namespace

// Tells whether nearest sampling suits a quad: its corners must lie on whole pixels and whole
// texels, its sides must follow the axes, and each texel must cover a whole number of pixels. One
// failed test is enough for false.
bool QuadOnPixelGrid(std::span<const SpriteVertex> inCorners, const glm::mat4& inViewProjection,
                     const glm::vec4& inViewport, int inTextureWidth, int inTextureHeight) {
    if (inCorners.size() != 4) return false;
    glm::vec2 pixel[4];
    glm::vec2 texel[4];
    for (std::size_t i = 0; i < 4; ++i) {
        const glm::vec4 clip = inViewProjection * glm::vec4(inCorners[i].x, inCorners[i].y, 0.f, 1.f);
        if (clip.w == 0.f) return false;
        // Normalised device coordinates run from -1 to 1 and are mapped into the viewport: 0.25 in
        // a viewport 800 wide starting at 0 gives 0.625 * 800 = 500.
        pixel[i] = {inViewport.x + (clip.x / clip.w * 0.5f + 0.5f) * inViewport.z,
                    inViewport.y + (clip.y / clip.w * 0.5f + 0.5f) * inViewport.w};
        texel[i] = {inCorners[i].u * static_cast<float>(inTextureWidth),
                    inCorners[i].v * static_cast<float>(inTextureHeight)};
        if (!Whole(pixel[i].x) || !Whole(pixel[i].y) || !Whole(texel[i].x) || !Whole(texel[i].y)) return false;
    }
    // A parallelogram in both spaces, whose sides run along the axes, x with u and y with v.
    for (const glm::vec2* corner : {pixel, texel}) {
        // This sum is zero exactly when both diagonals share a midpoint, which makes the four
        // corners a parallelogram. Corners 0, 1 and 3 then describe the whole quad.
        const glm::vec2 across = corner[1] - corner[0] + corner[3] - corner[2];
        if (std::abs(across.x) > GRID_SLACK || std::abs(across.y) > GRID_SLACK) return false;
    }
    const glm::vec2 side[2] = {pixel[1] - pixel[0], pixel[3] - pixel[0]};
    const glm::vec2 texSide[2] = {texel[1] - texel[0], texel[3] - texel[0]};
    for (int i = 0; i < 2; ++i) {
        // One side runs along x and shows a run of u alone, the other along y with v alone.
        const bool alongX = std::abs(side[i].y) <= GRID_SLACK && std::abs(texSide[i].y) <= GRID_SLACK;
        const bool alongY = std::abs(side[i].x) <= GRID_SLACK && std::abs(texSide[i].x) <= GRID_SLACK;
        if (alongX == alongY) return false;  // turned, or a side of no length
        const float pixels = std::abs(alongX ? side[i].x : side[i].y);
        const float texels = std::abs(alongX ? texSide[i].x : texSide[i].y);
        // Texel corners are whole by now, so a run under half a texel is no run at all; returning
        // here also keeps the division below from dividing by zero.
        if (texels < 0.5f) return false;
        const float scale = pixels / texels;
        // 32 pixels for 16 texels give 2 and pass; 24 give 1.5 and fail as uneven; 8 give 0.5 and
        // fail because texels would be skipped.
        if (scale < 1.f - GRID_SLACK || !Whole(scale)) return false;
    }
    return true;
}

Batcher::Batcher() {
    // One white texel takes the place of a missing texture, so that sampling it leaves the other
    // factors of the colour unchanged.
    const std::uint8_t pixel[4] = {255, 255, 255, 255};
    white = Texture::FromPixels(1, 1, pixel);
    maskShader = Shader::Compile("mask", MASK_VERTEX, MASK_FRAGMENT);
    glGenSamplers(1, &nearestSampler);
    glSamplerParameteri(nearestSampler, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(nearestSampler, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glSamplerParameteri(nearestSampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(nearestSampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    // The vertex array must be bound first, since it records the index buffer and the attribute
    // layout set below. Later draws then need only this one binding.
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    constexpr GLsizei stride = sizeof(SpriteVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(SpriteVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(SpriteVertex, u)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(SpriteVertex, s)));
    glEnableVertexAttribArray(2);
    // GL_TRUE normalises the bytes, so a channel of 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(SpriteVertex, color)));
    glBindVertexArray(0);
    // Room for 4096 quads is made up front, with four staging vertices for each, so that ordinary
    // frames need not grow the buffers.
    EnsureIndices(4096);
    staging.reserve(4 * 4096);
    batches.reserve(256);
}

Batcher::~Batcher() {
    glDeleteSamplers(1, &nearestSampler);
    glDeleteBuffers(1, &indexBuffer);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
}

// Makes the index buffer cover at least inQuads quads. The pattern depends only on a quad's
// position in the buffer, so it is rewritten only when it has to grow.
void Batcher::EnsureIndices(std::size_t inQuads) {
    if (inQuads <= indexQuads) return;
    // At least doubling keeps rebuilds rare: needing 5000 with room for 4096 makes room for 8192.
    std::size_t quads = std::max<std::size_t>(inQuads, indexQuads * 2);
    std::vector<std::uint32_t> indices(quads * 6);
    for (std::size_t q = 0; q < quads; ++q) {
        const auto base = static_cast<std::uint32_t>(q * 4);
        // Two triangles share the diagonal from corner 0 to corner 2; quad 1 gets 4, 5, 6, 6, 7,
        // 4.
        const std::uint32_t corners[6] = {base, base + 1, base + 2, base + 2, base + 3, base};
        std::copy_n(corners, 6, indices.begin() + static_cast<std::ptrdiff_t>(q * 6));
    }
    // Binding the vertex array brings its index buffer with it, so glBufferData fills the right
    // one.
    glBindVertexArray(vertexArray);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    indexQuads = quads;
}

// Fills the staging vertices and the batches in sorted order, then sends the vertices to the card.
void Batcher::Upload(const DrawList& inList, const Target& inTarget) {
    staging.clear();
    batches.clear();
    const auto& items = inList.Items();
    const auto& source = inList.Vertices();
    for (std::uint32_t index : inList.SortedItems()) {
        const DrawList::Item& item = items[index];
        // Taken before the insert, so it is where this item starts. Dividing by 4 relies on items
        // holding whole quads.
        const auto firstQuad = static_cast<std::uint32_t>(staging.size() / 4);
        staging.insert(staging.end(), source.begin() + item.firstVertex,
                       source.begin() + item.firstVertex + item.vertexCount);
        // Only the latest batch is a candidate: joining an earlier one would draw this item before
        // the quads in between and change how they blend.
        if (!batches.empty() && DrawsAlike(*batches.back().state, item.state)) {
            Batch& batch = batches.back();
            batch.quadCount += item.vertexCount / 4;
            // A batch has one program, so its flags hold only while they hold for each item in it.
            // Once false, a flag stays false and the vertices of later items are not examined for
            // it.
            batch.onGrid = batch.onGrid && OnGrid(inList, item, inTarget);
            batch.white = batch.white && AllWhite(inList, item);
        } else {
            const Material* material = nullptr;
            const Shader& shader = ShaderOf(item.state, material);
            // The vertex scans run only if the shader has a variant that could use the answer.
            batches.push_back({.state = &item.state,
                               .firstQuad = firstQuad,
                               .quadCount = item.vertexCount / 4,
                               .onGrid = shader.GridBit() && OnGrid(inList, item, inTarget),
                               .white = shader.TintBit() && AllWhite(inList, item)});
        }
    }
    EnsureIndices(staging.size() / 4);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    if (staging.size() > vertexCapacity) {
        // The buffer keeps its name when its storage is replaced, so the attribute pointers
        // recorded in the vertex array stay valid.
        vertexCapacity = std::max(staging.size(), vertexCapacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCapacity * sizeof(SpriteVertex)), nullptr,
                     GL_STREAM_DRAW);
    } else {
        // Orphan last frame's storage, so the driver need not wait for it.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCapacity * sizeof(SpriteVertex)), nullptr,
                     GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(staging.size() * sizeof(SpriteVertex)), staging.data());
}

// Looks for the texture in the quad's own values, then the material's, then the draw state, and
// falls back to white, so the result is not null.
const Texture* Batcher::MainTexture(const Material& inMaterial, const DrawState& inState) const {
    static const int mainTexture = ShaderProperty::Id("_MainTex");
    const PropertyBlock::Entry* entry = inState.values ? inState.values->Find(mainTexture) : nullptr;
    if (!entry) entry = inMaterial.Values().Find(mainTexture);
    const Texture* texture = entry && entry->texture ? entry->texture.get() : inState.texture;
    return texture ? texture : white.get();
}

bool Batcher::OnGrid(const DrawList& inList, const DrawList::Item& inItem, const Target& inTarget) const {
    const Material* material = nullptr;
    // Called for the material it fills in; the returned shader is not needed here.
    ShaderOf(inItem.state, material);
    const Texture& texture = *MainTexture(*material, inItem.state);
    const glm::vec4 viewport(inTarget.viewportX, inTarget.viewportY, inTarget.viewportWidth, inTarget.viewportHeight);
    const std::span<const SpriteVertex> vertices(inList.Vertices());
    for (std::uint32_t v = 0; v + 4 <= inItem.vertexCount; v += 4) {
        if (!QuadOnPixelGrid(vertices.subspan(inItem.firstVertex + v, 4), inTarget.viewProjection, viewport,
                             texture.Width(), texture.Height())) {
            return false;
        }
    }
    return true;
}

// Gathers the bits of the shader variant that the current values call for; Apply adds the grid bit
// itself.
std::uint32_t Batcher::ValueBits(const Shader& inShader, const Material& inMaterial, const Batch& inBatch) {
    static const int colour = ShaderProperty::Id("_Color");
    const DrawState& inState = *inBatch.state;
    std::uint32_t bits = 0;
    if (inShader.TintBit()) {
        const PropertyBlock::Entry* entry = inState.values ? inState.values->Find(colour) : nullptr;
        if (!entry) entry = inMaterial.Values().Find(colour);
        // The tint can be left out only when the vertices are all white and _Color is present and
        // exactly white. A missing _Color keeps the tint.
        if (!inBatch.white || !entry || entry->value != glm::vec4(1.f)) bits |= inShader.TintBit();
    }
    for (const Shader::Variant& variant : inShader.Variants()) {
        if (variant.property < 0) continue;
        const PropertyBlock::Entry* entry = inState.values ? inState.values->Find(variant.property) : nullptr;
        if (!entry) entry = inMaterial.Values().Find(variant.property);
        // A variant is switched on by a property that is not all zeros; an absent property counts
        // as zero.
        if (entry && entry->value != glm::vec4(0.f)) bits |= variant.bit;
    }
    return bits;
}

// Gives the shader for a state and, through outMaterial, its material. Quads that write a mask use
// the mask shader whatever their material, yet the material is still filled in because its texture
// shapes the mask.
const Shader& Batcher::ShaderOf(const DrawState& inState, const Material*& outMaterial) const {
    outMaterial = inState.material ? inState.material : defaultMaterial.get();
    if (!outMaterial) throw std::logic_error("A quad names no material and the batcher has no default");
    const bool writesMask = inState.stencil == StencilMode::INCREMENT || inState.stencil == StencilMode::DECREMENT;
    return writesMask ? *maskShader : outMaterial->GetShader();
}

// A value set on the quad wins over the material's. The result is null when neither has one, and
// callers then use zeros or a fallback texture.
const PropertyBlock::Entry* Batcher::ValueOf(const Shader::Uniform& inUniform, const Material& inMaterial,
                                             const DrawState& inState) {
    const PropertyBlock::Entry* entry = inState.values ? inState.values->Find(inUniform.property) : nullptr;
    return entry ? entry : inMaterial.Values().Find(inUniform.property);
}

const Texture* Batcher::SamplerTexture(const Shader::Uniform& inUniform, const PropertyBlock::Entry* inEntry,
                                       const DrawState& inState) const {
    static const int mainTexture = ShaderProperty::Id("_MainTex");
    const Texture* texture = inEntry && inEntry->texture ? inEntry->texture.get() : nullptr;
    if (!texture && inUniform.property == mainTexture) texture = inState.texture;
    return texture ? texture : white.get();
}

bool Batcher::DrawsAlike(const DrawState& inA, const DrawState& inB) const {
    if (CanBatch(inA, inB)) return true;
    // Beyond the same state, two quads draw alike when the card would be set up the same for both: one
    // program, one texture, one clip and mask, and every value the program reads the same, wherever it comes
    // from. A renderer's value the shader does not read, or one equal to its material's, splits nothing.
    if (inA.texture != inB.texture || inA.clipped != inB.clipped || (inA.clipped && !(inA.clip == inB.clip)) ||
        inA.stencil != inB.stencil || inA.stencilRef != inB.stencilRef) {
        return false;
    }
    const Material* materialA = nullptr;
    const Material* materialB = nullptr;
    const Shader& shader = ShaderOf(inA, materialA);
    // Comparing shaders rather than materials lets two materials share a batch if their values
    // agree too.
    if (&ShaderOf(inB, materialB) != &shader) return false;
    for (const Shader::Uniform& uniform : shader.Properties()) {
        const PropertyBlock::Entry* a = ValueOf(uniform, *materialA, inA);
        const PropertyBlock::Entry* b = ValueOf(uniform, *materialB, inB);
        if (uniform.type == GL_SAMPLER_2D) {
            // Textures are compared after the fallbacks, as they would be bound, so a missing one
            // and an explicit white one can match.
            if (SamplerTexture(uniform, a, inA) != SamplerTexture(uniform, b, inB)) return false;
            continue;
        }
        // A missing value counts as zeros, just as ApplyUniforms would send it, so absent and (0,
        // 0, 0, 0) do not split a batch.
        if ((a ? a->value : glm::vec4(0.f)) != (b ? b->value : glm::vec4(0.f))) return false;
    }
    return true;
}

void Batcher::Draw(const DrawList& inList, const Target& inTarget, RenderStats& ioStats) {
    if (inList.Items().empty()) return;
    // Differing counts show that items were added without sorting again; Upload would then leave
    // some out.
    if (inList.SortedItems().size() != inList.Items().size()) {
        throw std::logic_error("The draw list must be sorted before it is drawn");
    }
    Upload(inList, inTarget);
    // The stencil is cleared at the first batch that uses it, so a list without masks never pays
    // for a clear.
    stencilCleared = false;
    // Must follow Upload, because EnsureIndices may leave no vertex array bound.
    glBindVertexArray(vertexArray);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);  // textures and shader results are premultiplied
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    for (const Batch& batch : batches) {
        Apply(batch, inTarget);
        // The last argument is a byte offset into the index buffer: a batch starting at quad 10
        // begins at index 60, which is byte 240.
        glDrawElements(
            GL_TRIANGLES, static_cast<GLsizei>(batch.quadCount * 6), GL_UNSIGNED_INT,
            reinterpret_cast<const void*>(static_cast<std::uintptr_t>(batch.firstQuad) * 6 * sizeof(std::uint32_t)));
        ++ioStats.drawCalls;
        ioStats.quads += static_cast<int>(batch.quadCount);
    }
    glBindVertexArray(0);
    // A bound sampler overrides the filter of whatever texture sits on its unit, so leaving it
    // would affect later drawing elsewhere.
    for (GLuint unit = 0; unit < samplerUnitsBound; ++unit) glBindSampler(unit, 0);
    samplerUnitsBound = 0;
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    // The last batch may have turned blending or colour writes off, and both are put back on for
    // the code that draws next.
    glEnable(GL_BLEND);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void Batcher::Apply(const Batch& inBatch, const Target& inTarget) {
    const DrawState& inState = *inBatch.state;
    if (inState.stencil != StencilMode::NONE && !stencilCleared) {
        // glClear obeys the scissor and the stencil write mask, so both are set first. The clear
        // then stays inside this viewport and resets all eight bits.
        glEnable(GL_SCISSOR_TEST);
        glScissor(inTarget.viewportX, inTarget.viewportY, inTarget.viewportWidth, inTarget.viewportHeight);
        glStencilMask(0xff);
        glClearStencil(0);
        glClear(GL_STENCIL_BUFFER_BIT);
        stencilCleared = true;
    }
    if (inState.clipped) {
        // World rectangle to pixels of the target, inside the camera's viewport.
        const glm::vec4 low = inTarget.viewProjection * glm::vec4(inState.clip.minX, inState.clip.minY, 0.f, 1.f);
        const glm::vec4 high = inTarget.viewProjection * glm::vec4(inState.clip.maxX, inState.clip.maxY, 0.f, 1.f);
        auto toX = [&](float inNdc) {
            // With a viewport starting at 100 and 800 wide, -0.5 gives 100 + 0.25 * 800 = 300.
            return inTarget.viewportX + static_cast<int>(std::lround((inNdc * 0.5f + 0.5f) * inTarget.viewportWidth));
        };
        auto toY = [&](float inNdc) {
            return inTarget.viewportY + static_cast<int>(std::lround((inNdc * 0.5f + 0.5f) * inTarget.viewportHeight));
        };
        // The inner min and max keep the corners in order even if the projection flips an axis;
        // the outer ones hold the rectangle within the viewport.
        const int x0 = std::max(toX(std::min(low.x, high.x)), inTarget.viewportX);
        const int y0 = std::max(toY(std::min(low.y, high.y)), inTarget.viewportY);
        const int x1 = std::min(toX(std::max(low.x, high.x)), inTarget.viewportX + inTarget.viewportWidth);
        const int y1 = std::min(toY(std::max(low.y, high.y)), inTarget.viewportY + inTarget.viewportHeight);
        glEnable(GL_SCISSOR_TEST);
        // glScissor rejects negative sizes, so a clip wholly outside the viewport becomes an empty
        // rectangle and draws nothing.
        glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
    } else {
        glDisable(GL_SCISSOR_TEST);
    }

    const bool writesMask = inState.stencil == StencilMode::INCREMENT || inState.stencil == StencilMode::DECREMENT;
    if (inState.stencil == StencilMode::NONE) {
        glDisable(GL_STENCIL_TEST);
    } else {
        glEnable(GL_STENCIL_TEST);
        if (writesMask) {
            // A mask opens where everything around it passes, and closes the same way.
            const GLint ref = inState.stencil == StencilMode::INCREMENT ? inState.stencilRef : inState.stencilRef + 1;
            // With stencilRef 1, opening a mask raises pixels from 1 to 2, and closing it tests
            // for 2 and lowers them to 1 again. Nested masks thus count up and down in step.
            glStencilFunc(GL_EQUAL, ref, 0xff);
            glStencilOp(GL_KEEP, GL_KEEP, inState.stencil == StencilMode::INCREMENT ? GL_INCR : GL_DECR);
        } else {
            // Masked content compares against the stencil but leaves it unchanged, so several
            // batches can use the same mask.
            glStencilFunc(GL_EQUAL, inState.stencilRef, 0xff);
            glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        }
    }
    // Masks must leave no colour behind, while other batches need the writes back on after one.
    glColorMask(!writesMask, !writesMask, !writesMask, !writesMask);

    const Material* material = nullptr;
    const Shader& shader = ShaderOf(inState, material);
    const Shader::Linked& program =
        shader.ProgramFor(ValueBits(shader, *material, inBatch) | (inBatch.onGrid ? shader.GridBit() : 0u));
    // Blending an opaque texel over the target leaves the texel: the same pixels without reading the target.
    if (program.writesTexel && MainTexture(*material, inState)->Opaque()) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
    }
    glUseProgram(program.id);
    // A negative location means that the linked variant does not use the uniform.
    if (program.viewProjection >= 0) {
        glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, glm::value_ptr(inTarget.viewProjection));
    }
    if (program.time >= 0) glUniform1f(program.time, inTarget.time);
    ApplyUniforms(program, *material, inState);
}

// Sends the values that the chosen program reads. Samplers get a texture on their unit, and other
// properties are cut to the size of their type.
void Batcher::ApplyUniforms(const Shader::Linked& inProgram, const Material& inMaterial, const DrawState& inState) {
    for (const Shader::Uniform& uniform : inProgram.properties) {
        const PropertyBlock::Entry* entry = ValueOf(uniform, inMaterial, inState);
        if (uniform.type == GL_SAMPLER_2D) {
            // The unit is selected first because glBindTexture acts on the active one.
            glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(uniform.textureUnit));
            glBindTexture(GL_TEXTURE_2D, SamplerTexture(uniform, entry, inState)->Id());
            const auto unit = static_cast<GLuint>(uniform.textureUnit);
            const bool nearest = inProgram.onGrid && uniform.textureUnit == inProgram.mainTextureUnit;
            // Units below samplerUnitsBound may still carry the nearest sampler from an earlier
            // batch, so they are reset to 0 when this batch wants the texture's own filter. Units
            // above it have not been given one during this Draw and need no call.
            if (nearest || unit < samplerUnitsBound) glBindSampler(unit, nearest ? nearestSampler : 0);
            if (nearest) samplerUnitsBound = std::max(samplerUnitsBound, unit + 1);
            continue;
        }
        // Uniforms keep their last value in a program, so a missing entry is sent as zeros instead
        // of being skipped.
        const glm::vec4 value = entry ? entry->value : glm::vec4(0.f);
        switch (uniform.type) {
            case GL_FLOAT:
                glUniform1f(uniform.location, value.x);
                break;
            case GL_FLOAT_VEC2:
                glUniform2f(uniform.location, value.x, value.y);
                break;
            case GL_FLOAT_VEC3:
                glUniform3f(uniform.location, value.x, value.y, value.z);
                break;
            case GL_FLOAT_VEC4:
                glUniform4f(uniform.location, value.x, value.y, value.z, value.w);
                break;
            default:
                break;
        }
    }
    // Unit 0 is made active again so that a later glBindTexture does not land on whichever unit
    // came last.
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace brim
