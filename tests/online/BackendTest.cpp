/*
 * Runs the online gateway against a server on loopback and checks what reaches the player, the
 * save slots and the event bus. Requests the player starts show a loading overlay and end in a
 * message or in the import browser, while background ones such as news, login and mail report
 * through bus events. Tests on the wire start a request, settle the traffic and then look at the
 * recorders, the slots or the server's folder; tables of hand-made replies check the reading of
 * bodies without a round trip. The later tests cover backups, the platform's own cloud and
 * achievements, and analytics.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "base/SafeFile.h"
#include "core/ids/Flag.h"
#include "online/BackendFixture.h"
#include "online/backend/Backend.h"
#include "online/backend/TitleNews.h"
#include "online/http/WireFormat.h"
#include "persistence/save/LocalTime.h"

namespace brim::test {
namespace {

using nlohmann::json;

TEST_F(BackendTest, OfflineTheGameIsWholeAndWhatThePlayerStartedEndsInADialog) {
    // Requests of this gateway still run to an end, so Settle succeeds, but each one ends as a
    // failure.
    auto offline = MakeBackend("", folder / "data", Platform::GOOGLE_PLAY);
    PlayedMainFile();
    offline->DownloadTitleNews(Language::EN);
    offline->DownloadTitleData();
    offline->LoginFile(*manager->GetFile(1));
    ASSERT_TRUE(Settle(*offline));
    EXPECT_FALSE(offline->titleNews);
    // The event says that an attempt is over, not that news arrived: the news request and the
    // title data request send it once each although titleNews stays unset.
    EXPECT_EQ(log.Count("NEWS_DOWNLOADED"), 2);
    EXPECT_EQ(log.Count("BACKEND_LOGIN_FAILURE"), 1);
    EXPECT_FALSE(offline->IsLoggedIn());
    EXPECT_TRUE(view.messages.empty());  // background requests fail quietly

    // These two are started by the player. Unlike the three above, each one shows a loading status
    // and has to end in exactly one message with the overlay closed.
    offline->LoadFileFromBrimholdServer(GuidText(manager->GetFile(1)->guid));
    offline->ImportFileWithTransferCode("ABC234");
    ASSERT_TRUE(Settle(*offline));
    EXPECT_EQ(view.loading, (std::vector<std::string>{"LOADING_FILE", "REQUESTING_TRANSFER_CODE_FILE"}));
    EXPECT_EQ(view.messages, (std::vector<std::string>{"Something went wrong.", "Something went wrong."}));
    EXPECT_FALSE(view.overlayUp);
    EXPECT_TRUE(view.browsers.empty());
}

// Sends one request and waits for its reply. The response is read through the handle only after
// polling. EXPECT is used because the ASSERT macros return without a value and cannot stand in a
// function that returns one.
HttpResponse Exchange(Backend& ioBackend, HttpRequest inRequest) {
    auto exchange = ioBackend.Http().Send(std::move(inRequest));
    EXPECT_TRUE(ioBackend.Http().PollUntilIdle(std::chrono::seconds(20)));
    return exchange->response;
}

TEST_F(BackendTest, AFileMovesToASecondDataFolderByTransferCodeAndIsEqual) {
    std::shared_ptr<SaveFile> file = PlayedMainFile();
    // What any reader of this slot holds: the slot as read back, its repairs done.
    const std::vector<std::uint8_t> original = SaveFile::FromCompressedBytes(file->ToCompressedBytes())->ToBytes();
    // The upload has to come before the request for a code: redeeming the code on the other device
    // brings back the copy stored here.
    ASSERT_EQ(Exchange(*backend, backend->GenerateWebRequestToSendFileToBHServer(*file)).status, 200);
    const HttpResponse issued = Exchange(*backend, backend->GenerateTransferCodeRequest(*file));
    ASSERT_EQ(issued.status, 200);
    const std::string code = json::parse(issued.body)["result"]["code"];

    // The second device: its own data folder, its own gateway.
    auto otherManager = MakeManager(folder / "other");
    auto other = MakeBackend(server->BaseUrl(), folder / "other", Platform::IOS);
    // MakeBackend attached the fixture's manager. Attaching again puts the second device's manager
    // in its place, so the two devices do not share slots.
    other->Attach(otherManager.get(), &bus, locale.get());
    other->ImportFileWithTransferCode(code);
    ASSERT_TRUE(Settle(*other));
    EXPECT_EQ(view.loading, std::vector<std::string>{"REQUESTING_TRANSFER_CODE_FILE"});
    EXPECT_TRUE(view.messages.empty());
    EXPECT_FALSE(view.overlayUp);
    ASSERT_EQ(view.browsers.size(), 1u);
    ASSERT_EQ(view.browsers[0].size(), 1u);
    std::shared_ptr<SaveFile> arrived = view.browsers[0][0];
    EXPECT_EQ(arrived->ToBytes(), original);

    // And the same slot comes back from the server by its identifier.
    backend->LoadFileFromBrimholdServer(GuidText(file->guid));
    ASSERT_TRUE(Settle(*backend));
    // Both gateways record into the same view, so this opening is the second entry and the
    // imported file above stays at index 0.
    ASSERT_EQ(view.browsers.size(), 2u);
    EXPECT_EQ(view.browsers[1][0]->ToBytes(), original);
}

TEST_F(BackendTest, EveryBadReplyEndsInADialogAndNeverInTheBrowser) {
    // A fresh server takes over the same folder. The fixture's own gateway was made with the old
    // server's URL, so the requests below all go through quick.
    server.reset();
    StandInOptions options{.dir = folder / "server"};
    server = std::make_unique<StandInServer>(options);
    ASSERT_GT(server->Start(), 0);
    auto quick = MakeBackend(server->BaseUrl(), folder / "data", Platform::GOOGLE_PLAY);
    // Unlike the settings in MakeBackend, these set a stall timeout. One second lets the STALL
    // fault end well within the 20 seconds that Settle allows.
    Backend::Settings settings{.serverUrl = server->BaseUrl(),
                               .dataFolder = folder / "data",
                               .platform = Platform::GOOGLE_PLAY,
                               .deviceId = "d3v1ce",
                               .stallTimeout = std::chrono::seconds(1)};
    quick = std::make_unique<Backend>(settings);
    quick->Attach(manager.get(), &bus, locale.get());
    quick->SetView(&view);

    // A played slot in play and written to disk, with its backup beside it: whatever the server does,
    // neither the files nor the slots in memory may change by a byte.
    std::shared_ptr<SaveFile> played = PlayedMainFile();
    manager->SetCurrentFile(played);
    ASSERT_TRUE(manager->SaveGameData().ok);
    ASSERT_TRUE(manager->SaveGameData(true).ok);
    const LocalFiles before = KeptLocally();
    // Both files must exist before the faults begin: two missing files would compare equal later
    // and prove nothing.
    ASSERT_TRUE(before.saveData && before.backup);

    struct Case {
        ServerFault fault;
        std::string byCode, byDownload;  // the dialog of a transfer code, of the server's copy
    };
    // With NONE the server answers properly but knows neither the code nor this slot, which was
    // not uploaded here, so its error code is turned into text. GARBAGE gets as far as being read
    // as a file and has its own message; the remaining faults share the general one.
    const Case cases[] = {
        {ServerFault::NONE, "Error: no such code", "Error: the server holds no copy"},
        {ServerFault::GARBAGE, "That file cannot be read.", "That file cannot be read."},
        {ServerFault::BOMB, "Something went wrong.", "Something went wrong."},
        {ServerFault::STALL, "Something went wrong.", "Something went wrong."},
        {ServerFault::DIE, "Something went wrong.", "Something went wrong."},
    };
    for (const Case& each : cases) {
        server->SetFault(each.fault);
        for (const bool byCode : {true, false}) {
            // Clears the records by assigning to the same object, so the pointer given to SetView
            // stays valid.
            view = RecordingView{};
            if (byCode)
                quick->ImportFileWithTransferCode("QQQQQQ");
            else
                quick->LoadFileFromBrimholdServer(GuidText(played->guid));
            ASSERT_TRUE(Settle(*quick));
            // Names the fault and the route on failure, since all ten combinations run through the
            // same checks.
            const auto what = ::testing::Message() << static_cast<int>(each.fault) << (byCode ? " code" : " download");
            EXPECT_EQ(view.messages, std::vector<std::string>{byCode ? each.byCode : each.byDownload}) << what;
            EXPECT_TRUE(view.browsers.empty()) << what;
            EXPECT_FALSE(view.overlayUp) << what;
            EXPECT_TRUE(KeptLocally() == before) << what;
            // Compares pointers, so it also catches a current file that was replaced by another
            // object with equal content.
            EXPECT_EQ(manager->GetCurrentFile(), played) << what;
        }
    }
    // An unreadable file is reported to the maker with its bytes, once.
    server->SetFault(ServerFault::NONE);
    view = RecordingView{};
    const std::string junk = "not a slot at all";
    // Hands the bytes straight to the reader, without a download. The message to the player and
    // the report to the server both have to follow from this one call.
    quick->AttemptToDeserializeImportedFileAndSendToBrowserMenu(
        std::span(reinterpret_cast<const std::uint8_t*>(junk.data()), junk.size()));
    ASSERT_TRUE(Settle(*quick));
    EXPECT_EQ(view.messages, std::vector<std::string>{"That file cannot be read."});
    EXPECT_EQ(ReadTextFile(folder / "server" / "reports" / "1.bin"), junk);
    // Reports are numbered from 1, so a missing second file shows that the same junk was not kept
    // twice.
    EXPECT_FALSE(std::filesystem::exists(folder / "server" / "reports" / "2.bin"));
    const auto report = ReadTextFile(folder / "server" / "reports" / "1.json");
    ASSERT_TRUE(report);
    const json described = json::parse(*report);
    EXPECT_EQ(described["DeviceId"], "d3v1ce");
    // Searching backwards from position 0 can only match at the very start, so a result of 0 means
    // the text begins with this prefix.
    EXPECT_EQ(described["Error"].get<std::string>().rfind("[Platform: Google Play]: ", 0), 0u);
}

TEST_F(BackendTest, AnErrorBodyBecomesTheLocalisedMessageOfItsCode) {
    struct Case {
        const char* body;
        const char* message;
    };
    // There are three outcomes. A known code gives its own text, and its case does not matter:
    // Lower_Play_Time finds BACKEND_ERR_LOWER_PLAY_TIME. Any other non-empty string gives the
    // refusal text, even one that only extends a known code, such as invalid_code_2. A body
    // without a usable string code gives the general message.
    const Case cases[] = {
        {R"({"errorCode":"invalid_code","message":"x"})", "Error: no such code"},
        {R"({"errorCode":"Lower_Play_Time"})", "Error: the server's copy has more play time"},
        {R"(<html>bad gateway</html>)", "Something went wrong."},
        {R"({"message":"no code"})", "Something went wrong."},
        // A code the game does not know is no text id to look up, whatever it holds.
        {R"({"errorCode":"../../X"})", "The server refused."},
        {R"({"errorCode":"ERROR_X"})", "The server refused."},
        {R"({"errorCode":"invalid_code_2"})", "The server refused."},
        {R"({"errorCode":42})", "Something went wrong."},
        {R"({"errorCode":""})", "Something went wrong."},
        {R"([])", "Something went wrong."},
    };
    for (const Case& each : cases)
        EXPECT_EQ(backend->ConvertKWErrorJsonIntoMessage(each.body), each.message) << each.body;
    // The status alone picks no text: 500 with an empty body and 204 without one both end in the
    // general message.
    EXPECT_EQ(backend->DescribeUnsuccessfulReply({.completed = true, .status = 500, .body = ""}),
              "Something went wrong.");
    EXPECT_EQ(backend->DescribeUnsuccessfulReply({.completed = true, .status = 204}), "Something went wrong.");
}

TEST_F(BackendTest, ATransferCodeReplyGivesTheCodeOrTheMessageToShow) {
    struct Case {
        HttpResponse reply;
        std::string code;
        int seconds;
        std::string message;
    };
    // A code counts only with status 200, an object under result, a string code and a numeric
    // expiry. Nothing is converted: 482913 as a number is no code and "1799" as a string is no
    // time. When one part is wrong the rest is dropped too, so K7QM2P without an expiry gives no
    // code, 0 seconds and a message. A 302 is refused although its body is complete.
    const Case cases[] = {
        {{.completed = true, .status = 200, .body = R"({"result":{"code":"K7QM2P","expiresInSeconds":1799}})"},
         "K7QM2P",
         1799,
         ""},
        {{.completed = true, .status = 200, .body = R"({"status":"ok"})"}, "", 0, "Something went wrong."},
        {{.completed = true, .status = 200, .body = R"({"result":"K7QM2P"})"}, "", 0, "Something went wrong."},
        {{.completed = true, .status = 200, .body = R"({"result":{"code":482913,"expiresInSeconds":1799}})"},
         "",
         0,
         "Something went wrong."},
        {{.completed = true, .status = 200, .body = R"({"result":{"code":"K7QM2P"}})"}, "", 0, "Something went wrong."},
        {{.completed = true, .status = 200, .body = R"({"result":{"code":"K7QM2P","expiresInSeconds":"1799"}})"},
         "",
         0,
         "Something went wrong."},
        {{.completed = true, .status = 200, .body = "not json"}, "", 0, "Something went wrong."},
        {{.completed = true, .status = 404, .body = R"({"errorCode":"invalid_code"})"}, "", 0, "Error: no such code"},
        {{.completed = true, .status = 302, .body = R"({"result":{"code":"K7QM2P","expiresInSeconds":1799}})"},
         "",
         0,
         "Something went wrong."},
        {{.completed = false, .error = "timed out"}, "", 0, "Something went wrong."},
    };
    for (const Case& each : cases) {
        const TransferCodeReply read = backend->ReadTransferCodeReply(each.reply);
        // Code and message exclude each other: a caller either has a code to show or a text that
        // says why not.
        EXPECT_EQ(read.HasCode(), each.message.empty()) << each.reply.body;
        EXPECT_EQ(read.code, each.code) << each.reply.body;
        EXPECT_EQ(read.expiresInSeconds, each.seconds) << each.reply.body;
        EXPECT_EQ(read.message, each.message) << each.reply.body;
    }

    // The same reading over the wire: the file goes up, then its code comes back to the caller.
    std::shared_ptr<SaveFile> file = PlayedMainFile();
    std::vector<SendFileReply> sent;
    std::vector<TransferCodeReply> codes;
    // The callbacks write into local lists by reference, so each request has to be settled before
    // the test leaves this scope. Settling between the two calls also makes sure the upload is
    // done before its code is requested.
    backend->SendFile(*file, [&](const SendFileReply& inReply) { sent.push_back(inReply); });
    ASSERT_TRUE(Settle(*backend));
    backend->RequestTransferCode(*file, [&](const TransferCodeReply& inReply) { codes.push_back(inReply); });
    ASSERT_TRUE(Settle(*backend));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].sent);
    EXPECT_EQ(sent[0].message, "");
    ASSERT_EQ(codes.size(), 1u);
    EXPECT_TRUE(codes[0].HasCode());
    EXPECT_EQ(codes[0].code.size(), 6u);
    EXPECT_GT(codes[0].expiresInSeconds, 0);

    // Offline, the upload ends in the message the player is shown.
    auto offline = MakeBackend("", folder / "data", Platform::STEAM);
    // Adds to the same list as the upload above, so its reply is the second entry.
    offline->SendFile(*file, [&](const SendFileReply& inReply) { sent.push_back(inReply); });
    ASSERT_TRUE(Settle(*offline));
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_FALSE(sent[1].sent);
    EXPECT_EQ(sent[1].message, "Something went wrong.");
}

// Needs no fixture because ReadTitleNews works on text alone and touches neither server nor slots.
TEST(TitleNews, ANewsTextGivesItsFirstTwoItemsOrSaysWhyItCannotBeRead) {
    struct Case {
        const char* text;
        std::vector<int> ids;  // the items read, in order
        bool readable;
    };
    // Reading is all or nothing within the first two items: a second item without a subject also
    // discards a good first one. A third item is not looked at, so the incomplete {"id":8} does no
    // harm. An empty result list is readable and simply holds no news, unlike a missing one.
    const Case cases[] = {
        {R"({"result":[{"id":7,"icon":"x","subject":"s","body":"b","link":"Read|https://example.org"}]})", {7}, true},
        // Icon and link may be left out; only the first two items count.
        {R"({"result":[{"id":7,"subject":"s","body":"b"},{"id":9,"subject":"s","body":"b"},{"id":8}]})", {7, 9}, true},
        {R"({"result":[]})", {}, true},
        // Missing fields.
        {R"({"result":[{"id":1}]})", {}, false},
        {R"({"result":[{"subject":"s","body":"b"}]})", {}, false},
        {R"({"result":[{"id":1,"subject":"s","body":"b"},{"id":2,"body":"b"}]})", {}, false},
        {R"({"items":[]})", {}, false},
        // Wrong types.
        {R"({"result":{}})", {}, false},
        {R"({"result":[{"id":"one","subject":"s","body":"b"}]})", {}, false},
        {R"({"result":[{"id":1,"subject":5,"body":"b"}]})", {}, false},
        {R"({"result":[{"id":1,"subject":"s","body":"b","icon":3}]})", {}, false},
        {R"([{"id":1,"subject":"s","body":"b"}])", {}, false},
        // Empty and not JSON at all.
        {"", {}, false},
        {"not json", {}, false},
    };
    for (const Case& each : cases) {
        const NewsText read = ReadTitleNews(each.text);
        std::vector<int> ids;
        for (const NewsItem& item : read.items) ids.push_back(item.id);
        EXPECT_EQ(ids, each.ids) << each.text;
        // The error is empty exactly when the text could be read, which tells an empty list of
        // news from a broken text; both give no items.
        EXPECT_EQ(read.error.empty(), each.readable) << each.text;
    }
    // The link comes back as one string with its "|" still in it, so splitting label and address
    // is left to whoever shows it.
    const NewsText full = ReadTitleNews(cases[0].text);
    ASSERT_EQ(full.items.size(), 1u);
    EXPECT_EQ(full.items[0].icon, "x");
    EXPECT_EQ(full.items[0].subject, "s");
    EXPECT_EQ(full.items[0].body, "b");
    EXPECT_EQ(full.items[0].link, "Read|https://example.org");
}

TEST_F(BackendTest, MailComesOnceIntoTheSlotThatAskedWithItsOwnLogin) {
    PlayedMainFile();
    auto second = MakeRichFile(2);
    manager->OverwriteSlotWithFile(2, second);
    std::shared_ptr<SaveFile> one = manager->GetFile(1), two = manager->GetFile(2);
    // Mail is counted relative to what the slots already hold, so the test does not depend on how
    // much mail a rich file starts with.
    const std::size_t oneBefore = one->GetMailMessages().size(), twoBefore = two->GetMailMessages().size();

    backend->LoginFile(*one);
    ASSERT_TRUE(Settle(*backend));
    ASSERT_TRUE(backend->IsLoggedInAs(*one));
    // Logged in, but as another slot: its session would fetch the wrong letters.
    EXPECT_FALSE(backend->IsLoggedInAs(*two));
    backend->DownloadNewUserMail(*two);
    // Checked before any polling: without a matching login the failure is announced during the
    // call itself.
    EXPECT_EQ(log.Count("CHECK_MAIL_FAIL"), 1);

    std::filesystem::create_directories(folder / "server" / "mail");
    // The server finds the mail by the slot's identifier. Of the three lines the middle one is no
    // letter, so two are to be added.
    std::ofstream(folder / "server" / "mail" / (GuidText(two->guid) + ".txt")) << "G#G:x:500\nnot a letter\nG#E:x:30\n";
    backend->LoginFile(*two);
    ASSERT_TRUE(Settle(*backend));
    // Delivery must follow the slot passed to the download. If it followed the slot last looked
    // at, the two letters would land in slot 1.
    manager->SetLastExaminedFile(one);  // the player looked at slot 1 meanwhile
    backend->DownloadNewUserMail(*two);
    ASSERT_TRUE(Settle(*backend));
    EXPECT_EQ(log.Count("CHECK_MAIL_SUCCESS:2"), 1);
    EXPECT_EQ(two->GetMailMessages().size(), twoBefore + 2);
    EXPECT_EQ(one->GetMailMessages().size(), oneBefore);

    // Asking again is still a success, but with 0 new letters: those already delivered must not
    // arrive a second time.
    backend->DownloadNewUserMail(*two);
    ASSERT_TRUE(Settle(*backend));
    EXPECT_EQ(log.Count("CHECK_MAIL_SUCCESS:0"), 1);
    EXPECT_EQ(two->GetMailMessages().size(), twoBefore + 2);
}

TEST_F(BackendTest, AMailReplyCountsWhatWasAddedAndRefusesWhatItDoesNotKnow) {
    struct Case {
        HttpResponse reply;
        // An empty optional means the reply was refused; 0 means it was accepted but added no
        // letter.
        std::optional<int> added;
    };
    // Letters are separated by "|", and an entry that cannot be read is skipped without spoiling
    // the others, so the first case adds 2 of 3. Result codes 1 and 0 are accepted as numbers. The
    // code 7, the string "1", a body that is not JSON and a status of 401 are refused even though
    // each carries a readable letter.
    const Case cases[] = {
        {{.completed = true, .status = 200, .body = R"({"resultCode":1,"data":"G#G:x:5|junk|G#E:x:3"})"}, 2},
        {{.completed = true, .status = 200, .body = R"({"resultCode":1,"data":"junk"})"}, 0},
        {{.completed = true, .status = 200, .body = R"({"resultCode":0,"data":""})"}, 0},
        {{.completed = true, .status = 200, .body = R"({"resultCode":7,"data":"G#G:x:5"})"}, std::nullopt},
        {{.completed = true, .status = 200, .body = R"({"resultCode":"1","data":"G#G:x:5"})"}, std::nullopt},
        {{.completed = true, .status = 200, .body = R"(G#G:x:5)"}, std::nullopt},
        {{.completed = true, .status = 401, .body = R"({"resultCode":1,"data":"G#G:x:5"})"}, std::nullopt},
        {{.completed = false, .error = "timed out"}, std::nullopt},
    };
    for (const Case& each : cases) {
        // A new file for each case keeps letters added by one reply out of the count of the next.
        auto file = MakeRichFile(1);
        const std::size_t before = file->GetMailMessages().size();
        EXPECT_EQ(Backend::DeliverMailReply(each.reply, *file), each.added) << each.reply.body;
        EXPECT_EQ(file->GetMailMessages().size(), before + each.added.value_or(0));
    }
}

TEST_F(BackendTest, TitleDataSetsTheAnniversaryFlagInEverySlotOnlyForOne) {
    // The order matters: "0" must leave the flag unset before "1" sets it, because the slots are
    // shared by both rounds.
    for (const char* value : {"0", "1"}) {
        // The unnamed stream is closed at the end of this statement, so the server finds a
        // complete file when the request comes in. The value is sent as a string, not as a number
        // or a boolean.
        std::ofstream(folder / "server" / "title-data.json")
            << json{{"result", {{"is_anniversary_week", value}, {"other", "x"}}}}.dump();
        backend->DownloadTitleData();
        ASSERT_TRUE(Settle(*backend));
        for (int slot = 1; slot <= 3; ++slot)
            EXPECT_EQ(manager->GetFile(slot)->FlagIsSet(Flag::LOGGED_IN_DURING_ANNIVERSARY), value[0] == '1') << value;
    }
    EXPECT_EQ(log.Count("NEWS_DOWNLOADED"), 2);
}

TEST_F(BackendTest, ABackupMarksTheSlotThatWasSentAfterADay) {
    std::shared_ptr<SaveFile> one = PlayedMainFile();
    manager->OverwriteSlotWithFile(2, MakeRichFile(2));
    std::shared_ptr<SaveFile> two = manager->GetFile(2);
    const SaveDateTime start = LocalNow();
    // The time is passed in, so the limit can be checked without waiting: 23 hours after the last
    // upload is too early, and exactly 24 hours already counts as due.
    EXPECT_FALSE(Backend::AutomaticBackupIsDue(*one, AddDuration(one->lastUploadDate, std::chrono::hours(23))));
    EXPECT_TRUE(Backend::AutomaticBackupIsDue(*one, AddDuration(one->lastUploadDate, std::chrono::hours(24))));

    manager->SetCurrentFile(one);
    const SaveDateTime twoBefore = two->lastUploadDate;
    backend->BackupCurrentFileToBrimholdServer();
    // Switching slots while the request is pending separates the file that was sent from the one
    // that is current when the answer arrives. Marking the current one would give slot 2 an upload
    // date for a backup it never had.
    manager->SetCurrentFile(two);  // the player moved on before the answer came
    ASSERT_TRUE(Settle(*backend));
    EXPECT_EQ(one->lastUploadDate, start);
    EXPECT_EQ(two->lastUploadDate, twoBefore);
    // The server keeps each backup under the slot's identifier, so this shows that it was slot 1
    // that went up.
    EXPECT_TRUE(std::filesystem::exists(folder / "server" / "saves" / (GuidText(one->guid) + ".sav")));
}

TEST_F(BackendTest, OnlyTheWebHasAPageToBeLoggedInOn) {
    auto web = MakeBackend(server->BaseUrl(), folder / "data", Platform::WEB);
    auto desktop = MakeBackend(server->BaseUrl(), folder / "data", Platform::STEAM);
    EXPECT_FALSE(web->WebPortalUserLoggedIn());
    std::filesystem::create_directories(folder / "data" / "platform");
    // The web gateway was made before this file existed and still notices it, so the answer is
    // looked up on each call and not fixed at construction. The desktop gateway shares the folder
    // and must stay false.
    ASSERT_TRUE(ReplaceFile(folder / "data" / "platform" / "web-portal-signed-in", std::string_view("yes\n")));
    EXPECT_TRUE(web->WebPortalUserLoggedIn());
    EXPECT_FALSE(desktop->WebPortalUserLoggedIn());
}

TEST_F(BackendTest, ThePlatformCloudKeepsTheMainSlotOnPhonesOnceSignedIn) {
    std::shared_ptr<SaveFile> main = PlayedMainFile();
    auto desktop = MakeBackend(server->BaseUrl(), folder / "data", Platform::STEAM);
    // On this platform the call opens no cloud, so the backup below leaves nothing to read even
    // though it comes after it.
    desktop->InitGameServices();
    desktop->BackupMainFileToNativeCloudService(true);
    desktop->ReportAchievement("ACH_FIRST_TRIP");
    EXPECT_FALSE(desktop->PlatformServices().ReadCloud(Backend::CLOUD_KEY_COMPRESSED));
    EXPECT_FALSE(desktop->PlatformServices().PresentStoreReviewPrompt());
    EXPECT_EQ(desktop->PlatformServices().StoreReviewPromptsPresented(), 0);
    EXPECT_TRUE(backend->PlatformServices().PresentStoreReviewPrompt()) << "the store's prompt needs no sign-in";
    EXPECT_TRUE(backend->PlatformServices().PresentStoreReviewPrompt());
    // Counts each prompt that was presented, not merely whether there was one; the count of the
    // desktop gateway stays at 0.
    EXPECT_EQ(backend->PlatformServices().StoreReviewPromptsPresented(), 2);

    // InitGameServices has to come first. Before it, a backup leaves the cloud empty and an
    // achievement is not recorded.
    backend->BackupMainFileToNativeCloudService(true);  // not signed in yet
    EXPECT_FALSE(backend->PlatformServices().ReadCloud(Backend::CLOUD_KEY_COMPRESSED));
    backend->ReportAchievement("ACH_FIRST_TRIP");
    EXPECT_TRUE(backend->PlatformServices().ReportedAchievements().empty());

    backend->InitGameServices();
    ASSERT_TRUE(backend->GameServicesInitialized());
    backend->BackupMainFileToNativeCloudService(true);
    // The change between two backups shows which copy the cloud keeps: the browser below must
    // offer the caps from after this line, so the second write replaced the first.
    main->AddCaps(5);
    backend->BackupMainFileToNativeCloudService(true);  // each trip end writes again
    backend->ReportAchievement("ACH_FIRST_TRIP");
    // Reporting the same achievement twice must leave a single entry in the list.
    backend->ReportAchievement("ACH_FIRST_TRIP");
    EXPECT_EQ(backend->PlatformServices().ReportedAchievements(), std::vector<std::string>{"ACH_FIRST_TRIP"});

    // No Settle is needed: the platform's cloud is read within the call, and the browser is
    // already open when it returns.
    backend->RequestCloudSaveBrowser();
    ASSERT_EQ(view.browsers.size(), 1u);
    EXPECT_EQ(view.browsers[0][0]->GetCaps(), main->GetCaps());
    EXPECT_EQ(view.browsers[0][0]->guid, main->guid);
    EXPECT_FALSE(view.overlayUp);
    // The flag must be down again once the read is over, just like the overlay.
    EXPECT_FALSE(backend->IS_ATTEMPTING_NATIVE_CLOUD_READ);
}

TEST_F(BackendTest, ATripEndCopiesTheMainSlotToTheCloudAndBacksUpOnceADay) {
    std::shared_ptr<SaveFile> main = PlayedMainFile();
    manager->OverwriteSlotWithFile(2, MakeRichFile(2));
    backend->InitGameServices();
    // Reads the cloud anew at each use, so calls before and after a trip end can be compared.
    const auto cloudCopy = [&] { return backend->PlatformServices().ReadCloud(Backend::CLOUD_KEY_COMPRESSED); };
    const auto onServer = [&](const SaveFile& inFile) {
        return std::filesystem::exists(folder / "server" / "saves" / (GuidText(inFile.guid) + ".sav"));
    };

    manager->SetCurrentFile(manager->GetFile(2));
    // The first argument says whether an interactive cutscene is running, the second is the time
    // to judge by. At 23 hours slot 2 is not yet due, so nothing may reach the server either.
    backend->AtTripEnd(false, AddDuration(manager->GetFile(2)->lastUploadDate, std::chrono::hours(23)));
    ASSERT_TRUE(Settle(*backend));
    EXPECT_FALSE(cloudCopy());  // only the main slot goes to the cloud
    EXPECT_FALSE(onServer(*manager->GetFile(2)));

    manager->SetCurrentFile(main);
    // A day has passed, so only the cutscene holds back the server backup. The copy to the
    // platform's cloud is written all the same.
    backend->AtTripEnd(true, AddDuration(main->lastUploadDate, std::chrono::hours(24)));
    ASSERT_TRUE(Settle(*backend));
    ASSERT_TRUE(cloudCopy());
    EXPECT_FALSE(onServer(*main));  // not during an interactive cutscene
    // Keeps its own copy of the cloud's content; the added caps then make sure the next write has
    // something different to store.
    const auto first = *cloudCopy();
    main->AddCaps(3);
    // The same moment as before but without the cutscene: the skipped backup left lastUploadDate
    // alone, so it is still due and now goes through.
    backend->AtTripEnd(false, AddDuration(main->lastUploadDate, std::chrono::hours(24)));
    ASSERT_TRUE(Settle(*backend));
    EXPECT_NE(*cloudCopy(), first);  // every trip end writes the copy again
    EXPECT_TRUE(onServer(*main));
}

TEST_F(BackendTest, AnalyticsAreKeptOnlyWhileASlotIsInPlay) {
    // No slot is current yet, so the event is dropped and not even the file is created.
    backend->UpdateCustomEvent("trip_end", "first", true, true);
    EXPECT_FALSE(std::filesystem::exists(backend->PlatformServices().AnalyticsPath()));
    std::shared_ptr<SaveFile> main = PlayedMainFile();
    manager->SetCurrentFile(main);
    backend->UpdateCustomEvent("trip_end", "first", true, true);
    // The whole file is parsed as one JSON document. A second line would make the parser throw, so
    // this also checks that one event writes just one line.
    const json line = json::parse(*ReadTextFile(backend->PlatformServices().AnalyticsPath()));
    EXPECT_EQ(line["event"], "trip_end");
    EXPECT_EQ(line["progress"], "first");
    // An amount too large for 32 bits is reported as 2147483647 instead of wrapping around to a
    // wrong or negative number.
    EXPECT_EQ(line["gold"], std::numeric_limits<std::int32_t>::max());  // the rich file holds more
    EXPECT_EQ(line["dimension"], main->GetCurDimension());
}

}  // namespace
}  // namespace brim::test
