/*
 * Assembles a cavern column that looks lit by a flickering torch. CaveColumn::Create puts the
 * sprite renderer and both helpers on one child object and hands them the same renderer.
 * ShaderColorSwapper gives it the lookup texture once, in Start, while TorchSpoofer keeps moving a
 * child object and passing its world position to the shader.
 */
#include "presentation/backdrop/CaveColumn.h"

#include "base/Trace.h"
#include "core/util/Color.h"
#include "engine/assets/BundleManager.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "presentation/ViewServices.h"
#include "presentation/backdrop/ViewColors.h"

namespace brim {

namespace {

// Takes capitals too, as | 0x20 makes them small: "7f" gives 7 * 16 + 15 = 127. The string must
// hold bare hex digits, without a leading #, up to inAt + 1.
int HexByte(std::string_view inHex, std::size_t inAt) {
    auto digit = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
    return digit(inHex[inAt]) * 16 + digit(inHex[inAt + 1]);
}

}  // namespace

void ShaderColorSwapper::SetSwapColor(std::array<std::uint8_t, 256 * 4>& ioTexels, std::string_view inOldColor,
                                      std::string_view inNewColor) {
    // Four bytes per texel: "7faba9" has red 127, so its new colour starts at byte 508. Two old
    // tones with the same red would overwrite each other.
    const auto texel = static_cast<std::size_t>(HexByte(inOldColor, 0)) * 4;
    ioTexels[texel] = static_cast<std::uint8_t>(HexByte(inNewColor, 0));
    ioTexels[texel + 1] = static_cast<std::uint8_t>(HexByte(inNewColor, 2));
    ioTexels[texel + 2] = static_cast<std::uint8_t>(HexByte(inNewColor, 4));
    ioTexels[texel + 3] = 255;
}

const std::array<std::uint8_t, 256 * 4>& ShaderColorSwapper::SwapTexels() {
    static const std::array<std::uint8_t, 256 * 4> texels = [] {
        std::array<std::uint8_t, 256 * 4> made{};
        for (const Swap& swap : SWAPS) SetSwapColor(made, swap.oldColor, swap.newColor);
        return made;
    }();
    return texels;
}

void ShaderColorSwapper::Start() {
    // One lookup texture for every column of the process; it needs something that draws.
    static std::shared_ptr<Texture> swapTex;
    // Without a renderer swapTex stays null, and the next column to start tries again.
    if (!swapTex && Renderer::Current()) {
        Trace::Write("making new swap tex for columns");
        swapTex = Texture::FromPixels(256, 1, SwapTexels(),
                                      TextureOptions{.filter = TextureFilter::CRISP, .premultiply = false});
    }
    if (swapTex && sprColumn) sprColumn->Properties().SetTexture("_SwapTex", swapTex);
}

void TorchSpoofer::Awake() {
    fakeLight = &gameObject.AddChild("fake light");
    fakeLight->transform.SetLocalPosition(glm::vec3(0.f, -0.65f, -0.355f));
}

void TorchSpoofer::Update() {
    timer += GetWorld().Time().deltaTime;
    if (timer > timerDelay) {
        // Restarting from zero gives one step at most per frame, however long the frame was.
        timer = 0.f;
        glm::vec3 local = fakeLight->transform.LocalPosition();
        local.z += (0.05f + ViewServices::Dice().Range(0.f, 0.03f)) * static_cast<float>(glowDirection);
        fakeLight->transform.SetLocalPosition(local);
    }
    if (sprColumn) {
        const glm::vec3 world = fakeLight->transform.Position();
        sprColumn->Properties().SetVector("_WorldLightPos", glm::vec4(world, 0.f));
    }
    const float z = fakeLight->transform.LocalPosition().z;
    // A step may overshoot: from -0.29, 0.08 leads to -0.21. A step back of 0.05 is still beyond
    // maxZ at -0.26, and testing glowDirection keeps the light from turning outward again.
    if (glowDirection == -1 && z < minZ)
        glowDirection = 1;
    else if (glowDirection == 1 && z > maxZ)
        glowDirection = -1;
}

CaveColumn& CaveColumn::Create(GameObject& inParent, glm::vec2 inLocalPosition) {
    GameObject& object = inParent.AddChild("cave_column");
    object.transform.SetLocalPosition(inLocalPosition);
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.SetSprite(ViewServices::Bundles().Get("adventure", "cave_column"));
    renderer.SetMaterial(SharedMaterial("matColumnColorSwap"));
    auto& column = object.AddComponent<CaveColumn>();
    column.sprColumn = &renderer;
    object.AddComponent<ShaderColorSwapper>().sprColumn = &renderer;
    object.AddComponent<TorchSpoofer>().sprColumn = &renderer;
    return column;
}

}  // namespace brim
