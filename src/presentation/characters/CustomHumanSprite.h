#pragma once
// CustomHumanSprite: a person put together from separately drawn pieces — body, outfit, head, hair,
// eyes, pupils, mouth, hands, headwear, cape and the items worn — all kept in one fixed stacking order
// around a base drawing order, and animated by swapping and moving pieces: the idle sway, blinking, the
// two-step swing, casting, defending, stirring the pot and the syringe poses. Adventurers, the lords,
// the townsfolk and the tavern's patrons are all drawn this way.
//
// The sprite sits on the root of a copy of the human template (HumanSpriteTemplate); the character
// factory pools 30 of them. Skin, bare hands and the grey pupils are tinted; gloves (hands 2 to 4) are
// drawn as they are. Stone and ice recolour the pieces and stop the idle animation.

#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "model/cosmetics/CosmeticItemType.h"
#include "model/items/ItemType.h"
#include "presentation/characters/IAnimatedCharacter.h"
#include "presentation/characters/PoolMember.h"

namespace brim {

class Collider2D;
class InputAdapter;
class ItemSprite;
class PlayerCharacterData;
class SpriteRenderer;
struct HumanSpriteTemplate;
struct Sprite;

class CustomHumanSprite : public PoolMember, public IAnimatedCharacter {
public:
    // The pieces' drawing orders above the base order.
    static constexpr int ORDER_HAIR_BACK = -2;
    static constexpr int ORDER_CAPE = -1;
    static constexpr int ORDER_BODY = 0;
    static constexpr int ORDER_OUTFIT = 1;
    static constexpr int ORDER_ARMOR = 2;
    static constexpr int ORDER_HEAD = 3;
    static constexpr int ORDER_EYES = 4;
    static constexpr int ORDER_PUPILS = 5;
    static constexpr int ORDER_HAIR_FRONT = 6;
    static constexpr int ORDER_ACCESSORY = 7;
    static constexpr int ORDER_HELD_LEFT = 9;  // also weapons
    static constexpr int ORDER_HANDS = 10;
    static constexpr int ORDER_HELD_RIGHT = 11;  // also shields and weapons drawn over the fist
    static constexpr int ORDER_DEFEND_GRAPHIC = 15;
    static constexpr Color STONE_GREY{0.5f, 0.5f, 0.5f, 1.f};
    static constexpr Color FROZEN_BLUE{0.f, 0.f, 1.f, 1.f};

    explicit CustomHumanSprite(const HumanSpriteTemplate& inTemplate);

    // Closed eyes, shared by every human; the second start-up stage loads it once.
    static inline std::shared_ptr<const Sprite> blinkEyeSprite;
    static void LoadPieces();
    // Lets go of them while the pictures they come from are still there.
    static void UnloadPieces() { blinkEyeSprite.reset(); }

    InputAdapter* inputAdapter = nullptr;
    Collider2D* boxCollider2D = nullptr;
    int baseOrderInLayer = 0;
    PlayerCharacterData* targetCharacterData = nullptr;
    GameObject* bodyContainer = nullptr;
    GameObject* headContainer = nullptr;
    GameObject* handLeftContainer = nullptr;
    GameObject* handRightContainer = nullptr;
    glm::vec3 headContainerOriginMale{0.f};
    glm::vec3 headContainerOriginFemale{0.f};
    glm::vec3 handLeftContainerOrigin{0.f};
    glm::vec3 handRightContainerOrigin{0.f};
    SpriteRenderer* sprCape = nullptr;
    SpriteRenderer* sprBody = nullptr;
    SpriteRenderer* sprHead = nullptr;
    SpriteRenderer* sprHairFront = nullptr;
    SpriteRenderer* sprHairBack = nullptr;
    SpriteRenderer* sprHandLeft = nullptr;
    SpriteRenderer* sprHandRight = nullptr;
    SpriteRenderer* sprEyes = nullptr;
    SpriteRenderer* sprPupils = nullptr;
    SpriteRenderer* sprMouth = nullptr;
    SpriteRenderer* sprOutfit = nullptr;
    SpriteRenderer* sprAccessory = nullptr;
    SpriteRenderer* sprHandLeftHeldObject = nullptr;
    SpriteRenderer* sprHandRightHeldObject = nullptr;
    SpriteRenderer* sprDefendGraphic = nullptr;
    glm::vec3 hairOrigin{0.f};
    int outfitId = 0;
    int bodyId = 0;
    std::shared_ptr<const Sprite> defaultEyeSprite;
    std::shared_ptr<const Sprite> sprBodyIdle, sprBodyAtk1, sprBodyAtk2;
    std::shared_ptr<const Sprite> sprOutfitIdle, sprOutfitAtk1, sprOutfitAtk2;
    std::shared_ptr<const Sprite> sprLeftHandClench, sprRightHandClench;
    std::shared_ptr<const Sprite> sprCapeIdle, sprCapeAtk1, sprCapeAtk2;
    CharacterAnimation curAnimationState = CharacterAnimation::NONE;
    bool isBlinking = false;
    float eyeBlinkTimer = 0.f;
    float idlePoseTimer = 0.f;
    int idlePoseState = 0;
    bool isStone = false;
    // Ice is stone tinted blue: remembered so that the blue can be taken off again.
    bool isFrozen = false;
    float cookShakeTimer = 0.f;
    int cookDirection = -1;
    std::vector<ItemSprite*> equipmentSprites;
    Color normalSkinColor = Color::White();
    Color normalPupilColor = Color::White();
    bool treatHandsAsGloves = false;

