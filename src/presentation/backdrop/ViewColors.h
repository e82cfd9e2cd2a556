#pragma once
// Small helpers the trip's views share: the game's colour constants as scene colours, and the shared
// materials whose values every user sees (the dissolve, the glow, the portals, the hue shift).

#include <memory>
#include <string_view>

#include "core/context/GameContext.h"
#include "engine/scene/Color.h"

namespace brim {

class Material;
class Texture;

constexpr Color ToColor(Rgba inColor) { return Color{inColor.r, inColor.g, inColor.b, inColor.a}; }
constexpr Color WithAlpha(Rgba inColor, float inAlpha) { return Color{inColor.r, inColor.g, inColor.b, inAlpha}; }

// The shared material of that name, writable: a value set here changes every sprite that draws with it.
// None when no registry is installed (a run without shaders).
std::shared_ptr<Material> SharedMaterial(std::string_view inName);

// The picture that moves inside an open path portal ("path_portal" of the single pictures), as a texture
// of its own that repeats across its edges, for the path-portal material's "_PortalTex". Made once, on
// the first call with something drawing; none before that or when the picture is missing.
std::shared_ptr<Texture> PathPortalTexture();

}  // namespace brim
