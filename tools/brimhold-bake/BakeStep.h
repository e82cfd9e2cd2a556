#pragma once
// One kind of asset source and how it becomes baked output. The baker's main program keeps a table of
// these, one row a kind (pictures, fonts, sounds, music), and runs the row the build names. A step reads
// its sources from `sources`, writes under `output` as docs/formats.md lays out, and reports a bad source
// by throwing a SourceError that names the file and line.

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace brim::bake {

struct BakeRequest {
    std::string target;             // what to bake: an atlas or bundle name
    std::filesystem::path sources;  // the root of the asset sources (assets/ of the repository)
    std::filesystem::path output;   // the root of the baked output (build/<preset>/assets/)
    int jobs = 1;                   // how many threads the step may use
    bool quiet = false;             // no summary line on success (the build asks for this)
};

// A fault in a source file, worded for the person who wrote it: "file:line: expected ...".
class SourceError : public std::runtime_error {
public:
    SourceError(const std::filesystem::path& inFile, int inLine, const std::string& inWhat)
        : std::runtime_error(inFile.string() + ":" + std::to_string(inLine) + ": " + inWhat),
          file(inFile),
          line(inLine) {}

    std::filesystem::path file;
    int line;
};

struct BakeKind {
    std::string_view name;     // the first word on the command line: `brimhold-bake atlas ui`
    std::string_view summary;  // one line for --help
    std::function<void(const BakeRequest&)> bake;
};

}  // namespace brim::bake
