// The last boss of the castle, fought in two forms: the darkest lord's change into the darkest one inside
// a growing prison of light, and the darkest one's defeat, when the prison shatters, four lords burst out,
// three teleport away and the dark lord catches his sword and finishes it. Both run while the trip
// stands still; the defeat ends in the darkest one's death, which the ordinary death count awaits.

#include <algorithm>

#include "adventure/adventure/Adventure.h"
#include "adventure/arena/ArenaChallenge.h"
#include "core/context/GameContext.h"
#include "engine/assets/BundleManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "model/characters/PlayerCharacterData.h"
#include "presentation/RenderOrder.h"
#include "presentation/ViewServices.h"
#include "presentation/backdrop/AdventureBackground.h"
#include "presentation/backdrop/LordsPrison.h"
#include "presentation/backdrop/ViewColors.h"
#include "presentation/characters/Character.h"
#include "presentation/characters/CharacterFactory.h"
#include "presentation/characters/CharacterShadow.h"
#include "presentation/characters/StatContainer.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "presentation/observer/ObserverServices.h"
#include "presentation/observer/VisualAdventureObserver.h"
#include "ui/GameServices.h"
#include "ui/IScreenShaker.h"
#include "ui/screens/TransitionController.h"
#include "ui/util/SceneUtils.h"

