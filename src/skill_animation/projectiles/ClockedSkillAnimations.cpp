/*
 * Runs two skill animations whose length is set mainly by timers. The first drops shards and
 * meteors, takes the removal of one meteor as the impact of them all, then lets a routine scatter
 * explosions until a three-second timer stops it. The second streams digits from a routine until a
 * timer stops it, then shows the rolled number and its closing effect on two further timers. Both
 * routines loop without an end of their own, so each is stopped by its finishing method or by
 * RemoveProps.
 */
#include "skill_animation/projectiles/ClockedSkillAnimations.h"

#include <string>

#include "adventure/skills/Skill.h"
#include "adventure/skills/rules/WrongNumber.h"
#include "presentation/ViewServices.h"
#include "presentation/backdrop/LordsPrison.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "skill_animation/projectiles/MeteorAnimation.h"
#include "ui/GameServices.h"
#include "ui/IScreenShaker.h"
#include "ui/screens/TransitionController.h"

namespace brim {

namespace {

constexpr Color kBlack{0.f, 0.f, 0.f, 1.f};

// Null when the services are not installed or hold no controller, so callers must check.
TransitionController* Covers() {
    return GameServices::IsInstalled() ? GameServices::Get().transitionController : nullptr;
}

}  // namespace

// ---- Armageddon

void ArmageddonAnimation::PlayStartupAnimations() {
    // Cleared at each start, so BehaveAsIntroCutsceneVersion takes hold only if it is called after
    // this and before the impact.
    isIntroCutsceneVersion = false;
    SourcePlaysCastAnimThenCompletesCurrentStep();
}

void ArmageddonAnimation::PlayMainAnimations() {
    PlaySFX("oblivion_main");
    Random& dice = ViewServices::Dice();
    // Takes away shards still held from an earlier run before the list is filled again.
    RemoveShards();
    for (int i = 0; i < 100; ++i) {
        SpriteFX& shard = RequestFX("custom_sprite");
        shard.SetSprite(RandomPrisonShard());
        shard.SetConstantRotation(static_cast<float>(dice.Range(20, 50)));
        shard.SetPositionRandomInsideOf({0.f, 0.f}, 7.f, 4.f);
        shard.FadeIn(1.f);
        shard.SetVelocity(0.f, dice.Range(-0.15f, -0.1f));
        fxShards.emplace_back(&shard);
    }
    // Seven meteors at x -3 to 3 fall from y 2 to y -1: three units at speed 1, hence three
    // seconds.
    for (int x = -3; x <= 3; ++x) {
        SpriteFX& meteor = RequestFX("meteor");
        meteor.SetTint(kBlack).SetPosition({static_cast<float>(x), 2.f});
        // The fall keeps its three seconds at every speed of the trip.
        meteor.SendToTarget({static_cast<float>(x), -1.f}, 1.f, false);
        // They share distance and speed, so the leftmost speaks for the row. Connecting each one
        // would run the impact seven times.
        if (x == -3) {
            firstMeteor = &meteor;
            meteorArrival = meteor.ERemoved.Connect([this](ScreenFX&) { OnMainMeteorHit(); });
        }
    }
}

void ArmageddonAnimation::OnMainMeteorHit() {
    if (!IsAnimating()) return;
    meteorArrival.Disconnect();
    // This meteor is already being removed, so the handle is dropped rather than left for
    // RemoveProps.
    firstMeteor.Reset();
    Fx().RequestScreenCaptureFX().SetFade(0.6f);
    if (TransitionController* covers = Covers()) {
        // The cutscene's fade to white does not depend on the flash option; the ordinary flash
        // does.
        if (isIntroCutsceneVersion)
            covers->FadeToWhite(true, 3.f);
        else if (ScreenFlashesAllowed())  // a flash the player may decline; the clock runs on all the same
            covers->FadeFromWhite(false, 1.f, 1.f);
    }
    RemoveShards();
    if (GameServices::IsInstalled())
        if (IScreenShaker* shaker = GameServices::Get().screenShaker) shaker->ShakeScreen(0.2f, 0.005f, 0.05f);
    routineSpawnFX = StartRoutine(GenerateEffects());
    After(3.f, [this] { FinishArmageddon(); });
}

// Adds one explosion, of either kind at about even odds, and one rising spark per frame, so the
// density follows the frame rate. Waiting for the next frame is what hands control back; without
// it the loop would hang the game.
Routine ArmageddonAnimation::GenerateEffects() {
    Random& dice = ViewServices::Dice();
    while (true) {
        const float x = dice.Range(-3.f, 3.f);
        const float y = dice.Range(-1.5f, 1.5f);
        if (dice.Range(0, 100) < 50)
            RequestFX("explosion_small").SetPosition({x, y});
        else
            Fx().RequestAirExplosion("air_explosion_1", {x, y});
        SpriteFX& spark = RequestFX("particle");
        spark.SetPositionRandomInsideOf({0.f, 0.f}, 6.f, 3.f);
        spark.SetFade(1.f).SetScale(2.f);
        spark.SetTint(Color::White()).SetVelocity(0.f, 3.f);
        co_await NextFrame();
    }
}

void ArmageddonAnimation::FinishArmageddon() {
    StopRoutine(routineSpawnFX);
    MoveSourceBackToOriginThenCompleteCurrentStep();
}

void ArmageddonAnimation::RemoveShards() {
    for (Handle<SpriteFX>& shard : fxShards) RemoveProp(shard);
    fxShards.clear();
}

void ArmageddonAnimation::RemoveProps() {
    // Disconnected before the meteor is removed below, so that taking it away cannot count as an
    // impact.
    meteorArrival.Disconnect();
    StopRoutine(routineSpawnFX);
    RemoveShards();
    RemoveProp(firstMeteor);
}

// ---- WrongNumber

int WrongNumberAnimation::FinalNumber() const {
    // Falls back to 1 when the skill is unknown, has another kind of rule or holds a number
    // outside 1 to 9. A stored 0 or 12 therefore shows as 1, and PlayFinalNumberFX can use the
    // result as an index without a check.
    if (!Skill::Exists(SkillId())) return 1;
    const auto* rule = dynamic_cast<const WrongNumber*>(&Skill::GetSkill(SkillId()));
    return rule && rule->finalNumber >= 1 && rule->finalNumber <= 9 ? rule->finalNumber : 1;
}

void WrongNumberAnimation::PlayMainAnimations() {
    numFXGenerated = 0;
    routineSendNumbers = StartRoutine(FireNumbersAtTarget());
    // At 18 volleys a second this leaves room for about 27.
    After(1.5f, [this] { FinishNumberFire(); });
}

Routine WrongNumberAnimation::FireNumbersAtTarget() {
    Random& dice = ViewServices::Dice();
    while (true) {
        // Caster and targets are looked up anew for each volley, since either may change between
        // waits. Without a caster the volley is skipped but the loop keeps its beat.
        Character* source = Source();
        const std::vector<Character*> targets = Targets();
        for (std::size_t i = 0; source && i < targets.size(); ++i) {
            Character& target = *targets[i];
            const float f = static_cast<float>(source->direction);
            TextFX& digit = Fx().RequestTextFX(std::to_string(dice.Range(1, 10)));
            digit.SetPosition(source->GetProjectileSpawnPosition());
            digit.SetScale(dice.Range(1.f, 2.f));
            digit.SetRotation(dice.Range(0, 360));
            SendProjectileToTarget(digit, target.GetCenterPosition(), 6.f);
            if (i == 0) PlaySFX("shoot_bubble");
            // Bounces start with the fifth digit and are paced by this count, not by digits
            // landing. With one target that is 4/18, or about 0.22 seconds, into the stream. The
            // count runs across targets, so several targets reach it sooner.
            if (++numFXGenerated > 4) {
                TextFX& bounce = Fx().RequestTextFX(std::to_string(dice.Range(1, 10)));
                bounce.SetPosition(target.GetCenterPosition()).SetOrderInLayer(6000);
                bounce.SetScale(dice.Range(1.f, 2.f));
                bounce.SetRotation(dice.Range(0, 360));
                bounce.SetFade(3.f);
                // The sideways speed takes the caster's facing, so the digit carries on in the
                // direction of the shot.
                bounce.SetVelocity(2.f * f, dice.Range(-2.f, 2.f));
                bounce.SetConstantRotation(700.f * f);
            }
        }
        co_await Seconds(1.f / 18.f);
    }
}

// Three tones sound at 0, 0.8 and 1.6 seconds. The number times out at 2.4, the same moment the
// closing effect plays, and that wait runs even when there is no target to show it on.
void WrongNumberAnimation::FinishNumberFire() {
    PlaySFX("tone");
    After(0.8f, [] { PlaySFX("tone"); });
    After(1.6f, [] { PlaySFX("tone"); });
    StopRoutine(routineSendNumbers);
    if (Character* target = FirstTarget()) {
        TextFX& number = Fx().RequestTextFX(std::to_string(FinalNumber()));
        number.SetPosition(target->GetCenterPosition()).SetScale(4.f);
        number.SetVelocity(0.f, 0.3f).SetFlicker(1.f, 0.f, 0.4f);
        number.SetTimeout(2.4f).SetOrderInLayer(6000);
    }
    After(2.4f, [this] { PlayFinalNumberFX(); });
}

void WrongNumberAnimation::PlayFinalNumberFX() {
    struct Ending {
        const char* sound;
        const char* effect;
    };
    // Indexed directly by the number, so row 5 pairs the laser sound with eye_laser. Row 0 keeps
    // the numbers and indices aligned.
    static constexpr Ending endings[10] = {{"hit", "hit"},
                                           {"hit", "hit"},
                                           {"hit", "hit"},
                                           {"steal", "hit"},
                                           {"slash_large", "slash_large"},
                                           {"laser", "eye_laser"},
                                           {"burn", "air_explosion_1"},
                                           {"hit", "hit"},
                                           {"boulder", "hit"},
                                           {"shing_2", "hit_big"}};
    const Ending& ending = endings[FinalNumber()];
    PlaySFX(ending.sound);
    if (Character* target = FirstTarget()) RequestFX(ending.effect).CenterOnCharacter(target->GetCenterPosition());
    After(0.3f, [this] { MoveSourceBackToOriginThenCompleteCurrentStep(); });
}

// Needed when the use is cut short during the stream, before FinishNumberFire has stopped it.
void WrongNumberAnimation::RemoveProps() { StopRoutine(routineSendNumbers); }

}  // namespace brim
