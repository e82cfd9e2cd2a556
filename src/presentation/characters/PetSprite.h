#pragma once
// PetSprite: the player's pet on screen — beside the party on a trip, or one of the herd roaming the
// stables, where the equipped one wears an arrow. A pet flaps or wobbles through three frames, casts a
// small shadow, answers clicks, and, when let loose, wanders: now and then it waits, turns about or
// trots to another spot of the stables. The rock and the pug stay put on the ground.

#include <string>

#include "base/Signal.h"
#include "engine/tween/Tweens.h"
#include "presentation/characters/Character.h"

namespace brim {

class InputAdapter;
class PetData;
class SpriteAnimator;
class SpriteRenderer;

class PetSprite : public Component, public ISortableByYPosition {
public:
    static constexpr float ROAM_PAUSE_MIN = 2.f;
    static constexpr float ROAM_PAUSE_MAX = 3.f;
    static inline const std::string freeRoamActions[] = {"move", "wait", "turn", "turn"};
    // Where a roaming pet may go, in the stables' coordinates; the stables install theirs.
    static inline std::function<glm::vec2()> randomPetPosition;

    const PetData* targetPet = nullptr;
    SpriteAnimator* animPet = nullptr;
    SpriteRenderer* rendrShadow = nullptr;
    SpriteRenderer* rendrHighlight = nullptr;
    InputAdapter* inputAdapter = nullptr;
    int direction = 0;
    TweenRef twnMove;
    bool isFreeRoaming = false;
    bool isMoving = false;
    float timeUntilDecision = 0.f;
    Signal<PetSprite&> EClicked;

    // The pet is the caller's (the file's) and outlives the sprite.
    void SetPet(const PetData& inPet);
    void SetOrderInLayer(int inSortingOrder) override;
    float GetBaseYPosition() const override;
    void SetDirection(int inDirection);
    void FlipDirection() { SetDirection(-direction); }
    void RoamFree();
    void Highlight();
    void Dehighlight();
    void MoveTo(glm::vec2 inTarget);
    void Cleanup();

protected:
    void Update() override;

private:
    void RestartCountdown();
    ScopedConnection click;
};

// IceCube: a decorative ice cube that falls, fizzes and starts again from the top, placed in a scene by
// the scene's author rather than made by code.
class IceCube : public Component {
public:
    float fallSpeed = 0.f;
    SpriteRenderer* sprRenderer = nullptr;
    int cubeType = 1;
    float fizzTimer = 0.f;

protected:
    void Start() override;
    void Update() override;

private:
    void NewLook();
};

}  // namespace brim
