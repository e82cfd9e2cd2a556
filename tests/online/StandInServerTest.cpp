/*
 * Drives the server over real HTTP through its main routes: save upload and download, transfer
 * codes, login and mail, error reports and title data. The class adds helpers that build the save
 * requests, and the tests read back status, JSON error code, body or the files left in the folder.
 * Steps within a test build on each other, because the server keeps saves, wrong guesses and
 * delivered mail between requests.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "brimhold-server/StandInServer.h"
#include "online/ServerFixture.h"
#include "online/http/WireFormat.h"

namespace brim::test {
namespace {

using nlohmann::json;

// Lower-case on purpose: the same id in capitals is one of the refused uploads below.
constexpr const char* kSlot = "0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d";

class StandInServerTest : public ServerFixture {
protected:
    // An empty inHash means the true digest of inBytes, so a test passes a hash only when it wants
    // a mismatch.
    HttpResponse Upload(const std::string& inSlot, const std::string& inBytes, std::int64_t inPlayTime,
                        std::string inHash = {}) {
        if (inHash.empty()) inHash = StandInServer::Md5Hex(inBytes);
        const std::vector<MultipartPart> parts = {
            {"json", "", "application/json",
             json{{"Hash", inHash}, {"PlayTime", inPlayTime}, {"DeviceId", "dev"}, {"Force", false}}.dump()},
            {"contents", "savefile", "application/octet-stream", inBytes}};
        const MultipartBody body = BuildMultipart(parts, RandomBoundary(parts));
        // The Content-Type must come from the built body, since a multipart reader finds the parts
        // by the boundary named there.
        return Ask({.method = "PUT",
                    .url = Url("/ri2/save"),
                    .headers = {{"Authorization", inSlot}, {"Content-Type", body.contentType}},
                    .body = body.body});
    }
    HttpResponse Download(const std::string& inSlot) {
        return Ask({.url = Url("/ri2/save/download?cachebust=1"), .headers = {{"Authorization", inSlot}}});
    }
    HttpResponse Redeem(const std::string& inCode) {
        return Ask({.method = "POST",
                    .url = Url("/ri2/save/code"),
                    .headers = {{"Content-Type", "application/json"}},
                    .body = json{{"code", inCode}}.dump()});
    }
    // The reply must hold a JSON object. With exceptions off, parse turns bad text into a
    // discarded value, and value() throws on that; an object without the key gives an empty
    // string.
    static std::string ErrorCode(const HttpResponse& inReply) {
        return json::parse(inReply.body, nullptr, false).value("errorCode", std::string());
    }
};

TEST_F(StandInServerTest, AnUploadComesBackWholeAndIsCheckedOnTheWayIn) {
    // The length is spelled out because the text holds a nul: 14 bytes before it, the nul itself
    // and 11 after it make 26. Without the count the string would end after 14 bytes and the test
    // would miss a server that cuts at a nul.
    const std::string bytes = std::string("\x1f\x8b slot bytes \0 with a nul", 26);
    ASSERT_EQ(Upload(kSlot, bytes, 120).status, 200);
    EXPECT_EQ(Download(kSlot).body, bytes);

    struct Case {
        const char* what;
        std::string slot;
        std::string bytes;
        std::int64_t playTime;
        std::string hash;
        long status;
        const char* code;
    };
    // Each row breaks one rule and keeps the others, so the expected code can have only one cause.
    // The kept copy has play time 120: 119 is just too low, while the bad digest comes with 500
    // and the large file with 999. That file is 2,097,153 bytes, one more than 2 MiB.
    const Case refusals[] = {
        {"digest that does not match", kSlot, "other bytes", 500, std::string(32, '0'), 400, "hash_mismatch"},
        {"less play time than the copy kept", kSlot, "older bytes", 119, "", 409, "lower_play_time"},
        {"a file past the size limit", kSlot, std::string((2u << 20) + 1, 'x'), 999, "", 413, "file_too_large"},
        {"an id that could name another file", "../../accounts", "bytes", 1, "", 401, "invalid_id"},
        {"an upper-case id", "0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D", "bytes", 1, "", 401, "invalid_id"},
    };
    for (const Case& each : refusals) {
        const HttpResponse reply = Upload(each.slot, each.bytes, each.playTime, each.hash);
        EXPECT_EQ(reply.status, each.status) << each.what;
        // ErrorCode would throw on an empty body, so such a refusal is judged by its status alone.
        if (!reply.body.empty()) {
            EXPECT_EQ(ErrorCode(reply), each.code) << each.what;
        }
    }
    EXPECT_EQ(Download(kSlot).body, bytes);  // nothing refused replaced it
    EXPECT_FALSE(std::filesystem::exists(folder / "accounts"));
    EXPECT_EQ(Download("not-an-id").status, 401);
    // A well-formed id with nothing stored is told apart from a malformed one, which gets 401
    // above.
    EXPECT_EQ(ErrorCode(Download("11111111-2222-3333-4444-555555555555")), "no_save");
}

TEST_F(StandInServerTest, ATransferCodeHandsOutTheFileUntilItExpiresAndGuessesAreLimited) {
    // Short limits keep the test quick. Three wrong guesses are spent below: a code that was not
    // issued, an empty one and the expired one. The successful redeem in between must not count,
    // or the limit would be reached too early.
    StartServer({.codeLifetime = std::chrono::seconds(2), .maxCodeGuesses = 3});
    EXPECT_EQ(ErrorCode(Ask({.url = Url("/ri2/save/code"), .headers = {{"Authorization", kSlot}}})), "no_save");
    ASSERT_EQ(Upload(kSlot, "the slot", 5).status, 200);

    const HttpResponse issued = Ask({.url = Url("/ri2/save/code"), .headers = {{"Authorization", kSlot}}});
    ASSERT_EQ(issued.status, 200);
    const json result = json::parse(issued.body)["result"];
    const std::string code = result["code"];
    ASSERT_EQ(code.size(), 6u);
    // The alphabet leaves out I, O, 0 and 1, which are easily misread when a player copies a code
    // by hand.
    for (char c : code) EXPECT_NE(std::string("ABCDEFGHJKLMNPQRSTUVWXYZ23456789").find(c), std::string::npos);
    EXPECT_EQ(result["expiresInSeconds"], 2);

    std::string lower = code;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(Redeem(lower).body, "the slot");
    // Should the issued code happen to be ZZZZZZ, the guess changes to YYYYYY, so it is wrong in
    // every run.
    EXPECT_EQ(ErrorCode(Redeem("ZZZZZZ" == code ? "YYYYYY" : "ZZZZZZ")), "invalid_code");
    EXPECT_EQ(ErrorCode(Redeem("")), "invalid_code");
    // Slightly longer than the 2 s lifetime, so the code has surely run out.
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    EXPECT_EQ(ErrorCode(Redeem(code)), "invalid_code");  // expired: the third wrong guess
    EXPECT_EQ(Redeem(code).status, 429);                 // and now even a right one waits
}

TEST_F(StandInServerTest, MailIsDeliveredOnceToTheAccountThatLoggedIn) {
    auto login = [&](const std::string& inSlot) {
        return Ask({.method = "POST",
                    .url = Url("/backend/login"),
                    .body = json{{"titleId", "B41D"}, {"customId", inSlot}, {"createAccount", true}}.dump()});
    };
    auto mail = [&](const std::string& inTicket) {
        return Ask({.method = "POST",
                    .url = Url("/backend/function/downloadUserMail"),
                    .headers = {{"X-Session-Ticket", inTicket}}});
    };
    const HttpResponse first = login(kSlot);
    ASSERT_EQ(first.status, 200);
    const json account = json::parse(first.body);
    const std::string ticket = account["sessionTicket"];
    // This second login also comes before the first ticket is used, so a new session must not
    // cancel an older one.
    EXPECT_EQ(json::parse(login(kSlot).body)["playerId"], account["playerId"]);  // the same account again
    EXPECT_EQ(login("../x").status, 401);

    // The mixed line ends are deliberate: the carriage return must vanish, the blank last line
    // must not count as a letter, and the two letters arrive joined by a bar.
    WriteFile(std::string("mail/") + kSlot + ".txt", "letter one\r\nletter two\n\n");
    WriteFile("mail/11111111-2222-3333-4444-555555555555.txt", "someone else's");
    EXPECT_EQ(mail("no ticket").status, 401);
    const json delivered = json::parse(mail(ticket).body);
    EXPECT_EQ(delivered["resultCode"], 1);
    EXPECT_EQ(delivered["data"], "letter one|letter two");
    const json again = json::parse(mail(ticket).body);
    EXPECT_EQ(again["resultCode"], 0);
    EXPECT_EQ(again["data"], "");

    // Slot id and session ticket are enough to act for a player, so neither may show up in the
    // log.
    for (const std::string& line : Log()) {
        EXPECT_EQ(line.find(kSlot), std::string::npos) << line;
        EXPECT_EQ(line.find(ticket), std::string::npos) << line;
    }
}

TEST_F(StandInServerTest, ErrorReportsAreKeptAndTitleDataServed) {
    const std::vector<MultipartPart> parts = {{"json", "", "application/json", R"({"DeviceId":"d","Error":"e"})"},
                                              {"contents", "savefile", "application/octet-stream", "broken"}};
    const MultipartBody body = BuildMultipart(parts, RandomBoundary(parts));
    EXPECT_EQ(Ask({.method = "POST",
                   .url = Url("/ri2/report-error"),
                   .headers = {{"Content-Type", body.contentType}},
                   .body = body.body})
                  .status,
              200);
    // The folder is new for this test, so the first report gets number 1.
    EXPECT_TRUE(std::filesystem::exists(folder / "reports" / "1.bin"));
    EXPECT_EQ(Ask({.url = Url("/ri2/title-data")}).body, R"({"result":{}})");
    // Written while the server runs and after it has already answered with the empty default, so
    // the file must be looked up again on a later request.
    WriteFile("title-data.json", R"({"result":{"is_anniversary_week":"1"}})");
    EXPECT_EQ(Ask({.url = Url("/ri2/title-data")}).body, R"({"result":{"is_anniversary_week":"1"}})");
}

}  // namespace
}  // namespace brim::test
