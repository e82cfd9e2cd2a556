#pragma once
// UIMenuChoices: the column of service buttons that opens over a built structure or the tavern counter.
// Each structure offers its own services (its shops, the blacksmith's item work, the liquidation, the
// customisation shops, the warp, the guild's rewards), some only once a conversation has been had, a
// dimension reached or a purchase maxed. It lays out the buttons that apply in one centred column and
// opens the chosen service; the liquidation it carries out itself, with its warnings.
//
// Opened with the structure id as the name's postfix ("ui_UIMenuChoicesBLACKSMITH_SHOP"), then
// GenerateChoicesForStructure with the same id. The buttons keep the names "Btn Choice 0" to "Btn
// Choice 6" whatever they read: the tutorial points at them by name.

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "core/events/GlobalEventQueue.h"
#include "menus/items/ItemMenuOperationMode.h"
#include "ui/builder/TextButton.h"
#include "ui/system/UIManager.h"

namespace brim {

class Liquidator;
class UIImage;
class UINewIndicator;

class UIMenuChoices : public UIManager, public IGlobalEventListener {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuChoices";
    static constexpr int NUM_BUTTONS = 7;
    static constexpr float BUTTON_STEP = 45;

    UIMenuChoices();
    ~UIMenuChoices() override;

    void GenerateChoicesForStructure(const std::string& inStructId);

    // The blacksmith's item services, as their buttons and the quick-select strip open them.
    static void OpenItemBrowser(ItemMenuOperationMode inMode);
    void ClickBtnPlating();
    void ClickBtnLiquidate();
    void RefreshNewIndicator();

    void ReceiveGlobalEvent(GlobalEventName inEvent, GameObject* inSource,
                            std::span<const std::string> inParams) override;
    void Cleanup() override;

    const std::string& targetStructId() const { return structId; }
    int buttonsSet() const { return numSet; }
    const TextButton& button(int inIndex) const { return buttons[static_cast<std::size_t>(inIndex)]; }
    UIImage& mainPanel() const { return *panel; }
    UINewIndicator* newIndicator() const { return badge; }
    Liquidator* liquidator() const { return liquidation.get(); }

protected:
    void Awake() override;
    void Update() override;

private:
    using Action = std::function<void()>;
    void SetButton(const std::string& inLabelId, Action inAction);
    void OpenShop(const std::string& inCategory, bool inWithdrawAfter);
    void RaiseTheMoneyWhereTheColumnReachesIt();
    void ConfirmLiquidate();
    void OnLiquidateYes();
    float LineOf(int inIndex) const;

    std::array<TextButton, NUM_BUTTONS> buttons{};
    std::array<Action, NUM_BUTTONS> actions{};
    int numSet = 0;
    std::string structId;
    UIImage* panel = nullptr;
    UINewIndicator* badge = nullptr;
    std::unique_ptr<Liquidator> liquidation;
    GameObject* extras = nullptr;
    bool listening = false;
    // The screen's height when the column was last held against the money strip: a resized window asks again.
    float measuredForHeight = 0;
};

}  // namespace brim
