/*
 * Decides who may join or leave the party and carries the decision out on the save file. Each
 * change runs its check first and returns a refusal before it touches the file. The paid hire adds
 * a gold check, the payment and the remembered options, then goes through the same unpaid hire
 * that other callers can use directly.
 */
#include "progression/tavern/Hiring.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/BigInteger.h"
#include "base/Random.h"
#include "core/context/GameContext.h"
#include "core/ids/GameStat.h"
#include "core/ids/Option.h"
#include "model/characters/ClassData.h"
#include "model/characters/ClassTraits.h"
#include "model/characters/PlayerCharacterData.h"
#include "model/items/Item.h"
#include "model/meals/MealData.h"
#include "persistence/save/SaveFile.h"

namespace brim {

namespace {
// The dinner boy's own outfit and his two weapons, one drawn at random, for a file that dresses nobody.
constexpr std::string_view DINNER_BOY_ARMOR = "171";
constexpr std::string_view DINNER_BOY_WEAPON_A = "172";
constexpr std::string_view DINNER_BOY_WEAPON_B = "173";

// The hire cost is an unsigned 64-bit count: compared and spent as the big integer it is.
BigInteger HireCost(const PlayerCharacterData& inClass) {
    return BigInteger::FromString(std::to_string(inClass.hireCost));
}

// Tops the count up from zero to one and leaves a file that already owns the item as it is.
void GiveIfMissing(SaveFile& ioFile, std::string_view inId) {
    if (ioFile.GetNumItemOwned(inId).IsZero()) ioFile.AddItem(inId, 1);
}
}  // namespace

// Reduces the party to its class ids, so that the file's party and one still being put together
// are judged by the same code.
Verdict CheckJoin(const SaveFile& inFile, const PlayerCharacterData& inClass) {
    std::vector<std::string> party;
    for (const auto& member : inFile.GetParty()) party.push_back(member->id());
    return CheckJoinAmong(party, inClass);
}

Verdict CheckJoinAmong(std::span<const std::string> inPartyClassIds, const PlayerCharacterData& inClass) {
    // Asked first, so a full party answers PARTY_FULL even when the class would also be refused as
    // a second of its kind.
    if (inPartyClassIds.size() >= static_cast<std::size_t>(GameContext::MAX_PARTY_SIZE)) return Refusal{"PARTY_FULL"};
    if (inClass.canOnlyHireOnePerParty && std::ranges::count(inPartyClassIds, inClass.id()) > 0)
        return Refusal{"CAN_ONLY_HIRE_ONE_X", {inClass.name()}};
    return std::nullopt;
}

Verdict CheckHire(const SaveFile& inFile, const PlayerCharacterData& inClass) {
    // A Verdict that holds a value is a refusal, so this branch is taken when joining fails. The
    // gold is looked at only afterwards: a full party is reported before an empty purse.
    if (Verdict refused = CheckJoin(inFile, inClass)) return refused;
    if (!inFile.CanAffordGold(HireCost(inClass))) return Refusal{"NOT_ENOUGH_GOLD"};
    return std::nullopt;
}

HireResult HireIntoParty(SaveFile& ioFile, const PlayerCharacterData& inClass, const HireOptions& inOptions,
                         Random& inDice) {
    if (Verdict refused = CheckJoin(ioFile, inClass)) return {std::move(refused), nullptr};
    // Looks, gear and menu below go onto a copy, which keeps the class passed in unchanged for the
    // next hire.
    auto hired = std::dynamic_pointer_cast<PlayerCharacterData>(inClass.GetCopy());
    if (inOptions.skinColor) {
        hired->SetSkinColor(*inOptions.skinColor);
    } else if (ioFile.HasClassData(inClass.id())) {
        hired->ApplyClassDataCosmetics(*ioFile.GetClassData(inClass.id()), false);
    }
    ioFile.AddPartyMember(hired);

    if (inOptions.equipmentPreferences)
        Item::AutoEquipCharacter(*hired, ioFile.GetItemList(), inOptions.equipmentPreferences, ioFile);

    if (HasClassTrait(*hired, ClassTrait::COOKS_FOR_PARTY)) {
        // Built even when saved choices exist, because its length is the measure they are held to.
        // A list of another length is dropped whole, not trimmed or padded.
        const std::vector<std::string> defaults = MealData::GenerateDefaultChefMenu();
        const bool fits = inOptions.chefMenuChoices && inOptions.chefMenuChoices->size() == defaults.size();
        hired->chefMenuChoices() = fits ? *inOptions.chefMenuChoices : defaults;
    }

    if (ioFile.OptionSetTo(Option::AUTO_EQUIP, static_cast<int>(OptionValue::OFF)) && hired->isDinnerBoy) {
        // Rolled only in this branch, so other hires take no number from the dice here. A roll of
        // 49 gives weapon A, a roll of 50 weapon B.
        const int roll = inDice.Range(0, 100);
        GiveIfMissing(ioFile, DINNER_BOY_ARMOR);
        const std::string_view weapon = roll < 50 ? DINNER_BOY_WEAPON_A : DINNER_BOY_WEAPON_B;
        GiveIfMissing(ioFile, weapon);
        hired->EquipSlot("WEAPON_1", std::string(weapon));
        hired->EquipSlot("ARMOR_1", std::string(DINNER_BOY_ARMOR));
        // EquipSlot is not handed the file, so the file's counts are brought up to date here, once
        // both slots are set.
        ioFile.UpdateEquipCounts();
    }

    PlayerCharacterData::ProcessSpecialHiringSettings(ioFile, *hired);
    ioFile.AugmentGameStat(GameStat::PATRONS_HIRED, 1);
    return {std::nullopt, std::move(hired)};
}

HireOptions CoatCheckOptions(const SaveFile& inFile, const PlayerCharacterData& inClass,
                             bool inUseCoatCheckPreferences) {
    HireOptions options;
    // Needs automatic equipping ON, while the dinner boy's own outfit needs it OFF, so a hire
    // through these options gets one or the other and not both.
    if (!inUseCoatCheckPreferences || !inFile.HasClassData(inClass.id()) ||
        !inFile.OptionSetTo(Option::AUTO_EQUIP, static_cast<int>(OptionValue::ON)))
        return options;
    const ClassData* record = inFile.GetClassData(inClass.id());
    // Borrowed from the file's class record, not copied: the options must be used while that
    // record still stands, as HireFromTavern does at once.
    options.equipmentPreferences = &record->loadoutPreferences();
    options.chefMenuChoices = record->chefMenuChoices();
    return options;
}

HireResult HireFromTavern(SaveFile& ioFile, const PlayerCharacterData& inClass, bool inUseCoatCheckPreferences,
                          std::optional<Rgba> inSkinColor, Random& inDice) {
    if (Verdict refused = CheckHire(ioFile, inClass)) return {std::move(refused), nullptr};
    // Comes after the check and before the hire, so a refused hire costs nothing.
    ioFile.SpendGold(HireCost(inClass));
    HireOptions options = CoatCheckOptions(ioFile, inClass, inUseCoatCheckPreferences);
    // CoatCheckOptions leaves the skin unset, so the patron's own colour is put in afterwards,
    // whether or not remembered gear was found.
    options.skinColor = inSkinColor;
    // CheckHire holds CheckJoin, so the hire that follows the payment is not refused.
    return HireIntoParty(ioFile, inClass, options, inDice);
}

Verdict CheckFire(const SaveFile& inFile, const PlayerCharacterData& inMember) {
    // Membership comes first: a stranger is answered FIRE_NOT_IN_PARTY even when the party has a
    // single member.
    if (!inFile.PartyContainsCharacter(inMember)) return Refusal{"FIRE_NOT_IN_PARTY"};
    if (inFile.GetPartySize() < 2) return Refusal{"FIRE_ONLY_PARTY_MEMBER"};
    return std::nullopt;
}

Verdict Fire(SaveFile& ioFile, const PlayerCharacterData& inMember) {
    if (Verdict refused = CheckFire(ioFile, inMember)) return refused;
    // The check has shown that inMember is the party's own object, so nothing reads it after the
    // removal.
    ioFile.RemovePartyMember(inMember);
    ioFile.AugmentGameStat(GameStat::PATRONS_FIRED, 1);
    return std::nullopt;
}

Verdict CheckRefreshTavern(const SaveFile& inFile) {
    if (!inFile.CanAffordGold(inFile.GetTavernRefreshCostForCurParty())) return Refusal{"NOT_ENOUGH_GOLD"};
    return std::nullopt;
}

Verdict RefreshTavern(SaveFile& ioFile) {
    if (Verdict refused = CheckRefreshTavern(ioFile)) return refused;
    ioFile.SpendGold(ioFile.GetTavernRefreshCostForCurParty());
    // DrawPatrons stores the size of each room as the limit for the next one. Without this step
    // the gold would be spent and the new room could still seat no more than the old.
    ioFile.ClearPatronLimit();
    ioFile.AugmentGameStat(GameStat::BEDS_USED, 1);
    return std::nullopt;
}

}  // namespace brim
