#pragma once
// EquipmentSlot: one place on an adventurer for one type of item, holding at most one item by its full
// id and, for weapons, shields and armour, up to four gems. An adventurer's slots come from its class
// ("WEAPON_1", "ACCESSORY_2" ...) and are saved with it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/items/ItemType.h"

namespace brim {

class SaveFileView;

class EquipmentSlot {
public:
    static constexpr std::string_view kStoredName = "Brimhold.EquipmentSlot";
    static constexpr std::size_t MAX_GEMS = 4;
    // The types whose slots hold gems.
    static constexpr ItemType slotTypes = ItemType::WEAPON | ItemType::SHIELD | ItemType::ARMOR;

    EquipmentSlot() = default;
    EquipmentSlot(ItemType inItemType, std::int32_t inSlotNumber);

    const std::string& id() const { return _id; }
    ItemType itemType() const { return _itemType; }
    // The stat automatic equipping ranks candidates by: attack for weapons and accessories, hit points
    // for shields and armour, none for the rest.
    const std::string& preferredStat() const { return _preferredStat; }
    std::int32_t slotNumber() const { return _slotNumber; }
    const std::string& equipmentId() const { return _equipmentId; }
    // Empty entries are empty texts; there are no entries for a type that holds no gems.
    const std::vector<std::string>& gemIds() const { return _gemIds; }

    bool IsEmpty() const { return _equipmentId.empty(); }
    bool HasGemSlots() const { return !_gemIds.empty(); }
    // Stores the item id; the gems stay as they are.
    void SetEquipment(std::string inItemId) { _equipmentId = std::move(inItemId); }
    // Sets the gem of one of the equipped item's gem slots (an empty id empties it). The slot must
    // hold an item that the file owns, with a gem slot at that index; otherwise std::logic_error.
    void SetGem(std::size_t inIndex, std::string inGemId, const SaveFileView& inFile);
    void RemoveGem(std::size_t inIndex, const SaveFileView& inFile) { SetGem(inIndex, {}, inFile); }
    void ClearGemSlots();
    // Empties the gem places from index inFirst on, for an item with fewer gem slots.
    void RemoveGemsAfterSlotNumber(std::size_t inFirst);
    void RemoveEquipment();

    friend bool operator==(const EquipmentSlot&, const EquipmentSlot&) = default;

    template <typename A>
    void Persist(A& a) {
        a.Field("_id", _id);
        a.Field("_itemType", _itemType);
        a.Field("_preferredStat", _preferredStat);
        a.Field("_slotNumber", _slotNumber);
        a.Field("_equipmentId", _equipmentId);
        a.Array("_gemIds", _gemIds);
    }

private:
    std::string _id;
    ItemType _itemType = ItemType::NONE;
    std::string _preferredStat;
    std::int32_t _slotNumber = 0;
    std::string _equipmentId;
    std::vector<std::string> _gemIds;  // MAX_GEMS entries, or none
};

}  // namespace brim
