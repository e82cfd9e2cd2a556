/*
 * Fills one shared list of structure prototypes from a constant table and restores loaded records
 * from it. CreateStructures has to run before a lookup, since GetStructure searches only that list
 * and throws when nothing matches. After a load, OnDeserialized uses the record's id to find its
 * prototype, takes the table's values from it and then settles the look.
 */
#include "model/structures/StructureData.h"

#include <array>
#include <stdexcept>

#include "core/locale/Locale.h"
#include "core/services/RuleServices.h"
#include "model/catalogue/RowInstance.h"

namespace brim {

namespace {

struct StructureRow {
    std::string_view id;
    TownStructureType type;
    // Empty where nobody runs the place, which makes hasOwner() false.
    std::string_view owner;
};

constexpr std::array<StructureRow, 10> kStructures = {{
    {.id = "TAVERN", .type = TownStructureType::MAJOR, .owner = "tavern_owner"},
    {.id = "PORTAL", .type = TownStructureType::MAJOR, .owner = ""},
    {.id = "CARPENTER_SHOP", .type = TownStructureType::MAJOR, .owner = "carpenter"},
    {.id = "BLACKSMITH_SHOP", .type = TownStructureType::MAJOR, .owner = "blacksmith"},
    {.id = "WIZARD_SHOP", .type = TownStructureType::MAJOR, .owner = "wizard"},
    {.id = "ARENA", .type = TownStructureType::MAJOR, .owner = ""},
    {.id = "STABLES", .type = TownStructureType::MAJOR, .owner = ""},
    {.id = "ADVENTURE_GUILD", .type = TownStructureType::MAJOR, .owner = ""},
    {.id = "MAILBOX", .type = TownStructureType::MINOR, .owner = ""},
    {.id = "MAGIC_FOUNTAIN", .type = TownStructureType::MINOR, .owner = ""},
}};

// A function-local static, so the list is constructed on first use, whatever order other files'
// statics are initialised in.
std::vector<StructureData>& Structures() {
    static std::vector<StructureData> structures;
    return structures;
}

}  // namespace

// Clearing first lets this run again without doubling the rows, but it invalidates references
// handed out earlier by GetStructure or CreateStructure.
void StructureData::CreateStructures() {
    Structures().clear();
    for (const StructureRow& row : kStructures) CreateStructure(std::string(row.id), row.type, std::string(row.owner));
}

const std::vector<StructureData>& StructureData::structures() { return Structures(); }

// The returned reference points into the vector, so a later call that makes it grow leaves it
// dangling. Ids are not checked for duplicates; GetStructure would find the first.
StructureData& StructureData::CreateStructure(std::string inId, TownStructureType inType, std::string inOwner) {
    StructureData& structure = Structures().emplace_back();
    structure.SetId(std::move(inId));
    structure.SetBaseValues(inType, std::move(inOwner));
    return structure;
}

const StructureData& StructureData::GetStructure(std::string_view inId) {
    for (const StructureData& structure : Structures())
        if (structure._id == inId) return structure;
    throw std::out_of_range("Tried to retrieve non-existant structure '" + std::string(inId) + "'");
}

StructureData StructureData::GetCopy() const { return NewInstanceOf<StructureData>(*this); }

// Leaves the id, townIndex and theme of inInstance alone, as they are not the table's to give.
void StructureData::CopyPrototypeValuesToInstance(StructureData& inInstance) const {
    inInstance._type = _type;
    inInstance._owner = _owner;
}

// An id that is not in the list throws std::out_of_range here, and so out of OnDeserialized too.
void StructureData::ExpandFromPrototype() { RefillFromRow(*this, GetStructure(_id)); }

void StructureData::OnDeserialized() {
    ExpandFromPrototype();
    if (theme.empty()) theme = DEFAULT_THEME;
}

void StructureData::SetBaseValues(TownStructureType inType, std::string inOwner) {
    _type = inType;
    _owner = std::move(inOwner);
}

// The text key is built from the id: TAVERN asks for TAVERN_NAME.
std::string StructureData::name() const { return RuleServices::Current().Texts().Get(_id + "_NAME"); }

}  // namespace brim
