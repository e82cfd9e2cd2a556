#pragma once
// Every material of the game by name, one per shader pair of the shader folder (matUnlitSprite,
// matDissolve, fontDefault ...). Built once at start-up; the materials themselves stay changeable, since
// their shared values are how the game moves them.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"

namespace brim {

class MaterialRegistry {
public:
    // Compiles every <name>.vert / <name>.frag pair of the folder. Throws ShaderError naming the first
    // shader that fails, or the folder when it holds none.
    void LoadFolder(const std::filesystem::path& inFolder);
    void Add(std::shared_ptr<Material> inMaterial);

    std::shared_ptr<Material> Find(std::string_view inName) const;
    // Throws std::out_of_range "No material named '...'" when there is none.
    const std::shared_ptr<Material>& Get(std::string_view inName) const;
    std::vector<std::string> Names() const;

private:
    std::map<std::string, std::shared_ptr<Material>, std::less<>> materials;
};

}  // namespace brim
