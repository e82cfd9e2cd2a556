/*
 * Wires a gateway to a server, a save manager and recorders that stand where the screen and the
 * game's listeners would be. SetUp works in order of need: the server comes first because its base
 * URL goes into the gateway, and the manager comes before the gateway that is attached to it. A
 * test starts a request, calls Settle to poll until nothing is pending, and then reads the view,
 * the log, the slots or the server's folder.
 */
#pragma once
// The gateway on a scratch data folder with a real save manager, the bus, a small English table, a view
// that records what the player would see, and the stand-in server on loopback.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/SafeFile.h"
#include "brimhold-server/StandInServer.h"
#include "core/events/GlobalEventQueue.h"
#include "core/locale/Locale.h"
#include "online/backend/Backend.h"
#include "online/backend/BackendView.h"
#include "persistence/save/SaveFixture.h"
#include "persistence/save/SaveManager.h"

namespace brim::test {

struct RecordingView : BackendView {
    std::vector<std::string> loading;  // every status shown
    int closes = 0;
    // True from ShowLoading until CloseLoading. A request that ends without closing its overlay
    // leaves it true, which tests check after settling.
    bool overlayUp = false;
    std::vector<std::string> messages;
    // One entry for each time the browser was opened, holding the files offered that time.
    std::vector<std::vector<std::shared_ptr<SaveFile>>> browsers;

    void ShowLoading(std::string_view inId) override {
        loading.emplace_back(inId);
        overlayUp = true;
    }
    void UpdateLoading(std::string_view inId) override { loading.emplace_back(inId); }
    void CloseLoading() override {
        ++closes;
        overlayUp = false;
    }
    void ShowMessage(const std::string& inText) override { messages.push_back(inText); }
    void OpenImportBrowser(std::vector<std::shared_ptr<SaveFile>> inFiles) override { browsers.push_back(inFiles); }
};

struct EventLog : IGlobalEventListener {
    std::vector<std::string> events;  // "NAME" or "NAME:param"
    void ReceiveGlobalEvent(GlobalEventName inEvent, GameObject*, std::span<const std::string> inParams) override {
        // The parameters are joined with colons: CHECK_MAIL_SUCCESS with the parameter 2 becomes
        // "CHECK_MAIL_SUCCESS:2". The object sent along is ignored.
        std::string line(inEvent);
        for (const auto& p : inParams) line += ":" + p;
        events.push_back(line);
    }
    int Count(std::string_view inLine) const {
        // Matches whole lines, so asking for "CHECK_MAIL_SUCCESS" does not count
        // "CHECK_MAIL_SUCCESS:2".
        return static_cast<int>(std::count(events.begin(), events.end(), inLine));
    }
};

// The reader ignores the asset name and gives the same table for any request. ERROR_X wraps the
// text of a known error code in {0}, which is how tests come to expect "Error: no such code".
inline Locale::AssetReader SmallEnglishTable() {
    return [](std::string_view) -> std::string {
        return R"({"strings":[
            {"id":"UNKNOWN_ERROR","value":"Something went wrong."},
            {"id":"SERVER_REFUSED","value":"The server refused."},
            {"id":"ERROR_X","value":"Error: {0}"},
            {"id":"BACKEND_ERR_INVALID_CODE","value":"no such code"},
            {"id":"BACKEND_ERR_LOWER_PLAY_TIME","value":"the server's copy has more play time"},
            {"id":"CANT_DESERIALIZE_IMPORTED_FILE","value":"That file cannot be read."},
            {"id":"BACKEND_ERR_NO_SAVE","value":"the server holds no copy"},
            {"id":"NO_CLOUD_SAVE","value":"No cloud copy."}]})";
    };
}

// What a device keeps of its files: the save data and its backup as they lie on disk, and each slot as the
// game holds it in memory. A failed transfer must leave all of it as it was.
struct LocalFiles {
    // Being optional keeps a missing file apart from an empty one, so a file that appears or
    // vanishes also counts as a change.
    std::optional<std::string> saveData, backup;
    std::vector<std::vector<std::uint8_t>> slots;
    bool operator==(const LocalFiles&) const = default;
};

class BackendTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        std::filesystem::create_directories(folder / "server");
        StandInOptions options{.dir = folder / "server"};
        server = std::make_unique<StandInServer>(options);
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a gateway
        // that was never made.
        ASSERT_GT(server->Start(), 0);
        locale = std::make_unique<Locale>(SmallEnglishTable());
        locale->SetLanguage(Language::EN);
        bus.AddListener(log);
        manager = MakeManager(folder / "data");
        backend = MakeBackend(server->BaseUrl(), folder / "data", Platform::GOOGLE_PLAY);
    }
    void TearDown() override {
        // The gateway goes first because it was handed a raw pointer to the manager.
        backend.reset();
        manager.reset();
        server.reset();
        SaveTest::TearDown();
    }

    // Also used for a second device, hence the folder as a parameter; the folder is created before
    // the manager loads from it.
    std::unique_ptr<SaveManager> MakeManager(const std::filesystem::path& inFolder) {
        std::filesystem::create_directories(inFolder);
        auto made = std::make_unique<SaveManager>(inFolder);
        EXPECT_TRUE(made->LoadGameData());
        return made;
    }
    std::unique_ptr<Backend> MakeBackend(const std::string& inUrl, const std::filesystem::path& inFolder,
                                         Platform inPlatform) {
        auto made = std::make_unique<Backend>(Backend::Settings{
            .serverUrl = inUrl, .dataFolder = inFolder, .platform = inPlatform, .deviceId = "d3v1ce"});
        // Attaches the fixture's manager whatever folder was given, so a test that plays a second
        // device has to call Attach again with its own manager. All gateways made here share one
        // view and one bus, and their records land in the same lists.
        made->Attach(manager.get(), &bus, locale.get());
        made->SetView(&view);
        return made;
    }
    // A played slot in slot 1 of the manager.
    std::shared_ptr<SaveFile> PlayedMainFile() {
        auto file = MakeRichFile(1);
        file->SetGameStat(GameStat::MINUTES_PLAYED, 90);
        manager->OverwriteSlotWithFile(1, file);
        // Fetched again from the manager, so tests change and compare the object that slot 1
        // holds, whether or not overwriting makes a copy.
        return manager->GetFile(1);
    }
    LocalFiles KeptLocally() const {
        LocalFiles kept{.saveData = ReadTextFile(manager->GetSavePath()),
                        .backup = ReadTextFile(manager->GetBackupSavePath())};
        // An empty slot becomes an empty byte list, which keeps three entries in slot order and
        // lets a slot that fills up or empties show as a difference.
        for (int slot = 1; slot <= 3; ++slot)
            kept.slots.push_back(manager->GetFile(slot) ? manager->GetFile(slot)->ToBytes()
                                                        : std::vector<std::uint8_t>{});
        return kept;
    }
    // False when something is still pending after 20 seconds, which is why callers wrap it in
    // ASSERT_TRUE before reading results.
    bool Settle(Backend& ioBackend) { return ioBackend.Http().PollUntilIdle(std::chrono::seconds(20)); }

    std::unique_ptr<StandInServer> server;
    std::unique_ptr<Locale> locale;
    GlobalEventQueue bus;
    EventLog log;
    RecordingView view;
    std::unique_ptr<SaveManager> manager;
    std::unique_ptr<Backend> backend;
};

}  // namespace brim::test
