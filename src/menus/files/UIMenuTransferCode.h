#pragma once
// UIMenuTransferCode: the small window at both ends of a transfer code. On the old device it shows the
// code the server handed out, with its lifetime, and copies it; on the new device it takes the typed
// code and starts the import, whose file the imported save browser then offers.

#include <string>

#include "core/context/GameContext.h"
#include "core/events/GlobalEventQueue.h"
#include "ui/builder/TextButton.h"
#include "ui/system/UIManager.h"

namespace brim {

class InputField;

class UIMenuTransferCode : public UIManager, public IGlobalEventListener {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuTransferCode";
    static constexpr const char* ACTION_COPY = "COPY";
    static constexpr const char* ACTION_LOAD = "LOAD";
    static constexpr int CODE_LENGTH = GameContext::TRANSFER_CODE_LENGTH;

    void CreateAsCodeReceived(const std::string& inCode, int inTimeoutSeconds);
    void CreateAsCodeInput();
    void ClickBtnAction();

    UIText* txtInfo = nullptr;
    InputField* txtCode = nullptr;
    TextButton btnAction;
    std::string curAction;

    void Cleanup() override;
    void ReceiveGlobalEvent(GlobalEventName inEvent, GameObject* inSource,
                            std::span<const std::string> inParams) override;

protected:
    void Awake() override;

private:
    bool listening = false;
};

}  // namespace brim
