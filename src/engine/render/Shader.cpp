/*
 * Turns a pair of GLSL stage texts into OpenGL ES programs, one for each combination of variants
 * that is asked for. Load expands the include lines and hands the text to Compile, which reads the
 * variant, plain and default notes out of the comments and links the full program at once.
 * ProgramFor links further combinations through Build at the first ask and keeps them by their
 * bits. A variant's bit follows from its place in the list, so the notes must be read before the
 * first Build. Building and deleting programs need a current GL context.
 */
#include "engine/render/Shader.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "engine/render/ShaderProperty.h"

namespace brim {

namespace {

// Binary mode keeps the bytes as stored. An empty file gives an empty string, as str() does not
// mind the fail state that inserting nothing leaves on the stream.
std::string ReadFile(const std::filesystem::path& inPath) {
    std::ifstream in(inPath, std::ios::binary);
    if (!in) throw ShaderError(fmt::format("Shader file '{}' could not be read", inPath.string()));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The caller owns the returned stage and must delete it; on failure it is deleted here before the
// throw. The log is cut to 2047 characters and a closing zero.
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

// The views point into the caller's text, which must outlive them. Empty lines are kept, but a
// final newline adds none: "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string_view> Lines(std::string_view inText) {
    std::vector<std::string_view> lines;
    while (!inText.empty()) {
        const std::size_t end = inText.find('\n');
        lines.push_back(inText.substr(0, end));
        inText = end == std::string_view::npos ? std::string_view() : inText.substr(end + 1);
    }
    return lines;
}

// Splits at any whitespace, so indentation, runs of spaces and the '\r' of a CRLF line end never
// reach the comparisons made on the words.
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
        // The type is the word before the name, which lets a precision stand between: in `uniform
        // lowp float _Cutoff;` it is still "float".
        const std::string& type = declaration[declaration.size() - 2];
        std::string name = declaration.back();
        if (name.ends_with(';')) name.pop_back();
        if (!name.starts_with('_')) continue;
        glm::vec4 value(0.f);
        // Numbers fill x, y, z, w in turn, those left out stay 0 and a fifth is ignored: `default
        // 1 0.5` on a vec4 gives (1, 0.5, 0, 0).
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
        // Only a line of exactly two words with a non-empty quoted name counts as an include;
        // anything else passes through unchanged, for the GLSL compiler to judge.
        if (words.size() == 2 && words[0] == "#include" && words[1].size() > 2 && words[1].front() == '"' &&
            words[1].back() == '"') {
            const std::string file = words[1].substr(1, words[1].size() - 2);
            if (file.find_first_of("/\\") != std::string::npos) {
                throw ShaderError(fmt::format("Shader include '{}' must name a file of the shader folder", file));
            }
            // The file's text goes in as it is and is not searched for includes of its own, so
            // expansion goes one level deep and cannot loop.
            result += ReadFile(inFolder / file);
        } else {
            result.append(line);
        }
        result += '\n';
    }
    return result;
}

