#pragma once
// UIMenuHire: the card of one adventurer who may be hired: portrait, name, hit points, attack and mana,
// skills and price, with a hire button. Touching the upper part opens his stats and skills. The card
// does not hire by itself: its host does (the town, or the tavern's rules when no town stands), and the
// card closes when a hire is announced.

#include <memory>

#include "core/events/GlobalEventQueue.h"
#include "ui/builder/TextButton.h"
#include "ui/system/UIManager.h"

namespace brim {

class Button;
class IHireHost;
class PlayerCharacterData;
class UIImage;
class UIPanelBasicStats;
class UISkillReadout;
class UIText;

class UIMenuHire : public UIManager, public IGlobalEventListener {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuHire";
    // The inner disc of the ring behind the portrait, in pixels across.
    static constexpr int RING_WINDOW = 61;

    // No host hires through the tavern's rules; no character on screen is a hire from the recruiter.
    void LinkToTownCharacterData(IHireHost* inTown, GameObject* inCharacter,
                                 std::shared_ptr<PlayerCharacterData> inData);
    void ClickBtnHire();
    void ClickBtnStatsAndLoadout();

    void ReceiveGlobalEvent(GlobalEventName inEvent, GameObject* inSource,
                            std::span<const std::string> inParams) override;

    const std::shared_ptr<PlayerCharacterData>& targetCharacterData() const { return data; }
    UIText& txtCharacterName() const { return *characterName; }
    UIText& txtHireCost() const { return *hireCost; }
    UIPanelBasicStats& panelBasicStats() const { return *basicStats; }
    UISkillReadout& skillReadout() const { return *readout; }
    const TextButton& btnHire() const { return hire; }
    GameObject& objPortrait() const { return *portrait; }
    Button& btnStatsAndLoadout() const { return *statsArea; }

    void Cleanup() override;

protected:
    void Awake() override;

private:
    IHireHost* town = nullptr;
    GameObject* characterOnScreen = nullptr;
    std::shared_ptr<PlayerCharacterData> data;
    GameObject* portrait = nullptr;
    // The offered figure stands beside the party before the capture camera while the card is open.
    std::shared_ptr<PlayerCharacterData> lentToPortraits;
    UIText* characterName = nullptr;
    UIText* hireCost = nullptr;
    UIPanelBasicStats* basicStats = nullptr;
    UISkillReadout* readout = nullptr;
    Button* statsArea = nullptr;
    TextButton hire;
    bool listening = false;
};

}  // namespace brim
