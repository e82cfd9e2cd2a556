/*
 * Plays the claw casts: a sound, three overlapping marks, a short wait, then the source moves
 * back. The smaller claws take sound and tint from members that the derived constructors
 * overwrite, while the mega claw chooses its look from SkillId(). Both request the wait even when
 * there is nobody to hit, so the step still ends.
 */
#include "skill_animation/casts/ClawAnimations.h"

#include <utility>

#include "core/util/Color.h"
#include "presentation/backdrop/ViewColors.h"
#include "presentation/fx/SpriteFX.h"

namespace brim {

namespace {

constexpr float CLAW_FADE = 5.f;

}  // namespace

ClawAnimation::ClawAnimation(std::string inSkillId)
    : CastAnimator(std::move(inSkillId)), preferredTintColor(ToColor(HexToColor("ffbc1b"))) {}

// The base constructor has already set the default sound and tint, so these assignments have to
// come in the body, after it.
PhysClawAnimation::PhysClawAnimation() : ClawAnimation("PHYS_CLAW") {
    preferredSoundFX = "scratch_echo";
    preferredTintColor = Color{0.f, 0.f, 0.f, 1.f};
}

PhantasmalClawAnimation::PhantasmalClawAnimation() : ClawAnimation("PHANTASMAL_CLAW") {
    preferredSoundFX = "mega_claw";
    preferredTintColor = ToColor(HexToColor("1bffec"));
}

void ClawAnimation::PlayMainAnimations() {
    PlaySFX(preferredSoundFX);
    for (Character* target : Targets()) {
        const glm::vec2 c = target->GetCenterPosition();
        for (float dx : {0.f, 0.1f, -0.1f}) {
            SpriteFX& claw = RequestFX("claw");
            claw.SetPosition(c + glm::vec2(dx, 0.f));
            claw.SetPostAnimationFade(CLAW_FADE);
            claw.SetTint(preferredTintColor);
        }
    }
    // The echoing rake hangs in the air a while longer.
    const float linger = SkillId() == "PHYS_CLAW" ? 0.525f : 0.35f;
    // Both waits scale with TimeMod(). At a TimeMod() of 1 the step back starts after 0.45
    // seconds, or 0.625 for PHYS_CLAW.
    MoveBackAfter(linger * TimeMod(), 0.1f * TimeMod());
}

void MegaClawAnimation::PlayMainAnimations() {
    const bool dark = SkillId() == "DARK_MEGA_CLAW";
    PlaySFX(dark ? "dark_claw" : "mega_claw");
    if (Character* first = FirstTarget()) {
        // The claws are drawn tearing at a foe on the left; a foe on the right gets them mirrored.
        const bool right = TargetIsToTheRightOfSource(*first);
        // The target only picks the side. The marks go to fixed field positions, so on the right
        // they land at x 1.8, 2.0 and 1.6.
        const float x0 = right ? 1.8f : -1.8f;
        for (float dx : {0.f, 0.2f, -0.2f}) {
            SpriteFX& claw = RequestFX("mega_claw");
            claw.SetPosition({x0 + dx, -0.3f});
            claw.SetPostAnimationFade(CLAW_FADE);
            if (right) claw.FlipX();
            if (dark) {
                claw.SetTint(Color{1.f, 0.f, 1.f, 1.f});
                claw.SetShake(0.04f, 0.f, 1.f / 24.f, ShakeType::RANDOM);
            }
        }
    }
    MoveBackAfter(0.35f * TimeMod(), 0.1f * TimeMod());
}

}  // namespace brim
