#pragma once
// A set of named shader values: floats, colours, vectors and textures. A material holds one as the values
// every user shares; a renderer holds one as its own values, which win over the material's for that
// renderer alone. Setting a value that is already there never allocates.

#include <glm/vec4.hpp>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Color.h"

namespace brim {

class PropertyBlock {
public:
    enum class Kind { FLOAT, VECTOR, TEXTURE };
    struct Entry {
        int id = -1;
        Kind kind = Kind::FLOAT;
        glm::vec4 value{0.f};  // a float in x; a colour as r, g, b, a
        std::shared_ptr<Texture> texture;
        friend bool operator==(const Entry&, const Entry&) = default;
    };

    void SetFloat(std::string_view inName, float inValue);
    void SetColor(std::string_view inName, Color inColor);
    void SetVector(std::string_view inName, glm::vec4 inValue);
    void SetTexture(std::string_view inName, std::shared_ptr<Texture> inTexture);
    void SetFloat(int inId, float inValue);
    void SetVector(int inId, glm::vec4 inValue);
    void SetTexture(int inId, std::shared_ptr<Texture> inTexture);

    std::optional<float> GetFloat(std::string_view inName) const;
    std::optional<Color> GetColor(std::string_view inName) const;
    std::optional<glm::vec4> GetVector(std::string_view inName) const;
    std::shared_ptr<Texture> GetTexture(std::string_view inName) const;

    const Entry* Find(int inId) const;
    const std::vector<Entry>& Entries() const { return entries; }
    bool Empty() const { return entries.empty(); }
    void Clear() { entries.clear(); }

    // Same names with the same values, in any order.
    friend bool operator==(const PropertyBlock& inA, const PropertyBlock& inB);

private:
    Entry& Slot(int inId, Kind inKind);

    std::vector<Entry> entries;
};

}  // namespace brim
