/*
 * Builds the naming box, checks what was typed and hands an accepted name to the listeners. Awake
 * creates the label, field and buttons, so the methods that change the text or the button must
 * come after it. A press on confirm trims the text, measures it, and then either opens a dialog
 * and leaves the box open, or signals the name and withdraws.
 */
#include "menus/common/UIMenuSetScriptName.h"

#include "core/locale/Locale.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/InputField.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/system/UISystem.h"

namespace brim {

namespace {

UIBuilder& Builder() { return *GameServices::Get().uiBuilder; }
Locale& Texts() { return *GameServices::Get().locale; }

bool IsBlank(char inChar) {
    return inChar == ' ' || inChar == '\t' || inChar == '\n' || inChar == '\r' || inChar == '\v' || inChar == '\f';
}

// Characters as a phone's keyboard counts them: one for most, two for those beyond the basic plane.
int Utf16Length(std::string_view inText) {
    int units = 0;
    for (const char each : inText) {
        const auto byte = static_cast<unsigned char>(each);
        // Bytes of the form 10xxxxxx continue a character that its first byte has already counted.
        if ((byte & 0xC0) == 0x80) continue;  // continuation byte
        // A first byte from 0xF0 starts a four-byte character, which takes two UTF-16 units. A
        // Latin letter, a three-byte Chinese character and an emoji of four bytes are 8 bytes here
        // and count 1 + 1 + 2 = 4.
        units += byte >= 0xF0 ? 2 : 1;
    }
    return units;
}

}  // namespace

// Narrows a window from both ends, so blanks inside the name stay: "  My script " gives "My
// script". Text of nothing but blanks gives an empty string.
std::string UIMenuSetScriptName::Trimmed(std::string_view inText) {
    std::size_t start = 0, end = inText.size();
    while (start < end && IsBlank(inText[start])) ++start;
    while (end > start && IsBlank(inText[end - 1])) --end;
    return std::string(inText.substr(start, end - start));
}

// Does not trim by itself: blanks left at the ends would count towards the length.
bool UIMenuSetScriptName::IsAcceptableName(std::string_view inTrimmed) {
    const int length = Utf16Length(inTrimmed);
    return length >= MIN_NAME_LENGTH && length <= MAX_NAME_LENGTH;
}

void UIMenuSetScriptName::Awake() {
    UIManager::Awake();
    SetFlags(UIFlags::StepsBackUnderMenus);
    AddBacking(0.6f);
    AllowBackingToClose();
    UIImage& panel = Builder().AddPanelTo(gameObject, 0, -15, 370, 188);
    panel.gameObject.SetName("Panel Name Entry");

    txtLabel = &Builder().AddTextBoxTo(
        gameObject, {.x = -150, .y = 23, .width = 200, .height = 30, .size = 22, .align = TextAlignment::Left});
    txtLabel->gameObject.SetName("Txt Label");
    UIBuilder::AllowAutosize(*txtLabel);
    txtLabel->SetText(Texts().Get("SCRIPT_NAME"));

    txtInput = &Builder().AddTextInputTo(gameObject, 0, 0, 300, 40, 30);
    txtInput->gameObject.SetName("Txt Input");
    // This limit applies to the raw text. The minimum, and the length without outer blanks, are
    // checked on confirm.
    txtInput->SetCharacterLimit(MAX_NAME_LENGTH);
    // The Chinese keyboard starts from a name every file can show in any language.
    const bool chinese = Texts().curLang() == Language::ZH;
    txtInput->SetText(chinese ? std::string("New Script") : Texts().Get("NEW_SCRIPT_NAME"));

    btnConfirm = Builder().AddTextButtonTo(gameObject, Texts().Get("CREATE"),
                                           {.x = -95, .y = -60, .width = 110, .height = 35, .size = 22});
    btnConfirm.sceneObject->SetName("Btn Confirm");
    connections += btnConfirm.button->onClick.Connect([this] { ClickBtnConfirm(); });

    AddCloseButton();
}

// Covered by its refusal's dialog, which is no menu.
bool UIMenuSetScriptName::CoveredByMenus() const {
    const UISystem* system = GameServices::Get().uiSystem;
    return system && system->GetActiveDialogBox();
}

// For naming something that exists already: besides the text, the button changes from "CREATE" to
// "SET".
void UIMenuSetScriptName::SetExistingName(const std::string& inName) {
    txtInput->SetText(inName);
    btnConfirm.text->SetText(Texts().Get("SET"));
}

void UIMenuSetScriptName::ClearExistingName() { txtInput->SetText(""); }

void UIMenuSetScriptName::ClickBtnConfirm() {
    // Once the box is on its way out, a further press must not hand the name over a second time.
    if (WithdrawRequested()) return;
    const std::string name = Trimmed(txtInput->Text());
    if (!IsAcceptableName(name)) {
        GameServices::Get().uiSystem->RequestOkDialog(
            Texts().Get("NAME_LENGTH_ERROR", {std::to_string(MIN_NAME_LENGTH), std::to_string(MAX_NAME_LENGTH)}));
        return;
    }
    if (ENameChosen.ListenerCount() > 0) ENameChosen(name);
    Withdraw();
}

// The field's pointer is cleared after the destroy, so a second cleanup passes over it. Dropping
// the listeners keeps an opener's handler from being called later.
void UIMenuSetScriptName::Cleanup() {
    UIManager::Cleanup();
    if (txtInput) txtInput->gameObject.Destroy();
    txtInput = nullptr;
    ENameChosen.DisconnectAll();
}

}  // namespace brim