namespace {

// Variants named as `// variant NAME if _Value`, `// variant NAME if on-grid` or `// variant NAME if tinted`,
// in the order written.
void ReadVariants(const std::string& inSource, std::vector<Shader::Variant>& ioVariants, std::uint32_t& ioGridBit,
                  std::uint32_t& ioTintBit, const std::string& inShader) {
    for (std::string_view line : Lines(inSource)) {
        std::vector<std::string> words = Words(line);
        // Once a line begins with `// variant` it must have the full form, so a plain remark
        // starting with those two words makes the shader fail to load.
        if (words.size() < 2 || words[0] != "//" || words[1] != "variant") continue;
        if (words.size() != 5 || words[3] != "if" ||
            (words[4] != "on-grid" && words[4] != "tinted" && !words[4].starts_with('_'))) {
            throw ShaderError(
                fmt::format("Shader '{}' names a variant as '{}': write '// variant NAME if _Value' "
                            "or '// variant NAME if on-grid' or '// variant NAME if tinted'",
                            inShader, std::string(line)));
        }
        if (ioVariants.size() == 32) throw ShaderError(fmt::format("Shader '{}' names too many variants", inShader));
        // The bit is the variant's place in the list, counted on from the vertex source into the
        // fragment source: the first gets 1, the second 2, the third 4. A 32-bit mask has room for
        // 32.
        const std::uint32_t bit = 1u << ioVariants.size();
        const bool grid = words[4] == "on-grid";
        const bool tint = words[4] == "tinted";
        // For a value's variant this refers to the tint's bit but is left unread and unwritten;
        // just the grid and tint variants, allowed once per shader, go through it.
        std::uint32_t& only = grid ? ioGridBit : ioTintBit;
        if (grid || tint) {
            if (only) throw ShaderError(fmt::format("Shader '{}' names two variants if {}", inShader, words[4]));
            only = bit;
        }
        ioVariants.push_back(
            {.name = words[2], .property = grid || tint ? -1 : ShaderProperty::Id(words[4]), .bit = bit});
    }
}

// The source with a #define of each variant that is in, after its #version line.
std::string WithDefines(const std::string& inSource, const std::vector<Shader::Variant>& inVariants,
                        std::uint32_t inBits) {
    std::string defines;
    for (const Shader::Variant& variant : inVariants) {
        if (inBits & variant.bit) defines += fmt::format("#define {} 1\n", variant.name);
    }
    if (defines.empty()) return inSource;
    // GLSL wants #version ahead of the defines, so they go in right below it: "#version 300 es",
    // then "#define OVERLAY 1", then the rest. Each define moves the line numbers in the driver's
    // log down by one.
    const std::size_t afterVersion = inSource.starts_with("#version") ? inSource.find('\n') : std::string::npos;
    if (afterVersion == std::string::npos) {
        return inSource.starts_with("#version") ? inSource + "\n" + defines : defines + inSource;
    }
    return inSource.substr(0, afterVersion + 1) + defines + inSource.substr(afterVersion + 1);
}

}  // namespace

// Both stages get the defines of every variant in inBits, so a variant named in one source can be
// tested in the other too. The chosen names are added to the shader's name, which lets an error
// tell which combination failed.
std::unique_ptr<Shader::Linked> Shader::Build(std::uint32_t inBits) const {
    std::string what = name;
    for (const Variant& variant : variants) {
        if (inBits & variant.bit) what += " " + variant.name;
    }
    GLuint vertex = CompileStage(GL_VERTEX_SHADER, WithDefines(vertexSource, variants, inBits), what + ".vert");
    GLuint fragment = 0;
    try {
        fragment = CompileStage(GL_FRAGMENT_SHADER, WithDefines(fragmentSource, variants, inBits), what + ".frag");
    } catch (...) {
        glDeleteShader(vertex);
        throw;
    }
    auto program = std::make_unique<Linked>();
    program->onGrid = (inBits & gridBit) != 0;
    // The grid's bit is masked out because it does not count against the plain promise. With
    // gridBit 2, inBits 0 and 2 both qualify, while 3 leaves bit 1 over and does not.
    program->writesTexel = plainWritesTexel && (inBits & ~gridBit) == 0;
    program->id = glCreateProgram();
    glAttachShader(program->id, vertex);
    glAttachShader(program->id, fragment);
    // Attribute slots take effect at link time, so they are set before it. Fixing them gives every
    // variant the same slots, and one vertex layout serves them all.
    glBindAttribLocation(program->id, 0, "a_Position");
    glBindAttribLocation(program->id, 1, "a_TexCoord");
    glBindAttribLocation(program->id, 2, "a_Color");
    glBindAttribLocation(program->id, 3, "a_Local");
    glLinkProgram(program->id);
    // A stage still attached is only marked for deletion and goes away with its program, so both
    // can be let go here whether or not the link succeeded.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program->id, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[2048] = {};
        glGetProgramInfoLog(program->id, sizeof log, nullptr, log);
        glDeleteProgram(program->id);
        throw ShaderError(fmt::format("Shader '{}' does not link: {}", what, log));
    }

    // glUniform1i below writes to the program in use, so this one is made current for the setup
    // and the caller's is put back at the end.
    GLint current = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    glUseProgram(program->id);
    program->viewProjection = glGetUniformLocation(program->id, "u_ViewProjection");
    program->time = glGetUniformLocation(program->id, "u_Time");
    GLint count = 0;
    glGetProgramiv(program->id, GL_ACTIVE_UNIFORMS, &count);
    int nextUnit = 0;
    for (GLint i = 0; i < count; ++i) {
        char uniformName[128] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program->id, static_cast<GLuint>(i), sizeof uniformName, nullptr, &size, &type, uniformName);
        // Names without the underscore, such as u_Time, are not material values and get no entry.
        if (uniformName[0] != '_') continue;
        Uniform uniform{.property = ShaderProperty::Id(uniformName),
                        .location = glGetUniformLocation(program->id, uniformName),
                        .type = type};
        if (type == GL_SAMPLER_2D) {
            // Samplers take units 0, 1, 2 in the order the driver lists them, and other uniforms
            // take none. A sampler that a variant does not use is not active, so the same texture
            // may sit on different units in two variants; read the unit from the Linked in hand.
            uniform.textureUnit = nextUnit++;
            glUniform1i(uniform.location, uniform.textureUnit);
            if (std::string_view(uniformName) == "_MainTex") program->mainTextureUnit = uniform.textureUnit;
        }
        program->properties.push_back(uniform);
    }
    glUseProgram(static_cast<GLuint>(current));
    return program;
}

