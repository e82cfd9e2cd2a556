/*
 * Shows one character record on screen by combining parts borrowed from pools (sprite, shadow,
 * readout, talk bubble) with small marks it makes itself as child objects. SetCharData binds the
 * record, LoadSprite then picks a creature or a human sprite from it, and later calls for pose,
 * colour or placement are passed on to that sprite, mostly doing nothing while there is none. The
 * record is not owned here. OnReturned gives the borrowed parts back, destroys the marks and
 * resets the state, so that the same object can show another character next time.
 */
#include "presentation/characters/Character.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "core/context/GameContext.h"
#include "core/ids/Option.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "model/characters/CharacterData.h"
#include "model/characters/EnemyCharacterData.h"
#include "model/characters/PlayerCharacterData.h"
#include "persistence/save/SaveFile.h"
#include "presentation/RenderOrder.h"
#include "presentation/ViewServices.h"
#include "presentation/anim/SpriteAnimator.h"
#include "presentation/characters/CharacterFactory.h"
#include "presentation/characters/CharacterShadow.h"
#include "presentation/characters/CharacterViews.h"
#include "presentation/characters/CreatureSprite.h"
#include "presentation/characters/CustomHumanSprite.h"
#include "presentation/characters/StatContainer.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "presentation/fx/Shaker.h"
#include "ui/GamePools.h"
#include "ui/GameServices.h"
#include "ui/audio/AudioSystem.h"
#include "ui/input/InputAdapter.h"

