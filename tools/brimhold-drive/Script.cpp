/*
 * Turns the text of a driver script into a list of commands, checked for name and word count but
 * not for what the words mean. ReadScript loads a file whole and hands its text to ParseScript,
 * which takes it line by line, has Words split each line and looks the first word up in the
 * COMMANDS table. The first bad line throws, so a caller gets either the complete list or nothing.
 */
#include "brimhold-drive/Script.h"

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace brim::drive {

namespace {
// Bounds on the number of words after the command's own name, both ends included.
struct Arity {
    std::size_t min, max;
};
const std::map<std::string, Arity, std::less<>> COMMANDS = {
    {"wait-for", {1, 2}},
    {"wait-module", {1, 2}},
    {"wait", {1, 1}},
    {"click", {1, 1}},
    {"key", {1, 1}},
    {"type", {1, 1}},
    {"expect", {1, 1}},
    {"expect-not", {1, 1}},
    {"expect-module", {1, 1}},
    {"expect-text", {2, 2}},
    {"expect-saved", {0, 0}},
    {"screenshot", {1, 1}},
    {"wait-switch", {0, 1}},
    {"wait-visible", {1, 2}},
    {"expect-visible", {1, 1}},
    {"expect-hidden", {1, 1}},
    {"restart", {0, 0}},
    {"quit", {0, 0}},
    {"allow-missing", {1, 1}},
    {"open-menu", {1, 3}},
    {"give", {1, 8}},
    {"enter-file", {1, 1}},
    {"trip", {1, 10}},
    {"option", {2, 2}},
    {"prepare-file", {2, 16}},
    {"point", {2, 2}},
    {"scroll", {2, 2}},
    {"expect-stat", {2, 3}},
    {"server-fault", {1, 1}},
    {"server-file", {2, 2}},
    {"server-mail", {2, 2}},
    {"load-save", {1, 2}},
    {"where", {1, 1}},
    {"expect-slider", {3, 3}},
    {"keep-save", {0, 0}},
    {"expect-save-kept", {0, 1}},
    {"read-dialogue", {0, 1}},
    {"wait-quiet", {0, 1}},
    {"expect-hand-on", {1, 1}},
    {"expect-cursor", {1, 1}},
    {"expect-held", {2, 2}},
    {"hold-key", {1, 1}},
    {"release-key", {1, 1}},
    {"expect-says", {1, 2}},
    {"expect-message", {1, 1}},
    {"fill-disk", {0, 0}},
    {"free-disk", {0, 0}},
    {"expect-notification", {1, 1}},
    {"expect-no-notification", {0, 0}},
    {"expect-text-holds", {2, 2}},
};

std::vector<std::string> Words(const std::string& inLine, const std::string& inWhere) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < inLine.size()) {
        if (inLine[at] == ' ' || inLine[at] == '\t') {
            ++at;
            continue;
        }
        // A '#' opens a comment only where a word would begin: in "click A#1" it stays part of the
        // word A#1.
        if (inLine[at] == '#') break;
        if (inLine[at] == '"') {
            const std::size_t end = inLine.find('"', at + 1);
            if (end == std::string::npos) throw std::runtime_error(inWhere + ": a quote is not closed");
            // The quotes are dropped, and an empty pair still gives a word, so it counts as an
            // argument.
            words.push_back(inLine.substr(at + 1, end - at - 1));
            at = end + 1;
            continue;
        }
        // A bare word runs to the next blank, so a double quote in the middle of it is an ordinary
        // character.
        std::size_t end = at;
        while (end < inLine.size() && inLine[end] != ' ' && inLine[end] != '\t') ++end;
        words.push_back(inLine.substr(at, end - at));
        at = end;
    }
    return words;
}
}  // namespace

std::vector<Command> ParseScript(const std::string& inText, const std::string& inWhere) {
    std::vector<Command> commands;
    std::istringstream lines(inText);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Counted before blank and comment lines are skipped, so the number in a message is the
        // line's place in the file.
        ++number;
        const std::string where = inWhere + ":" + std::to_string(number);
        std::vector<std::string> words = Words(line, where);
        if (words.empty()) continue;
        auto found = COMMANDS.find(words.front());
        if (found == COMMANDS.end()) throw std::runtime_error(where + ": no command \"" + words.front() + "\"");
        // There is at least one word here, so the subtraction cannot wrap. "wait-for Door 5" gives
        // 2, within its bounds of 1 and 2; a bare "wait-for" gives 0 and throws.
        const std::size_t count = words.size() - 1;
        if (count < found->second.min || count > found->second.max)
            throw std::runtime_error(
                where + ": \"" + words.front() + "\" takes " + std::to_string(found->second.min) +
                (found->second.max != found->second.min ? " or " + std::to_string(found->second.max) : "") +
                " word(s)");
        commands.push_back({.line = number, .name = words.front(), .args = {words.begin() + 1, words.end()}});
    }
    return commands;
}

std::vector<Command> ReadScript(const std::filesystem::path& inPath) {
    std::ifstream file(inPath);
    if (!file) throw std::runtime_error("cannot read the script " + inPath.string());
    std::stringstream text;
    text << file.rdbuf();
    return ParseScript(text.str(), inPath.filename().string());
}

}  // namespace brim::drive
