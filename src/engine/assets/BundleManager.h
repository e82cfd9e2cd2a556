#pragma once
// Every picture and sound of the game comes through here: the sprites of the linked atlases by atlas id
// and name, the loose pictures and the sound clips of the loaded bundles. Atlas sprites are cached so
// each name gives one object until the cache is flushed (atlases marked as kept stay cached for good).
//
// Flushing never takes anything from a holder: sprites and clips are shared, so what a screen or a
// fading music still holds stays whole, and only what nobody holds any more is freed.
//
// Asking for an atlas or bundle id that was never linked or loaded is a programming error and throws;
// asking for a name that is not there answers nothing and is recorded in missingAssets.
//
// Pictures are decoded away from the game's thread where it can be known that they are wanted before they
// are drawn: a picture of a bundle as soon as it is asked for, the pages of atlases when a screen about to
// show them says so (DecodeAtlasesAhead). Their first drawing then only hands them to the graphics card.

#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/MissingAssets.h"
#include "engine/assets/PageDecoder.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/audio/AudioClip.h"

namespace brim {

class BundleManager {
public:
    static constexpr const char* AUDIO = "audio";
    static constexpr const char* NOT_ATLASSED = "not_atlassed";

    explicit BundleManager(std::string inBundlePath) : bundlePath(std::move(inBundlePath)) {}

    // Loads the bundle inBundleId from the bundle folder, replacing an earlier one: a folder with an
    // index.json is a bundle of sounds, a file <id>.json one of pictures. Throws AssetError.
    void LoadBundle(const std::string& inBundleId);
    bool HasBundle(std::string_view inBundleId) const { return bundles.contains(std::string(inBundleId)); }
    // Both bundles of the baked formats are there: the splash screen waits for this.
    bool AssetBundlesHaveBeenLoaded() const { return HasBundle(AUDIO) && HasBundle(NOT_ATLASSED); }

    // Each id once; throws when it is linked already.
    void LinkAtlas(const std::string& inId, std::shared_ptr<const SpriteAtlas> inAtlas);
    // Sprites of this atlas survive FlushSpriteCache: they are wanted for the whole run.
    void KeepAcrossFlushes(const std::string& inAtlasId) { keptAtlases.insert(inAtlasId); }

    // The sprite inAssetId of atlas inAtlasId: the cached one, or a new one from the atlas. A missing
    // name is recorded once and answers nothing until the cache is flushed.
    std::shared_ptr<const Sprite> Get(const std::string& inAtlasId, std::string_view inAssetId);
    // Whether the atlas has a picture of that name; asking records nothing, for a picture that may
    // rightly be absent (a shop row without a thumbnail of its own).
    bool Contains(const std::string& inAtlasId, std::string_view inAssetId) const;
    // A picture of the bundle inBundleId (by default "not_atlassed").
    std::shared_ptr<const Sprite> GetBundleSprite(const std::string& inBundleId, std::string_view inAssetId);
    std::shared_ptr<const Sprite> GetNonAtlassedSprite(std::string_view inAssetId) {
        return GetBundleSprite(NOT_ATLASSED, inAssetId);
    }
    // A clip of the bundle inBundleId (by default "audio").
    std::shared_ptr<const AudioClip> GetClip(const std::string& inBundleId, std::string_view inAssetId);
    std::shared_ptr<const AudioClip> GetAudio(std::string_view inAssetId) { return GetClip(AUDIO, inAssetId); }
    // The clip at once, perhaps still decoding on a worker: what the game plays from.
    std::shared_ptr<const AudioClip> RequestClip(const std::string& inBundleId, std::string_view inAssetId);
    std::shared_ptr<const AudioClip> RequestAudio(std::string_view inAssetId) { return RequestClip(AUDIO, inAssetId); }

    // Forgets what the bundle has loaded and reads its index again; an id not loaded is ignored.
    void FlushBundle(const std::string& inBundleId);
    void FlushAllBundles();
    // Forgets every cached atlas sprite but those of kept atlases.
    void FlushSpriteCache();

    // Starts decoding, on a worker and in the order given, the pages of these atlases that are neither
    // decoded nor on the card: for a screen that comes before one that shows them (the dungeon's loader
    // screen, for the dungeon's characters and enemies). An id never linked is passed over: this is only
    // a head start, and the drawing decodes whatever it still finds undecoded.
    void DecodeAtlasesAhead(std::span<const std::string_view> inAtlasIds);
    // Waits until the pictures asked for so far are decoded (what a loader or a test may wait for).
    void WaitForDecodedPictures() const { pageDecoder.WaitUntilIdle(); }

    std::size_t CachedSpriteCount() const { return spriteCache.size(); }
    const std::string& BundlePath() const { return bundlePath; }

    MissingAssets missingAssets;

private:
    template <typename Bundle>
    Bundle& BundleOfKind(const std::string& inBundleId);

    std::string bundlePath;
    std::map<std::string, std::unique_ptr<AssetBundle>> bundles;
    std::unordered_map<std::string, std::shared_ptr<const SpriteAtlas>> atlases;
    std::set<std::string> keptAtlases;
    // Keyed by atlas id and name apart, so that no two pairs can meet in one key.
    std::map<std::pair<std::string, std::string>, std::shared_ptr<const Sprite>, std::less<>> spriteCache;
    // Last, so that its worker stops first.
    PageDecoder pageDecoder;
};

}  // namespace brim
