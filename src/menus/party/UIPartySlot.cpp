#include "menus/party/UIPartySlot.h"

#include <stdexcept>
#include <string>

#include "core/context/GameContext.h"
#include "core/ids/Flag.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Masks.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "hud/skills/UISkillReadout.h"
#include "menus/chef/UIMenuChefMenu.h"
#include "menus/items/UIMenuItemsNew.h"
#include "menus/party/PartyPortrait.h"
#include "menus/party/UIEquipSlot.h"
#include "menus/party/UIMenuCharacterStatsAndLoadout.h"
#include "model/characters/ClassTraits.h"
#include "model/characters/PlayerCharacterData.h"
#include "model/characters/RelicsLeftOut.h"
#include "model/items/EquipmentSlot.h"
#include "model/items/Item.h"
#include "persistence/save/SaveFile.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/input/InputAdapter.h"
#include "ui/system/UISystem.h"
#include "ui/util/SceneUtils.h"

namespace brim {

namespace {

constexpr float kGemDrop = 46;
constexpr float kGemStep = 22;
constexpr float kSquare = 45;
constexpr float kPressedAlpha = 0.3f;

// Unique while the game runs: the tutorial restricts the pointer to one gem button by this name.
int nextGemButtonNumber = 1;

UIBuilder& Builder() { return *GameServices::Get().uiBuilder; }

bool IsChef(const PlayerCharacterData& inCharacter) { return HasClassTrait(inCharacter, ClassTrait::COOKS_FOR_PARTY); }

glm::vec2 PositionOf(const Component& inWidget) { return glm::vec2(inWidget.transform.LocalPosition()); }

// The portrait's place on the panel, and the dark inside of the panel's left compartment that it shows
// through. The backing's frame is six pixels wide on the left, top and bottom, and its divider starts at
// 115; the rim's hard shadow lies three pixels deep under its top and left, and belongs to the frame: a
// bandana or a ponytail that ran over it would read as lying on the wood, so the window starts past it.
// Along the foot and the right the field ends in a lit lip a pixel wide, which the window leaves showing
// with a pixel of the dark field inside it: the bust's shoulders and what a member holds low stop two pixels
// short of the gold bead, a margin that still reads as one in the smallest window, with the bust's last row
// in the lip's shade.
constexpr glm::vec2 kPortraitAt{-121, -10};
constexpr float kRimShadow = 3;
constexpr float kLip = 2;
constexpr float kFieldLeft = -160 + 6, kFieldRight = -160 + 115, kFieldTop = 50 - 6, kFieldBottom = -50 + 6;
constexpr glm::vec2 kPortraitWindowMin{kFieldLeft + kRimShadow, kFieldBottom + kLip};
constexpr glm::vec2 kPortraitWindowMax{kFieldRight - kLip, kFieldTop - kRimShadow};
constexpr glm::vec2 kPortraitWindow = (kPortraitWindowMin + kPortraitWindowMax) / 2.f;
constexpr glm::vec2 kPortraitWindowSize = kPortraitWindowMax - kPortraitWindowMin;
constexpr float kFootShadeAlpha = 0.35f;

}  // namespace

void UIPartySlot::Awake() {
    UIBuilder& builder = Builder();
    if (!gameObject.GetComponent<RectTransform>()) builder.AddElementTo(gameObject, "Rect", 0, 0);
    panel = &builder.AddImageTo(gameObject, "panel_backing_party_slot", 0, 0, false);
    panel->gameObject.SetName("Main Panel");
    // The name starts two pixels past the frame and its rim's shadow, and ends two short of the divider,
    // so that a long name shrinks before it runs into the equipment's compartment.
    constexpr float kNameLeft = -160 + 6 + kRimShadow + 2;
    constexpr float kNameRight = -160 + 115 - 2;
    name = &builder.AddTextBoxTo(panel->gameObject, {.x = kNameLeft,
                                                     .y = 27,
                                                     .width = kNameRight - kNameLeft,
                                                     .height = 20,
                                                     .size = 18,
                                                     .align = TextAlignment::Left});
    name->gameObject.SetName("Txt Name");
    UIBuilder::AllowAutosize(*name);
    // hp, attack and mp one above the other, between the name and the skill icons: the third stands
    // beside the chef's ingredient icon. Our face's line is already two thirds of its size, so the three
    // lines fill the box at their own spacing; drawn any closer they run into one another.
    stats = &builder.AddTextBoxTo(
        panel->gameObject, {.x = -69, .y = -11, .width = 38, .height = 42, .size = 20, .align = TextAlignment::Left});
    stats->gameObject.SetName("Txt Stats");
    stats->SetVerticalAlignment(TextVerticalAlign::TOP);
    UIBuilder::AllowAutosize(*stats, true);
    readout = &UISkillReadout::AddTo(panel->gameObject, -74, -18);

    statsArea = &AddPressArea(panel->gameObject, -95, 0.2f, 127, 93.5f, "Btn Stats And Loadout", statsAreaListener);
    connections += statsArea->onClick.Connect([this] { ClickBtnStatsAndLoadout(); });

    // In switch mode this covers every other button of the panel.
    switchButton = &builder.AddImageButtonTo(gameObject, "panel_backing_party_slot", 0, 0);
    switchButton->gameObject.SetName("Btn Switch Member");
    switchButton->gameObject.GetComponent<UIImage>()->SetAlpha(0);
    switchButton->gameObject.SetActive(false);
    connections += switchButton->onClick.Connect([this] { ClickBtnSwitch(); });
}

Button& UIPartySlot::AddPressArea(GameObject& inParent, float inX, float inY, float inWidth, float inHeight,
                                  std::string inName, CursorDownUpListener*& outListener) {
    UIImage& area = Builder().AddBlackPanelTo(inParent, inX, inY, inWidth, inHeight, 0);
    area.SetRaycastTarget(true);
    area.gameObject.SetName(std::move(inName));
    Button& button = Builder().AddButtonComponentTo(area.gameObject, true);
    outListener = &area.gameObject.AddComponent<CursorDownUpListener>();
    UIImage* image = &area;
    connections += outListener->EPointerDown.Connect([image] { image->SetAlpha(kPressedAlpha); });
    connections += outListener->EPointerUp.Connect([image] { image->SetAlpha(0); });
    return button;
}

void UIPartySlot::SetCharacterAndSlotNumber(std::shared_ptr<PlayerCharacterData> inCharacter, int inSlotNumber) {
    if (!portraitRenderer)
        throw std::logic_error("UI Party Button cannot refresh characters with a null portrait renderer");
    if (character) throw std::logic_error("UI Party slot can only have its character set once");
    character = std::move(inCharacter);
    // The portrait shows only through the dark inside of its compartment: a bust or a figure wider than
    // that (a ponytail, a raised tool) stops at the frame instead of running over it.
    RectTransform& window = Builder().AddElementTo(panel->gameObject, "Portrait Window", kPortraitWindow.x,
                                                   kPortraitWindow.y, kPortraitWindowSize);
    window.gameObject.AddComponent<UIImage>().SetRaycastTarget(false);
    window.gameObject.AddComponent<SpriteMask>().SetShowMaskGraphic(false);
    portraitWindow = &window.gameObject;
    portrait = &AddPartyPortrait(window.gameObject, kPortraitAt.x - kPortraitWindow.x,
                                 kPortraitAt.y - kPortraitWindow.y, 75, portraitRenderer, *character);
    UIImage& shade = Builder().AddBlackPanelTo(window.gameObject, 0, (1 - kPortraitWindowSize.y) / 2,
                                               kPortraitWindowSize.x, 1, kFootShadeAlpha);
    shade.gameObject.SetName("Portrait Foot Shade");
    shade.SetRaycastTarget(false);

    std::size_t position = 0;
    for (EquipmentSlot& slot : character->equipmentSlots()) {
        if (position >= std::size(slotPositions)) break;
        AddEquipSlot(slot, slotPositions[position].x, slotPositions[position].y);
        ++position;
    }
    for (; position < std::size(slotPositions); ++position, ++lockedSlots)
        Builder().AddImageTo(panel->gameObject, "slot_locked", slotPositions[position].x, slotPositions[position].y,
                             false);

    name->SetText(std::to_string(inSlotNumber) + ". " + character->name());
    if (IsChef(*character)) {
        chefButton = &Builder().AddImageButtonTo(gameObject, "icon_chef_menu", 135, 24);
        chefButton->gameObject.SetName("Btn Chef Menu");
        connections += chefButton->onClick.Connect([this] { ClickBtnChefMenu(); });
        Builder().AddImageTo(gameObject, "icon_ingredients_tiny", -77.5f, -2.5f, false);
    }
    statsArea->gameObject.SetAsLastSibling();
    if (GlobalEventQueue* bus = GameServices::Get().globalEventQueue) {
        bus->AddListener(*this);
        listening = true;
    }
    UpdateStatsAndEquipment();
}

void UIPartySlot::AddEquipSlot(EquipmentSlot& inSlot, float inX, float inY) {
    RectTransform& rect = Builder().AddElementTo(panel->gameObject, "Equipment Slot", inX, inY, {kSquare, kSquare});
    UIEquipSlot& widget = rect.gameObject.AddComponent<UIEquipSlot>();
    widget.SetCharacterAndSlot(character, inSlot);
    UIEquipSlot* target = &widget;
    connections += widget.btnMain().onClick.Connect([this, target] { ClickEquipSlot(*target); });
    GameObject* gemButton = nullptr;
    if (Item::CanHaveGemSlots(inSlot.itemType())) {
        CursorDownUpListener* listener = nullptr;
        Button& button = AddPressArea(panel->gameObject, inX, inY - kSquare, kSquare, kSquare,
                                      "Btn Gem Slot " + std::to_string(nextGemButtonNumber++), listener);
        connections += button.onClick.Connect([this, target] { ClickGemsForEquipSlot(*target); });
        gemButton = &button.gameObject;
        gemListeners.push_back(listener);
    }
    gemButtons.push_back(gemButton);
    equipSlots.push_back(&widget);
}

void UIPartySlot::UpdateStatsAndEquipment() {
    if (!character) return;
    SaveFile* file = GameServices::CurrentFile();
    character->RebuildSkillList(file);
    if (file && relicsLeftOut) {
        RelicsLeftOut withoutRelics(*file);
        character->CalculateModifiedStats(&withoutRelics);
    } else {
        character->CalculateModifiedStats(file);
    }
    const Stats& now = character->stats();
    const std::int64_t third = IsChef(*character) && file ? file->GetNumIngredientsAvailable() : now.Get("mp");
    stats->SetText(std::to_string(now.Get("hp")) + "\n" + std::to_string(now.Get("atk")) + "\n" +
                   std::to_string(third));

    // About two thirds of their size, at a scale that keeps each pixel a whole number of screen pixels.
    readout->DisplaySkillsForCharacter(*character, Utils::WholePixelScale(0.66f, GameContext::canvasScaleFactor), true,
                                       3, false, 6, 1);

    for (UIImage* image : gems) image->gameObject.Destroy();
    gems.clear();
    for (std::size_t i = 0; i < equipSlots.size(); ++i) {
        UIEquipSlot& widget = *equipSlots[i];
        widget.UpdateGraphic();
        if (gemButtons[i]) gemButtons[i]->SetActive(false);
        const EquipmentSlot& slot = *widget.targetSlot();
        if (!slot.HasGemSlots()) continue;
        const glm::vec2 at = PositionOf(widget);
        const float y = at.y - kGemDrop;
        if (widget.targetItem() && widget.targetItem()->HasAGemSlot()) {
            gems.push_back(&Builder().AddImageTo(panel->gameObject, "slot_gem", at.x, y + 2, false));
            if (gemButtons[i]) gemButtons[i]->SetActive(true);
        }
        for (std::size_t g = 0; g < slot.gemIds().size() && g < EquipmentSlot::MAX_GEMS; ++g) {
            const std::string& gemId = slot.gemIds()[g];
            if (gemId.empty()) continue;
            const std::shared_ptr<Item> gem = file ? file->GetItem(gemId) : nullptr;
            if (!gem) continue;
            const float gx = at.x + (g % 2 == 1 ? kGemStep : 0);
            const float gy = y - (g >= 2 ? kGemStep : 0);
            UIImage& image = Builder().AddImageTo(
                gameObject, Builder().GetSprite("items", gem->GetBaseSprite(Gender::MALE, file)), gx, gy, false);
            image.gameObject.SetName("Img Gem");
            gems.push_back(&image);
        }
    }
    for (GameObject* button : gemButtons)
        if (button) button->SetAsLastSibling();
}

GameObject* UIPartySlot::GetFirstActiveGemSlot() const {
    for (std::size_t i = 0; i < equipSlots.size(); ++i) {
        const Item* item = equipSlots[i]->targetItem();
        if (gemButtons[i] && item && item->numSlots() > 0) return gemButtons[i];
    }
    return nullptr;
}

void UIPartySlot::ClickEquipSlot(UIEquipSlot& inSlot) {
    if (inSwitchMode) return;
    targetEquipmentSlot = inSlot.targetSlot();
    const SaveFile* file = GameServices::CurrentFile();
    const bool lockedWeapon = inSlot.targetSlot()->itemType() == ItemType::WEAPON &&
                              KeepsHireWeapon(*character, file && file->FlagIsSet(Flag::DARK_LORD_GAVE_SWORD));
    if (lockedWeapon) {
        GameServices::Get().uiSystem->RequestOkDialogWithLocaleId("SLOT_EQUIPMENT_CANNOT_BE_CHANGED");
        return;
    }
    OpenItemBrowser(ItemMenuOperationMode::EQUIP, inSlot, inSlot.targetSlot()->itemType());
}

void UIPartySlot::ClickGemsForEquipSlot(UIEquipSlot& inSlot) {
    if (inSwitchMode) return;
    const EquipmentSlot& slot = *inSlot.targetSlot();
    if (slot.IsEmpty()) return;
    const SaveFile* file = GameServices::CurrentFile();
    const std::shared_ptr<Item> item = file ? file->GetItem(slot.equipmentId()) : nullptr;
    if (!item || item->numSlots() == 0) {
        GameServices::Get().uiSystem->RequestOkDialogWithLocaleId("ITEM_NO_SLOTS");
        return;
    }
    OpenItemBrowser(ItemMenuOperationMode::SLOT_GEMS, inSlot, ItemType::GEM);
}

void UIPartySlot::OpenItemBrowser(ItemMenuOperationMode inMode, UIEquipSlot& inSlot, ItemType inType) {
    targetEquipmentSlot = inSlot.targetSlot();
    SaveFile* file = GameServices::CurrentFile();
    if (!file) return;
    UIMenuItemsNew& browser = GameServices::Get().uiSystem->RequestMenu<UIMenuItemsNew>();
    browser.SetOperationMode(inMode);
    browser.SetTargetEquipmentSlot(*character->GetEquipmentSlot(inSlot.targetSlot()->id()));
    browser.SetItemList(file->items);
    browser.SetAllowedItemTypes({inType});
}

void UIPartySlot::ClickBtnStatsAndLoadout() {
    if (inSwitchMode) return;
    auto& menu = GameServices::Get().uiSystem->RequestMenu<UIMenuCharacterStatsAndLoadout>();
    menu.SetCharacter(character);
}

void UIPartySlot::ClickBtnChefMenu() {
    if (inSwitchMode) return;
    GameServices::Get().uiSystem->RequestMenu<UIMenuChefMenu>().SetChefCharacterData(character);
}

void UIPartySlot::ClickBtnSwitch() { ESwitchRequested(*this); }

void UIPartySlot::EnterSwitchMode() {
    panel->SetColor(COLOR_PANEL_SWITCH);
    inSwitchMode = true;
    requesting = false;
    switchButton->gameObject.SetActive(true);
    switchButton->gameObject.SetAsLastSibling();
}

void UIPartySlot::ExitSwitchMode() {
    panel->SetColor(Color::White());
    inSwitchMode = false;
    requesting = false;
    switchButton->gameObject.SetActive(false);
}

void UIPartySlot::InitSwitchRequest() {
    requesting = true;
    switchFlashTimer = 0;
    panel->SetColor(COLOR_PANEL_SWITCH_FLASH);
}

void UIPartySlot::CancelSwitchRequest() {
    requesting = false;
    panel->SetColor(COLOR_PANEL_SWITCH);
}

void UIPartySlot::Update() {
    if (!requesting) return;
    switchFlashTimer += GetWorld().Time().deltaTime;
    if (switchFlashTimer <= SWITCH_FLASH_SECONDS) return;
    switchFlashTimer = 0;
    const Color now = panel->GetColor();
    const Color flash = COLOR_PANEL_SWITCH_FLASH;
    const float d = (now.r - flash.r) * (now.r - flash.r) + (now.g - flash.g) * (now.g - flash.g) +
                    (now.b - flash.b) * (now.b - flash.b) + (now.a - flash.a) * (now.a - flash.a);
    panel->SetColor(d < 1e-10f ? COLOR_PANEL_SWITCH : COLOR_PANEL_SWITCH_FLASH);
}

void UIPartySlot::ReceiveGlobalEvent(GlobalEventName inEvent, GameObject*, std::span<const std::string>) {
    if (inEvent == GlobalEvent::CHAR_EQUIPMENT_CHANGED) UpdateStatsAndEquipment();
}

void UIPartySlot::Cleanup() {
    character.reset();
    targetEquipmentSlot = nullptr;
    portraitRenderer = nullptr;
    connections.Clear();
    if (statsAreaListener) statsAreaListener->ClearListeners();
    for (CursorDownUpListener* listener : gemListeners) listener->ClearListeners();
    if (portraitWindow) portraitWindow->Destroy();
    portraitWindow = nullptr;
    portrait = nullptr;
    for (UIEquipSlot* widget : equipSlots) widget->Cleanup();
    equipSlots.clear();
    gems.clear();
    ESwitchRequested.DisconnectAll();
    if (listening && GameServices::IsInstalled())
        if (GlobalEventQueue* bus = GameServices::Get().globalEventQueue) bus->RemoveListener(*this);
    listening = false;
}

void UIPartySlot::OnDestroy() {
    if (listening) Cleanup();
}

}  // namespace brim
