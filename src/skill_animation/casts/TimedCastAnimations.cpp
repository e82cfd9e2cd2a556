/*
 * Runs spells as small timelines: PlayMainAnimations, or the heal's startup step, queues delayed
 * calls with After, and these place notes, drops, flashes or sparks when they come due. Nothing
 * waits for an effect to finish; the step ends on a timer of its own, so the delays must be kept
 * in proportion by hand. The later callbacks look up the caster or target again and do nothing if
 * it is gone, while the timeline runs on to its end.
 */
#include "skill_animation/casts/TimedCastAnimations.h"

#include "core/context/GameContext.h"
#include "model/characters/CharacterData.h"
#include "presentation/backdrop/ViewColors.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "presentation/fx/SpriteFX.h"
#include "skill_animation/projectiles/MeteorAnimation.h"
#include "ui/GameServices.h"
#include "ui/screens/TransitionController.h"

namespace brim {

namespace {

constexpr Color kGreen{0.f, 1.f, 0.f, 1.f};
constexpr Color kMagenta{1.f, 0.f, 1.f, 1.f};

}  // namespace

// ---- Doots

void DootsAnimation::PlayMainAnimations() {
    PlaySFX("doot");
    // The pictures are fetched once and the delayed lambdas copy the shared pointers, which keeps
    // each sprite alive until its note is made. The first picture serves twice, at 0 and at 0.9
    // seconds.
    auto first = Picture("core", "fx_music_note_1");
    auto second = Picture("core", "fx_music_note_2");
    auto third = Picture("core", "fx_music_note_3");
    CreateMusicNote(first);
    After(0.35f, [this, second] { CreateMusicNote(second); });
    After(0.55f, [this, third] { CreateMusicNote(third); });
    After(0.9f, [this, first] { CreateMusicNote(first); });
    // The notes keep fixed times, the last at 0.9 seconds, and only the tail after the first
    // second scales. At a TimeMod() of 1 the caster turns back at 1.15 seconds. TimeMod() is read
    // when the inner timer is set, not at the start.
    After(1.f, [this] { After(0.15f * TimeMod(), [this] { MoveSourceBackToOriginThenCompleteCurrentStep(); }); });
}

void DootsAnimation::CreateMusicNote(std::shared_ptr<const Sprite> inSprNote) {
    Character* source = Source();
    if (!source) return;
    const float vx = RandomIn(0.5f, 0.7f);
    const float vy = RandomIn(0.3f, 0.5f);
    // The direction multiplies both the sideways speed and the starting offset, so a note appears
    // in front of the caster and drifts further that way whichever side it faces.
    const float f = static_cast<float>(source->direction);
    SpriteFX& note = RequestFX("custom_sprite");
    note.SetSprite(std::move(inSprNote));
    note.SetFade(0.9f);
    note.SetVelocity(vx * f, vy);
    note.SetPosition(source->GetCenterPosition() + glm::vec2(f * 0.3f, 0.2f));
    note.SetShake(0.02f, 0.f, 1.f / 24.f, ShakeType::RANDOM);
}

// ---- Lick

void LickAnimation::PlayMainAnimations() {
    PlaySFX("slurp");
    if (Character* target = FirstTarget()) {
        SpriteFX& tongue = RequestFX("tongue");
        tongue.SetPosition(target->GetCenterPosition());
        tongue.SetShake(0.03f, 0.03f, 1.f / 30.f, ShakeType::RANDOM);
        // The tongue is drawn licking a target on the left.
        if (TargetIsToTheRightOfSource(*target)) tongue.FlipX();
    }
    // The five drops fall between 0 and 0.4 seconds, with the spray at 0.2 among them. The return
    // below comes at 0.35 + 0.15 = 0.5 seconds, after the last drop has been spawned.
    for (float at : {0.f, 0.1f, 0.2f, 0.3f, 0.4f}) After(at, [this] { SpawnDroplet(); });
    After(0.2f, [this] { MakeSalivaSpray(); });
    After(0.35f, [this] { After(0.15f, [this] { MoveSourceBackToOriginThenCompleteCurrentStep(); }); });
}

void LickAnimation::SpawnDroplet() {
    // The drops fall from wherever the target stands by then.
    Character* target = FirstTarget();
    if (!target) return;
    SpriteFX& drop = RequestFX("droplet");
    drop.SetTint(ToColor(GameContext::COLOR_LIGHT_BLUE));
    drop.SetPositionRandomInsideOf(target->GetCenterPosition(), 0.4f, 0.4f);
    drop.SetFade(2.f);
    drop.SetVelocity(0.f, -0.5f);
}

void LickAnimation::MakeSalivaSpray() {
    if (Character* target = FirstTarget())
        Fx().RequestParticleBurst("particle", target->GetCenterPosition(), 20, 1.f, Color::White());
}

// ---- Deadly glare

void DeadlyGlareAnimation::PlayMainAnimations() {
    PlaySFX("powerup_1");
    // Where the eyes are depends on whose they are; a glare from anyone else shows none.
    if (Character* source = Source(); source && source->data) {
        const std::string& who = source->data->id();
        const float f = static_cast<float>(source->direction);
        if (who == "gorgon") {
            // Both lasers sit at the same height, and their sideways offsets turn with the
            // caster's direction. They flicker with different settings, so they do not pulse as
            // one.
            RequestFX("eye_laser")
                .SetPosition(source->GetCenterPosition() + glm::vec2(f * 1.f, 0.52f))
                .SetFlicker(1.f, 0.6f, 0.05f);
            RequestFX("eye_laser")
                .SetPosition(source->GetCenterPosition() + glm::vec2(f * 0.7f, 0.52f))
                .SetFlicker(1.f, 0.2f, 0.03f);
        } else if (who == "sludge_serpent") {
            SpriteFX& eye = RequestFX("eye_laser");
            eye.SetPosition(source->GetCenterPosition() + glm::vec2(-0.17f, 0.43f));
            eye.SetFlicker(1.f, 0.6f, 0.05f);
            eye.SetTint(kGreen);
        }
    }
    // Set outside the checks above, so a caster without eye effects, or no caster at all, still
    // reaches the glare after the same 0.8 seconds.
    After(0.8f, [this] { OnPowerupComplete(); });
}

void DeadlyGlareAnimation::OnPowerupComplete() {
    PlaySFX("glare");
    SpriteFX& shudder = ScreenOverlay();
    shudder.SetFade(0.2f);
    shudder.SetAlpha(0.4f);
    shudder.SetScale(1.02f);
    shudder.SetShake(0.04f, 0.03f, 1.f / 30.f, ShakeType::RANDOM);
    // The flash is a courtesy the player may decline; the glare's timing is the same either way.
    if (GameServices::IsInstalled())
        if (TransitionController* covers = GameServices::Get().transitionController; covers && ScreenFlashesAllowed())
            covers->FadeFromWhite(false, 0.2f, 0.6f);
    MoveSourceBackToOriginThenCompleteCurrentStep();
}

// ---- Heal

void HealAnimation::PlayStartupAnimations() {
    if (Character* target = FirstTarget()) {
        const glm::vec2 c = target->GetCenterPosition();
        const float y = c.y + 0.3f;
        // Thirty sparks in a quick patter, their places drawn now.
        float at = 0.f;
        // A spark is scheduled before the delay grows, so the first comes at once and the last
        // after 29 steps: 29 * 0.015 = 0.435 seconds at a TimeMod() of 1. The spot is captured by
        // value, so the rain stays where the target stood at the start, even if the target moves.
        for (int k = 0; k < 30; ++k) {
            const glm::vec2 spot{c.x + RandomIn(-0.25f, 0.25f), y};
            After(at, [this, spot] { PlaceParticleAt(spot); });
            at += 0.015f * TimeMod();
        }
    }
    // Called even when there is no target, because this is what completes the startup step and
    // lets the main animation follow.
    SourcePlaysCastAnimThenCompletesCurrentStep();
}

void HealAnimation::PlaceParticleAt(glm::vec2 inPos) {
    SpriteFX& spark = RequestFX("clink_2");
    // The colour hangs on the skill id given to the constructor: only "CLEANSE" turns the sparks
    // magenta, and other ids get green.
    spark.SetTint(SkillId() == "CLEANSE" ? kMagenta : kGreen);
    spark.SetVelocity(0.f, -1.5f);
    spark.SetPosition(inPos);
    spark.SetOrderInLayer(6000);
}

void HealAnimation::PlayMainAnimations() {
    PlaySFX("heal");
    After(0.4f * TimeMod(), [this] { MoveSourceBackToOriginThenCompleteCurrentStep(); });
}

}  // namespace brim
