/*
 * Runs HTTP requests over one curl multi handle. Send checks the address, sets up a Transfer and
 * queues it; Poll lets curl move the queue on, fills in the exchange the caller holds, takes ended
 * transfers off the list and then runs their callbacks. A refused request waits in the same list
 * without a curl handle. The list owns the transfers while curl keeps raw pointers into them, so a
 * transfer has to leave the multi handle before it is destroyed. The list has no lock, so the
 * calls belong on one thread.
 */
#include "online/http/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <thread>

namespace brim {

namespace {

// Both the constructor and the static RefuseAddress come here, since an address can be checked
// before a client exists; the flag keeps the global set-up to one run.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string Lower(std::string inText) {
    std::transform(inText.begin(), inText.end(), inText.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return inText;
}

}  // namespace

// Held by unique_ptr so that its address stays the same when the list grows or shrinks: curl is
// given that address for Write and again as the private pointer Poll reads back.
struct HttpClient::Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    HttpRequest request;
    Callback callback;
    std::shared_ptr<HttpExchange> exchange;
    std::string received;
    bool tooLarge = false;
    // Set for a request refused before it started; it ends at the next poll.
    std::optional<std::string> refusal;

    ~Transfer() {
        if (headers) curl_slist_free_all(headers);
        if (easy) curl_easy_cleanup(easy);
    }

    // Taking fewer bytes than offered makes curl abort the transfer with a write error; tooLarge
    // lets Poll report the size instead. With the default limit of 4194304 and 4194000 bytes held,
    // 304 more still fit and 305 do not.
    static std::size_t Write(char* inData, std::size_t inSize, std::size_t inCount, void* inSelf) {
        auto& self = *static_cast<Transfer*>(inSelf);
        const std::size_t bytes = inSize * inCount;
        // Counted after decompression: this is where a gzip bomb stops.
        if (self.received.size() + bytes > self.request.maxReplyBytes) {
            self.tooLarge = true;
            return 0;
        }
        self.received.append(inData, bytes);
        return bytes;
    }
};

HttpClient::HttpClient() {
    InitCurlOnce();
    multi = curl_multi_init();
}

HttpClient::~HttpClient() {
    // Easy handles leave the multi handle first, clear then cleans them up, and the multi handle
    // goes last. Requests still open get no callback, and their exchanges stay not done.
    for (auto& each : transfers)
        if (each->easy && !each->refusal) curl_multi_remove_handle(static_cast<CURLM*>(multi), each->easy);
    transfers.clear();
    curl_multi_cleanup(static_cast<CURLM*>(multi));
}

bool HttpClient::IsLoopbackHost(std::string inHost) {
    inHost = Lower(std::move(inHost));
    if (inHost.size() > 2 && inHost.front() == '[' && inHost.back() == ']')
        inHost = inHost.substr(1, inHost.size() - 2);
    if (inHost == "localhost" || inHost == "::1") return true;
    // 127.0.0.0/8, written as four decimal parts.
    int parts = 0, value = -1;
    for (char c : inHost + ".") {
        if (c == '.') {
            if (value < 0 || value > 255) return false;
            if (parts == 0 && value != 127) return false;
            ++parts;
            value = -1;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            value = (value < 0 ? 0 : value * 10) + (c - '0');
            // Checked at each digit, so a long run of digits stops before value can overflow.
            if (value > 255) return false;
        } else {
            return false;
        }
    }
    return parts == 4;
}

