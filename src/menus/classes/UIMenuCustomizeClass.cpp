/*
 * Dresses one class: a picked piece goes straight into its record and onto two portraits, bought
 * or not. SetTargetClass lays out the opening screen, with buttons for the kinds or, for the dark
 * lord, his faces. ShowCosmeticItems slides in the strip of pieces, SetFeaturedItem tries one on,
 * and the confirm button slides the strip away once the file owns what is worn. While `sliding` is
 * set, taps on the strip and its buttons are ignored. `paidForPiece` holds the id to fall back on,
 * and `model` is lent to the HUD's portrait renderer until Cleanup.
 */
#include "menus/classes/UIMenuCustomizeClass.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/context/GameContext.h"
#include "core/events/GlobalEventQueue.h"
#include "core/ids/GlobalEvent.h"
#include "core/locale/Locale.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CellView.h"
#include "engine/canvas/ListScroller.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "hud/hud/UIHUD.h"
#include "menus/classes/CellViewCosmeticItem.h"
#include "model/characters/ClassData.h"
#include "model/characters/PlayerCharacterData.h"
#include "model/cosmetics/CosmeticItem.h"
#include "persistence/save/SaveFile.h"
#include "presentation/characters/CharacterPortraitRenderer.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "progression/purchases/CosmeticPurchase.h"
#include "progression/purchases/PurchaseTransaction.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/input/CursorController.h"
#include "ui/lists/ListScrollerManager.h"
#include "ui/system/UIFlags.h"
#include "ui/system/UISound.h"
#include "ui/system/UISystem.h"
#include "ui/widgets/UIButtonBuy.h"
#include "ui/widgets/UICharacterPortrait.h"

