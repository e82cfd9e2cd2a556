#pragma once
// Backend: the game's one gateway to the outside. It speaks to the maker's web service (news, title
// data, save backups, transfer codes, error reports), to the hosted game backend (login of a slot by its
// identifier, and the mail function), and to the platform's services kit and analytics, which this game
// keeps in its data folder (LocalPlatformServices).
//
// Everything runs on the main thread: requests go out through the HttpClient, which Poll moves on once
// a step, and their answers change state there. With no server address the game is whole offline:
// background requests fail quietly into the trace, and those the player started end in a dialog.
// Results reach the screens as global events ("BACKEND_LOGIN_SUCCESS", "CHECK_MAIL_SUCCESS", ...)
// and through the BackendView that the screens install.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/context/Platform.h"
#include "core/events/GlobalEventQueue.h"
#include "core/locale/Language.h"
#include "online/http/HttpClient.h"
#include "online/platform/LocalPlatformServices.h"
#include "persistence/nrbf/StoredTypes.h"

namespace brim {

class BackendView;
class Locale;
class SaveFile;
class SaveManager;

// What sending a slot to the save server ends in: sent, or the message to show.
struct SendFileReply {
    bool sent = false;
    std::string message;
};

// What asking for a transfer code ends in: the code and how many seconds it lives, or the message to
// show (a reply that reads as no code is never shown as one).
struct TransferCodeReply {
    std::string code;
    int expiresInSeconds = 0;
    std::string message;
    bool HasCode() const { return message.empty(); }
};

class Backend : public IGlobalEventListener {
public:
    // The game's title on the hosted backend.
    static constexpr std::string_view TITLE_ID = "B41D";
    static constexpr int AUTOMATIC_BACKUP_TO_BH_SERVER_WAIT_HOURS = 24;
    static constexpr std::string_view CLOUD_KEY_COMPRESSED = "brimhold_2_save_main";
    static constexpr std::string_view CLOUD_KEY_UNCOMPRESSED = "brimhold_2_save_main_uncompressed";
    static constexpr std::size_t MAX_SAVE_REPLY_BYTES = 4u << 20;

    struct Settings {
        std::string serverUrl;  // empty: offline
        std::filesystem::path dataFolder;
        Platform platform = Platform::STEAM;
        std::string deviceId;
        std::string titleId = std::string(TITLE_ID);
        // How long a reply may say nothing before it counts as stalled.
        std::chrono::milliseconds stallTimeout{15'000};
    };

    explicit Backend(Settings inSettings);
    ~Backend() override;
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    // What the gateway works on; any may be none (then the parts that need it do nothing).
    void Attach(SaveManager* inSaves, GlobalEventQueue* inBus, const Locale* inLocale);
    void SetView(BackendView* inView) { view = inView; }
    // Moves the requests on and runs their answers. Once a step.
    void Poll();
    HttpClient& Http() { return http; }
    void Cleanup();

    // ---- The maker's web service
    bool HasServer() const { return !settings.serverUrl.empty(); }
    std::string GetBHServerBaseURI() const { return settings.serverUrl; }
    // The last news text; none while a download runs or after a failure.
    std::optional<std::string> titleNews;
    void DownloadTitleNews(Language inLanguage);
    void DownloadTitleData();
    // Whether a trip end should back the slot up: 24 hours since its last upload.
    static bool AutomaticBackupIsDue(const SaveFile& inFile, persist::DateTime inNow);
    void BackupCurrentFileToBrimholdServer();
    // What the end of a trip asks of the gateway where cloud saving is on (the phones): the main slot's
    // copy in the platform cloud at every trip end, and, outside interactive cutscenes, a backup of the
    // current slot to the save server once a day. The trip's end calls it.
    void AtTripEnd(bool inDuringInteractiveCutscene, persist::DateTime inNow);
    HttpRequest GenerateWebRequestToSendFileToBHServer(SaveFile& inFile) const;
    HttpRequest GenerateTransferCodeRequest(const SaveFile& inFile) const;
    // Sends inFile to the save server; inDone runs inside Poll when the answer comes, and must hold
    // nothing that may be gone by then.
    void SendFile(SaveFile& inFile, std::function<void(const SendFileReply&)> inDone);
    // Asks for a code that fetches the copy of inFile last sent; inDone as for SendFile.
    void RequestTransferCode(const SaveFile& inFile, std::function<void(const TransferCodeReply&)> inDone);
    TransferCodeReply ReadTransferCodeReply(const HttpResponse& inReply) const;
    void LoadFileFromBrimholdServer(const std::string& inIdText);
    void ImportFileWithTransferCode(const std::string& inCode);
    void LogFileToKWServer(std::span<const std::uint8_t> inBytes, const std::string& inError);
    // "ERROR_X" with the localised "BACKEND_ERR_" + the upper-cased error code when that code has a text,
    // "SERVER_REFUSED" for any other code, or "UNKNOWN_ERROR" without one.
    std::string ConvertKWErrorJsonIntoMessage(std::string_view inBody) const;
    // The text a failed or unexpected reply ends in, by the one rule every caller follows.
    std::string DescribeUnsuccessfulReply(const HttpResponse& inReply) const;
    void AttemptToDeserializeImportedFileAndSendToBrowserMenu(std::span<const std::uint8_t> inBytes);
    const std::string& GetDeviceId() const { return settings.deviceId; }
    Platform GetPlatform() const { return settings.platform; }