std::optional<std::string> HttpClient::RefuseAddress(const std::string& inUrl) {
    InitCurlOnce();
    CURLU* url = curl_url();
    if (!url) return "out of memory";
    std::optional<std::string> refusal;
    char* scheme = nullptr;
    char* host = nullptr;
    if (curl_url_set(url, CURLUPART_URL, inUrl.c_str(), 0) != CURLUE_OK) {
        refusal = "not an address";
    } else if (curl_url_get(url, CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK ||
               curl_url_get(url, CURLUPART_HOST, &host, 0) != CURLUE_OK) {
        refusal = "an address without a scheme or host";
    } else {
        const std::string s = Lower(scheme);
        if (s == "http") {
            if (!IsLoopbackHost(host)) refusal = "plain http is allowed only to this machine";
        } else if (s != "https") {
            refusal = "only http and https are spoken";
        }
    }
    // Both refused and accepted addresses come through here; curl_free accepts the null left by a
    // part that was not read.
    curl_free(scheme);
    curl_free(host);
    curl_url_cleanup(url);
    return refusal;
}

std::shared_ptr<const HttpExchange> HttpClient::Send(HttpRequest inRequest, Callback inCallback) {
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::move(inRequest);
    transfer->callback = std::move(inCallback);
    transfer->exchange = std::make_shared<HttpExchange>();
    std::shared_ptr<const HttpExchange> result = transfer->exchange;
    const HttpRequest& request = transfer->request;

    transfer->refusal = RefuseAddress(request.url);
    if (!transfer->refusal) transfer->easy = curl_easy_init();
    if (!transfer->refusal && !transfer->easy) transfer->refusal = "could not start a transfer";
    if (transfer->refusal) {
        transfers.push_back(std::move(transfer));
        return result;
    }

    CURL* easy = transfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(std::min<std::int64_t>(request.timeout.count(), 10'000)));
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // curl takes whole seconds here and treats 0 as no limit, so the time is rounded up and kept
    // at 1 or more: 15000 ms gives 15, 1500 gives 2, 0 gives 1.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME,
                     static_cast<long>(std::max<std::int64_t>(1, (request.stallTimeout.count() + 999) / 1000)));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    // A reply from this machine never goes through a proxy that the environment may name.
    char* host = nullptr;
    if (CURLU* url = curl_url()) {
        if (curl_url_set(url, CURLUPART_URL, request.url.c_str(), 0) == CURLUE_OK &&
            curl_url_get(url, CURLUPART_HOST, &host, 0) == CURLUE_OK && IsLoopbackHost(host))
            curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");
        curl_free(host);
        curl_url_cleanup(url);
    }

    if (request.method == "GET") {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else {
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        // curl does not copy this body, so the pointer has to lead into the transfer's own
        // request, which lives until the transfer ends, and not into a temporary.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }
    for (const auto& [name, value] : request.headers)
        transfer->headers = curl_slist_append(transfer->headers, (name + ": " + value).c_str());
    // No "Expect: 100-continue" pause before a body.
    transfer->headers = curl_slist_append(transfer->headers, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());

    curl_multi_add_handle(static_cast<CURLM*>(multi), easy);
    transfers.push_back(std::move(transfer));
    return result;
}

void HttpClient::Finish(Transfer& ioTransfer, HttpResponse inResponse) {
    ioTransfer.exchange->response = std::move(inResponse);
    ioTransfer.exchange->done = true;
}

void HttpClient::Poll() {
    auto* m = static_cast<CURLM*>(multi);
    int running = 0;
    curl_multi_perform(m, &running);

    std::vector<std::unique_ptr<Transfer>> finished;
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(m, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        HttpResponse response;
        // A 404 or 500 counts as completed too, and the status tells them apart; error is for
        // replies that did not arrive whole.
        if (message->data.result == CURLE_OK) {
            response.completed = true;
            curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &response.status);
            response.body = std::move(transfer->received);
        } else if (transfer->tooLarge) {
            response.error = "reply larger than " + std::to_string(transfer->request.maxReplyBytes) + " bytes";
        } else {
            response.error = curl_easy_strerror(message->data.result);
        }
        // The last use of message has to come before this, because removing the handle invalidates
        // it.
        curl_multi_remove_handle(m, transfer->easy);
        Finish(*transfer, std::move(response));
    }
    // Refused requests were not added to curl, so no message announces them and they are ended
    // here.
    for (auto& each : transfers) {
        if (each->refusal && !each->exchange->done) {
            HttpResponse response;
            response.error = *each->refusal;
            Finish(*each, std::move(response));
        }
    }
    // Callbacks run after the bookkeeping, so that one may send the next request.
    for (auto it = transfers.begin(); it != transfers.end();) {
        if ((*it)->exchange->done) {
            // Moved to a local list first: a callback that calls Send appends to transfers, which
            // could invalidate an iterator still walking it.
            finished.push_back(std::move(*it));
            it = transfers.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& each : finished)
        if (each->callback) each->callback(each->exchange->response);
}

bool HttpClient::PollUntilIdle(std::chrono::milliseconds inLimit) {
    const auto until = std::chrono::steady_clock::now() + inLimit;
    for (;;) {
        Poll();
        if (transfers.empty()) return true;
        // Checked after a poll, so even a limit of 0 moves things on once; the wait below can
        // overrun the limit by about 20 ms.
        if (std::chrono::steady_clock::now() >= until) return false;
        int ignored = 0;
        curl_multi_poll(static_cast<CURLM*>(multi), nullptr, 0, 20, &ignored);
    }
}

std::size_t HttpClient::InFlight() const { return transfers.size(); }

}  // namespace brim
