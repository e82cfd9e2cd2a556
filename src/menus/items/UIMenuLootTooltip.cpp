#include "menus/items/UIMenuLootTooltip.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/scene/GameObject.h"
#include "menus/items/ItemMenuServices.h"
#include "menus/items/UIMenuRecipeBreakdown.h"
#include "menus/items/UIPanelLootTooltip.h"
#include "model/crafting/CraftingRecipe.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/system/UISystem.h"

namespace brim {

void UIMenuLootTooltip::OpenFor(const Loot& inLoot) {
    ItemMenus::Menus().RequestMenu<UIMenuLootTooltip>().SetTooltipTarget(inLoot);
}

void UIMenuLootTooltip::Awake() {
    UIManager::Awake();
    AddBacking(0);
    AllowBackingToClose();
    if (GlobalEventQueue* bus = GameServices::Get().globalEventQueue) {
        bus->AddListener(*this);
        listening = true;
    }
}

void UIMenuLootTooltip::SetTooltipTarget(const Loot& inLoot) {
    loot = inLoot;
    RectTransform& holder = ItemMenus::Builder().AddElementTo(gameObject, "tooltip", 0, 0, {258, 150});
    card = &holder.gameObject.AddComponent<UIPanelLootTooltip>();
    card->SetLoot(inLoot);
    if (inLoot.lootType() != LootType::CRAFTING_RECIPE) return;
    // A recipe dims the screen behind it (the menu's own backing, not the card's), so the card stays
    // solid and the list under it does not read through.
    SetBackingAlpha(0.85f);
    requirements = ItemMenus::Builder().AddTextButtonTo(gameObject, TextId{"ITEM_REQUIREMENTS"},
                                                        {.x = 0, .y = -80, .width = 170, .height = 30, .size = 30});
    connections += requirements.button->onClick.Connect([this] { ClickBtnItemRequirements(); });
}

void UIMenuLootTooltip::ClickBtnItemRequirements() {
    if (!loot) return;
    const CraftingRecipe& recipe = CraftingRecipe::GetRecipe(loot->id());
    ItemMenus::Menus().RequestMenu<UIMenuRecipeBreakdown>().SetRequirementsBundle(recipe.ingredients());
}

void UIMenuLootTooltip::ReceiveGlobalEvent(GlobalEventName inEvent, GameObject*, std::span<const std::string>) {
    // The story takes the screen: a tooltip left standing would cover what its arrow points at, and with
    // the pointer held to that one control it could never be closed.
    if (inEvent == GlobalEvent::NPC_DIALOGUE_REQUESTED || inEvent == GlobalEvent::TUTORIAL_ARROW_REQUESTED) Withdraw();
}

void UIMenuLootTooltip::ReleaseCard() {
    if (card) card->Cleanup();
}

void UIMenuLootTooltip::Withdraw() {
    if (withdrawRequested) return;
    ReleaseCard();  // the icon goes back to its pool before the menu goes
    UIManager::Withdraw();
}

void UIMenuLootTooltip::Cleanup() {
    UIManager::Cleanup();
    loot.reset();
    ReleaseCard();
    if (listening && GameServices::Get().globalEventQueue) GameServices::Get().globalEventQueue->RemoveListener(*this);
    listening = false;
}

}  // namespace brim
