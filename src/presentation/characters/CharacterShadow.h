#pragma once
// CharacterShadow: the pooled ground shadow under a character. It is sized from the character's data,
// follows the character along x but stays on the ground when it hops, jumps or is lifted, and switches
// to smaller shadows as a flyer rises. Offsets are given for a character facing left and mirrored for
// one facing right.
//
// Thirty of them live for the whole run (GamePools::poolShadows); a character takes one with AddShadow
// and gives it back when it is recycled.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>

#include "core/pools/ObjectPool.h"
#include "engine/tween/Tweens.h"
#include "presentation/characters/PoolMember.h"

namespace brim {

class Character;
class World;
class SpriteRenderer;
struct Sprite;

class CharacterShadow : public PoolMember {
public:
    static constexpr float SHADOW_ALPHA = 0.6f;

    SpriteRenderer* rendrShadow = nullptr;
    Character* targetCharacter = nullptr;
    int defaultSize = -1;
    glm::vec3 baseOffset{0.f};
    std::shared_ptr<const Sprite> sprShadowDefault;
    std::shared_ptr<const Sprite> sprShadowFlightMid;
    std::shared_ptr<const Sprite> sprShadowFlightHigh;
    TweenRef twnFade;

    // Sizes 1 to 36, and anything from 5000 up (the giants' own shadows).
    void SetSize(int inSize);
    void AttachToCharacter(Character& inCharacter, glm::vec2 inBaseOffset);
    static std::string GetSizeTextForSize(int inSize);
    void SyncPositionToTarget();
    void SetOrderInLayer(int inOrder);
    void SetAlpha(float inAlpha);
    void SetDefaultAlpha() { SetAlpha(SHADOW_ALPHA); }
    void FadeOut(float inDuration);
    void FadeIn(float inDuration);
    void Hide();
    void Show();

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnReturned() override;
};

// The 30 shadows of the run, made in the third start-up stage; none of them grows.
std::unique_ptr<MemberPool<CharacterShadow>> CreateShadowPool(World& inWorld, std::size_t inSize = 30);

// CharacterMarker: the one bobbing arrow over the party member whose turn it is while the player picks
// skills by hand.
class CharacterMarker : public Component {
public:
    GameObject* objArrow = nullptr;
    SpriteRenderer* rendererArrow = nullptr;
    TweenRef mainTween;

    void MoveToCharacter(const Character& inCharacter);
    void Show();
    void Hide();
    void Cleanup();

protected:
    void Awake() override;
};

}  // namespace brim
