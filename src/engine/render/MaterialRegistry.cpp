/*
 * Turns a folder of shader pairs into materials and looks them up by name. LoadFolder collects the
 * names first and compiles afterwards, so an empty folder is reported before any shader is loaded.
 * Find answers a missing name with null, Get with an exception.
 */
#include "engine/render/MaterialRegistry.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace brim {

void MaterialRegistry::LoadFolder(const std::filesystem::path& inFolder) {
    std::error_code error;
    std::vector<std::string> names;
    // If the folder cannot be opened, the iterator equals the end and the loop is skipped; the
    // error is tested below.
    for (const auto& entry : std::filesystem::directory_iterator(inFolder, error)) {
        if (entry.path().extension() != ".frag") continue;
        auto vertex = entry.path();
        vertex.replace_extension(".vert");
        if (std::filesystem::exists(vertex)) names.push_back(entry.path().stem().string());
    }
    if (error || names.empty()) {
        throw ShaderError(fmt::format("No shaders found in '{}'", inFolder.string()));
    }
    // Directory order is unspecified, so sorting fixes which failing shader is met first.
    // Materials added before that one stay registered.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) Add(std::make_shared<Material>(name, Shader::Load(inFolder, name)));
}

// Needs a non-null material. One of the same name is replaced here, while holders of the old
// pointer keep the old material.
void MaterialRegistry::Add(std::shared_ptr<Material> inMaterial) {
    std::string name = inMaterial->Name();
    materials[name] = std::move(inMaterial);
}

std::shared_ptr<Material> MaterialRegistry::Find(std::string_view inName) const {
    auto found = materials.find(inName);
    return found == materials.end() ? nullptr : found->second;
}

// The reference points into the map, so a later Add under the same name changes what it shows.
const std::shared_ptr<Material>& MaterialRegistry::Get(std::string_view inName) const {
    auto found = materials.find(inName);
    if (found == materials.end()) throw std::out_of_range(fmt::format("No material named '{}'", inName));
    return found->second;
}

std::vector<std::string> MaterialRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, material] : materials) names.push_back(name);
    return names;
}

}  // namespace brim
