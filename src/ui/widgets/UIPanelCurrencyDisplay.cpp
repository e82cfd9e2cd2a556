/*
 * Shows three amounts of a save file as icon and text pairs and turns presses on one invisible
 * button into an action. Awake builds the widgets and records where the gold and essence icons
 * rest; the other methods use those pointers, so it has to run first. SetTargetFile keeps a share
 * of the file and fills the texts, after which the owner calls the matching Update method when an
 * amount changes. A click goes through ClickBtnMain, which picks the action from the string given
 * to SetClickBehavior. Cleanup lets go of the file, the click connection and the running tweens.
 */
#include "ui/widgets/UIPanelCurrencyDisplay.h"

#include "core/context/GameContext.h"
#include "core/events/GlobalEventQueue.h"
#include "core/locale/Locale.h"
#include "core/util/NumberFormat.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/GameObject.h"
#include "persistence/save/SaveFile.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/util/SceneColor.h"

namespace brim {

namespace {

constexpr Color DARKEN = ToColor(GameContext::COLOR_DARKEN);
// The places of gold, caps and essence in that order; shadows, icons and texts are all offset from
// these points, so moving a slot moves its whole counter.
constexpr glm::vec2 SLOTS[3] = {{20, 20}, {95, 20}, {170, 20}};

// Pressed feedback of the click area: the counters darken while it is held.
class PressListener : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    // Called with true on press and false on release; while it is empty both events are ignored.
    std::function<void(bool)> onPress;
    void OnPointerDown(const PointerEventData&) override {
        if (onPress) onPress(true);
    }
    void OnPointerUp(const PointerEventData&) override {
        if (onPress) onPress(false);
    }
};

// Gives all three counters the same short form in the current locale.
std::string Short(const BigInteger& inAmount) { return FormatBigInt(inAmount, *GameServices::Get().locale, true, 5); }

}  // namespace

void UIPanelCurrencyDisplay::Awake() {
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    // The shadows are added before the icons and texts so that those are drawn over them.
    for (glm::vec2 slot : SLOTS) {
        builder.AddImageTo(gameObject, "text_shadow", slot.x + 40, slot.y + 2, false);
    }
    iconGold = &builder.AddImageTo(gameObject, "icon_gold", SLOTS[0].x, SLOTS[0].y, false);
    iconCaps = &builder.AddImageTo(gameObject, "icon_caps", SLOTS[1].x, SLOTS[1].y + 3, false);
    iconEssence = &builder.AddImageTo(gameObject, "icon_essence", SLOTS[2].x, SLOTS[2].y, false);
    // The icons are drawn at the size the counters show them: at their own scale, pixel for pixel.
    for (UIImage* icon : {iconGold, iconCaps, iconEssence}) icon->transform.SetLocalScale(1.f);
    // The rest heights are read back from the placed icons, not taken from SLOTS, so the bounce
    // ends exactly where the builder put them. The lowered start is 4 units beneath that.
    goldRestY = iconGold->transform.LocalPosition().y;
    essenceRestY = iconEssence->transform.LocalPosition().y;
    posGoldBagAnimate = iconGold->transform.LocalPosition() - glm::vec3(0, 4, 0);
    posEssenceBagAnimate = iconEssence->transform.LocalPosition() - glm::vec3(0, 4, 0);
    UIText** counters[3] = {&gold, &caps, &essence};
    for (int i = 0; i < 3; ++i) {
        *counters[i] = &builder.AddTextBoxTo(gameObject, {.x = SLOTS[i].x + 8,
                                                          .y = SLOTS[i].y - 10,
                                                          .width = 52,
                                                          .height = 25,
                                                          .size = 25,
                                                          .align = TextAlignment::Left});
        UIBuilder::AllowAutosize(**counters[i]);
        // White figures on the pale streets of the later dimensions read only outlined.
        (*counters[i])->SetOutline(true);
    }
    button = &builder.AddInvisibleButtonTo(gameObject, 107, 23, 240, 45, true);
    button->gameObject.SetName("btn_currency");
    connections += button->onClick.Connect([this] { ClickBtnMain(); });
    auto& press = button->gameObject.AddComponent<PressListener>();
    press.onPress = [this](bool inPressed) { Tint(inPressed); };
    // The group is added just when the object has none, so one that the owner put there earlier
    // keeps its settings.
    if (!gameObject.GetComponent<CanvasGroup>()) gameObject.AddComponent<CanvasGroup>();
}

// Release sets plain white on icons and texts alike, replacing whatever colour they had before the
// press.
void UIPanelCurrencyDisplay::Tint(bool inPressed) {
    const Color color = inPressed ? DARKEN : Color::White();
    for (UIImage* icon : {iconGold, iconCaps, iconEssence}) icon->SetColor(color);
    for (UIText* text : {gold, caps, essence}) text->SetColor(color);
}

