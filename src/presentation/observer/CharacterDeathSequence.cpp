/*
 * Play asks Choose for a kind and runs the matching function, which sets off tweens and delayed
 * calls on the character and then returns while they go on. The callbacks hold the character by
 * reference, so it has to stay alive until its sequence has run out. Some sequences are built from
 * others: an unmasking leads into the portal escape, and an ore burst passes through two further
 * steps. Screen effects are optional throughout; without an effect factory the same steps still
 * lead to the end.
 */
#include "presentation/observer/CharacterDeathSequence.h"

#include <deque>
#include <memory>

#include "adventure/trip/SpawnPattern.h"
#include "core/context/GameContext.h"
#include "engine/assets/BundleManager.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "model/characters/EnemyCharacterData.h"
#include "model/characters/PlayerCharacterData.h"
#include "persistence/save/SaveFile.h"
#include "presentation/RenderOrder.h"
#include "presentation/ViewServices.h"
#include "presentation/backdrop/AdventureBackground.h"
#include "presentation/backdrop/DarkLordPortal.h"
#include "presentation/backdrop/LordsPrison.h"
#include "presentation/backdrop/ViewColors.h"
#include "presentation/characters/Character.h"
#include "presentation/characters/CharacterShadow.h"
#include "presentation/characters/CreatureSprite.h"
#include "presentation/characters/IAnimatedCharacter.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "presentation/observer/ObserverServices.h"
#include "ui/GameServices.h"
#include "ui/IScreenShaker.h"
#include "ui/screens/TransitionController.h"

