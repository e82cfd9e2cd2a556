#include "engine/device/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <thread>

#include "base/Trace.h"

extern char** environ;

namespace brim {

namespace {
// Scheme (lower case) and what must follow it.
struct AcceptedScheme {
    std::string_view scheme;
    std::string_view separator;
};
constexpr std::array<AcceptedScheme, 3> ACCEPTED = {{
    {.scheme = "http", .separator = "://"},
    {.scheme = "https", .separator = "://"},
    {.scheme = "mailto", .separator = ":"},
}};

bool StartsWithIgnoringCase(std::string_view inText, std::string_view inPrefix) {
    return inText.size() >= inPrefix.size() &&
           std::equal(inPrefix.begin(), inPrefix.end(), inText.begin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(b)) == a; });
}

bool WaitFor(pid_t inChild) {
    int status = 0;
    while (::waitpid(inChild, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
}  // namespace

bool UrlOpener::IsAllowed(std::string_view inUrl) {
    // Spaces and control characters never belong in an address; refusing them keeps the opener
    // from being handed anything that a terminal or a log would show differently.
    if (std::any_of(inUrl.begin(), inUrl.end(), [](char c) {
            auto u = static_cast<unsigned char>(c);
            return u <= 0x20 || u == 0x7f;
        })) {
        return false;
    }
    return std::any_of(ACCEPTED.begin(), ACCEPTED.end(), [&](const AcceptedScheme& inAccepted) {
        const std::size_t prefix = inAccepted.scheme.size() + inAccepted.separator.size();
        return StartsWithIgnoringCase(inUrl, inAccepted.scheme) &&
               inUrl.substr(inAccepted.scheme.size(), inAccepted.separator.size()) == inAccepted.separator &&
               inUrl.size() > prefix;
    });
}

bool UrlOpener::Open(std::string_view inUrl) const {
    if (!IsAllowed(inUrl)) {
        Trace::Format("Refused to open an address that is not http, https or mailto: '{}'", inUrl);
        return false;
    }
    std::string program = options.program;
    std::string url(inUrl);
    std::array<char*, 3> argv = {program.data(), url.data(), nullptr};
    pid_t child = 0;
    if (int error = ::posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv.data(), environ); error != 0) {
        Trace::Format("Could not start {} to open an address: {}", program, std::strerror(error));
        return false;
    }
    if (options.waitForExit) return WaitFor(child);
    // The opener may stay until the browser closes; reap it without holding up the game.
    std::thread([child] { WaitFor(child); }).detach();
    return true;
}

}  // namespace brim
