#include "brimhold-check/ArtPictures.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string_view>
#include <system_error>

#include "brimhold-bake/art/ArtBake.h"
#include "brimhold-bake/art/ArtSource.h"

namespace brim::check {
namespace {

// Wide enough for any spill worth seeing, and a multiple of every period the painter's dither and
// surfaces repeat at, so that the frame inside the margin is the one the atlas holds.
constexpr int kMargin = 24;

// The same book with every sprite on a canvas kMargin larger on each side and everything moved with it.
bake::ArtBook WithMargin(bake::ArtBook inBook) {
    for (bake::Sprite& sprite : inBook.sprites) {
        sprite.w += 2 * kMargin;
        sprite.h += 2 * kMargin;
        sprite.pivotX += kMargin;
        sprite.pivotY += kMargin;
        for (bake::Layer& layer : sprite.layers)
            layer.motions.push_back({bake::Motion::Kind::Fixed, {1, 0, 0, 1, kMargin, kMargin}});
    }
    return inBook;
}

std::uint64_t Digest(const bake::Image& inImage, int inX0, int inY0, int inW, int inH) {
    std::uint64_t hash = 1469598103934665603ull;
    const auto mix = [&hash](std::uint64_t inValue) { hash = (hash ^ inValue) * 1099511628211ull; };
    mix(static_cast<std::uint64_t>(inW));
    mix(static_cast<std::uint64_t>(inH));
    for (int y = inY0; y < inY0 + inH; ++y)
        for (int x = inX0; x < inX0 + inW; ++x) {
            const bake::Rgba p = inImage.at(x, y);
            // Fully clear pixels are alike whatever colour they carry.
            mix(p.a == 0 ? 0u : (std::uint64_t{p.r} << 24 | std::uint64_t{p.g} << 16 | std::uint64_t{p.b} << 8 | p.a));
        }
    return hash;
}

PictureFacts Examine(const bake::PaintedFrame& inFrame) {
    const bake::Sprite& sprite = *inFrame.sprite;
    const bake::Image& image = inFrame.image;
    const int w = sprite.w - 2 * kMargin, h = sprite.h - 2 * kMargin;
    PictureFacts facts{.sprite = sprite.name};
    bool shows = false, left = false, right = false, top = false, bottom = false;
    for (int y = 0; y < image.h; ++y)
        for (int x = 0; x < image.w; ++x) {
            if (image.at(x, y).a == 0) continue;
            const bool inside = x >= kMargin && y >= kMargin && x < kMargin + w && y < kMargin + h;
            if (inside) {
                shows = true;
                continue;
            }
            ++facts.beyond;
            const int past = std::max({kMargin - x, x - (kMargin + w - 1), kMargin - y, y - (kMargin + h - 1)});
            facts.reach = std::max(facts.reach, past);
            left |= x < kMargin, right |= x >= kMargin + w, top |= y < kMargin, bottom |= y >= kMargin + h;
        }
    facts.blank = !shows;
    for (auto [flag, name] : {std::pair{left, "left"}, {right, "right"}, {top, "top"}, {bottom, "bottom"}})
        if (flag) facts.sides += facts.sides.empty() ? name : std::string(", ") + name;
    facts.digest = Digest(image, kMargin, kMargin, w, h);
    return facts;
}

// The checker itself, as its size and the time it was built; empty when it cannot be told, and then
// nothing is kept, since a changed painter paints other pictures from the same sources.
std::string CheckerMark() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    const auto size = std::filesystem::file_size(self, error);
    if (error) return {};
    const auto built = std::filesystem::last_write_time(self, error);
    if (error) return {};
    return std::to_string(size) + "@" + std::to_string(built.time_since_epoch().count());
}

// Two running hashes of the checker's mark and every source file's place under the art folder and
// bytes, in reading order: a folder painted from other sources never reads as this one.
std::string SourcesMark(const std::string& inChecker, const std::filesystem::path& inArtFolder,
                        const std::vector<std::filesystem::path>& inFiles) {
    std::uint64_t a = 1469598103934665603ull, b = 0x9ae16a3b2f90404full;
    const auto mix = [&](std::string_view inBytes) {
        for (const char c : inBytes) {
            a = (a ^ static_cast<unsigned char>(c)) * 1099511628211ull;
            b = (b ^ static_cast<unsigned char>(c)) * 0x100000001b3ull + 0x7f4a7c15ull;
        }
    };
    mix(inChecker);
    for (const std::filesystem::path& file : inFiles) {
        std::ifstream in(file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        mix(std::string(1, '\0') + file.lexically_relative(inArtFolder).generic_string() + '\0' +
            std::to_string(bytes.size()) + '\0');
        mix(bytes);
    }
    std::ostringstream mark;
    mark << std::hex << a << '-' << b << '-' << inFiles.size();
    return mark.str();
}

constexpr std::string_view kKeptHeader = "brimhold-check pictures ";

// The frames kept under inFile if it was painted from the sources marked inMark.
std::optional<std::map<std::string, PictureFacts>> ReadKept(const std::filesystem::path& inFile,
                                                            const std::string& inMark) {
    std::ifstream in(inFile);
    std::string line;
    if (!std::getline(in, line) || line != std::string(kKeptHeader) + inMark) return std::nullopt;
    std::map<std::string, PictureFacts> frames;
    while (std::getline(in, line)) {
        std::vector<std::string> cells;
        std::istringstream row(line);
        for (std::string cell; std::getline(row, cell, '\t');) cells.push_back(cell);
        if (cells.size() == 6) cells.emplace_back();  // spills over no edge
        if (cells.size() != 7) return std::nullopt;
        try {
            frames[cells[0]] = PictureFacts{.sprite = cells[1],
                                            .blank = cells[2] == "1",
                                            .beyond = std::stoi(cells[3]),
                                            .reach = std::stoi(cells[4]),
                                            .sides = cells[6],
                                            .digest = std::stoull(cells[5])};
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    return frames;
}

// Writes beside the file and renames, so that a run reading it meanwhile sees the old file or the new.
void Keep(const std::filesystem::path& inFile, const std::string& inMark,
          const std::map<std::string, PictureFacts>& inFrames) {
    std::error_code error;
    std::filesystem::create_directories(inFile.parent_path(), error);
    const std::filesystem::path part =
        inFile.string() + "." + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count());
    {
        std::ofstream out(part);
        out << kKeptHeader << inMark << '\n';
        for (const auto& [name, facts] : inFrames)
            out << name << '\t' << facts.sprite << '\t' << (facts.blank ? 1 : 0) << '\t' << facts.beyond << '\t'
                << facts.reach << '\t' << facts.digest << '\t' << facts.sides << '\n';
        if (!out) return;
    }
    std::filesystem::rename(part, inFile, error);
    if (error) std::filesystem::remove(part, error);
}

}  // namespace

Pictures PaintPictures(const std::filesystem::path& inArtFolder, int inJobs, std::vector<std::string>& ioErrors,
                       const std::filesystem::path& inKeep) {
    Pictures pictures;
    std::vector<std::string> folders = bake::AtlasNames();
    folders.push_back(bake::kNotAtlassed);
    const std::string checker = inKeep.empty() ? std::string() : CheckerMark();
    const std::vector<std::filesystem::path> shared = bake::ArtFiles(inArtFolder / "shared");
    for (const std::string& folder : folders) {
        if (!std::filesystem::is_directory(inArtFolder / folder)) continue;
        try {
            const std::vector<std::filesystem::path> own = bake::ArtFiles(inArtFolder / folder);
            std::string mark;
            if (!checker.empty()) {
                std::vector<std::filesystem::path> sources = shared;
                sources.insert(sources.end(), own.begin(), own.end());
                mark = SourcesMark(checker, inArtFolder, sources);
                if (auto kept = ReadKept(inKeep / folder, mark)) {
                    pictures[folder] = std::move(*kept);
                    continue;
                }
            }
            const bake::ArtBook book = WithMargin(bake::ReadArt(shared, own));
            auto& frames = pictures[folder];
            for (const bake::PaintedFrame& frame : bake::PaintAll(book, inJobs, false))
                frames.emplace(frame.sprite->FrameName(frame.frame), Examine(frame));
            if (!mark.empty()) Keep(inKeep / folder, mark, frames);
        } catch (const std::exception& error) {
            ioErrors.push_back("assets/art/" + folder + ": " + error.what());
        }
    }
    return pictures;
}

}  // namespace brim::check
