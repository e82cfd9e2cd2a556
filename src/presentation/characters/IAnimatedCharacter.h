#pragma once
// IAnimatedCharacter: what an on-screen character asks of the picture inside it, whichever kind it is —
// the layered human put together from separately drawn pieces, or the frame-cycling creature. The
// character never draws anything itself: it forwards animations, poses, colours, materials, drawing
// orders and visual statuses here, and reads back where the body is for effects, projectiles, shadows
// and markers. Positions are world units.

#include <glm/vec2.hpp>
#include <memory>

#include "core/ids/Direction.h"
#include "engine/scene/Color.h"
#include "presentation/characters/CharacterAnimation.h"

namespace brim {

class CharacterData;
class GameObject;
class InputAdapter;
class Material;

class IAnimatedCharacter {
public:
    virtual ~IAnimatedCharacter() = default;

    // The animation last requested; setting it plays nothing.
    virtual CharacterAnimation GetCurAnimationState() const = 0;
    virtual void SetCurAnimationState(CharacterAnimation inState) = 0;
    // The relay of clicks on the clickable part; the character subscribes to it.
    virtual InputAdapter& GetInputAdapter() = 0;

    // Binds the record (which the caller keeps alive) and builds the look.
    virtual void SetCharacterData(CharacterData& inData) = 0;
    // Repeating the current animation does nothing.
    virtual void PlayAnim(CharacterAnimation inAnim) = 0;
    virtual void SetPose(CharacterPose inPose) = 0;
    virtual void Hide() = 0;
    virtual void Show() = 0;
    // The skin of a human, the whole picture of a creature.
    virtual void SetSkinColor(Color inColor) = 0;
    virtual Color GetSkinColor() const = 0;
    virtual void SetMaterial(std::shared_ptr<const Material> inMaterial) = 0;
    virtual void FadeOut() = 0;
    // Everything of the sprite sorts at or around the base order.
    virtual void SetOrderInLayer(int inOrder) = 0;
    virtual int GetOrderInLayer() const = 0;
    virtual void SetDirection(Direction inDirection) = 0;
    // What battle animations need beyond the idle look.
    virtual void LoadAdventureSprites() = 0;
    virtual void UnloadAdventureSprites() = 0;
    // Fits the click area; after EnableInteraction.
    virtual void ResizeBoxCollider() = 0;
    virtual void DisableInteraction() = 0;
    virtual void EnableInteraction() = 0;
    virtual void InvertColors() = 0;
    virtual void UninvertColors() = 0;
    virtual void TurnToStone() = 0;
    virtual void UndoStone() = 0;
    virtual void Freeze() = 0;
    virtual void Unfreeze() = 0;
    virtual bool IsFlying() const = 0;
    // 0 at the lowest, 1 at the highest point of a flight.
    virtual float GetFlyHeightPercent() const = 0;
    // Where effects aimed at the body land.
    virtual glm::vec2 GetCenterPosition() const = 0;
    virtual glm::vec2 GetProjectileSpawnPosition() const = 0;
    virtual float GetWidth() const = 0;
    virtual float GetHeight() const = 0;
    // The sprite's own object, which the character parents under itself.
    virtual GameObject& GetSceneObject() = 0;
};

}  // namespace brim
