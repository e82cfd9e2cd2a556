#pragma once
// A linked GLSL ES 3.00 program and what the batcher needs to know of it: where its camera matrix and clock
// go, and which of its uniforms are material values (their names begin with an underscore, "_Cutoff").
// A shader file may pull in a shared piece with a line `#include "name.glsl"` from its own folder, and may
// give a material value its starting value with a trailing comment: `uniform float _Cutoff; // default 1`.
//
// A shader may also name variants of itself, one line each, for work that many of its draws can go without:
//
//     // variant OVERLAY if _OverlayTexStrength    OVERLAY is defined where that value is not zero
//     // variant ON_GRID if on-grid                ON_GRID is defined where every art pixel drawn covers
//                                                  whole screen pixels, unturned: _MainTex is then sampled
//                                                  nearest
//     // variant TINT if tinted                    TINT is defined where a vertex colour is not white, or
//                                                  the value _Color is not (or is missing)
//
// A shader whose program with none of its value and tint variants in writes the main texture's texel as it
// is stored says so with a line `// plain writes _MainTex`: such a run over a fully opaque texture is
// drawn without blending, which gives the same pixels for less.
//
// The code guards the work with `#ifdef OVERLAY`. Every variant is its own program, compiled once, when
// first asked for; a draw takes the variant its values and its quads call for. The full program, the one
// Program() and the accessors below describe, has every value's variant in and none of the grid's.

#include <GLES3/gl3.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/PropertyBlock.h"

namespace brim {

class ShaderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Shader {
public:
    struct Uniform {
        int property = -1;  // ShaderProperty id of the uniform's name
        GLint location = -1;
        GLenum type = GL_FLOAT;
        int textureUnit = -1;  // samplers only
    };
    // One variant, compiled and linked.
    struct Linked {
        GLuint id = 0;
        GLint viewProjection = -1;
        GLint time = -1;
        GLint mainTextureUnit = -1;
        bool onGrid = false;              // samples _MainTex nearest
        bool writesTexel = false;         // writes _MainTex's texel as stored (see above)
        std::vector<Uniform> properties;  // _MainTex included
    };
    struct Variant {
        std::string name;   // the word the code tests with #ifdef
        int property = -1;  // the value that calls for it; -1 for the grid's and the tint's variants
        std::uint32_t bit = 0;
    };

    // Throws ShaderError with the driver's log when a stage does not compile or the program does not link.
    static std::shared_ptr<Shader> Compile(std::string inName, const std::string& inVertexSource,
                                           const std::string& inFragmentSource);
    // Reads <folder>/<name>.vert and .frag, resolving includes from the folder.
    static std::shared_ptr<Shader> Load(const std::filesystem::path& inFolder, const std::string& inName);

    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    const std::string& Name() const { return name; }
    GLuint Program() const { return full->id; }
    GLint ViewProjectionLocation() const { return full->viewProjection; }
    GLint TimeLocation() const { return full->time; }
    GLint MainTextureUnit() const { return full->mainTextureUnit; }
    const std::vector<Uniform>& Properties() const { return full->properties; }
    const PropertyBlock& Defaults() const { return defaults; }

    const std::vector<Variant>& Variants() const { return variants; }
    // The bit of the grid's variant, 0 when the shader names none.
    std::uint32_t GridBit() const { return gridBit; }
    // The bit of the tint's variant, 0 when the shader names none.
    std::uint32_t TintBit() const { return tintBit; }
    // The bits of every value's variant: the full program's.
    std::uint32_t FullBits() const { return fullBits; }
    // The program with exactly these variants in (bits of Variants()); compiled at the first ask, and
    // throws ShaderError as Compile does.
    const Linked& ProgramFor(std::uint32_t inBits) const;

private:
    Shader() = default;
    std::unique_ptr<Linked> Build(std::uint32_t inBits) const;

    std::string name;
    std::string vertexSource;
    std::string fragmentSource;
    std::vector<Variant> variants;
    std::uint32_t gridBit = 0;
    std::uint32_t tintBit = 0;
    std::uint32_t fullBits = 0;
    bool plainWritesTexel = false;
    mutable std::map<std::uint32_t, std::unique_ptr<Linked>> programs;
    const Linked* full = nullptr;
    PropertyBlock defaults;
};

// The source with its include lines replaced by the files they name; throws ShaderError for a missing one.
std::string ResolveShaderIncludes(const std::filesystem::path& inFolder, const std::string& inSource);

}  // namespace brim
