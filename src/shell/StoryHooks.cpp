/*
 * Fills static hooks with small lambdas, so that story and presentation code can open and question
 * menus without including them. The lambdas capture nothing: each looks up the services when it is
 * called, and so follows whatever menu system or story manager is installed then. Connecting and
 * disconnecting handle the same set of hooks.
 */
#include "shell/StoryHooks.h"

#include <string>

#include "base/EnumNames.h"
#include "engine/scene/GameObject.h"
#include "menus/items/UIMenuItemsNew.h"
#include "menus/party/UIMenuParty.h"
#include "menus/services/UIMenuChoices.h"
#include "menus/shop/UIMenuMakePurchaseNew.h"
#include "presentation/characters/Character.h"
#include "presentation/observer/ObserverServices.h"
#include "story/StoryManager.h"
#include "story/StoryScreens.h"
#include "ui/GameServices.h"
#include "ui/system/UISystem.h"

namespace brim {

namespace {

// The pointer is not tested, so a hook that goes through here may be called only while the
// services are installed and hold a UI system.
UISystem& Menus() { return *GameServices::Get().uiSystem; }

}  // namespace

void ConnectStoryHooks() {
    StoryScreens& story = StoryScreens::Get();
    // A figure in the street shows its talk bubble while the story has something new for it to say.
    Character::npcHasActiveDialogue = [](std::string_view inNpcId) {
        // Unlike the menu hooks, this one also answers when no services or no story manager exist:
        // the figure then has nothing to say.
        StoryManager* manager = GameServices::IsInstalled() ? GameServices::Get().storyManager : nullptr;
        return manager != nullptr && manager->NPCHasActiveDialogue(inNpcId);
    };
    story.openShopOnCategory = [](std::string_view inCategory) {
        Menus().RequestMenu<UIMenuMakePurchaseNew>().DisplayPurchaseCategory(std::string(inCategory), false);
    };
    story.shopCategory = [](GameObject& inShopMenu) {
        // An object without the shop component gives an empty category instead of an error.
        const auto* shop = inShopMenu.GetComponent<UIMenuMakePurchaseNew>();
        return shop ? shop->purchaseCategory : std::string();
    };
    story.featurePurchase = [](GameObject& inShopMenu, std::string_view inPurchaseId) {
        if (auto* shop = inShopMenu.GetComponent<UIMenuMakePurchaseNew>())
            shop->SetFeaturedPurchase(std::string(inPurchaseId));
    };
    story.openStructureChoices = [](std::string_view inStructureId) {
        const std::string id(inStructureId);
        // The structure's id goes both into the menu request and into the making of its choices,
        // so the two must stay the same.
        Menus().RequestMenu<UIMenuChoices>(false, id).GenerateChoicesForStructure(id);
    };
    story.itemMenuMode = [](GameObject& inItemMenu) {
        const auto* items = inItemMenu.GetComponent<UIMenuItemsNew>();
        return items ? std::string(EnumName(items->operationMode())) : std::string();
    };
    story.partyMenuIsOpen = [] { return Menus().GetActiveMenu<UIMenuParty>() != nullptr; };
    story.partyMenuFirstActiveGemSlot = []() -> GameObject* {
        // Null means either that the party menu is not open or that it has no active gem slot; the
        // hook above tells the two apart.
        const UIMenuParty* party = Menus().GetActiveMenu<UIMenuParty>();
        return party ? party->GetFirstActiveGemSlot() : nullptr;
    };
    // The trip's own dialogues (the last boss's change and fall) go through the story director, whose
    // finished dialogue the observer waits for.
    ObserverServices::displayDialogue = [](int inDialogueId) {
        StoryManager* director = GameServices::Get().storyManager;
        // False tells the caller that no dialogue was started, so there is no finish to wait for.
        if (!director) return false;
        director->DisplayDialogueById(inDialogueId);
        return true;
    };
}

// A hook added to ConnectStoryHooks needs its line here as well, or it stays filled after the
// menus are let go.
void DisconnectStoryHooks() {
    Character::npcHasActiveDialogue = nullptr;
    StoryScreens& story = StoryScreens::Get();
    story.openShopOnCategory = nullptr;
    story.shopCategory = nullptr;
    story.featurePurchase = nullptr;
    story.openStructureChoices = nullptr;
    story.itemMenuMode = nullptr;
    story.partyMenuIsOpen = nullptr;
    story.partyMenuFirstActiveGemSlot = nullptr;
    ObserverServices::displayDialogue = nullptr;
}

}  // namespace brim
