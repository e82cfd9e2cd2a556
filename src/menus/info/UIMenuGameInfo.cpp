#include "menus/info/UIMenuGameInfo.h"

#include "core/locale/Locale.h"
#include "engine/canvas/Button.h"
#include "menus/info/UIMenuAchievements.h"
#include "menus/info/UIMenuBestiary.h"
#include "menus/info/UIMenuCredits.h"
#include "menus/info/UIMenuRecords.h"
#include "ui/GameServices.h"
#include "ui/builder/TextButton.h"
#include "ui/builder/UIBuilder.h"
#include "ui/system/UISound.h"
#include "ui/system/UISystem.h"

namespace brim {

void UIMenuGameInfo::Awake() {
    UIManager::Awake();
    PlayUISfx("quest_accept");
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    AddBacking(0.6f);
    AllowBackingToClose();
    builder.AddBookBackingImage(gameObject);
    builder.AddBookFrameImage(gameObject, -1, "empty");
    builder.AddBookFrameImage(gameObject, 1, "empty");

    struct Tab {
        const char* label;
        float x, y;
        void (UIMenuGameInfo::*click)();
        bool connected;
    };
    const Tab tabs[] = {
        {.label = "CHARACTERS",
         .x = -133,
         .y = 80,
         .click = &UIMenuGameInfo::ClickBtnCharacters,
         .connected = static_cast<bool>(openClassData)},
        {.label = "ITEM_COMPENDIUM",
         .x = -133,
         .y = 30,
         .click = &UIMenuGameInfo::ClickBtnItemCompendium,
         .connected = static_cast<bool>(openItemCompendium)},
        {.label = "BESTIARY", .x = -133, .y = -20, .click = &UIMenuGameInfo::ClickBtnBestiary, .connected = true},
        {.label = "ACHIEVEMENTS", .x = 133, .y = 80, .click = &UIMenuGameInfo::ClickBtnAchievements, .connected = true},
        {.label = "RECORDS", .x = 133, .y = 30, .click = &UIMenuGameInfo::ClickBtnRecords, .connected = true},
        {.label = "CREDITS", .x = 133, .y = -20, .click = &UIMenuGameInfo::ClickBtnCredits, .connected = true},
    };
    for (const Tab& tab : tabs) {
        TextButton button = builder.AddBookButtonTo(gameObject, TextId{tab.label}, tab.x, tab.y);
        const auto click = tab.click;
        connections += button.button->onClick.Connect([this, click] { (this->*click)(); });
        if (!tab.connected) button.Disable();
    }
    AddCloseButton();
}

void UIMenuGameInfo::ClickBtnCharacters() {
    if (openClassData) openClassData();
}

void UIMenuGameInfo::ClickBtnItemCompendium() {
    if (openItemCompendium) openItemCompendium();
}

void UIMenuGameInfo::ClickBtnBestiary() { GameServices::Get().uiSystem->RequestMenu<UIMenuBestiary>(); }

void UIMenuGameInfo::ClickBtnAchievements() { GameServices::Get().uiSystem->RequestMenu<UIMenuAchievements>(); }

void UIMenuGameInfo::ClickBtnRecords() { GameServices::Get().uiSystem->RequestMenu<UIMenuRecords>(); }

void UIMenuGameInfo::ClickBtnCredits() { GameServices::Get().uiSystem->RequestMenu<UIMenuCredits>(); }

void UIMenuGameInfo::Withdraw() {
    UIManager::Withdraw();
    PlayUISfx("book_close");
}

}  // namespace brim
