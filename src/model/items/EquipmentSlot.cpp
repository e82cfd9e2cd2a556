#include "model/items/EquipmentSlot.h"

#include <fmt/format.h>

#include "model/stats/Stat.h"

namespace brim {

EquipmentSlot::EquipmentSlot(ItemType inItemType, std::int32_t inSlotNumber)
    : _id(fmt::format("{}_{}", EnumName(inItemType), inSlotNumber)), _itemType(inItemType), _slotNumber(inSlotNumber) {
    if ((inItemType & slotTypes) == inItemType && inItemType != ItemType::NONE) _gemIds.assign(MAX_GEMS, "");
    if (inItemType == ItemType::WEAPON || inItemType == ItemType::ACCESSORY) _preferredStat = Stat::ATK;
    else if (inItemType == ItemType::SHIELD || inItemType == ItemType::ARMOR) _preferredStat = Stat::HP;
}

void EquipmentSlot::ClearGemSlots() {
    for (std::string& gem : _gemIds) gem.clear();
}

void EquipmentSlot::RemoveGemsAfterSlotNumber(std::size_t inFirst) {
    for (std::size_t i = inFirst; i < _gemIds.size(); ++i) _gemIds[i].clear();
}

void EquipmentSlot::RemoveEquipment() {
    _equipmentId.clear();
    ClearGemSlots();
}

}  // namespace brim
