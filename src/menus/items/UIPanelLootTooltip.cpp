/*
 * Fills one card from either an item or a loot line. Awake builds the widgets once, and later
 * calls only rewrite their content. Item and recipe loot goes through SetItem first and is then
 * adjusted, while currency blanks the fields that only an item has. The shared item pointer is the
 * card's memory of what it shows, and the owned count is worked out from it.
 */
#include "menus/items/UIPanelLootTooltip.h"

#include "adventure/skills/Skill.h"
#include "core/context/GameContext.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "menus/items/ItemMenuServices.h"
#include "model/items/Item.h"
#include "persistence/save/SaveFile.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/widgets/UIIconLoot.h"
#include "ui/widgets/UIPanelBasicStats.h"

namespace brim {

namespace {

// An id that names no known skill is shown as it stands, so the description still gets some text
// in its place.
std::string DescribeSkill(std::string_view inSkillId) {
    return Skill::Exists(inSkillId) ? Skill::GetSkill(inSkillId).GetNameAndCost() : std::string(inSkillId);
}

}  // namespace

void UIPanelLootTooltip::Awake() {
    UIBuilder& builder = ItemMenus::Builder();
    // The rectangle is added only when the object has none, so a card can be placed on an object
    // that was already laid out.
    if (!gameObject.GetComponent<RectTransform>()) gameObject.AddComponent<RectTransform>();
    backing = &builder.AddPanelTo(gameObject, 6, 0, 0, 258, 150);
    icon = &builder.AddLootIconTo(gameObject, nullptr, -85, 30);
    icon->DisableInteraction();
    name = &builder.AddTextBoxTo(
        gameObject, {.x = -57, .y = 39, .width = 168, .height = 20, .size = 19, .align = TextAlignment::Left});
    name->gameObject.SetName("Txt Name");
    UIBuilder::AllowAutosize(*name);
    category = &builder.AddTextBoxTo(
        gameObject, {.x = -57, .y = 27, .width = 168, .height = 15, .size = 15, .align = TextAlignment::Left});
    category->gameObject.SetName("Txt Category");
    UIBuilder::AllowAutosize(*category);
    basicStats = &UIPanelBasicStats::AddTo(gameObject, -57, 17);
    // The stats stay hidden until the first item arrives; a card that has only ever shown currency
    // never turns them on.
    basicStats->gameObject.SetActive(false);
    statsAndInfo = &builder.AddTextBoxTo(
        gameObject, {.x = -107, .y = -45, .width = 213, .height = 51, .size = 15, .align = TextAlignment::Left});
    statsAndInfo->gameObject.SetName("Txt Stats And Info");
    statsAndInfo->SetVerticalAlignment(TextVerticalAlign::TOP);
    statsAndInfo->SetRichText(true);
    UIBuilder::AllowAutosize(*statsAndInfo, true);
    numOwned = &builder.AddTextBoxTo(gameObject, {.x = -107,
                                                  .y = -59,
                                                  .width = 170,
                                                  .height = 15,
                                                  .size = 15,
                                                  .align = TextAlignment::Left,
                                                  .color = ItemMenus::YELLOW});
    numOwned->gameObject.SetName("Txt Num Owned");
    UIBuilder::AllowAutosize(*numOwned);
}

void UIPanelLootTooltip::SetItem(std::shared_ptr<const Item> inItem) {
    item = std::move(inItem);
    // A null item drops the stored one but leaves the texts and icon as they were, so hiding the
    // card is the caller's business.
    if (!item) return;
    name->SetText(item->name());
    category->SetText(item->GetRarityDescription());
    category->SetColor(ToColor(GameContext::GetRarityColor(item->rarity())));
    basicStats->gameObject.SetActive(true);
    basicStats->ShowStats(item->stats(), false, false);
    statsAndInfo->SetText(
        item->GetNonbasicStatsAndDescription(true, false, GameServices::SharedCurrentFile().get(), DescribeSkill));
    UpdateNumOwned(false);
    icon->SetItem(*item);
    icon->HideQuantity();
}

// Rewrites only the count line, so it can be called after a purchase without refilling the card.
// Plating is tested first and wins over the all-levels request. Without a current file the count
// is zero.
void UIPanelLootTooltip::UpdateNumOwned(bool inIncludeAllLevels) {
    if (!item) return;
    std::shared_ptr<SaveFile> file = GameServices::SharedCurrentFile();
    if (item->IsPlated()) {
        // A plated item is one of a kind: it shows its number instead of a count.
        const std::string& id = item->id();
        std::vector<std::string> parts;
        std::size_t start = 0;
        // Splits the id at its underscores, and the line after the loop adds what follows the last
        // one. An id such as "a_b_c_17" gives four parts and shows "#17"; one with fewer than four
        // parts is shown whole after the sign.
        for (std::size_t at; (at = id.find('_', start)) != std::string::npos; start = at + 1)
            parts.push_back(id.substr(start, at - start));
        parts.push_back(id.substr(start));
        numOwned->SetText("#" + (parts.size() >= 4 ? parts[3] : id));
        return;
    }
    // The total over all levels is looked up by the base id. Types that do not level up fall
    // through to the count for their exact id, even when all levels were asked for.
    if (inIncludeAllLevels && item->IsTypeThatLevelsUp()) {
        const std::int64_t all = file ? file->GetNumItemOwnedOfAllLevels(item->baseId()) : 0;
        numOwned->SetText(ItemMenus::Text("NUM_OWNED_ALL_LEVELS", {ItemMenus::Number(BigInteger(all))}));
        return;
    }
    const BigInteger owned = file ? file->GetNumItemOwned(item->id()) : BigInteger(0);
    numOwned->SetText(ItemMenus::Text("NUM_OWNED", {ItemMenus::Number(owned)}));
}

void UIPanelLootTooltip::SetLoot(const Loot& inLoot) {
    switch (inLoot.lootType()) {
        case LootType::CURRENCY:
            // With no item stored, a later UpdateNumOwned returns at once and cannot write a count
            // over the emptied line.
            item.reset();
            name->SetText(Loot::AmountText(inLoot.id(), inLoot.quantity, ItemMenus::Number(inLoot.quantity)));
            category->SetText("");
            basicStats->ClearStats();
            statsAndInfo->SetText("");
            numOwned->SetText("");
            icon->SetLoot(inLoot);
            icon->HideQuantity();
            return;
        case LootType::ITEM:
        case LootType::CRAFTING_RECIPE: {
            std::shared_ptr<Item> shown = Item::GetItem(inLoot.id()).GetCopy();
            SetItem(shown);
            // Comes after SetItem, which has just put the plain item on the icon, so that the loot
            // line has the last word there.
            icon->SetLoot(inLoot);
            icon->HideQuantity();
            if (inLoot.lootType() == LootType::CRAFTING_RECIPE) {
                backing->SetSprite(ItemMenus::Builder().GetUISprite("panel_backing_recipe"));
                // This has to follow SetItem, because that call writes the owned count into the
                // same text.
                numOwned->SetText(ItemMenus::Text("RECIPE"));
                numOwned->SetColor(ToColor(GameContext::COLOR_RARE));
            }
            return;
        }
    }
}

// Clearing the pointer after the icon is recycled makes a second call harmless, so the owner's
// call and OnDestroy can both happen. Do not fill the card again afterwards: the setters use the
// icon without a check.
void UIPanelLootTooltip::Cleanup() {
    item.reset();
    if (icon) RecycleLootIcon(*icon);
    icon = nullptr;
}

void UIPanelLootTooltip::OnDestroy() { Cleanup(); }

}  // namespace brim
