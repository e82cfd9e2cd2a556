#pragma once
// A linked GLSL ES 3.00 program and what the batcher needs to know of it: where its camera matrix and clock
// go, and which of its uniforms are material values (their names begin with an underscore, "_Cutoff").
// A shader file may pull in a shared piece with a line `#include "name.glsl"` from its own folder, and may
// give a material value its starting value with a trailing comment: `uniform float _Cutoff; // default 1`.

#include <GLES3/gl3.h>

#include <filesystem>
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

    // Throws ShaderError with the driver's log when a stage does not compile or the program does not link.
    static std::shared_ptr<Shader> Compile(std::string inName, const std::string& inVertexSource,
                                           const std::string& inFragmentSource);
    // Reads <folder>/<name>.vert and .frag, resolving includes from the folder.
    static std::shared_ptr<Shader> Load(const std::filesystem::path& inFolder, const std::string& inName);

    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    const std::string& Name() const { return name; }
    GLuint Program() const { return program; }
    GLint ViewProjectionLocation() const { return viewProjection; }
    GLint TimeLocation() const { return time; }
    GLint MainTextureUnit() const { return mainTextureUnit; }
    const std::vector<Uniform>& Properties() const { return properties; }
    const PropertyBlock& Defaults() const { return defaults; }

private:
    Shader() = default;

    std::string name;
    GLuint program = 0;
    GLint viewProjection = -1;
    GLint time = -1;
    GLint mainTextureUnit = -1;
    std::vector<Uniform> properties;  // _MainTex included
    PropertyBlock defaults;
};

// The source with its include lines replaced by the files they name; throws ShaderError for a missing one.
std::string ResolveShaderIncludes(const std::filesystem::path& inFolder, const std::string& inSource);

}  // namespace brim
