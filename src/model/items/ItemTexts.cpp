// What an item is called, how it reads in a tooltip and which pictures show it.

#include <fmt/format.h>

#include "core/locale/Locale.h"
#include "core/services/RuleServices.h"
#include "core/util/NumberFormat.h"
#include "core/util/TextUtils.h"
#include "model/crafting/CraftingRecipe.h"
#include "model/items/Item.h"
#include "model/items/SaveFileView.h"
#include "model/stats/Stat.h"

namespace brim {

namespace {

const Locale& Texts() { return RuleServices::Current().Texts(); }

std::string Lower(std::string_view inText) {
    std::string lower(inText);
    // Goes byte by byte, which suits the plain enum names passed here. The cast to unsigned char
    // is needed because tolower is undefined for negative values other than EOF.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

std::string Highlighted(std::int64_t inValue) {
    return fmt::format("<color=#{0}>{1}</color>", Stats::highlightColor, inValue);
}

}  // namespace

// The key is built from the enumerator's name, so WEAPON reads ITEM_TYPE_WEAPON; renaming an
// enumerator means renaming its text key.
std::string Item::GetName(ItemType inType) { return Texts().Get("ITEM_TYPE_" + std::string(EnumName(inType))); }

std::string Item::GetLocalizedName(AdventureArea inArea) {
    return Texts().Get("AREA_" + std::string(EnumName(inArea)) + "_NAME");
}

std::string Item::name() const {
    std::string text = baseName();
    // Levels below 2 show the bare name. From level 2 on, the level text is made first and then
    // put into a pattern with the name, so a translation decides their order.
    if (_level >= 2) text = Texts().Get("ITEM_NAME_AND_LEVEL", {text, Texts().Get("LV_X", {std::to_string(_level)})});
    return text;
}

std::string Item::baseName() const { return Texts().Get("I" + _baseId + "_NAME"); }

std::string Item::description() const {
    const std::string id = "I" + _baseId + "_DESC";
    // A description is optional: the key is looked for first, and an item without one gives an
    // empty string.
    return Texts().HasKey(id) ? Texts().Get(id) : std::string();
}

std::string Item::GetRarityDescription() const {
    // One text for each pair, as the rarity's word agrees with the type's in most languages.
    return Texts().Get("RARITY_" + std::string(EnumName(_rarity)) + "_" + std::string(EnumName(_itemType)));
}

std::string Item::GetNonbasicStats() const {
    std::string prefix;
    // Only a weapon gets the crit sentence, placed ahead of the other stats. The same flag goes to
    // ToStringFormatted, which so learns that crit has been dealt with.
    const bool critShown = HasCrit() && IsType(ItemType::WEAPON);
    if (critShown)
        prefix = Texts().Get("CRIT_FULL_DESC",
                             {Highlighted(stats().Get(Stat::CRIT_CHANCE)), Highlighted(stats().Get(Stat::CRIT_BONUS))});
    AppendSentence(prefix, stats().ToStringFormatted(true, false, critShown));
    return prefix;
}

std::string Item::GetNonbasicStatsAndDescription(bool inAllowColorHighlights, bool inShowNumberOwned,
                                                 const SaveFileView* inFile,
                                                 const SkillDescriber& inDescribeSkill) const {
    const Locale& texts = Texts();
    std::string text;
    AppendSentence(text, GetNonbasicStats());
    AppendSentence(text, description());

    std::string prevented;
    // Folds the prevented statuses into one list, two at a time: A, B and C become LIST_JOIN(A, B)
    // and then LIST_JOIN of that with C. With none prevented the sentence is left out.
    for (auto [status, flag] : statusEffectToPreventionFlagMap()) {
        if (!FlagIsSet(flag)) continue;
        const std::string name = texts.Get(EnumName(status));
        prevented = prevented.empty() ? name : texts.Get("LIST_JOIN", {prevented, name});
    }
    if (!prevented.empty()) AppendSentence(text, texts.Get("PREVENTS_X", {prevented}));
    // The back attack bonus has a flag of its own outside the status list above, so it gets its
    // own sentence.
    if (FlagIsSet(ItemFlags::PREVENTS_BACK_ATK_BONUS))
        AppendSentence(text, texts.Get("PREVENTS_X", {texts.Get("BACK_ATTACK_BONUS")}));

    // The describer is tested before it is called, so a caller may pass none; the skill's text is
    // then empty.
    for (const std::string& skillId : attachedSkillIds) {
        const std::string skillText = inDescribeSkill ? inDescribeSkill(skillId) : std::string();
        AppendSentence(text, texts.Get("GRANTS:"));
        AppendSentence(text, inAllowColorHighlights ? "<color=yellow>" + skillText + "</color>" : skillText);
    }
    if (HasAGemSlot()) AppendSentence(text, texts.Get("HAS_GEM_SLOT"));
    // Both halves are needed: a spawn rate of 0 alone does not tell that a recipe makes the item.
    if (_spawnRate == 0 && CraftingRecipe::RecipeExistsForItem(_baseId))
        AppendSentence(text, texts.Get("CAN_ONLY_BE_CRAFTED"));
    if (FlagIsSet(ItemFlags::IS_UNIQUE))
        AppendSentence(text,
                       inAllowColorHighlights ? "<color=red>" + texts.Get("UNIQUE") + "</color>" : texts.Get("UNIQUE"));
    // Without a save file the tooltip describes the item alone, with neither stock nor number
    // owned. Both counts go by _id, not _baseId, so they are for this very entry and not for its
    // other levels.
    if (inFile) {
        if (const std::int32_t stocked = inFile->GetNumItemStockedByBlacksmith(_id); stocked > 0)
            AppendSentence(text, texts.GetPlural("SOLD_BY_BLACKSMITH", stocked, {std::to_string(stocked)}));
        if (inShowNumberOwned)
            AppendSentence(text, texts.Get("NUM_OWNED",
                                           {CommaFormatStringNumber(inFile->GetNumItemOwned(_id).ToString(), texts)}) +
                                     ".");
    }
    return text;
}

std::string Item::GetBaseSprite(Gender inGender, const SaveFileView* inFile) const {
    // The dark lord's sword follows the look he was given.
    if ((_id == "99" || _id == "246") && inFile && !inFile->DarkLordSkin().empty() &&
        inFile->DarkLordSkin() != "dark_lord")
        return "i99_" + std::string(inFile->DarkLordSkin());
    // Armor and items of type NONE have one picture for each gender, such as i12_male for base id
    // 12; the other types share i12.
    if (_itemType != ItemType::ARMOR && _itemType != ItemType::NONE) return "i" + _baseId;
    return "i" + _baseId + "_" + Lower(EnumName(inGender));
}

std::string Item::GetIconSprite(const SaveFileView* inFile) const {
    // Built on GetBaseSprite so that a weapon's icon follows the dark lord's look too, as i99_,
    // the look and _icon.
    if (_itemType == ItemType::WEAPON) return GetBaseSprite(Gender::MALE, inFile) + "_icon";
    // Armor skips GetBaseSprite, whose name would carry a gender; its one icon serves both.
    if (_itemType == ItemType::ARMOR) return "i" + _baseId + "_icon";
    return GetBaseSprite(Gender::MALE, inFile);
}

std::string Item::GetAtk1Sprite(Gender inGender) const {
    // Only armor has attack pictures by gender. The dark lord's look plays no part here, as no
    // save file is passed in.
    if (_itemType == ItemType::ARMOR) return "i" + _baseId + "_" + Lower(EnumName(inGender)) + "_atk1";
    return "i" + _baseId + "_atk1";
}

std::string Item::GetAtk2Sprite(Gender inGender) const {
    // Named by the same rule as GetAtk1Sprite, so new pictures must come in matching pairs.
    if (_itemType == ItemType::ARMOR) return "i" + _baseId + "_" + Lower(EnumName(inGender)) + "_atk2";
    return "i" + _baseId + "_atk2";
}

}  // namespace brim
