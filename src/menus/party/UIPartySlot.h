#pragma once
// UIPartySlot: one party member's panel on the party screen: his place and name, his portrait, hit
// points, attack and mana (ingredients for the chef), his skills, his equipment slots with their gem
// sockets, and the ways on from there: the item browser for a slot or its gems, his stats and loadout
// screen, the chef's menu. In switch mode the whole panel is one target that asks the party screen to
// move him. The panel writes nothing to the file; the item browser announces every change of equipment
// and each panel then redraws.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "base/Signal.h"
#include "core/events/GlobalEventQueue.h"
#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "glm/vec2.hpp"
#include "menus/items/ItemMenuOperationMode.h"
#include "model/items/ItemType.h"

namespace brim {

class Button;
class CharacterPortraitRenderer;
class CursorDownUpListener;
class EquipmentSlot;
class PlayerCharacterData;
class UIEquipSlot;
class UIImage;
class UISkillReadout;
class UIText;

class UIPartySlot : public Component, public IGlobalEventListener {
public:
    static constexpr float SWITCH_FLASH_SECONDS = 0.125f;
    static constexpr Color COLOR_PANEL_SWITCH = Color::FromBytes(0xff, 0x66, 0x00);
    static constexpr Color COLOR_PANEL_SWITCH_FLASH = Color::FromBytes(0xff, 0xb0, 0x7c);
    static constexpr glm::vec2 slotPositions[5] = {{-6.2f, 24}, {40.8f, 24}, {87.8f, 24}, {134.8f, 24}, {134.8f, -23}};

    CharacterPortraitRenderer* portraitRenderer = nullptr;
    Signal<UIPartySlot&> ESwitchRequested;

    // Once only, after the renderer is set; both faults raise std::logic_error.
    void SetCharacterAndSlotNumber(std::shared_ptr<PlayerCharacterData> inCharacter, int inSlotNumber);
    // The party screen's relic switch: the stats shown leave relics out.
    bool relicsLeftOut = false;
    void UpdateStatsAndEquipment();
    void EnterSwitchMode();
    void ExitSwitchMode();
    void InitSwitchRequest();
    void CancelSwitchRequest();
    bool ContainsAnItemWithAGemSlot() const { return GetFirstActiveGemSlot() != nullptr; }
    // The gem button of the first slot whose item has gem sockets; none when no such item is worn.
    GameObject* GetFirstActiveGemSlot() const;
    void Cleanup();

    void ClickEquipSlot(UIEquipSlot& inSlot);
    void ClickGemsForEquipSlot(UIEquipSlot& inSlot);
    void ClickBtnStatsAndLoadout();
    void ClickBtnChefMenu();
    void ClickBtnSwitch();

    void ReceiveGlobalEvent(GlobalEventName inEvent, GameObject* inSource,
                            std::span<const std::string> inParams) override;

    const std::shared_ptr<PlayerCharacterData>& targetCharacter() const { return character; }
    const std::vector<UIEquipSlot*>& uiEquipSlots() const { return equipSlots; }
    const std::vector<GameObject*>& gemSlotButtons() const { return gemButtons; }
    const std::vector<UIImage*>& gemImages() const { return gems; }
    std::size_t lockedSlotCount() const { return lockedSlots; }
    UIImage& mainPanel() const { return *panel; }
    GameObject& objPortrait() const { return *portrait; }
    UIText& txtName() const { return *name; }
    UIText& txtStats() const { return *stats; }
    UISkillReadout& skillReadout() const { return *readout; }
    Button& btnStatsAndLoadout() const { return *statsArea; }
    Button& btnSwitch() const { return *switchButton; }
    Button* btnChefMenu() const { return chefButton; }
    bool switchModeActive() const { return inSwitchMode; }
    bool isRequestingSwitch() const { return requesting; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void AddEquipSlot(EquipmentSlot& inSlot, float inX, float inY);
    Button& AddPressArea(GameObject& inParent, float inX, float inY, float inWidth, float inHeight, std::string inName,
                         CursorDownUpListener*& outListener);
    void OpenItemBrowser(ItemMenuOperationMode inMode, UIEquipSlot& inSlot, ItemType inType);

    std::shared_ptr<PlayerCharacterData> character;
    UIImage* panel = nullptr;
    UIText* name = nullptr;
    UIText* stats = nullptr;
    UISkillReadout* readout = nullptr;
    GameObject* portrait = nullptr;
    GameObject* portraitWindow = nullptr;  // the mask the portrait shows through
    std::vector<UIEquipSlot*> equipSlots;
    std::vector<GameObject*> gemButtons;  // one per equipment slot, none for slots without gems
    std::vector<CursorDownUpListener*> gemListeners;
    std::vector<UIImage*> gems;
    std::size_t lockedSlots = 0;
    const EquipmentSlot* targetEquipmentSlot = nullptr;
    Button* statsArea = nullptr;
    CursorDownUpListener* statsAreaListener = nullptr;
    Button* switchButton = nullptr;
    Button* chefButton = nullptr;
    bool inSwitchMode = false;
    bool requesting = false;
    float switchFlashTimer = 0.f;
    bool listening = false;
    ConnectionSet connections;
};

}  // namespace brim
