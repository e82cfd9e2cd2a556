#pragma once
// Small helpers the trip's views share: the game's colour constants as scene colours (ToColor, from
// ui/util/SceneColor.h) and the shared materials whose values every user sees (the dissolve, the glow, the
// portals, the hue shift).

#include <memory>
#include <string_view>

#include "core/context/GameContext.h"
#include "engine/scene/Color.h"
#include "ui/util/SceneColor.h"

namespace brim {

class Material;
class Texture;

// The shared material of that name, writable: a value set here changes every sprite that draws with it.
// None when no registry is installed (a run without shaders).
std::shared_ptr<Material> SharedMaterial(std::string_view inName);

// A single picture (of the non-atlassed bundle) as a texture of its own that repeats across its edges,
// for a material that scrolls it. Made once per name, on the first call with something drawing; none
// before that or when the picture is missing.
std::shared_ptr<Texture> RepeatingTexture(std::string_view inName);

// What moves inside an open path portal ("path_portal"), for the path-portal material's "_PortalTex".
std::shared_ptr<Texture> PathPortalTexture();

// The cracks over the lord's prison at stage 1 (the first blow) to 4 (about to burst),
// "lords_prison_crack_1" to "_4", laid into the same material's "_PortalTex"; none outside 1 to 4.
std::shared_ptr<Texture> LordsPrisonTexture(int inStage);

}  // namespace brim
