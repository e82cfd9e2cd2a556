// The party, the unlocked classes and their looks, what the party wears, the saved presets and the
// slot's own nectar scripts.

#include <algorithm>
#include <stdexcept>

#include "base/Trace.h"
#include "core/context/GameContext.h"
#include "core/util/AmountMath.h"
#include "persistence/save/SaveFile.h"

namespace brim {

// Manages who is in the party and what follows from it: equip counts, class-bound items, class
// looks, team presets and nectar scripts. Members are told apart by address, so two of the same
// class stay distinct. Removing, clearing or trimming members recounts what is worn and then takes
// back items tied to a class that has left. Class records hold the chosen looks, which the sync
// methods copy onto hired members. Adding beyond the maximum party size throws.
void SaveFile::AddPartyMember(std::shared_ptr<PlayerCharacterData> inCharacter) {
    if (party.size() >= static_cast<std::size_t>(GameContext::MAX_PARTY_SIZE))
        throw std::length_error("Tried to exceed max party size of " + std::to_string(GameContext::MAX_PARTY_SIZE));
    party.push_back(std::move(inCharacter));
}

// Turns a plain reference into the shared owner held by the party. A copy of a member is not
// found, even with equal contents, and gives nullptr.
std::shared_ptr<PlayerCharacterData> SaveFile::FindMember(const PlayerCharacterData& inCharacter) const {
    for (const auto& member : party)
        if (member.get() == &inCharacter) return member;
    return nullptr;
}

void SaveFile::RemovePartyMember(const PlayerCharacterData& inCharacter) {
    std::erase_if(party, [&](const auto& member) { return member.get() == &inCharacter; });
    UpdateEquipCounts();
    RemoveSpecialEquipment();
}

void SaveFile::SwitchPartyMembers(const PlayerCharacterData& inFirst, const PlayerCharacterData& inSecond) {
    auto positionOf = [&](const PlayerCharacterData& inCharacter) -> std::size_t {
        for (std::size_t i = 0; i < party.size(); ++i)
            if (party[i].get() == &inCharacter) return i;
        return 0;
    };
    // positionOf falls back to 0, which would index past the end of an empty party, so this check
    // has to come before the swap.
    if (party.empty()) return;
    std::swap(party[positionOf(inFirst)], party[positionOf(inSecond)]);
}

void SaveFile::DeleteParty() {
    party.clear();
    UpdateEquipCounts();
    RemoveSpecialEquipment();
}

// Members are dropped from the end, so the earliest ones stay: five members with a limit of 3 lose
// the last two. A limit of zero or less empties the party.
void SaveFile::TrimPartyForArena(std::int32_t inLargestSize) {
    while (!party.empty() && static_cast<std::int32_t>(party.size()) > inLargestSize) party.pop_back();
    UpdateEquipCounts();
    RemoveSpecialEquipment();
}

bool SaveFile::PartyContainsCharacter(const PlayerCharacterData& inCharacter) const {
    return FindMember(inCharacter) != nullptr;
}

bool SaveFile::PartyContainsCharacterClass(std::string_view inClassId) const {
    return std::any_of(party.begin(), party.end(), [&](const auto& member) { return member->id() == inClassId; });
}

bool SaveFile::PartyContainsCharacterWithTwoAccessorySlots() const {
    return std::any_of(party.begin(), party.end(), [](const auto& member) { return member->CanEquipTwoAccessories(); });
}

bool SaveFile::HasPartyMemberWithSlottedItemEquipped() const {
    return std::any_of(party.begin(), party.end(),
                       [this](const auto& member) { return member->HasSlottedItemEquipped(this); });
}

// Counts are rebuilt from zero and not adjusted, so calling this again gives the same result. Each
// filled slot adds one for its equipment and one for each gem in it; an id without an item entry
// is passed over. Call it after any change to the members or their slots.
void SaveFile::UpdateEquipCounts() {
    for (const auto& item : items) item->equipCount = 0;
    auto count = [this](const std::string& inId) {
        if (Item* item = FindItemEntry(inId)) ++item->equipCount;
    };
    for (const auto& member : party) {
        for (const EquipmentSlot& slot : member->equipmentSlots()) {
            if (slot.IsEmpty()) continue;
            count(slot.equipmentId());
            for (const std::string& gem : slot.gemIds())
                if (!gem.empty()) count(gem);
        }
    }
}

void SaveFile::RemoveSpecialEquipment() {
    // Item "99" goes back when no dark_lord is left in the party, unless the flag records that he
    // gave it away. One piece is removed per call.
    if (!PartyContainsCharacterClass("dark_lord") && OwnedQuantity("99") >= 1 && !FlagIsSet(Flag::DARK_LORD_GAVE_SWORD))
        RemoveItem("99", 1);
    if (!PartyContainsCharacterClass("chef") && OwnedQuantity("178") >= 1) RemoveItem("178", 1);
}

// The better of the two dungeon records is halved with the fraction dropped, then multiplied by
// the party size, plus a base of 20. With records 45 and 30 and a party of 3 this is 3 * 22 + 20 =
// 86.
BigInteger SaveFile::GetTavernRefreshCostForPartySize(std::int32_t inPartySize) const {
    const std::int32_t highest = std::max(AsInt(GetHighestLevelCompleted(DungeonId::CASTLE)),
                                          AsInt(GetHighestLevelCompleted(DungeonId::PRIMAL)));
    return BigInteger(std::int64_t{inPartySize}) * (highest / 2) + 20;
}

// A class that already has a record is left alone, so looks the player has chosen are not reset to
// the prototype's.
void SaveFile::AddClassData(std::string_view inClassId) {
    if (HasClassData(inClassId)) return;
    auto record = std::make_shared<ClassData>(std::string(inClassId));
    record->CopyCosmeticsFromCharacterPrototype(PlayerCharacterData::GetPlayerData(inClassId));
    classData.push_back(std::move(record));
}

bool SaveFile::HasClassData(std::string_view inClassId) const {
    return std::any_of(classData.begin(), classData.end(),
                       [&](const auto& c) { return c->characterId() == inClassId; });
}

const ClassData* SaveFile::GetClassData(std::string_view inClassId) const {
    // Borrows the other overload so that the search and the warning exist once. The cast relies on
    // that overload changing no member; keep it that way.
    return const_cast<SaveFile*>(this)->GetClassData(inClassId);
}

// The record stays owned by classData, so the pointer must not outlive it. A missing class is
// logged and gives nullptr, which callers have to check.
ClassData* SaveFile::GetClassData(std::string_view inClassId) {
    for (const auto& record : classData)
        if (record->characterId() == inClassId) return record.get();
    Trace::Format("WARNING!! CLASS DATA FOR {} WAS REQUESTED BUT DOES NOT EXIST", inClassId);
    return nullptr;
}

void SaveFile::SyncCosmeticItemsForPartyMembersOfClass(std::string_view inClassId) {
    // Searches by itself and does not call GetClassData, so a class without a record ends quietly
    // here with no warning in the log.
    const ClassData* record = nullptr;
    for (const auto& c : classData)
        if (c->characterId() == inClassId) record = c.get();
    if (!record) return;
    // Eyes, hair, accessory and skin alike: a skin chosen in the wardrobe must reach those already hired.
    for (const auto& member : party)
        if (member->id() == inClassId) member->ApplyClassDataCosmetics(*record, false);
}

void SaveFile::SyncCosmeticItemsForParty() {
    for (const auto& member : party)
        if (HasClassData(member->id())) SyncCosmeticItemsForPartyMembersOfClass(member->id());
}

const Stats* SaveFile::GetMasteryStatBonusesForClass(std::string_view inClassId) const {
    for (const auto& record : classData)
        if (record->characterId() == inClassId) return &record->masteryBonusStats();
    return nullptr;
}

namespace {
// Turns a slot number counted from 1 into a list position counted from 0: slot 3 becomes 2. A
// number outside 1 to NUM_TEAM_LOADOUTS falls back to position 0, the first preset.
std::size_t LoadoutEntry(std::int32_t inSlot) {
    return inSlot < 1 || inSlot > SaveFile::NUM_TEAM_LOADOUTS ? 0 : static_cast<std::size_t>(inSlot - 1);
}
}  // namespace

std::shared_ptr<TeamLoadout> SaveFile::GetTeamLoadout(std::int32_t inSlot) const {
    const std::size_t entry = LoadoutEntry(inSlot);
    // The list may still be shorter than the number of slots, since only SetTeamLoadout grows it
    // here. A position beyond its end reads as an empty preset.
    return entry < teamLoadouts.size() ? teamLoadouts[entry] : nullptr;
}

void SaveFile::SetTeamLoadout(std::int32_t inSlot, std::shared_ptr<TeamLoadout> inLoadout) {
    // Grows the list to full size before indexing; the new entries are null, which GetTeamLoadout
    // returns as no preset.
    if (teamLoadouts.size() < NUM_TEAM_LOADOUTS) teamLoadouts.resize(NUM_TEAM_LOADOUTS);
    teamLoadouts[LoadoutEntry(inSlot)] = std::move(inLoadout);
}

bool SaveFile::TeamLoadoutSlotIsUnlocked(std::int32_t inSlot) const {
    if (inSlot == 1) return true;
    if (inSlot < 2 || inSlot > NUM_TEAM_LOADOUTS) return false;
    // Slot 2 is kept in flag 37, slot 3 in flag 38 and so on. UnlockTeamLoadoutSlot uses the same
    // offset, so both must change together. Slot 1 has no flag and is open from the start.
    return FlagIsSet(inSlot + 35);
}

void SaveFile::UnlockTeamLoadoutSlot(std::int32_t inSlot) {
    if (inSlot >= 2 && inSlot <= NUM_TEAM_LOADOUTS) SetFlag(inSlot + 35, true);
}

void SaveFile::UnlockAllTeamLoadoutSlots() {
    for (std::int32_t slot = 2; slot <= NUM_TEAM_LOADOUTS; ++slot) UnlockTeamLoadoutSlot(slot);
}

// The list and the caller share one object, so edits through the returned pointer change the
// script in the slot.
std::shared_ptr<NectarScript> SaveFile::AddNewNectarScriptWithName(std::string inName) {
    auto script = std::make_shared<NectarScript>(std::move(inName), GetNextNectarScriptId());
    script->AddDefaultTrigger();
    nectarScripts.push_back(script);
    return script;
}

std::shared_ptr<NectarScript> SaveFile::GetNectarScriptById(std::int32_t inId) const {
    for (const auto& script : nectarScripts)
        if (script->id == inId) return script;
    return nullptr;
}

void SaveFile::DeleteNectarScript(const NectarScript& inScript) {
    // Class records that use the script let go of its id first, so none is left pointing at a
    // deleted script. The order also matters because the erase may destroy inScript, whose id is
    // read here.
    for (const auto& record : classData)
        if (record->customNectarScriptId() == inScript.id) record->UnsetCustomNectarScriptId();
    std::erase_if(nectarScripts, [&](const auto& script) { return script.get() == &inScript; });
}

std::int32_t SaveFile::GetMaxNectarScripts() const {
    // Starts at 10 and adds the value of each earned reward: two rewards worth 5 each give 20.
    std::int32_t limit = 10;
    for (const GuildReward* reward :
         GuildReward::GetEarnedRewardsOfTypeForFile(GuildRewardType::NECTAR_SCRIPT_LIMIT_INCREASE, *this))
        limit = AddWithOverflowCheck(limit, reward->rewardValueAsInt());
    return limit;
}

}  // namespace brim
