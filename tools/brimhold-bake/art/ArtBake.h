#pragma once
// The picture side of the baker: sources under art/<atlas>/ (with the palette and parts of art/shared/)
// become the atlas's pages and index, or the bundle "not_atlassed" with one page a picture; and contact
// sheets of one source file or one baked atlas, for looking at what was drawn.

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "brimhold-bake/BakeStep.h"
#include "brimhold-bake/art/ArtSource.h"
#include "brimhold-bake/art/Image.h"

namespace brim::bake {

// The atlases the game links, in their order, and the bundle of large single pictures.
const std::vector<std::string>& AtlasNames();
inline constexpr const char* kNotAtlassed = "not_atlassed";

void BakeArt(const BakeRequest& inRequest);

// Every frame of every sprite of inBook (previews too), painted in parallel, in book order.
struct PaintedFrame {
    const Sprite* sprite = nullptr;
    int frame = 0;
    Image image;
};
// Frames painted elsewhere, by sprite name and frame, that a preview may stamp.
using LentFrames = std::map<std::pair<std::string, int>, Image>;
// inOnly, when given, picks the sprites to paint (previews are painted after everything they may stamp);
// inLent lends frames of sprites the book describes but does not paint (another folder's, in its own tones).
std::vector<PaintedFrame> PaintAll(const ArtBook& inBook, int inJobs, bool inWithPreviews,
                                   const std::function<bool(const Sprite&)>& inOnly = {},
                                   const LentFrames& inLent = {});

// The art files of a folder, sorted, so that reading order never depends on the file system.
std::vector<std::filesystem::path> ArtFiles(const std::filesystem::path& inFolder);

struct SheetRequest {
    std::filesystem::path input;    // an .art file or a baked atlas .json
    std::filesystem::path output;   // the PNG to write
    std::filesystem::path sources;  // the asset sources' root, for the shared palette and parts
    int scale = 3;
    int jobs = 1;
};
void DrawSheet(const SheetRequest& inRequest);

}  // namespace brim::bake
