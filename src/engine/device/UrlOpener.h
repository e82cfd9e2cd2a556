#pragma once
// Hands a web or mail address to the desktop's opener. Only http, https and mailto addresses are
// accepted; anything else is refused and traced, so that text from a server or a save can never make
// the game open a local file or start a program. The address reaches the opener as one argument of a
// directly started process: no shell ever sees it.

#include <string>
#include <string_view>

namespace brim {

class UrlOpener {
public:
    struct Options {
        std::string program = "xdg-open";  // looked up on PATH
        bool waitForExit = false;          // tests wait; the game lets the opener run on its own
    };

    UrlOpener() = default;
    explicit UrlOpener(Options inOptions) : options(std::move(inOptions)) {}

    // True when the address has an accepted scheme and a body, and no spaces or control characters.
    static bool IsAllowed(std::string_view inUrl);

    // False when the address is refused or the opener could not be started (or, when waiting,
    // exited with a failure).
    bool Open(std::string_view inUrl) const;

private:
    Options options;
};

}  // namespace brim
