#pragma once
// Character: the scene object that stands for one person or creature on screen — a party member or an
// enemy in the dungeon, a patron in the tavern, a townsperson, a figure of a cutscene, a party member
// posed for the portraits. It is bound to one CharacterData record (which stays its caller's) and wraps
// one pooled picture, the layered human or the frame-cycling creature, to which it forwards animations,
// poses, colours and statuses. Around that picture it keeps the optional shadow and hp/mp readout, a
// shaker, the exhaustion, stun, talk and prison marks, and a handful of per-frame effects (essence
// sparks, sleep letters, sparkles, tavern milling, camouflage shimmer).
//
// Nobody makes a character directly: the CharacterFactory hands one out of its pool of 40, bound and
// with its picture built, and the holder gives it back through ObjectPoolRecycler::Recycle. Views never
// change rule state through a character: it writes only the record's facing and skin colour.

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <string_view>

#include "base/Signal.h"
#include "engine/scene/Color.h"
#include "engine/tween/Tweens.h"
#include "model/status/StatusEffect.h"
#include "presentation/characters/CharacterAnimation.h"
#include "presentation/characters/PoolMember.h"
#include "presentation/fx/ShakeType.h"

namespace brim {

class CharacterData;
class CharacterShadow;
class CreatureSprite;
class CustomHumanSprite;
class IAnimatedCharacter;
class Material;
class Shaker;
class SpriteAnimator;
class SpriteFX;
class SpriteRenderer;
class StatContainer;
struct Sprite;

// What owners sort by: the height of the feet, lower in front.
class ISortableByYPosition {
public:
    virtual ~ISortableByYPosition() = default;
    virtual float GetBaseYPosition() const = 0;
    virtual void SetOrderInLayer(int inSortingOrder) = 0;
};

class Character : public PoolMember, public ISortableByYPosition {
public:
    static constexpr float DEATH_FADE_DURATION = 0.35f;
    static constexpr float BOSS_DEATH_FADE_DURATION = 4.8f;
    static constexpr float EVADE_HOP = 0.15f;
    static constexpr int STUN_MARK_ORDER = 5499;

    // The death sequences, chosen by the character's side and kind. Whoever builds them installs this;
    // each ends by calling FinishDeathAnimation. Without it a character simply fades away.
    static inline std::function<void(Character&)> playDeathSequence;
    // Whether the story has something new for this person to say; installed by the story director.
    static inline std::function<bool(std::string_view inNpcId)> npcHasActiveDialogue;

    Character();

    CharacterData* data = nullptr;
    int direction = 1;
    bool isNPC = false;
    StatContainer* statContainer = nullptr;
    IAnimatedCharacter* animatedSprite = nullptr;
    bool hasInteractionEnabled = false;
    CharacterShadow* shadow = nullptr;
    SpriteFX* dialogueIndicator = nullptr;
    Shaker* shaker = nullptr;
    SpriteRenderer* rendrStun1 = nullptr;
    SpriteRenderer* rendrStun2 = nullptr;
    SpriteAnimator* animExhaust = nullptr;
    bool isMillingAround = false;
    float millTimer = 0.f;
    float millUpdateInterval = 0.5f;
    TweenRef twnMilling;
    glm::vec3 millOrigin{0.f};
    bool isGeneratingSparkles = false;
    float sparkleTimer = 0.f;
    float essenceParticleSpawnTimer = 0.f;
    int essenceParticlesSpawned = 0;
    bool isCamouflaged = false;
    float camoAnimTime = 0.f;
    float sleepZTimer = 0.f;
    float stunFXTimer = 0.f;
    int stunFXCounter = 0;
    SpriteRenderer* rendrBackingBubble = nullptr;
    Signal<Character&> OnClick;
    Signal<Character&> EFinishedDeathAnimation;
    glm::vec3 origin{0.f};
    bool lowPowerMode = false;
    bool removeEnemyDeathAnimations = false;
    bool removeBossDeathAnimations = false;

    // Binding and the picture.
    void SetCharData(CharacterData& inData);
    void LoadSprite();
    void RefreshSprite();
    void LoadAdventureSprites();
    void LoadEquipmentSprites();
    void MarkAsNPC() { isNPC = true; }
    // The picture as its kind, or none when it is the other kind (or there is none).
    CustomHumanSprite* GetHumanSprite() const;
    CreatureSprite* GetCreatureSprite() const;

