/*
 * Sets up a slot from its item type and checks each gem against the item the slot holds. The item
 * must go in before its gems. The gem list is sized at construction, and clearing it empties the
 * texts without removing places.
 */
#include "model/items/EquipmentSlot.h"

#include <fmt/format.h>

#include <stdexcept>

#include "model/items/Item.h"
#include "model/items/SaveFileView.h"
#include "model/stats/Stat.h"

namespace brim {

EquipmentSlot::EquipmentSlot(ItemType inItemType, std::int32_t inSlotNumber)
    : _id(fmt::format("{}_{}", EnumName(inItemType), inSlotNumber)), _itemType(inItemType), _slotNumber(inSlotNumber) {
    // CanHaveGemSlots accepts NONE, which has no bits outside its mask, so NONE is ruled out here.
    if (inItemType != ItemType::NONE && Item::CanHaveGemSlots(inItemType)) _gemIds.assign(MAX_GEMS, "");
    if (inItemType == ItemType::WEAPON || inItemType == ItemType::ACCESSORY)
        _preferredStat = Stat::ATK;
    else if (inItemType == ItemType::SHIELD || inItemType == ItemType::ARMOR)
        _preferredStat = Stat::HP;
}

void EquipmentSlot::SetGem(std::size_t inIndex, std::string inGemId, const SaveFileView& inFile) {
    if (IsEmpty()) throw std::logic_error("Cannot set a gem for a slot with no item");
    const std::shared_ptr<Item> item = inFile.FindItem(_equipmentId);
    if (!item || !item->HasAGemSlot() || !HasGemSlots())
        throw std::logic_error("The item type in this slot does not have gem slots");
    // Two limits apply: an item with two gem slots takes index 0 and 1, though the slot has places
    // for four.
    if (inIndex >= static_cast<std::size_t>(item->numSlots()) || inIndex >= _gemIds.size())
        throw std::logic_error(
            fmt::format("Tried to slot a gem into invalid slot ({}) for item {}", inIndex, _equipmentId));
    _gemIds[inIndex] = std::move(inGemId);
}

void EquipmentSlot::ClearGemSlots() {
    for (std::string& gem : _gemIds) gem.clear();
}

// With inFirst at 1 the first gem stays and the other places are emptied.
void EquipmentSlot::RemoveGemsAfterSlotNumber(std::size_t inFirst) {
    for (std::size_t i = inFirst; i < _gemIds.size(); ++i) _gemIds[i].clear();
}

void EquipmentSlot::RemoveEquipment() {
    _equipmentId.clear();
    ClearGemSlots();
}

}  // namespace brim
