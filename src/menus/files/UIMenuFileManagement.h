#pragma once
// UIMenuFileManagement: one save file, managed outside play. It restores the file from the save server
// or the platform cloud, sends it to the server, hands out and accepts transfer codes, recovers the
// local backup copy, erases the file, checks its mail, and copies the two identifiers support asks for.
// File selection opens it from the panel's cog with SetTargetFile.
//
// Every online step covers the screen with the loading overlay and ends by closing it, alone or with a
// dialog; the file itself changes only through the imported save browser, an erase, or new mail.

#include <memory>
#include <string>

#include "core/events/GlobalEventQueue.h"
#include "engine/routine/Routines.h"
#include "engine/scene/Handle.h"
#include "ui/builder/TextButton.h"
#include "ui/system/UIManager.h"

namespace brim {

class Backend;
class SaveFile;
class UILoadScreenOverlay;

class UIMenuFileManagement : public UIManager, public IGlobalEventListener {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuFileManagement";
    static constexpr int ACTION_NOTHING = 0;
    static constexpr int ACTION_LOAD_FROM_BH_SERVER = 1;
    static constexpr int ACTION_SEND_TO_BH_SERVER = 2;
    static constexpr int ACTION_GET_TRANSFER_CODE = 3;
    static constexpr int ACTION_CHECK_MAIL = 4;
    static constexpr int ACTION_COPY_SERVER_ID = 5;
    static constexpr float BUTTON_TOP_Y = 125.f;
    static constexpr float BUTTON_STEP = 41.f;
    static constexpr float BOTTOM_ROW_Y = -130.f;

    void SetTargetFile(std::shared_ptr<SaveFile> inFile);
    const std::shared_ptr<SaveFile>& targetFile() const { return file; }

    void ClickBtnLoadCloudSave();
    void ClickBtnLoadServerSave();
    void ClickBtnSendSaveToServer();
    void ClickBtnGetTransferCode();
    void ClickBtnInputTransferCode();
    void ClickBtnCheckMail();
    void ClickBtnCopyServerId();
    void ClickBtnCopyDeviceId();
    void ClickBtnRecoverLocalBackup();
    void ClickBtnDeleteFile();
    void ClickBtnExplainFileOptions();

    void ShowLoadingScreen();
    void UpdateLoadingScreenWithLocaleId(std::string_view inId);
    void CloseLoadScreen();
    void CloseLoadScreenWithMessage(const std::string& inText);
    void CloseLoadScreenWithMessageId(std::string_view inId);
    bool LoadScreenShown() const;

    int postLoginAction = ACTION_NOTHING;
    int postSendFileAction = ACTION_NOTHING;
    bool attemptingLogin = false;
    TextButton btnDeleteFile;

    void Cleanup() override;
    void ReceiveGlobalEvent(GlobalEventName inEvent, GameObject* inSource,
                            std::span<const std::string> inParams) override;

protected:
    void Awake() override;

private:
    void RefreshButtons();
    TextButton& AddLargeButton(const std::string& inLabel, std::string_view inName,
                               void (UIMenuFileManagement::*inClick)());
    bool RefuseWithoutCloudSaves();
    void SendFileToBrimholdServer(int inPostAction);
    void GetTransferCode();
    Routine SendFileRoutine();
    Routine TransferCodeRoutine();
    void LoginToBackend(int inPostAction);
    void CheckMail();
    void CopyServerId();
    void OnDeleteFileYes();
    Backend* backend() const;

    std::shared_ptr<SaveFile> file;
    GameObject* buttonHolder = nullptr;
    std::vector<TextButton> largeButtons;
    float nextButtonY = BUTTON_TOP_Y;
    Handle<UILoadScreenOverlay> loadScreen;
    bool listening = false;
};

}  // namespace brim
