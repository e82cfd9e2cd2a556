/*
 * Answers picture requests from a map of finished sprites, filling it through the layout and a
 * page load on a name's first request, until Flush empties it and reads the index again.
 */
#include "engine/assets/SpriteBundle.h"

#include <filesystem>

#include "base/Trace.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/SpriteAtlas.h"

namespace brim {

// The initializer of layout calls IndexPath, which reads folder, so folder must stay declared
// before layout.
SpriteBundle::SpriteBundle(std::string inId, std::string inFolder)
    : AssetBundle(std::move(inId)), folder(std::move(inFolder)), layout(AtlasLayout::Read(IndexPath())) {}

std::string SpriteBundle::IndexPath() const { return (std::filesystem::path(folder) / (Id() + ".json")).string(); }

std::shared_ptr<const Sprite> SpriteBundle::Get(std::string_view inName) {
    const std::string name(inName);
    if (auto found = loaded.find(name); found != loaded.end()) return found->second;
    const AtlasLayout::Entry* entry = layout.Find(inName);
    if (entry == nullptr) return nullptr;
    // A failure is not stored, so the next request for the name reads the file and traces again.
    try {
        auto page = LoadTexturePage((std::filesystem::path(folder) / layout.pages[entry->page]).string());
        CheckSpriteFitsPage(*entry, *page, IndexPath());
        auto sprite = std::make_shared<Sprite>(entry->sprite);
        sprite->page = std::move(page);
        return loaded[name] = std::move(sprite);
    } catch (const AssetError& error) {
        Trace::Format("Bundle {}: {}", Id(), error.what());
        return nullptr;
    }
}

// Sprites already handed out keep their pages. If the read throws, the map is empty but the old
// layout stands.
void SpriteBundle::Flush() {
    loaded.clear();
    layout = AtlasLayout::Read(IndexPath());
}

}  // namespace brim