// Takes a share in the file, so it stays alive while displayed. A null file leaves the old texts
// standing, because each Update method skips its work without one.
void UIPanelCurrencyDisplay::SetTargetFile(std::shared_ptr<SaveFile> inFile) {
    targetFile = std::move(inFile);
    UpdateGold();
    UpdateCaps();
    UpdateEssence();
}

void UIPanelCurrencyDisplay::UpdateGold() {
    if (targetFile) gold->SetText(Short(targetFile->GetGold()));
}

void UIPanelCurrencyDisplay::UpdateEssence() {
    if (targetFile) essence->SetText(Short(targetFile->GetEssence()));
}

void UIPanelCurrencyDisplay::UpdateCaps() {
    // Caps are wrapped in a BigInteger so that they go through the same formatting as the other
    // two amounts.
    if (targetFile) caps->SetText(Short(BigInteger(targetFile->GetCaps())));
}

// Changes just the icon; the number follows with UpdateKeys. UpdateCaps, and with it
// SetTargetFile, writes to the same text box, so UpdateKeys has to come after them for the keys to
// show.
void UIPanelCurrencyDisplay::ShowKeysInPlaceOfCaps() {
    showingKeysInPlaceOfCaps = true;
    iconCaps->SetSprite(GameServices::Get().uiBuilder->GetSprite("core", "fx_key_1"));
    iconCaps->SetNativeSize();
    // Scale and rotation are reset so that the key stands upright at its native size whatever was
    // done to the caps icon.
    iconCaps->transform.SetLocalScale(1.f);
    iconCaps->transform.SetLocalRotation(0);
}

void UIPanelCurrencyDisplay::UpdateKeys(int inNumKeys) {
    // Without the switch to keys the call is ignored, which keeps a key count from overwriting the
    // caps.
    if (showingKeysInPlaceOfCaps) caps->SetText(std::to_string(inNumKeys));
}

// Drops the icon to its lowered point and eases it back up in half a second. The old tween is
// killed first, or two would move the same icon. Since each start is the fixed lowered point,
// quick repeats cannot make the icon drift.
void UIPanelCurrencyDisplay::Bounce(UIImage& inIcon, TweenRef& ioTween, glm::vec3 inLowered, float inRestY) {
    ioTween.Kill();
    inIcon.transform.SetLocalPosition(inLowered);
    ioTween = Tween().LocalMoveY(inIcon.gameObject, inRestY, 0.5f).Ease(Ease::OUT_EXPO);
}

void UIPanelCurrencyDisplay::AnimateGoldBag() { Bounce(*iconGold, twnGoldBag, posGoldBagAnimate, goldRestY); }

void UIPanelCurrencyDisplay::AnimateEssenceBag() {
    Bounce(*iconEssence, twnEssenceBag, posEssenceBagAnimate, essenceRestY);
}

glm::vec3 UIPanelCurrencyDisplay::GetGoldBagPosition() const { return iconGold->transform.Position(); }

glm::vec3 UIPanelCurrencyDisplay::GetEssenceBottlePosition() const { return iconEssence->transform.Position(); }

// Enables the button component but does not reactivate its object, so after DisableClick a call to
// EnableClick is needed as well.
void UIPanelCurrencyDisplay::SetClickBehavior(std::string inBehavior) {
    button->SetEnabled(true);
    clickBehavior = std::move(inBehavior);
}

void UIPanelCurrencyDisplay::DisableClick() {
    button->SetEnabled(false);
    button->gameObject.SetActive(false);
}

void UIPanelCurrencyDisplay::EnableClick() {
    button->gameObject.SetActive(true);
    button->SetEnabled(true);
}

// Keeps the width and changes just height and y. Both are set to fixed values, so calling it twice
// gives the same area.
void UIPanelCurrencyDisplay::ReduceClickableAreaForDungeon() {
    auto* rect = button->gameObject.GetComponent<RectTransform>();
    rect->SetSizeDelta({rect->SizeDelta().x, 30});
    button->transform.SetLocalY(16);
}

// The text must equal one of the two SHOW_ constants; an empty or unknown one makes the click do
// nothing. Each action is also skipped while its callback or event queue is not set.
void UIPanelCurrencyDisplay::ClickBtnMain() {
    if (clickBehavior == SHOW_PREMIUM_PURCHASES) {
        if (openPremiumPurchases) openPremiumPurchases();
    } else if (clickBehavior == SHOW_LOOT_SCREEN) {
        if (GameServices::Get().globalEventQueue)
            GameServices::Get().globalEventQueue->BroadcastEvent(GlobalEvent::LOOT_SCREEN_REQUESTED_DURING_ADVENTURE);
    }
}

// The click handler and tweens reach into this panel, so they are cut off here before it goes
// away. Awake alone connects the click, so the panel does not answer clicks again afterwards.
void UIPanelCurrencyDisplay::Cleanup() {
    targetFile.reset();
    connections.Clear();
    twnGoldBag.Kill();
    twnEssenceBag.Kill();
}

}  // namespace brim
