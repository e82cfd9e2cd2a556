/*
 * Shows a cosmetic piece, or none, in a clickable cell. Awake builds the parts once;
 * SetCosmeticItem and SetNoCosmeticItem then swap the content. A click hands the cell to
 * ESelected, whose listener can read targetItem and has to allow for null there. The padlock is
 * for display only: the click path does not look at it.
 */
#include "menus/classes/CellViewCosmeticItem.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/SizedCellTemplate.h"
#include "engine/canvas/UIImage.h"
#include "engine/scene/GameObject.h"
#include "menus/classes/UIIconCosmetic.h"
#include "menus/common/PixelFit.h"
#include "model/cosmetics/CosmeticItem.h"
#include "persistence/save/SaveFile.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/input/CursorController.h"
#include "ui/input/InputAdapter.h"
#include "ui/widgets/UISpriteAnimator.h"

namespace brim {

namespace {
constexpr float LOCK_ROOM = 30;  // the corner of the panel the padlock may fill
}  // namespace

const CellTemplate& CellViewCosmeticItem::Template() {
    static const CellTemplate cellTemplate =
        SizedCellTemplate<CellViewCosmeticItem>(TEMPLATE_NAME, glm::vec2(CELL_SIZE));
    return cellTemplate;
}

void CellViewCosmeticItem::Awake() {
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    SizeCellIfUnsized(gameObject, {CELL_SIZE, CELL_SIZE});
    backing = &builder.AddPanelTo(gameObject, 9, 0, 0, 72, 72);
    backing->gameObject.SetName("Backing");
    button = &builder.AddButtonComponentTo(gameObject, false);
    click = button->onClick.Connect([this] { ClickBtnMain(); });
    if (GameServices::Get().cursorController) gameObject.AddComponent<CursorHoverListener>();

    RectTransform& holder = builder.AddElementTo(gameObject, "Icon Cosmetic", 0, 0, {50, 50});
    icon = &holder.gameObject.AddComponent<UIIconCosmetic>();

    arrow = &builder.AddSelectionArrowTo(gameObject, 0, 35, true);

    lock = &builder.AddImageTo(gameObject, builder.GetSprite("adventure", "lock"), 28, -25, false);
    lock->gameObject.SetName("Img Lock");
    // At its own size: a padlock shrunk by a fraction to fit its corner would come out with uneven pixels.
    lock->transform.SetLocalScale(FitWholePixels(lock->GetSprite(), LOCK_ROOM));
    lock->gameObject.SetActive(false);
}

void CellViewCosmeticItem::OnDestroy() {
    if (arrow) arrow->Cleanup();
    click.Disconnect();
    item = nullptr;
    ESelected.DisconnectAll();
}

// Holds the address alone, so the piece must outlive its stay in the cell. Subscribers are cleared
// within this call, so a caller that passes true has to connect its listener afterwards.
void CellViewCosmeticItem::SetCosmeticItem(const CosmeticItem& inCosmetic, bool inClearSubscribers) {
    if (inClearSubscribers) ESelected.DisconnectAll();
    item = &inCosmetic;
    icon->SetCosmetic(inCosmetic);
    const SaveFile* file = GameServices::CurrentFile();
    // With no file in play there is nothing to test against, and the lock stays hidden. It is set
    // either way, since a reused cell may still show the lock of the piece before.
    lock->gameObject.SetActive(file && !inCosmetic.UnlockConditionSatisfiedBySaveFile(*file));
}

// Leaves the ESelected listeners connected, so an empty cell still reports its clicks.
void CellViewCosmeticItem::SetNoCosmeticItem() {
    item = nullptr;
    icon->SetNothing();
    lock->gameObject.SetActive(false);
}

void CellViewCosmeticItem::HighlightWithArrow() { arrow->gameObject.SetActive(true); }

void CellViewCosmeticItem::Dehighlight() { arrow->gameObject.SetActive(false); }

bool CellViewCosmeticItem::IsHighlighted() const { return arrow->gameObject.ActiveSelf(); }

}  // namespace brim
