/*
 * Derives a class's mastery level, stat bonuses and progress texts from its stored experience, and
 * copies looks, loadout and chef menu from a party member into the record. Reward lookups,
 * progress figures and customization checks share the computed level, so after a change of
 * experience they work from the old one until CalculateMasteryLevelAndStatBoost runs. The
 * constructor taking an id and the after-load hook both call it.
 */
#include "model/characters/ClassData.h"

#include <stdexcept>

#include "base/BigInteger.h"
#include "core/locale/Locale.h"
#include "core/services/RuleServices.h"
#include "core/util/NumberFormat.h"
#include "model/characters/ClassTraits.h"
#include "model/characters/PlayerCharacterData.h"

namespace brim {

namespace {

std::string FormatXp(double inXp, const Locale& inTexts) {
    return FormatBigInt(BigInteger::FromDouble(inXp), inTexts, true, 5);
}

}  // namespace

ClassData::ClassData(std::string inCharId) : _characterId(std::move(inCharId)) { CalculateMasteryLevelAndStatBoost(); }

void ClassData::CalculateMasteryLevelAndStatBoost() {
    // The level must come first: GetEarnedRewards reads _masteryLevel, so the other order would
    // collect the rewards of the old level.
    _masteryLevel = MasteryReward::GetLevelNumForXpAmount(_masteryXp);
    // Starting from empty stats keeps repeated calls from piling the boosts on top of the previous
    // ones.
    _masteryBonusStats = Stats();
    for (const MasteryReward& reward : GetEarnedRewards(MasteryRewardType::STAT_BOOST))
        _masteryBonusStats.Augment(reward.id(), reward.value());
}

std::vector<MasteryReward> ClassData::GetEarnedRewards(MasteryRewardType inType) const {
    return MasteryReward::GetEarnedRewardsForClass(_characterId, _masteryLevel, inType);
}

void ClassData::CopyCosmeticsFromCharacterPrototype(const PlayerCharacterData& inData) {
    skin = 1;
    hair = inData.hair;
    accessory = inData.accessory;
    eyes = inData.eyes;
}

void ClassData::CopyLoadoutPreferencesFromClass(const PlayerCharacterData& inData) {
    _loadoutPreferences = inData.GetEquipmentPreferenceList();
    CopyChefMenuChoicesFromClass(inData);
}

// Leaves the record as it was when the class does not cook or the member's menu is empty, so a
// menu captured earlier survives a later loadout copy.
void ClassData::CopyChefMenuChoicesFromClass(const PlayerCharacterData& inData) {
    if (!HasClassTrait(inData, ClassTrait::COOKS_FOR_PARTY) || inData.chefMenuChoices().empty()) return;
    _chefMenuChoices = inData.chefMenuChoices();
    _hasChefMenu = true;
}

void ClassData::ClearLoadoutPreferences() {
    _loadoutPreferences.clear();
    _chefMenuChoices.clear();
    _hasChefMenu = false;
}

std::int32_t ClassData::GetIdOfCurCosmeticType(CosmeticItemType inType) const {
    switch (inType) {
        case CosmeticItemType::HAIR:
            return hair;
        case CosmeticItemType::ACCESSORY:
            return accessory;
        case CosmeticItemType::EYES:
            return eyes;
        case CosmeticItemType::SKIN:
            return skin;
    }
    throw std::invalid_argument("could not locate a cosmetic item of type " + std::string(EnumName(inType)));
}

// The share of the way between two thresholds: with 100 needed for this level, 300 for the next
// and 150 earned, (150 - 100) / (300 - 100) = 0.25. The top level returns first, so no threshold
// beyond it is asked for.
float ClassData::GetPercentProgressToNextMasteryLevel() const {
    if (_masteryLevel == MasteryReward::GetMaxLevel()) return 1.f;
    double current = MasteryReward::GetXPRequiredForLevel(_masteryLevel);
    double next = MasteryReward::GetXPRequiredForLevel(_masteryLevel + 1);
    return static_cast<float>((_masteryXp - current) / (next - current));
}

// The cast drops the fraction before subtracting: 300 needed and 149.6 earned gives 151. Both
// print methods test for the top level before calling this.
std::int32_t ClassData::GetXPUntilNextLevel() const {
    return MasteryReward::GetXPRequiredForLevel(_masteryLevel + 1) - static_cast<std::int32_t>(_masteryXp);
}

std::string ClassData::PrintAbridgedMasteryDataToString() const {
    if (_masteryLevel >= MasteryReward::GetMaxLevel()) return "";
    const Locale& texts = RuleServices::Current().Texts();
    return texts.Get("X_XP_UNTIL_NEXT", {FormatXp(GetXPUntilNextLevel(), texts)});
}

std::string ClassData::PrintMasteryDataToString(bool inIncludeLevel, bool inIncludeTotalXP) const {
    const Locale& texts = RuleServices::Current().Texts();
    std::string text;
    if (inIncludeLevel) text += texts.Get("MASTERY_LEVEL_X", {std::to_string(_masteryLevel)}) + "\n";
    if (inIncludeTotalXP) text += texts.Get("X_TOTAL_XP", {FormatXp(_masteryXp, texts)}) + "\n";
    if (_masteryLevel < MasteryReward::GetMaxLevel())
        text += texts.Get("X_XP_UNTIL_NEXT", {FormatXp(GetXPUntilNextLevel(), texts)});
    return text;
}

std::int32_t ClassData::GetLevelRequiredForMasteryRewardType(MasteryRewardType inType) const {
    const auto& rewards = MasteryReward::GetRewardsForClass(_characterId);
    // Index 0 stands for level 1, so a first match at index 4 returns 5. Null entries are passed
    // over but still count as a level.
    for (std::size_t i = 0; i < rewards.size(); ++i)
        if (rewards[i] && rewards[i]->rewardType() == inType) return static_cast<std::int32_t>(i) + 1;
    return -1;
}

namespace {
// The test for -1 is needed because a class without such a reward would otherwise pass at level 1
// and up.
bool Reached(std::int32_t inRequired, std::int32_t inLevel) { return inRequired != -1 && inLevel >= inRequired; }
}  // namespace

bool ClassData::HasUnlockedEyeCustomization() const {
    return Reached(GetLevelRequiredForMasteryRewardType(MasteryRewardType::CHANGE_EYE_COLOR), _masteryLevel);
}

bool ClassData::HasUnlockedSkinCustomization() const {
    return Reached(GetLevelRequiredForMasteryRewardType(MasteryRewardType::CHANGE_SKIN_COLOR), _masteryLevel);
}

bool ClassData::HasUnlockedDarkLordSkinSelect() const {
    return Reached(GetLevelRequiredForMasteryRewardType(MasteryRewardType::CHANGE_DARK_LORD_SKIN), _masteryLevel);
}

}  // namespace brim