namespace brim {

namespace {

using Kind = CharacterDeathSequence::Kind;

float Rand(float inMin, float inMax) { return ViewServices::Dice().Range(inMin, inMax); }
float TimeMod() { return GameContext::animationTimeMod; }

// Without installed services or a shaker the call does nothing, so a sequence need not ask first.
void Shake(float inStrength, float inReduce, float inInterval) {
    if (!GameServices::IsInstalled()) return;
    if (IScreenShaker* shaker = GameServices::Get().screenShaker) shaker->ShakeScreen(inStrength, inReduce, inInterval);
}

void WhiteFlash() {
    // The player's setting for flashes decides here, for the boss explosion and the portal alike.
    if (!FlashEffectsEnabled()) return;
    if (TransitionController* cover = ObserverServices::Transitions()) cover->FadeFromWhite(false, 1.f, 1.f);
}

// The on-screen facing only: the record's facing is the rules' and stays as the battle left it.
void FaceOnScreen(Character& ioCharacter, int inDirection) {
    ioCharacter.direction = inDirection;
    if (ioCharacter.animatedSprite)
        ioCharacter.animatedSprite->SetDirection(inDirection < 0 ? Direction::LEFT : Direction::RIGHT);
}

void Finish(Character& ioCharacter) { ioCharacter.FinishDeathAnimation(); }

// ---- The sequences

void PlayerRetreat(Character& c) {
    // He leaves by the side he stands on: x = -1.5 gives -5, while x = 0 counts as the right and
    // gives 5. The side is read in world space but the move is local; the two agree while his
    // parent container stands at x = 0.
    const float target = c.transform.Position().x < 0.f ? -5.f : 5.f;
    const int towards = target < 0.f ? -1 : 1;
    // Turned only when he faces the other way, so that he walks out forwards.
    if (towards != c.direction) FaceOnScreen(c, towards);
    c.Tween().LocalMoveX(c.gameObject, target, 1.f).OnComplete([&c] { Finish(c); });
}

void ArenaVanish(Character& c) {
    if (c.animatedSprite) c.animatedSprite->Hide();
    if (c.shadow) c.shadow->FadeOut(Character::DEATH_FADE_DURATION);
    ObserverServices::PlaySFX("burn");
    if (ScreenFXFactory* fx = ObserverServices::Fx())
        fx->RequestSpriteFX("dust_poof").CenterOnCharacter(c.GetCenterPosition() + glm::vec2(0.f, 0.1f));
    // The picture is already gone, so this fixed 0.3 s only gives the puff time to show before the
    // battle moves on.
    c.Tween().DelayedCall(0.3f, [&c] { Finish(c); });
}

// An enemy is reported finished within this same call, while the picture is still fading, so code
// that runs after Play must not take the character for invisible. With enemy death animations
// removed, picture and shadow vanish at once instead.
void PlainFade(Character& c) {
    if (c.removeEnemyDeathAnimations) {
        c.Hide();
        c.HideShadow();
    } else {
        if (c.animatedSprite) c.animatedSprite->FadeOut();
        if (c.shadow) c.shadow->FadeOut(Character::DEATH_FADE_DURATION * GameContext::animationSpeedMod);
    }
    // A common enemy does not hold the battle for its fade.
    if (dynamic_cast<EnemyCharacterData*>(c.data)) Finish(c);
}

// The shard pictures follow the ore's storage id: id 3 with size "m" gives "shard_3_m". A record
// that is not an enemy's falls back to 0.
std::string ShardId(const Character& c, const char* inSize) {
    const auto* enemy = dynamic_cast<const EnemyCharacterData*>(c.data);
    return "shard_" + std::to_string(enemy ? enemy->storageId : 0) + "_" + inSize;
}

// The second wave of the full ore burst: one medium shard to each side and a large one straight
// up. These are the shards that fly to the gold bag.
void DoOreBurst2(Character& c) {
    ScreenFXFactory* fx = ObserverServices::Fx();
    if (fx) {
        const glm::vec2 centre = c.GetCenterPosition();
        for (int side : {-1, 1}) {
            SpriteFX& shard = fx->RequestSpriteFX(ShardId(c, "m"));
            shard.CenterOnCharacter(centre)
                .SetVelocity(static_cast<float>(side) * Rand(0.6f, 1.f), 3.f)
                .SetGravity(12.f);
            shard.AddBounceBelowOrigin(0.3f + Rand(0.f, 0.1f))
                .SetBounceLimit(2)
                .SetRotation(ViewServices::Dice().Range(0, 360));
            shard.MoveToGoldBagAfterBounces().AddSparkleTrail(0.03f);
        }
        SpriteFX& large = fx->RequestSpriteFX(ShardId(c, "l"));
        large.CenterOnCharacter(centre)
            .SetVelocity(0.f, 5.f)
            .SetGravity(18.f)
            .AddBounceBelowOrigin(0.4f)
            .SetBounceLimit(2);
        large.SetRotation(ViewServices::Dice().Range(0, 360));
        large.MoveToGoldBagAfterBounces().AddSparkleTrail(0.03f);
    }
    // The end is reported long before the shards arrive. They can outlive the character because
    // they were given only a copy of its centre.
    c.Tween().DelayedCall(0.2f, [&c] { Finish(c); });
}

// The first wave, where the ore itself disappears. It is reached after the shaking, or directly
// when enemy death animations are removed.
void DoOreBurst(Character& c) {
    ObserverServices::PlaySFX("ore_break");
    // Ends the shake that OreBurst began; on the direct path none was started.
    c.CancelShake();
    if (c.animatedSprite) c.animatedSprite->Hide();
    if (c.removeEnemyDeathAnimations)
        c.HideShadow();
    else if (c.shadow)
        c.shadow->FadeOut(Character::DEATH_FADE_DURATION);
    if (ScreenFXFactory* fx = ObserverServices::Fx()) {
        const glm::vec2 centre = c.GetCenterPosition();
        fx->RequestParticleBurst("particle", centre, 15, 1.f, Color::Black());
        fx->RequestRadialBurst(centre, 10, Color::White(), 0.f);
        for (int i = 0; i < 5; ++i) {
            const float vx = Rand(-2.f, 2.f);
            // Even steps take the small shard and odd ones the medium, so the five come out as
            // three small and two medium.
            SpriteFX& shard = fx->RequestSpriteFX(ShardId(c, i % 2 == 0 ? "s" : "m"));
            // The spin is tied to the sideways speed: vx = 2 turns at -1000 and vx = -1 at 500, so
            // shards flying left and right roll in opposite directions, the faster ones harder.
            shard.CenterOnCharacter(centre).SetVelocity(vx, Rand(2.f, 5.f)).SetConstantRotation(-500.f * vx);
            shard.SetFade(1.3f).SetGravity(12.f).SetTimeout(3.f).SetOrderInLayer(RenderOrder::FX_FRONT);
        }
    }
    // The shortened path ends after 0.05 s and skips the second wave, so no shard flies to the
    // bag. The full path takes 0.3 + 0.12 + 0.2 = 0.62 s at a time factor of 1.
    if (c.removeEnemyDeathAnimations)
        c.Tween().DelayedCall(0.05f, [&c] { Finish(c); });
    else
        c.Tween().DelayedCall(0.12f, [&c] { DoOreBurst2(c); });
}

void OreBurst(Character& c) {
    if (c.removeEnemyDeathAnimations) {
        DoOreBurst(c);
        return;
    }
    // The shaking lasts until DoOreBurst cancels it, so its length is the delay on the next line
    // and shrinks or grows with the time factor.
    c.SetShake(0.015f, 0.f, 0.03f, ShakeType::X_AXIS);
    c.Tween().DelayedCall(0.3f * TimeMod(), [&c] { DoOreBurst(c); });
}

// One explosion at the character's centre. The final bosses play it twice, 1.5 s apart, other
// bosses once.
void PlayBossDeathFX(Character& c) {
    WhiteFlash();
    ObserverServices::PlaySFX("explosion_boss");
    ScreenFXFactory* fx = ObserverServices::Fx();
    const glm::vec2 centre = c.GetCenterPosition();
    // Low power mode drops the shake and the first of the two bursts; the second one below is
    // played in either case.
    if (!LowPowerModeEnabled()) {
        Shake(0.1f, 0.003f, 0.03f);
        if (fx) fx->RequestMulticolorParticleBurst(centre, 75, 12.f, 1.f, 3.f, 5.f);
    }
    if (fx) fx->RequestMulticolorParticleBurst(centre, 75, 0.f, 2.f, -2.f, 2.f, nullptr, 0.5f);
}

// The routines of the mega emitters run on the character; they stop after three seconds.
void RunEmitter(Character& c, glm::vec2 inOrigin, bool inGreen, float inFor, std::function<void()> inThen) {
    // Looked up once for the whole run, whereas a prison shard is drawn anew at each step.
    auto leaf = inGreen ? ObserverServices::ItemBaseSprite("212") : nullptr;
    auto step = std::make_shared<std::function<void(float)>>();
    *step = [&c, inOrigin, inGreen, leaf, step, inFor, then = std::move(inThen)](float inLeft) {
        // Time is counted in steps of 1/60 s and not read from a clock: a run of 3 takes about 180
        // steps, each dropping two pieces.
        if (inLeft <= 0.f) {
            // The follow-up may be empty, as when the portal escape times its own ending.
            if (then) then();
            return;
        }
        if (ScreenFXFactory* fx = ObserverServices::Fx()) {
            SpriteFX& ball = fx->RequestSpriteFX("dark_ball");
            // Each piece lives for one second, which bounds how many are on screen at once and
            // lets the last ones linger that long after the emitter stops.
            ball.SetPosition(inOrigin).SetVelocity(Rand(-6.f, 6.f), Rand(-6.f, 6.f)).SetTimeout(1.f);
            if (inGreen) ball.SetTint(Color{0.f, 1.f, 0.f, 1.f});
            SpriteFX& bit = fx->RequestSpriteFX("custom_sprite");
            bit.SetSprite(inGreen ? leaf : RandomPrisonShard());
            bit.SetPosition(inOrigin).SetVelocity(Rand(-6.f, 6.f), Rand(-6.f, 6.f)).SetTimeout(1.f);
        }
        // Renewed at every step, so the screen keeps trembling for the whole run even without an
        // effect factory.
        Shake(0.06f, 0.003f, 0.02f);
        c.Tween().DelayedCall(1.f / 60.f, [step, inLeft] { (*step)(inLeft - 1.f / 60.f); });
    };
    (*step)(inFor);
}

void BigExplosion(Character& c, bool inGreen) {
    ObserverServices::PlaySFX("darkest_one_death");
    // The emitter sits at a fixed point, wherever the boss stood. Its last pieces time out after 1
    // s, so the screen has emptied of them when the end is reported 2 s after it stops.
    RunEmitter(c, {0.f, 0.f}, inGreen, 3.f, [&c] { c.Tween().DelayedCall(2.f, [&c] { Finish(c); }); });
}

// Flash, dissolve, explosion, each started by the delay before it. For an ordinary boss at a time
// factor of 0.5, t is 0.2, so the dissolve begins at 0.4 s; after the scaled fade comes the
// explosion, and 0.75 s later the end.
void BossDissolve(Character& c) {
    ObserverServices::FadeOutAllLoopedAudio(5.f);
    ObserverServices::PlaySFX("slash_echo");
    const std::string id = c.data ? c.data->id() : std::string();
    // The two final bosses ignore the time factor, so their deaths keep full length at any battle
    // speed.
    const bool fixedSpeed = id == "the_darkest_one" || id == "gaia";
    const float t = 0.4f * (fixedSpeed ? 1.f : TimeMod());
    CreatureSprite* creature = c.GetCreatureSprite();
    if (creature) creature->FlashColor(Color::White(), 1.f, t);
    // The id is copied into the callbacks, so the later branch does not depend on the record still
    // being bound.
    c.Tween().DelayedCall(2.f * t, [&c, fixedSpeed, id] {
        ObserverServices::PlaySFX("boss_die");
        if (CreatureSprite* sprite = c.GetCreatureSprite()) sprite->Dissolve();
        const float d = Character::BOSS_DEATH_FADE_DURATION * (fixedSpeed ? 1.f : TimeMod());
        if (c.shadow) c.shadow->FadeOut(d);
        c.Tween().DelayedCall(d, [&c, id] {
            PlayBossDeathFX(c);
            if (id == "the_darkest_one" || id == "gaia") {
                const bool green = id == "gaia";
                // Both calls count from the first explosion: the second comes at 1.5 s and the big
                // one at 3 s. With its 3 s of emission and 2 s of rest, the end is reported 8 s
                // after the first explosion.
                c.Tween().DelayedCall(1.5f, [&c] { PlayBossDeathFX(c); });
                c.Tween().DelayedCall(3.f, [&c, green] { BigExplosion(c, green); });
            } else {
                c.Tween().DelayedCall(1.5f * TimeMod(), [&c] { Finish(c); });
            }
        });
    });
}

// Plays for the dark lord himself and as the second half of an unmasking. He hops and throws a
// spark, the spark's removal opens the portal, and he leaps in; from there a chain of nested
// callbacks runs to the end, so each stage starts only when the one before is over.
void PortalEscape(Character& c) {
    FaceOnScreen(c, -1);
    c.SetPose(CharacterPose::ATTACK_1);
    const glm::vec3 here = c.transform.LocalPosition();
    // The jump's target is the place where he already stands, which makes it a hop on the spot.
    c.Tween().LocalJump(c.gameObject, here, 0.3f, 1, 0.22f).OnComplete([&c] {
        ObserverServices::PlaySFX("portal_explosion");
        c.PlayAnim(CharacterAnimation::IDLE);
    });
    ObserverServices::PlaySFX("throw_2");
    // Kept as a function because it is started in two ways: by the spark's removal, or at once
    // when there are no effects.
    auto openPortal = [&c] {
        GameObject& portalObject = c.GetWorld().Create("dark_lord_portal");
        portalObject.transform.SetPosition(glm::vec3(0.f, 0.6f, 0.f));
        DarkLordPortal* portal = &portalObject.AddComponent<DarkLordPortal>();
        // The leap below reads his position only when it starts, so it keeps this shift in depth.
        c.transform.SetLocalZ(c.transform.LocalPosition().z - 1.f);
        c.Tween().DelayedCall(1.f, [&c, portal] {
            c.HideShadow();
            ObserverServices::PlaySFX("jump");
            c.Tween()
                .LocalJump(c.gameObject, c.transform.LocalPosition() + glm::vec3(0.f, 0.8f, 0.f), 0.6f, 1, 0.4f)
                .OnComplete([&c, portal] {
                    portal->IncreasePortalSpeed();
                    if (ScreenFXFactory* fx = ObserverServices::Fx())
                        fx->RequestSpriteFX("ring")
                            .CenterOnCharacter(c.GetCenterPosition())
                            .SetFade(3.f)
                            .SetZ(-1.f)
                            .SetConstantScaling(3.f);
                    ObserverServices::PlaySFX("warp_mini");
                    GameObject& glowObject = c.GetWorld().Create("dark_lord_white_glow");
                    glowObject.transform.SetPosition(glm::vec3(0.f, 0.4f, -1.f));
                    auto& glow = glowObject.AddComponent<SpriteRenderer>();
                    glow.SetSprite(ViewServices::Bundles().Get("adventure", "dark_lord_white_glow"));
                    // Must be read before his own order is lowered further down, or the glow would
                    // sink behind the scene with him.
                    glow.SetSortingOrder(c.GetOrderInLayer());
                    auto material = SharedMaterial("matGlowTolerance");
                    glow.SetMaterial(material);
                    if (material) {
                        // The tween leaves the threshold at 1, so it is set back to 0 first in
                        // case the material has been through this before.
                        material->SetFloat("_Threshold", 0.f);
                        c.Tween().Value<float>([material] { return material->GetFloat("_Threshold"); },
                                               [material](float v) { material->SetFloat("_Threshold", v); }, 1.f, 1.f);
                    }
                    // Drops him far down the drawing order while the glow covers the spot, so the
                    // change is hidden.
                    c.SetOrderInLayer(-10100);
                    SpriteRenderer* glowPtr = &glow;
                    c.Tween()
                        .Tint(glow, ToColor(GameContext::COLOR_WHITE_INVIS), 1.5f)
                        .OnComplete([&c, glowPtr, portal] {
                            // Destroyed only now because the tint was still working on its
                            // renderer. The threshold tween has ended by then: it takes 1 s
                            // against 1.5 s here.
                            glowPtr->gameObject.Destroy();
                            // From the start of the glow to the end it takes 1.5 s of fading, 0.5
                            // s of calm, 3 s of shaking and 6 s after the portal bursts, 11 s in
                            // all, none of it scaled by the time factor.
                            c.Tween().DelayedCall(0.5f, [&c, portal] {
                                Shake(0.04f, 0.f, 0.03f);
                                c.Tween().DelayedCall(3.f, [&c, portal] {
                                    WhiteFlash();
                                    Shake(0.1f, 0.0015f, 0.02f);
                                    // The last use of the portal pointer; what follows works from
                                    // fixed coordinates and the character alone.
                                    portal->Cleanup();
                                    portal->gameObject.Destroy();
                                    // No follow-up is passed: the 6 s call below reports the end,
                                    // 3 s after this emitter stops.
                                    RunEmitter(c, {0.f, 0.75f}, false, 3.f, nullptr);
                                    c.Tween().DelayedCall(6.f, [&c] { Finish(c); });
                                });
                            });
                        });
                });
        });
    };
    ScreenFXFactory* fx = ObserverServices::Fx();
    // Without a spark nothing would ever be removed to open the portal, and the battle would wait
    // for good.
    if (!fx) {
        openPortal();
        return;
    }
    SpriteFX& spark = fx->RequestSpriteFX("particle_17");
    spark.SetPosition(glm::vec2(c.transform.Position()) + glm::vec2(-0.2f, 0.5f)).SetConstantRotation(300.f);
    spark.SetFlicker(1.f, 0.3f, 1.f / 30.f).SetVelocity(0.2f, 5.f).SetGravity(12.f).AddSparkleTrail(0.03f);
    // A bounce limit of 0 lets the spark go at its first contact, and that removal is the cue for
    // the portal.
    spark.AddBounceBelowOrigin(-0.6f).SetBounceLimit(0).RemoveAfterBounceLimitReached();
    auto connection = std::make_shared<ScopedConnection>();
    *connection = spark.ERemoved.Connect([connection, openPortal](ScreenFX&) {
        // Effects are pooled, so a handler left connected would open another portal when the same
        // object is removed after some later use.
        connection->Disconnect();
        openPortal();
    });
}

// The boss's old picture is thrown off as a mask while the character is redrawn as the dark lord.
// The portal escape that follows reports the end for both.
void Unmasking(Character& c) {
    ObserverServices::FadeOutAllLoopedAudio(5.f);
    ObserverServices::PlaySFX("slash_echo");
    if (ScreenFXFactory* fx = ObserverServices::Fx()) {
        SpriteFX& mask = fx->RequestSpriteFX("custom_sprite");
        // Has to run before LoadSprite below, as the mask takes the sprite the boss is showing at
        // this moment.
        if (CreatureSprite* creature = c.GetCreatureSprite())
            if (auto* renderer = creature->gameObject.GetComponentInChildren<SpriteRenderer>())
                mask.SetSprite(renderer->GetSprite());
        mask.SetFlicker(0.8f, 0.3f, 1.f / 60.f).SetGravity(7.f).SetVelocity(2.f, 2.f).SetPosition({0.f, -1.f});
        mask.SetConstantRotation(100.f).SetTimeout(4.f);
    }
    // The boss's record stays bound; the picture becomes the dark lord's.
    CharacterData* boss = c.data;
    SaveFile* file = ObserverServices::File();
    // The save file names the dark lord of the current game; without a file the plain "dark_lord"
    // serves.
    const std::string lordId = file ? std::string(file->GetCurDarkLordName()) : std::string("dark_lord");
    auto disguise = std::shared_ptr<CharacterData>(CharacterData::Get(lordId).GetCopy());
    // The three loads draw whatever record is bound, so the disguise is bound just for them.
    // Binding the boss again afterwards keeps the rules' record in place for the report at the
    // end. Choose sends only characters with a record here, so the boss pointer is not null.
    c.SetCharData(*disguise);
    c.LoadSprite();
    c.LoadEquipmentSprites();
    c.LoadAdventureSprites();
    c.SetCharData(*boss);
    // Puts him where a lone enemy stands, whatever place the boss had in its own formation.
    const auto& point = SpawnPattern::GetSpawnPattern(SpawnPatternId::ONE_ENEMY).spawnPoints().front();
    c.transform.SetLocalPosition(glm::vec3(point.position.x, point.position.y, 0.f));
    if (c.shadow) {
        c.shadow->SetSize(3);
        c.shadow->AttachToCharacter(c, {0.f, 0.f});
    }
    // The disguise's picture reads its record for as long as the character shows it; the last few are
    // kept, and a character shows one only until it is recycled at the end of its battle.
    static std::deque<std::shared_ptr<CharacterData>> disguises;
    disguises.push_back(disguise);
    // A fifth unmasking releases the record of the first.
    if (disguises.size() > 4) disguises.pop_front();
    c.Tween().DelayedCall(2.f, [&c] { PortalEscape(c); });
}

}  // namespace

void CharacterDeathSequence::Install() { Character::playDeathSequence = &CharacterDeathSequence::Play; }

// The order of the tests decides. An arena challenge comes before ore and rank, so all its enemies
// vanish in a puff; boss rank comes before the name test, so a final boss of that rank also obeys
// the switch that removes boss deaths.
CharacterDeathSequence::Kind CharacterDeathSequence::Choose(const Character& inCharacter) {
    const CharacterData* data = inCharacter.data;
    if (!data) return Kind::NONE;
    if (data->curFaction() == Faction::PLAYER) return Kind::PLAYER_RETREAT;
    if (data->curFaction() != Faction::ENEMY) return Kind::NONE;
    if (GameContext::arenaChallenge) return Kind::ARENA_VANISH;
    if (data->isOre()) return Kind::ORE_BURST;
    if (data->species() == Species::CREATURE) {
        const auto* enemy = dynamic_cast<const EnemyCharacterData*>(data);
        // A creature without an enemy record counts as NORM and so gets the plain fade.
        const EnemyRank rank = enemy ? enemy->rank : EnemyRank::NORM;
        if (rank == EnemyRank::BOSS)
            return inCharacter.removeBossDeathAnimations ? Kind::PLAIN_FADE : Kind::BOSS_DISSOLVE;
        if (data->id() == "the_darkest_one") return Kind::BOSS_DISSOLVE;
        if (rank != EnemyRank::DBOS) return Kind::PLAIN_FADE;
        // The pointer cannot be null here: without an enemy record the rank would be NORM and the
        // line above would have returned. A DBOS creature of the mountain dissolves; one that does
        // not spawn there is unmasked.
        return enemy->SpawnsInArea(AdventureArea::MOUNTAIN) ? Kind::BOSS_DISSOLVE : Kind::UNMASKING;
    }
    // Enemies that are neither ore nor creatures vanish like arena fighters even outside an arena,
    // except the dark lord.
    return data->id() == "dark_lord" ? Kind::PORTAL_ESCAPE : Kind::ARENA_VANISH;
}

// For NONE nothing is played and no end is reported, so a caller must not wait for one on a
// character without a record or of a third faction.
void CharacterDeathSequence::Play(Character& inCharacter) {
    switch (Choose(inCharacter)) {
        case Kind::PLAYER_RETREAT:
            PlayerRetreat(inCharacter);
            break;
        case Kind::ARENA_VANISH:
            ArenaVanish(inCharacter);
            break;
        case Kind::ORE_BURST:
            OreBurst(inCharacter);
            break;
        case Kind::PLAIN_FADE:
            PlainFade(inCharacter);
            break;
        case Kind::BOSS_DISSOLVE:
            BossDissolve(inCharacter);
            break;
        case Kind::UNMASKING:
            Unmasking(inCharacter);
            break;
        case Kind::PORTAL_ESCAPE:
            PortalEscape(inCharacter);
            break;
        case Kind::NONE:
            break;
    }
}

}  // namespace brim