namespace brim {

namespace {

constexpr float kPortraitSize = 75;
constexpr float kLargePortraitScale = 2.f;  // whole, so that the figure's pixels stay square
constexpr float kTypeButtonsY = -50;
constexpr float kLordButtonSize = 90;
constexpr float kFirstLordX = -255;
constexpr float kLordStep = 102;
constexpr const char* kDarkLord = "dark_lord";

UIBuilder& Builder() { return *GameServices::Get().uiBuilder; }
Locale& Texts() { return *GameServices::Get().locale; }
UISystem& Menus() { return *GameServices::Get().uiSystem; }
bool WithMouse() { return GameContext::curInteractionMode == InteractMode::MOUSE; }

// The same text names scene objects and is the locale key of the kind's caption, so the two must
// keep matching.
std::string TypeName(CosmeticItemType inType) { return std::string(EnumName(inType)); }

// Returns a reference, so the one mapping from kind to field serves both for reading and for
// writing the record. A kind without a field throws, so that no wrong field is written.
std::int32_t& FieldOf(ClassData& ioClass, CosmeticItemType inType) {
    switch (inType) {
        case CosmeticItemType::HAIR:
            return ioClass.hair;
        case CosmeticItemType::ACCESSORY:
            return ioClass.accessory;
        case CosmeticItemType::EYES:
            return ioClass.eyes;
        case CosmeticItemType::SKIN:
            return ioClass.skin;
    }
    throw std::invalid_argument("no cosmetic field of type " + TypeName(inType));
}

}  // namespace

// Asked for at each use instead of being stored. It is null when there is no HUD or the HUD has no
// renderer, so callers have to test it.
CharacterPortraitRenderer* UIMenuCustomizeClass::Renderer() const {
    UIHUD* shown = hud.Get();
    return shown ? shown->GetPortraitRenderer() : nullptr;
}

void UIMenuCustomizeClass::Awake() {
    UIManager::Awake();
    // The boards stand over the middle of the books beneath (the class book, the info book under it):
    // seen through the shade, their rows and portraits would be cut off at the boards' edges. Their pages
    // step back out of sight while the wardrobe is open, so that it reads as a screen of its own.
    SetFlags(UIFlags::SendsMenusBeneathBack);
    UIBuilder& builder = Builder();
    AddBacking(0.8f);
    AddCloseButton();

    auto addPortrait = [&](const char* inName, float inX) {
        RectTransform& holder = builder.AddElementTo(gameObject, inName, inX, 100, {kPortraitSize, kPortraitSize});
        UICharacterPortrait& portrait = holder.gameObject.AddComponent<UICharacterPortrait>();
        portrait.SetSize(kPortraitSize, kPortraitSize);
        portrait.HideBackingPanel();
        return &portrait;
    };
    // The figures stand on a board of their own, not over the class book's list and portrait behind.
    stage = &builder.AddPanelTo(gameObject, BOARD_PANEL, STAGE_CENTRE.x, STAGE_CENTRE.y, STAGE_SIZE.x, STAGE_SIZE.y);
    stage->gameObject.SetName("Img Stage");
    stage->SetRaycastTarget(false);
    portraitSmall = addPortrait("Portrait Small", -50);
    portraitLarge = addPortrait("Portrait Large", 50);
    // Both portraits are 75 wide and show the same texture; this one appears at 75 * 2 = 150.
    portraitLarge->transform.SetLocalScale(kLargePortraitScale);

    options = &builder.AddElementTo(gameObject, "cosmetic options", 0, 0).gameObject;
    // The buttons of the four kinds (or the lord faces) on a shelf that goes with them, over the book's
    // level, wardrobe and script lines.
    shelf = &builder.AddPanelTo(*options, BOARD_PANEL, 0, SHELF_Y, SHELF_WIDTH, SHELF_HEIGHT);
    shelf->gameObject.SetName("Img Shelf");
    // Needs both boards to exist, as it reads the shelf and resizes the stage.
    StandStageOnShelf();
    shelf->SetRaycastTarget(false);

    // Made at its hidden height and switched off below; ShowCosmeticItems switches it on and
    // slides it up.
    itemsGroup = &builder.AddElementTo(gameObject, "cosmetic items", 0, POS_ITEMS_HIDDEN_Y).gameObject;
    list = &builder.AddListScrollRectTo(*itemsGroup, 0, 0, true);
    list->SetGenericBackingAndSize();
    list->SetScrollableAreaSize(600, static_cast<int>(CellViewCosmeticItem::CELL_SIZE));
    list->MatchBackingToScrollableArea();
    list->SetCellSpacing(10);
    list->rectTransformScrollbar->gameObject.SetActive(false);  // dragged, or scrolled by where the pointer rests
    list->SetDelegate(this);
    // With a mouse the list's own scrolling is off, because ScrollByThePointersEdge moves the
    // strip instead.
    if (WithMouse()) list->DisableScrolling();

    TextButton byDefault = builder.AddTextButtonTo(*itemsGroup, Texts().Get("DEFAULT"),
                                                   {.x = -230, .y = 123, .width = 150, .height = 40, .size = 30});
    byDefault.sceneObject->SetName("Btn Default");
    byDefault.ChangePanel(9);
    btnDefault = byDefault.button;
    connections += btnDefault->onClick.Connect([this] { ClickBtnDefault(); });

    unlockInfo = &builder.AddTextBoxTo(
        *itemsGroup, {.x = 0, .y = -75, .width = 300, .height = 30, .size = 22, .align = TextAlignment::Right});
    unlockInfo->gameObject.SetName("Txt Unlock Info");
    UIBuilder::AllowAutosize(*unlockInfo);
    itemsGroup->SetActive(false);

    // Low enough that its caption stands clear under the strip.
    buy = &UIButtonBuy::AddTo(gameObject, "Buy Holder", {0, -144});
    // The button reports the player's choice of payment; the purchase itself is made in
    // OnPurchaseChoiceValidated.
    connections +=
        buy->EPurchaseValidated.Connect([this](UIButtonBuy& inButton) { OnPurchaseChoiceValidated(inButton); });
    buy->gameObject.SetActive(false);

    // The confirm button takes the close button's corner while the strip is up.
    confirm = &builder.AddImageButtonTo(gameObject, "btn_next", 0, 0);
    confirm->gameObject.SetName("Btn Confirm Cosmetic");
    confirm->transform.SetLocalScale(3.f);  // the little arrow of the page turns, grown to a corner button
    builder.AnchorElementToBottomRight(*confirm->gameObject.GetComponent<RectTransform>(), {0, 0});
    connections += confirm->onClick.Connect([this] { ClickBtnConfirmCosmetic(); });
    // Stays hidden until OnSlideInFinished, so the strip cannot be confirmed while it is still
    // moving.
    confirm->gameObject.SetActive(false);
}

// Takes effect once: a later call, like a null class, is ignored, so the buttons are not added a
// second time.
void UIMenuCustomizeClass::SetTargetClass(std::shared_ptr<ClassData> inClass) {
    if (target || !inClass) return;
    target = std::move(inClass);
    // A copy is dressed, so that trying pieces on leaves the shared character data alone.
    model = PlayerCharacterData::GetPlayerData(target->characterId()).GetPlayerCopy();
    // Puts the skin on as well, which the refresh below leaves out.
    model->ApplyClassDataCosmetics(*target, false);

    // Set before the refresh, which reaches the renderer through it. If the HUD is of another type
    // the cast gives null and the portraits are not drawn.
    hud = dynamic_cast<UIHUD*>(Menus().GetHUD());
    RefreshCharacterModel(true);

    // The dark lord changes his whole face, not single pieces, so he gets neither the kind buttons
    // nor the locks.
    if (target->characterId() == kDarkLord) {
        AddLordButtons();
        return;
    }
    AddTypeButton(CosmeticItemType::HAIR, -200, kTypeButtonsY);
    AddTypeButton(CosmeticItemType::ACCESSORY, -80, kTypeButtonsY);
    AddTypeButton(CosmeticItemType::EYES, 80, kTypeButtonsY);
    AddTypeButton(CosmeticItemType::SKIN, 200, kTypeButtonsY);
    // Follows the four buttons, since it fills the icons that AddTypeButton has stored.
    SyncIconsToClassData();
    auto addLock = [&](CosmeticItemType inType, float inX) {
        UIImage& lock =
            Builder().AddImageTo(*options, Builder().GetSprite("adventure", "lock"), inX, kTypeButtonsY, false);
        lock.gameObject.SetName("Lock " + TypeName(inType));
        lock.SetNativeSize();
    };
    // The lock is just a picture over the button; the refusal is made in ShowCosmeticItems, which
    // tests the same two conditions. Hair and accessories have no such gate.
    if (!target->HasUnlockedEyeCustomization()) addLock(CosmeticItemType::EYES, 80);
    if (!target->HasUnlockedSkinCustomization()) addLock(CosmeticItemType::SKIN, 200);
}

void UIMenuCustomizeClass::AddTypeButton(CosmeticItemType inType, float inX, float inY) {
    RectTransform& holder = Builder().AddElementTo(*options, "icon " + TypeName(inType), inX, inY,
                                                   {CellViewCosmeticItem::CELL_SIZE, CellViewCosmeticItem::CELL_SIZE});
    auto& cell = holder.gameObject.AddComponent<CellViewCosmeticItem>();
    // Stored under the number of the kind, which is how SyncIconsToClassData finds the button
    // again.
    icons[static_cast<int>(inType)] = &cell;
    constexpr float captionHeight = 30;
    // Starting half its 150 width to the left of inX centres the caption on the button.
    UIText& label = Builder().AddTextBoxTo(*options, {.x = inX - 75,
                                                      .y = inY - CAPTION_BELOW - captionHeight / 2,
                                                      .width = 150,
                                                      .height = captionHeight,
                                                      .size = 20});
    label.gameObject.SetName("Txt " + TypeName(inType));
    label.SetText(Texts().Get(TypeName(inType)));
    connections += cell.ESelected.Connect([this, inType](CellViewCosmeticItem&) { ShowCosmeticItems(inType); });
}

// The figures' board reaches down to the shelf's top edge, so that nothing of the book behind shows
// between the two.
void UIMenuCustomizeClass::StandStageOnShelf() {
    // The top edge of the stage stays where the constants put it and the bottom edge moves to the
    // shelf. With a stage top of 200 and a shelf top of -10, the height becomes 210 and the centre
    // 95. Whoever moves or resizes the shelf must call this again, as AddLordButtons does.
    const float shelfTop = shelf->transform.LocalPosition().y + shelf->Rect().SizeDelta().y / 2.f;
    const float stageTop = STAGE_CENTRE.y + STAGE_SIZE.y / 2.f;
    stage->Rect().SetSizeDelta({STAGE_SIZE.x, stageTop - shelfTop});
    stage->transform.SetLocalY((stageTop + shelfTop) / 2.f);
}

void UIMenuCustomizeClass::AddLordButtons() {
    UIBuilder& builder = Builder();
    shelf->Rect().SetSizeDelta({LORD_SHELF_WIDTH, LORD_SHELF_HEIGHT});
    shelf->transform.SetLocalY(LORD_SHELF_Y);
    StandStageOnShelf();
    // Made before the loop, which already moves it to the face the file has chosen.
    lordMarker = &builder.AddImageTo(*options, "arrow_marker", 0, 0, false);
    lordMarker->gameObject.SetName("Img Dark Lord Skin Highlight");
    lordMarker->SetNativeSize();
    lordMarker->transform.SetLocalRotation(180);
    const SaveFile* file = GameServices::CurrentFile();
    for (int i = 0; i < 6; ++i) {
        const std::string lordId = LORD_SKINS[i];
        // The six faces are centred on 0: the first stands at -255, the last at -255 + 5 * 102 =
        // 255, and buttons 90 wide leave gaps of 12.
        const float x = kFirstLordX + kLordStep * static_cast<float>(i);
        Button& button = builder.AddPanelButtonTo(*options, 9, x, kTypeButtonsY, kLordButtonSize, kLordButtonSize);
        button.gameObject.SetName("Btn Lord " + lordId);
        UIImage& face = builder.AddImageTo(button.gameObject, "char_portrait_" + lordId + "_1", 0, 0, false);
        face.SetNativeSize();
        // The id is copied because the string ends with this pass of the loop. `button` is itself
        // a reference, so the capture refers to the scene's button and not to a loop variable.
        connections += button.onClick.Connect([this, lordId, &button] { ClickLordSkin(lordId, button); });
        lords.push_back(&button);
        if (file && file->darkLordSkin == lordId) MoveLordMarkerTo(button);
    }
    // A file that never chose wears the first face.
    if (file && file->darkLordSkin.empty()) MoveLordMarkerTo(*lords.front());
}

void UIMenuCustomizeClass::MoveLordMarkerTo(const Button& inButton) {
    const glm::vec3 at = inButton.transform.LocalPosition();
    lordMarker->transform.SetLocalPosition(glm::vec2(at.x, at.y - MARKER_BELOW_LORD));
}

void UIMenuCustomizeClass::ClickLordSkin(std::string_view inLordId, Button& inButton) {
    // The face is kept in the save file, not in the class record, and is written before the
    // refresh so that the model is dressed with the new choice in place.
    if (SaveFile* file = GameServices::CurrentFile()) file->darkLordSkin = std::string(inLordId);
    RefreshCharacterModel(false);
    MoveLordMarkerTo(inButton);
}

void UIMenuCustomizeClass::SyncIconsToClassData() {
    if (!target) return;
    for (const CosmeticItemType type :
         {CosmeticItemType::HAIR, CosmeticItemType::ACCESSORY, CosmeticItemType::EYES, CosmeticItemType::SKIN})
        if (CellViewCosmeticItem* cell = icon(type)) {
            if (const CosmeticItem* piece = CosmeticItem::FindItem(target->GetIdOfCurCosmeticType(type), type))
                cell->SetCosmeticItem(*piece, false);
            else
                cell->SetNoCosmeticItem();
        }
}

// Opens the strip for one kind, or explains why it is locked. It sets up the current kind, the
// worn piece and the sorted items before loading the list, then slides the strip in. Ignored
// during a slide, so two tweens cannot pull at the group together.
void UIMenuCustomizeClass::ShowCosmeticItems(CosmeticItemType inType) {
    if (!target || sliding) return;
    const bool gated = (inType == CosmeticItemType::SKIN && !target->HasUnlockedSkinCustomization()) ||
                       (inType == CosmeticItemType::EYES && !target->HasUnlockedEyeCustomization());
    if (gated) {
        const std::int32_t level = target->GetLevelRequiredForMasteryRewardType(
            inType == CosmeticItemType::SKIN ? MasteryRewardType::CHANGE_SKIN_COLOR
                                             : MasteryRewardType::CHANGE_EYE_COLOR);
        // A level of -1 means that no mastery level of this class unlocks the kind, so the message
        // names no level.
        if (level == -1)
            Menus().RequestOkDialog(Texts().Get("CANT_CHANGE_COSMETIC_X", {Texts().Get(TypeName(inType))}));
        else
            Menus().RequestOkDialog(Texts().Get("CHANGE_COSMETIC_AT_LV_X", {std::to_string(level)}));
        return;
    }
    options->SetActive(false);
    curType = inType;
    // What the class wears as the strip opens counts as paid for and is what PutBackUnpaidPiece
    // returns to.
    paidForPiece = FieldOf(*target, inType);
    // A class that wears nothing of the kind (the junkie's bare head) features no piece.
    featured = CosmeticItem::FindItem(target->GetIdOfCurCosmeticType(inType), inType);
    // Stays set until OnSlideInFinished; taps before then would act on a strip still on its way.
    sliding = true;
    itemsGroup->SetActive(true);

    const SaveFile* file = GameServices::CurrentFile();
    items = CosmeticItem::GetItemsOfTypeForClass(inType, target->characterId(), file);
    // Lower weights come first, and pieces of equal weight keep the order they came in. Without a
    // file there is nothing to weigh them by and the order stays as it is.
    if (file)
        std::stable_sort(items.begin(), items.end(), [file](const CosmeticItem* a, const CosmeticItem* b) {
            return a->GetSortingWeight(*file) < b->GetSortingWeight(*file);
        });
    ReloadScrollerAndScrollToFeaturedItem();
    // Read after the list is loaded, since the length depends on the items; it is the upper bound
    // for the scrolling by pointer.
    maxScrollX = list->listScroller->ScrollSize();

    Tween().LocalMoveY(*itemsGroup, POS_ITEMS_SHOWN_Y, SLIDE_SECONDS).Ease(Ease::OUT_CUBIC).OnComplete([this] {
        OnSlideInFinished();
    });
    // The strip is left only through the confirm button, which wants a piece the file owns.
    if (btnClose) btnClose->gameObject.SetActive(false);
}

// Ends the lock on input, lets the pointer scroll the strip and offers the confirm button.
void UIMenuCustomizeClass::OnSlideInFinished() {
    fullyVisible = true;
    sliding = false;
    confirm->gameObject.SetActive(true);
}

void UIMenuCustomizeClass::HideCosmeticItems() {
    // Cleared before the tween starts, so the pointer stops scrolling a strip that is leaving.
    fullyVisible = false;
    sliding = true;
    confirm->gameObject.SetActive(false);
    Tween().LocalMoveY(*itemsGroup, POS_ITEMS_HIDDEN_Y, SLIDE_SECONDS).Ease(Ease::IN_CUBIC).OnComplete([this] {
        OnSlideOutFinished();
    });
}

void UIMenuCustomizeClass::OnSlideOutFinished() {
    sliding = false;
    itemsGroup->SetActive(false);
    options->SetActive(true);
    // The strip may have changed the record, so the icons are filled again as they come back into
    // view.
    SyncIconsToClassData();
    if (btnClose) btnClose->gameObject.SetActive(true);
}

void UIMenuCustomizeClass::ReloadScrollerAndScrollToFeaturedItem() {
    // A piece that is not in the list, or no piece, counts as index 0 and starts the strip at its
    // beginning. Otherwise index 4 of 10 gives 5 / 10 = 0.5, and the last one gives 1.
    const auto found = std::find(items.begin(), items.end(), featured);
    const int index = found == items.end() ? 0 : static_cast<int>(found - items.begin());
    const float position =
        index > 0 ? std::min(1.f, static_cast<float>(index + 1) / static_cast<float>(items.size())) : 0.f;
    list->ReloadData(position);
    if (WithMouse()) {
        ListScroller& strip = *list->listScroller;
        // With a mouse the strip starts 0.01 further along, held to 1 at the end.
        strip.SetNormalizedScrollPosition(std::min(1.f, strip.NormalizedScrollPosition() + 0.01f));
    }
}

// The arrow goes on after the refresh, so the tapped cell ends up marked. The strip is not
// reloaded, so it stays where the player scrolled it.
void UIMenuCustomizeClass::OnCellSelected(CellViewCosmeticItem& inCell) {
    if (sliding || !inCell.targetItem()) return;
    list->RefreshActiveCellViews();
    inCell.HighlightWithArrow();
    SetFeaturedItem(*inCell.targetItem());
}

void UIMenuCustomizeClass::ClickBtnDefault() {
    if (sliding || !target) return;
    const std::int32_t byDefault = PlayerCharacterData::GetDefaultCosmeticForClass(target->characterId(), curType);
    // A default that is a real piece goes the same way as a tapped one, with its price or unlock
    // text if the file lacks it.
    if (const CosmeticItem* piece = CosmeticItem::FindItem(byDefault, curType)) {
        SetFeaturedItem(*piece);
    } else {
        // The class's own look is to wear nothing of the kind, which every file owns.
        featured = nullptr;
        FieldOf(*target, curType) = byDefault;
        // Wearing nothing becomes the state to fall back on, so an earlier piece does not return.
        paidForPiece = byDefault;
        RefreshCharacterModel(curType != CosmeticItemType::SKIN);
        buy->gameObject.SetActive(false);
        unlockInfo->SetText("");
    }
    // Reloaded because GetCellView places the arrow by comparing with `featured`, and the new
    // piece may lie out of view.
    ReloadScrollerAndScrollToFeaturedItem();
}

// Puts the piece into the record and the portraits, then shows what stands between the file and
// owning it: a price, a condition, or nothing when it is already owned.
void UIMenuCustomizeClass::SetFeaturedItem(const CosmeticItem& inCosmetic) {
    if (!target) return;
    featured = &inCosmetic;
    // Tried on at once, paid for or not: the strip will not let go until it is.
    FieldOf(*target, inCosmetic.type()) = inCosmetic.id();
    // The skin is left out of the refresh unless it is the skin that changed.
    RefreshCharacterModel(inCosmetic.type() != CosmeticItemType::SKIN);

    // Cleared first, because the piece featured before may have left its price or its condition on
    // show.
    buy->gameObject.SetActive(false);
    unlockInfo->SetText("");
    const SaveFile* file = GameServices::CurrentFile();
    if (!file || inCosmetic.UnlockConditionSatisfiedBySaveFile(*file)) {
        // An owned piece becomes the one to fall back on. A locked one leaves `paidForPiece` at
        // the last owned id, even though the record already wears the new piece.
        paidForPiece = inCosmetic.id();
        return;
    }
    const std::string& condition = inCosmetic.unlockCondition();
    if (condition == CosmeticItem::PURCHASE) {
        buy->SetPrice(GetLinkedPurchaseData(inCosmetic).GetNextLevelRequirement());
        buy->SetTextAsBuy();
        buy->gameObject.SetActive(true);
    } else if (condition == CosmeticItem::DIMENSION) {
        unlockInfo->SetText(Texts().Get("COMPLETE_DIMENSION_X", {std::to_string(inCosmetic.GetRequiredDimension())}));
    } else if (condition == CosmeticItem::GUILD) {
        unlockInfo->SetText(Texts().Get("EARNED_FROM_ADVENTURE_GUILD"));
    } else {
        // A condition without a branch here stops with an error, so a new kind of condition needs
        // its own branch first.
        throw std::logic_error("customize menu does not know how to process unlock condition: " + condition);
    }
}

void UIMenuCustomizeClass::OnPurchaseChoiceValidated(UIButtonBuy& inButton) {
    if (sliding || !featured) return;
    SaveFile* file = GameServices::CurrentFile();
    // Tested again at the moment of buying: the featured piece must be one that is sold.
    if (!file || featured->unlockCondition() != CosmeticItem::PURCHASE) return;
    // A currency other than caps is treated as gold.
    const PaidWith payment = inButton.purchaseCurrencyType() == Currency::CAPS ? PaidWith::CAPS : PaidWith::GOLD;
    const std::string id = GetLinkedPurchaseData(*featured).id();
    // A filled verdict means the purchase was refused; the text is shown and the piece stays tried
    // on and unpaid.
    if (Verdict no = MakePurchase(*file, id, payment)) {
        Menus().RequestOkDialog(RefusalText(Texts(), *no));
        return;
    }
    if (payment != PaidWith::CAPS) {
        PlayUISfx("cash");
        PlayUISfx("cap_reveal");
    }
    // Run again on the same piece now that it is bought, which hides the buy button and moves
    // `paidForPiece` to it.
    SetFeaturedItem(*featured);
    // Draws the cells again with the piece owned, without moving the strip under the player.
    list->ReloadDataAndPreserveScrollPosition();
    if (ScreenFXFactory* effects = GameServices::Get().fxFactory)
        effects->RequestGlowBalls(glm::vec2(inButton.transform.Position()), 60, 2.2f, 0.6f, std::nullopt, canvas);
}

// The way out of the strip. An owned piece, or none, slides it away; a locked piece keeps it open
// and gets a message.
void UIMenuCustomizeClass::ClickBtnConfirmCosmetic() {
    if (sliding) return;
    const SaveFile* file = GameServices::CurrentFile();
    // Wearing nothing of the kind costs nothing.
    if (!featured || !file || featured->UnlockConditionSatisfiedBySaveFile(*file)) {
        HideCosmeticItems();
        return;
    }
    // A piece for sale asks to be bought; one that is earned says it is not unlocked.
    Menus().RequestOkDialogWithLocaleId(featured->unlockCondition() == CosmeticItem::PURCHASE ? "THING_NEEDS_PURCHASED"
                                                                                              : "THING_NOT_UNLOCKED");
}

// Dresses the model from the record, hands it to the renderer, has the characters drawn and points
// both portraits at the model's place in the shared texture. The offset is asked for after the
// drawing, when the model is among the renderer's characters. Without a renderer the model is
// still dressed, but the portraits stay as they were.
void UIMenuCustomizeClass::RefreshCharacterModel(bool inIgnoreSkin) {
    if (!target || !model) return;
    model->ApplyClassDataCosmetics(*target, inIgnoreSkin);
    CharacterPortraitRenderer* renderer = Renderer();
    if (!renderer) return;
    renderer->SetExtraCharacter(model);
    renderer->RefreshCharacters();
    const glm::vec3 offset = renderer->GetCharacterOffset(*model, false);
    RenderTexture* texture = GameServices::Get().captureTexture1;
    portraitSmall->SetPortraitTextureAndOffset(texture, offset);
    portraitLarge->SetPortraitTextureAndOffset(texture, offset);
}

// ---- The strip

int UIMenuCustomizeClass::GetNumberOfCells(ListScroller&) { return static_cast<int>(items.size()); }

float UIMenuCustomizeClass::GetCellViewSize(ListScroller&, int) { return CellViewCosmeticItem::CELL_SIZE; }

CellView& UIMenuCustomizeClass::GetCellView(ListScroller& inScroller, int inDataIndex, int) {
    auto& cell = static_cast<CellViewCosmeticItem&>(inScroller.GetCellView(CellViewCosmeticItem::Template()));
    cell.gameObject.SetName("Cell " + std::to_string(inDataIndex));
    const CosmeticItem* piece = items[static_cast<std::size_t>(inDataIndex)];
    cell.SetCosmeticItem(*piece, true);
    // With nothing featured no cell matches, so the strip shows no arrow.
    if (piece == featured)
        cell.HighlightWithArrow();
    else
        cell.Dehighlight();
    connections += cell.ESelected.Connect([this](CellViewCosmeticItem& inCell) { OnCellSelected(inCell); });
    return cell;
}

// Gives the opacity of a cell from how much of it sticks out of the window on either side. It
// fades four times as fast as it is cut: a cell 100 wide with 10 outside gets 1 - 0.4 = 0.6, and
// with 25 outside it is gone. A cell without width counts as fully visible, which also avoids a
// division by zero.
float UIMenuCustomizeClass::EndFade(float inCellMin, float inCellMax, float inWindowMin, float inWindowMax) {
    const float width = inCellMax - inCellMin;
    if (width <= 0.f) return 1.f;
    const float cut = std::max(0.f, inWindowMin - inCellMin) + std::max(0.f, inCellMax - inWindowMax);
    return std::clamp(1.f - 4.f * cut / width, 0.f, 1.f);
}

void UIMenuCustomizeClass::FadeCellsCutByTheEnds() {
    if (!list || !list->listScroller || !list->rectTransformScroller) return;
    // Window and cells are both measured in world space, so their edges compare directly whatever
    // parents or scales lie between. Taking the least and greatest x of the four corners makes
    // their order irrelevant.
    const auto window = list->rectTransformScroller->WorldCorners();
    const float windowMin = std::min({window[0].x, window[1].x, window[2].x, window[3].x});
    const float windowMax = std::max({window[0].x, window[1].x, window[2].x, window[3].x});
    for (CellView* cell : list->listScroller->ActiveCellViews()) {
        auto* rect = cell ? cell->gameObject.GetComponent<RectTransform>() : nullptr;
        if (!rect) continue;
        const auto corners = rect->WorldCorners();
        const float cellMin = std::min({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
        const float cellMax = std::max({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
        CanvasGroup* found = cell->gameObject.GetComponent<CanvasGroup>();
        // The group is added the first time a cell is seen and found again on later updates.
        CanvasGroup& group = found ? *found : cell->gameObject.AddComponent<CanvasGroup>();
        const float alpha = EndFade(cellMin, cellMax, windowMin, windowMax);
        group.SetAlpha(alpha);
        // A cell faded out of sight takes no tap: the strip's end must not try on a piece nobody can see.
        group.SetInteractable(alpha > 0.f);
        group.SetBlocksRaycasts(alpha > 0.f);
    }
}

void UIMenuCustomizeClass::Update() {
    UIManager::Update();
    ScrollByThePointersEdge();
    // After the scroll, so that a cell fades on the step the strip cuts it.
    FadeCellsCutByTheEnds();
}

// Pointer-edge scrolling: with a mouse the strip does not drag, it runs toward the edge the pointer
// rests near, faster the nearer.
void UIMenuCustomizeClass::ScrollByThePointersEdge() {
    // Waits until the strip has fully slid in; touch players drag the list instead.
    if (!WithMouse() || !fullyVisible || !list) return;
    CursorController* cursor = GameServices::Get().cursorController;
    if (!cursor) return;
    const glm::vec2 away = cursor->GetNormalizedDistanceFromCenterOfScreen();
    // The strip runs while the pointer is in a band across the screen, with y between -0.5 and
    // 0.1, and more than 0.3 from the middle sideways. Elsewhere it rests, so a piece near the
    // centre can be picked calmly.
    if (away.y <= -0.5f || away.y >= 0.1f || std::abs(away.x) <= 0.3f) return;
    ListScroller& strip = *list->listScroller;
    // Multiplying by the absolute value squares the distance but keeps its sign: 0.5 moves the
    // strip 7.5 an update, -0.5 moves it 7.5 back, and 1 moves it 30. The clamp holds it between
    // the start and the end measured when the strip was loaded.
    strip.SetScrollPosition(std::clamp(strip.ScrollPosition() + away.x * std::abs(away.x) * 30.f, 0.f, maxScrollX));
}

void UIMenuCustomizeClass::Withdraw() {
    // A second close (the back key on top of the button) re-dresses and announces nothing more.
    if (target && !withdrawRequested) {
        // The party members are dressed before the event goes out, so that listeners find the new
        // look in place.
        if (SaveFile* file = GameServices::CurrentFile())
            file->SyncCosmeticItemsForPartyMembersOfClass(target->characterId());
        if (GlobalEventQueue* bus = GameServices::Get().globalEventQueue)
            bus->BroadcastEvent(GlobalEvent::CHAR_COSMETIC_CHANGED, &gameObject, {target->characterId()});
    }
    UIManager::Withdraw();
}

// Takes off a piece that was tried on but is not owned. With hair 3 owned and locked hair 7 on,
// the record returns to 3, `featured` follows it, and the party members are dressed again. It does
// nothing when the featured piece is owned or there is none.
void UIMenuCustomizeClass::PutBackUnpaidPiece() {
    SaveFile* file = GameServices::CurrentFile();
    if (!target || !file || !featured || featured->UnlockConditionSatisfiedBySaveFile(*file)) return;
    FieldOf(*target, curType) = paidForPiece;
    featured = CosmeticItem::FindItem(paidForPiece, curType);
    file->SyncCosmeticItemsForPartyMembersOfClass(target->characterId());
}

void UIMenuCustomizeClass::Cleanup() {
    if (buy) buy->Cleanup();
    UIManager::Cleanup();
    // The model was only lent to the portrait grid.
    CharacterPortraitRenderer* renderer = Renderer();
    // Taken back if the renderer still holds this very model; a character that another user has
    // lent it since is left alone.
    if (renderer && model && renderer->extraCharacterData == model) {
        renderer->SetExtraCharacter(nullptr);
        renderer->RefreshCharacters();
    }
    // Let go after the renderer has been fetched, since Renderer() goes through it.
    hud = nullptr;
    if (list) list->Cleanup();
    // With the list gone, the per-update scrolling and fading return at once, and a second Cleanup
    // skips it.
    list = nullptr;
}

}  // namespace brim
