/*
 * Cuts source text into words, string literals and one-character marks, and finds and reads the
 * files to cut. Tokenise goes once from left to right; spaces, comments and character literals
 * leave no token, so callers that look at neighbouring tokens see past them. Numbers come out as
 * words.
 */
#include "brimhold-check/SourceTokens.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace brim::check {

namespace {

bool IsWordChar(char inC) { return std::isalnum(static_cast<unsigned char>(inC)) || inC == '_'; }

}  // namespace

std::vector<Token> Tokenise(const std::string& inSource) {
    std::vector<Token> tokens;
    const std::size_t n = inSource.size();
    std::size_t i = 0;
    while (i < n) {
        const char c = inSource[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (c == '/' && i + 1 < n && inSource[i + 1] == '/') {
            // An unclosed comment of either kind runs to the end of the text.
            i = inSource.find('\n', i);
            if (i == std::string::npos) i = n;
        } else if (c == '/' && i + 1 < n && inSource[i + 1] == '*') {
            i = inSource.find("*/", i + 2);
            i = i == std::string::npos ? n : i + 2;
        } else if (c == '"') {
            // The R, or a longer prefix such as u8R, has already been pushed as a word and is
            // taken off again.
            const bool raw = !tokens.empty() && tokens.back().kind == Token::WORD && tokens.back().text.ends_with('R');
            std::string text;
            if (raw) {
                tokens.pop_back();
                const std::size_t open = inSource.find('(', i);
                if (open == std::string::npos) break;
                // For R"x(a)x" the closing text is )x" so a quote or a bracket inside the literal
                // does not end it.
                const std::string close = ")" + inSource.substr(i + 1, open - i - 1) + "\"";
                const std::size_t stop = inSource.find(close, open);
                if (stop == std::string::npos) break;
                text = inSource.substr(open + 1, stop - open - 1);
                i = stop + close.size();
            } else {
                for (++i; i < n && inSource[i] != '"'; ++i) {
                    // Drops the backslash and keeps what follows, so that \" does not end the
                    // literal.
                    if (inSource[i] == '\\' && i + 1 < n) ++i;
                    text += inSource[i];
                }
                ++i;
            }
            tokens.push_back({Token::TEXT, std::move(text)});
        } else if (c == '\'') {
            // A character literal, or a digit separator inside a number.
            if (i > 0 && std::isalnum(static_cast<unsigned char>(inSource[i - 1]))) {
                // 1'000 becomes two words, 1 and 000.
                ++i;
            } else {
                // Stepping over the literal keeps '"' from opening a string.
                for (++i; i < n && inSource[i] != '\''; ++i)
                    if (inSource[i] == '\\') ++i;
                ++i;
            }
        } else if (IsWordChar(c)) {
            std::size_t j = i;
            while (j < n && IsWordChar(inSource[j])) ++j;
            tokens.push_back({Token::WORD, inSource.substr(i, j - i)});
            i = j;
        } else {
            tokens.push_back({Token::MARK, std::string(1, c)});
            ++i;
        }
    }
    return tokens;
}

std::vector<std::filesystem::path> SourceFiles(const std::filesystem::path& inSrc) {
    std::vector<std::filesystem::path> sources;
    if (!std::filesystem::is_directory(inSrc)) return sources;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(inSrc)) {
        const auto extension = entry.path().extension();
        if (entry.is_regular_file() && (extension == ".cpp" || extension == ".h")) sources.push_back(entry.path());
    }
    // The iterator's order is unspecified; sorting makes the findings come out alike on each run.
    std::sort(sources.begin(), sources.end());
    return sources;
}

std::string ReadSourceFile(const std::filesystem::path& inPath) {
    std::ifstream in(inPath);
    std::stringstream source;
    // A file that did not open inserts nothing, so it looks the same as an empty one.
    source << in.rdbuf();
    return source.str();
}

}  // namespace brim::check
