#pragma once
// UIMenuPartyStats: the party's shared bonuses in one popup, the way a battle would add them up from the
// members, the party-wide relics (unless the party screen has switched relics off) and a party-wide pet.
// It opens with relics counted; the party screen says which with ShowStats.

#include "ui/system/UIManager.h"

namespace brim {

class UIText;

class UIMenuPartyStats : public UIManager {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuPartyStats";

    UIText& txtStats() const { return *stats; }
    // Writes the shared bonuses of the file in play, with relics left out or counted.
    void ShowStats(bool inRelicsLeftOut);

protected:
    void Awake() override;

private:
    UIText* stats = nullptr;
};

}  // namespace brim