namespace brim {

namespace {
// Silent when the services or the audio system are not there.
void PlaySFX(std::string_view inName) {
    if (GameServices::IsInstalled() && GameServices::Get().audioSystem)
        GameServices::Get().audioSystem->PlaySFX(inName, 1.f);
}

// May be null, so callers test it before asking for an effect.
ScreenFXFactory* Effects() { return GameServices::IsInstalled() ? GameServices::Get().fxFactory : nullptr; }

// Unlike the two helpers above, this throws: a shadow or readout has to come from a pool, and
// there is nothing to fall back on.
GamePools& Pools() {
    GamePools* pools = GameServices::Get().pools;
    if (!pools) throw std::logic_error("The shared pools are not made yet");
    return *pools;
}

// Callers check IsActiveInPool first, so that a member which has already gone back is not returned
// a second time.
void Recycle(IPoolable& ioMember) { ObjectPoolRecycler{}.Recycle(ioMember); }

// Goes down through the children's children too, so a sprite built of several objects ends up on
// one layer as a whole.
void SetLayerOfTree(GameObject& ioObject, int inLayer) {
    ioObject.SetLayer(inLayer);
    for (GameObject* child : ioObject.Children()) SetLayerOfTree(*child, inLayer);
}

std::string Lower(std::string_view inText) {
    std::string lower(inText);
    // The cast to unsigned char matters: tolower is undefined for negative values, which a plain
    // char may hold.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}
}  // namespace

Character::Character() = default;

void Character::Awake() {
    lowPowerMode = false;
    isNPC = false;
    hasInteractionEnabled = false;
    // PlayAnim, RecordOrigin, the shake calls and OnReturned use the shaker without a null test,
    // so they need Awake to have run.
    shaker = &gameObject.AddComponent<Shaker>();
}

// ---- Binding and the picture

void Character::SetCharData(CharacterData& inData) {
    // Only a pointer is kept, so the record must outlive the binding, which ends in OnReturned.
    // The picture does not change until LoadSprite is called.
    data = &inData;
    gameObject.SetName("char_" + inData.id());
}

void Character::LoadSprite() {
    if (!data) throw std::logic_error("Cannot load sprite without a valid character data object");
    // The old sprite goes back first, so loading again never leaves the character holding two.
    ReturnSprite();
    CharacterFactory* factory = GameServices::Get().charFactory;
    if (!factory) throw std::logic_error("Characters need the character factory to draw themselves");
    if (data->species() == Species::CREATURE) {
        // The species and the class of the record must agree; a creature without a creature record
        // is refused here rather than drawn wrongly.
        auto* enemy = dynamic_cast<EnemyCharacterData*>(data);
        if (!enemy) throw std::logic_error("The creature '" + data->id() + "' has no creature record");
        CreatureSprite& sprite = factory->RequestCreatureSprite(*enemy);
        sprite.LoadFirstFrame();
        animatedSprite = &sprite;
    } else {
        auto* person = dynamic_cast<PlayerCharacterData*>(data);
        if (!person) throw std::logic_error("The person '" + data->id() + "' has no adventurer record");
        animatedSprite = &factory->RequestHumanSprite(*person);
    }
    // The connection captures this character, which is why ReturnSprite cuts it before the sprite
    // goes back to be used by another.
    spriteClick = animatedSprite->GetInputAdapter().OnClick.Connect([this] { ForwardClick(); });
    GameObject& spriteObject = animatedSprite->GetSceneObject();
    spriteObject.SetParent(&gameObject, false);
    // The sprite's own position is its feet, so a zero offset makes the character stand exactly at
    // its own position.
    spriteObject.transform.SetLocalPosition(glm::vec3(0.f));
    SetLayerOfTree(spriteObject, gameObject.Layer());
    // The sprite takes clicks from now on whatever hasInteractionEnabled says; ForwardClick holds
    // them back while that flag is off.
    animatedSprite->EnableInteraction();
    animatedSprite->ResizeBoxCollider();
    // Relies on creatures being the only sprites that fly, since the creature pointer is used
    // without a test.
    if (animatedSprite->IsFlying()) GetCreatureSprite()->MoveToMaximumFlyHeight();
}

// Does nothing when no sprite is held, so LoadSprite and OnReturned can both call it freely.
void Character::ReturnSprite() {
    spriteClick.Disconnect();
    if (!animatedSprite) return;
    auto* member = dynamic_cast<IPoolable*>(animatedSprite);
    // Cleared before recycling, so the character no longer points at a sprite that is on its way
    // back.
    animatedSprite = nullptr;
    if (member && member->IsActiveInPool()) Recycle(*member);
}

void Character::RefreshSprite() {
    if (CustomHumanSprite* human = GetHumanSprite()) human->Refresh();
}

void Character::LoadAdventureSprites() {
    if (animatedSprite) animatedSprite->LoadAdventureSprites();
}

void Character::LoadEquipmentSprites() {
    if (data && data->species() == Species::HUMAN)
        if (CustomHumanSprite* human = GetHumanSprite()) human->LoadEquipmentSprites();
}

// Null for a creature as well as for no sprite at all; the person-only methods below rest on this
// and quietly do nothing then.
CustomHumanSprite* Character::GetHumanSprite() const { return dynamic_cast<CustomHumanSprite*>(animatedSprite); }
CreatureSprite* Character::GetCreatureSprite() const { return dynamic_cast<CreatureSprite*>(animatedSprite); }

void Character::ForwardClick() {
    if (hasInteractionEnabled) OnClick.Emit(*this);
}

// ---- Facing, placement and drawing order

void Character::SetDirection(int inDirection) {
    // 1 faces right and -1 faces left. Another value is still stored here and in the record, but
    // leaves the sprite as it was; the evade hop multiplies by this number, so 0 would give no
    // hop.
    direction = inDirection;
    if (data) data->direction = inDirection;
    if (animatedSprite && (inDirection == 1 || inDirection == -1))
        animatedSprite->SetDirection(inDirection == 1 ? Direction::RIGHT : Direction::LEFT);
}

void Character::SyncDirection() {
    // Copies the other way from most calls: the record's direction is the source, and the
    // character and sprite are brought into line with it.
    if (data) SetDirection(data->direction);
}

void Character::SyncToSpawnPosition() {
    if (!data) return;
    transform.SetLocalPosition(glm::vec3(data->spawnPosition.x, data->spawnPosition.y, 0.f));
    SyncDirection();
}

void Character::RecordOrigin() {
    // The shaker gets the same home, so that a shake and an evade both end at one place. Call this
    // after the character is placed, or both will bring it back to an older spot.
    origin = transform.LocalPosition();
    shaker->origin = origin;
}

void Character::SnapToOrigin() { transform.SetLocalPosition(origin); }

void Character::SetOrderInLayer(int inOrder) {
    if (animatedSprite) animatedSprite->SetOrderInLayer(inOrder);
}

int Character::GetOrderInLayer() const {
    // The setter ignores a missing sprite, but there is no honest number to return here, so asking
    // is an error.
    if (!animatedSprite) throw std::logic_error("Requested the sorting order for a character with no sprite");
    return animatedSprite->GetOrderInLayer();
}

float Character::GetBaseYPosition() const { return shadow ? shadow->transform.Position().y : transform.Position().y; }

void Character::SpinSprite(float inSpinTime) {
    if (!animatedSprite) return;
    GameObject& spriteObject = animatedSprite->GetSceneObject();
    // Half a turn about the upright axis, seen from the front: the figure narrows to its edge and opens
    // again the other way round.
    const float to = -spriteObject.transform.LocalScale().x;
    Tween().ScaleX(spriteObject, to, inSpinTime).Ease(Ease::OUT_EXPO);
}

// ---- Where effects go

namespace {
// The sprites give their points above their feet; turned over, those points lie as far below them.
glm::vec2 AsTurned(glm::vec2 inPoint, IAnimatedCharacter& inSprite, bool inTurned) {
    // With the feet at 2, a point at 3.5 lies 1.5 above them; turned, it becomes 2 * 2 - 3.5 =
    // 0.5, which is 1.5 below.
    if (!inTurned) return inPoint;
    const float feet = inSprite.GetSceneObject().transform.Position().y;
    return {inPoint.x, 2.f * feet - inPoint.y};
}

// Half-way up what the sprite draws (body, head, hat, what it holds), in world height; none when it draws
// nothing.
std::optional<float> DrawnMiddle(IAnimatedCharacter& inSprite) {
    float low = 0.f, high = 0.f;
    bool any = false;
    for (const SpriteRenderer* renderer : inSprite.GetSceneObject().GetComponentsInChildren<SpriteRenderer>()) {
        // Hidden renderers and those without a picture take up no visible room and must not
        // stretch the range.
        if (!renderer->Enabled() || !renderer->GetSprite()) continue;
        const WorldRect local = renderer->LocalBounds();
        // All four corners are taken into world space, because under rotation or a negative scale
        // the local top need not be the highest point.
        for (float x : {local.minX, local.maxX})
            for (float y : {local.minY, local.maxY}) {
                const float at = renderer->transform.TransformPoint({x, y, 0.f}).y;
                low = any ? std::min(low, at) : at;
                high = any ? std::max(high, at) : at;
                any = true;
            }
    }
    if (!any) return std::nullopt;
    return (low + high) / 2.f;
}
}  // namespace

// A point in world space, turned over while the character stands on its head; without a sprite it
// is the character's own position.
glm::vec2 Character::GetCenterPosition() const {
    if (animatedSprite) return AsTurned(animatedSprite->GetCenterPosition(), *animatedSprite, standingOnHead);
    const glm::vec3 at = transform.Position();
    return {at.x, at.y};
}

// The sprite object's position rather than the character's: during a headstand the two differ, as
// the sprite has been shifted.
glm::vec2 Character::GetBasePosition() const {
    if (animatedSprite) {
        const glm::vec3 at = animatedSprite->GetSceneObject().transform.Position();
        return {at.x, at.y};
    }
    const glm::vec3 at = transform.Position();
    return {at.x, at.y};
}

glm::vec2 Character::GetProjectileSpawnPosition() const {
    return animatedSprite ? AsTurned(animatedSprite->GetProjectileSpawnPosition(), *animatedSprite, standingOnHead)
                          : GetCenterPosition();
}

void Character::StandOnHead() {
    // A second call would flip the scale back and shift the sprite again.
    if (standingOnHead) return;
    // Measured upright: the sprite hangs from its feet, so turning the character alone would hang the figure
    // below them. Let down inside the turned character by twice the height of its drawn middle, the sprite's
    // feet rise to where its head was and the figure keeps the very box it stood in.
    float rise = 0.f;
    if (animatedSprite) {
        const float feet = GetBasePosition().y;
        // Feet at 0 and a picture from 0 to 2 give a middle of 1 and a rise of 2. The flip alone
        // would draw it from 0 to -2; raised by 2, it fills 0 to 2 again, with the feet on top.
        rise = 2.f * (DrawnMiddle(*animatedSprite).value_or(animatedSprite->GetCenterPosition().y) - feet);
    }
    const glm::vec3 scale = transform.LocalScale();
    transform.SetLocalScale(glm::vec3(scale.x, -scale.y, scale.z));
    standingOnHead = true;
    headstandDrop = 0.f;
    // Remembered so that StandUpright can tell whether the sprite it finds is the one that was
    // shifted.
    headstandSprite = animatedSprite;
    if (!animatedSprite) return;
    const float unit = transform.LossyScale().y;
    // The rise is a world length, while the sprite's offset is in the character's own units: a
    // rise of 2 at a scale of 2 becomes a drop of 1. A unit that is not positive gives no drop,
    // which also avoids dividing by zero.
    headstandDrop = unit > 0.f ? rise / unit : 0.f;
    Transform& sprite = animatedSprite->GetSceneObject().transform;
    // Subtracting moves the sprite up on screen, because the character's vertical axis now points
    // down.
    sprite.SetLocalPosition(sprite.LocalPosition() - glm::vec3(0.f, headstandDrop, 0.f));
}

void Character::StandUpright() {
    if (!standingOnHead) return;
    const glm::vec3 scale = transform.LocalScale();
    transform.SetLocalScale(glm::vec3(scale.x, -scale.y, scale.z));
    // A sprite loaded since the headstand began starts at offset zero and was never lowered, so
    // lifting it would leave it floating.
    if (animatedSprite && animatedSprite == headstandSprite) {
        Transform& sprite = animatedSprite->GetSceneObject().transform;
        sprite.SetLocalPosition(sprite.LocalPosition() + glm::vec3(0.f, headstandDrop, 0.f));
    }
    standingOnHead = false;
    headstandDrop = 0.f;
    headstandSprite = nullptr;
}

bool Character::IsFlying() const { return animatedSprite && animatedSprite->IsFlying(); }
float Character::GetFlyHeightPercent() const { return animatedSprite ? animatedSprite->GetFlyHeightPercent() : 0.f; }
float Character::GetWidth() const { return animatedSprite ? animatedSprite->GetWidth() : 0.f; }
float Character::GetHeight() const { return animatedSprite ? animatedSprite->GetHeight() : 0.f; }

// ---- Animation, pose and shake

void Character::PlayAnim(CharacterAnimation inAnim) {
    // An evade is not an animation of the sprite; the character itself is moved further down.
    if (inAnim != CharacterAnimation::EVADE && animatedSprite) animatedSprite->PlayAnim(inAnim);
    // A running shake ends and puts the character back where it shook about. One that is not running
    // has nothing to put back: a figure placed without a recorded home must not jump to it.
    if (shaker->shakeStrength != 0.f) shaker->CancelShake();
    if (inAnim == CharacterAnimation::EVADE) {
        // A hop back, away from where the character faces, then a glide home.
        transform.SetPosition(transform.Position() - glm::vec3(EVADE_HOP * static_cast<float>(direction), 0.f, 0.f));
        // The glide ends at the recorded origin's x, so RecordOrigin must have run. Its time grows
        // with the hop: 0.5 units at a time factor of 1 take 0.5 seconds.
        Tween().LocalMoveX(gameObject, origin.x, EVADE_HOP * GameContext::animationTimeMod);
    } else if (inAnim == CharacterAnimation::DIE) {
        if (data) {
            // Only the visuals are taken off; the record keeps its status effects.
            const std::vector<StatusEffect> effects = data->statusEffects();
            for (const StatusEffect& effect : effects) RemoveStatusEffectVisual(effect.type());
        }
        if (animExhaust) {
            animExhaust->Cleanup();
            animExhaust->gameObject.Destroy();
            animExhaust = nullptr;
        }
        // A death sequence, when set, replaces the fade altogether, and so also the delayed
        // FinishDeathAnimation call that comes with it.
        if (playDeathSequence)
            playDeathSequence(*this);
        else
            FadeAwayAndFinish();
    }
}

// A creature fades while a person vanishes at once, yet both wait out the same delay, so listeners
// hear of the end equally late with or without a sprite.
void Character::FadeAwayAndFinish() {
    if (CreatureSprite* creature = GetCreatureSprite())
        creature->FadeOut();
    else if (animatedSprite)
        animatedSprite->Hide();
    if (shadow) shadow->FadeOut(DEATH_FADE_DURATION);
    Tween().DelayedCall(
        DEATH_FADE_DURATION, [this] { FinishDeathAnimation(); }, false);
}

void Character::FinishDeathAnimation() { EFinishedDeathAnimation.Emit(*this); }

void Character::SetPose(CharacterPose inPose) {
    if (animatedSprite) animatedSprite->SetPose(inPose);
}

void Character::SetShake(float strength, float reduceAmt, float reduceInterval, ShakeType type) {
    shaker->SetShake(strength, reduceAmt, reduceInterval, type);
}

void Character::CancelShake() { shaker->CancelShake(); }

// ---- Appearance

void Character::SetSkinColor(Color inColor) {
    // This colour goes into the record as well and so outlasts the sprite. Camouflage sets the
    // sprite's colour directly instead, which leaves the record alone.
    if (data) data->SetSkinColor(ToRgba(inColor));
    if (animatedSprite) animatedSprite->SetSkinColor(inColor);
}

Color Character::GetSkinColor() const { return animatedSprite ? animatedSprite->GetSkinColor() : Color::White(); }

void Character::SetMaterial(std::shared_ptr<const Material> inMaterial) {
    if (animatedSprite) animatedSprite->SetMaterial(std::move(inMaterial));
}

void Character::InvertColors() {
    if (animatedSprite) animatedSprite->InvertColors();
}

void Character::UninvertColors() {
    if (animatedSprite) animatedSprite->UninvertColors();
}

void Character::Hide() {
    if (animatedSprite) animatedSprite->Hide();
}

void Character::Show() {
    if (animatedSprite) animatedSprite->Show();
}

// From here to RemoveTemporaryRightHandSprite the calls concern a person's sprite, and a creature
// ignores them.
void Character::GiveBigHead() {
    if (auto* human = GetHumanSprite()) human->GiveBigHead();
}
void Character::GiveArenaAppearance() {
    if (auto* human = GetHumanSprite()) human->GiveArenaAppearance();
}
void Character::RecordNormalSpriteColors() {
    if (auto* human = GetHumanSprite()) human->RecordNormalSpriteColors();
}
void Character::HideHandEquipment() {
    if (auto* human = GetHumanSprite()) human->HideHandEquipment();
}
void Character::ShowHandEquipment() {
    if (auto* human = GetHumanSprite()) human->ShowHandEquipment();
}
void Character::SwapHands() {
    if (auto* human = GetHumanSprite()) human->SwapHands();
}
void Character::GiveTemporaryLeftHandSprite(std::shared_ptr<const Sprite> inSprite) {
    if (auto* human = GetHumanSprite()) human->GiveTemporaryLeftHandSprite(std::move(inSprite));
}
void Character::RemoveTemporaryLeftHandSprite() {
    if (auto* human = GetHumanSprite()) human->RemoveTemporaryLeftHandSprite();
}
void Character::GiveTemporaryRightHandSprite(std::shared_ptr<const Sprite> inSprite) {
    if (auto* human = GetHumanSprite()) human->GiveTemporaryRightHandSprite(std::move(inSprite));
}
void Character::RemoveTemporaryRightHandSprite() {
    if (auto* human = GetHumanSprite()) human->RemoveTemporaryRightHandSprite();
}

// ---- Status visuals

void Character::ApplyStatusEffectVisual(StatusEffectType inType) {
    // Types without a look of their own change nothing. Camouflage is not put on here but by
    // ApplyCamouflage, although RemoveStatusEffectVisual takes it off under EVADE_UP.
    switch (inType) {
        case StatusEffectType::STONE:
            PlaySFX("stone");
            if (animatedSprite) animatedSprite->TurnToStone();
            break;
        case StatusEffectType::SLEEP:
            if (auto* human = GetHumanSprite()) human->SetEyesClosed();
            break;
        case StatusEffectType::STUNNED: {
            // One pair of marks is enough; a repeated stun must not add more, since only two
            // pointers are kept for removing them.
            if (rendrStun1 || rendrStun2) break;
            const auto* enemy = dynamic_cast<const EnemyCharacterData*>(data);
            // The picture's name follows the enemy's size, so a size named LG asks for "stun_lg";
            // a person, having no such size, uses "sm".
            const std::string size = enemy ? Lower(EnumName(enemy->size)) : "sm";
            const auto mark = CharacterViews::GetSprite("ui", "stun_" + size);
            const float w = GetWidth(), h = GetHeight();
            // The record gives the fly height in hundredths of a unit. At 80, with a sprite 1.2
            // high and 1 wide, the marks sit at 0.8 + 0.6 = 1.4 up and 0.4 to either side.
            const float lift = enemy ? static_cast<float>(enemy->flyHeight) / 100.f : 0.f;
            auto add = [&](const char* inName, float inX) {
                GameObject& object = gameObject.AddChild(inName);
                object.SetLayer(gameObject.Layer());
                object.transform.SetLocalPosition(glm::vec3(inX, lift + 0.5f * h, 0.f));
                auto& renderer = object.AddComponent<SpriteRenderer>();
                renderer.SetSprite(mark);
                renderer.SetSortingOrder(STUN_MARK_ORDER);
                return &renderer;
            };
            rendrStun1 = add("stun_1", -0.4f * w);
            rendrStun2 = add("stun_2", 0.4f * w);
            break;
        }
        case StatusEffectType::FROZEN:
            if (animatedSprite) animatedSprite->Freeze();
            break;
        default:
            break;
    }
}

void Character::RemoveStatusEffectVisual(StatusEffectType inType) {
    switch (inType) {
        case StatusEffectType::STONE:
            if (animatedSprite) animatedSprite->UndoStone();
            break;
        case StatusEffectType::SLEEP:
            if (auto* human = GetHumanSprite()) human->SetEyesOpen();
            break;
        case StatusEffectType::EVADE_UP:
            // The evade bonus can be present without camouflage, and then there is no look to
            // undo.
            if (isCamouflaged) {
                isCamouflaged = false;
                SetMaterial(CharacterViews::GetMaterial(CharacterViews::MAT_UNLIT_SPRITE));
                // A person goes back to the normal tone of the sprite and a creature to plain
                // white, which also ends the transparency ApplyCamouflage gave them.
                if (auto* human = GetHumanSprite())
                    human->SetSkinColor(human->NormalSkinColor());
                else if (animatedSprite)
                    animatedSprite->SetSkinColor(Color::White());
                if (shadow) shadow->SetDefaultAlpha();
            }
            break;
        case StatusEffectType::STUNNED:
            if (rendrStun1 && rendrStun2) {
                rendrStun1->gameObject.Destroy();
                rendrStun2->gameObject.Destroy();
                // Cleared so that a later stun can make a new pair.
                rendrStun1 = rendrStun2 = nullptr;
            }
            break;
        case StatusEffectType::FROZEN:
            if (animatedSprite) animatedSprite->Unfreeze();
            break;
        default:
            break;
    }
}

// Brings the mark into line with the record, and may be called at any time: it is made when the
// count rises above 0, kept while it stays there and removed once it is 0 or less.
void Character::SyncExhaustionIndicator() {
    if (!data) return;
    if (data->exhaustionTurnCount > 0 && !animExhaust) {
        GameObject& object = gameObject.AddChild("anim_exhaust");
        object.SetLayer(gameObject.Layer());
        object.transform.SetLocalPosition(glm::vec3(0.f, 0.25f, 0.f));
        auto& renderer = object.AddComponent<SpriteRenderer>();
        renderer.SetSortingOrder(RenderOrder::ADVENTURE_STAT_CONTAINERS);
        animExhaust = &object.AddComponent<SpriteAnimator>();
        animExhaust->CreateAnimation("exhaust", "ui", 5, 1.f / 6.f, AnimationLoop::FORWARD);
    } else if (data->exhaustionTurnCount <= 0 && animExhaust) {
        animExhaust->Cleanup();
        animExhaust->gameObject.Destroy();
        animExhaust = nullptr;
    }
}

void Character::ApplyCamouflage() {
    camoAnimTime = 0.f;
    isCamouflaged = true;
    // The material is shared, so its speed is not this character's alone: another sprite wearing
    // it shows the same change.
    auto camo = CharacterViews::GetSharedMaterial(CharacterViews::MAT_CAMOUFLAGE);
    if (camo) {
        camo->SetFloat("_Speed", 80.f);
        // The tween holds a bare pointer, so the material has to be kept alive by its shared owner
        // until the speed has run from 80 down to 10.
        Material* target = camo.get();
        Tween().Value<float>([target] { return target->GetFloat("_Speed"); },
                             [target](float inValue) { target->SetFloat("_Speed", inValue); }, 10.f, 2.f);
    }
    // Only a creature can wear the shimmer; a person keeps his look and is only made see-through.
    if (GetCreatureSprite()) SetMaterial(camo);
    // The person keeps his own tone under the see-through look.
    if (auto* human = GetHumanSprite())
        human->SetSkinColor(human->NormalSkinColor().WithAlpha(0.35f));
    else if (animatedSprite)
        animatedSprite->SetSkinColor(Color::White().WithAlpha(0.35f));
    // Half the sprite's 0.35, so the shadow stays fainter than the figure.
    if (shadow) shadow->SetAlpha(0.175f);
}

// ---- Interaction

void Character::EnableInteraction() {
    // Both switches are needed: the sprite has to receive the click and this flag has to let it
    // through.
    hasInteractionEnabled = true;
    if (animatedSprite) animatedSprite->EnableInteraction();
}

void Character::DisableInteraction() {
    hasInteractionEnabled = false;
    if (animatedSprite) animatedSprite->DisableInteraction();
}

// ---- The shadow

void Character::AddShadow(int inRenderOrder) {
    // A second shadow would overwrite the pointer to the first, which could then no longer be
    // given back.
    if (shadow)
        throw std::logic_error("Tried to add shadow to character that already has one [" + gameObject.Name() + "]");
    if (!Pools().poolShadows) throw std::logic_error("The shadow pool is not made yet");
    // Borrowed from the pool, not owned; OnReturned gives it back.
    shadow = &*Pools().poolShadows->GetNext();
    shadow->SetOrderInLayer(inRenderOrder);
    UpdateShadowSize();
}

void Character::UpdateShadowSize() {
    if (!shadow || !data) return;
    glm::vec2 offset{0.f};
    // The record must be an enemy's and its species a creature; anyone else gets the fixed size 3
    // and no offset.
    if (const auto* enemy = dynamic_cast<const EnemyCharacterData*>(data);
        enemy && data->species() == Species::CREATURE) {
        shadow->SetSize(enemy->shadowSize);
        // Offsets are stored in hundredths, so 5 means 0.05 units. An offset of exactly zero
        // counts as not set and is replaced by a small lift of 0.036.
        offset = {enemy->shadowOffset.x / 100.f, enemy->shadowOffset.y / 100.f};
        if (offset == glm::vec2(0.f)) offset = {0.f, 0.036f};
    } else {
        shadow->SetSize(3);
    }
    // Attached again on each update, because the offset is handed over with the attachment.
    shadow->AttachToCharacter(*this, offset);
}

void Character::HideShadow() {
    if (shadow) shadow->Hide();
}

void Character::ShowShadow() {
    if (shadow) shadow->Show();
}

void Character::SyncFullShadowPosition() {
    if (shadow) shadow->SyncPositionToTarget();
}

// ---- The readout

StatContainer& Character::AddStatContainer() {
    if (!Pools().poolStatContainers) throw std::logic_error("The stat container pool is not made yet");
    // The pointer is overwritten, so a readout already held should go through RemoveStatContainer
    // first. This one is borrowed as well.
    statContainer = &*Pools().poolStatContainers->GetNext();
    statContainer->AttachToCharacter(*this);
    return *statContainer;
}

void Character::RelinkStatContainer() {
    if (statContainer) statContainer->AttachToCharacter(*this);
}

void Character::SyncStatContainerData() {
    if (statContainer) statContainer->SyncWithCharacter();
}

void Character::ShowStatContainer() {
    if (!statContainer) return;
    statContainer->gameObject.SetActive(true);
    // Synced on showing, so the readout appears with the record's present values.
    statContainer->SyncWithCharacter();
}

void Character::HideStatContainer() {
    if (statContainer) statContainer->gameObject.SetActive(false);
}

void Character::RemoveStatContainer() {
    if (!statContainer) return;
    // The pointer is emptied before the readout goes back, and a readout already returned is
    // simply let go.
    StatContainer* held = std::exchange(statContainer, nullptr);
    if (held->IsActiveInPool()) Recycle(*held);
}

// ---- Town, tavern and story

void Character::MillAroundTavern() {
    isMillingAround = true;
    millOrigin = transform.Position();
    // Gives an interval from 0.5 to 1; being random, it keeps characters started together from
    // acting in step.
    millUpdateInterval = 0.5f + ViewServices::Dice().Range(0.f, 0.5f);
}

void Character::UpdateActiveDialogueIndicator() {
    // The question goes to a callback; with no record or no callback set, the answer is no and a
    // bubble still showing is removed.
    const bool active = data && npcHasActiveDialogue && npcHasActiveDialogue(data->id());
    if (!active) {
        RemoveTalkBubble();
        return;
    }
    // The bubble already up stays, so repeated updates do not stack new ones.
    if (dialogueIndicator) return;
    ScreenFXFactory* effects = Effects();
    if (!effects) return;
    SpriteFX& bubble = effects->RequestSpriteFX("talk_bubble");
    bubble.SetParent(&gameObject);
    bubble.SetPosition({0.24f, 0.57f});
    bubble.SetOrderInLayer(10000);
    dialogueIndicator = &bubble;
}

void Character::RemoveTalkBubble() {
    SpriteFX* bubble = std::exchange(dialogueIndicator, nullptr);
    // Effects are pooled, so the remembered bubble may since have ended and been handed to someone
    // else. It is removed only if it is in use and still a child of this character.
    if (bubble && bubble->IsActiveInPool() && bubble->gameObject.Parent() == &gameObject) bubble->Remove();
}

void Character::AddBackingBubble() {
    if (rendrBackingBubble) return;
    GameObject& object = gameObject.AddChild("backing_bubble");
    object.SetLayer(gameObject.Layer());
    object.transform.SetLocalPosition(glm::vec3(0.f, 0.3f, 0.f));
    rendrBackingBubble = &object.AddComponent<SpriteRenderer>();
    rendrBackingBubble->SetSprite(CharacterViews::GetSprite("adventure", "lords_prison_bubble"));
    // One below the sprite's order puts the bubble behind the figure. This needs a loaded sprite,
    // as GetOrderInLayer throws without one, and the bubble does not follow later changes of
    // order.
    rendrBackingBubble->SetSortingOrder(GetOrderInLayer() - 1);
}

// ---- Pool

void Character::ActivateForPool() {
    PoolMember::ActivateForPool();
    direction = 1;
    // The options are read each time the character leaves the pool, so a change made meanwhile
    // takes effect then. Without a save file all three are off.
    const SaveFile* file = GameServices::CurrentFile();
    lowPowerMode = file && file->OptionSetTo(Option::LOW_POWER_MODE, static_cast<int>(OptionValue::ON));
    removeEnemyDeathAnimations = file && file->PurchaseIsActive("ODDITY_NO_DEATH_ANIMS");
    removeBossDeathAnimations = file && file->PurchaseIsActive("ODDITY_NO_BOSS_DEATH_ANIMS");
}

void Character::DestroyIndicators() {
    if (animExhaust) {
        animExhaust->Cleanup();
        animExhaust->gameObject.Destroy();
        animExhaust = nullptr;
    }
    // The loop goes over the addresses of the pointers, so that it can empty each one as well as
    // destroy its object.
    for (SpriteRenderer** mark : {&rendrStun1, &rendrStun2, &rendrBackingBubble}) {
        if (*mark) (*mark)->gameObject.Destroy();
        *mark = nullptr;
    }
}

void Character::OnReturned() {
    RemoveTalkBubble();
    // Done while the sprite is still a child, so that its parts go back on the default layer too.
    SetLayerOfTree(gameObject, GameContext::LAYER_DEFAULT);
    // Only the character turns back: the record it showed belongs to its owner.
    direction = 1;
    ReturnSprite();
    RemoveStatContainer();
    DestroyIndicators();
    if (CharacterShadow* held = std::exchange(shadow, nullptr); held && held->IsActiveInPool()) Recycle(*held);
    // Listeners belong to the use that is ending; left connected, they would hear the clicks and
    // death of the next character shown.
    OnClick.DisconnectAll();
    EFinishedDeathAnimation.DisconnectAll();
    // Ending a shake can move the character back to the shaker's origin, so it comes before the
    // position is reset.
    shaker->CancelShake();
    hasInteractionEnabled = false;
    data = nullptr;
    isNPC = false;
    isCamouflaged = false;
    isMillingAround = false;
    isGeneratingSparkles = false;
    // The sprite has gone back already and finds its own place; the character's scale is reset below.
    standingOnHead = false;
    headstandDrop = 0.f;
    headstandSprite = nullptr;
    // A tween left running would go on moving the character after the reset below.
    twnMilling.Kill();
    twnMilling = TweenRef();
    // Catches the other effects still parented here, which would otherwise come along into the
    // next use.
    if (ScreenFXFactory* effects = Effects()) effects->ClearAllSpriteFXParentedBy(gameObject);
    transform.SetPosition(glm::vec3(0.f));
    // Also undoes the negative height a headstand leaves, matching the flags cleared above.
    transform.SetLocalScale(1.f);
    gameObject.SetParent(nullptr);
    // Set again now that there is no parent, so the character ends at the world's origin whichever
    // position unparenting preserved.
    transform.SetPosition(glm::vec3(0.f));
    gameObject.DontDestroyOnLoad();
}

}  // namespace brim