namespace brim {

namespace {

// Does nothing when the game services are not installed or hold no shaker, so scenes may call it
// without checks. The installed test has to come before Get.
void Shake(float inStrength, float inReduce, float inInterval) {
    if (!GameServices::IsInstalled()) return;
    if (IScreenShaker* shaker = GameServices::Get().screenShaker) shaker->ShakeScreen(inStrength, inReduce, inInterval);
}

float Rand(float inMin, float inMax) { return ViewServices::Dice().Range(inMin, inMax); }

}  // namespace

// Keeps the same view object and changes the data behind it, so pointers to the character stay
// valid. The new data must be set first, because the loading calls that follow take no argument
// and work from what the character holds.
Character& VisualAdventureObserver::ChangeCharacterInto(const CharacterData& inOriginal, CharacterData& inNew) {
    Character& character = FindCharacterForData(inOriginal);
    character.SetCharData(inNew);
    character.LoadSprite();
    character.LoadEquipmentSprites();
    character.LoadAdventureSprites();
    character.RelinkStatContainer();
    if (character.HasShadow()) character.UpdateShadowSize();
    character.PlayAnim(CharacterAnimation::IDLE);
    return character;
}

// ---- The transformation

void VisualAdventureObserver::BeginDarkestLordTransformation() {
    // Opens a chain of about 12.5 seconds: the swap at 6, the roar from 9 to 11, and the return to
    // battle 1.5 seconds later.
    ObserverServices::PlaySFX("darkest_lord_transform");
    background->MoveLordsPrisonOntoScreen(0.5f);
    background->ExpandLordsPrison();
    routineSpawnTransformFX = StartRoutine(SpawnTransformFX());
    After(6.f, [this] { SwapDarkestLordToDarkestOne(); });
}

Routine VisualAdventureObserver::SpawnTransformFX() {
    // The balls are sent faster with every pass. The speed gains 0.02 about thirty times a second,
    // so it goes from 0.01 to roughly 3.6 by the swap six seconds later, while the white particles
    // keep a speed of 1.
    float speed = 0.01f;
    for (;;) {
        if (ScreenFXFactory* fx = ObserverServices::Fx()) {
            // Read anew on each pass, because the prison is moving onto the screen while the
            // effects fly towards it.
            const glm::vec2 centre = background->GetLordsPrisonCenterPosition();
            SpriteFX& ball = fx->RequestSpriteFX("dark_ball");
            ball.SetPositionRandomInsideOf({0.f, 0.f}, 6.f, 3.f).SetScale(Rand(1.f, 1.5f)).FadeIn(0.3f);
            ball.ChangeAnimationSpeed(0.5f);
            ball.SendToTarget(centre, speed, false);
            SpriteFX& bit = fx->RequestSpriteFX("particle");
            bit.SetTint(Color::White()).SetPositionRandomInsideOf({0.f, 0.f}, 6.f, 3.f).SetScale(Rand(1.f, 1.5f));
            bit.SetAlpha(0.8f);
            bit.SendToTarget(centre, 1.f, false);
        }
        speed += 0.02f;
        co_await Seconds(1.f / 30.f);
    }
}

void VisualAdventureObserver::SwapDarkestLordToDarkestOne() {
    // The endless spawner is stopped before the effects are cleared, so that nothing new is drawn
    // in towards a prison about to vanish.
    if (routineSpawnTransformFX) StopRoutine(routineSpawnTransformFX);
    routineSpawnTransformFX = {};
    ScreenFXFactory* fx = ObserverServices::Fx();
    if (fx) fx->ClearFX();
    WhiteFlashOverUI(2.f);
    Shake(0.08f, 0.005f, 0.08f);
    ObserverServices::PlaySFX("explosion_boss");
    After(0.2f, [] { ObserverServices::PlaySFX("ore_break"); });
    // Both characters must have been set before this step. The roar, and through it the return to
    // battle, is scheduled further down.
    if (!transformCharacter1 || !transformCharacter2) return;
    theDarkestOne = &ChangeCharacterInto(*transformCharacter1, *transformCharacter2);
    theDarkestOne->transform.SetLocalPosition(glm::vec2(0.f, -2.4f));
    // The origin is recorded after the move, so that it is the new place and not the old form's.
    theDarkestOne->RecordOrigin();
    if (adventure->curArea == AdventureArea::THRONE_ROOM) background->DestroyFloorInThroneRoom();
    if (fx) {
        const glm::vec2 centre = theDarkestOne->GetCenterPosition();
        fx->RequestParticleBurst("particle", centre, 25, 1.f, Color::Black());
        // The prison's centre is taken while the prison still stands; RemoveLordsPrison comes
        // after the effects for this reason.
        const glm::vec2 prison = background->GetLordsPrisonCenterPosition();
        for (int i = 0; i < 35; ++i) {
            // Even passes throw medium rubble to the left and odd ones small rubble to the right.
            // With r at 0.4, pass 2 gets a vx of -0.4 and a negative spin, pass 3 a vx of 0.4 and
            // a positive one, so pieces turn the way they fly.
            const bool even = i % 2 == 0;
            const float r = Rand(0.f, 1.f);
            const float vx = even ? -r : r;
            SpriteFX& rubble = fx->RequestSpriteFX(even ? "rubble_med" : "rubble_small");
            rubble.SetPositionRandomInsideOf({0.f, -1.f}, 2.f, 0.4f).SetVelocity(vx, Rand(7.f, 10.f)).SetGravity(12.f);
            rubble.SetRotation(ViewServices::Dice().Range(0, 360));
            rubble.SetConstantRotation(static_cast<float>(ViewServices::Dice().Range(100, 200)) *
                                       (vx < 0.f ? -1.f : 1.f));
            rubble.SetTimeout(3.f);
            // The sparkles loop until their own time is up, two to three seconds.
            SpriteFX& sparkle = fx->RequestSpriteFX(even ? "sparkle_big_1" : "sparkle_big_2");
            sparkle.ChangeAnimationType(AnimationLoop::FORWARD);
            sparkle.SetScale(Rand(1.f, 1.5f)).SetFade(Rand(0.1f, 0.5f)).SetTimeout(Rand(2.f, 3.f));
            sparkle.SetTint(ToColor(GameContext::COLOR_ESSENCE_1)).SetPositionRandomInsideOf(prison, 2.f, 2.f);
        }
    }
    background->RemoveLordsPrison();
    After(3.f, [this] { StartDarkestOneRoar(); });
}

void VisualAdventureObserver::StartDarkestOneRoar() {
    ObserverServices::PlaySFX("darkest_one_roar");
    // Reuses the handle that the swap has emptied; FinishDarkestOneRoar must stop this routine
    // too, as it has no end of its own.
    routineSpawnTransformFX = StartRoutine(SpawnRoarFX());
    After(2.f, [this] { FinishDarkestOneRoar(); });
}

Routine VisualAdventureObserver::SpawnRoarFX() {
    roarTimer = 0.f;
    for (;;) {
        if (ScreenFXFactory* fx = ObserverServices::Fx()) {
            for (int i = 0; i < 2; ++i) {
                SpriteFX& bit = fx->RequestSpriteFX("particle");
                bit.SetTint(Color::White()).SetPosition({0.f, 0.f}).SetScale(Rand(0.5f, 1.5f));
                bit.SetVelocity(Rand(-2.f, 2.f), Rand(-2.f, 2.f)).SetTimeout(0.3f);
            }
            roarTimer += GetWorld().Time().deltaTime;
            // Counts frame time until it passes an eighth of a second. At 60 frames a second,
            // seven frames make 0.117 and eight make 0.133, so a ring comes on every eighth frame.
            // The excess is dropped at the reset, and the rings therefore come slightly slower
            // than eight a second.
            if (roarTimer > 0.125f) {
                roarTimer = 0.f;
                SpriteFX& ring = fx->RequestSpriteFX("custom_sprite");
                ring.SetSprite(ViewServices::Bundles().Get("core", "fx_smash_1_3"));
                ring.SetTint(Color::White());
                ring.SetAlpha(0.4f);
                ring.SetRotation(ViewServices::Dice().Range(0, 360));
                ring.SetPosition({0.f, 0.f}).SetFade(0.5f).SetConstantScaling(10.f);
                Shake(0.06f, 0.003f, 0.02f);
            }
        }
        // Resumes on the next frame, so the two particles per pass grow denser with a higher frame
        // rate, while the rings follow the timer.
        co_await NextFrame();
    }
}

void VisualAdventureObserver::FinishDarkestOneRoar() {
    if (routineSpawnTransformFX) StopRoutine(routineSpawnTransformFX);
    routineSpawnTransformFX = {};
    After(1.5f, [this] { FinishDarkestLordTransformation(); });
}

void VisualAdventureObserver::FinishDarkestLordTransformation() {
    ObserverServices::PlayMusic("final_boss");
    ResumeAdventure();
}

// ---- The defeat

void VisualAdventureObserver::BeginTheDarkestOneDefeated() {
    // All the delays below count from this moment and not from one another. A change to one means
    // checking the rest: the lords are released at 10.5 seconds and travel for 5, which ends just
    // before the floating starts at 15.6.
    background->MoveLordsPrisonOntoScreen(1.f);
    background->SetLordsPrisonCenterPosition(0.f, 0.f);
    After(3.5f, [this] { ShatterPrison(2); });
    After(5.5f, [this] { ShatterPrison(3); });
    After(7.5f, [this] {
        ShatterPrison(4);
        Shake(0.06f, 0.003f, 0.02f);
    });
    After(10.5f, [this] { ShatterPrison4(); });
    After(15.6f, [this] { FloatReleasedLords(); });
    After(15.8f, [this] {
        // When the dialogue call returns false, the scene moves on at once. When it returns true,
        // the next step is not called here and has to follow from elsewhere. Dialogues 146 and 147
        // work the same way.
        if (!ObserverServices::DisplayDialogueById(145)) TeleportAwayReleasedLords();
    });
}

void VisualAdventureObserver::ShowBasicShatterFX() {
    Shake(0.06f, 0.003f, 0.02f);
    ObserverServices::PlaySFX("lobster_claw");
    ScreenFXFactory* fx = ObserverServices::Fx();
    if (!fx) return;
    // Both the shards and the radial burst spread from the prison's current centre, so the prison
    // must still be there when this runs.
    const glm::vec2 centre = background->GetLordsPrisonCenterPosition();
    for (int i = 0; i < 35; ++i) {
        SpriteFX& shard = fx->RequestSpriteFX("custom_sprite");
        shard.SetSprite(RandomPrisonShard());
        shard.SetPositionRandomInsideOf(centre, 0.3f, 0.3f).SetOrderInLayer(5999);
        shard.SetVelocity(Rand(-3.f, 3.f), Rand(-3.f, 3.f)).SetTimeout(2.f);
    }
    fx->RequestRadialBurst(centre, 15, Color::White(), 0.f);
}

// Shows one stage of cracking, with the prison left standing. The call with stage 4 is not the
// same as ShatterPrison4, which breaks the prison and frees the lords.
void VisualAdventureObserver::ShatterPrison(int inStage) {
    ShowBasicShatterFX();
    background->SetLordsPrisonShatterState(inStage);
}

void VisualAdventureObserver::ShatterPrison4() {
    WhiteFlashOverUI(0.4f);
    ObserverServices::PlaySFX("wind_hit");
    Shake(0.12f, 0.003f, 0.02f);
    if (ScreenFXFactory* fx = ObserverServices::Fx()) {
        for (int i = 0; i < 200; ++i) {
            // Drawn before the branch, because the shards also take the direction of their spin
            // from its sign. Of the 200 passes, the odd half make flickering sparks and the even
            // half make shards.
            const float vx = Rand(-1.f, 1.f);
            if (i % 2 == 1) {
                SpriteFX& spark = fx->RequestSpriteFX("particle_13");
                spark.SetTint(ToColor(GameContext::COLOR_ESSENCE_2)).SetScale(Rand(1.f, 1.5f));
                spark.SetFlicker(0.3f, 0.5f, Rand(1.f / 24.f, 1.f / 12.f)).SetTimeout(8.f);
                spark.SetPositionRandomInsideOf({0.f, 0.f}, 1.5f, 1.5f).SetVelocity(vx, Rand(-1.f, 1.f));
            } else {
                SpriteFX& shard = fx->RequestSpriteFX("custom_sprite");
                shard.SetSprite(RandomPrisonShard());
                shard.SetConstantRotation(static_cast<float>(ViewServices::Dice().Range(200, 300)) *
                                          (vx < 0.f ? -1.f : 1.f));
                shard.SetFade(Rand(0.1f, 0.2f));
                shard.SetPositionRandomInsideOf({0.f, 0.f}, 1.5f, 1.5f).SetVelocity(vx, Rand(-1.f, 1.f));
            }
        }
    }
    // Must be set before the four calls below, since ReleaseLord reads it as the length of the
    // flight.
    lordReleaseDuration = 5.f;
    escapedDarkLord = &ReleaseLord("dark_lord", -2.f, -0.2f);
    escapedDarkerLord = &ReleaseLord("darker_lord", 2.f, -0.4f);
    escapedDarkLady = &ReleaseLord("dark_lady", -1.f, -0.4f);
    escapedLightLord = &ReleaseLord("light_lord", 1.f, -0.2f);
    // Comes last, because ReleaseLord asks the prison for the centre from which each lord starts.
    background->RemoveLordsPrison();
}

// Makes a view character from a copy of the data, so that the faction and weapon set in
// ReleaseLord do not alter the original looked up by id. The copy is kept in escapedLordData,
// which must hold it for as long as the character refers to it.
Character& VisualAdventureObserver::CreateEscapedLord(const std::string& inId) {
    escapedLordData.push_back(CharacterData::Get(inId).GetCopy());
    return GameServices::Get().charFactory->RequestCharacter(*escapedLordData.back());
}

Character& VisualAdventureObserver::ReleaseLord(const std::string& inId, float inDestX, float inDestY) {
    const glm::vec2 centre = background->GetLordsPrisonCenterPosition();
    Character& lord = CreateEscapedLord(inId);
    lord.data->SetCurFaction(Faction::ENEMY);
    lord.LoadAdventureSprites();
    if (inId == "dark_lord") {
        // The sword has to be equipped before the equipment sprites are loaded. It then stays
        // hidden until FinishDarkLordBladeCatch shows it, as the same item is still to fly in as a
        // prop.
        if (auto* human = dynamic_cast<PlayerCharacterData*>(lord.data)) human->EquipSlot("WEAPON_1", "99");
        lord.LoadEquipmentSprites();
        lord.HideHandEquipment();
    }
    // Above the prison shards of ShowBasicShatterFX, which are drawn at 5999.
    lord.SetOrderInLayer(6020);
    lord.AddBackingBubble();
    lord.transform.SetPosition(centre);
    Tween().Move(lord.gameObject, glm::vec3(inDestX, inDestY, 0.f), lordReleaseDuration).Ease(Ease::OUT_ELASTIC);
    return lord;
}

void VisualAdventureObserver::FloatReleasedLords() {
    // The order matters: each index is also the slot of the lord's tween. The dark lord must stay
    // at 0, because TeleportAwayReleasedLords ends slots 1 and up, while DarkLordCatchesBlade ends
    // slot 0.
    const std::array<std::pair<Character*, float>, 4> lords = {
        {{escapedDarkLord, -0.1f}, {escapedDarkLady, 0.1f}, {escapedLightLord, -0.1f}, {escapedDarkerLord, 0.1f}}};
    for (std::size_t i = 0; i < lords.size(); ++i) {
        Character* lord = lords[i].first;
        if (!lord) continue;
        // Bobs around the height reached by now, which is why the release flight must be over. The
        // loop count of -1 never ends, so these tweens have to be killed by hand.
        lordFloatTweens[i] = Tween()
                                 .MoveY(lord->gameObject, lord->transform.Position().y + lords[i].second, 2.f)
                                 .Ease(Ease::LINEAR)
                                 .SetLoops(-1, LoopType::YOYO);
    }
}

void VisualAdventureObserver::TeleportAwayReleasedLords() {
    ObserverServices::PlaySFX("teleport");
    // Goes through the addresses of the members, so that each can be nulled once its lord is
    // recycled. The teleport effect is requested first, as it needs the lord's id, position and
    // order.
    for (Character** lord : {&escapedDarkLady, &escapedDarkerLord, &escapedLightLord}) {
        if (!*lord) continue;
        if (ScreenFXFactory* fx = ObserverServices::Fx())
            fx->RequestLordTeleport((*lord)->data->id(), (*lord)->GetCenterPosition() + glm::vec2(0.f, 0.1f))
                .SetOrderInLayer((*lord)->GetOrderInLayer());
        RecycleCharacter(**lord);
        *lord = nullptr;
    }
    // Starts at 1 to leave the dark lord floating. The other loops would otherwise go on moving
    // characters that have been recycled.
    for (std::size_t i = 1; i < lordFloatTweens.size(); ++i) {
        lordFloatTweens[i].Kill();
        lordFloatTweens[i] = {};
    }
    After(1.5f, [this] {
        if (!ObserverServices::DisplayDialogueById(146)) DarkLordCatchesBlade();
    });
}

void VisualAdventureObserver::DarkLordCatchesBlade() {
    if (!escapedDarkLord) return;
    // His floating must end before the spiral starts, or two tweens would move him at once.
    lordFloatTweens[0].Kill();
    lordFloatTweens[0] = {};
    Tween()
        .Spiral(escapedDarkLord->gameObject, 2.f, SpiralMode::EXPAND_THEN_CONTRACT, 0.5f, 5.f, 0.f)
        .Ease(Ease::IN_EXPO);
    ObserverServices::PlaySFX("spin_into");
    rendrIntroSword = &Utils::AddSpriteTo(gameObject, ObserverServices::ItemBaseSprite("99"), -1.f, 2.2f);
    // Five above the lord, so the sword passes in front of him: 6025 with the order given at his
    // release.
    rendrIntroSword->SetSortingOrder(escapedDarkLord->GetOrderInLayer() + 5);
    Tween()
        .Move(rendrIntroSword->gameObject,
              glm::vec3(escapedDarkLord->GetCenterPosition() + glm::vec2(0.15f, 0.15f), 0.f), 2.f)
        .OnUpdate([this] { SpinSword(); })
        .OnComplete([this] { FinishDarkLordBladeCatch(); });
}

void VisualAdventureObserver::FinishDarkLordBladeCatch() {
    if (rendrIntroSword) rendrIntroSword->gameObject.Destroy();
    rendrIntroSword = nullptr;
    ObserverServices::PlaySFX("shing_2");
    if (!escapedDarkLord) return;
    escapedDarkLord->SetPose(CharacterPose::ATTACK_1);
    // The weapon in his hand appears in the same step in which the flying prop is destroyed. A
    // slow drift of two seconds follows before the strike.
    escapedDarkLord->ShowHandEquipment();
    Tween()
        .Move(escapedDarkLord->gameObject, escapedDarkLord->transform.Position() + glm::vec3(0.5f, 0.5f, 0.f), 2.f)
        .OnComplete([this] { FinishDarkLordSlowmoBlade(); });
}

void VisualAdventureObserver::FinishDarkLordSlowmoBlade() {
    if (!escapedDarkLord) return;
    Tween().Jump(escapedDarkLord->gameObject, escapedDarkLord->transform.Position() + glm::vec3(1.f, -1.5f, 0.f), 1.3f,
                 1, 0.2f);
    // Half of the 0.2-second jump, so the second attack pose and the slashes begin in mid-leap.
    After(0.1f, [this] { SetDarkLordToAttack2(); });
}

void VisualAdventureObserver::SetDarkLordToAttack2() {
    if (escapedDarkLord) escapedDarkLord->SetPose(CharacterPose::ATTACK_2);
    routineSpawnFinalSlashFX = StartRoutine(GenerateDarkestOneFinishingSlashes());
    ObserverServices::PlaySFX("anime_blade");
}

Routine VisualAdventureObserver::GenerateDarkestOneFinishingSlashes() {
    // Unlike the other spawners this one ends by itself: 25 slashes at twelve a second take about
    // 2.1 seconds, and then it calls the next step. Even slashes are flipped vertically and tilted
    // by 3, odd ones tilted by -3, so the two colours cross.
    for (int i = 0; i < 25; ++i) {
        if (ScreenFXFactory* fx = ObserverServices::Fx()) {
            SpriteFX& slash = fx->RequestSpriteFX("mega_claw");
            slash.SetPositionRandomInsideOf({0.f, 0.f}, 0.2f, 0.2f).SetVelocityAugment(0.05f, 0.f);
            slash.SetAlpha(0.8f);
            slash.FlipX().SetPostAnimationFade(1.f).SetConstantScaling(1.f);
            if (i % 2 == 0) {
                slash.FlipY().SetTint(ToColor(GameContext::COLOR_ESSENCE_1)).SetRotation(3);
            } else {
                slash.SetTint(ToColor(GameContext::COLOR_ESSENCE_2)).SetRotation(-3);
            }
        }
        co_await Seconds(1.f / 12.f);
    }
    FinishDarkestOneFinisher();
}

void VisualAdventureObserver::FinishDarkestOneFinisher() {
    if (theDarkestOne) theDarkestOne->SetShake(0.06f, 0.08f, 0.04f, ShakeType::X_AXIS);
    ObserverServices::PlaySFX("stomp");
    // The handle is just emptied, not stopped, because this call comes from the last line of that
    // very routine.
    routineSpawnFinalSlashFX = {};
    After(1.f, [this] {
        if (!ObserverServices::DisplayDialogueById(147)) PlayTheDarkestOneFinalDeathAnimation();
    });
}

void VisualAdventureObserver::PlayTheDarkestOneFinalDeathAnimation() {
    if (!theDarkestOne) return;
    if (escapedDarkLord) escapedDarkLord->SetPose(CharacterPose::IDLE_1);
    Character* dying = theDarkestOne;
    // Cleared before the death animation starts, so a second call returns at the check above and
    // no later step reaches the dying character through this member.
    theDarkestOne = nullptr;
    dying->PlayAnim(CharacterAnimation::DIE);
}

}  // namespace brim
