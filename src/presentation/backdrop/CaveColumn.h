#pragma once
// The cavern's stone column, placed twice by the backdrop, with the two small pieces that make it look
// torchlit: ShaderColorSwapper recolours the column's stone tones into warm firelight through a lookup
// texture shared by every column, and TorchSpoofer moves a fake light in and out a little to make the
// light flicker on the column's lit shader.

#include <array>
#include <glm/vec2.hpp>
#include <memory>
#include <string_view>

#include "engine/scene/Component.h"

namespace brim {

class GameObject;
class Material;
class SpriteRenderer;
class Texture;

class ShaderColorSwapper : public Component {
public:
    // Each stone tone of the column's art (by its red value) and the firelit colour that replaces it.
    struct Swap {
        std::string_view oldColor;
        std::string_view newColor;
    };
    static constexpr std::array<Swap, 7> SWAPS = {{{"7faba9", "ffffff"},
                                                   {"6d8982", "ffeb8c"},
                                                   {"5b6a65", "ff8133"},
                                                   {"484c4d", "eb3529"},
                                                   {"2d3233", "77363f"},
                                                   {"232329", "672f37"},
                                                   {"353549", "37191d"}}};

    SpriteRenderer* sprColumn = nullptr;

    // The 256 texels of the lookup, RGBA bytes: clear except where a tone is swapped.
    static const std::array<std::uint8_t, 256 * 4>& SwapTexels();
    // Writes newColor at the texel of oldColor's red value.
    static void SetSwapColor(std::array<std::uint8_t, 256 * 4>& ioTexels, std::string_view inOldColor,
                             std::string_view inNewColor);

protected:
    void Start() override;
};

class TorchSpoofer : public Component {
public:
    SpriteRenderer* sprColumn = nullptr;
    int glowDirection = 1;
    float minZ = -0.43f;
    float maxZ = -0.28f;
    GameObject* fakeLight = nullptr;
    float timer = 0.f;
    float timerDelay = 0.125f;

protected:
    void Awake() override;
    void Update() override;
};

class CaveColumn : public Component {
public:
    SpriteRenderer* sprColumn = nullptr;
    static CaveColumn& Create(GameObject& inParent, glm::vec2 inLocalPosition);
};

}  // namespace brim
