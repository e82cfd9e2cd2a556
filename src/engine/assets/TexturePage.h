#pragma once
// One page of pixels that sprites are cut from. A page read from a picture file knows only its size until
// it is first drawn: then it is decoded and handed to the graphics card, which alone keeps it. So a game
// that links every atlas at launch pays neither the time nor the memory for pages it never shows. The page
// lives as long as any sprite of it is held.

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
    // A page of the PNG file at inPath, whose header has been read and found to be inWidth by inHeight.
    TexturePage(std::string inName, std::string inPath, int inWidth, int inHeight);
    ~TexturePage();
    TexturePage(const TexturePage&) = delete;
    TexturePage& operator=(const TexturePage&) = delete;

    const std::string& Name() const { return name; }
    int Width() const { return width; }
    int Height() const { return height; }
    // The decoded pixels (decoded now if they were not yet); empty once the page is on the card.
    // Throws AssetError when the file has become unreadable since it was linked.
    const Image& Pixels() const;

    // The page as a texture, decoded and uploaded on first use: a graphics context must be current then.
    // Throws AssetError when the file has become unreadable since it was linked.
    const Texture& GpuTexture() const;
    bool IsUploaded() const { return texture != nullptr; }

private:
    std::string name;
    std::string path;
    int width = 0;
    int height = 0;
    void DecodeFromFile() const;
    mutable Image pixels;
    mutable std::shared_ptr<Texture> texture;
};

}  // namespace brim
