/*
 * Builds web requests, hands them to the HttpClient and turns the answers into save changes,
 * global events and calls on the view. The functions that send return at once; the lambda given
 * with a request runs later, so it carries its own copies of what it needs, and the login and mail
 * answers first check that they still apply. Imports by identifier, by transfer code and from the
 * platform cloud meet in AttemptToDeserializeImportedFileAndSendToBrowserMenu, which picks the
 * save format by USE_COMPRESSED_BYTES. Attach has to come before anything that needs slots, events
 * or localised text.
 */
#include "online/backend/Backend.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <nlohmann/json.hpp>

#include "base/Trace.h"
#include "core/context/GameContext.h"
#include "core/ids/Flag.h"
#include "core/ids/GameStat.h"
#include "core/locale/Locale.h"
#include "online/backend/BackendView.h"
#include "online/http/WireFormat.h"
#include "persistence/save/LocalTime.h"
#include "persistence/save/SaveFile.h"
#include "persistence/save/SaveManager.h"

namespace brim {

using nlohmann::json;

namespace {

std::string Upper(std::string inText) {
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char can hold for bytes above 127.
    for (char& c : inText) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return inText;
}

// The span only points into inText, so it must not be used after that string changes or goes.
std::span<const std::uint8_t> BytesOf(const std::string& inText) {
    return {reinterpret_cast<const std::uint8_t*>(inText.data()), inText.size()};
}

std::string PlatformLabel(Platform inPlatform) {
    switch (inPlatform) {
        case Platform::GOOGLE_PLAY:
            return "Google Play";
        case Platform::IOS:
            return "iOS";
        case Platform::WEB:
            return "Web";
        default:
            return "Desktop";
    }
}

}  // namespace

// platformServices is built from the settings member, not from inSettings, which has been moved
// from by then. This relies on settings being declared before platformServices in the class.
Backend::Backend(Settings inSettings)
    : settings(std::move(inSettings)), platformServices(settings.dataFolder, settings.platform) {
    // An address given with a closing slash would double it before every path.
    while (!settings.serverUrl.empty() && settings.serverUrl.back() == '/') settings.serverUrl.pop_back();
}

Backend::~Backend() { Cleanup(); }

// Moves the listener registration only when the queue changes, so attaching again with the same
// queue and other saves or another locale does not register twice.
void Backend::Attach(SaveManager* inSaves, GlobalEventQueue* inBus, const Locale* inLocale) {
    saves = inSaves;
    locale = inLocale;
    if (inBus != bus) {
        if (listening && bus) bus->RemoveListener(*this);
        bus = inBus;
        listening = false;
        if (bus) {
            bus->AddListener(*this);
            listening = true;
        }
    }
}

// The queue is called here, and the destructor comes through here too, so the queue must outlive
// this object unless Cleanup has already run. A second call does nothing, since listening is then
// false.
void Backend::Cleanup() {
    if (listening && bus) bus->RemoveListener(*this);
    listening = false;
}

void Backend::Poll() { http.Poll(); }

void Backend::Broadcast(GlobalEventName inEvent, std::initializer_list<std::string> inParams) {
    if (bus) bus->BroadcastEvent(inEvent, nullptr, inParams);
}

std::string Backend::Text(std::string_view inId, std::initializer_list<std::string> inParams) const {
    // Without a locale the id itself is the text, so callers get something to show even before
    // Attach.
    return locale ? locale->Get(inId, inParams) : std::string(inId);
}

HttpRequest Backend::Request(std::string inMethod, std::string_view inPath) const {
    HttpRequest request;
    request.method = std::move(inMethod);
    // With no server the address is refused and the request ends as a network error, the same way
    // every other failure does.
    request.url = settings.serverUrl.empty() ? std::string() : settings.serverUrl + std::string(inPath);
    request.stallTimeout = settings.stallTimeout;
    return request;
}

void Backend::ReceiveGlobalEvent(GlobalEventName inEvent, GameObject*, std::span<const std::string>) {
    // The language is taken from the locale rather than from the event's parameters, so the locale
    // must already hold the new language when the event arrives.
    if (inEvent == GlobalEvent::LOCALE_SET && locale && locale->curLang()) DownloadTitleNews(*locale->curLang());
}

// ---- The maker's web service ----------------------------------------------------------------------

void Backend::DownloadTitleNews(Language inLanguage) {
    titleNews.reset();
    http.Send(Request("GET", "/ri2/news/" + LanguageCode(inLanguage)), [this](const HttpResponse& inReply) {
        if (inReply.completed && inReply.status == 200) {
            titleNews = inReply.body;
        } else {
            titleNews.reset();
            Trace::Format("could not download news: {}",
                          inReply.completed ? "status " + std::to_string(inReply.status) : inReply.error);
        }
        // Sent after success and failure alike. Listeners tell the two apart by whether titleNews
        // holds a text.
        Broadcast(GlobalEvent::NEWS_DOWNLOADED);
    });
}

void Backend::DownloadTitleData() {
    http.Send(Request("GET", "/ri2/title-data"), [this](const HttpResponse& inReply) {
        if (!inReply.completed || inReply.status != 200) {
            Trace::Format("could not download title data: {}",
                          inReply.completed ? "status " + std::to_string(inReply.status) : inReply.error);
        } else {
            // With false as the last argument a malformed body gives a discarded value instead of
            // an exception. Such a value is not an object, so the check below catches it along
            // with valid JSON of the wrong shape.
            const json data = json::parse(inReply.body, nullptr, false);
            if (!data.is_object() || !data.contains("result") || !data["result"].is_object()) {
                Trace::Write("could not parse title data: not an object with a result");
            } else {
                const json& result = data["result"];
                // The comparison is with the string "1": a JSON number 1 or a true does not match,
                // and the flag stays as it is. Nothing here ever clears the flag.
                if (saves && result.contains("is_anniversary_week") && result["is_anniversary_week"] == "1")
                    saves->SetFlagInAllFiles(Flag::LOGGED_IN_DURING_ANNIVERSARY, true);
            }
        }
        Broadcast(GlobalEvent::NEWS_DOWNLOADED);
    });
}

bool Backend::AutomaticBackupIsDue(const SaveFile& inFile, persist::DateTime inNow) {
    // The limit itself counts as due: 23 hours and 59 minutes is too early, exactly 24 hours is
    // enough.
    return Elapsed(inFile.lastUploadDate, inNow) >= std::chrono::hours(AUTOMATIC_BACKUP_TO_BH_SERVER_WAIT_HOURS);
}

HttpRequest Backend::GenerateWebRequestToSendFileToBHServer(SaveFile& inFile) const {
    // The slot is turned into bytes once, and the hash and the upload both use that result, so the
    // hash describes exactly the contents sent.
    const std::vector<std::uint8_t> bytes = inFile.ToCompressedBytes();
    const std::uint64_t minutes = inFile.GetGameStat(GameStat::MINUTES_PLAYED);
    const json description = {{"Hash", Md5Hex(bytes)},
                              {"PlayTime", static_cast<std::int32_t>(static_cast<std::uint32_t>(minutes))},
                              {"DeviceId", settings.deviceId},
                              {"Force", false}};
    const std::vector<MultipartPart> parts = {
        {"json", "", "application/json", description.dump()},
        {"contents", "savefile", "application/octet-stream", std::string(bytes.begin(), bytes.end())}};
    // The boundary is made with the parts at hand because a multipart boundary must not occur
    // inside them. The Content-Type header below has to come from this same body, as it tells the
    // server which boundary to split at.
    const MultipartBody body = BuildMultipart(parts, RandomBoundary(parts));
    HttpRequest request = Request("PUT", "/ri2/save");
    request.headers = {{"Authorization", GuidText(inFile.guid)}, {"Content-Type", body.contentType}};
    request.body = body.body;
    request.timeout = std::chrono::seconds(60);
    return request;
}

HttpRequest Backend::GenerateTransferCodeRequest(const SaveFile& inFile) const {
    HttpRequest request = Request("GET", "/ri2/save/code");
    request.headers = {{"Authorization", GuidText(inFile.guid)}};
    request.maxReplyBytes = 64u << 10;
    return request;
}

void Backend::SendFile(SaveFile& inFile, std::function<void(const SendFileReply&)> inDone) {
    // The request is complete, with its own copy of the slot's bytes, before Send is called. Later
    // changes to inFile do not reach this upload, and the lambda does not refer to the slot.
    http.Send(GenerateWebRequestToSendFileToBHServer(inFile),
              [this, done = std::move(inDone)](const HttpResponse& inReply) {
                  if (inReply.completed && inReply.status == 200)
                      done({.sent = true});
                  else
                      done({.message = DescribeUnsuccessfulReply(inReply)});
              });
}

void Backend::RequestTransferCode(const SaveFile& inFile, std::function<void(const TransferCodeReply&)> inDone) {
    http.Send(GenerateTransferCodeRequest(inFile),
              [this, done = std::move(inDone)](const HttpResponse& inReply) { done(ReadTransferCodeReply(inReply)); });
}

TransferCodeReply Backend::ReadTransferCodeReply(const HttpResponse& inReply) const {
    // Failures return with message filled in and success leaves it empty, which is what HasCode
    // goes by.
    if (!inReply.completed || inReply.status != 200) return {.message = DescribeUnsuccessfulReply(inReply)};
    const json body = json::parse(inReply.body, nullptr, false);
    const json* result = body.is_object() && body.contains("result") ? &body["result"] : nullptr;
    // The order matters: operator[] on a const json must not be used with a key that is absent, so
    // contains comes before each lookup, and the type checks keep the get calls below from
    // throwing.
    if (!result || !result->is_object() || !result->contains("code") || !(*result)["code"].is_string() ||
        !result->contains("expiresInSeconds") || !(*result)["expiresInSeconds"].is_number_integer())
        return {.message = Text("UNKNOWN_ERROR")};
    return {.code = (*result)["code"].get<std::string>(), .expiresInSeconds = (*result)["expiresInSeconds"].get<int>()};
}

void Backend::BackupCurrentFileToBrimholdServer() {
    if (!saves || !saves->GetCurrentFile()) return;
    // The slot that was current when the upload began is the one that was sent, whatever is current
    // when the answer comes.
    std::shared_ptr<SaveFile> file = saves->GetCurrentFile();
    // The lambda's shared_ptr keeps the slot's object alive until the answer comes, even if the
    // save manager lets go of it meanwhile.
    http.Send(GenerateWebRequestToSendFileToBHServer(*file), [file](const HttpResponse& inReply) {
        if (inReply.completed && inReply.status == 200) {
            // Stamped only on success, so after a failed upload the slot is still due and the next
            // trip end tries again. The time is that of the answer, not of the request.
            file->lastUploadDate = LocalNow();
            Trace::Write("automatic backup to the save server complete");
        } else {
            Trace::Format("automatic backup to the save server failed: {}",
                          inReply.completed ? "status " + std::to_string(inReply.status) : inReply.error);
        }
    });
}

void Backend::AtTripEnd(bool inDuringInteractiveCutscene, persist::DateTime inNow) {
    const bool cloudSaving = GameContext::ALLOW_CLOUD_SAVE &&
                             (settings.platform == Platform::GOOGLE_PLAY || settings.platform == Platform::IOS);
    if (!cloudSaving || !saves || !saves->GetCurrentFile()) return;
    const std::shared_ptr<SaveFile>& current = saves->GetCurrentFile();
    // The cloud copy is written before this call returns, while the server backup below is only
    // started and reports its result later, from Poll.
    if (saves->IsMainFile(*current)) BackupMainFileToNativeCloudService(true);
    if (!inDuringInteractiveCutscene && AutomaticBackupIsDue(*current, inNow)) BackupCurrentFileToBrimholdServer();
}

void Backend::LoadFileFromBrimholdServer(const std::string& inIdText) {
    // The answer is decoded by this flag when it arrives, not by anything in the reply, so it is
    // set here to match the compressed form that the server is sent.
    USE_COMPRESSED_BYTES = true;
    ShowLoadingScreen("LOADING_FILE");
    // The seconds in the address make it differ from one request to the next, so that a cache on
    // the way does not answer with an older copy. Two requests within the same second share an
    // address.
    const auto now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    HttpRequest request = Request("GET", "/ri2/save/download?cachebust=" + std::to_string(now));
    request.headers = {{"Authorization", inIdText}};
    request.maxReplyBytes = MAX_SAVE_REPLY_BYTES;
    request.timeout = std::chrono::seconds(60);
    http.Send(std::move(request), [this](const HttpResponse& inReply) { OnImportReply(inReply); });
}

void Backend::ImportFileWithTransferCode(const std::string& inCode) {
    USE_COMPRESSED_BYTES = true;
    ShowLoadingScreen("REQUESTING_TRANSFER_CODE_FILE");
    HttpRequest request = Request("POST", "/ri2/save/code");
    request.headers = {{"Accept", "application/json"}, {"Content-Type", "application/json"}};
    // Building the body through json escapes whatever the player typed, so a quote or backslash in
    // the code cannot break the request.
    request.body = json{{"code", inCode}}.dump();
    request.maxReplyBytes = MAX_SAVE_REPLY_BYTES;
    request.timeout = std::chrono::seconds(60);
    http.Send(std::move(request), [this](const HttpResponse& inReply) { OnImportReply(inReply); });
}

void Backend::OnImportReply(const HttpResponse& inReply) {
    if (inReply.completed && inReply.status == 200) {
        // The overlay closes before decoding. The decoding step calls CloseLoadScreen again, but
        // loadScreenShown is false by then and the view is not told twice. Closing also sets
        // USE_COMPRESSED_BYTES to true, the value both import requests chose.
        CloseLoadScreen();
        AttemptToDeserializeImportedFileAndSendToBrowserMenu(BytesOf(inReply.body));
        return;
    }
    Trace::Format("could not fetch the file: {}",
                  inReply.completed ? "status " + std::to_string(inReply.status) : inReply.error);
    CloseLoadScreenWithMessage(DescribeUnsuccessfulReply(inReply));
}

std::string Backend::DescribeUnsuccessfulReply(const HttpResponse& inReply) const {
    // Only an HTTP error with a body is searched for an error code. A network failure, or a status
    // 200 whose content was not usable, ends in the general text.
    if (inReply.IsHttpError() && !inReply.body.empty()) return ConvertKWErrorJsonIntoMessage(inReply.body);
    return Text("UNKNOWN_ERROR");
}

std::string Backend::ConvertKWErrorJsonIntoMessage(std::string_view inBody) const {
    const json body = json::parse(inBody, nullptr, false);
    if (!body.is_object() || !body.contains("errorCode") || !body["errorCode"].is_string() ||
        body["errorCode"].get<std::string>().empty())
        return Text("UNKNOWN_ERROR");
    // A code is known when it has its own text (every code the server sends has one); any other is no
    // text id to look up, whatever it holds.
    const std::string code = Upper(body["errorCode"].get<std::string>());
    const bool plain = std::all_of(code.begin(), code.end(),
                                   [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; });
    if (!plain || !locale || !locale->Finds("BACKEND_ERR_" + code)) {
        // The code comes from the reply and can be of any length, so at most 64 characters of it
        // go into the trace.
        Trace::Format("the server refused with an unknown error code: {}", code.substr(0, 64));
        return Text("SERVER_REFUSED");
    }
    return Text("ERROR_X", {Text("BACKEND_ERR_" + code)});
}

// Takes the bytes of an import from any source and ends in one of two ways: the save is offered in
// the import browser, or the player sees a message and the bytes go out in an error report. The
// slots are not changed here. The span is used only during the call, since the report makes its
// own copy.
void Backend::AttemptToDeserializeImportedFileAndSendToBrowserMenu(std::span<const std::uint8_t> inBytes) {
    std::shared_ptr<SaveFile> file;
    std::string error;
    try {
        file = USE_COMPRESSED_BYTES ? SaveFile::FromCompressedBytes(inBytes) : SaveFile::FromBytes(inBytes);
    } catch (const std::exception& inError) {
        // An exception from the decoder leaves file empty, so it takes the same failure path as a
        // decoder that returns no file, only with a reason to report.
        error = inError.what();
    }
    if (file) {
        if (view) view->OpenImportBrowser({file});
        CloseLoadScreen();
        return;
    }
    Trace::Format("Could not deserialize imported save for browsing due to error: {}", error);
    CloseLoadScreenWithLocaleId("CANT_DESERIALIZE_IMPORTED_FILE");
    LogFileToKWServer(inBytes, error);
}

void Backend::LogFileToKWServer(std::span<const std::uint8_t> inBytes, const std::string& inError) {
    const json report = {{"DeviceId", settings.deviceId},
                         {"Error", "[Platform: " + PlatformLabel(settings.platform) + "]: " + inError}};
    // A report carries at most what a save may be; the rest of a huge reply says nothing new.
    const std::size_t kept = std::min(inBytes.size(), MAX_SAVE_REPLY_BYTES / 2);
    const std::vector<MultipartPart> parts = {{"json", "", "application/json", report.dump()},
                                              {"contents", "savefile", "application/octet-stream",
                                               std::string(reinterpret_cast<const char*>(inBytes.data()), kept)}};
    const MultipartBody body = BuildMultipart(parts, RandomBoundary(parts));
    HttpRequest request = Request("POST", "/ri2/report-error");
    request.headers = {{"Content-Type", body.contentType}};
    request.body = body.body;
    // The outcome goes only to the trace. A failed report starts no further report and shows the
    // player nothing.
    http.Send(std::move(request), [](const HttpResponse& inReply) {
        Trace::Format("error report {}", inReply.completed && inReply.status == 200 ? "sent" : "not sent");
    });
}

// ---- The loading overlay ----------------------------------------------------------------------------

void Backend::ShowLoadingScreen(std::string_view inStatusLocaleId) {
    // Recorded even when no view is installed, so the flag says that a load is under way rather
    // than that something is on the screen.
    loadScreenShown = true;
    if (view) view->ShowLoading(inStatusLocaleId);
}

void Backend::UpdateLoadingScreenWithLocaleId(std::string_view inId) {
    if (loadScreenShown && view) view->UpdateLoading(inId);
}

// Ends whatever load was under way and puts the shared flags back to their defaults. It may be
// called with no overlay open: the view is then left alone, but the flags are still reset and a
// pending mute is still undone.
void Backend::CloseLoadScreen() {
    IS_ATTEMPTING_NATIVE_CLOUD_READ = false;
    USE_COMPRESSED_BYTES = true;
    if (loadScreenShown && view) view->CloseLoading();
    loadScreenShown = false;
    if (resetGlobalAudioWhenClosingLoadScreen) {
        // Cleared before the call, so that if undoing the mute leads back here the mute is not
        // undone a second time.
        resetGlobalAudioWhenClosingLoadScreen = false;
        if (undoTemporaryMute) undoTemporaryMute();
    }
}

void Backend::CloseLoadScreenWithMessage(const std::string& inText) {
    // The message does not depend on an overlay being open, so it also serves failures that come
    // after the overlay has closed, as with an import that cannot be decoded.
    if (view) view->ShowMessage(inText);
    CloseLoadScreen();
}

void Backend::CloseLoadScreenWithLocaleId(std::string_view inId) { CloseLoadScreenWithMessage(Text(inId)); }

// ---- The hosted backend -----------------------------------------------------------------------------

bool Backend::IsLoggedInAs(const SaveFile& inFile) const {
    // The ticket alone does not say whose session it is. After slot A logs in and a login for slot
    // B fails, A's session stays in place, so this is true for A and false for B.
    return IsLoggedIn() && loggedInGuid == GuidText(inFile.guid);
}

void Backend::LoginFile(const SaveFile& inFile) {
    attemptingLogin = true;
    const std::string guid = GuidText(inFile.guid);
    // If slot A logs in with serial 1 and slot B with serial 2 before A's answer comes, A's answer
    // finds 2 in loginSerial and is dropped. attemptingLogin then stays true until B's answer
    // arrives.
    const int serial = ++loginSerial;
    HttpRequest request = Request("POST", "/backend/login");
    request.headers = {{"Content-Type", "application/json"}};
    request.body =
        json{{"titleId", settings.titleId}, {"customId", guid}, {"createAccount", true}, {"getAccountInfo", true}}
            .dump();
    request.maxReplyBytes = 64u << 10;
    http.Send(std::move(request), [this, guid, serial](const HttpResponse& inReply) {
        // Only the latest login counts: an older answer arriving late must not take its place.
        if (serial != loginSerial) return;
        attemptingLogin = false;
        // A failed request gives a null json, so a bad status, an unreadable body and a missing
        // field all fall into the one failure branch below.
        const json body =
            inReply.completed && inReply.status == 200 ? json::parse(inReply.body, nullptr, false) : json();
        if (body.is_object() && body.contains("playerId") && body["playerId"].is_string() &&
            body.contains("sessionTicket") && body["sessionTicket"].is_string()) {
            // The player id, the ticket and the identifier change together, because IsLoggedInAs
            // relies on the ticket belonging to loggedInGuid.
            backendPlayerId = body["playerId"];
            backendSessionTicket = body["sessionTicket"];
            loggedInGuid = guid;
            Broadcast(GlobalEvent::BACKEND_LOGIN_SUCCESS);
        } else {
            Trace::Format("Could not log in: {}",
                          inReply.completed ? "status " + std::to_string(inReply.status) : inReply.error);
            Broadcast(GlobalEvent::BACKEND_LOGIN_FAILURE);
        }
    });
}

void Backend::DownloadNewUserMail(const SaveFile& inFile) {
    if (!IsLoggedInAs(inFile)) {
        Trace::Write("Could not check mail: not logged in as this file");
        Broadcast(GlobalEvent::CHECK_MAIL_FAIL);
        return;
    }
    // The answer goes to the slot that asked, found again by id and identifier when it comes: the
    // player may have moved on to another slot, or that slot may have been replaced meanwhile.
    const std::int32_t slot = inFile.id;
    const persist::Guid guid = inFile.guid;
    HttpRequest request = Request("POST", "/backend/function/downloadUserMail");
    request.headers = {{"X-Session-Ticket", backendSessionTicket}, {"Content-Type", "application/json"}};
    request.body = R"({"functionName":"downloadUserMail","generatePlayStreamEvent":true})";
    request.maxReplyBytes = 256u << 10;
    http.Send(std::move(request), [this, slot, guid](const HttpResponse& inReply) {
        std::shared_ptr<SaveFile> target = saves ? saves->GetFile(slot) : nullptr;
        // The id finds the slot's place and the identifier proves it still holds the same save.
        // Without the second test, mail could land in a new save started in that place.
        if (!target || target->guid != guid) {
            Trace::Write("Could not check mail: the file that asked is gone");
            Broadcast(GlobalEvent::CHECK_MAIL_FAIL);
            return;
        }
        const std::optional<int> added = DeliverMailReply(inReply, *target);
        if (!added) {
            Trace::Format("Could not check mail: {}", inReply.completed ? "status " + std::to_string(inReply.status) +
                                                                              ", " + inReply.body.substr(0, 80)
                                                                        : inReply.error);
            Broadcast(GlobalEvent::CHECK_MAIL_FAIL);
            return;
        }
        // The count travels as text, and "0" is a success as well: it means that the check worked
        // and added no letters.
        Broadcast(GlobalEvent::CHECK_MAIL_SUCCESS, {std::to_string(*added)});
    });
}

// Tells an empty mailbox from a bad reply: result code 0 returns 0, code 1 must bring its letters
// as a string in data, and anything else returns nullopt without touching ioFile.
std::optional<int> Backend::DeliverMailReply(const HttpResponse& inReply, SaveFile& ioFile) {
    if (!inReply.completed || inReply.status != 200) return std::nullopt;
    const json body = json::parse(inReply.body, nullptr, false);
    if (!body.is_object() || !body.contains("resultCode") || !body["resultCode"].is_number_integer())
        return std::nullopt;
    const std::int64_t code = body["resultCode"];
    if (code == 0) {
        Trace::Write("no new mail found");
        return 0;
    }
    if (code != 1 || !body.contains("data") || !body["data"].is_string()) return std::nullopt;
    const std::string data = body["data"];
    int added = 0;
    std::size_t start = 0;
    // Splits data at each bar and hands over the last piece too, which no bar follows. "a|b" gives
    // "a" from position 0, then start moves to 2 and "b" runs to the end. An empty piece, as after
    // the bar in "a|", is also passed on, and counts only if the slot accepts it.
    for (;;) {
        const std::size_t bar = data.find('|', start);
        const std::string line = data.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        if (ioFile.ParseServerMailMessage(line)) ++added;
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    Trace::Format("{} message(s) parsed", added);
    return added;
}

// ---- The platform's services kit and analytics ---------------------------------------------------------

void Backend::InitGameServices() {
    if (platformServices.GameServicesAvailable() && !platformServices.SignedIn()) platformServices.SignIn();
}

void Backend::ReportAchievement(std::string_view inPlatformId) {
    if (!platformServices.GameServicesAvailable() || !platformServices.SignedIn()) return;
    // An empty string means success here; anything else is the reason for the failure.
    const std::string error = platformServices.ReportAchievement(inPlatformId);
    if (error.empty())
        Trace::Write("Request to submit progress finished successfully.");
    else
        Trace::Format("Request to submit progress failed with error. Error: {}", error);
}

std::string_view Backend::GetMobileCloudSaveFileName(bool inCompressed) {
    // The two forms have separate keys, so writing one does not overwrite the other.
    // RequestCloudSaveBrowser reads only the compressed one.
    return inCompressed ? CLOUD_KEY_COMPRESSED : CLOUD_KEY_UNCOMPRESSED;
}

void Backend::BackupMainFileToNativeCloudService(bool inUseCompressedForm) {
    if (performingCloudBackup) return;
    USE_COMPRESSED_BYTES = true;
    if (!platformServices.GameServicesAvailable()) return;
    if (!platformServices.SignedIn()) {
        Trace::Write("cannot perform native cloud backup, game services are not initialized");
        return;
    }
    std::shared_ptr<SaveFile> main = saves ? saves->GetMainFile() : nullptr;
    if (!main) return;
    // Set only after the early returns above, so none of them can leave it on and block every
    // later backup.
    performingCloudBackup = true;
    USE_COMPRESSED_BYTES = inUseCompressedForm;
    const std::vector<std::uint8_t> bytes = inUseCompressedForm ? main->ToCompressedBytes() : main->ToBytes();
    const bool written = platformServices.WriteCloud(GetMobileCloudSaveFileName(inUseCompressedForm), bytes);
    Trace::Format("native cloud backup {}", written ? "written" : "failed");
    performingCloudBackup = false;
}

void Backend::RequestCloudSaveBrowser() {
    // Every way out of this function passes through CloseLoadScreen, directly or by way of a
    // message, and that clears this flag again.
    IS_ATTEMPTING_NATIVE_CLOUD_READ = true;
    USE_COMPRESSED_BYTES = true;
    ShowLoadingScreen("READING_CLOUD_SAVES");
    if (settings.platform != Platform::GOOGLE_PLAY && settings.platform != Platform::IOS) {
        CloseLoadScreen();
        return;
    }
    auto bytes = platformServices.ReadCloud(CLOUD_KEY_COMPRESSED);
    if (!bytes) {
        CloseLoadScreenWithLocaleId("NO_CLOUD_SAVE");
        return;
    }
    // The bytes were read under the compressed key, which matches USE_COMPRESSED_BYTES as set at
    // the top.
    AttemptToDeserializeImportedFileAndSendToBrowserMenu(*bytes);
}

void Backend::UpdateCustomEvent(std::string_view inEventName, std::string_view inProgress, bool inIncludeGold,
                                bool inIncludeDimension) {
    // With no current slot nothing is recorded, not even the progress text, which does not need
    // one.
    if (!saves || !saves->GetCurrentFile()) return;
    const SaveFile& file = *saves->GetCurrentFile();
    std::map<std::string, std::int32_t> numbers;
    if (inIncludeGold) {
        const BigInteger& gold = file.GetGold();
        const BigInteger ceiling(static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::max()));
        // Gold can outgrow the 32-bit number an event carries, so it is capped: 1200 is sent as
        // 1200, while 5000000000 is sent as 2147483647. Comparing as BigInteger first means the
        // cast only sees values that are not above the limit.
        numbers["gold"] = gold > ceiling ? std::numeric_limits<std::int32_t>::max()
                                         : static_cast<std::int32_t>(gold.ToInt64Saturated());
    }
    if (inIncludeDimension) numbers["dimension"] = file.GetCurDimension();
    platformServices.RecordEvent(inEventName, {{"progress", std::string(inProgress)}}, numbers);
}

}  // namespace brim
