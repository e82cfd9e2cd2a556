/*
 * Builds the prison from a cage and a cracked sphere and makes the whole pulse. wholePortalScale
 * is the size the pulse works from: SetScale and the slow drift change it, and Update multiplies
 * it by the current entry of PULSE_SCALES. SetShatterState picks both the cracks and the pace of
 * the pulse.
 */
#include "presentation/backdrop/LordsPrison.h"

#include <string>
#include <utility>

#include "engine/assets/BundleManager.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "presentation/RenderOrder.h"
#include "presentation/ViewServices.h"
#include "presentation/backdrop/ViewColors.h"

namespace brim {

std::shared_ptr<const Sprite> RandomPrisonShard() {
    return ViewServices::Bundles().Get("adventure",
                                       "lords_prison_shard_" + std::to_string(ViewServices::Dice().Range(1, 4)));
}

void LordsPrison::Awake() {
    GameObject& base = gameObject.AddChild("prison_base");
    sprBase = &base.AddComponent<SpriteRenderer>();
    sprBase->SetSprite(ViewServices::Bundles().Get("adventure", "lords_prison"));
    // Both orders lie just above the characters' range, the sphere one step after the cage.
    sprBase->SetSortingOrder(RenderOrder::ADVENTURE_CHARACTER_RANGE.max + 5);
    GameObject& inside = gameObject.AddChild("prison_inside");
    sprInside = &inside.AddComponent<SpriteRenderer>();
    sprInside->SetSprite(ViewServices::Bundles().Get("adventure", "lords_prison_mask"));
    sprInside->SetSortingOrder(RenderOrder::ADVENTURE_CHARACTER_RANGE.max + 6);
    // The sphere shows the cracks through the shared path-portal material, rippled a little and set so
    // that the first blow lands near its middle; the ripple and the shift are this renderer's own.
    if (auto material = SharedMaterial("matPathPortal")) {
        material->SetFloat("_TextureShrink", TEXTURE_SHRINK);
        sprInside->SetMaterial(std::move(material));
    }
    sprInside->Properties().SetFloat("_WaveStrength", WAVE_STRENGTH);
    sprInside->Properties().SetFloat("_PortalOffsetX", PORTAL_OFFSET_X);
    sprInside->Properties().SetFloat("_PortalOffsetY", PORTAL_OFFSET_Y);
    // Needs sprInside for nothing, but sets the first cracks and a pulseDelay of 1/6 s before the
    // first Update.
    SetShatterState(1);
    innerPortalAlpha = INNER_PORTAL_ALPHA;
    sprInside->SetColor(Color{1.f, 1.f, 1.f, innerPortalAlpha});
    isPulsing = true;
    pulseIndex = 0;
    pulseTimer = 0.f;
}

void LordsPrison::SetScale(float inScale) {
    // Shows the plain scale at once, whatever the pulse phase; the next step applies its factor
    // again, so 0.5 becomes 0.44 at the 0.88 step.
    wholePortalScale = inScale;
    transform.SetLocalScale(glm::vec3(inScale, inScale, 1.f));
}

void LordsPrison::FadeIn() {
    innerPortalAlpha = INNER_PORTAL_ALPHA;
    // Both parts turn clear right away, so nothing shows before the delayed fades start. The cage
    // ends opaque and the sphere at innerPortalAlpha, which is read when the delayed call runs.
    sprBase->SetColor(Color{1.f, 1.f, 1.f, 0.f});
    sprInside->SetColor(Color{1.f, 1.f, 1.f, 0.f});
    Tween().DelayedCall(0.01f, [this] {
        Tween().Fade(*sprBase, 1.f, 3.f);
        Tween().Fade(*sprInside, innerPortalAlpha, 3.f);
    });
}

void LordsPrison::SetShatterState(int inNum) {
    // The cracks are the shared material's, so every sphere drawn with it shows the same stage.
    if (inNum >= 1 && inNum <= 4)
        if (auto material = SharedMaterial("matPathPortal"))
            if (auto cracks = LordsPrisonTexture(inNum)) material->SetTexture("_PortalTex", std::move(cracks));
    // Stage 2 gives 0.75 / 6 = 1/8 s. This runs for any number, so keep to 1 to 4: a 5 would leave
    // the cracks alone but make the delay 0, a pulse step every frame.
    pulseDelay = (1.25f - 0.25f * static_cast<float>(inNum)) / 6.f;
}

void LordsPrison::Update() {
    const float dt = GetWorld().Time().deltaTime;
    if (isPulsing) {
        pulseTimer += dt;
        if (pulseTimer >= pulseDelay) {
            pulseTimer = 0.f;
            // Wraps from the sixth factor to the first, so a full pulse takes 1 s at stage 1 and
            // 0.25 s at stage 4.
            pulseIndex = (pulseIndex + 1) % static_cast<int>(PULSE_SCALES.size());
            const float scale = PULSE_SCALES[static_cast<std::size_t>(pulseIndex)] * wholePortalScale;
            transform.SetLocalScale(glm::vec3(scale, scale, 1.f));
        }
    }
    // The drift lasts until wholePortalScaleAugment is 0 again; SetScale replaces the size but
    // does not stop it.
    if (wholePortalScaleAugment != 0.f) wholePortalScale += dt * wholePortalScaleAugment;
}

}  // namespace brim
