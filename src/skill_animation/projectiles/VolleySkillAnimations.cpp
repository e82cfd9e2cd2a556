/*
 * Plays the volleys of four skills, from the first shot to the step back that completes the step.
 * BoneSplinter chains on arrivals: a projectile's ERemoved handler sends the next wave or ends the
 * use. The others end on a timer or at the end of a routine, whatever is still in the air. Shots
 * that react to landing are kept as a projectile with its connection, because the handler lasts
 * only as long as that entry. A new use of these therefore prunes landed entries or takes
 * leftovers back before adding its own.
 */
#include "skill_animation/projectiles/VolleySkillAnimations.h"

#include <algorithm>

#include "core/util/Chance.h"
#include "model/characters/PlayerCharacterData.h"
#include "model/items/Item.h"
#include "persistence/save/SaveFile.h"
#include "presentation/RenderOrder.h"
#include "presentation/ViewServices.h"
#include "presentation/characters/CharacterViews.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "ui/GameServices.h"

namespace brim {

namespace {

// Forgets the projectiles that have landed; the ones still flying keep their handlers.
void ForgetLanded(std::vector<ProjectileInFlight>& ioFlights) {
    std::erase_if(ioFlights, [](const ProjectileInFlight& inFlight) {
        // Effects are pooled, so a handle can still resolve to a sprite that has already gone
        // back; both tests are needed.
        return !inFlight.projectile.Get() || !inFlight.projectile->IsActiveInPool();
    });
}

void TakeBack(ProjectileInFlight& ioFlight) {
    // The handler goes first, or the removal itself would count as a landing, with its sound and
    // follow-up.
    ioFlight.arrival.Disconnect();
    if (SpriteFX* projectile = ioFlight.projectile.Get(); projectile && projectile->IsActiveInPool())
        projectile->Remove();
    ioFlight.projectile.Reset();
}

void TakeBack(std::vector<ProjectileInFlight>& ioFlights) {
    for (ProjectileInFlight& each : ioFlights) TakeBack(each);
    ioFlights.clear();
}

}  // namespace

// ---- BoneSplinter

void BoneSplinterAnimation::PlayMainAnimations() {
    PlaySFX("throw");
    TakeBack(bone);
    TakeBack(shards);
    numShards = 0;
    Character* source = Source();
    Character* first = FirstTarget();
    // With nobody to throw or to hit, the step still has to complete, since no arrival will come
    // to end it.
    if (!source || !first) {
        MoveSourceBackToOriginThenCompleteCurrentStep();
        return;
    }
    const float f = static_cast<float>(source->direction);
    const glm::vec2 aim = first->GetCenterPosition();
    SpriteFX& thrown = RequestFX("bone");
    thrown.SetPosition(source->GetProjectileSpawnPosition()).SetOrderInLayer(RenderOrder::FX_FRONT);
    thrown.SetConstantRotation(-2000.f * f);
    thrown.AddShadowTrail(0.033333335f, 0.5f);
    bone.projectile = &thrown;
    // The target is held by handle and the aim by value, because the target may be gone when the
    // bone lands.
    Handle<Character> hit = first;
    bone.arrival = thrown.ERemoved.Connect([this, hit, aim](ScreenFX&) { BoneHitTarget(hit, aim); });
    SendProjectileToTarget(thrown, aim, 3.f);
}

void BoneSplinterAnimation::BoneHitTarget(Handle<Character> inTarget, glm::vec2 inAim) {
    if (!IsAnimating()) return;
    bone.arrival.Disconnect();
    // Let go before the shards are requested: the pool may hand this sprite out again, and a later
    // TakeBack would then remove an effect that isn't the bone.
    bone.projectile.Reset();
    PlaySFX("hit_hard");
    // The bone splinters where it struck, even if its target has left the field meanwhile.
    const Character* first = inTarget.Get();
    SendShardsToRemainingTargets(first ? first->GetCenterPosition() : inAim);
}

// Sends one shard to each target but the first and counts it in numShards. Three targets give two
// shards, and the second landing ends the use; a lone target gives none, so the step back starts
// here. No shard may land before the loop ends, or the count it is compared with would still be
// too low.
void BoneSplinterAnimation::SendShardsToRemainingTargets(glm::vec2 inFrom) {
    const std::vector<Character*> targets = Targets();
    const Character* first = FirstTarget();
    for (Character* target : targets) {
        if (target == first) continue;
        const glm::vec2 aim = target->GetCenterPosition();
        SpriteFX& shard = RequestFX("bone_splinter");
        shard.SetPosition(inFrom);
        SendProjectileToTarget(shard, aim, 5.f);
        shard.RotateToFacePoint(glm::vec3(aim, 0.f));
        ProjectileInFlight& flight = shards.emplace_back();
        flight.projectile = &shard;
        flight.arrival = shard.ERemoved.Connect([this](ScreenFX&) { ShardHitTarget(); });
        ++numShards;
    }
    if (numShards == 0) MoveSourceBackToOriginThenCompleteCurrentStep();
}

void BoneSplinterAnimation::ShardHitTarget() {
    if (!IsAnimating()) return;
    ++targetsHit;
    PlaySFX("hit_hard");
    // targetsHit isn't reset in this class, so it has to be at zero when the first shard lands.
    if (targetsHit == numShards) MoveSourceBackToOriginThenCompleteCurrentStep();
}

void BoneSplinterAnimation::RemoveProps() {
    TakeBack(bone);
    TakeBack(shards);
}

// ---- Stun

void StunAnimation::PlayStartupAnimations() {
    // The hands are emptied before the attack, since the weapons are about to be seen flying;
    // OnMoveBackToOriginComplete fills them again.
    if (Character* source = Source()) source->HideHandEquipment();
    SourcePlaysAttackAnimThenCompletesCurrentStep();
}

void StunAnimation::PlayMainAnimations() {
    // Weapons of an earlier use may still be in the air, as the ending doesn't wait for them, so
    // only landed ones are dropped.
    ForgetLanded(thrown);
    sprWeapon1.reset();
    sprWeapon2.reset();
    const Character* source = Source();
    // For anyone but an adventurer the cast gives null, both pictures stay empty and only the
    // closing timer runs.
    const auto* adventurer = source ? dynamic_cast<const PlayerCharacterData*>(source->data) : nullptr;
    if (const SaveFile* file = GameServices::CurrentFile(); adventurer && file) {
        // The first two weapons he carries, in the order of his slots; shields and armour stay on.
        for (const Item* item : adventurer->GetEquipmentFromFile(*file)) {
            if (!item || !item->IsType(ItemType::WEAPON)) continue;
            auto sprite = Picture("items", item->GetBaseSprite(Gender::MALE, file));
            if (!sprWeapon1)
                sprWeapon1 = std::move(sprite);
            else if (!sprWeapon2)
                sprWeapon2 = std::move(sprite);
        }
    }
    if (sprWeapon1) ThrowWeaponAtTarget(sprWeapon1);
    // These times ignore TimeMod: the second weapon leaves at 0.3 s and the step back starts at
    // 0.5 s, 0.2 s later.
    if (sprWeapon2) After(0.3f, [this] { ThrowWeapon2(); });
    After(0.5f, [this] { FinishThrows(); });
}

void StunAnimation::ThrowWeaponAtTarget(const std::shared_ptr<const Sprite>& inWeaponSprite) {
    Character* source = Source();
    Character* target = FirstTarget();
    if (!source || !target) return;
    PlaySFX("throw");
    SpriteFX& weapon = RequestFX("custom_sprite");
    weapon.SetSprite(inWeaponSprite);
    weapon.SetPosition(source->GetProjectileSpawnPosition());
    weapon.SetConstantRotation(-2000.f * static_cast<float>(source->direction));
    weapon.AddShadowTrail(0.016666668f, 6.f);
    ProjectileInFlight& flight = thrown.emplace_back();
    flight.projectile = &weapon;
    // It lands with its thud even when the thrower has already stepped back.
    flight.arrival = weapon.ERemoved.Connect([](ScreenFX&) { PlaySFX("hit_hard"); });
    SendProjectileToTarget(weapon, target->GetCenterPosition(), 4.f);
}

void StunAnimation::ThrowWeapon2() {
    if (sprWeapon2) ThrowWeaponAtTarget(sprWeapon2);
}

void StunAnimation::FinishThrows() {
    // A callback takes the place of the usual helper because the hand equipment has to reappear
    // before the step finishes.
    MoveSourceBackToOrigin([this] { OnMoveBackToOriginComplete(); });
}

void StunAnimation::OnMoveBackToOriginComplete() {
    if (Character* source = Source()) {
        source->ShowHandEquipment();
        source->PlayAnim(CharacterAnimation::IDLE);
    }
    FinishCurrentStep();
}

void StunAnimation::CleanupAnimations() {
    sprWeapon1.reset();
    sprWeapon2.reset();
    SkillAnimator::CleanupAnimations();
}

void StunAnimation::RemoveProps() { TakeBack(thrown); }

// ---- Laser and TechLaser

void LaserAnimation::PlayMainAnimations() {
    ForgetLanded(lasers);
    routineFireLasers = StartRoutine(FireLasers());
}

// Fires, then waits, three times. At a TimeMod of 1 the volleys leave at about 0, 0.1 and 0.2 s
// and the step back starts at about 0.3 s.
Routine LaserAnimation::FireLasers() {
    if (const Character* source = Source()) RequestFX("eye_laser").SetPosition(source->GetCenterPosition());
    for (int volley = 0; volley < 3; ++volley) {
        FireSingleLaser();
        co_await Seconds(0.1f * TimeMod());
    }
    MoveSourceBackToOriginThenCompleteCurrentStep();
}

void LaserAnimation::FireSingleLaser() {
    PlaySFX("laser");
    const Character* source = Source();
    if (!source) return;
    for (Character* target : Targets()) {
        const glm::vec2 aim = target->GetCenterPosition();
        SpriteFX& laser = RequestFX("laser");
        laser.SetPosition(source->GetProjectileSpawnPosition());
        laser.RotateToFacePoint(glm::vec3(aim, 0.f));
        ProjectileInFlight& flight = lasers.emplace_back();
        flight.projectile = &laser;
        Handle<Character> hit = target;
        // A late laser still leaves its smoke where its target stands.
        flight.arrival = laser.ERemoved.Connect([hit](ScreenFX&) {
            if (const Character* struck = hit.Get())
                RequestFX("smoke_poof").SetPositionRandomInsideOf(struck->GetCenterPosition(), 0.2f, 0.2f);
        });
        SendProjectileToTarget(laser, aim, 12.f);
    }
}

void LaserAnimation::RemoveProps() {
    // The routine stops first, so no new laser is fired once the old ones are taken back.
    StopRoutine(routineFireLasers);
    TakeBack(lasers);
}

// ---- BubbleCannon

void BubbleCannonAnimation::PlayMainAnimations() {
    // The stream has no end of its own; FinishBubbleFire has to stop it.
    routineSendBubbles = StartRoutine(FireBubblesAtTargets());
    After(1.5f, [this] { FinishBubbleFire(); });
}

Routine BubbleCannonAnimation::FireBubblesAtTargets() {
    Random& dice = ViewServices::Dice();
    const auto bubble = Picture("core", "fx_bubble_2");
    while (true) {
        const Character* source = Source();
        // Source and targets are read again on each pass, so the stream fires nothing while there
        // is no source and aims at where the targets stand now.
        const std::vector<Character*> targets = Targets();
        for (std::size_t i = 0; source && i < targets.size(); ++i) {
            SpriteFX& shot = RequestFX("custom_sprite");
            shot.SetSprite(bubble);
            shot.SetPosition(source->GetProjectileSpawnPosition()).SetOrderInLayer(RenderOrder::FX_FRONT);
            // White first: a tint sets the whole colour, and the bubble's own alpha must outlast it.
            shot.SetTint(Color::White());
            shot.SetAlpha(dice.Range(0.6f, 0.9f));
            shot.SetScale(dice.Range(0.6f, 1.f));
            // These shots aren't kept in a list and have no handler, so RemoveProps ends the
            // stream but leaves bubbles already flying alone.
            SendProjectileToTarget(shot, targets[i]->GetCenterPosition(), 8.f);
            if (i == 0) PlaySFX("shoot_bubble");
        }
        // A 24th of a second, so 1.5 s gives each target about 36 bubbles at most.
        co_await Seconds(0.041666668f);
    }
}

void BubbleCannonAnimation::FinishBubbleFire() {
    PlaySFX("bubbles_finish");
    StopRoutine(routineSendBubbles);
    Random& dice = ViewServices::Dice();
    const auto bubble = Picture("core", "fx_bubble_2");
    for (Character* target : Targets()) {
        const glm::vec2 center = target->GetCenterPosition();
        Fx().RequestParticleBurst("particle", center, 20, 1.f, Color::White());
        for (int i = 0; i < 5; ++i) {
            SpriteFX& floating = RequestFX("custom_sprite");
            floating.SetSprite(bubble);
            floating.SetPositionRandomInsideOf(center, 0.35f, 0.35f).SetOrderInLayer(RenderOrder::FX_FRONT);
            floating.SetScale(dice.Range(0.6f, 1.f));
            const float vx = 0.1f * static_cast<float>(RandomSign(dice));
            const float vy = dice.Range(0.2f, 0.5f);
            floating.SetVelocity(vx, vy);
            floating.SetFade(dice.Range(1.f, 1.2f));
            floating.SetTint(Color::White());
        }
    }
    MoveSourceBackToOriginThenCompleteCurrentStep();
}

void BubbleCannonAnimation::RemoveProps() { StopRoutine(routineSendBubbles); }

}  // namespace brim
