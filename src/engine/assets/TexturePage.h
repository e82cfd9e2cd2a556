#pragma once
// One page of pixels that sprites are cut from. It keeps the decoded picture; the page lives as long as
// any sprite of it is held.

#include <string>

#include "engine/assets/Image.h"

namespace brim {

class TexturePage {
public:
    TexturePage(std::string inName, Image inPixels) : name(std::move(inName)), pixels(std::move(inPixels)) {}

    const std::string& Name() const { return name; }
    int Width() const { return pixels.width; }
    int Height() const { return pixels.height; }
    const Image& Pixels() const { return pixels; }

private:
    std::string name;
    Image pixels;
};

}  // namespace brim
