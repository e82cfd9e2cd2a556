/*
 * Keeps the rules for pricing, opening, filling and hiring from a file's saved-party slots.
 * UnlockSlot, SaveParty and Hire first run their matching check and hand back its refusal before
 * they touch the file; an empty Verdict means the action went through. CaptureParty turns the
 * standing party into a TeamLoadout by position, and Hire walks that same member array to rebuild
 * it, skipping empty places. Hire's steps depend on their order: check, payment, removal of the
 * old party, the members, the pet, and last the event.
 */
#include "progression/tavern/TeamLoadouts.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "core/context/GameContext.h"
#include "core/events/GlobalEventQueue.h"
#include "core/ids/GlobalEvent.h"
#include "core/services/RuleServices.h"
#include "model/characters/ClassData.h"
#include "model/characters/ClassTraits.h"
#include "model/characters/PlayerCharacterData.h"
#include "persistence/save/SaveFile.h"
#include "persistence/save/TeamLoadout.h"
#include "progression/tavern/Hiring.h"

namespace brim::TeamLoadouts {

namespace {

// Takes the text only if the whole of it is one number that fits 32 bits. "12" gives 12, while
// "12a" stops at the "a" short of the end and gives nothing, as do empty text and a number too
// large.
std::optional<std::int32_t> ParseWhole(const std::string& inText) {
    std::int32_t value = 0;
    const char* end = inText.data() + inText.size();
    const auto [at, error] = std::from_chars(inText.data(), end, value);
    if (inText.empty() || error != std::errc() || at != end) return std::nullopt;
    return value;
}

}  // namespace

// The price grows a thousandfold from slot 2 to 3, then fiftyfold, then twentyfold. Slot 1 has no
// case and throws like an unknown number, so ask whether a slot is open before asking its price.
BigInteger SlotGoldPrice(std::int32_t inSlot) {
    switch (inSlot) {
        case 2:
            return BigInteger(std::int64_t{1'000'000});
        case 3:
            return BigInteger(std::int64_t{1'000'000'000});
        case 4:
            return BigInteger(std::int64_t{50'000'000'000});
        case 5:
            return BigInteger(std::int64_t{1'000'000'000'000});
        default:
            throw std::invalid_argument("team loadout slot " + std::to_string(inSlot) + " has no price");
    }
}

// The six is fixed, so a loadout of two members costs the same as a full one.
BigInteger HireCost(const SaveFile& inFile) {
    const BigInteger cost = inFile.GetTavernRefreshCostForPartySize(6);
    const BigInteger floor(GameContext::RECRUITER_MIN_HIRE_COST_IN_GOLD);
    return cost < floor ? floor : cost;
}

// The open test comes first so that nothing is paid for a slot already open. With caps the slot
// number matters to that test alone; with gold, a number outside 2 to 5 that the file does not
// report as open makes SlotGoldPrice throw instead of giving a refusal.
Verdict CheckUnlockSlot(const SaveFile& inFile, std::int32_t inSlot, PaidWith inPayment) {
    if (inFile.TeamLoadoutSlotIsUnlocked(inSlot)) return Refusal{"LOADOUT_SLOT_OPEN_ALREADY"};
    if (inPayment == PaidWith::CAPS) {
        if (!inFile.CanAffordCaps(CAPS_FOR_ALL_SLOTS)) return Refusal{"NOT_ENOUGH_CAPS"};
        return std::nullopt;
    }
    if (!inFile.CanAffordGold(SlotGoldPrice(inSlot))) return Refusal{"NOT_ENOUGH_GOLD"};
    return std::nullopt;
}

Verdict UnlockSlot(SaveFile& ioFile, std::int32_t inSlot, PaidWith inPayment) {
    if (Verdict refused = CheckUnlockSlot(ioFile, inSlot, inPayment)) return refused;
    if (inPayment == PaidWith::CAPS) {
        ioFile.SpendCaps(CAPS_FOR_ALL_SLOTS);
        ioFile.UnlockAllTeamLoadoutSlots();
        return std::nullopt;
    }
    // Priced by the same function and slot as in the check, so the sum tested is the sum spent.
    ioFile.SpendGold(SlotGoldPrice(inSlot));
    ioFile.UnlockTeamLoadoutSlot(inSlot);
    return std::nullopt;
}

Verdict CheckSaveParty(const SaveFile& inFile, std::int32_t inSlot) {
    if (!inFile.TeamLoadoutSlotIsUnlocked(inSlot)) return Refusal{"LOADOUT_SLOT_LOCKED"};
    if (inFile.GetParty().empty()) return Refusal{"CANT_SAVE_EMPTY_PARTY"};
    return std::nullopt;
}

std::shared_ptr<TeamLoadout> CaptureParty(const SaveFile& inFile, std::string inName) {
    auto loadout = std::make_shared<TeamLoadout>();
    loadout->name = std::move(inName);
    loadout->petId = inFile.curPetId;
    const auto& party = inFile.GetParty();
    // Stops at the shorter of the two sizes: members beyond the loadout's places are left out, and
    // places beyond the party keep their initial state.
    for (std::size_t i = 0; i < party.size() && i < loadout->members.size(); ++i) {
        const PlayerCharacterData& member = *party[i];
        auto entry = std::make_shared<ClassEquipmentPreferences>(member.id());
        entry->loadoutPreferences = member.GetEquipmentPreferenceList();
        // Stored for cooks alone; Hire takes an empty list to mean that there are no meals to pass
        // on.
        if (HasClassTrait(member, ClassTrait::COOKS_FOR_PARTY)) entry->chefMenuChoices = member.chefMenuChoices();
        const ClassData* record = inFile.GetClassData(member.id());
        // A negative id counts as no script, while 0 is a real one. The number is kept as text, so
        // 7 becomes "7", and Hire reads it back through ParseWhole.
        if (record && record->customNectarScriptId() >= 0)
            entry->customNectarScriptId = std::to_string(record->customNectarScriptId());
        loadout->members[i] = std::move(entry);
    }
    return loadout;
}

Verdict SaveParty(SaveFile& ioFile, std::int32_t inSlot, std::string inName) {
    if (Verdict refused = CheckSaveParty(ioFile, inSlot)) return refused;
    ioFile.SetTeamLoadout(inSlot, CaptureParty(ioFile, std::move(inName)));
    return std::nullopt;
}

// Makes two passes over the members, so a missing nectar in the last place is reported ahead of a
// party that could not stand together. Gold is looked at last. Nothing is changed here, which lets
// the desk ask as often as it likes.
Verdict CheckHire(const SaveFile& inFile, const TeamLoadout& inLoadout, bool inPayWithGold) {
    for (const auto& member : inLoadout.members) {
        if (!member) continue;
        const PlayerCharacterData& prototype = PlayerCharacterData::GetPlayerData(member->classId);
        if (!PlayerCharacterData::SaveFileHasRequiredPrerequisitesToHireClass(inFile, prototype))
            return Refusal{"MISSING_NECTARS"};
    }
    // The members join an empty party one by one: each must find the place that CheckJoin asks for.
    std::vector<std::string> joined;
    for (const auto& member : inLoadout.members) {
        if (!member) continue;
        const PlayerCharacterData& prototype = PlayerCharacterData::GetPlayerData(member->classId);
        if (Verdict refused = CheckJoinAmong(joined, prototype)) return refused;
        // Added after the member has passed, so that each is judged against those before it: the
        // first meets an empty list, the third meets two ids.
        joined.push_back(prototype.id());
    }
    if (inPayWithGold && !inFile.CanAffordGold(HireCost(inFile))) return Refusal{"NOT_ENOUGH_GOLD"};
    return std::nullopt;
}

Verdict Hire(SaveFile& ioFile, const TeamLoadout& inLoadout, bool inPayWithGold, Random& inDice) {
    if (Verdict refused = CheckHire(ioFile, inLoadout, inPayWithGold)) return refused;
    if (inPayWithGold) ioFile.SpendGold(HireCost(ioFile));
    // The check counted places from an empty party, so the old one has to go before the first
    // member is hired.
    ioFile.DeleteParty();
    for (const auto& member : inLoadout.members) {
        if (!member) continue;
        const PlayerCharacterData& prototype = PlayerCharacterData::GetPlayerData(member->classId);
        // The options point into the loadout's own member rather than holding a copy, so the
        // loadout must stay alive and unchanged while HireIntoParty runs.
        HireOptions options{.equipmentPreferences = &member->loadoutPreferences};
        if (!member->chefMenuChoices.empty()) options.chefMenuChoices = &member->chefMenuChoices;
        // CheckHire found each a place in the emptied party; a refusal here is a fault half way.
        if (Verdict refused = HireIntoParty(ioFile, prototype, options, inDice).refusal) return refused;
        // The script is set on the file's class record, not on the hired member. Text that is no
        // whole number, a script the file no longer has or a missing class record leaves the
        // record as it is, and the hire goes on.
        const auto script = ParseWhole(member->customNectarScriptId);
        if (script && ioFile.GetNectarScriptById(*script))
            if (ClassData* record = ioFile.GetClassData(member->classId)) record->SetCustomNectarScriptId(*script);
    }
    if (!inLoadout.petId.empty() && ioFile.HasPetData(inLoadout.petId)) ioFile.EquipPet(inLoadout.petId);
    // Comes after the members and the pet, so that a listener reading the file on this event finds
    // the new party complete.
    RuleServices::Current().Bus().BroadcastEvent(GlobalEvent::PARTY_ORDER_CHANGED);
    return std::nullopt;
}

}  // namespace brim::TeamLoadouts