    // Appearance.
    void Refresh();
    void RecordNormalSpriteColors();
    void SetHair(int inHairId);
    void SetAccessory(int inAccessoryId);
    void SetOutfit(int inOutfitId, Gender inGender);
    void SetBody(int inBodyId, Gender inGender);
    void SetHead(int inHeadId, Gender inGender);
    void SetMouth(int inMouthId);
    void SetHands(int inHandsId, Gender inGender);
    void SetEyes(int inEyesId);
    void SetEyesOpen();
    void SetEyesClosed();
    void GiveBigHead();
    void GiveArenaAppearance();

    // Equipment.
    void LoadEquipmentSprites();
    void HideEquipment(ItemType inRestrictions);
    void ShowEquipment(ItemType inRestrictions);
    void HideHandEquipment();
    void ShowHandEquipment();
    void GiveTemporaryLeftHandSprite(std::shared_ptr<const Sprite> inSprite);
    void GiveTemporaryRightHandSprite(std::shared_ptr<const Sprite> inSprite);
    void RemoveTemporaryLeftHandSprite();
    void RemoveTemporaryRightHandSprite();
    void ShowOutfit();
    void HideOutfit();
    void SwapHands();
    void TurnOnStencilMasking() {}
    void TurnOffStencilMasking() {}

    // IAnimatedCharacter.
    CharacterAnimation GetCurAnimationState() const override { return curAnimationState; }
    void SetCurAnimationState(CharacterAnimation inState) override { curAnimationState = inState; }
    InputAdapter& GetInputAdapter() override { return *inputAdapter; }
    void SetCharacterData(CharacterData& inData) override;
    void PlayAnim(CharacterAnimation inAnim) override;
    void SetPose(CharacterPose inPose) override;
    void Hide() override;
    void Show() override;
    void SetSkinColor(Color inColor) override;
    Color GetSkinColor() const override;
    // His own tone, as dressed; stone, ice and the see-through look are laid over it and taken off to it.
    Color NormalSkinColor() const { return normalSkinColor; }
    void SetMaterial(std::shared_ptr<const Material> inMaterial) override;
    void FadeOut() override;
    void SetOrderInLayer(int inOrder) override;
    int GetOrderInLayer() const override { return baseOrderInLayer; }
    void SetDirection(Direction inDirection) override;
    void LoadAdventureSprites() override;
    void UnloadAdventureSprites() override;
    void ResizeBoxCollider() override {}
    void DisableInteraction() override;
    void EnableInteraction() override;
    void InvertColors() override;
    void UninvertColors() override;
    void TurnToStone() override;
    void UndoStone() override;
    void Freeze() override;
    void Unfreeze() override;
    bool IsFlying() const override { return false; }
    float GetFlyHeightPercent() const override { return 0.f; }
    glm::vec2 GetCenterPosition() const override;
    glm::vec2 GetProjectileSpawnPosition() const override;
    float GetWidth() const override { return 0.3f; }
    float GetHeight() const override { return 0.5f; }
    GameObject& GetSceneObject() override { return gameObject; }

protected:
    void Awake() override;
    void Update() override;
    void OnReturned() override;

private:
    // The record whose look is drawn: the bound one, or the skin the dark lord wears on this file.
    const PlayerCharacterData& AppearanceSource() const;
    Gender SourceGender() const;
    void ResetPieces();
    void ApplyPose(CharacterPose inPose);
    Routine PlayAttack();
    void SetHandMaterials();
    std::vector<SpriteRenderer*> PlainPieces() const;  // cape, hair, outfit, accessory, mouth

    const HumanSpriteTemplate& layout;
};

}  // namespace brim