    // ---- The loading overlay, through the view
    void ShowLoadingScreen(std::string_view inStatusLocaleId);
    void UpdateLoadingScreenWithLocaleId(std::string_view inId);
    void CloseLoadScreen();
    void CloseLoadScreenWithMessage(const std::string& inText);
    void CloseLoadScreenWithLocaleId(std::string_view inId);
    bool loadScreenShown = false;
    bool IS_ATTEMPTING_NATIVE_CLOUD_READ = false;
    bool USE_COMPRESSED_BYTES = true;
    bool performingCloudBackup = false;
    bool resetGlobalAudioWhenClosingLoadScreen = false;
    // Undoes the ad flow's temporary mute when the overlay closes; installed by the sound's owner.
    std::function<void()> undoTemporaryMute;

    // ---- The hosted backend
    void LoginFile(const SaveFile& inFile);
    bool IsLoggedIn() const { return !backendSessionTicket.empty(); }
    // Logged in with this very slot: a session of another slot would fetch that slot's mail.
    bool IsLoggedInAs(const SaveFile& inFile) const;
    const std::string& GetBackendPlayerId() const { return backendPlayerId; }
    const std::string& GetUserId() const { return backendPlayerId; }
    const std::string& GetBackendSessionTicket() const { return backendSessionTicket; }
    bool attemptingLogin = false;
    // Fetches the mail of inFile's account into inFile's slot; needs a login as that slot.
    void DownloadNewUserMail(const SaveFile& inFile);
    // Adds the letters of a mail function's reply to inFile: the number added (lines that do not read
    // add nothing), or nullopt for a reply that is not one (unreadable, or an unknown result code).
    static std::optional<int> DeliverMailReply(const HttpResponse& inReply, SaveFile& ioFile);
    void UpdateStat(std::string_view, std::int64_t) {}
    void UpdateUserData(std::string_view, std::string_view) {}

    // ---- The platform's services kit and analytics
    LocalPlatformServices& PlatformServices() { return platformServices; }
    void InitGameServices();
    bool GameServicesInitialized() const { return platformServices.SignedIn(); }
    // Whether the player is logged in on the web page that hosts the game (the web platform only).
    bool WebPortalUserLoggedIn() const { return platformServices.WebPortalSignedIn(); }
    void ReportAchievement(std::string_view inPlatformId);
    static std::string_view GetMobileCloudSaveFileName(bool inCompressed);
    void BackupMainFileToNativeCloudService(bool inUseCompressedForm);
    void RequestCloudSaveBrowser();
    void UpdateCustomEvent(std::string_view inEventName, std::string_view inProgress, bool inIncludeGold,
                           bool inIncludeDimension);

    void ReceiveGlobalEvent(GlobalEventName inEvent, GameObject* inSource,
                            std::span<const std::string> inParams) override;

private:
    HttpRequest Request(std::string inMethod, std::string_view inPath) const;
    void OnImportReply(const HttpResponse& inReply);
    void Broadcast(GlobalEventName inEvent, std::initializer_list<std::string> inParams = {});
    std::string Text(std::string_view inId, std::initializer_list<std::string> inParams = {}) const;

    Settings settings;
    HttpClient http;
    LocalPlatformServices platformServices;
    SaveManager* saves = nullptr;
    GlobalEventQueue* bus = nullptr;
    const Locale* locale = nullptr;
    BackendView* view = nullptr;
    bool listening = false;

    std::string backendPlayerId;
    std::string backendSessionTicket;
    std::string loggedInGuid;
    int loginSerial = 0;
};

}  // namespace brim
