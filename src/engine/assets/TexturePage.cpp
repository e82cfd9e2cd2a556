/*
 * Takes a page from a known size, through decoded pixels or card rows, to a texture. A worker may
 * run DecodeAhead while the drawing thread asks through Pixels or GpuTexture; underWay, set and
 * cleared under the mutex, keeps them from decoding at once, and settled wakes whoever waits. The
 * file is read with the mutex released, so other threads can still query the page meanwhile. A
 * worker's failure is kept until the next ask throws it.
 */
#include "engine/assets/TexturePage.h"

#include <fmt/format.h>

#include "base/SafeFile.h"
#include "engine/assets/AssetError.h"
#include "engine/render/Texture.h"

namespace brim {

// The size is taken from inPixels before the move because pixels is declared after width and
// height. With path left empty, the decoding methods leave such a page alone.
TexturePage::TexturePage(std::string inName, Image inPixels)
    : name(std::move(inName)), width(inPixels.width), height(inPixels.height), pixels(std::move(inPixels)) {}

TexturePage::TexturePage(std::string inName, std::shared_ptr<Texture> inTexture)
    : name(std::move(inName)),
      width(inTexture->Width()),
      height(inTexture->Height()),
      onCard(true),
      texture(std::move(inTexture)) {}
TexturePage::TexturePage(std::string inName, std::string inPath, int inWidth, int inHeight)
    : name(std::move(inName)), path(std::move(inPath)), width(inWidth), height(inHeight) {}

TexturePage::~TexturePage() = default;

std::optional<Image> TexturePage::ReadFile(std::string& outError) const {
    auto bytes = ReadWholeFile(path);
    std::string reason = "the file is missing or unreadable";
    std::optional<Image> decoded = bytes ? Image::DecodePng(*bytes, &reason) : std::nullopt;
    // Width and Height have already been answered from the linked size, so a file that decodes
    // well but went from 1024 to 512 pixels wide counts as unreadable.
    if (decoded && decoded->width == width && decoded->height == height) return decoded;
    outError = fmt::format("{}: the page can no longer be read ({})", path, decoded ? "its size has changed" : reason);
    return std::nullopt;
}

// The answer can be out of date once the lock is gone, so DecodeAhead repeats the test before it
// claims the page.
bool TexturePage::NeedsDecoding() const {
    std::lock_guard lock(guard);
    return !path.empty() && !underWay && !onCard && !failure && pixels.Empty() && cardRows.empty();
}

void TexturePage::DecodeAhead() const {
    {
        std::lock_guard lock(guard);
        // Test and claim share one lock; two workers arriving together cannot both start.
        if (path.empty() || underWay || onCard || failure || !pixels.Empty() || !cardRows.empty()) return;
        underWay = true;
    }
    std::string error;
    std::vector<std::uint8_t> rows;
    try {
        if (std::optional<Image> decoded = ReadFile(error)) rows = Texture::CardRows(decoded->rgba, width, height);
    } catch (const std::exception& thrown) {  // out of memory: the next ask tries again itself
        error = fmt::format("{}: the page can no longer be read ({})", path, thrown.what());
    }
    {
        std::lock_guard lock(guard);
        underWay = false;
        // A failed or throwing read leaves rows empty, and that alone chooses between failure and
        // cardRows.
        if (rows.empty())
            failure = std::move(error);
        else
            cardRows = std::move(rows);
    }
    settled.notify_all();
}

// The caller must hold ioLock; waiting releases it so that the decoding thread can finish, and it
// is held again on return.
void TexturePage::Settle(std::unique_lock<std::mutex>& ioLock) const {
    settled.wait(ioLock, [this] { return !underWay; });
    if (!failure) return;
    // Reported once, as this ask would have found it; the next ask reads the file again.
    const std::string error = std::move(*failure);
    failure.reset();
    throw AssetError(error);
}

void TexturePage::DecodeFromFile() const {
    std::unique_lock lock(guard);
    Settle(lock);
    // Tested after the wait, as the decode waited for may have filled pixels. Rows decoded ahead
    // do not count: they are in the card's layout, so Pixels still needs the file.
    if (path.empty() || !pixels.Empty()) return;
    underWay = true;
    lock.unlock();
    std::string error;
    std::optional<Image> decoded;
    try {
        decoded = ReadFile(error);
    } catch (...) {
        // Without this reset every later ask would wait in Settle for ever.
        lock.lock();
        underWay = false;
        settled.notify_all();
        throw;
    }
    lock.lock();
    underWay = false;
    if (decoded) pixels = std::move(*decoded);
    settled.notify_all();
    if (!decoded) throw AssetError(error);
}

const Image& TexturePage::Pixels() const {
    if (!texture) DecodeFromFile();
    return pixels;
}

const Texture& TexturePage::GpuTexture() const {
    if (texture) return *texture;
    std::vector<std::uint8_t> rows;
    {
        std::unique_lock lock(guard);
        Settle(lock);
        rows = std::move(cardRows);
        cardRows.clear();
        // From here no worker starts on it.
        onCard = true;
    }
    if (rows.empty()) {
        // Returns at once for a page built from pixels, which are then uploaded as they are.
        DecodeFromFile();
        texture = Texture::FromPixels(width, height, pixels.rgba);
    } else {
        texture = Texture::FromCardRows(width, height, rows);
    }
    // The card has them now; an atlas page can be sixty megabytes.
    std::lock_guard lock(guard);
    pixels = Image{};
    return *texture;
}

}  // namespace brim
