#pragma once
// One page of pixels that sprites are cut from. It keeps the decoded picture until it is first drawn,
// then lives on the graphics card alone; the page lives as long as any sprite of it is held.

#include <memory>
#include <string>

#include "engine/assets/Image.h"

namespace brim {

class Texture;

class TexturePage {
public:
    TexturePage(std::string inName, Image inPixels);
    // A page over a texture already on the card (a render target), which it shares: sprites cut from it
    // show whatever was drawn there last.
    TexturePage(std::string inName, std::shared_ptr<Texture> inTexture);
    ~TexturePage();
    TexturePage(const TexturePage&) = delete;
    TexturePage& operator=(const TexturePage&) = delete;

    const std::string& Name() const { return name; }
    int Width() const { return width; }
    int Height() const { return height; }
    // The decoded pixels; empty once the page is on the graphics card.
    const Image& Pixels() const { return pixels; }

    // The page as a texture, uploaded on first use: a graphics context must be current then.
    const Texture& GpuTexture() const;
    bool IsUploaded() const { return texture != nullptr; }

private:
    std::string name;
    int width = 0;
    int height = 0;
    mutable Image pixels;
    mutable std::shared_ptr<Texture> texture;
};

}  // namespace brim
