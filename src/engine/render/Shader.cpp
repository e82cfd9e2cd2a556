#include "engine/render/Shader.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "engine/render/ShaderProperty.h"

namespace brim {

namespace {

std::string ReadFile(const std::filesystem::path& inPath) {
    std::ifstream in(inPath, std::ios::binary);
    if (!in) throw ShaderError(fmt::format("Shader file '{}' could not be read", inPath.string()));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

GLuint CompileStage(GLenum inStage, const std::string& inSource, const std::string& inWhat) {
    GLuint stage = glCreateShader(inStage);
    const char* source = inSource.c_str();
    glShaderSource(stage, 1, &source, nullptr);
    glCompileShader(stage);
    GLint ok = GL_FALSE;
    glGetShaderiv(stage, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[2048] = {};
        glGetShaderInfoLog(stage, sizeof log, nullptr, log);
        glDeleteShader(stage);
        throw ShaderError(fmt::format("Shader '{}' does not compile: {}", inWhat, log));
    }
    return stage;
}

std::vector<std::string_view> Lines(std::string_view inText) {
    std::vector<std::string_view> lines;
    while (!inText.empty()) {
        const std::size_t end = inText.find('\n');
        lines.push_back(inText.substr(0, end));
        inText = end == std::string_view::npos ? std::string_view() : inText.substr(end + 1);
    }
    return lines;
}

std::vector<std::string> Words(std::string_view inText) {
    std::istringstream in{std::string(inText)};
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// Starting values written as `uniform <type> _Name; // default a [b c d]`.
void ReadDefaults(const std::string& inSource, PropertyBlock& outDefaults) {
    for (std::string_view line : Lines(inSource)) {
        const std::size_t comment = line.find("//");
        if (comment == std::string_view::npos) continue;
        std::vector<std::string> declaration = Words(line.substr(0, comment));
        std::vector<std::string> note = Words(line.substr(comment + 2));
        if (note.size() < 2 || note[0] != "default" || declaration.size() < 3 || declaration[0] != "uniform") continue;
        const std::string& type = declaration[declaration.size() - 2];
        std::string name = declaration.back();
        if (name.ends_with(';')) name.pop_back();
        if (!name.starts_with('_')) continue;
        glm::vec4 value(0.f);
        for (std::size_t i = 1; i < note.size() && i <= 4; ++i) value[static_cast<int>(i - 1)] = std::stof(note[i]);
        if (type == "float") {
            outDefaults.SetFloat(name, value.x);
        } else if (type.starts_with("vec")) {
            outDefaults.SetVector(name, value);
        }
    }
}

}  // namespace

std::string ResolveShaderIncludes(const std::filesystem::path& inFolder, const std::string& inSource) {
    std::string result;
    for (std::string_view line : Lines(inSource)) {
        std::vector<std::string> words = Words(line);
        if (words.size() == 2 && words[0] == "#include" && words[1].size() > 2 && words[1].front() == '"' &&
            words[1].back() == '"') {
            const std::string file = words[1].substr(1, words[1].size() - 2);
            if (file.find_first_of("/\\") != std::string::npos) {
                throw ShaderError(fmt::format("Shader include '{}' must name a file of the shader folder", file));
            }
            result += ReadFile(inFolder / file);
        } else {
            result.append(line);
        }
        result += '\n';
    }
    return result;
}

std::shared_ptr<Shader> Shader::Compile(std::string inName, const std::string& inVertexSource,
                                        const std::string& inFragmentSource) {
    GLuint vertex = CompileStage(GL_VERTEX_SHADER, inVertexSource, inName + ".vert");
    GLuint fragment = 0;
    try {
        fragment = CompileStage(GL_FRAGMENT_SHADER, inFragmentSource, inName + ".frag");
    } catch (...) {
        glDeleteShader(vertex);
        throw;
    }
    std::shared_ptr<Shader> shader(new Shader());
    shader->name = std::move(inName);
    shader->program = glCreateProgram();
    glAttachShader(shader->program, vertex);
    glAttachShader(shader->program, fragment);
    glBindAttribLocation(shader->program, 0, "a_Position");
    glBindAttribLocation(shader->program, 1, "a_TexCoord");
    glBindAttribLocation(shader->program, 2, "a_Color");
    glBindAttribLocation(shader->program, 3, "a_Local");
    glLinkProgram(shader->program);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(shader->program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[2048] = {};
        glGetProgramInfoLog(shader->program, sizeof log, nullptr, log);
        throw ShaderError(fmt::format("Shader '{}' does not link: {}", shader->name, log));
    }

    glUseProgram(shader->program);
    shader->viewProjection = glGetUniformLocation(shader->program, "u_ViewProjection");
    shader->time = glGetUniformLocation(shader->program, "u_Time");
    GLint count = 0;
    glGetProgramiv(shader->program, GL_ACTIVE_UNIFORMS, &count);
    int nextUnit = 0;
    for (GLint i = 0; i < count; ++i) {
        char uniformName[128] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(shader->program, static_cast<GLuint>(i), sizeof uniformName, nullptr, &size, &type,
                           uniformName);
        if (uniformName[0] != '_') continue;
        Uniform uniform{.property = ShaderProperty::Id(uniformName),
                        .location = glGetUniformLocation(shader->program, uniformName),
                        .type = type};
        if (type == GL_SAMPLER_2D) {
            uniform.textureUnit = nextUnit++;
            glUniform1i(uniform.location, uniform.textureUnit);
            if (std::string_view(uniformName) == "_MainTex") shader->mainTextureUnit = uniform.textureUnit;
        }
        shader->properties.push_back(uniform);
    }
    ReadDefaults(inVertexSource, shader->defaults);
    ReadDefaults(inFragmentSource, shader->defaults);
    return shader;
}

std::shared_ptr<Shader> Shader::Load(const std::filesystem::path& inFolder, const std::string& inName) {
    std::string vertex = ResolveShaderIncludes(inFolder, ReadFile(inFolder / (inName + ".vert")));
    std::string fragment = ResolveShaderIncludes(inFolder, ReadFile(inFolder / (inName + ".frag")));
    return Compile(inName, vertex, fragment);
}

Shader::~Shader() {
    if (program) glDeleteProgram(program);
}

}  // namespace brim
