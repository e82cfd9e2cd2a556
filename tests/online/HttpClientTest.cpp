/*
 * Checks which addresses the client will speak to and how an exchange ends. Send only hands back
 * an open exchange; its outcome and callback arrive while the client is polled, so a test either
 * polls by itself or uses the fixture's Ask, which polls until idle. The address tests need no
 * server. The fixture tests plant files or faults in a fresh one and tell a completed HTTP reply,
 * even a 404, from a network failure.
 */
#include <gtest/gtest.h>

#include "online/ServerFixture.h"
#include "online/http/HttpClient.h"

namespace brim::test {
namespace {

TEST(HttpClientAddress, SpeaksHttpsAnywhereAndPlainHttpOnlyToThisMachine) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://saves.example.org/ri2/save", true},
        {"http://127.0.0.1:8080/ri2/news/en", true},
        {"http://127.42.0.9/", true},
        {"http://localhost:9/", true},
        {"http://[::1]:9/", true},
        {"HTTP://LOCALHOST/", true},
        {"http://saves.example.org/", false},
        {"http://127.0.0.1.example.org/", false},
        {"http://10.0.0.1/", false},
        {"http://128.0.0.1/", false},
        {"ftp://127.0.0.1/", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"not an address", false},
        {"", false},
    };
    for (const Case& each : cases) EXPECT_EQ(!HttpClient::RefuseAddress(each.url), each.allowed) << each.url;
}

TEST(HttpClientAddress, ARefusedAddressEndsAsANetworkErrorWithoutBlocking) {
    HttpClient client;
    int calls = 0;
    auto exchange = client.Send({.url = "http://saves.example.org/ri2/save"}, [&](const HttpResponse&) { ++calls; });
    EXPECT_FALSE(exchange->done);
    client.Poll();
    ASSERT_TRUE(exchange->done);
    EXPECT_TRUE(exchange->response.IsNetworkError());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(client.InFlight(), 0u);
}

TEST_F(ServerFixture, ARequestIsAnsweredOnlyWhenPolled) {
    WriteFile("news/en.json", R"({"result":[]})");
    std::string seen;
    auto exchange =
        client.Send({.url = Url("/ri2/news/en")}, [&](const HttpResponse& inReply) { seen = inReply.body; });
    EXPECT_FALSE(exchange->done);  // Send returned before any answer
    ASSERT_TRUE(client.PollUntilIdle(std::chrono::seconds(10)));
    EXPECT_EQ(exchange->response.status, 200);
    EXPECT_EQ(seen, R"({"result":[]})");

    const HttpResponse missing = Ask({.url = Url("/ri2/news/de")});
    EXPECT_TRUE(missing.IsHttpError());
    EXPECT_EQ(missing.status, 404);
}

TEST_F(ServerFixture, AServerThatMisbehavesEndsInAFailureThatIsNeverMistakenForAFile) {
    struct Case {
        ServerFault fault;
        bool completed;
    };
    const Case cases[] = {
        {ServerFault::GARBAGE, true},  // a reply, but nothing a reader would take
        {ServerFault::BOMB, false},    // cut off at the limit, after decompression
        {ServerFault::STALL, false},
        {ServerFault::DIE, false},
    };
    for (const Case& each : cases) {
        server->SetFault(each.fault);
        const auto started = std::chrono::steady_clock::now();
        // The stall limit of 1 s and the total of 8 s are set apart on purpose: a stalled reply
        // that ends within 6 s was ended by the stall limit, not by the total.
        const HttpResponse reply = Ask({.url = Url("/ri2/save/download"),
                                        .timeout = std::chrono::seconds(8),
                                        .stallTimeout = std::chrono::seconds(1),
                                        .maxReplyBytes = 1u << 20});
        EXPECT_EQ(reply.completed, each.completed) << static_cast<int>(each.fault) << " " << reply.error;
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(6));
        if (each.completed) {
            EXPECT_EQ(reply.status, 200);
            EXPECT_EQ(reply.body.size(), 512u);
        } else {
            EXPECT_LE(reply.body.size(), 1u << 20);
        }
    }
    // The loop only shows that this reply fails; the error text shows that its size was the
    // reason, and not a time-out.
    server->SetFault(ServerFault::BOMB);
    EXPECT_NE(Ask({.url = Url("/ri2/save/download"), .maxReplyBytes = 1u << 20}).error.find("larger than"),
              std::string::npos);
}

TEST_F(ServerFixture, ANetworkErrorWhenNothingListens) {
    // Url asks the server for its address, so the string must be built before reset leaves the
    // pointer null.
    const std::string url = Url("/ri2/news/en");
    server.reset();
    const HttpResponse reply = Ask({.url = url, .timeout = std::chrono::seconds(5)});
    EXPECT_TRUE(reply.IsNetworkError());
    EXPECT_FALSE(reply.error.empty());
}

}  // namespace
}  // namespace brim::test
