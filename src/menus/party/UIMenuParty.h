#pragma once
// UIMenuParty: the party of the file in play, one panel a member in party order: one centred column of
// up to three, or two columns of three. From here the player reorders the party (switch mode: tap one,
// tap another, they trade places), looks at everyone's stats without relics (from the second dimension
// on, when relics exist to be left out), opens the party's shared bonuses and, through the panels,
// dresses each member.
//
// Opened by the HUD's party button, which hands over its portrait renderer before RefreshCharacters.

#include <vector>

#include "core/events/GlobalEventQueue.h"
#include "ui/system/UIManager.h"

namespace brim {

class Button;
class CharacterPortraitRenderer;
class GameObject;
class UIImage;
class UIPartySlot;
class UIText;

class UIMenuParty : public UIManager, public IGlobalEventListener {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuParty";
    static constexpr float SWAP_SECONDS = 0.2f;
    static constexpr float SWAP_JUMP = 50.f;

    CharacterPortraitRenderer* portraitRenderer = nullptr;

    void RefreshCharacters();
    GameObject* GetFirstActiveGemSlot() const;

    void ClickBtnPartyStats();
    void ClickBtnRelicToggle();
    void ClickBtnSwitch();
    void OnSlotSwitchRequested(UIPartySlot& inSlot);

    void Present() override;
    void ReceiveGlobalEvent(GlobalEventName inEvent, GameObject* inSource,
                            std::span<const std::string> inParams) override;

    const std::vector<UIPartySlot*>& partySlots() const { return slots; }
    UIText& txtNoParty() const { return *noParty; }
    UIText& txtHireSome() const { return *hireSome; }
    UIText& txtSwitchInfo() const { return *switchInfo; }
    Button& btnPartyStats() const { return *partyStats; }
    Button* btnRelicToggle() const { return relicToggle; }
    UIImage* imgRelicCheck() const { return relicCheck; }
    // Whether the screen shows the stats with relics left out; the screen's own, never a trip's.
    bool RelicsLeftOut() const { return relicsLeftOut; }
    Button& btnSwitch() const { return *switchButton; }
    bool switchModeActive() const { return inSwitchMode; }
    bool isPerformingSwitch() const { return performingSwitch; }
    UIPartySlot* switchTarget1() const { return source; }

    void Cleanup() override;

protected:
    void Awake() override;
    void FinishWithdrawing() override;

private:
    void ClearPanels();
    void EnterSwitchMode();
    void ExitSwitchMode();
    void PerformSwitch();
    void FinishSwitch();
    void SetButtonsEnabled(bool inEnabled);

    std::vector<UIPartySlot*> slots;
    UIText* noParty = nullptr;
    UIText* hireSome = nullptr;
    UIText* switchInfo = nullptr;
    Button* partyStats = nullptr;
    Button* relicToggle = nullptr;
    UIImage* relicCheck = nullptr;
    bool relicsLeftOut = false;
    Button* switchButton = nullptr;
    bool inSwitchMode = false;
    bool performingSwitch = false;
    UIPartySlot* source = nullptr;
    UIPartySlot* destination = nullptr;
    bool listening = false;
};

}  // namespace brim
