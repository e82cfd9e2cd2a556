/*
 * Builds a buy button from a panel, caption, notice and white flash overlay, and turns a price
 * into a row of pooled loot icons. Both SetPrice overloads fill the same requirement bundle, which
 * then drives the icons, the greying, the check on a press and the deduction. A press runs from
 * Press through AttemptPurchase to the signal, with a yes/no dialog in between when the price's
 * first currency is caps. Outside pass-through mode a paying file must be set before a price is.
 * The icons belong to a pool, so they are handed back before each new row and at the end.
 */
#include "ui/widgets/UIButtonBuy.h"

#include <limits>
#include <stdexcept>

#include "core/locale/Locale.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "persistence/save/SaveFile.h"
#include "presentation/ViewServices.h"
#include "presentation/backdrop/ViewColors.h"
#include "progression/purchases/PurchaseLevelRequirement.h"
#include "progression/purchases/PurchaseTransaction.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/system/UISystem.h"
#include "ui/widgets/UIIconLoot.h"

namespace brim {

namespace {

constexpr Color NOTICE_YELLOW = ToColor(GameContext::COLOR_YELLOW);
constexpr float ICON_SPACING = 43;
constexpr float CAPTION_BOTTOM = 30;
constexpr float CAPTION_HEIGHT = 20;

// A quantity as the price row counts it: from 2147483647 up it is 2147483647.
std::int32_t AsInt(const BigInteger& inValue) {
    const std::int64_t wide = inValue.ToInt64Saturated();
    if (wide > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (wide < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(wide);
}

bool IsCurrency(const Loot& inLoot, std::string_view inId) {
    return inLoot.lootType() == LootType::CURRENCY && inLoot.id() == inId;
}

}  // namespace

UIButtonBuy& UIButtonBuy::AddTo(GameObject& inParent, const std::string& inName, glm::vec2 inAt) {
    GameObject& holder = inParent.AddChild(inName);
    holder.transform.SetLocalPosition(inAt);
    UIButtonBuy& button = holder.AddComponent<UIButtonBuy>();
    button.SetCurrencyOrigin(GameServices::SharedCurrentFile());
    // Comes last because it needs the flash image made in Awake and the position set above.
    button.RecordOrigin();
    return button;
}

void UIButtonBuy::Awake() {
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    if (!gameObject.GetComponent<RectTransform>()) gameObject.AddComponent<RectTransform>();
    RectTransform& panel = builder.AddElementTo(gameObject, "Btn Buy", 0, 0, {220, 60});
    backing = &panel.gameObject.AddComponent<UIImage>(builder.GetUISprite("panel_14"), ImageType::SLICED);
    btn = &builder.AddButtonComponentTo(panel.gameObject, true);
    // Kept in connections so that Cleanup can cut the click off.
    connections += btn->onClick.Connect([this] { Press(); });
    // The caption stands clear above the panel's top edge (the panel is 60 high, centred on the holder).
    caption = &builder.AddTextBoxTo(
        gameObject, {.x = -75, .y = CAPTION_BOTTOM, .width = 150, .height = CAPTION_HEIGHT, .size = 30});
    UIBuilder::AllowAutosize(*caption);
    caption->SetText(GameServices::Get().locale->Get("BUY"));
    notice = &builder.AddTextBoxTo(
        gameObject, {.x = -100, .y = -10, .width = 200, .height = 20, .size = 30, .color = NOTICE_YELLOW});
    UIBuilder::AllowAutosize(*notice);
    RectTransform& flashRect = builder.AddElementTo(gameObject, "Flash", 0, 0, {220, 60});
    flash = &flashRect.gameObject.AddComponent<UIImage>(builder.GetUISprite("panel_14"), ImageType::SLICED);
    // The flash lies over the panel at the same size, so it must not catch the pointer meant for
    // the button.
    flash->SetRaycastTarget(false);
    // The white material draws the panel's shape in plain white: without it the flash is a second panel.
    if (auto white = ViewServices::FindMaterial("matWhite")) flash->SetMaterial(std::move(white));
    flash->SetColor({1, 1, 1, 0});
}

void UIButtonBuy::OnDestroy() {
    // A holder that forgot its clean-up must not lose the pool's icons with this button.
    ReturnIcons();
}

SaveFile& UIButtonBuy::Origin() const {
    if (!targetFile) throw std::logic_error("Buy Button must have a currency origin file set");
    return *targetFile;
}

void UIButtonBuy::SetPrice(const PurchaseLevelRequirement& inRequirement) {
    requirement.Empty();
    // The currency goes in first because ShowPriceRequirements insists on one at the front.
    requirement.AddLoot(LootType::CURRENCY, EnumName(inRequirement.currency), inRequirement.amount);
    if (inRequirement.includesLoot())
        for (const Loot& entry : inRequirement.loot->loot()) requirement.AddLoot(entry);
    backing->gameObject.SetName(OnlyHasACapsRequirement() ? "Btn Buy Caps" : "Btn Buy");
    ShowPriceRequirements();
}

void UIButtonBuy::SetPrice(const LootBundle& inBundle) {
    // inBundle must not be this button's own requirementBundle(): it would be emptied here before
    // it is read.
    requirement.Empty();
    for (const Loot& entry : inBundle.loot()) requirement.AddLoot(entry);
    ShowPriceRequirements();
}

void UIButtonBuy::ReturnIcons() {
    for (UIIconLoot* icon : icons)
        if (icon && icon->IsActiveInPool()) RecycleLootIcon(*icon);
    icons.clear();
}

void UIButtonBuy::ShowPriceRequirements() {
    // Tested before the old icons are returned. It also guards the front() and size() - 1 below
    // against an empty bundle.
    if (requirement.isEmpty() || requirement.loot().front().lootType() != LootType::CURRENCY)
        throw std::invalid_argument(
            "the first loot requirement for a loot bundle sent to a buy button MUST be a currency");
    ReturnIcons();
    const Loot& first = requirement.loot().front();
    price = first.quantity;
    // An id that names no currency is treated as gold.
    currency = EnumFromName<Currency>(first.id()).value_or(Currency::GOLD);
    // Centres the row on the holder: three entries start at 2 * -43 / 2 = -43 and stand at -43, 0
    // and 43.
    float x = static_cast<float>(requirement.loot().size() - 1) * -ICON_SPACING / 2;
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    for (const Loot& entry : requirement.loot()) {
        const std::int32_t quantity = AsInt(entry.quantity);
        // An entry of zero gets no icon, and x stays put, so no gap is left for it.
        if (quantity == 0) continue;
        UIIconLoot& icon = builder.AddLootIconTo(gameObject, &entry, x, 2);
        icon.ShowTotalQuantity();
        icon.AlignQuantityCenter();
        icon.HideBackingPanel();
        icon.DisableInteraction();
        icons.push_back(&icon);
        // In pass-through mode the file is not consulted, so none has to be set. Otherwise Origin
        // throws when it is missing.
        if (!usePassthroughValidation) {
            SaveFile& file = Origin();
            // Items are compared by the capped count, gold and essence by the full big number.
            // Other currencies, caps among them, keep their normal number colour here.
            const bool short_ = (entry.lootType() == LootType::ITEM && file.GetNumItemOwned(entry.id()) < quantity) ||
                                (IsCurrency(entry, "GOLD") && !file.CanAffordGold(entry.quantity)) ||
                                (IsCurrency(entry, "ESSENCE") && !file.CanAffordEssence(entry.quantity));
            if (short_) icon.SetQuantityColor({1, 0, 0, 1});
        }
        x += ICON_SPACING;
    }
    notice->SetText(requirement.IsConsideredFree() ? GameServices::Get().locale->Get("FREE!") : "");
    // The order matters: a price of caps alone, or pass-through mode, settles it without asking
    // the file. A caps price therefore stays bright even when the file is short, and the refusal
    // comes after the press.
    const bool payable =
        OnlyHasACapsRequirement() || usePassthroughValidation || FileCanSatisfyPurchaseRequirements(false);
    backing->SetAlpha(payable ? 1.f : 0.3f);
    // A greyed button still takes presses, so that AttemptPurchase can tell the player why the
    // price is refused. This also lifts an earlier DisableWithMessage.
    btn->SetEnabled(true);
}

bool UIButtonBuy::FileCanSatisfyPurchaseRequirements(bool inShowMessages) {
    // The rules' own verdict on the price, so that the button refuses what the commit would.
    const Verdict refused = CheckPayment(Origin(), requirement);
    if (refused && inShowMessages) GameServices::Get().uiSystem->RequestOkDialogWithLocaleId(refused->localeId);
    return !refused;
}

void UIButtonBuy::Press() {
    if (usePassthroughValidation) {
        EPassthroughValidated(*this);
        return;
    }
    // Called for its exception alone: a missing file fails here, before any dialog opens.
    Origin();
    if (currency != Currency::CAPS) {
        AttemptPurchase();
        return;
    }
    GameServices::Get().uiSystem->RequestYesNoDialogWithLocaleId(
        alertUserThatCapsCostIsNotWorthPayingFor ? "SPEND_CAPS_EVEN_THOUGH_NOT_WORTH" : "CONFIRM_SPEND_CAPS",
        [this] { AttemptPurchase(); });
}

void UIButtonBuy::AttemptPurchase() {
    // The file is checked anew at this moment, since it may have changed after the price was
    // shown.
    if (FileCanSatisfyPurchaseRequirements(true)) EPurchaseValidated(*this);
}

void UIButtonBuy::DeductPurchaseRequirementsFromFile() { Origin().DeductLootBundleFromInventory(requirement); }

bool UIButtonBuy::OnlyHasACapsRequirement() const {
    // The size is tested first, so front() is not reached on an empty bundle, as after Cleanup.
    return requirement.loot().size() == 1 && IsCurrency(requirement.loot().front(), "CAPS");
}

void UIButtonBuy::SetWidth(int inWidth) {
    backing->Rect().SetSizeDelta({static_cast<float>(inWidth), backing->Rect().SizeDelta().y});
    // The flash copies the panel's size so that its white shape keeps covering it exactly.
    flash->Rect().SetSizeDelta(backing->Rect().SizeDelta());
}

void UIButtonBuy::RecordOrigin() {
    // The sequence built below ends at this position, so a button that is moved needs RecordOrigin
    // again, or Flash will bring it back to the old place.
    posOrigin = transform.LocalPosition();
    twnFlash.Kill();
    UIImage* white = flash;
    twnFlash = Tween().Sequence();
    twnFlash.Append(Tween().Value<float>([white] { return white->GetColor().a; },
                                         [white](float a) { white->SetAlpha(a); }, 0.f, 0.5f, white));
    // Joined rather than appended, so the move runs alongside the fade and both end after half a
    // second.
    twnFlash.Join(Tween().LocalMove(gameObject, posOrigin, 0.5f).Ease(Ease::OUT_CUBIC));
    // The finished sequence is kept for Flash to restart, and the pause below stops it from
    // playing now.
    twnFlash.SetAutoKill(false);
    twnFlash.Pause();
    hasFlash = true;
}

void UIButtonBuy::Flash() {
    // True until RecordOrigin has run, and again after Cleanup, which kills the sequence.
    if (!hasFlash)
        throw std::logic_error("Cannot play a flash animation for this buy button, no origin and tween were ever set");
    flash->SetAlpha(1);
    // Starts fully white and 10 lower; the sequence fades the white out while the button glides
    // back up.
    transform.SetLocalPosition(posOrigin - glm::vec3(0, 10, 0));
    twnFlash.Restart();
}

void UIButtonBuy::SetTextAsBuy() { caption->SetText(GameServices::Get().locale->Get("BUY")); }

void UIButtonBuy::SetAsMaxOut() {
    caption->SetText(GameServices::Get().locale->Get("MAX_OUT"));
    // The mark stays once set: the other caption setters change the text and leave it alone.
    maxOut = true;
}

void UIButtonBuy::SetTextWithLocaleId(const std::string& inId) {
    caption->SetText(GameServices::Get().locale->Get(inId));
}
void UIButtonBuy::SetText(const std::string& inText) { caption->SetText(inText); }

// Lasts until the next price: ShowPriceRequirements sets the icons, alpha, enabled state and
// notice afresh.
void UIButtonBuy::DisableWithMessage(const std::string& inText) {
    ReturnIcons();
    backing->SetAlpha(0.3f);
    btn->SetEnabled(false);
    notice->SetText(inText);
}

void UIButtonBuy::Cleanup() {
    ReturnIcons();
    requirement.Empty();
    twnFlash.Kill();
    hasFlash = false;
    targetFile.reset();
    // The click was connected in Awake, and setting a new file or price does not reconnect it, so
    // the button no longer answers clicks after this.
    connections.Clear();
    EPurchaseValidated.DisconnectAll();
    EPassthroughValidated.DisconnectAll();
}

}  // namespace brim
