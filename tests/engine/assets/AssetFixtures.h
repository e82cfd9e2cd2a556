#pragma once
// Small baked files written by the tests themselves: PNG pages, atlas layouts and bundle folders.

#include <stb_image_write.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/ScratchFolder.h"

namespace brim::test {

// The PNG file of inWidth x inHeight RGBA pixels, top row first.
inline std::string EncodePng(const std::vector<std::uint8_t>& inRgba, int inWidth, int inHeight) {
    std::string bytes;
    stbi_write_png_to_func(
        [](void* ioBytes, void* inData, int inSize) {
            static_cast<std::string*>(ioBytes)->append(static_cast<const char*>(inData),
                                                       static_cast<std::size_t>(inSize));
        },
        &bytes, inWidth, inHeight, 4, inRgba.data(), inWidth * 4);
    return bytes;
}

// A page whose pixel (x, y) is (x, y, 7, 255), so a test can tell where a sprite's pixels came from.
inline std::string PngBytes(int inWidth, int inHeight) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(inWidth) * inHeight * 4);
    for (int y = 0; y < inHeight; ++y) {
        for (int x = 0; x < inWidth; ++x) {
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * inWidth + x) * 4];
            p[0] = static_cast<std::uint8_t>(x), p[1] = static_cast<std::uint8_t>(y), p[2] = 7, p[3] = 255;
        }
    }
    return EncodePng(rgba, inWidth, inHeight);
}

// The fixture sounds beside the audio tests: a quarter second mono tone and half a second of stereo.
inline std::string FixtureSound(const std::string& inName) {
    if (const char* source = std::getenv("BRIMHOLD_SOURCE_DIR")) {
        return (std::filesystem::path(source) / "tests/engine/audio" / inName).string();
    }
    // Run by hand from the build folder: the compiler's path to this file.
    return (std::filesystem::path(__FILE__).parent_path().parent_path() / "audio" / inName).string();
}

}  // namespace brim::test
