#pragma once
// StructureData: the ten buildings and features of the town — their id, whether they are major
// buildings or minor features, and the class of the townsperson who runs them — and the per-save
// record of a built one, which adds its place among its kind and its chosen look. A save file keeps
// the id, place and look; the rest comes back from the table after loading.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/EnumNames.h"

namespace brim {

BRIM_ENUM(TownStructureType, int, MAJOR = 0, MINOR = 1)

class StructureData {
public:
    static constexpr std::string_view kStoredName = "Brimhold.StructureData";
    static constexpr std::string_view DEFAULT_THEME = "DEFAULT";

    static void CreateStructures();
    static const std::vector<StructureData>& structures();
    static StructureData& CreateStructure(std::string inId, TownStructureType inType, std::string inOwner);
    // An unknown id raises std::out_of_range "Tried to retrieve non-existant structure '" + id + "'".
    static const StructureData& GetStructure(std::string_view inId);

    StructureData() = default;
    virtual ~StructureData() = default;

    // A new record of this structure: place 0 and no look yet; the save file sets both.
    StructureData GetCopy() const;
    virtual void CopyPrototypeValuesToInstance(StructureData& inInstance) const;
    virtual void ExpandFromPrototype();
    // A structure has no defaults of its own under its row's values.
    void Init() {}
    // The save reader's after-load hook: expands, and a record without a look gets the default one.
    void OnDeserialized();

    void SetId(std::string inId) { _id = std::move(inId); }
    void SetBaseValues(TownStructureType inType, std::string inOwner);

    const std::string& id() const { return _id; }
    TownStructureType type() const { return _type; }
    const std::string& owner() const { return _owner; }
    bool hasOwner() const { return !_owner.empty(); }
    std::string name() const;

    std::int32_t townIndex = 0;
    std::string theme;

    friend bool operator==(const StructureData& a, const StructureData& b) {
        return a._id == b._id && a.townIndex == b.townIndex && a.theme == b.theme && a._type == b._type &&
               a._owner == b._owner;
    }

    template <typename A>
    void Persist(A& a) {
        a.Field("_id", _id);
        a.Field("townIndex", townIndex);
        a.Field("theme", theme);
    }

private:
    std::string _id;
    TownStructureType _type = TownStructureType::MAJOR;
    std::string _owner;
};

}  // namespace brim
