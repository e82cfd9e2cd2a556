#pragma once
// The game's sources read as words, string literals and marks, comments left out: enough to find the
// names a call or a table hands on, without compiling anything.

#include <filesystem>
#include <string>
#include <vector>

namespace brim::check {

struct Token {
    enum Kind { WORD, TEXT, MARK } kind;
    std::string text;
};

std::vector<Token> Tokenise(const std::string& inSource);

// The .cpp and .h files under inSrc, sorted.
std::vector<std::filesystem::path> SourceFiles(const std::filesystem::path& inSrc);

// A file's text, or nothing when it cannot be read.
std::string ReadSourceFile(const std::filesystem::path& inPath);

}  // namespace brim::check
