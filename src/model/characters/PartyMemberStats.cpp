// What an adventurer draws from its save file: its equipment and gems, the skills they bring, the
// relics, pet and mastery that raise its stats, and the file's say in who may be hired.

#include <algorithm>
#include <stdexcept>

#include "core/context/GameContext.h"
#include "model/characters/CharacterFileView.h"
#include "model/characters/ClassData.h"
#include "model/characters/ClassTraits.h"
#include "model/characters/PlayerCharacterData.h"
#include "model/characters/SkillFacts.h"
#include "model/items/Item.h"
#include "model/pets/PetData.h"
#include "model/relics/Relic.h"
#include "model/stats/Stat.h"

namespace brim {

// Outside the player's faction the item comes from the game's own collection, whatever file is
// passed. A player's member finds only what the file holds, and nothing without a file. Callers
// must expect null.
const Item* PlayerCharacterData::GetItem(std::string_view inId, const CharacterFileView* inFile) const {
    if (curFaction() != Faction::PLAYER) return Item::Exists(inId) ? &Item::GetItem(inId) : nullptr;
    if (inFile == nullptr) return nullptr;
    return inFile->FindItem(inId).get();  // the file keeps the item alive
}

// Gems come from the file whatever the member's faction. Empty gem slots and gems the file does
// not hold are passed over, so the result may be shorter than the slot's list.
std::vector<const Item*> PlayerCharacterData::GemsIn(const EquipmentSlot& inSlot,
                                                     const CharacterFileView* inFile) const {
    std::vector<const Item*> gems;
    if (inFile == nullptr || !inSlot.HasGemSlots()) return gems;
    for (const std::string& gemId : inSlot.gemIds())
        if (!gemId.empty())
            if (auto gem = inFile->FindItem(gemId)) gems.push_back(gem.get());
    return gems;
}

// Asks the file directly and not through GetItem, so the member's faction makes no difference
// here.
std::vector<const Item*> PlayerCharacterData::GetEquipmentFromFile(const CharacterFileView& inFile) const {
    std::vector<const Item*> equipment;
    for (const EquipmentSlot& slot : _equipmentSlots)
        if (!slot.IsEmpty())
            if (auto item = inFile.FindItem(slot.equipmentId())) equipment.push_back(item.get());
    return equipment;
}

// Looks at whether a worn item has a place for gems, not whether a gem sits in it.
bool PlayerCharacterData::HasSlottedItemEquipped(const CharacterFileView* inFile) const {
    for (const EquipmentSlot& slot : _equipmentSlots) {
        if (slot.IsEmpty()) continue;
        const Item* item = GetItem(slot.equipmentId(), inFile);
        if (item != nullptr && item->HasAGemSlot()) return true;
    }
    return false;
}

// Only the items themselves are asked; gems do not count here, unlike in
// HasItemToPreventStatusEffect.
bool PlayerCharacterData::IsImmuneToBackAttackBonus(const CharacterFileView* inFile) const {
    for (const EquipmentSlot& slot : _equipmentSlots) {
        if (slot.IsEmpty()) continue;
        const Item* item = GetItem(slot.equipmentId(), inFile);
        if (item != nullptr && item->FlagIsSet(ItemFlags::PREVENTS_BACK_ATK_BONUS)) return true;
    }
    return false;
}

bool PlayerCharacterData::HasItemToPreventStatusEffect(StatusEffectType inType, const CharacterFileView* inFile) const {
    for (const EquipmentSlot& slot : _equipmentSlots) {
        if (slot.IsEmpty()) continue;
        const Item* item = GetItem(slot.equipmentId(), inFile);
        if (item != nullptr && item->PreventsStatusEffect(inType)) return true;
        for (const Item* gem : GemsIn(slot, inFile))
            if (gem->PreventsStatusEffect(inType)) return true;
    }
    return false;
}

// Keeps a skill from being listed twice when two items or gems bring the same one.
void PlayerCharacterData::AppendIfMissing(std::string_view inSkillId) {
    if (!HasSkill(inSkillId)) AppendSkill(SkillFacts::Get(inSkillId));
}

// The base list comes first, so that the skills of gear are checked against it before they are
// added. CalculateModifiedStats reads passive skills from the resulting list, so after a change of
// gear this has to run before it.
void PlayerCharacterData::RebuildSkillList(const CharacterFileView* inFile) {
    CharacterData::RebuildSkillList(inFile);
    for (const EquipmentSlot& slot : _equipmentSlots) {
        if (slot.IsEmpty()) continue;
        if (const Item* item = GetItem(slot.equipmentId(), inFile))
            for (const std::string& skillId : item->attachedSkillIds) AppendIfMissing(skillId);
        for (const Item* gem : GemsIn(slot, inFile))
            for (const std::string& skillId : gem->attachedSkillIds) AppendIfMissing(skillId);
    }
    if (inFile != nullptr && inFile->HasClassData(id()))
        if (const ClassData* record = inFile->GetClassData(id()))
            for (const MasteryReward& reward : record->GetEarnedRewards(MasteryRewardType::SKILL))
                AppendSkill(SkillFacts::Get(reward.id()));
    // Every active skill before every passive one, each group in the order it arrived.
    std::stable_partition(_skills.begin(), _skills.end(), [](const SkillFacts* inSkill) { return !inSkill->isStatic; });
}

// Starts from the base stats each time, so repeated calls do not pile up. Everything that adds to
// the stats comes first, the percentage boosts follow, and the limits close the calculation.
void PlayerCharacterData::CalculateModifiedStats(const CharacterFileView* inFile) {
    ResetStatsToBase();
    // A member that now holds fewer weapons than before must not keep the old ones' numbers.
    primaryWeaponDamage = secondaryWeaponDamage = 0;
    primaryWeaponCritChance = secondaryWeaponCritChance = 0;
    primaryWeaponCritBonus = secondaryWeaponCritBonus = 0;

    // Counts the weapons found, not the slots: the first becomes the primary even if an earlier
    // weapon slot is empty, and a later one the secondary. The weapon fields take the item's own
    // numbers without its gems, while _stats receives both.
    int weapons = 0;
    for (const EquipmentSlot& slot : _equipmentSlots) {
        if (slot.IsEmpty()) continue;
        const Item* item = GetItem(slot.equipmentId(), inFile);
        if (item == nullptr) {
            if (inFile == nullptr) continue;  // a preview with no file in play wears nothing
            throw std::logic_error("The " + id() + " wears '" + slot.equipmentId() + "', which the file does not hold");
        }
        _stats.Add(item->stats());
        for (const Item* gem : GemsIn(slot, inFile)) _stats.Add(gem->stats());
        if (slot.itemType() == ItemType::WEAPON) {
            bool primary = weapons == 0;
            (primary ? primaryWeaponDamage : secondaryWeaponDamage) = item->stats().Get(Stat::ATK);
            (primary ? primaryWeaponCritChance : secondaryWeaponCritChance) = item->stats().Get(Stat::CRIT_CHANCE);
            (primary ? primaryWeaponCritBonus : secondaryWeaponCritBonus) = item->stats().Get(Stat::CRIT_BONUS);
            ++weapons;
        }
    }

    // Only passive skills count here; an active skill's stats are not added to the member's.
    for (const SkillFacts* skill : _skills)
        if (skill->isStatic && !skill->stats.IsEmpty()) _stats.Add(skill->stats);

    if (curFaction() == Faction::PLAYER && inFile != nullptr) {
        for (const Relic* relic : inFile->GetRelics()) {
            // A STAT relic adds its own stats. A relic of another type raises only the class it
            // targets, with the same amount for HP, MP and ATK.
            if (relic->type() == RelicType::STAT) {
                // A whole-party relic goes to the battle team instead.
                if (!relic->onlyAppliesToParty()) _stats.Add(relic->stats());
            } else if (relic->targetClass() == id()) {
                double amount = relic->GetBoostAmount();
                _stats.Augment(Stat::HP, amount);
                _stats.Augment(Stat::MP, amount);
                _stats.Augment(Stat::ATK, amount);
            }
        }
        if (const PetData* pet = inFile->GetCurrentPet())
            if (!pet->onlyAppliesToParty()) _stats.Add(pet->stats());
        if (inFile->HasClassData(id()))
            if (const ClassData* record = inFile->GetClassData(id())) _stats.Add(record->masteryBonusStats());
    }

    // The boosts are themselves stats summed up above, so they must wait until all sources are in.
    // The general boost goes first and the single ones build on its result: where 10 and then 20
    // percent apply to an ATK of 100, it becomes 110 and then 132, not 130.
    if (_stats.Has(Stat::ALL_STAT_BOOST))
        _stats.BoostAllStandardStatsByPercent(static_cast<double>(_stats.Get(Stat::ALL_STAT_BOOST)));
    if (_stats.Has(Stat::ATK_BOOST))
        _stats.BoostStatByPercent(Stat::ATK, static_cast<double>(_stats.Get(Stat::ATK_BOOST)));
    if (_stats.Has(Stat::MP_BOOST))
        _stats.BoostStatByPercent(Stat::MP, static_cast<double>(_stats.Get(Stat::MP_BOOST)));
    if (_stats.Has(Stat::HP_BOOST))
        _stats.BoostStatByPercent(Stat::HP, static_cast<double>(_stats.Get(Stat::HP_BOOST)));
    // Set after the boosts, so that MP from gear, relics or MP_BOOST does not remain.
    if (HasSkillTrait(SkillTrait::KEEPS_NO_MP)) _stats.Set(Stat::MP, 0);
    _stats.EnforceLimits(this);
}

// Every named prerequisite must have been purchased. Empty entries are skipped, so a class without
// any passes.
bool PlayerCharacterData::SaveFileHasRequiredPrerequisitesToHireClass(const CharacterFileView& inFile,
                                                                      const PlayerCharacterData& inCharacter) {
    for (const std::string& prerequisite : inCharacter.purchasePrerequisites)
        if (!prerequisite.empty() && !inFile.HasPurchase(prerequisite)) return false;
    return true;
}

// A class the file has no record of may be hired; an existing record stands in the way only
// through preventSpawn.
bool PlayerCharacterData::ClassCanBeHiredInTavernBySaveFile(const CharacterFileView& inFile,
                                                            const PlayerCharacterData& inCharacter) {
    if (!inCharacter.canBeHiredInTavern || !SaveFileHasRequiredPrerequisitesToHireClass(inFile, inCharacter))
        return false;
    if (!inFile.HasClassData(inCharacter.id())) return true;
    const ClassData* record = inFile.GetClassData(inCharacter.id());
    return record == nullptr || !record->preventSpawn;
}

// Keeps the order of playerCollection(), and the pointers refer to its prototypes, not to copies.
std::vector<const PlayerCharacterData*> PlayerCharacterData::GetClassesThatCanBeHiredInTavernBySaveFile(
    const CharacterFileView& inFile) {
    std::vector<const PlayerCharacterData*> classes;
    for (const auto& character : playerCollection())
        if (ClassCanBeHiredInTavernBySaveFile(inFile, *character)) classes.push_back(character.get());
    return classes;
}

// Gives a new hire the weapon its class keeps, if the class and the file's flag allow it. The item
// must be in the file by the time stats are calculated, since CalculateModifiedStats throws for
// worn gear the file does not hold.
void PlayerCharacterData::ProcessSpecialHiringSettings(CharacterFileView& inFile, PlayerCharacterData& inCharacter) {
    if (!KeepsHireWeapon(inCharacter, inFile.FlagIsSet(Flag::DARK_LORD_GAVE_SWORD))) return;
    const std::string_view weapon = HireWeaponOf(inCharacter);
    auto owned = inFile.FindItem(weapon);
    // An entry may exist with a quantity of 0, so both cases are tested. A file that already owns
    // the weapon gets no second one.
    if (owned == nullptr || owned->quantity <= 0) inFile.AddItem(weapon, 1);
    inCharacter.EquipSlot("WEAPON_1", std::string(weapon));
    // Comes last so that the counts take in the slot just filled.
    inFile.UpdateEquipCounts();
}

}  // namespace brim
