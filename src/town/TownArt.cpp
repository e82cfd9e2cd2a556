/*
 * Turns names and colour strings into what the town's views draw, and builds the child objects
 * that show it. Both sprite look-ups lower-case the name and then ask the bundle manager, so an id
 * may be passed in upper case. Without a manager they give null, which AddSpriteTo accepts.
 * AddAnimatedSpriteTo builds on AddSpriteTo and puts the animator on the same object as the
 * renderer.
 */
#include "town/TownArt.h"

#include <algorithm>

#include "engine/assets/BundleManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "presentation/anim/SpriteAnimator.h"
#include "ui/GameServices.h"
#include "ui/util/SceneUtils.h"

namespace brim::TownArt {

std::string Lower(std::string_view inText) {
    std::string lower(inText);
    // The lambda takes unsigned char because std::tolower is undefined for the negative values a
    // plain char can hold.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

std::string Upper(std::string_view inText) {
    std::string upper(inText);
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    return upper;
}

// Empty pieces are kept: "a,,b" split at ',' gives "a", "" and "b", and an empty text gives one
// empty piece, so the result has at least one entry.
std::vector<std::string> Split(std::string_view inText, char inSeparator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = inText.find(inSeparator, start);
        pieces.emplace_back(inText.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return pieces;
        start = at + 1;
    }
}

std::shared_ptr<const Sprite> Get(std::string_view inAtlas, std::string_view inName) {
    if (!GameServices::IsInstalled() || !GameServices::Get().bundleManager) return nullptr;
    return GameServices::Get().bundleManager->Get(std::string(inAtlas), Lower(inName));
}

std::shared_ptr<const Sprite> NonAtlassed(std::string_view inName) {
    if (!GameServices::IsInstalled() || !GameServices::Get().bundleManager) return nullptr;
    return GameServices::Get().bundleManager->GetNonAtlassedSprite(Lower(inName));
}

Color Hex(std::string_view inHex) { return ToColor(HexToColor(inHex)); }

SpriteRenderer& AddSpriteTo(GameObject& inParent, std::shared_ptr<const Sprite> inSprite, glm::vec3 inAt, int inOrder) {
    // The name has to be read before the sprite is moved into the renderer below; a null sprite
    // leaves just "img_".
    GameObject& object = inParent.AddChild("img_" + (inSprite ? inSprite->name : std::string()));
    object.SetLayer(inParent.Layer());
    object.transform.SetLocalPosition(inAt);
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.SetSprite(std::move(inSprite));
    renderer.SetSortingOrder(inOrder);
    return renderer;
}

SpriteAnimator& AddAnimatedSpriteTo(GameObject& inParent, glm::vec3 inAt, int inOrder) {
    SpriteRenderer& renderer = AddSpriteTo(inParent, Utils::GetInvisibleSprite(), inAt, inOrder);
    return renderer.gameObject.AddComponent<SpriteAnimator>();
}

}  // namespace brim::TownArt
