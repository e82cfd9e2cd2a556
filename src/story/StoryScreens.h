#pragma once
// StoryScreens: what the story director and the quest manager need of screens that live beside them or
// above them (the shop, the structure services, the item and party menus, the quest menus, the head-up
// display) and of the outside services. The story cannot include those screens, so the shell joins them
// here once at start-up; a hook nobody joined does nothing, and a question nobody answers gets the
// neutral answer written beside it, so that a tutorial step without its screen passes quietly.

#include <functional>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace brim {

class GameObject;
class Quest;

struct StoryScreens {
    // ---- The shop (the object named "ui_UIMenuMakePurchaseNew")
    // Opens the shop on a category, maxed purchases shown.
    std::function<void(std::string_view inCategory)> openShopOnCategory;
    // The category the shop menu on that object shows; empty when unknown.
    std::function<std::string(GameObject& inShopMenu)> shopCategory;
    // Puts a purchasable in the shop's featured place.
    std::function<void(GameObject& inShopMenu, std::string_view inPurchaseId)> featurePurchase;

    // ---- Structure services: opens the choices menu of a structure ("ui_UIMenuChoices" + id).
    std::function<void(std::string_view inStructureId)> openStructureChoices;

    // ---- The item menu ("ui_UIMenuItemsNew"): its operation mode by name ("CRAFT", "PLATE", "SLOT_GEMS"
    // ...); empty when unknown.
    std::function<std::string(GameObject& inItemMenu)> itemMenuMode;

    // ---- The party menu: whether it is open, and its first active gem slot (none when closed or empty).
    std::function<bool()> partyMenuIsOpen;
    std::function<GameObject*()> partyMenuFirstActiveGemSlot;

    // ---- The quest menus
    std::function<void(std::shared_ptr<Quest> inQuest)> openGiveQuest;
    std::function<void()> openClaimQuests;
    std::function<void(std::shared_ptr<Quest> inQuest)> openClaimQuest;

    // ---- Outside services
    // The analytics event "tutorial_progress" with a value.
    std::function<void(std::string_view inValue)> reportTutorialProgress;
    // The platform's achievement of that name, at full progress.
    std::function<void(std::string_view inPluginId)> reportAchievement;

    // The hooks in use; the shell fills them, tests install their own.
    static StoryScreens& Get();
};

}  // namespace brim
