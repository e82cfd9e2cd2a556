#pragma once
// A shader with the values every user of it shares ("_Cutoff" of the one dissolve material moves every
// dissolving sprite at once). Values a single renderer needs for itself go in that renderer's own
// PropertyBlock instead. Instantiate gives a material of the same shader with values of its own, for the
// few users that must not share (a relic's glass rectangle, a column's colour-swap table).

#include <memory>
#include <string>

#include "engine/render/PropertyBlock.h"
#include "engine/render/Shader.h"

namespace brim {

class Material {
public:
    Material(std::string inName, std::shared_ptr<const Shader> inShader);

    std::shared_ptr<Material> Instantiate() const;

    const std::string& Name() const { return name; }
    const Shader& GetShader() const { return *shader; }
    const PropertyBlock& Values() const { return values; }

    void SetFloat(std::string_view inName, float inValue) { values.SetFloat(inName, inValue); }
    void SetColor(std::string_view inName, Color inColor) { values.SetColor(inName, inColor); }
    void SetVector(std::string_view inName, glm::vec4 inValue) { values.SetVector(inName, inValue); }
    void SetTexture(std::string_view inName, std::shared_ptr<Texture> inTexture) {
        values.SetTexture(inName, std::move(inTexture));
    }
    float GetFloat(std::string_view inName) const { return values.GetFloat(inName).value_or(0.f); }
    Color GetColor(std::string_view inName) const { return values.GetColor(inName).value_or(Color::White()); }
    std::shared_ptr<Texture> GetTexture(std::string_view inName) const { return values.GetTexture(inName); }

    // The material's own colour ("_Color"), which multiplies every renderer's colour.
    void SetMainColor(Color inColor) { SetColor("_Color", inColor); }

private:
    std::string name;
    std::shared_ptr<const Shader> shader;
    PropertyBlock values;
};

}  // namespace brim
