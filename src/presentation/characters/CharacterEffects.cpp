// The character's per-frame effects: the essence aura, tavern milling, the camouflage shimmer, sleep
// letters, the stun marks' shiver and sparkles. Each runs on its own timer, which fires when it passes
// its period and then starts again from nothing.
#include <numbers>

#include "core/context/GameContext.h"
#include "core/util/Chance.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "model/characters/CharacterData.h"
#include "presentation/ViewServices.h"
#include "presentation/characters/Character.h"
#include "presentation/characters/CharacterViews.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "ui/GameServices.h"

namespace brim {

namespace {
// At 60 frames a second one frame adds about 0.0167 s, short of this 0.0222 s, so the timer passes
// it on every second frame and the aura gives 30 sparks a second, not 45.
constexpr float ESSENCE_PERIOD = 1.f / 45.f;
constexpr int BIG_SPARK_EVERY = 15;
constexpr float SLEEP_LETTER_PERIOD = 2.f;
constexpr float STUN_JITTER_PERIOD = 1.f / 12.f;
constexpr float SPARKLE_PERIOD = 0.125f;

// Null before the game services are installed; each caller then returns without drawing, though
// its timer has already started over.
ScreenFXFactory* Effects() { return GameServices::IsInstalled() ? GameServices::Get().fxFactory : nullptr; }

// Adds the frame's time; true (and back to nothing) once the timer is past its period.
bool Fires(float& ioTimer, float inDeltaTime, float inPeriod) {
    ioTimer += inDeltaTime;
    if (ioTimer <= inPeriod) return false;
    // The overshoot is dropped, not carried over, so a long frame causes one firing and never a
    // burst to catch up.
    ioTimer = 0.f;
    return true;
}
}  // namespace

// One reading of the frame time serves all six effects. Each tests for itself whether it applies,
// so none depends on another having run.
void Character::Update() {
    const float dt = GetWorld().Time().deltaTime;
    UpdateEssenceAura(dt);
    UpdateMilling(dt);
    UpdateCamouflage(dt);
    UpdateSleepLetters(dt);
    UpdateStunJitter(dt);
    UpdateSparkles(dt);
}

void Character::UpdateEssenceAura(float inDeltaTime) {
    // The state is tested before the timer, so the timer stands still while the aura is off and
    // resumes from where it stopped. The null test must come first, since the rest read the
    // record.
    if (!data || data->dead() || lowPowerMode || !(data->heldEssence > 0 || data->tempered())) return;
    if (!Fires(essenceParticleSpawnTimer, inDeltaTime, ESSENCE_PERIOD)) return;
    ScreenFXFactory* effects = Effects();
    if (!effects) return;
    ++essenceParticlesSpawned;
    Random& dice = ViewServices::Dice();
    const glm::vec2 centre = GetCenterPosition();
    const float w = GetWidth(), h = GetHeight();
    // The spot falls in a box of 70% of the figure's size about its centre: a width of 1 gives x
    // from 0.35 left to 0.35 right.
    const glm::vec2 at{centre.x - 0.35f * w + dice.Range(0.f, 0.7f * w),
                       centre.y - 0.35f * h + dice.Range(0.f, 0.7f * h)};
    // Being tempered outranks held essence: a character with both gives red sparks, and the coin
    // is not flipped.
    const Color tint = data->tempered()
                           ? Color{1.f, 0.f, 0.f, 1.f}
                           : ToColor(FlipCoin(dice) ? GameContext::COLOR_ESSENCE_1 : GameContext::COLOR_ESSENCE_2);
    // The count was raised above, so sparks 1 to 14 are small rising ones and the 15th, 30th and
    // so on are big ones without a velocity.
    if (essenceParticlesSpawned % BIG_SPARK_EVERY != 0) {
        SpriteFX& spark = effects->RequestSpriteFX("particle");
        spark.SetTint(tint);
        spark.SetPosition(at);
        spark.SetVelocity(0.f, dice.Range(1.f, 2.f));
        spark.SetFade(1.3f);
        spark.SetScale(1.5f);
    } else {
        SpriteFX& spark = effects->RequestSpriteFX("sparkle_big_1");
        spark.SetTint(tint);
        spark.SetPosition(at);
        spark.SetAlpha(0.8f);
    }
}

void Character::UpdateMilling(float inDeltaTime) {
    if (!isMillingAround || !Fires(millTimer, inDeltaTime, millUpdateInterval)) return;
    // The timer has already started over here, so a firing during a glide is lost and the next
    // chance comes a full interval later.
    if (twnMilling.IsActive()) return;
    Random& dice = ViewServices::Dice();
    // Two rolls decide: about two firings in three do nothing, two in nine turn the figure about
    // and one in nine takes a step.
    if (!OneIn(3, dice)) return;
    if (OneIn(3, dice)) {
        // The target is measured from millOrigin, not from where the figure stands, so steps
        // cannot add up to a drift: it stays between 0.1 left and 0.2 right of that point.
        const float target = millOrigin.x - 0.1f + dice.Range(0.f, 0.3f);
        SetDirection(transform.Position().x < target ? 1 : -1);
        // The step glides, but the figure is drawn on whole screen pixels at every frame of it.
        twnMilling =
            Tween()
                .MoveOnScreenPixels(gameObject, {target, transform.Position().y}, 0.4f, &GameContext::canvasScaleFactor)
                .Ease(Ease::OUT_CUBIC)
                .OnComplete([this] {
                    // The callback writes through this, so the character must still exist when the
                    // glide completes.
                    twnMilling.Kill();
                    twnMilling = TweenRef();
                });
    } else {
        SetDirection(-direction);
    }
}

void Character::UpdateCamouflage(float inDeltaTime) {
    if (!isCamouflaged) return;
    camoAnimTime += inDeltaTime;
    // Subtracting pi keeps the overshoot, unlike Fires, so the phase runs on without losing time:
    // 3.15 becomes about 0.008.
    if (camoAnimTime > std::numbers::pi_v<float>) camoAnimTime -= std::numbers::pi_v<float>;
    if (auto camo = CharacterViews::GetSharedMaterial(CharacterViews::MAT_CAMOUFLAGE))
        camo->SetFloat("_AnimTime", camoAnimTime);
}

void Character::UpdateSleepLetters(float inDeltaTime) {
    if (!data || data->dead() || !data->HasStatusEffect(StatusEffectType::SLEEP)) return;
    if (!Fires(sleepZTimer, inDeltaTime, SLEEP_LETTER_PERIOD)) return;
    ScreenFXFactory* effects = Effects();
    if (!effects) return;
    TextFX& letter = effects->RequestTextFX("Z");
    letter.SetSize(2.5f);
    letter.SetFade(1.f);
    // The letter drifts away from the side the character faces: direction 1 gives -0.4 in x.
    letter.SetVelocity(-0.4f * static_cast<float>(direction), 0.2f);
    letter.SetPosition(GetCenterPosition() + glm::vec2(0.f, 0.2f));
    letter.SetShake(0.02f, 0.f, 1.f / 24.f, ShakeType::RANDOM);
}

void Character::UpdateStunJitter(float inDeltaTime) {
    if (!rendrStun1 || !Fires(stunFXTimer, inDeltaTime, STUN_JITTER_PERIOD)) return;
    // Steps alternate, so an even count moves the marks 0.01 left and an odd one brings them back;
    // after each pair they are where they began.
    const float step = stunFXCounter % 2 == 0 ? -0.01f : 0.01f;
    for (SpriteRenderer* mark : {rendrStun1, rendrStun2}) {
        if (!mark) continue;
        glm::vec3 at = mark->transform.LocalPosition();
        at.x += step;
        mark->transform.SetLocalPosition(at);
    }
    // Raised once per firing, after the loop, so both marks shift the same way together.
    ++stunFXCounter;
}

void Character::UpdateSparkles(float inDeltaTime) {
    if (!isGeneratingSparkles || !Fires(sparkleTimer, inDeltaTime, SPARKLE_PERIOD)) return;
    ScreenFXFactory* effects = Effects();
    if (!effects) return;
    SpriteFX& sparkle = effects->RequestSpriteFX("sparkle_big_1");
    sparkle.SetAlpha(0.8f);
    sparkle.SetScale(0.5f);
    // Parented to the character, the sparkle moves along with it, while the aura's sparks are left
    // behind in the world.
    sparkle.SetParent(&gameObject);
    sparkle.SetPositionRandomInsideOf({0.f, 0.3f}, 0.4f, 0.7f);
}

}  // namespace brim
