/*
 * Routes requests for pictures and sounds to the atlas or bundle that holds them. Atlas sprites go
 * through Get and its cache; bundle assets go through BundleOfKind, which finds the bundle and
 * checks its kind. Names not found on either path end in missingAssets. LinkAtlas and LoadBundle
 * must come before the asks, which throw on an unknown id, while Contains, DecodeAtlasesAhead and
 * FlushBundle tolerate one.
 */
#include "engine/assets/BundleManager.h"

#include <fmt/format.h>

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "engine/assets/AssetError.h"
#include "engine/assets/AudioBundle.h"
#include "engine/assets/SpriteBundle.h"

namespace brim {

void BundleManager::LoadBundle(const std::string& inBundleId) {
    const std::filesystem::path folder(bundlePath);
    std::unique_ptr<AssetBundle> bundle;
    // Sounds are looked for first, so they win when both forms of the id exist.
    if (std::filesystem::exists(folder / inBundleId / "index.json")) {
        bundle = std::make_unique<AudioBundle>(inBundleId, bundlePath);
    } else if (std::filesystem::exists(folder / (inBundleId + ".json"))) {
        bundle = std::make_unique<SpriteBundle>(inBundleId, bundlePath);
    } else {
        throw AssetError(fmt::format("{}: no asset bundle \"{}\" (expected {}.json or {}/index.json)", bundlePath,
                                     inBundleId, inBundleId, inBundleId));
    }
    // Reached only when the new bundle was built: if its constructor throws, an earlier bundle of
    // this id stays.
    bundles[inBundleId] = std::move(bundle);
}

void BundleManager::LinkAtlas(const std::string& inId, std::shared_ptr<const SpriteAtlas> inAtlas) {
    if (!inAtlas) throw std::invalid_argument(fmt::format("Tried to link an empty atlas as '{}'", inId));
    if (!atlases.emplace(inId, std::move(inAtlas)).second) {
        throw std::logic_error(fmt::format("Atlas '{}' is linked already", inId));
    }
}

std::shared_ptr<const Sprite> BundleManager::Get(const std::string& inAtlasId, std::string_view inAssetId) {
    auto key = std::make_pair(inAtlasId, std::string(inAssetId));
    // The cached value may be null, which is a remembered miss.
    if (auto cached = spriteCache.find(key); cached != spriteCache.end()) return cached->second;
    auto atlas = atlases.find(inAtlasId);
    if (atlas == atlases.end()) throw std::out_of_range(fmt::format("No atlas linked as '{}'", inAtlasId));
    std::shared_ptr<const Sprite> sprite = atlas->second->CreateSprite(inAssetId);
    if (!sprite) missingAssets.Record(inAtlasId, inAssetId);
    // A miss is cached too, so asking again neither searches the atlas nor calls Record until the
    // entry is flushed.
    spriteCache.emplace(std::move(key), sprite);
    return sprite;
}

bool BundleManager::Contains(const std::string& inAtlasId, std::string_view inAssetId) const {
    auto atlas = atlases.find(inAtlasId);
    // An atlas never linked counts as not having the picture, where Get would throw.
    return atlas != atlases.end() && atlas->second->Contains(inAssetId);
}

template <typename Bundle>
Bundle& BundleManager::BundleOfKind(const std::string& inBundleId) {
    auto found = bundles.find(inBundleId);
    if (found == bundles.end()) throw std::out_of_range(fmt::format("No asset bundle loaded as '{}'", inBundleId));
    // The cast tells a wrong kind from an unknown id: asking a bundle of pictures for a clip finds
    // the bundle, but the cast gives null and logic_error is thrown.
    auto* bundle = dynamic_cast<Bundle*>(found->second.get());
    if (bundle == nullptr) {
        throw std::logic_error(fmt::format("Asset bundle '{}' does not hold that kind of asset", inBundleId));
    }
    return *bundle;
}

std::shared_ptr<const Sprite> BundleManager::GetBundleSprite(const std::string& inBundleId,
                                                             std::string_view inAssetId) {
    auto sprite = BundleOfKind<SpriteBundle>(inBundleId).Get(inAssetId);
    if (!sprite) {
        // Nothing is cached here, so a missing name comes this way on each ask; Record itself
        // drops the repeats.
        missingAssets.Record(inBundleId, inAssetId);
        return sprite;
    }
    // A picture of a bundle is asked for to be shown: its pixels are on their way before it is drawn.
    pageDecoder.DecodeAhead(sprite->page);
    return sprite;
}

std::shared_ptr<const AudioClip> BundleManager::GetClip(const std::string& inBundleId, std::string_view inAssetId) {
    auto clip = BundleOfKind<AudioBundle>(inBundleId).Get(inAssetId);
    if (!clip) missingAssets.Record(inBundleId, inAssetId);
    return clip;
}

std::shared_ptr<const AudioClip> BundleManager::RequestClip(const std::string& inBundleId, std::string_view inAssetId) {
    auto clip = BundleOfKind<AudioBundle>(inBundleId).Request(inAssetId);
    // A clip still decoding counts as found. If its file proves broken, a later ask gets null and
    // is recorded here.
    if (!clip) missingAssets.Record(inBundleId, inAssetId);
    return clip;
}

void BundleManager::DecodeAtlasesAhead(std::span<const std::string_view> inAtlasIds) {
    for (std::string_view id : inAtlasIds) {
        auto atlas = atlases.find(std::string(id));
        if (atlas == atlases.end()) continue;
        for (const auto& page : atlas->second->Pages()) pageDecoder.DecodeAhead(page);
    }
}

void BundleManager::FlushBundle(const std::string& inBundleId) {
    if (auto found = bundles.find(inBundleId); found != bundles.end()) found->second->Flush();
}

void BundleManager::FlushAllBundles() {
    std::vector<std::string> ids;
    // The ids are copied first, so the flushing loop does not walk the map itself. A Flush that
    // throws, as a bundle of sounds does when its index cannot be read, leaves the bundles after
    // it unflushed.
    for (const auto& [id, bundle] : bundles) ids.push_back(id);
    for (const std::string& id : ids) FlushBundle(id);
}

void BundleManager::FlushSpriteCache() {
    // The key is atlas id, then name, so first.first is the atlas id. Remembered misses go as
    // well, except those of kept atlases.
    std::erase_if(spriteCache, [&](const auto& inEntry) { return !keptAtlases.contains(inEntry.first.first); });
}

}  // namespace brim
