/*
 * Keeps one box that Awake builds and every request reuses. A caller sets the message, adds
 * handlers and activates the box as OK or as Yes and No; trumpets come after that, because
 * activation runs Present, which hides them. The buttons, a click on the backing and the timeout
 * all end in Answer, which withdraws the box before it runs the chosen handlers. What one showing
 * leaves behind, such as the extra sprite or the backing's alpha, is reset in Withdraw or Present.
 */
#include "ui/dialogs/UIDialogBox.h"

#include "core/locale/Locale.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/system/UIFlags.h"

namespace brim {

void UIDialogBox::Awake() {
    UIManager::Awake();
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    AddBacking(0);
    Button& backingButton = builder.AddButtonComponentTo(backing->gameObject, false);
    connections += backingButton.onClick.Connect([this] { ForceDefaultChoiceIfPossible(); });

    panel = &builder.AddPanelTo(gameObject, 6, 0, 0, 350, 175);
    panel->gameObject.SetName("Dialog Panel");
    panelGroup = &panel->gameObject.AddComponent<CanvasGroup>();
    panelGroup->SetAlpha(0);
    panelOrigin = panel->transform.LocalPosition();
    // The resting place is stored before the shift. The panel then waits 25 pixels to the right,
    // at x 25, and the move tween below brings it back to panelOrigin at x 0.
    panel->transform.SetLocalPosition(panelOrigin + glm::vec3(25, 0, 0));

    GameObject& onPanel = panel->gameObject;
    txtMessage = &builder.AddTextBoxTo(onPanel, {.x = -155, .y = -34, .width = 310, .height = 100, .size = 23});
    txtMessage->gameObject.SetName("Text Message");
    UIBuilder::AllowAutosize(*txtMessage, true);
    btnYes = builder.AddTextButtonTo(onPanel, "Yes", {.x = -50, .y = -47, .width = 70, .height = 35, .size = 30});
    btnNo = builder.AddTextButtonTo(onPanel, "No", {.x = 50, .y = -47, .width = 70, .height = 35, .size = 30});
    // OK spans x -35 to 35 and would overlap Yes (-85 to -15) and No (15 to 85), so the two
    // Activate methods show either OK or the pair.
    btnOk = builder.AddTextButtonTo(onPanel, "Ok", {.x = 0, .y = -47, .width = 70, .height = 35, .size = 30});
    connections += btnYes.button->onClick.Connect([this] { PressYes(); });
    connections += btnNo.button->onClick.Connect([this] { PressNo(); });
    connections += btnOk.button->onClick.Connect([this] { PressOk(); });
    imgTrumpets = &builder.AddImageTo(onPanel, "dialog_trumpets", 0, 56, false);
    imgTrumpets->gameObject.SetActive(false);

    // All three together: the dimming, the panel fading in, the panel sliding back into place.
    auto sequence = Tween().Sequence();
    UIImage* dim = backing;
    CanvasGroup* group = panelGroup;
    sequence.Append(
        Tween()
            .Value<float>([dim] { return dim->GetColor().a; }, [dim](float a) { dim->SetAlpha(a); }, 0.5f, 0.4f, dim)
            .Ease(Ease::OUT_EXPO));
    sequence.Join(Tween()
                      .Value<float>([group] { return group->Alpha(); }, [group](float a) { group->SetAlpha(a); }, 1.f,
                                    0.4f, group)
                      .Ease(Ease::OUT_EXPO));
    sequence.Join(Tween().LocalMove(panel->gameObject, panelOrigin, 0.4f).Ease(Ease::OUT_EXPO));
    SetPresentationSequence(sequence);
}

void UIDialogBox::SetMessage(const std::string& inMessage) {
    // The text box is reused, so each setter states its markup mode; otherwise a plain message
    // would leave the next rich one showing its tags as text.
    txtMessage->SetRichText(true);
    txtMessage->SetText(inMessage);
}

void UIDialogBox::SetPlainMessage(const std::string& inMessage) {
    txtMessage->SetRichText(false);
    txtMessage->SetText(inMessage);
}

const std::string& UIDialogBox::Message() const { return txtMessage->GetText(); }

bool UIDialogBox::IsOkMode() const { return btnOk.sceneObject->ActiveSelf(); }

bool UIDialogBox::TrumpetsShown() const { return imgTrumpets->gameObject.ActiveSelf(); }

void UIDialogBox::ActivateAsOk() {
    btnYes.sceneObject->SetActive(false);
    btnNo.sceneObject->SetActive(false);
    btnOk.sceneObject->SetActive(true);
    SetFlags(UIFlags::PresentationCanBeSkipped);
    Present();
}

void UIDialogBox::ActivateAsYesNo() {
    btnOk.sceneObject->SetActive(false);
    btnYes.sceneObject->SetActive(true);
    btnNo.sceneObject->SetActive(true);
    // The flag outlives a showing, so a question has to undo what an earlier ActivateAsOk set.
    UnsetFlags(UIFlags::PresentationCanBeSkipped);
    Present();
}

void UIDialogBox::AddTrumpets() { imgTrumpets->gameObject.SetActive(true); }

void UIDialogBox::AddSprite(std::shared_ptr<const Sprite> inSprite, float inX, float inY) {
    // The parent is the dialog's root, not the panel, so the sprite takes no part in the panel's
    // fade and slide.
    imgExtraSprite = &GameServices::Get().uiBuilder->AddImageTo(gameObject, std::move(inSprite), inX, inY, false);
}

void UIDialogBox::SetOkTimeout() {
    // A second call restarts the 4 seconds instead of leaving two countdowns pending.
    okTimeout.Kill();
    okTimeout = Tween().DelayedCall(
        DIALOG_TIMEOUT_DELAY, [this] { PressOk(); }, true);
}

void UIDialogBox::ForceDefaultChoiceIfPossible() {
    if (btnOk.sceneObject->ActiveSelf())
        PressOk();
    else if (btnNo.sceneObject->ActiveSelf())
        PressNo();
}

void UIDialogBox::Present() {
    imgTrumpets->gameObject.SetActive(false);
    // The dim tween aims at 0.5 and reads the current alpha, which may be left over from the last
    // showing, so the backing is cleared first.
    backing->SetAlpha(0);
    UIManager::Present();
}

void UIDialogBox::Withdraw() {
    if (imgExtraSprite) {
        imgExtraSprite->gameObject.Destroy();
        imgExtraSprite = nullptr;
    }
    UIManager::Withdraw();
}

void UIDialogBox::UpdateLocaleText() {
    Locale& locale = *GameServices::Get().locale;
    for (UIText* text : {txtMessage, btnYes.text, btnNo.text, btnOk.text})
        text->SetFont(GameServices::Get().fonts.mainFont);
    // The English labels from Awake are replaced here; the message keeps its words, which came
    // from the caller, and changes only its font.
    btnYes.text->SetText(locale.Get("YES"));
    btnNo.text->SetText(locale.Get("NO"));
    btnOk.text->SetText(locale.Get("OK"));
}

void UIDialogBox::Answer(std::vector<Action>& ioChosen, bool inIsOk) {
    if (inIsOk) {
        okTimeout.Kill();
        okTimeout = {};
    }
    Withdraw();
    // ioChosen is one of the three lists cleared below, so its handlers are moved out first.
    // Handlers added while these run land in the emptied lists and wait for the next answer.
    std::vector<Action> taken = std::move(ioChosen);
    onYes.clear();
    onNo.clear();
    onOk.clear();
    for (Action& each : taken)
        if (each) each();
}

}  // namespace brim
