/*
 * Runs one small window in two modes, giving out a transfer code or taking one in. Awake builds
 * the shared widgets with an unlabelled button, so CreateAsCodeReceived or CreateAsCodeInput must
 * follow to set the text, the field and curAction, on which ClickBtnAction branches. Loading
 * merely hands the code to the backend; the window closes later, when the save browser's event
 * says that the local file was replaced.
 */
#include "menus/files/UIMenuTransferCode.h"

#include "core/context/GameContext.h"
#include "core/locale/Locale.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/InputField.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/device/Clipboard.h"
#include "engine/scene/GameObject.h"
#include "online/backend/Backend.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/system/UISystem.h"

namespace brim {

namespace {
Locale& Texts() { return *GameServices::Get().locale; }

// Cuts whitespace from both ends: for " AB12\n" first is 1 and last is 4, so four characters from
// index 1 give "AB12". Blank text returns early, since npos must not enter the length sum.
std::string Trimmed(const std::string& inText) {
    const auto first = inText.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = inText.find_last_not_of(" \t\r\n");
    return inText.substr(first, last - first + 1);
}
}  // namespace

void UIMenuTransferCode::Awake() {
    UIManager::Awake();
    AddBacking(0.6f);
    AllowBackingToClose();
    AddCloseButton();
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    GameObject& root = Root().gameObject;
    builder.AddPanelTo(root, 0, 0, 495, 296.8f).gameObject.SetName("Panel Transfer Code");
    builder.AddBlackPanelTo(root, 0, 37, 430, 175, 0.3f);
    txtInfo = &builder.AddTextBoxTo(root, {.x = -200, .y = -50, .width = 400, .height = 175, .size = 22});
    txtInfo->gameObject.SetName("Txt Code Info");
    UIBuilder::AllowAutosize(*txtInfo, true);
    txtCode = &builder.AddTextInputTo(root, -60, -92, 150, 40, 30);
    txtCode->gameObject.SetName("Input Code");
    // The limit stops longer input, but a shorter code can still be entered, so ClickBtnAction
    // checks for the exact length.
    txtCode->SetCharacterLimit(CODE_LENGTH);
    btnAction = builder.AddTextButtonTo(root, "", {.x = 90, .y = -92, .width = 100, .height = 30, .size = 22});
    btnAction.sceneObject->SetName("Btn Code Action");
    connections += btnAction.button->onClick.Connect([this] { ClickBtnAction(); });
    if (GlobalEventQueue* bus = GameServices::Get().globalEventQueue) {
        bus->AddListener(*this);
        listening = true;
    }
}

void UIMenuTransferCode::Cleanup() {
    // The flag limits removal to a listener that was really added, and clearing it makes a
    // repeated Cleanup harmless to the queue.
    if (listening && GameServices::Get().globalEventQueue) GameServices::Get().globalEventQueue->RemoveListener(*this);
    listening = false;
    UIManager::Cleanup();
}

void UIMenuTransferCode::ReceiveGlobalEvent(GlobalEventName inEvent, GameObject*, std::span<const std::string>) {
    // An import that is refused or cannot be written sends no such event, so the window stays open
    // with its code.
    if (inEvent == GlobalEvent::LOCAL_FILE_REPLACED_WITH_IMPORTED_FILE) Withdraw();
}

void UIMenuTransferCode::CreateAsCodeReceived(const std::string& inCode, int inTimeoutSeconds) {
    curAction = ACTION_COPY;
    const std::string cloud = GameContext::GetPlatformCloudName(Texts());
    // Whole minutes, rounded down: 3600 seconds show as 60 and 90 as 1, while a negative timeout
    // counts as 0.
    txtInfo->SetText(Texts().Get("RECEIVED_CODE_INFO",
                                 {std::to_string(std::max(0, inTimeoutSeconds) / 60),
                                  GameContext::GetPlatformName(Texts()), Texts().Get("LOAD_PLATFORM_CLOUD", {cloud})}));
    txtCode->SetText(inCode);
    txtCode->SetReadOnly(true);
    // The action constant is both the mode and the locale key of the button label, so changing its
    // value affects both.
    btnAction.text->SetText(Texts().Get(ACTION_COPY));
}

void UIMenuTransferCode::CreateAsCodeInput() {
    curAction = ACTION_LOAD;
    txtInfo->SetText(Texts().Get("INPUT_CODE_INFO", {std::to_string(CODE_LENGTH)}));
    txtCode->SetText("");
    txtCode->SetReadOnly(false);
    btnAction.text->SetText(Texts().Get(ACTION_LOAD));
}

void UIMenuTransferCode::ClickBtnAction() {
    UISystem& menus = *GameServices::Get().uiSystem;
    const std::string code = Trimmed(txtCode->Text());
    if (curAction == ACTION_COPY) {
        Clipboard::SetText(code);
        menus.RequestOkDialogWithLocaleId("COPIED_TO_CLIPBOARD");
        return;
    }
    // The length is taken after trimming, so stray spaces neither fill up a short code nor reach
    // the backend.
    if (code.size() != CODE_LENGTH) {
        menus.RequestOkDialog(Texts().Get("INVALID_TRANSFER_CODE_LENGTH", {std::to_string(CODE_LENGTH)}));
        return;
    }
    if (Backend* backend = GameServices::Get().backend) backend->ImportFileWithTransferCode(code);
}

}  // namespace brim
