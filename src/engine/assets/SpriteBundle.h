#pragma once
// A bundle of large single pictures ("not_atlassed"): the atlas layout in <id>.json, one page a picture
// beside it. A picture is decoded when first asked for.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AtlasLayout.h"
#include "engine/assets/Sprite.h"

namespace brim {

class SpriteBundle : public AssetBundle {
public:
    // Reads inFolder/<inId>.json; throws AssetError when it is missing or malformed.
    SpriteBundle(std::string inId, std::string inFolder);

    // The picture of that name; nothing when the bundle lists none (or its page cannot be read, which is
    // traced as a broken bake).
    std::shared_ptr<const Sprite> Get(std::string_view inName);
    bool Contains(std::string_view inName) const { return layout.Find(inName) != nullptr; }

    void Flush() override;
    std::size_t LoadedCount() const override { return loaded.size(); }

private:
    std::string IndexPath() const;

    std::string folder;
    AtlasLayout layout;
    std::unordered_map<std::string, std::shared_ptr<const Sprite>> loaded;
};

}  // namespace brim
