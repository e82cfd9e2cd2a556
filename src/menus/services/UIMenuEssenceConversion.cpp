/*
 * Trades gold for essence in an amount the player sets. Every amount passes through
 * AdjustDesiredEssence, which clamps it against the file and rewrites both figures on the panel.
 * ClickBtnConvert checks the amount and asks for confirmation, and OnConvertYes carries out the
 * exchange and then sets a fresh amount.
 */
#include "menus/services/UIMenuEssenceConversion.h"

#include "core/context/GameContext.h"
#include "core/util/NumberFormat.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "menus/items/ItemMenuServices.h"
#include "persistence/save/SaveFile.h"
#include "presentation/backdrop/ViewColors.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "progression/fountain/EssenceConversion.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/system/UIFlags.h"
#include "ui/system/UISystem.h"

namespace brim {

namespace {

// The shortened form is for the confirmation question only; the panel writes its figures with
// ItemMenus::Number.
std::string Short(const BigInteger& inValue) { return FormatBigInt(inValue, ItemMenus::Texts(), true, 5); }

}  // namespace

void UIMenuEssenceConversion::Awake() {
    UIManager::Awake();
    SetFlags(UIFlags::StepsBackUnderMenus);
    UIBuilder& builder = ItemMenus::Builder();
    AddBacking(0.6f);
    AllowBackingToClose();
    AddCloseButton();
    builder.AddPanelTo(gameObject, 0, 0, GameContext::NATIVE_WIDTH * 0.65f, GameContext::NATIVE_HEIGHT * 0.7f);

    UIText& explanation =
        builder.AddTextBoxTo(gameObject, {.x = -175, .y = 65, .width = 350, .height = 30, .size = 23});
    explanation.gameObject.SetName("Txt Explanation");
    UIBuilder::AllowAutosize(explanation, true);
    explanation.SetText(
        ItemMenus::Text("ESSENCE_CONVERSION_EXPLANATION", {std::to_string(GameContext::ESSENCE_GOLD_VALUE)}));
    UIText& label = builder.AddTextBoxTo(gameObject, {.x = -140, .y = -14, .width = 100, .height = 25, .size = 18});
    label.SetText(ItemMenus::Text("LABEL_X", {ItemMenus::Text("ESSENCE")}));

    earned = &builder.AddTextBoxTo(
        gameObject,
        {.x = -160, .y = -50, .width = 140, .height = 45, .size = 50, .color = ToColor(GameContext::COLOR_ESSENCE_2)});
    earned->gameObject.SetName("Txt Essence Earned");
    UIBuilder::AllowAutosize(*earned);
    cost = &builder.AddTextBoxTo(
        gameObject, {.x = 27, .y = -65, .width = 140, .height = 35, .size = 35, .color = ItemMenus::YELLOW});
    cost->gameObject.SetName("Txt Gold Cost");
    UIBuilder::AllowAutosize(*cost);

    higher = &builder.AddImageButtonTo(gameObject, "btn_next", -90, 30);
    higher->gameObject.SetName("Btn Higher");
    // One arrow picture serves both buttons, turned a quarter one way here and a quarter the other
    // way for the lower one.
    higher->transform.SetLocalRotation(90);
    connections += higher->onClick.Connect([this] { ClickBtnConvertHigher(); });
    lower = &builder.AddImageButtonTo(gameObject, "btn_next", -90, -75);
    lower->gameObject.SetName("Btn Lower");
    lower->transform.SetLocalRotation(-90);
    connections += lower->onClick.Connect([this] { ClickBtnConvertLower(); });

    throwIn = builder.AddTextButtonTo(gameObject, ItemMenus::Text("THROW_IN"),
                                      {.x = 100, .y = 0, .width = 140, .height = 60, .size = 30});
    throwIn.sceneObject->SetName("Btn Throw In");
    connections += throwIn.button->onClick.Connect([this] { ClickBtnConvert(); });

    // Minus one is not an amount to convert. ClampRequest turns it into the opening figure, and
    // the texts are filled for the first time here.
    AdjustDesiredEssence(BigInteger(-1));
}

bool UIMenuEssenceConversion::CoveredByMenus() const { return CoveredByADialogOnTop(); }

void UIMenuEssenceConversion::AdjustDesiredEssence(const BigInteger& inRequested) {
    // Only the clamped value is stored, so the essence shown, the cost shown and the amount
    // converted always come from the same number.
    essenceDesired = EssenceConversion::ClampRequest(ItemMenus::File(), inRequested);
    earned->SetText(ItemMenus::Number(essenceDesired));
    cost->SetText(ItemMenus::Text("X_GOLD", {ItemMenus::Number(EssenceConversion::GoldCost(essenceDesired))}));
}

void UIMenuEssenceConversion::ClickBtnConvert() {
    const BigInteger price = EssenceConversion::GoldCost(essenceDesired);
    // A verdict that holds something is a refusal. It is answered with the gold dialog, and the
    // question is never asked.
    if (EssenceConversion::Check(ItemMenus::File(), essenceDesired)) {
        ItemMenus::Menus().RequestDialogNotEnoughGold();
        return;
    }
    // The question shows price and amount as they are now, while the callback captures only this
    // and reads essenceDesired when the player agrees.
    ItemMenus::Menus().RequestYesNoDialog(
        ItemMenus::Text("ESSENCE_CONVERT_CONFIRM", {Short(price), Short(essenceDesired)}), [this] { OnConvertYes(); });
}

void UIMenuEssenceConversion::OnConvertYes() {
    // Asked again as the gold goes in: the file may have changed while the question stood.
    if (Verdict no = EssenceConversion::Convert(ItemMenus::File(), essenceDesired)) return ItemMenus::Refuse(*no);
    ItemMenus::PlaySound("cash");
    ItemMenus::PlaySound("cap_reveal");
    if (ScreenFXFactory* effects = GameServices::Get().fxFactory)
        effects->RequestGlowBalls(glm::vec2(0.f), 60, 2.2f, 0.6f, ToColor(GameContext::COLOR_ESSENCE_1), canvas);
    // The gold has just gone down, so the old amount may no longer fit; the same request as at
    // opening sets a new one from the changed file.
    AdjustDesiredEssence(BigInteger(-1));
}

}  // namespace brim
