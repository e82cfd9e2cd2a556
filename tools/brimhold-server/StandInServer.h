#pragma once
// StandInServer: the game's outside services played on this machine from one folder, so that every
// online path of the game can be walked without anyone else's server. It answers the maker's web
// service (news per language, title data, save upload and download, transfer codes, error reports) and
// the hosted backend (login by a slot's identifier, and the mail function, which hands each letter out
// once).
//
// The folder:
//   news/<language>.json      the news text of one language, served as it stands
//   title-data.json           the title data reply
//   saves/<id>.sav, <id>.json the uploaded slot and what was said about it (digest, play time)
//   mail/<id>.txt             letters waiting for a slot, one a line; moved to mail/delivered/ when fetched
//   reports/                  error reports, at most MAX_REPORTS of them
//   accounts.json             backend player ids by slot identifier
//
// A slot's identifier is its only credential: it is checked to be an identifier before it names a file,
// and it is never written to the log, nor is a session ticket.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace brim {

// What a misbehaving server does instead of answering, for the tests of the game's failure paths.
enum class ServerFault {
    NONE,
    GARBAGE,  // 200 with bytes that are nothing
    BOMB,     // 200 with a small gzip body that unpacks to far more than anyone should accept
    STALL,    // headers, then silence
    DIE,      // half the promised body, then the connection is dropped
};
std::optional<ServerFault> ParseServerFault(const std::string& inName);

struct StandInOptions {
    std::filesystem::path dir;
    std::string host = "127.0.0.1";
    int port = 0;  // 0: any free port
    std::size_t maxSaveBytes = 2u << 20;
    std::chrono::seconds codeLifetime{1800};
    // Failed code guesses one address may make in a window before it is told to wait.
    int maxCodeGuesses = 10;
    std::chrono::seconds guessWindow{600};
    std::function<void(const std::string&)> log;
};

class StandInServer {
public:
    static constexpr std::size_t MAX_REPORTS = 200;
    static constexpr int CODE_LENGTH = 6;

    explicit StandInServer(StandInOptions inOptions);
    ~StandInServer();
    StandInServer(const StandInServer&) = delete;
    StandInServer& operator=(const StandInServer&) = delete;

    // Binds and serves on a thread of its own; the port, or 0 when it could not bind.
    int Start();
    // Binds and serves on the calling thread until Stop; false when it could not bind.
    bool Run(const std::function<void(int inPort)>& inOnListening);
    void Stop();
    int port() const { return boundPort; }
    std::string BaseUrl() const;

    void SetFault(ServerFault inFault) { fault = inFault; }

    static bool IsSlotIdentifier(const std::string& inText);
    static std::string Md5Hex(const std::string& inBytes);

private:
    void Route();
    bool ApplyFault(const httplib::Request& inRequest, httplib::Response& outResponse);
    void News(const httplib::Request& inRequest, httplib::Response& outResponse);
    void TitleData(const httplib::Request& inRequest, httplib::Response& outResponse);
    using Parts = std::map<std::string, std::string>;
    void Upload(const httplib::Request& inRequest, const Parts& inParts, httplib::Response& outResponse);
    void Download(const httplib::Request& inRequest, httplib::Response& outResponse);
    void IssueCode(const httplib::Request& inRequest, httplib::Response& outResponse);
    void RedeemCode(const httplib::Request& inRequest, httplib::Response& outResponse);
    void Report(const Parts& inParts, httplib::Response& outResponse);
    void Login(const httplib::Request& inRequest, httplib::Response& outResponse);
    void MailFunction(const httplib::Request& inRequest, httplib::Response& outResponse);

    std::optional<std::string> SlotOf(const httplib::Request& inRequest, httplib::Response& outResponse);
    std::filesystem::path SavePath(const std::string& inSlot, const char* inExtension) const;
    void Log(const std::string& inLine) const;

    StandInOptions options;
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    int boundPort = 0;
    std::atomic<ServerFault> fault{ServerFault::NONE};
    std::atomic<bool> stopping{false};

    struct Code {
        std::string slot;
        std::chrono::steady_clock::time_point expires;
    };
    struct Guesses {
        int failed = 0;
        std::chrono::steady_clock::time_point windowStart;
    };
    std::mutex mutex;  // the server answers on several threads
    std::map<std::string, Code> codes;
    std::map<std::string, Guesses> guesses;
    std::map<std::string, std::string> tickets;  // ticket -> slot
};

}  // namespace brim