    // Facing, placement and drawing order.
    void SetDirection(int inDirection);
    void FlipDirection() { SetDirection(-direction); }
    void SyncDirection();
    void SyncToSpawnPosition();
    void RecordOrigin();
    void SnapToOrigin();
    void SetOrderInLayer(int inOrder) override;
    int GetOrderInLayer() const;
    float GetBaseYPosition() const override;
    void SpinSprite(float inSpinTime);

    // Where effects and projectiles go, in world units.
    glm::vec2 GetCenterPosition() const;
    glm::vec2 GetBasePosition() const;
    glm::vec2 GetProjectileSpawnPosition() const;
    bool IsFlying() const;
    float GetFlyHeightPercent() const;
    float GetWidth() const;
    float GetHeight() const;
    // Upside down about the figure's middle, as a slam leaves it: the turned figure covers the ground it
    // stood on, head down where its feet were, while the character itself keeps its place and only its
    // scale turns. StandUpright undoes it; both do nothing when already so.
    void StandOnHead();
    void StandUpright();
    bool IsStandingOnHead() const { return standingOnHead; }

    // Animation, pose and shake.
    void PlayAnim(CharacterAnimation inAnim);
    void SetPose(CharacterPose inPose);
    void SetShake(float strength, float reduceAmt, float reduceInterval, ShakeType type);
    void CancelShake();

    // Appearance.
    void SetSkinColor(Color inColor);
    Color GetSkinColor() const;
    void SetMaterial(std::shared_ptr<const Material> inMaterial);
    void InvertColors();
    void UninvertColors();
    void Hide();
    void Show();
    void GiveBigHead();
    void GiveArenaAppearance();
    void RecordNormalSpriteColors();
    void HideHandEquipment();
    void ShowHandEquipment();
    void SwapHands();
    void GiveTemporaryLeftHandSprite(std::shared_ptr<const Sprite> inSprite);
    void RemoveTemporaryLeftHandSprite();
    void GiveTemporaryRightHandSprite(std::shared_ptr<const Sprite> inSprite);
    void RemoveTemporaryRightHandSprite();

    // Status visuals.
    void ApplyStatusEffectVisual(StatusEffectType inType);
    void RemoveStatusEffectVisual(StatusEffectType inType);
    void SyncExhaustionIndicator();
    void ApplyCamouflage();

    // Interaction.
    void EnableInteraction();
    void DisableInteraction();

    // The shadow.
    void AddShadow(int inRenderOrder);
    void UpdateShadowSize();
    bool HasShadow() const { return shadow != nullptr; }
    CharacterShadow* GetShadow() const { return shadow; }
    void HideShadow();
    void ShowShadow();
    void SyncFullShadowPosition();

    // The hp and mp readout.
    StatContainer& AddStatContainer();
    void RelinkStatContainer();
    void SyncStatContainerDataAndPosition() { RelinkStatContainer(); }
    void SyncStatContainerData();
    void ShowStatContainer();
    void HideStatContainer();
    void RemoveStatContainer();

    // Town, tavern and story.
    void MillAroundTavern();
    void GenerateSparkles() { isGeneratingSparkles = true; }
    void UpdateActiveDialogueIndicator();
    void AddBackingBubble();

    // The end of every death sequence: raises EFinishedDeathAnimation.
    void FinishDeathAnimation();

    // Pool.
    void ActivateForPool() override;

protected:
    void Awake() override;
    void Update() override;
    void OnReturned() override;

private:
    void ReturnSprite();
    void ForwardClick();
    void FadeAwayAndFinish();
    void RemoveTalkBubble();
    void DestroyIndicators();
    void UpdateEssenceAura(float inDeltaTime);
    void UpdateMilling(float inDeltaTime);
    void UpdateCamouflage(float inDeltaTime);
    void UpdateSleepLetters(float inDeltaTime);
    void UpdateStunJitter(float inDeltaTime);
    void UpdateSparkles(float inDeltaTime);

    ScopedConnection spriteClick;
    bool standingOnHead = false;
    // How far the sprite was let down inside the turned character, and which sprite it was.
    float headstandDrop = 0.f;
    const IAnimatedCharacter* headstandSprite = nullptr;
};

}  // namespace brim