// Entries are never removed while the shader lives and each Linked has its own allocation, so the
// returned reference stays good as more variants are added.
const Shader::Linked& Shader::ProgramFor(std::uint32_t inBits) const {
    auto found = programs.find(inBits);
    // Build runs before the entry is made. If it throws, the map is unchanged and the next ask
    // tries again.
    if (found == programs.end()) found = programs.emplace(inBits, Build(inBits)).first;
    return *found->second;
}

std::shared_ptr<Shader> Shader::Compile(std::string inName, const std::string& inVertexSource,
                                        const std::string& inFragmentSource) {
    std::shared_ptr<Shader> shader(new Shader());
    shader->name = std::move(inName);
    shader->vertexSource = inVertexSource;
    shader->fragmentSource = inFragmentSource;
    ReadVariants(inVertexSource, shader->variants, shader->gridBit, shader->tintBit, shader->name);
    ReadVariants(inFragmentSource, shader->variants, shader->gridBit, shader->tintBit, shader->name);
    // Either source may carry the note. It is matched word by word, so spacing is free but an
    // extra word makes it an ordinary comment.
    for (const std::string& source : {inVertexSource, inFragmentSource}) {
        for (std::string_view line : Lines(source)) {
            if (Words(line) == std::vector<std::string>{"//", "plain", "writes", "_MainTex"}) {
                shader->plainWritesTexel = true;
            }
        }
    }
    // The tint's variant is counted in here along with the values' variants. With bits 1 for a
    // value, 2 for the grid and 4 for the tint, fullBits is 5.
    for (const Variant& variant : shader->variants) {
        if (variant.bit != shader->gridBit) shader->fullBits |= variant.bit;
    }
    // Linking the full program now makes a broken shader fail in Compile rather than at its first
    // draw. Build reads the variants, the grid bit and the plain note, so this has to follow them.
    shader->full = &shader->ProgramFor(shader->fullBits);
    ReadDefaults(inVertexSource, shader->defaults);
    ReadDefaults(inFragmentSource, shader->defaults);
    return shader;
}

// Includes are expanded before Compile sees the text, so variant and default notes inside a shared
// piece count as the shader's own.
std::shared_ptr<Shader> Shader::Load(const std::filesystem::path& inFolder, const std::string& inName) {
    std::string vertex = ResolveShaderIncludes(inFolder, ReadFile(inFolder / (inName + ".vert")));
    std::string fragment = ResolveShaderIncludes(inFolder, ReadFile(inFolder / (inName + ".frag")));
    return Compile(inName, vertex, fragment);
}

// The GL context that made the programs must still be current when the last owner lets go.
Shader::~Shader() {
    for (const auto& [bits, program] : programs) glDeleteProgram(program->id);
}

}  // namespace brim
