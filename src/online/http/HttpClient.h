#pragma once
// HttpClient: the game's one way to speak to the outside, and it never holds up a frame. A request is
// handed over with Send and answered later, on the thread that calls Poll (the game polls once a step),
// so that everything the answer touches changes on the main thread.
//
// The client is careful with what comes back: only https, or plain http to this machine; certificates are
// checked; a redirect is not followed; every reply is bounded in size after decompression (a tiny gzip
// body that unpacks to gigabytes is cut off and fails), and in time, both as a whole and when it stalls.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace brim {

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::chrono::milliseconds timeout{30'000};
    // A reply that sends nothing for this long has stalled.
    std::chrono::milliseconds stallTimeout{15'000};
    std::size_t maxReplyBytes = 4u << 20;
};

struct HttpResponse {
    // False when no whole reply arrived (no connection, refused address, time-out, cut off, too large).
    bool completed = false;
    long status = 0;
    std::string body;
    // Why it failed, in words for the trace; empty on a completed reply.
    std::string error;

    bool IsNetworkError() const { return !completed; }
    bool IsHttpError() const { return completed && status >= 400; }
};

// One request in flight; the client fills it in when it ends.
struct HttpExchange {
    bool done = false;
    HttpResponse response;
};

class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts the request and returns at once. A refused address ends it at the next Poll, as a network
    // error, so that every outcome arrives the same way. The callback, when given, runs inside Poll.
    std::shared_ptr<const HttpExchange> Send(HttpRequest inRequest, Callback inCallback = {});
    // Moves every transfer on as far as it can without waiting, then finishes those that ended.
    void Poll();
    // Polls until nothing is in flight or the time has passed; for tests and tools, never for the game.
    bool PollUntilIdle(std::chrono::milliseconds inLimit);
    std::size_t InFlight() const;

    // Why an address may not be asked, or nullopt when it may: https anywhere, http only to loopback.
    static std::optional<std::string> RefuseAddress(const std::string& inUrl);
    static bool IsLoopbackHost(std::string inHost);

private:
    struct Transfer;
    void Finish(Transfer& ioTransfer, HttpResponse inResponse);

    void* multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers;
};

}  // namespace brim
