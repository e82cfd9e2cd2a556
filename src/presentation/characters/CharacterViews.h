#pragma once
// Small helpers the character views share: the file in play (for looks that depend on it), pictures and
// shared materials by name, and (from ui/util/SceneColor.h) the conversions between the rules' colours and
// the renderer's.

#include <memory>
#include <string>
#include <string_view>

#include "core/util/Color.h"
#include "engine/scene/Color.h"
#include "ui/util/SceneColor.h"

namespace brim {

class Material;
struct Sprite;

namespace CharacterViews {

// The picture of that atlas; none when no bundle manager is installed or the name is missing (which the
// bundle manager records).
std::shared_ptr<const Sprite> GetSprite(const std::string& inAtlas, std::string_view inName);
// A shared material of the running game by name; none when no registry is installed.
std::shared_ptr<const Material> GetMaterial(std::string_view inName);
// The same material for writing its shared values (every user sees them); none without a registry.
std::shared_ptr<Material> GetSharedMaterial(std::string_view inName);
// Gives the plated-item material the platings' colour map (PlatingData::colorMapPixels) as "_ColorMap":
// its shader finds a plating's two colours there, at the columns the sprite's colour points to.
void ApplyPlatingColorMap(Material& ioMaterial);

inline constexpr std::string_view MAT_UNLIT_SPRITE = "matUnlitSprite";
inline constexpr std::string_view MAT_UNLIT_SPRITE_COLOR_OVERLAY = "matUnlitSpriteColorOverlay";
inline constexpr std::string_view MAT_GRAYSCALE = "matGrayscale";
inline constexpr std::string_view MAT_NEGATIVE = "matNegative";
inline constexpr std::string_view MAT_ENHANCED_ITEM = "matEnhancedItem";
inline constexpr std::string_view MAT_DISSOLVE = "matDissolve";
inline constexpr std::string_view MAT_CAMOUFLAGE = "matCamouflage";

}  // namespace CharacterViews
}  // namespace brim
