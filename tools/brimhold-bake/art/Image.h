#pragma once
// A picture in memory: straight-alpha RGBA, rows top to bottom, and the planes of numbers the painter
// works in (masks, tones, distances). Reading and writing PNG files lives here too.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace brim::bake {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

template <class T>
struct Plane {
    int w = 0, h = 0;
    std::vector<T> cells;

    Plane() = default;
    Plane(int inW, int inH, T inFill = T{}) : w(inW), h(inH), cells(static_cast<size_t>(inW) * inH, inFill) {}
    T& at(int inX, int inY) { return cells[static_cast<size_t>(inY) * w + inX]; }
    const T& at(int inX, int inY) const { return cells[static_cast<size_t>(inY) * w + inX]; }
    bool contains(int inX, int inY) const { return inX >= 0 && inY >= 0 && inX < w && inY < h; }
};

using Image = Plane<Rgba>;
using Mask = Plane<std::uint8_t>;

// Paints inTop over inBottom at (inX, inY), straight alpha, clipped to inBottom.
void Composite(Image& inBottom, const Image& inTop, int inX, int inY);
Image MirroredImage(const Image& inImage);
Image Enlarged(const Image& inImage, int inFactor);

bool WritePng(const std::filesystem::path& inPath, const Image& inImage);
std::optional<Image> ReadPng(const std::filesystem::path& inPath);

}  // namespace brim::bake
