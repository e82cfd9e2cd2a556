/*
 * Builds one equipment square and switches it between a faint type icon and the picture of the
 * item it holds. Awake makes the widgets, SetCharacterAndSlot then ties the square to a slot, and
 * UpdateGraphic redraws it from the current save file. Nothing here watches the slot for changes,
 * so UpdateGraphic has to be called again after the slot's content changes.
 */
#include "menus/party/UIEquipSlot.h"

#include <cctype>
#include <stdexcept>
#include <string>

#include "core/context/GameContext.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/scene/GameObject.h"
#include "model/characters/PlayerCharacterData.h"
#include "model/items/EquipmentSlot.h"
#include "model/items/Item.h"
#include "persistence/save/SaveFile.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/input/InputAdapter.h"
#include "ui/util/SceneColor.h"
#include "ui/widgets/UIItemSprite.h"

namespace brim {

namespace {
constexpr float kSlotSize = 45;
constexpr Color kPressed = ToColor(GameContext::COLOR_DARKEN);

std::string LowerName(ItemType inType) {
    std::string name(EnumName(inType));
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF, and char may be signed.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}
}  // namespace

void UIEquipSlot::Awake() {
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    mainPanel = &builder.AddPanelTo(gameObject, 0, 0, kSlotSize, kSlotSize);
    mainPanel->SetAlpha(0);
    slotType = &builder.AddImageTo(mainPanel->gameObject, builder.InvisibleSprite(), 0, 0, false);
    slotType->SetAlpha(slotTypeAlpha);
    // The size set below needs a RectTransform, so one is requested only when the object does not
    // have it yet.
    if (!gameObject.GetComponent<RectTransform>()) builder.AddElementTo(gameObject, "Rect", 0, 0);
    gameObject.GetComponent<RectTransform>()->SetSizeDelta({kSlotSize, kSlotSize});
    // The button listens on the transparent square, so an empty slot answers over its whole face.
    mainPanel->SetRaycastTarget(true);
    button = &builder.AddButtonComponentTo(mainPanel->gameObject, true);
    RectTransform& spriteRect = builder.AddElementTo(gameObject, "ui_item_sprite", 0, 0);
    sprite = &spriteRect.gameObject.AddComponent<UIItemSprite>();
    // The item is drawn over the square and is not under the button: it must let a press through, or a
    // slot that holds something would answer only at its rim.
    sprite->imgMain().SetRaycastTarget(false);
    cursorListener = &mainPanel->gameObject.AddComponent<CursorDownUpListener>();
    connections += cursorListener->EPointerDown.Connect([this] {
        // SetColor replaces the whole colour, alpha included, so the faint alpha is put back here
        // and again on release.
        slotType->SetColor(kPressed.WithAlpha(slotTypeAlpha));
        sprite->ShowCursorDown();
    });
    connections += cursorListener->EPointerUp.Connect([this] {
        slotType->SetColor(Color::White().WithAlpha(slotTypeAlpha));
        sprite->ShowCursorUp();
    });
}

void UIEquipSlot::SetCharacterAndSlot(std::shared_ptr<PlayerCharacterData> inCharacter, EquipmentSlot& inSlot) {
    // Either one being set is enough to throw. Cleanup empties both, but it also drops the press
    // connections made in Awake.
    if (character || slot) throw std::logic_error("Equip slots are only meant to have a character/slot set once");
    character = std::move(inCharacter);
    // Only the address is kept, so the slot must stay alive until Cleanup.
    slot = &inSlot;
    // The icon is found by the type's name in lower case: a type named RING would ask for
    // "icon_ring".
    slotType->SetSprite(GameServices::Get().uiBuilder->GetUISprite("icon_" + LowerName(inSlot.itemType())));
    slotType->SetNativeSize();
    slotType->SetAlpha(slotTypeAlpha);
}

void UIEquipSlot::UpdateGraphic() {
    const SaveFile* file = GameServices::CurrentFile();
    // A missing slot, an empty slot, no save file and an id the file cannot resolve all end in
    // null, which draws the square as empty.
    item = slot && !slot->IsEmpty() && file ? file->GetItem(slot->equipmentId()) : nullptr;
    if (!item) {
        sprite->Hide();
        slotType->gameObject.SetActive(true);
        return;
    }
    slotType->gameObject.SetActive(false);
    sprite->Show();
    sprite->SetItem(*item);
    // Upright as drawn: a picture turned by anything but quarter turns loses its pixels.
    sprite->transform.SetLocalRotation(0.f);
    sprite->transform.SetLocalPosition(glm::vec2(0, 0));
}

void UIEquipSlot::Cleanup() {
    character.reset();
    slot = nullptr;
    item.reset();
    connections.Clear();
    if (cursorListener) cursorListener->ClearListeners();
}

}  // namespace brim
