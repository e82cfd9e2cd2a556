#pragma once
// One page of pixels that sprites are cut from. A page read from a picture file knows only its size until
// it is first drawn: then it is decoded and handed to the graphics card, which alone keeps it. So a game
// that links every atlas at launch pays neither the time nor the memory for pages it never shows. The page
// lives as long as any sprite of it is held.
//
// A page of a file may also be decoded ahead of its first drawing, on another thread (see PageDecoder),
// which then also lays its rows out as the card takes them: the drawing only hands them over. Whoever asks
// for the page first gets it whole, waiting for a decode under way, and a file that could not be read
// throws at that ask as it would have had the ask read it.

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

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
    // The decoded pixels as the file holds them (decoded now if they were not yet); empty once the page
    // is on the card. Throws AssetError when the file has become unreadable since it was linked.
    const Image& Pixels() const;

    // The page as a texture, decoded and uploaded on first use: a graphics context must be current then.
    // Throws AssetError when the file has become unreadable since it was linked.
    const Texture& GpuTexture() const;
    bool IsUploaded() const { return texture != nullptr; }

    // Any thread: decodes the page now and lays out its rows for the card, unless it is decoded, being
    // decoded or on the card already. Throws nothing: a file that cannot be read is reported by the next
    // Pixels or GpuTexture.
    void DecodeAhead() const;
    // Any thread: a page of a file that nobody has decoded, begun to decode or put on the card.
    bool NeedsDecoding() const;

private:
    // Reads and decodes the file; on failure nothing, with the page's error in outError.
    std::optional<Image> ReadFile(std::string& outError) const;
    // Waits for a decode under way; throws what one that failed found.
    void Settle(std::unique_lock<std::mutex>& ioLock) const;
    void DecodeFromFile() const;

    std::string name;
    std::string path;
    int width = 0;
    int height = 0;
    // Guards what follows but the texture, which only the thread that draws touches. The pixels and the
    // rows are written under it, and read by the thread that draws once no decode is under way.
    mutable std::mutex guard;
    mutable std::condition_variable settled;
    mutable bool underWay = false;
    mutable bool onCard = false;                 // or on its way there: nothing more to decode
    mutable std::optional<std::string> failure;  // what a decode ahead found, for the next ask to throw
    mutable Image pixels;
    mutable std::vector<std::uint8_t> cardRows;  // decoded ahead, as Texture::CardRows lays them out
    mutable std::shared_ptr<Texture> texture;
};

}  // namespace brim
