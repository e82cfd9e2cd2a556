#include "presentation/backdrop/LordsPrison.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/assets/BundleManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "presentation/RenderOrder.h"
#include "presentation/ViewServices.h"
#include "presentation/backdrop/ViewColors.h"

namespace brim {

void LordsPrison::Awake() {
    GameObject& base = gameObject.AddChild("prison_base");
    sprBase = &base.AddComponent<SpriteRenderer>();
    sprBase->SetSprite(ViewServices::Bundles().Get("adventure", "lords_prison"));
    sprBase->SetSortingOrder(RenderOrder::ADVENTURE_CHARACTER_RANGE.max + 5);
    GameObject& inside = gameObject.AddChild("prison_inside");
    sprInside = &inside.AddComponent<SpriteRenderer>();
    sprInside->SetSprite(ViewServices::Bundles().Get("adventure", "lords_prison_mask"));
    sprInside->SetSortingOrder(RenderOrder::ADVENTURE_CHARACTER_RANGE.max + 6);
    sprInside->SetMaterial(SharedMaterial("matPathPortal"));
    sprInside->SetColor(Color{1.f, 1.f, 1.f, 0.7f});
}

void LordsPrison::SetScale(float inScale) {
    outerScale = inScale;
    transform.SetLocalScale(outerScale);
}

void LordsPrison::FadeIn() {
    sprBase->SetColor(Color{1.f, 1.f, 1.f, 0.f});
    sprInside->SetColor(Color{1.f, 1.f, 1.f, 0.f});
    Tween().DelayedCall(0.01f, [this] {
        Tween().Fade(*sprBase, 1.f, 3.f);
        Tween().Fade(*sprInside, 0.7f, 3.f);
    });
}

void LordsPrison::SetShatterState(int inNum) {
    shatterState = std::clamp(inNum, 1, 4);
    const std::string name = shatterState == 1 ? "lords_prison" : "lords_prison_crack_" + std::to_string(shatterState);
    if (auto cracked = ViewServices::Bundles().Get("adventure", name)) sprBase->SetSprite(cracked);
    pulsePeriod = 1.2f / static_cast<float>(shatterState);
}

void LordsPrison::Update() {
    const float dt = GetWorld().Time().deltaTime;
    outerScale = std::max(0.f, outerScale + scaleSpeed * dt);
    pulseTimer += dt;
    const float pulse = 1.f + PULSE_AMOUNT * std::sin(pulseTimer / pulsePeriod * 2.f * std::numbers::pi_v<float>);
    transform.SetLocalScale(outerScale * pulse);
}

}  // namespace brim
