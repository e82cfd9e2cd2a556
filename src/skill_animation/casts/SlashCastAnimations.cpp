/*
 * Draws cuts and a brand straight onto the targets, with nothing travelling from the caster. A
 * cast plays its sound once, requests sprites for the targets it finds, and sets their place,
 * colour and fading through the reference it gets back. The four casts then call MoveBackAfter
 * with the same TimeMod-scaled times, outside the target loop, so a cast that finds no targets
 * still goes on to its end.
 */
#include "skill_animation/casts/SlashCastAnimations.h"

#include "model/characters/CharacterData.h"
#include "presentation/fx/SpriteFX.h"

namespace brim {

namespace {

constexpr Color kBlack{0.f, 0.f, 0.f, 1.f};
constexpr Color kRed{1.f, 0.f, 0.f, 1.f};
// Just in front of the backdrop, behind the shadows and the characters.
constexpr int BEHIND_THE_CHARACTERS = -9950;

}  // namespace

void BlackSlashAnimation::PlayMainAnimations() {
    PlaySFX("shing_2");
    for (Character* target : Targets()) {
        const glm::vec2 c = target->GetCenterPosition();
        SpriteFX& first = RequestFX("omnislash");
        first.SetPosition(c);
        first.SetTint(kBlack);
        first.SetScale(0.5f);
        first.SetConstantRotation(100.f);
        SpriteFX& second = RequestFX("omnislash");
        second.SetPosition(c);
        second.SetTint(kBlack);
        second.SetScale(0.5f);
        second.FlipX();
        second.SetConstantRotation(-100.f);
    }
    MoveBackAfter(0.35f * TimeMod(), 0.1f * TimeMod());
}

void DarkSlashAnimation::PlayMainAnimations() {
    PlaySFX("dark_slash");
    for (Character* target : Targets()) {
        SpriteFX& cut = RequestFX("slash_x");
        cut.SetPosition(target->GetCenterPosition());
        cut.SetOrderInLayer(6003);
        cut.SetShake(0.04f, 0.03f, 1.f / 30.f, ShakeType::RANDOM);
        cut.SetPostAnimationFade(5.f);
        // The smoke rises from where the target stands by then.
        After(0.1f, [hit = Handle<Character>(target)] {
            // The lambda holds a handle, not the raw pointer, because the target may be gone a
            // tenth of a second later. Get() then gives null and no smoke is made.
            if (Character* struck = hit.Get()) SpawnSmokeAt(struck->GetCenterPosition());
        });
    }
    MoveBackAfter(0.35f * TimeMod(), 0.1f * TimeMod());
}

void DarkSlashAnimation::SpawnSmokeAt(glm::vec2 inAt) {
    for (int i = 0; i < 10; ++i) RequestFX("smoke_poof").SetPositionRandomInsideOf(inAt, 0.4f, 0.4f);
}

void ForkSlashAnimation::PlayMainAnimations() {
    PlaySFX("scratch");
    const Character* source = Source();
    // A caster that is missing or has no data counts as an ordinary one and gets three tines.
    const bool fourTines = source && source->data && source->data->id() == "hamnibal";
    for (Character* target : Targets()) {
        const glm::vec2 c = target->GetCenterPosition();
        // The extra tine must stay last, since the break ends the loop for other casters: they get
        // 0, 0.1 and -0.1 and stop at -0.2. The limit of -0.15 lies between the last two offsets,
        // so no exact float comparison is needed.
        for (float dy : {0.f, 0.1f, -0.1f, -0.2f}) {
            if (dy < -0.15f && !fourTines) break;
            SpriteFX& slash = RequestFX("slash_horizontal_med");
            slash.SetPosition(c + glm::vec2(0.f, dy));
            slash.SetPostAnimationFade(5.f);
        }
    }
    MoveBackAfter(0.35f * TimeMod(), 0.1f * TimeMod());
}

void MarkAnimation::PlayMainAnimations() {
    PlaySFX("mark");
    SpriteFX& flush = ScreenOverlay();
    flush.SetOrderInLayer(BEHIND_THE_CHARACTERS);
    flush.SetFade(0.8f);
    flush.SetTint(kRed);
    flush.SetShake(0.04f, 0.03f, 1.f / 30.f, ShakeType::X_AXIS);
    flush.SetConstantScaling(1.f);
    for (Character* target : Targets()) {
        SpriteFX& brand = RequestFX("mark");
        brand.SetPosition(target->GetCenterPosition());
        brand.SetPostAnimationFade(5.f);
    }
    MoveBackAfter(0.35f * TimeMod(), 0.1f * TimeMod());
}

}  // namespace brim
