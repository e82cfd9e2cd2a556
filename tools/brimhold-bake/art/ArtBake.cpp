#include "brimhold-bake/art/ArtBake.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "base/SafeFile.h"
#include "brimhold-bake/art/AtlasPacker.h"
#include "brimhold-bake/art/LabelFont.h"
#include "brimhold-bake/art/Painter.h"

namespace brim::bake {
namespace fs = std::filesystem;

const std::vector<std::string>& AtlasNames() {
    static const std::vector<std::string> names = {"core",   "ui",  "town",      "tavern", "character", "enemy",
                                                   "enemy2", "ore", "adventure", "items",  "relics"};
    return names;
}

std::vector<fs::path> ArtFiles(const fs::path& inFolder) {
    std::vector<fs::path> files;
    if (!fs::is_directory(inFolder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(inFolder))
        if (entry.is_regular_file() && entry.path().extension() == ".art") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

namespace {

// Paints frames on a pool of threads; previews wait for the frames they stamp.
class FramePainter {
public:
    FramePainter(const ArtBook& inBook, int inJobs) : book(inBook), painter(inBook), jobs(std::max(1, inJobs)) {}

    std::vector<PaintedFrame> Run(bool inWithPreviews, const std::function<bool(const Sprite&)>& inOnly,
                                  const LentFrames& inLent) {
        auto wanted = [&](const Sprite& s) { return !inOnly || inOnly(s); };
        for (const auto& [key, image] : inLent) painted[key] = &image;
        std::vector<PaintedFrame> frames;
        for (const Sprite& sprite : book.sprites)
            if (!sprite.preview && wanted(sprite))
                for (int f = 0; f < sprite.frames; ++f) frames.push_back({&sprite, f, {}});
        PaintRange(frames);
        for (const PaintedFrame& frame : frames) painted[{frame.sprite->name, frame.frame}] = &frame.image;
        if (!inWithPreviews) return frames;
        std::vector<PaintedFrame> previews;
        for (const Sprite& sprite : book.sprites)
            if (sprite.preview && wanted(sprite))
                for (int f = 0; f < sprite.frames; ++f) previews.push_back({&sprite, f, {}});
        PaintRange(previews);
        // Back in book order.
        std::vector<PaintedFrame> all;
        size_t a = 0, b = 0;
        for (const Sprite& sprite : book.sprites)
            if (wanted(sprite))
                for (int f = 0; f < sprite.frames; ++f)
                    all.push_back(std::move(sprite.preview ? previews[b++] : frames[a++]));
        return all;
    }

private:
    void PaintRange(std::vector<PaintedFrame>& ioFrames) {
        std::atomic<size_t> next = 0;
        std::exception_ptr failure;
        std::mutex failureLock;
        auto work = [&] {
            for (size_t i; (i = next++) < ioFrames.size();) {
                try {
                    ioFrames[i].image =
                        painter.Paint(*ioFrames[i].sprite, ioFrames[i].frame, [this](const std::string& n, int f) {
                            const auto found = painted.find({n, f});
                            return found == painted.end() ? nullptr : found->second;
                        });
                } catch (...) {
                    std::lock_guard lock(failureLock);
                    if (!failure) failure = std::current_exception();
                    next = ioFrames.size();
                }
            }
        };
        std::vector<std::thread> threads;
        const int count = std::min<int>(jobs, static_cast<int>(ioFrames.size()));
        for (int t = 1; t < count; ++t) threads.emplace_back(work);
        work();
        for (auto& thread : threads) thread.join();
        if (failure) std::rethrow_exception(failure);
    }

    const ArtBook& book;
    Painter painter;
    int jobs;
    std::map<std::pair<std::string, int>, const Image*> painted;
};

void CheckNames(const ArtBook& inBook) {
    std::map<std::string, const Sprite*> seen;
    for (const Sprite& sprite : inBook.sprites)
        for (int f = 0; f < sprite.frames; ++f) {
            const auto [it, fresh] = seen.emplace(sprite.FrameName(f), &sprite);
            if (!fresh)
                throw SourceError(sprite.file, sprite.line,
                                  "the name '" + sprite.FrameName(f) + "' is already drawn at " +
                                      it->second->file.string() + ":" + std::to_string(it->second->line));
        }
}

void WritePage(const fs::path& inPath, const Image& inPage) {
    fs::create_directories(inPath.parent_path());
    const fs::path temporary = UnusedSiblingPath(inPath, "baking");
    if (!WritePng(temporary, inPage)) throw std::runtime_error("cannot write " + inPath.string());
    fs::rename(temporary, inPath);
}

}  // namespace

std::vector<PaintedFrame> PaintAll(const ArtBook& inBook, int inJobs, bool inWithPreviews,
                                   const std::function<bool(const Sprite&)>& inOnly, const LentFrames& inLent) {
    return FramePainter(inBook, inJobs).Run(inWithPreviews, inOnly, inLent);
}

void BakeArt(const BakeRequest& inRequest) {
    const std::string& target = inRequest.target;
    const bool single = target == kNotAtlassed;
    if (!single && std::find(AtlasNames().begin(), AtlasNames().end(), target) == AtlasNames().end())
        throw std::runtime_error("brimhold-bake: no atlas or bundle named \"" + target + "\"");
    const fs::path art = inRequest.sources / "art";
    const ArtBook book = ReadArt(ArtFiles(art / "shared"), ArtFiles(art / target));
    CheckNames(book);
    const std::vector<PaintedFrame> frames = PaintAll(book, inRequest.jobs, false);
    std::vector<AtlasEntry> entries;
    for (const PaintedFrame& frame : frames) {
        const Sprite& s = *frame.sprite;
        entries.push_back(
            {s.FrameName(frame.frame), frame.image, s.ShownPivotX() / s.w, 1.0 - s.pivotY / s.h, s.border});
    }
    const PackedAtlas packed = PackAtlas(entries, {.pagePerEntry = single});

    const fs::path folder = inRequest.output / (single ? "bundles" : "atlases");
    nlohmann::ordered_json index;
    index[single ? "bundle" : "atlas"] = target;
    index["pages"] = nlohmann::json::array();
    for (size_t p = 0; p < packed.pages.size(); ++p) {
        const std::string page = target + "_" + std::to_string(p) + ".png";
        WritePage(folder / page, packed.pages[p]);
        index["pages"].push_back(page);
    }
    // Pages left over from a larger earlier bake would only mislead.
    for (size_t p = packed.pages.size();; ++p) {
        const fs::path stale = folder / (target + "_" + std::to_string(p) + ".png");
        if (!fs::exists(stale)) break;
        fs::remove(stale);
    }
    index["sprites"] = nlohmann::json::array();
    for (const PlacedSprite& s : packed.sprites) {
        nlohmann::ordered_json entry = {{"name", s.name}, {"page", s.page}, {"x", s.x},   {"y", s.y},
                                        {"w", s.w},       {"h", s.h},       {"ox", s.ox}, {"oy", s.oy},
                                        {"sw", s.sw},     {"sh", s.sh},     {"px", s.px}, {"py", s.py}};
        if (s.border) entry["border"] = *s.border;
        index["sprites"].push_back(entry);
    }
    fs::create_directories(folder);
    const FileResult written = ReplaceFile(folder / (target + ".json"), index.dump(1));
    if (!written)
        throw std::runtime_error("cannot write " + (folder / (target + ".json")).string() + ": " + written.error);
}

namespace {

struct SheetCell {
    std::string label;
    Image image;
};

const Rgba kSheetBack{0x4b, 0x4a, 0x63, 255};
const Rgba kLabelInk{0xd8, 0xd4, 0xe8, 255};

Image LaidOut(const std::vector<SheetCell>& inCells, int inScale) {
    constexpr int kGap = 8, kLabelScale = 2, kLabelH = 5 * kLabelScale + 4, kWidth = 1800;
    int x = kGap, y = kGap, rowH = 0, width = 0;
    std::vector<std::pair<int, int>> at;
    for (const SheetCell& cell : inCells) {
        const int w = std::max(cell.image.w * inScale, LabelWidth(cell.label, kLabelScale));
        const int h = cell.image.h * inScale + kLabelH;
        if (x > kGap && x + w > kWidth) x = kGap, y += rowH + kGap, rowH = 0;
        at.push_back({x, y});
        x += w + kGap;
        rowH = std::max(rowH, h);
        width = std::max(width, x);
    }
    Image sheet(std::max(width, 64), y + rowH + kGap, kSheetBack);
    for (size_t i = 0; i < inCells.size(); ++i) {
        Composite(sheet, Enlarged(inCells[i].image, inScale), at[i].first, at[i].second);
        DrawLabel(sheet, inCells[i].label, at[i].first, at[i].second + inCells[i].image.h * inScale + 3, kLabelScale,
                  kLabelInk);
    }
    return sheet;
}

// Finds art/ above a source file, so that a sheet needs no --sources when run on a file in the tree.
fs::path ArtRootOf(const fs::path& inFile, const fs::path& inSources) {
    for (fs::path p = fs::absolute(inFile).parent_path(); !p.empty() && p != p.root_path(); p = p.parent_path())
        if (fs::is_directory(p / "shared") && p.filename() == "art") return p;
    return inSources / "art";
}

// The folder right under inArt that holds inFile, the one atlas (or bundle) it is baked into; empty for a
// file of shared/, one lying in inArt itself, or one outside the tree.
fs::path FolderOf(const fs::path& inFile, const fs::path& inArt) {
    const fs::path relative = fs::weakly_canonical(inFile).lexically_relative(fs::weakly_canonical(inArt));
    if (relative.empty() || *relative.begin() == ".." || std::next(relative.begin()) == relative.end()) return {};
    if (*relative.begin() == "shared") return {};
    return inArt / *relative.begin();
}

// Where a preview first stamps a piece it borrows, to name in an error.
struct StampedAt {
    fs::path file;
    int line = 0;
};

// Paints the sprites named in inWanted, which a file's previews stamp from other folders, each in the book
// of the folder that draws it (the first in name order, where two do), and adds their descriptions to ioBook
// for their sizes and pivots. A folder that cannot be read is passed over, so that a stamp naming nothing is
// reported as such; a stamp still wanted when some folder could not be read names that folder's fault too.
LentFrames LendForeignStamps(ArtBook& ioBook, std::map<std::string, StampedAt> inWanted, const fs::path& inArt,
                             const fs::path& inFolder, int inJobs) {
    LentFrames lent;
    if (inWanted.empty()) return lent;
    std::vector<fs::path> folders;
    for (const auto& entry : fs::directory_iterator(inArt))
        if (entry.is_directory() && entry.path().filename() != "shared" && !fs::equivalent(entry.path(), inFolder))
            folders.push_back(entry.path());
    std::sort(folders.begin(), folders.end());
    std::string unread;
    for (const fs::path& folder : folders) {
        if (inWanted.empty()) break;
        ArtBook lender;
        try {
            lender = ReadArt(ArtFiles(inArt / "shared"), ArtFiles(folder));
        } catch (const SourceError& error) {
            if (unread.empty()) unread = error.what();
            continue;
        }
        std::set<std::string> found;
        for (const Sprite& sprite : lender.sprites)
            if (inWanted.contains(sprite.name) && !sprite.preview) found.insert(sprite.name);
        if (found.empty()) continue;
        for (PaintedFrame& frame :
             PaintAll(lender, inJobs, false, [&](const Sprite& s) { return found.contains(s.name); }))
            lent[{frame.sprite->name, frame.frame}] = std::move(frame.image);
        for (const Sprite& sprite : lender.sprites)
            if (found.contains(sprite.name)) ioBook.sprites.push_back(sprite);
        for (const std::string& name : found) inWanted.erase(name);
    }
    if (!inWanted.empty() && !unread.empty()) {
        const auto& [name, at] = *inWanted.begin();
        throw SourceError(
            at.file, at.line,
            "expected a sprite to stamp, got '" + name + "'; a folder that may draw it cannot be read: " + unread);
    }
    return lent;
}

// The cells of a baked atlas: each frame cut out of its page at its untrimmed size.
std::vector<SheetCell> AtlasCells(const fs::path& inIndex) {
    std::ifstream stream(inIndex);
    if (!stream) throw std::runtime_error("brimhold-bake: cannot read " + inIndex.string());
    const nlohmann::json index = nlohmann::json::parse(stream, nullptr, false);
    if (index.is_discarded() || !index.contains("sprites") || !index.contains("pages"))
        throw std::runtime_error("brimhold-bake: " + inIndex.string() + " is not a baked atlas index");
    std::vector<Image> pages;
    for (const auto& page : index["pages"]) {
        auto image = ReadPng(inIndex.parent_path() / page.get<std::string>());
        if (!image) throw std::runtime_error("brimhold-bake: cannot read the page " + page.get<std::string>());
        pages.push_back(std::move(*image));
    }
    std::vector<SheetCell> cells;
    for (const auto& s : index["sprites"]) {
        Image frame(s["sw"].get<int>(), s["sh"].get<int>());
        const Image& page = pages.at(s["page"].get<size_t>());
        for (int y = 0; y < s["h"].get<int>(); ++y)
            for (int x = 0; x < s["w"].get<int>(); ++x) {
                const int fx = s["ox"].get<int>() + x, fy = s["oy"].get<int>() + y;
                if (frame.contains(fx, fy)) frame.at(fx, fy) = page.at(s["x"].get<int>() + x, s["y"].get<int>() + y);
            }
        cells.push_back({s["name"].get<std::string>(), std::move(frame)});
    }
    return cells;
}

// The book a source file's sheet is painted from. A file of an atlas's folder (inFolder) is read as its atlas
// reads it, with that folder's ramps and parts (another folder may use the same names its own way). A shared
// file, or one from outside the tree, may stamp pieces of any file of the tree, read in the order the atlas
// bakes read them: a shared file after all the other shared files, not in its place among them, so that its
// sprites are kept (still before every atlas, as the bake reads it); a file from outside the tree last.
ArtBook SheetBook(const fs::path& inFile, const fs::path& inArt, const fs::path& inFolder) {
    if (!inFolder.empty()) return ReadArt(ArtFiles(inArt / "shared"), ArtFiles(inFolder));
    std::vector<fs::path> shared = ArtFiles(inArt / "shared");
    const bool inShared = std::erase_if(shared, [&](const fs::path& p) { return fs::equivalent(p, inFile); }) > 0;
    std::vector<fs::path> own;
    bool inTree = false;
    for (const fs::path& other : ArtFiles(inArt)) {
        if (fs::equivalent(other.parent_path(), inArt / "shared")) continue;
        inTree = inTree || fs::equivalent(other, inFile);
        own.push_back(other);
    }
    if (inShared)
        own.insert(own.begin(), inFile);
    else if (!inTree)
        own.push_back(inFile);
    return ReadArt(shared, own, Redeclared::LaterWins);
}

// The cells of one source file: only its own sprites and what they stamp are painted; what its previews
// stamp from other folders is painted there, in their own tones.
std::vector<SheetCell> SourceCells(const SheetRequest& inRequest) {
    if (!fs::is_regular_file(inRequest.input))
        throw std::runtime_error("brimhold-bake: cannot read " + inRequest.input.string());
    const fs::path art = ArtRootOf(inRequest.input, inRequest.sources);
    const fs::path input = fs::weakly_canonical(inRequest.input);
    const fs::path folder = FolderOf(inRequest.input, art);
    ArtBook book = SheetBook(inRequest.input, art, folder);
    std::set<std::string> needed;
    std::map<std::string, StampedAt> foreign;
    for (const Sprite& sprite : book.sprites)
        if (fs::weakly_canonical(sprite.file) == input) {
            needed.insert(sprite.name);
            for (const Layer& layer : sprite.layers)
                if (layer.kind == Layer::Kind::Stamp) {
                    needed.insert(layer.stamp);
                    if (!folder.empty() && sprite.preview && !book.Find(layer.stamp))
                        foreign.try_emplace(layer.stamp, StampedAt{sprite.file, layer.line});
                }
        }
    const LentFrames lent = LendForeignStamps(book, foreign, art, folder, inRequest.jobs);
    const auto paintedHere = [&](const Sprite& s) { return needed.contains(s.name) && !lent.contains({s.name, 0}); };
    std::vector<SheetCell> cells;
    for (const PaintedFrame& frame : PaintAll(book, inRequest.jobs, true, paintedHere, lent))
        if (fs::weakly_canonical(frame.sprite->file) == input)
            cells.push_back({frame.sprite->FrameName(frame.frame), frame.image});
    return cells;
}

}  // namespace

void DrawSheet(const SheetRequest& inRequest) {
    const std::vector<SheetCell> cells =
        inRequest.input.extension() == ".json" ? AtlasCells(inRequest.input) : SourceCells(inRequest);
    // An empty sheet would pass for a drawing that came out blank.
    if (cells.empty()) throw std::runtime_error("brimhold-bake: " + inRequest.input.string() + " draws no sprite");
    const Image sheet = LaidOut(cells, inRequest.scale);
    if (!WritePng(inRequest.output, sheet))
        throw std::runtime_error("brimhold-bake: cannot write " + inRequest.output.string());
}

}  // namespace brim::bake
