#pragma once
// CreatureSprite: every monster, boss and ore as one picture that cycles through a short list of frames
// while idle. On top of the cycle it can bob up and down (flyers), pulse its alpha (ghosts), scroll a
// band of light over itself (tempered creatures and those holding essence), pulse green (essence), flash
// a colour, and dissolve in small explosions (a boss's end). Creature art faces left.
//
// The character factory pools 10 of them. A bound creature shows its first frame at once; the other
// frames are loaded with the battle art, and only then may it idle.

#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/render/WorldRect.h"
#include "engine/tween/Tweens.h"
#include "presentation/characters/IAnimatedCharacter.h"
#include "presentation/characters/PoolMember.h"

namespace brim {

class Collider2D;
class EnemyCharacterData;
class InputAdapter;
class SpriteRenderer;
struct Sprite;

class CreatureSprite : public PoolMember, public IAnimatedCharacter {
public:
    static constexpr float FADE_OUT_DURATION = 0.35f;

    CreatureSprite();

    CharacterAnimation curAnimationState = CharacterAnimation::NONE;
    InputAdapter* inputAdapter = nullptr;
    Collider2D* boxCollider2D = nullptr;
    int baseOrderInLayer = 0;
    EnemyCharacterData* targetCharacterData = nullptr;
    SpriteRenderer* rendrSprite = nullptr;
    float frameTimer = 0.f;
    float frameDelay = 0.f;
    int frameIndex = 0;
    std::vector<std::shared_ptr<const Sprite>> frames;
    std::vector<int> frameOrder;
    TweenRef twnFade;
    bool dissolving = false;
    float dissolveOffset = 0.f;
    float dissolveCutoff = 1.f;
    float dissolveShakeTimer = 0.f;
    glm::vec3 dissolveShakeOrigin{0.f};
    int dissolveShakeDirection = 1;
    bool flies = false;
    float flySpeed = 0.f;
    float minFlyY = 0.f;
    float maxFlyY = 0.f;
    glm::vec3 flyVelocity{0.f};
    bool fades = false;
    float minAlpha = 1.f;
    float maxAlpha = 1.f;
    float targetAlpha = 1.f;
    float essenceColorGreenAmount = 0.f;
    bool essenceColorIsGettingLighter = true;

    // The order of play for a number of frames, 0-based slots; any count but 1 to 6 raises.
    static std::vector<int> FrameOrderFor(int inFrames);
    // Which atlas holds the creature's frames: "ore", "enemy" for the castle's, else "enemy2".
    static const char* AtlasFor(const EnemyCharacterData& inData);

    void LoadFirstFrame();
    void LoadAllFrames();
    void MoveToMinimumFlyHeight();
    void MoveToMaximumFlyHeight();
    std::shared_ptr<const Sprite> GetBaseSprite() const;
    void FlashColor(Color inColor, float inStrength, float inTime);
    void Dissolve();

    // IAnimatedCharacter.
    CharacterAnimation GetCurAnimationState() const override { return curAnimationState; }
    void SetCurAnimationState(CharacterAnimation inState) override { curAnimationState = inState; }
    InputAdapter& GetInputAdapter() override { return *inputAdapter; }
    void SetCharacterData(CharacterData& inData) override;
    void PlayAnim(CharacterAnimation inAnim) override;
    void SetPose(CharacterPose) override {}
    void Hide() override;
    void Show() override;
    void SetSkinColor(Color inColor) override;
    Color GetSkinColor() const override;
    void SetMaterial(std::shared_ptr<const Material> inMaterial) override;
    void FadeOut() override;
    void SetOrderInLayer(int inOrder) override;
    int GetOrderInLayer() const override;
    void SetDirection(Direction inDirection) override;
    void LoadAdventureSprites() override { LoadAllFrames(); }
    void UnloadAdventureSprites() override;
    void ResizeBoxCollider() override;
    void DisableInteraction() override;
    void EnableInteraction() override;
    void InvertColors() override;
    void UninvertColors() override;
    void TurnToStone() override;
    void UndoStone() override;
    void Freeze() override;
    void Unfreeze() override;
    bool IsFlying() const override { return flies; }
    float GetFlyHeightPercent() const override;
    glm::vec2 GetCenterPosition() const override;
    glm::vec2 GetProjectileSpawnPosition() const override;
    float GetWidth() const override;
    float GetHeight() const override;
    GameObject& GetSceneObject() override { return gameObject; }

protected:
    void Awake() override;
    void Update() override;
    void OnReturned() override;

private:
    void StepDissolve(float inDeltaTime);
    WorldRect WorldBounds() const;
    const char* atlas = "enemy2";
};

}  // namespace brim
