#include "brimhold-check/ArtPictures.h"

#include <algorithm>
#include <exception>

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

}  // namespace

Pictures PaintPictures(const std::filesystem::path& inArtFolder, int inJobs, std::vector<std::string>& ioErrors) {
    Pictures pictures;
    std::vector<std::string> folders = bake::AtlasNames();
    folders.push_back(bake::kNotAtlassed);
    for (const std::string& folder : folders) {
        if (!std::filesystem::is_directory(inArtFolder / folder)) continue;
        try {
            const bake::ArtBook book =
                WithMargin(bake::ReadArt(bake::ArtFiles(inArtFolder / "shared"), bake::ArtFiles(inArtFolder / folder)));
            auto& frames = pictures[folder];
            for (const bake::PaintedFrame& frame : bake::PaintAll(book, inJobs, false))
                frames.emplace(frame.sprite->FrameName(frame.frame), Examine(frame));
        } catch (const std::exception& error) {
            ioErrors.push_back("assets/art/" + folder + ": " + error.what());
        }
    }
    return pictures;
}

}  // namespace brim::check
