// Dressing a new adventurer from the file's items: first what the class wore last time, then the best
// the file has for each slot.

#include "core/ids/ItemId.h"
#include "model/characters/ClassEquipmentPreference.h"
#include "model/characters/ClassTraits.h"
#include "model/characters/PlayerCharacterData.h"
#include "model/items/EquipmentSlot.h"
#include "model/items/Item.h"
#include "model/items/SaveFileView.h"

namespace brim {

namespace {

// The last entry for the slot wins, since the search runs on past the first hit. Null covers both
// a missing list and a slot without an entry.
const ClassEquipmentPreference* PreferenceFor(const EquipmentSlot& inSlot,
                                              const std::vector<ClassEquipmentPreference>* inPreferences) {
    if (!inPreferences) return nullptr;
    const ClassEquipmentPreference* found = nullptr;
    for (const ClassEquipmentPreference& preference : *inPreferences)
        if (preference.slotId == inSlot.id()) found = &preference;
    return found;
}

// A class that keeps the weapon of its hire is dressed with nothing else in its first weapon slot.
bool KeepsWeaponSlotEmpty(std::string_view inCharacterId, const EquipmentSlot& inSlot, const SaveFileView& inFile) {
    if (inSlot.id() != "WEAPON_1") return false;
    return KeepsHireWeapon(inCharacterId, inFile.FlagIsSet(Flag::DARK_LORD_GAVE_SWORD));
}

}  // namespace

void Item::AutoEquipCharacter(std::string_view inCharacterId, std::vector<EquipmentSlot>& ioSlots,
                              const List& inAvailableItems, const std::vector<ClassEquipmentPreference>* inPreferences,
                              SaveFileView& inFile) {
    // The counts on the shared items go up as each slot is filled, so the list a later slot is
    // dressed from already shows what earlier ones took.
    for (EquipmentSlot& slot : ioSlots) {
        if (KeepsWeaponSlotEmpty(inCharacterId, slot, inFile)) continue;
        const ClassEquipmentPreference* preference = PreferenceFor(slot, inPreferences);

        std::shared_ptr<Item> equipment;
        std::shared_ptr<Item> gem;
        bool wantsGems = true;
        if (preference) {
            const std::string_view baseId = ItemId::ExtractBaseId(preference->equipmentId);
            // A plated preference is sought as that very item first, then as the best of the same
            // base and plating: for "12_e_9_3", the item itself, then another 12 plated with 9.
            if (ItemId::IsEnhancedItemId(preference->equipmentId)) {
                equipment = GetExactItem(preference->equipmentId, inAvailableItems);
                if (!equipment)
                    equipment = GetBestItemOfBaseIdAndPlatingType(
                        baseId, ItemId::ExtractPlatingTypeFromEnhancedItemId(preference->equipmentId),
                        inAvailableItems);
            }
            // For an unplated preference, or a plated one without a match, only the base id
            // counts, so a remembered level does not bind. An empty id leaves the choice to the
            // slot's stat.
            if (!equipment && !preference->equipmentId.empty())
                equipment = GetBestItemOfBaseId(baseId, inAvailableItems);
            // An empty gem id keeps the item without a gem. A remembered gem that is not available
            // leaves gem null with wantsGems still true, so the best gem is picked below.
            if (!preference->gemId.empty())
                gem = GetExactItem(preference->gemId, inAvailableItems);
            else
                wantsGems = false;
        }
        if (!equipment) {
            equipment = slot.itemType() == ItemType::ACCESSORY
                            ? GetBestItemByValueForType(ItemType::ACCESSORY, inAvailableItems)
                            : GetBestItemForStatAndType(slot.preferredStat(), slot.itemType(), inAvailableItems);
        }
        if (!equipment) continue;

        // The item goes in first because SetGem throws on an empty slot. SetGem also looks the
        // item up in inFile, so the available items have to belong to that file.
        slot.SetEquipment(equipment->id());
        ++equipment->equipCount;
        // Only weapon, shield and armour slots hold gems, whatever the item's picture offers.
        if (!wantsGems || !equipment->HasAGemSlot() || !slot.HasGemSlots()) continue;
        if (!gem) gem = GetBestItemForStatAndType(slot.preferredStat(), ItemType::GEM, inAvailableItems);
        if (!gem) continue;
        ++gem->equipCount;
        slot.SetGem(0, gem->id(), inFile);
    }
    inFile.UpdateEquipCounts();
}

void Item::AutoEquipCharacter(PlayerCharacterData& inCharacter, const List& inAvailableItems,
                              const std::vector<ClassEquipmentPreference>* inPreferences, SaveFileView& inFile) {
    AutoEquipCharacter(inCharacter.id(), inCharacter.equipmentSlots(), inAvailableItems, inPreferences, inFile);
}

}  // namespace brim
