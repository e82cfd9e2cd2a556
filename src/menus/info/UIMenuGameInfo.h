#pragma once
// UIMenuGameInfo: the info book the player's book on the HUD opens: six ribbon tabs, three a page, each
// opening one reference screen over the book (the classes, the items, the bestiary, the achievements,
// the records and the credits); the book stays open beneath and shows again when that screen closes.
// Tapping beside the book closes it.

#include <functional>

#include "ui/system/UIManager.h"

namespace brim {

class Button;

class UIMenuGameInfo : public UIManager {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuGameInfo";

    // The reference screens kept by other parts of the game; a tab whose screen is not connected is dimmed.
    static inline std::function<void()> openClassData;
    static inline std::function<void()> openItemCompendium;

    void ClickBtnCharacters();
    void ClickBtnItemCompendium();
    void ClickBtnBestiary();
    void ClickBtnAchievements();
    void ClickBtnRecords();
    void ClickBtnCredits();

    void Withdraw() override;

protected:
    void Awake() override;
};

}  // namespace brim
