/*
 * Paints the one sprite app_icon and writes it as a PNG in each icon size, enlarged by whole
 * factors so that every drawn pixel becomes an equal block.
 */
#include "brimhold-bake/art/IconBake.h"

#include <stdexcept>
#include <string>

#include "brimhold-bake/art/ArtBake.h"

namespace brim::bake {
namespace fs = std::filesystem;

// Smallest first, and each a multiple of the first: BakeIcon checks the drawing against the front
// entry alone.
const std::vector<int>& IconSizes() {
    static const std::vector<int> sizes = {32, 64, 128, 256};
    return sizes;
}

void BakeIcon(const BakeRequest& inRequest) {
    if (inRequest.target != "brimhold")
        throw std::runtime_error("brimhold-bake: no icon named \"" + inRequest.target + "\"");
    const fs::path art = inRequest.sources / "art";
    const ArtBook book = ReadArt(ArtFiles(art / "shared"), ArtFiles(art / "icon"));
    const auto frames =
        PaintAll(book, inRequest.jobs, false, [](const Sprite& inSprite) { return inSprite.name == "app_icon"; });
    if (frames.empty()) throw std::runtime_error("brimhold-bake: art/icon/ draws no sprite app_icon");
    const Image& drawing = frames.front().image;
    // Dividing the smallest size is enough to divide them all: a 16 pixel drawing is enlarged 2,
    // 4, 8 and 16 times.
    if (drawing.w != drawing.h || IconSizes().front() % drawing.w != 0)
        throw std::runtime_error("brimhold-bake: app_icon must be a square that divides " +
                                 std::to_string(IconSizes().front()) + " pixels");
    const fs::path folder = inRequest.output / "icons";
    fs::create_directories(folder);
    for (int size : IconSizes()) {
        const fs::path file = folder / ("brimhold_" + std::to_string(size) + ".png");
        if (!WritePng(file, Enlarged(drawing, size / drawing.w)))
            throw std::runtime_error("brimhold-bake: cannot write " + file.string());
    }
}

}  // namespace brim::bake
