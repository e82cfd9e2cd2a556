/*
 * Builds and drives a general list row: the backing and button sit on the row object itself, and
 * the name, icon, arrow and new marker hang in a container below it. Awake creates the parts, and
 * a SetupFor method can then rearrange them for one kind of list. SetData begins each new binding
 * by restoring default pictures and dropping old subscribers, so the icon, backing and ESelected
 * handlers of an entry have to be set after it.
 */
#include "ui/lists/CellViewGeneric.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/SizedCellTemplate.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/widgets/UINewIndicator.h"
#include "ui/widgets/UISpriteAnimator.h"

namespace brim {

// The static is built on the first call and shared by all later ones, so the returned reference
// stays valid.
const CellTemplate& CellViewGeneric::Template() {
    static const CellTemplate cellTemplate = SizedCellTemplate<CellViewGeneric>(TEMPLATE_NAME, CELL_SIZE);
    return cellTemplate;
}

void CellViewGeneric::Awake() {
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    SizeCellIfUnsized(gameObject, CELL_SIZE);
    innerContainer = &builder.AddElementTo(gameObject, "elements container", 0, 0).gameObject;
    sprDefaultBackingPanel = builder.GetUISprite("panel_7");
    backing = &gameObject.AddComponent<UIImage>(sprDefaultBackingPanel, ImageType::SLICED);
    button = &builder.AddButtonComponentTo(gameObject, true);
    // ESelected passes the row itself, so one handler can serve many rows. This connection belongs
    // to the row and survives SetData, which clears only the subscribers of ESelected.
    click = button->onClick.Connect([this] { ESelected(*this); });
    name = &builder.AddTextBoxTo(*innerContainer, {.x = -99,
                                                   .y = -10,
                                                   .width = 150,
                                                   .height = 20,
                                                   .size = 18,
                                                   .align = TextAlignment::Left,
                                                   .allowRaycast = true});
    // White on the pale default backing only reads with the outlined face; book rows that print in ink
    // switch it off themselves.
    name->SetOutline(true);
    UIBuilder::AllowAutosize(*name);
    sprIconEmpty = builder.GetUISprite("icon_empty");
    icon = &builder.AddImageTo(*innerContainer, sprIconEmpty, 97, 0, true);
    // SetIcon places the icon at this origin plus its offset. A layout that moves the icon has to
    // change the origin too, or the next SetIcon would put it back at 97.
    imgIconOrigin = {97, 0};
    arrow = &builder.AddSelectionArrowTo(*innerContainer, -112, 0, false);
    newIndicator = &builder.AddNewIndicatorTo(*innerContainer, 100, 0);
    newIndicator->gameObject.SetActive(false);
}

void CellViewGeneric::OnDestroy() {
    if (arrow) arrow->Cleanup();
    click.Disconnect();
    targetData.reset();
    ESelected.DisconnectAll();
}

// The text, arrow, new marker and icon visibility keep what the previous entry left: a row hidden
// with HideIcon stays without its icon until ShowIcon.
void CellViewGeneric::SetData(std::any inData) {
    SetIcon(sprIconEmpty);
    SetBackingSprite(sprDefaultBackingPanel);
    name->SetColor(Color::White());
    ESelected.DisconnectAll();
    targetData = std::move(inData);
}

void CellViewGeneric::SetIcon(std::shared_ptr<const Sprite> inSprite, float inScale, float inRotation, float inX,
                              float inY, float inAlpha) {
    icon->SetSprite(std::move(inSprite));
    // Has to follow SetSprite, since the size is taken from the sprite now in place.
    icon->SetNativeSize();
    icon->SetAlpha(inAlpha);
    icon->transform.SetLocalScale(inScale);
    // The cast drops the fraction toward zero: 12.9 turns the icon by 12, and -12.9 by -12.
    icon->transform.SetLocalRotation(static_cast<float>(static_cast<int>(inRotation)));
    icon->transform.SetLocalPosition(imgIconOrigin + glm::vec2(inX, inY));
}

void CellViewGeneric::HideIcon() { icon->gameObject.SetActive(false); }
void CellViewGeneric::ShowIcon() { icon->gameObject.SetActive(true); }

void CellViewGeneric::SetBackingSprite(std::shared_ptr<const Sprite> inSprite) {
    backing->SetSprite(std::move(inSprite));
    // Supplies the height used below: the picture's own if it is above zero, otherwise
    // CELL_SIZE.y.
    backing->SetNativeSize();
    // A row is as long as the list's cell whatever its backing's own width.
    backing->Rect().SetSizeDelta(
        {CELL_SIZE.x, backing->Rect().SizeDelta().y > 0 ? backing->Rect().SizeDelta().y : CELL_SIZE.y});
}

void CellViewGeneric::SetBackingColor(Color inColor) { backing->SetColor(inColor); }
void CellViewGeneric::SetBackingAlpha(float inAlpha) { backing->SetAlpha(inAlpha); }
void CellViewGeneric::SetText(const std::string& inText) { name->SetText(inText); }

void CellViewGeneric::SetTextSize(int inSize) {
    name->SetFontSize(static_cast<float>(inSize));
    // The given size is also the upper limit of autosizing, so SetTextSize(16) lets a long text
    // shrink from 16 down to 6.
    name->SetAutoSize(true, 6, static_cast<float>(inSize));
}

void CellViewGeneric::Place(GameObject& inObject, glm::vec2 inAt) { inObject.transform.SetLocalPosition(inAt); }

void CellViewGeneric::SetupForQuestCells() {
    // The name takes the row from beside the arrow to the scroll bar, so that a long title in a long
    // language keeps a readable size.
    name->Rect().SetSizeDelta({196, 20});
    Place(name->gameObject, {-91, -5});
    name->SetAlignment(TextAlign::CENTER);
    SetTextSize(16);
    Place(arrow->gameObject, {-106, 0});
}

void CellViewGeneric::SetupForBookCells() {
    // Sets the sprite directly instead of through SetBackingSprite, so the backing keeps its
    // present size.
    backing->SetSprite(GameServices::Get().uiBuilder->GetUISprite("panel_13"));
    name->Rect().SetSizeDelta({135, 20});
    Place(name->gameObject, {-70, -10});
    Place(arrow->gameObject, {-82, 0});
}

void CellViewGeneric::SetupForCondensedCells() {
    name->Rect().SetSizeDelta({125, 20});
    Place(name->gameObject, {-58, -10});
    // Offsets given to SetIcon now count from 70 instead of 97: an x offset of 3 puts the icon at
    // 73.
    imgIconOrigin = {70, 0};
    Place(icon->gameObject, imgIconOrigin);
    Place(arrow->gameObject, {-72, 0});
}

void CellViewGeneric::SetupForCondensedItemCells() {
    // One square stretched over the whole row by its border, never repeated along it.
    backing->SetSprite(GameServices::Get().uiBuilder->GetUISprite("item_backing"));
    backing->SetType(ImageType::SLICED);
    name->Rect().SetSizeDelta({125, 20});
    Place(name->gameObject, {-78, -10});
    imgIconOrigin = {70, 0};
    Place(icon->gameObject, imgIconOrigin);
    Place(arrow->gameObject, {-91, 0});
    // The marker moves to the icon's new position, as the one from Awake, 100, belongs to an icon
    // at 97.
    Place(newIndicator->gameObject, {70, 0});
}

void CellViewGeneric::HighlightWithArrow() {
    arrow->gameObject.SetActive(true);
    arrow->Play();
}

void CellViewGeneric::Dehighlight() { arrow->gameObject.SetActive(false); }
// The arrow's active flag is the only record of the highlight, so switching the arrow by other
// means changes this answer too.
bool CellViewGeneric::IsHighlighted() const { return arrow->gameObject.ActiveSelf(); }
void CellViewGeneric::ShowNewIndicator() { newIndicator->gameObject.SetActive(true); }
void CellViewGeneric::HideNewIndicator() { newIndicator->gameObject.SetActive(false); }

}  // namespace brim
