/*
 * Stores shader values in a small flat list searched by numeric id. The overloads taking a name
 * turn it into an id through ShaderProperty and then share the same path. All writes go through
 * Slot, which keeps one entry per id, and the typed getters answer only when the stored kind
 * matches.
 */
#include "engine/render/PropertyBlock.h"

#include <algorithm>

#include "engine/render/ShaderProperty.h"

namespace brim {

// Finds the entry of an id or appends one, so no id occurs twice; operator== depends on that.
// Setting an id with another kind retags its entry in place. Use the reference at once, as a later
// append may move the entries.
PropertyBlock::Entry& PropertyBlock::Slot(int inId, Kind inKind) {
    for (Entry& entry : entries) {
        if (entry.id == inId) {
            entry.kind = inKind;
            return entry;
        }
    }
    return entries.emplace_back(Entry{.id = inId, .kind = inKind});
}

// The unused components are zeroed because entries are compared with all four.
void PropertyBlock::SetFloat(int inId, float inValue) { Slot(inId, Kind::FLOAT).value = glm::vec4(inValue, 0, 0, 0); }

void PropertyBlock::SetVector(int inId, glm::vec4 inValue) { Slot(inId, Kind::VECTOR).value = inValue; }

void PropertyBlock::SetTexture(int inId, std::shared_ptr<Texture> inTexture) {
    Slot(inId, Kind::TEXTURE).texture = std::move(inTexture);
}

void PropertyBlock::SetFloat(std::string_view inName, float inValue) { SetFloat(ShaderProperty::Id(inName), inValue); }

// A colour is stored as a plain VECTOR, so GetVector reads it too, and GetColor reads what
// SetVector stored.
void PropertyBlock::SetColor(std::string_view inName, Color inColor) {
    SetVector(ShaderProperty::Id(inName), glm::vec4(inColor.r, inColor.g, inColor.b, inColor.a));
}

void PropertyBlock::SetVector(std::string_view inName, glm::vec4 inValue) {
    SetVector(ShaderProperty::Id(inName), inValue);
}

void PropertyBlock::SetTexture(std::string_view inName, std::shared_ptr<Texture> inTexture) {
    SetTexture(ShaderProperty::Id(inName), std::move(inTexture));
}

const PropertyBlock::Entry* PropertyBlock::Find(int inId) const {
    for (const Entry& entry : entries) {
        if (entry.id == inId) return &entry;
    }
    return nullptr;
}

// Empty when the name is unset or holds another kind: a value stored by SetVector is not read as a
// float.
std::optional<float> PropertyBlock::GetFloat(std::string_view inName) const {
    const Entry* entry = Find(ShaderProperty::Id(inName));
    if (!entry || entry->kind != Kind::FLOAT) return std::nullopt;
    return entry->value.x;
}

std::optional<glm::vec4> PropertyBlock::GetVector(std::string_view inName) const {
    const Entry* entry = Find(ShaderProperty::Id(inName));
    if (!entry || entry->kind != Kind::VECTOR) return std::nullopt;
    return entry->value;
}

std::optional<Color> PropertyBlock::GetColor(std::string_view inName) const {
    auto vector = GetVector(inName);
    if (!vector) return std::nullopt;
    return Color{vector->x, vector->y, vector->z, vector->w};
}

// Null can mean unset, another kind, or a null texture that was stored.
std::shared_ptr<Texture> PropertyBlock::GetTexture(std::string_view inName) const {
    const Entry* entry = Find(ShaderProperty::Id(inName));
    return entry && entry->kind == Kind::TEXTURE ? entry->texture : nullptr;
}

// With equal sizes and unique ids, finding each entry of A in B is enough, so ids 1, 2 match ids
// 2, 1. Textures are compared by pointer, not by picture, and numbers exactly.
bool operator==(const PropertyBlock& inA, const PropertyBlock& inB) {
    if (inA.entries.size() != inB.entries.size()) return false;
    return std::all_of(inA.entries.begin(), inA.entries.end(), [&](const PropertyBlock::Entry& entry) {
        const PropertyBlock::Entry* other = inB.Find(entry.id);
        return other && *other == entry;
    });
}

}  // namespace brim
