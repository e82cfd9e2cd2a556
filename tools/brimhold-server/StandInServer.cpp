/*
 * Runs a small HTTP server that keeps saves, accounts, mail and error reports as files under one
 * folder, and can answer with a chosen fault instead. The constructor registers the routes; Start
 * then serves on a thread of its own, Run serves on the caller's thread, and Stop ends either. A
 * request first meets the pre-routing step, which may answer it with the fault, and otherwise goes
 * on to its handler. Handlers run on the library's worker threads, so those that touch saves,
 * reports, accounts, mail or the tables in memory hold one shared mutex. Codes, guess counts and
 * session tickets live only in memory and end with the server object.
 */
#include "brimhold-server/StandInServer.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <zlib.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace brim {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Gives every failure the same JSON shape, a code for programs and a message for people. It
// returns nothing, so handlers can write "return SendError(...)" to answer and leave in one step.
void SendError(httplib::Response& outResponse, int inStatus, const std::string& inCode, const std::string& inMessage) {
    outResponse.status = inStatus;
    outResponse.set_content(json{{"errorCode", inCode}, {"message", inMessage}}.dump(), "application/json");
}

// Gives nothing only when the file cannot be opened; an empty file gives an empty string. Callers
// take nothing to mean that no such file is there.
std::optional<std::string> ReadWhole(const fs::path& inPath) {
    std::ifstream in(inPath, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Written beside the target and renamed over it, so that a reader never sees half a file.
bool WriteWhole(const fs::path& inPath, const std::string& inBytes) {
    std::error_code error;
    // The error is not looked at here, because a folder that could not be made lets the open below
    // fail.
    fs::create_directories(inPath.parent_path(), error);
    // In the same folder as the target, so the rename stays within one file system. The name is
    // fixed, so two writers of one path would share it; the handlers that write hold the mutex.
    const fs::path temporary = inPath.string() + ".part";
    {
        // The inner block closes the stream, and so flushes it, before the file is renamed.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(inBytes.data(), static_cast<std::streamsize>(inBytes.size()));
        if (!out) return false;
    }
    fs::rename(temporary, inPath, error);
    return !error;
}

// A string of random characters from the operating system's secure source, drawn from an alphabet of 32
// that has no 0/O or 1/I to misread; 256 is a multiple of 32, so every character is equally likely.
std::string SecureRandomText(std::size_t inLength, std::string_view inAlphabet) {
    std::string bytes(inLength, '\0');
    // Running without secure randomness would make codes and tickets guessable, so this throws. In
    // a bound handler the exception becomes a 500 reply.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(inLength)) != 1)
        throw std::runtime_error("no secure random source");
    std::string text;
    // An alphabet whose size does not divide 256 would skew the result: with 10 characters, the
    // first six would each get 26 of the 256 byte values and the rest 25.
    for (unsigned char b : bytes) text += inAlphabet[b % inAlphabet.size()];
    return text;
}

// 24 letters and 8 digits. All letters are capitals, which is why RedeemCode raises what was typed
// to upper case before looking it up.
constexpr std::string_view kCodeAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
// The position of each character is its value, which Md5Hex relies on. Lower case only, so
// IsSlotIdentifier refuses capital letters.
constexpr std::string_view kHexAlphabet = "0123456789abcdef";

// Packs the zeros in pieces of 1 MiB, so the unpacked data is never in memory as a whole. Deflate
// shrinks zeros about a thousandfold, so 64 MiB comes out at roughly 64 KiB.
std::string GzipOfZeros(std::size_t inUnpackedBytes) {
    z_stream stream{};
    // 15 is the largest window size, and adding 16 asks zlib for a gzip wrapper in place of its
    // own, to match the "gzip" content encoding.
    deflateInit2(&stream, 9, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
    std::string zeros(1u << 20, '\0');
    std::string packed;
    std::string buffer(1u << 16, '\0');
    std::size_t left = inUnpackedBytes;
    int flush = Z_NO_FLUSH;
    do {
        const std::size_t now = std::min(left, zeros.size());
        left -= now;
        // The last piece has to carry Z_FINISH so that the stream is closed properly. For 64 MiB
        // that is the 64th round; for a size of zero the first round already finishes.
        flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        stream.next_in = reinterpret_cast<Bytef*>(zeros.data());
        stream.avail_in = static_cast<uInt>(now);
        // A full output buffer means deflate may have more to give, so it is called again with the
        // same input. Space left over means the piece has been used up.
        do {
            stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
            stream.avail_out = static_cast<uInt>(buffer.size());
            deflate(&stream, flush);
            packed.append(buffer.data(), buffer.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    } while (flush != Z_FINISH);
    deflateEnd(&stream);
    return packed;
}

// The named parts of a multipart/form-data body. Read here rather than by the library, which insists
// on a line break after the closing delimiter that the format does not require.
std::optional<std::map<std::string, std::string>> ReadMultipart(const std::string& inContentType,
                                                                const std::string& inBody) {
    const auto at = inContentType.find("boundary=");
    // The type must stand at the very start, while the boundary may follow anywhere after it.
    // Without a boundary the parts cannot be told apart.
    if (inContentType.rfind("multipart/form-data", 0) != 0 || at == std::string::npos) return std::nullopt;
    std::string boundary = inContentType.substr(at + 9);
    // Drops any parameters after the boundary and then a pair of quotes, so that boundary="abc";
    // charset=x yields abc.
    if (const auto end = boundary.find(';'); end != std::string::npos) boundary.resize(end);
    if (boundary.size() >= 2 && boundary.front() == '"' && boundary.back() == '"')
        boundary = boundary.substr(1, boundary.size() - 2);
    if (boundary.empty()) return std::nullopt;
    const std::string delimiter = "--" + boundary;
    std::map<std::string, std::string> parts;
    std::size_t pos = inBody.find(delimiter);
    // The body has to open with the delimiter; text before the first part is refused.
    if (pos != 0) return std::nullopt;
    for (;;) {
        // At the top of each round pos stands on a delimiter. Behind it come either two dashes,
        // which end the body, or a line break and another part. Any other bytes make the whole
        // body invalid.
        pos += delimiter.size();
        if (inBody.compare(pos, 2, "--") == 0) return parts;  // the closing delimiter
        if (inBody.compare(pos, 2, "\r\n") != 0) return std::nullopt;
        pos += 2;
        const std::size_t headersEnd = inBody.find("\r\n\r\n", pos);
        if (headersEnd == std::string::npos) return std::nullopt;
        const std::string headers = inBody.substr(pos, headersEnd - pos);
        // The line break before a delimiter belongs to the delimiter, not to the contents. An
        // empty part is fine: next then equals headersEnd + 4 and the length is 0.
        const std::size_t next = inBody.find("\r\n" + delimiter, headersEnd + 4);
        if (next == std::string::npos) return std::nullopt;
        const auto nameAt = headers.find("name=\"");
        if (nameAt == std::string::npos) return std::nullopt;
        const auto nameEnd = headers.find('"', nameAt + 6);
        if (nameEnd == std::string::npos) return std::nullopt;
        // The 6 is the length of name=" in the part's headers. If two parts share a name, the
        // later one replaces the earlier.
        parts[headers.substr(nameAt + 6, nameEnd - nameAt - 6)] = inBody.substr(headersEnd + 4, next - headersEnd - 4);
        // Skips only the line break, so that pos is on the delimiter again for the next round.
        pos = next + 2;
    }
}

// Carries the real content type from the pre-routing step to the multipart wrapper, since the
// ordinary header is overwritten on the way.
constexpr const char* kFormTypeHeader = "X-Form-Content-Type";

}  // namespace

// Names must match exactly, in lower case. An unknown name gives nothing, which keeps it apart
// from "none", a valid choice.
std::optional<ServerFault> ParseServerFault(const std::string& inName) {
    static const std::map<std::string, ServerFault> names = {{"none", ServerFault::NONE},
                                                             {"garbage", ServerFault::GARBAGE},
                                                             {"bomb", ServerFault::BOMB},
                                                             {"stall", ServerFault::STALL},
                                                             {"die", ServerFault::DIE}};
    auto found = names.find(inName);
    if (found == names.end()) return std::nullopt;
    return found->second;
}

// The routes registered here capture this, so the object has to stay at its address while the
// server exists.
StandInServer::StandInServer(StandInOptions inOptions)
    : options(std::move(inOptions)), server(std::make_unique<httplib::Server>()) {
    Route();
}

// Stopping also joins the thread, which must happen before the member is destroyed: a std::thread
// that is still joinable ends the process.
StandInServer::~StandInServer() { Stop(); }

// Accepts exactly 36 characters, lower case hex digits with dashes at 8, 13, 18 and 23, so groups
// of 8, 4, 4, 4 and 12. The text becomes part of file names, and this check is what keeps slashes
// and dots out of them.
bool StandInServer::IsSlotIdentifier(const std::string& inText) {
    if (inText.size() != 36) return false;
    for (std::size_t i = 0; i < inText.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? inText[i] != '-' : kHexAlphabet.find(inText[i]) == std::string_view::npos) return false;
    }
    return true;
}

std::string StandInServer::Md5Hex(const std::string& inBytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(inBytes.data(), inBytes.size(), digest, &length, EVP_md5(), nullptr);
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        // High half first, then the low half: the byte 0xa3 becomes "a3". The 16 bytes of an MD5
        // digest give 32 characters.
        hex += kHexAlphabet[digest[i] >> 4];
        hex += kHexAlphabet[digest[i] & 15];
    }
    return hex;
}

// Meaningful only after binding, because with port 0 in the options the system chooses the real
// port.
std::string StandInServer::BaseUrl() const { return "http://" + options.host + ":" + std::to_string(boundPort); }

// Called from the worker threads, so the log function given in the options must cope with calls at
// the same time.
void StandInServer::Log(const std::string& inLine) const {
    if (options.log) options.log(inLine);
}

int StandInServer::Start() {
    // Port 0 lets the system pick a free one. The fixed port binding only reports success or
    // failure, so a failure is mapped to -1 to share the check below.
    boundPort = options.port == 0 ? server->bind_to_any_port(options.host)
                                  : (server->bind_to_port(options.host, options.port) ? options.port : -1);
    if (boundPort <= 0) {
        boundPort = 0;
        return 0;
    }
    thread = std::thread([this] { server->listen_after_bind(); });
    // A stop asked before the loop runs would be missed, so Start returns only once it serves.
    while (!server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return boundPort;
}

// Blocks until the server is stopped. The callback runs after binding and before the loop, which
// is the caller's chance to learn the port. Unlike Start, it gives back no port but whether
// serving went well.
bool StandInServer::Run(const std::function<void(int)>& inOnListening) {
    boundPort = options.port == 0 ? server->bind_to_any_port(options.host)
                                  : (server->bind_to_port(options.host, options.port) ? options.port : -1);
    if (boundPort <= 0) return false;
    if (inOnListening) inOnListening(boundPort);
    return server->listen_after_bind();
}

void StandInServer::Stop() {
    // Set before the server is stopped, so that a stalled reply gives up within about a tenth of a
    // second. Otherwise the join could wait up to a minute for its worker.
    stopping = true;
    if (server) server->stop();
    if (thread.joinable()) thread.join();
}

// Each slot has two files, the save itself as .sav and its record as .json. The slot must have
// passed IsSlotIdentifier, because it goes into the path unchanged.
fs::path StandInServer::SavePath(const std::string& inSlot, const char* inExtension) const {
    return options.dir / "saves" / (inSlot + inExtension);
}

// The Authorization header holds the bare identifier. On a bad one the 401 reply is already
// written, so callers only have to return.
std::optional<std::string> StandInServer::SlotOf(const httplib::Request& inRequest, httplib::Response& outResponse) {
    std::string slot = inRequest.get_header_value("Authorization");
    if (!IsSlotIdentifier(slot)) {
        SendError(outResponse, 401, "invalid_id", "That is not a save file's identifier.");
        return std::nullopt;
    }
    return slot;
}

void StandInServer::Route() {
    // Leaves 64 KiB above the largest save for the description, part headers and delimiters, so a
    // save of exactly the allowed size still reaches Upload.
    server->set_payload_max_length(options.maxSaveBytes + (64u << 10));
    server->set_read_timeout(std::chrono::seconds(10));
    // An idle kept-alive connection holds a worker, and stopping waits for it.
    server->set_keep_alive_timeout(1);
    server->set_write_timeout(std::chrono::seconds(10));
    // Method, path and status only: headers and bodies carry identifiers and tickets.
    server->set_logger([this](const httplib::Request& inRequest, const httplib::Response& inResponse) {
        Log(inRequest.method + " " + inRequest.path + " " + std::to_string(inResponse.status));
    });
    server->set_pre_routing_handler([this](const httplib::Request& inRequest, httplib::Response& outResponse) {
        // The library would read a form itself, and refuses one whose closing delimiter ends the body
        // without a line break, which the format allows. The form is read here instead: the library is
        // told it is plain bytes, and the real type waits in a header of its own.
        const std::string type = inRequest.get_header_value("Content-Type");
        if (type.rfind("multipart/form-data", 0) == 0) {
            auto& request = const_cast<httplib::Request&>(inRequest);
            // Headers can hold several values under one name, so the old type is removed first;
            // adding alone would leave both. The change has to happen in this step, before the
            // library reads the body.
            request.headers.erase("Content-Type");
            request.headers.emplace("Content-Type", "application/octet-stream");
            request.headers.emplace(kFormTypeHeader, type);
        }
        return ApplyFault(inRequest, outResponse) ? httplib::Server::HandlerResponse::Handled
                                                  : httplib::Server::HandlerResponse::Unhandled;
    });
    // Turns a member function into a route handler and any standard exception it throws into a 500
    // reply, so handlers need no try block of their own.
    auto bind = [this](auto inMember) {
        return [this, inMember](const httplib::Request& inRequest, httplib::Response& outResponse) {
            try {
                (this->*inMember)(inRequest, outResponse);
            } catch (const std::exception&) {
                SendError(outResponse, 500, "server_error", "The server tripped over its own feet.");
            }
        };
    };
    // The pattern admits exactly two lower case letters, which is why News can use the match in a
    // file name without a check of its own.
    server->Get(R"(/ri2/news/([a-z]{2}))", bind(&StandInServer::News));
    server->Get("/ri2/title-data", bind(&StandInServer::TitleData));
    auto multipart = [this](auto inHandle) {
        return [this, inHandle](const httplib::Request& inRequest, httplib::Response& outResponse) {
            try {
                auto parts = ReadMultipart(inRequest.get_header_value(kFormTypeHeader), inRequest.body);
                // Both parts are required here, so Upload and Report can use at() on them without
                // looking first.
                if (!parts || !parts->contains("json") || !parts->contains("contents"))
                    return SendError(outResponse, 400, "bad_request", "Expected a description and a file.");
                inHandle(inRequest, *parts, outResponse);
            } catch (const std::exception&) {
                SendError(outResponse, 500, "server_error", "The server tripped over its own feet.");
            }
        };
    };
    server->Put("/ri2/save",
                multipart([this](const httplib::Request& inRequest, const Parts& inParts,
                                 httplib::Response& outResponse) { Upload(inRequest, inParts, outResponse); }));
    server->Get("/ri2/save/download", bind(&StandInServer::Download));
    server->Get("/ri2/save/code", bind(&StandInServer::IssueCode));
    server->Post("/ri2/save/code", bind(&StandInServer::RedeemCode));
    server->Post("/ri2/report-error",
                 multipart([this](const httplib::Request&, const Parts& inParts, httplib::Response& outResponse) {
                     Report(inParts, outResponse);
                 }));
    server->Post("/backend/login", bind(&StandInServer::Login));
    server->Post("/backend/function/downloadUserMail", bind(&StandInServer::MailFunction));
}

bool StandInServer::ApplyFault(const httplib::Request&, httplib::Response& outResponse) {
    // Read once, so a change of fault from elsewhere cannot affect a reply that has already begun.
    const ServerFault now = fault;
    switch (now) {
        case ServerFault::NONE:
            return false;
        case ServerFault::GARBAGE:
            outResponse.status = 200;
            // Sent with status 200, so a client finds out only by examining the contents.
            outResponse.set_content(SecureRandomText(512, kCodeAlphabet), "application/octet-stream");
            return true;
        case ServerFault::BOMB: {
            // Built on first use and kept, because packing 64 MiB for every request would be slow.
            // The encoding header tells the client to unpack it.
            static const std::string bomb = GzipOfZeros(64u << 20);
            outResponse.status = 200;
            outResponse.set_header("Content-Encoding", "gzip");
            outResponse.set_content(bomb, "application/octet-stream");
            return true;
        }
        case ServerFault::STALL:
            outResponse.status = 200;
            // Promises 1024 bytes and sends none: 600 waits of 100 ms make the minute. Returning
            // false then ends the reply unfinished.
            outResponse.set_content_provider(1024, "application/octet-stream",
                                             [this](std::size_t, std::size_t, httplib::DataSink&) {
                                                 // Say nothing for up to a minute, or until the server stops.
                                                 for (int i = 0; i < 600 && !stopping; ++i)
                                                     std::this_thread::sleep_for(std::chrono::milliseconds(100));
                                                 return false;
                                             });
            return true;
        case ServerFault::DIE:
            outResponse.status = 200;
            outResponse.set_content_provider(4096, "application/octet-stream",
                                             [](std::size_t inOffset, std::size_t, httplib::DataSink& ioSink) {
                                                 // The second call comes with an offset of 2048 and
                                                 // returns false, so the connection breaks off after
                                                 // half of the 4096 bytes promised.
                                                 if (inOffset > 0) return false;
                                                 const std::string half(2048, 'x');
                                                 ioSink.write(half.data(), half.size());
                                                 return true;
                                             });
            return true;
    }
    return false;
}

void StandInServer::News(const httplib::Request& inRequest, httplib::Response& outResponse) {
    const std::string language = inRequest.matches[1];
    auto text = ReadWhole(options.dir / "news" / (language + ".json"));
    if (!text) return SendError(outResponse, 404, "no_news", "No news in that language.");
    outResponse.set_content(*text, "application/json");
}

void StandInServer::TitleData(const httplib::Request&, httplib::Response& outResponse) {
    auto text = ReadWhole(options.dir / "title-data.json");
    // A missing file is not an error here: the client gets an empty result, whereas News answers
    // 404.
    outResponse.set_content(text ? *text : std::string(R"({"result":{}})"), "application/json");
}

// Checks run from cheap to costly: identifier, size, description, then hash. All come before the
// lock, so hashing a large file does not hold up other requests.
void StandInServer::Upload(const httplib::Request& inRequest, const Parts& inParts, httplib::Response& outResponse) {
    auto slot = SlotOf(inRequest, outResponse);
    if (!slot) return;
    const std::string& contents = inParts.at("contents");
    if (contents.empty() || contents.size() > options.maxSaveBytes)
        return SendError(outResponse, 413, "file_too_large", "That file is too large to keep.");
    // With exceptions off, unreadable JSON gives a discarded value, which is not an object, so the
    // check below catches it along with wrong types.
    const json description = json::parse(inParts.at("json"), nullptr, false);
    if (!description.is_object() || !description.contains("Hash") || !description["Hash"].is_string() ||
        !description.contains("PlayTime") || !description["PlayTime"].is_number_integer())
        return SendError(outResponse, 400, "bad_request", "The description of the upload is unreadable.");
    if (description["Hash"].get<std::string>() != Md5Hex(contents))
        return SendError(outResponse, 400, "hash_mismatch", "The file arrived damaged.");
    const std::int64_t playTime = description["PlayTime"].get<std::int64_t>();
    const bool force = description.value("Force", false);

    // Held from reading the old record to writing the new one, so two uploads for one slot cannot
    // both be compared with the same earlier record.
    std::lock_guard lock(mutex);
    if (auto previous = ReadWhole(SavePath(*slot, ".json"))) {
        const json kept = json::parse(*previous, nullptr, false);
        // With 500 kept, an upload of 400 gets a 409, while 500 or more is accepted, as is any
        // value when Force is set. A missing or unreadable record does not block the upload.
        if (!force && kept.is_object() && kept.value("playTime", std::int64_t{0}) > playTime)
            return SendError(outResponse, 409, "lower_play_time",
                             "The server holds a copy of this file with more play time.");
    }
    if (!WriteWhole(SavePath(*slot, ".sav"), contents) ||
        !WriteWhole(SavePath(*slot, ".json"), json{{"playTime", playTime}, {"hash", Md5Hex(contents)}}.dump()))
        return SendError(outResponse, 500, "storage_failed", "The server could not keep the file.");
    outResponse.set_content(R"({"result":"ok"})", "application/json");
}

void StandInServer::Download(const httplib::Request& inRequest, httplib::Response& outResponse) {
    auto slot = SlotOf(inRequest, outResponse);
    if (!slot) return;
    std::lock_guard lock(mutex);
    auto bytes = ReadWhole(SavePath(*slot, ".sav"));
    if (!bytes) return SendError(outResponse, 404, "no_save", "The server holds no copy of this file.");
    outResponse.set_content(*bytes, "application/octet-stream");
}

void StandInServer::IssueCode(const httplib::Request& inRequest, httplib::Response& outResponse) {
    auto slot = SlotOf(inRequest, outResponse);
    if (!slot) return;
    std::lock_guard lock(mutex);
    if (!fs::exists(SavePath(*slot, ".sav")))
        return SendError(outResponse, 404, "no_save", "The server holds no copy of this file.");
    const auto now = std::chrono::steady_clock::now();
    // Clears out expired codes and any earlier code of this slot, so a slot has at most one code
    // and the table does not fill with old ones.
    std::erase_if(codes,
                  [&](const auto& inEntry) { return inEntry.second.expires <= now || inEntry.second.slot == *slot; });
    std::string code;
    // Draws again if the code is already in use, as storing it would hand another slot's code to
    // this one.
    do code = SecureRandomText(CODE_LENGTH, kCodeAlphabet);
    while (codes.contains(code));
    // Lifetimes use the steady clock, so changing the system time neither extends nor cuts short a
    // code.
    codes[code] = Code{*slot, now + options.codeLifetime};
    outResponse.set_content(
        json{{"result", {{"code", code}, {"expiresInSeconds", options.codeLifetime.count()}}}}.dump(),
        "application/json");
}

void StandInServer::RedeemCode(const httplib::Request& inRequest, httplib::Response& outResponse) {
    const json body = json::parse(inRequest.body, nullptr, false);
    if (!body.is_object() || !body.contains("code") || !body["code"].is_string())
        return SendError(outResponse, 400, "bad_request", "No code was given.");
    std::string code = body["code"].get<std::string>();
    // The cast to unsigned char matters: toupper is undefined for negative values, which a plain
    // char outside ASCII can have.
    for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));

    std::lock_guard lock(mutex);
    const auto now = std::chrono::steady_clock::now();
    Guesses& tries = guesses[inRequest.remote_addr];
    // Failures are counted per remote address. Once the window has passed, the count starts again
    // from zero at this moment.
    if (now - tries.windowStart > options.guessWindow) tries = Guesses{0, now};
    // Checked before the lookup, so once the limit is reached even a right code is refused. With a
    // limit of 5, five wrong codes are answered 404 and the sixth attempt 429.
    if (tries.failed >= options.maxCodeGuesses)
        return SendError(outResponse, 429, "too_many_attempts", "Too many wrong codes; wait a while.");
    auto found = codes.find(code);
    // An expired code counts as a wrong one and gets the same reply. Expiry is tested here because
    // old codes are removed only when a new one is issued.
    if (found == codes.end() || found->second.expires <= now) {
        ++tries.failed;
        return SendError(outResponse, 404, "invalid_code", "No file is waiting under that code.");
    }
    auto bytes = ReadWhole(SavePath(found->second.slot, ".sav"));
    if (!bytes) return SendError(outResponse, 404, "no_save", "The file of that code is gone.");
    outResponse.set_content(*bytes, "application/octet-stream");
}

void StandInServer::Report(const Parts& inParts, httplib::Response& outResponse) {
    std::lock_guard lock(mutex);
    const fs::path folder = options.dir / "reports";
    std::error_code error;
    // Each report is a .json and a .bin file, so only the .json files are counted. The next number
    // is the count plus one, which relies on the folder having no gaps in its numbering.
    std::size_t count = 0;
    if (fs::exists(folder, error))
        for (const auto& each : fs::directory_iterator(folder, error))
            if (each.path().extension() == ".json") ++count;
    if (count >= MAX_REPORTS) return SendError(outResponse, 507, "reports_full", "The report box is full.");
    const std::string name = std::to_string(count + 1);
    WriteWhole(folder / (name + ".json"), inParts.at("json"));
    WriteWhole(folder / (name + ".bin"), inParts.at("contents"));
    outResponse.set_content(R"({"result":"ok"})", "application/json");
}

void StandInServer::Login(const httplib::Request& inRequest, httplib::Response& outResponse) {
    const json body = json::parse(inRequest.body, nullptr, false);
    // A body that is not an object gives an empty title, which fails the length check below. Past
    // that check, body is known to be an object and value() may be called on it.
    const std::string title = body.is_object() ? body.value("titleId", std::string()) : std::string();
    if (title.size() != 4 || title.find_first_not_of("0123456789ABCDEF") != std::string::npos)
        return SendError(outResponse, 400, "invalid_title", "Unknown title.");
    const std::string slot = body.value("customId", std::string());
    if (!IsSlotIdentifier(slot)) return SendError(outResponse, 401, "invalid_id", "That is not an account id.");

    std::lock_guard lock(mutex);
    json accounts = json::object();
    if (auto text = ReadWhole(options.dir / "accounts.json")) {
        accounts = json::parse(*text, nullptr, false);
        // A file that does not parse leaves a discarded value, so it is replaced by an empty
        // object before the lookup.
        if (!accounts.is_object()) accounts = json::object();
    }
    if (!accounts.contains(slot)) {
        // A slot seen for the first time gets an account only if the client asks for one;
        // otherwise the 404 tells it that none exists.
        if (!body.value("createAccount", false)) return SendError(outResponse, 404, "no_account", "No such account.");
        accounts[slot] = SecureRandomText(16, kHexAlphabet.substr(0, 16)).substr(0, 16);
        WriteWhole(options.dir / "accounts.json", accounts.dump(2));
    }
    // Every login gets a new ticket. Those given out earlier stay in the table, so several
    // sessions of one account can be open together.
    const std::string ticket = SecureRandomText(32, kCodeAlphabet);
    tickets[ticket] = slot;
    outResponse.set_content(json{{"playerId", accounts[slot]}, {"sessionTicket", ticket}}.dump(), "application/json");
}

void StandInServer::MailFunction(const httplib::Request& inRequest, httplib::Response& outResponse) {
    // Held throughout, so two requests at once cannot both read the same waiting mail before it is
    // moved.
    std::lock_guard lock(mutex);
    auto found = tickets.find(inRequest.get_header_value("X-Session-Ticket"));
    if (found == tickets.end()) return SendError(outResponse, 401, "not_logged_in", "Log in first.");
    // Comes from a ticket, and Login stores a slot there only after checking its form, so it can
    // be used in a file name.
    const std::string& slot = found->second;
    const fs::path waiting = options.dir / "mail" / (slot + ".txt");
    std::vector<std::string> lines;
    if (auto text = ReadWhole(waiting)) {
        std::istringstream in(*text);
        for (std::string line; std::getline(in, line);) {
            // Accepts files with Windows line ends; a line holding only the carriage return
            // becomes empty and is skipped.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (!line.empty()) lines.push_back(line);
        }
        // Handed out once: what was fetched is moved aside before the reply leaves.
        std::error_code error;
        fs::create_directories(options.dir / "mail" / "delivered", error);
        int n = 1;
        fs::path kept;
        // Looks for the first free number, slot.1.txt and then slot.2.txt, so earlier deliveries
        // are not overwritten.
        do kept = options.dir / "mail" / "delivered" / (slot + "." + std::to_string(n++) + ".txt");
        while (fs::exists(kept));
        fs::rename(waiting, kept, error);
        // If the move fails, nothing is handed out and the mail stays waiting; sending it anyway
        // would deliver it again next time.
        if (error) return SendError(outResponse, 500, "storage_failed", "The mail could not be marked as sent.");
    }
    std::string data;
    // The lines "a" and "b" become "a|b". The separator is left out while data is still empty, so
    // none stands at the front.
    for (const auto& line : lines) data += (data.empty() ? "" : "|") + line;
    outResponse.set_content(json{{"resultCode", lines.empty() ? 0 : 1}, {"data", data}}.dump(), "application/json");
}

}  // namespace brim
