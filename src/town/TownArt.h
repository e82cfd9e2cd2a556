#pragma once
// The small look-ups the town, its buildings, the tavern and the stables share: sprites by name from
// their atlases (names are always lower case), colours of the rules as colours of the screen, and the
// objects that carry a picture or a flip-book under a parent.

#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/Color.h"
#include "engine/scene/Color.h"
#include "ui/util/SceneColor.h"

namespace brim {

class GameObject;
class SpriteAnimator;
class SpriteRenderer;
struct Sprite;

namespace TownArt {

std::string Lower(std::string_view inText);
std::string Upper(std::string_view inText);
std::vector<std::string> Split(std::string_view inText, char inSeparator);
// From the atlas (lower-cased name); none while no bundle manager is installed or the picture is missing.
std::shared_ptr<const Sprite> Get(std::string_view inAtlas, std::string_view inName);
std::shared_ptr<const Sprite> NonAtlassed(std::string_view inName);
Color Hex(std::string_view inHex);

// A child "img_" + name showing the sprite at the local point and order.
SpriteRenderer& AddSpriteTo(GameObject& inParent, std::shared_ptr<const Sprite> inSprite, glm::vec3 inAt, int inOrder);
// A child showing nothing yet, with a flip-book on it, at the local point and order.
SpriteAnimator& AddAnimatedSpriteTo(GameObject& inParent, glm::vec3 inAt, int inOrder);

}  // namespace TownArt
}  // namespace brim
