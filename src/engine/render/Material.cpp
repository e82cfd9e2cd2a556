/*
 * Builds a material from its shader's default values; an instance shares the shader but gets its
 * own copy of the current values.
 */
#include "engine/render/Material.h"

namespace brim {

// The defaults are read through the member because inShader is already moved from, so shader must
// stay declared before values.
Material::Material(std::string inName, std::shared_ptr<const Shader> inShader)
    : name(std::move(inName)), shader(std::move(inShader)), values(shader->Defaults()) {}

std::shared_ptr<Material> Material::Instantiate() const {
    auto copy = std::make_shared<Material>(name + " (instance)", shader);
    copy->values = values;
    return copy;
}

}  // namespace brim
