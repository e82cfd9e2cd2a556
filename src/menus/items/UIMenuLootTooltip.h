#pragma once
// UIMenuLootTooltip: one loot card over the current screen, opened by tapping a loot icon whose tooltip
// is on, or by the guild rewards for a recipe. A recipe's card adds the way to its ingredients. A tap
// anywhere closes it, and so does a conversation starting.

#include <optional>

#include "core/events/GlobalEventQueue.h"
#include "model/loot/Loot.h"
#include "ui/builder/TextButton.h"
#include "ui/system/UIManager.h"

namespace brim {

class UIPanelLootTooltip;

class UIMenuLootTooltip : public UIManager, public IGlobalEventListener {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuLootTooltip";

    // How a tapped loot icon opens the tooltip; the shell connects it.
    static void OpenFor(const Loot& inLoot);

    void SetTooltipTarget(const Loot& inLoot);
    void ClickBtnItemRequirements();

    void Withdraw() override;
    void Cleanup() override;
    void ReceiveGlobalEvent(GlobalEventName inEvent, GameObject* inSource,
                            std::span<const std::string> inParams) override;

    const std::optional<Loot>& targetLoot() const { return loot; }
    UIPanelLootTooltip* panelTooltip() const { return card; }
    const TextButton& btnItemRequirements() const { return requirements; }

protected:
    void Awake() override;

private:
    void ReleaseCard();

    std::optional<Loot> loot;
    UIPanelLootTooltip* card = nullptr;
    TextButton requirements;
    bool listening = false;
};

}  // namespace brim
