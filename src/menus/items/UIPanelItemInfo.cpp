/*
 * Draws one catalogue item on a page, either in full or as undiscovered, and lets the player step
 * through its levels and tick it for the chef. Awake builds the widgets once; after that SetItem
 * fills them, and the level arrows come back to SetItem with a neighbour from the variants list.
 * The tick is written to the save before the signal goes out. Items are held as plain pointers, so
 * they must outlive their time on the page. Cleanup gives the icon back and drops the connections.
 */
#include "menus/items/UIPanelItemInfo.h"

#include "adventure/skills/Skill.h"
#include "core/context/GameContext.h"
#include "core/locale/Locale.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "menus/items/ItemMenuServices.h"
#include "model/items/Item.h"
#include "model/meals/MealData.h"
#include "persistence/save/SaveFile.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/widgets/UICheckbox.h"
#include "ui/widgets/UIIconLoot.h"

namespace brim {

namespace {

constexpr const char* CHEF = "chef";

// Handed to the item's description as a callback to word the skills it mentions. An id with no
// skill behind it is shown as it stands.
std::string DescribeSkill(std::string_view inSkillId) {
    return Skill::Exists(inSkillId) ? Skill::GetSkill(inSkillId).GetNameAndCost() : std::string(inSkillId);
}

// A named text written on the page: no outline, wrapping and shrinking to fit.
UIText& AddPageText(GameObject& inParent, const char* inName, const TextBoxOptions& inOptions) {
    UIText& text = ItemMenus::Builder().AddTextBoxTo(inParent, inOptions);
    text.gameObject.SetName(inName);
    text.SetOutline(false);
    UIBuilder::AllowAutosize(text, true);
    return text;
}

}  // namespace

void UIPanelItemInfo::Awake() {
    UIBuilder& builder = ItemMenus::Builder();
    if (!gameObject.GetComponent<RectTransform>()) gameObject.AddComponent<RectTransform>();
    // Made with no loot yet; SetItem fills it in.
    icon = &builder.AddLootIconTo(gameObject, nullptr, 0, 94);
    icon->DisableInteraction();
    icon->HideQuantity();

    const std::optional<Language> language = ItemMenus::Texts().curLang();
    // Only the stats and description text changes colour with the language. If no language is set,
    // neither comparison holds and the dark ink is used.
    const bool lightFace = language == Language::ZH || language == Language::KO;
    constexpr Color ink = UIPanelItemInfo::PAPER_INK;
    name =
        &AddPageText(gameObject, "Txt Name", {.x = -67, .y = 40, .width = 134, .height = 27, .size = 24, .color = ink});
    rarity = &AddPageText(gameObject, "Txt Rarity",
                          {.x = -100, .y = -22, .width = 200, .height = 20, .size = 21, .color = ink});
    hp = &AddPageText(gameObject, "Txt Hp", {.x = -69, .y = 6, .width = 33, .height = 20, .size = 30, .color = ink});
    atk = &AddPageText(gameObject, "Txt Atk", {.x = -4, .y = 6, .width = 33, .height = 20, .size = 30, .color = ink});
    mp = &AddPageText(gameObject, "Txt Mp", {.x = 60, .y = 6, .width = 33, .height = 20, .size = 30, .color = ink});
    statsAndInfo = &AddPageText(
        gameObject, "Txt Stats And Info",
        {.x = -100, .y = -112, .width = 200, .height = 90, .size = 19, .color = lightFace ? Color::White() : ink});
    statsAndInfo->SetVerticalAlignment(TextVerticalAlign::TOP);

    levelDown = &builder.AddImageButtonTo(gameObject, "arrow_select_2", -83, 52);
    levelDown->gameObject.SetName("Btn Level Down");
    // One sprite serves both arrows; the negative x scale mirrors it for the left one.
    levelDown->transform.SetLocalScale(glm::vec3(-1, 1, 1));
    levelUp = &builder.AddImageButtonTo(gameObject, "arrow_select_2", 83, 52);
    levelUp->gameObject.SetName("Btn Level Up");
    connections += levelDown->onClick.Connect([this] { ClickBtnItemLevelDown(); });
    connections += levelUp->onClick.Connect([this] { ClickBtnItemLevelUp(); });

    ingredient = &builder.AddCheckboxTo(gameObject, TextId{"USE_AS_INGREDIENT"}, -93, -102);
    ingredient->gameObject.SetName("Chk Use As Ingredient");
    ingredient->SetTextArea(182, 16);
    ingredient->txtLabel().SetColor(UIPanelItemInfo::PAPER_INK);
    ingredient->txtLabel().SetOutline(false);
    connections += ingredient->EChanged.Connect([this](UICheckbox&) { OnChkUseAsIngredientChanged(); });
    ingredient->gameObject.SetActive(false);
}

// All four conditions must hold: a resource, allowed in meals, a save loaded, and class data for
// the chef in that save. The null check on the file comes before its use.
bool UIPanelItemInfo::CanBeChefIngredient(const Item& inItem) const {
    std::shared_ptr<SaveFile> file = GameServices::SharedCurrentFile();
    return inItem.IsType(ItemType::RESOURCE) && MealData::IsAllowedMealIngredient(inItem.id()) && file &&
           file->HasClassData(CHEF);
}

void UIPanelItemInfo::SetItem(const Item* inItem) {
    target = inItem;
    // A null item leaves the widgets as last drawn but clears the target, so the arrows and the
    // tick do nothing until another item is set.
    if (!target) return;
    std::shared_ptr<SaveFile> file = GameServices::SharedCurrentFile();
    // Without a save, an item counts as not discovered. This branch must blank or hide whatever
    // the full page fills, since the same widgets are reused from item to item.
    if (!file || !file->HasSeenItem(target->storageId())) {
        icon->Hide();
        name->SetText(ItemMenus::Text("QUESTION_MARKS"));
        for (UIText* each : {rarity, hp, atk, mp}) each->SetText("");
        statsAndInfo->SetText(ItemMenus::Text("ITEM_NOT_DISCOVERED"));
        HideLevelButtons();
        ingredient->gameObject.SetActive(false);
        return;
    }
    // Undoes the Hide of an undiscovered item shown before.
    icon->Show();
    icon->SetItem(*target);
    icon->HideQuantity();
    icon->HideBackingPanel();
    name->SetText(target->name());
    rarity->SetText(target->GetRarityDescription());
    rarity->SetColor(ToColor(GameContext::GetRarityColor(target->rarity())));
    hp->SetText(std::to_string(target->stats().Get("hp")));
    atk->SetText(std::to_string(target->stats().Get("atk")));
    mp->SetText(std::to_string(target->stats().Get("mp")));
    statsAndInfo->SetText(target->GetNonbasicStatsAndDescription(false, true, file.get(), DescribeSkill));

    if (target->IsTypeThatLevelsUp()) {
        // The levels come from the catalogue, not from what the player owns.
        variants = Item::GetAllItemsOfBaseId(target->baseId());
        ShowLevelButtons();
    } else {
        HideLevelButtons();
    }

    const bool chef = CanBeChefIngredient(*target);
    ingredient->gameObject.SetActive(chef);
    // CanBeChefIngredient has already found a save, and the early return above rules out a null
    // one here.
    if (chef) ingredient->SetCheck(file->IsAllowedChefIngredient(target->storageId()));
}

void UIPanelItemInfo::AugmentItemLevelIndex(int inStep) {
    if (!target || variants.empty()) return;
    // The place in the list is found again by level on each click; if no variant has the target's
    // level, counting starts from the first.
    int at = 0;
    for (std::size_t i = 0; i < variants.size(); ++i)
        if (variants[i]->level() == target->level()) {
            at = static_cast<int>(i);
            break;
        }
    const int n = static_cast<int>(variants.size());
    int next = at + inStep;
    // Wraps at both ends: with 4 variants, a step of -1 from index 0 goes to 3, and +1 from 3 goes
    // to 0. Larger steps that overshoot also land on an end, so this suits steps of one.
    if (next < 0) next = n - 1;
    if (next >= n) next = 0;
    SetItem(variants[static_cast<std::size_t>(next)]);
}

void UIPanelItemInfo::ShowLevelButtons() {
    levelDown->gameObject.SetActive(true);
    levelUp->gameObject.SetActive(true);
}

void UIPanelItemInfo::HideLevelButtons() {
    levelDown->gameObject.SetActive(false);
    levelUp->gameObject.SetActive(false);
}

// Copies the checkbox's state into the save under the storage id, while the meal check uses the
// plain id. The signal comes last so that listeners read the updated save.
void UIPanelItemInfo::OnChkUseAsIngredientChanged() {
    if (!target || !MealData::IsAllowedMealIngredient(target->id())) return;
    SaveFile& file = ItemMenus::File();
    if (ingredient->isChecked())
        file.SetItemAsChefIngredient(target->storageId());
    else
        file.UnsetItemAsChefIngredient(target->storageId());
    EChefIngredientUpdated();
}

void UIPanelItemInfo::Cleanup() {
    if (icon) RecycleLootIcon(*icon);
    // Doubles as the mark that cleanup has run: a second call recycles nothing, and OnDestroy
    // skips it altogether.
    icon = nullptr;
    EChefIngredientUpdated.DisconnectAll();
    connections.Clear();
    target = nullptr;
    variants.clear();
}

void UIPanelItemInfo::OnDestroy() {
    if (icon) Cleanup();
}

}  // namespace brim
