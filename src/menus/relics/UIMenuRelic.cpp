/*
 * Shows a single relic and serves two uses, depending on which Add method the opener calls after
 * SetRelic: buying levels or confirming a choice. For levels, the step picked with the arrows is
 * turned into an offer, the offer into a button's price, and a validated purchase is committed to
 * the file before the page is redrawn. For a choice, the confirm signal goes out and the page
 * withdraws. SetRelic has to come first, because the level options read the relic and move its
 * sprite.
 */
#include "menus/relics/UIMenuRelic.h"

#include <string>

#include "core/context/GameContext.h"
#include "core/locale/Locale.h"
#include "core/util/NumberFormat.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "model/relics/Relic.h"
#include "persistence/save/SaveFile.h"
#include "presentation/ViewServices.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "presentation/fx/SpriteFX.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/system/UIFlags.h"
#include "ui/system/UISound.h"
#include "ui/system/UISystem.h"
#include "ui/widgets/UIButtonBuy.h"
#include "ui/widgets/UIRelicSprite.h"

namespace brim {

namespace {

constexpr Color kLevelColor = Color::FromBytes(0xFF, 0xEB, 0x04);
constexpr Color kSparkleTint = Color::FromBytes(0xFF, 0x00, 0xFF);
constexpr float kButtonY = -100;
constexpr float kButtonX = 145;
constexpr int kButtonWidth = 220;
constexpr float kArrowGap = 130;

UIBuilder& Builder() { return *GameServices::Get().uiBuilder; }
Locale& Texts() { return *GameServices::Get().locale; }
std::string Thousands(std::int64_t inValue) { return CommaFormatStringNumber(std::to_string(inValue), Texts()); }

// The bundle holds a single currency: caps for a caps offer, essence for everything else.
LootBundle PriceOf(const RelicLevelling::Offer& inOffer) {
    LootBundle price;
    if (inOffer.currency == Currency::CAPS)
        price.AddCaps(inOffer.price);
    else
        price.AddEssence(inOffer.price);
    return price;
}

// The page's lines stand in one column, left-aligned.
constexpr float kLineX = -80;
constexpr float kLineWidth = 270;

// A text box that wraps its words and shrinks them to fit.
UIText& Line(GameObject& inParent, const TextBoxOptions& inOptions) {
    UIText& text = Builder().AddTextBoxTo(inParent, inOptions);
    text.SetWrap(true);
    UIBuilder::AllowAutosize(text, true);
    return text;
}

}  // namespace

void UIMenuRelic::Awake() {
    SetFlags(UIFlags::ShowCurrencyDisplay);
    UIManager::Awake();
    AddBacking(0.6f);
    AddCloseButton();
    backingPanel =
        &Builder().AddPanelTo(gameObject, 6, 0, 0, GameContext::NATIVE_WIDTH * 0.7f, GameContext::NATIVE_HEIGHT * 0.7f);
    name = &Line(gameObject,
                 {.x = kLineX, .y = 84, .width = kLineWidth, .height = 30, .size = 30, .align = TextAlignment::Left});
    name->gameObject.SetName("Txt Relic Name");
    // Undoes the wrapping set by Line: a long name shrinks on one line instead of breaking into a
    // second.
    name->SetWrap(false);
    description =
        &Line(gameObject,
              {.x = kLineX, .y = 20, .width = kLineWidth, .height = 50, .size = 20, .align = TextAlignment::Left});
    description->gameObject.SetName("Txt Relic Desc");
    levelInfo = &Line(gameObject, {.x = kLineX,
                                   .y = -30,
                                   .width = kLineWidth,
                                   .height = 50,
                                   .size = 20,
                                   .align = TextAlignment::Left,
                                   .color = kLevelColor});
    levelInfo->gameObject.SetName("Txt Level Info");
    // The strides are read once, when the page wakes. Without a file the list stays empty.
    if (const auto file = GameServices::SharedCurrentFile()) steps = RelicLevelling::EssenceSteps(*file);
}

// Both pointers share one object: ownedRelic is the writable handle for levelling, relic the
// read-only one for display. A level gained through the first therefore shows through the second
// at the next refresh.
void UIMenuRelic::SetRelic(std::shared_ptr<Relic> inRelic) {
    ownedRelic = inRelic;
    relic = std::move(inRelic);
    ShowRelic();
}

void UIMenuRelic::SetRelic(const Relic& inCatalogueRelic) {
    ownedRelic.reset();
    // The aliasing constructor with an empty owner gives a pointer that tests true but owns
    // nothing, so resetting it never deletes the catalogue entry. That entry has to outlive the
    // page's use of it.
    relic = std::shared_ptr<const Relic>(std::shared_ptr<const Relic>(), &inCatalogueRelic);
    ShowRelic();
}

void UIMenuRelic::ShowRelic() {
    name->SetText(relic->name());
    description->SetText(relic->GetDescription());
    relicSprite = &UIRelicSprite::AddTo(gameObject, relic, -145, 14);
}

// Builds a button without a price; RefreshLevelUpButtons fills in price and caption. Both buy
// buttons report to the same handler, which tells them apart by address.
UIButtonBuy& UIMenuRelic::AddBuyButton(const char* inName, float inX) {
    RectTransform& rect = Builder().AddElementTo(gameObject, inName, inX, kButtonY);
    UIButtonBuy& button = rect.gameObject.AddComponent<UIButtonBuy>();
    button.SetCurrencyOrigin(GameServices::SharedCurrentFile());
    button.SetWidth(kButtonWidth);
    button.RecordOrigin();
    connections += button.EPurchaseValidated.Connect([this](UIButtonBuy& inButton) { OnLevelUpValidated(inButton); });
    return button;
}

void UIMenuRelic::AddLevelPurchaseOptions() {
    backingPanel->transform.SetLocalPosition(glm::vec2(0, 40));
    backingPanel->Rect().SetSizeDelta({backingPanel->Rect().SizeDelta().x, 200});
    relicSprite->transform.SetLocalPosition(glm::vec2(-145, 40));
    essenceButton = &AddBuyButton("Btn Level Up Essence", -kButtonX);
    // A relic with a top level gets no arrows, so its step stays at 1. Otherwise the arrows stand
    // at x = -275 and -15, each 20 beyond the edges of the 220 wide button centred on -145.
    if (!relic->hasMaxLevel()) {
        quantityDown = &Builder().AddImageButtonTo(gameObject, "arrow_select_2", -kButtonX - kArrowGap, kButtonY);
        quantityDown->gameObject.SetName("Btn Level Quantity Down");
        // The same arrow image serves both directions; a negative x scale mirrors this one.
        quantityDown->transform.SetLocalScale(glm::vec3(-1, 1, 1));
        quantityUp = &Builder().AddImageButtonTo(gameObject, "arrow_select_2", -kButtonX + kArrowGap, kButtonY);
        quantityUp->gameObject.SetName("Btn Level Quantity Up");
        connections += quantityDown->onClick.Connect([this] { ClickBtnLevelQuantityDown(); });
        connections += quantityUp->onClick.Connect([this] { ClickBtnLevelQuantityUp(); });
    }
    capsButton = &AddBuyButton("Btn Level Up Caps", kButtonX);
    curStep = 1;
    RefreshLevelUpButtons();
    RefreshLevelInfo();
}

void UIMenuRelic::RefreshLevelInfo() {
    std::string text = Texts().Get("CURRENT_LEVEL_X", {Thousands(relic->level())});
    // The current level text becomes the first argument of the combined phrase, so the locale
    // decides how level and top level are joined.
    if (relic->hasMaxLevel())
        text = Texts().Get("LEVEL_AND_TOP", {text, Texts().Get("MAX_LEVEL_X", {Thousands(relic->maxLevel())})});
    text += "\n" + Texts().Get("CURRENT_BONUS_X", {relic->GetBonusDescription()});
    levelInfo->SetText(text);
}

void UIMenuRelic::RefreshLevelUpButtons() {
    // Without AddLevelPurchaseOptions there are no buttons, and a refresh does nothing.
    if (!essenceButton) return;
    if (relic->IsAtMaxLevel()) {
        // At the top level nothing is left to buy, so every purchase control goes. The arrows may
        // be null, since capped relics are built without them.
        for (Component* each : std::initializer_list<Component*>{essenceButton, capsButton, quantityDown, quantityUp})
            if (each) each->gameObject.SetActive(false);
        return;
    }
    const auto file = GameServices::SharedCurrentFile();
    essenceOffer = RelicLevelling::EssenceOffer(*relic, *file, curStep);
    // The caption takes its number from the offer, not from curStep, which for MAX_STEP is a
    // marker rather than a count of levels to show.
    std::string caption = Texts().Get("LEVEL_PLUS_X", {Thousands(essenceOffer.levels)});
    if (curStep == RelicLevelling::MAX_STEP) caption += " (" + Texts().Get("MAX") + ")";
    essenceButton->SetPrice(PriceOf(essenceOffer));
    essenceButton->SetText(caption);
    capsButton->SetPrice(PriceOf(capsOffer));
    capsButton->SetText(Texts().Get("LEVEL_PLUS_X", {std::to_string(RelicLevelling::CAPS_LEVELS)}));
    if (!RelicLevelling::OffersCapsLevels(*relic)) {
        // With the caps button gone the essence button moves to the middle, and its origin is
        // recorded again because the one from AddBuyButton belongs to the old place.
        capsButton->gameObject.SetActive(false);
        essenceButton->transform.SetLocalPosition(glm::vec2(0, kButtonY));
        essenceButton->RecordOrigin();
    }
}

void UIMenuRelic::AugmentLevelAmountIndex(int inDirection) {
    // Moving along the strides changes the offer but not the relic, so the buttons are refreshed
    // and the level text is left alone.
    curStep = RelicLevelling::StepAlong(steps, curStep, inDirection);
    RefreshLevelUpButtons();
}

void UIMenuRelic::OnLevelUpValidated(UIButtonBuy& inButton) {
    const auto file = GameServices::SharedCurrentFile();
    // A catalogue relic leaves ownedRelic empty, so it can never be levelled from here.
    if (!file || !ownedRelic) return;
    const bool caps = &inButton == capsButton;
    // MAX is priced again from the essence in hand at the moment of paying.
    const RelicLevelling::Offer offer = caps ? capsOffer : RelicLevelling::EssenceOffer(*ownedRelic, *file, curStep);
    // A refusal returns before the sound, the flash and the sparkles, so those mark a completed
    // purchase.
    if (const Verdict refused = RelicLevelling::Commit(*file, *ownedRelic, offer)) {
        GameServices::Get().uiSystem->RequestOkDialogWithLocaleId(refused->localeId);
        return;
    }
    PlayUISfx(caps ? "caps" : "essence");
    // The new level changes the next price and may be the last one, in which case this call hides
    // the buttons.
    RefreshLevelUpButtons();
    RefreshLevelInfo();
    inButton.Flash();
    sparkleTime = SPARKLE_SECONDS;
}

void UIMenuRelic::Update() {
    UIManager::Update();
    if (sparkleTime <= 0) return;
    // Time runs down even when no effect can be drawn. One sparkle is requested per frame, so half
    // a second at 60 frames per second gives about 30.
    sparkleTime -= GetWorld().Time().deltaTime;
    ScreenFXFactory* effects = GameServices::Get().fxFactory;
    if (!effects || !relicSprite) return;
    Random& dice = ViewServices::Dice();
    // Converts the box below into world units at the canvas's scale: 0.8 by 1.0 covers 80 by 100
    // canvas units around the sprite, and a class relic's box 60 by 60.
    const float unit = 100.f * canvas->transform.LossyScale().x;
    const bool classRelic = relic->type() == RelicType::CLASS;
    const glm::vec2 box = classRelic ? glm::vec2(0.6f, 0.6f) : glm::vec2(0.8f, 1.0f);
    const glm::vec2 at = glm::vec2(relicSprite->transform.Position()) +
                         glm::vec2(dice.Range(-box.x / 2, box.x / 2), dice.Range(-box.y / 2, box.y / 2)) * unit;
    effects->RequestSpriteFX("clink_1").SetPosition(at).RenderAboveCanvas(*canvas).SetTint(kSparkleTint);
}

void UIMenuRelic::AddChooseButton() {
    choose = Builder().AddTextButtonTo(gameObject, Texts().Get("CHOOSE"),
                                       {.x = 0, .y = -90, .width = 100, .height = 35, .size = 30});
    choose.sceneObject->SetName("Btn Choose");
    connections += choose.button->onClick.Connect([this] { ClickBtnChoose(); });
}

// Call this after AddChooseButton, since the label can be changed to OK only once the button
// exists. With the close button hidden and forced set, a click confirms at once without the yes or
// no question.
void UIMenuRelic::ForceUserToChooseCurrentRelic() {
    if (btnClose) btnClose->gameObject.SetActive(false);
    if (choose.text) choose.text->SetText(Texts().Get("OK!"));
    forced = true;
}

void UIMenuRelic::ClickBtnChoose() {
    if (forced) {
        Confirm();
        return;
    }
    GameServices::Get().uiSystem->RequestYesNoDialogWithLocaleId("DIALOG_CONFIRM_RELIC", [this] { Confirm(); });
}

void UIMenuRelic::Confirm() {
    // The signal must precede Withdraw: UIMenuChooseRelic drops its confirm connection when this
    // page withdraws, and Cleanup releases the relic that listeners receive by reference.
    if (relic) ERelicConfirmed(*relic);
    Withdraw();
}

void UIMenuRelic::Cleanup() {
    UIManager::Cleanup();
    ERelicConfirmed.DisconnectAll();
    // Both pointers are null when the page served a choice and no level options were added.
    for (UIButtonBuy* button : {essenceButton, capsButton})
        if (button) {
            button->EPurchaseValidated.DisconnectAll();
            button->Cleanup();
        }
    // Releases this page's share of an owned relic; for a catalogue one it merely forgets the
    // address.
    relic.reset();
    ownedRelic.reset();
}

}  // namespace brim
