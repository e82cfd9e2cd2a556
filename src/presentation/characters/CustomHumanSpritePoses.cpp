// The human's motion: animations, still poses, the idle sway and blinking, and the stone and ice looks.
#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "model/characters/PlayerCharacterData.h"
#include "presentation/ViewServices.h"
#include "presentation/characters/CharacterViews.h"
#include "presentation/characters/CustomHumanSprite.h"
#include "presentation/characters/ItemSprite.h"

namespace brim {

namespace {
// Counted in seconds by eyeBlinkTimer: the eyes stay open for the interval and closed for the
// length, so a full cycle takes a little over 4.1 seconds.
constexpr float BLINK_INTERVAL = 4.f;
constexpr float BLINK_LENGTH = 0.1f;
constexpr float IDLE_SWAY_INTERVAL = 0.4f;
constexpr float COOK_SHAKE_INTERVAL = 1.f / 30.f;
constexpr float ATTACK_WIND_UP = 0.08f;

void MoveBy(GameObject& ioObject, float inX, float inY) {
    // Along the object's own axes, as a hand moves along its forearm.
    const float radians = ioObject.transform.LocalRotation() * 3.14159265f / 180.f;
    // The offset is rotated by the object's present angle. At 90 degrees c is 0 and s is 1, so an
    // offset of (0.1, 0) moves the object by (0, 0.1) in its parent's space.
    const float c = std::cos(radians), s = std::sin(radians);
    ioObject.transform.SetLocalPosition(ioObject.transform.LocalPosition() +
                                        glm::vec3(inX * c - inY * s, inX * s + inY * c, 0.f));
}

// Adds to the present angle instead of setting it, so the result depends on what was applied since
// ResetPieces.
void TurnBy(GameObject& ioObject, float inDegrees) {
    ioObject.transform.SetLocalRotation(ioObject.transform.LocalRotation() + inDegrees);
}
}  // namespace

void CustomHumanSprite::PlayAnim(CharacterAnimation inAnim) {
    // A repeated request must leave here, or asking for IDLE every frame would restart the blink
    // and sway timers each time.
    if (inAnim == curAnimationState) return;
    curAnimationState = inAnim;
    Random& dice = ViewServices::Dice();
    switch (inAnim) {
        case CharacterAnimation::IDLE:
            SetEyesOpen();
            SetPose(CharacterPose::IDLE_1);
            isBlinking = false;
            // Random starting points keep figures that begin to idle together from moving in step.
            // A blink timer starting at 3 blinks after about one second; a sway timer starting at
            // 0.7 is already past its 0.4 second interval, so the pose changes at the first idle
            // step.
            eyeBlinkTimer = dice.Range(0.f, BLINK_INTERVAL);
            idlePoseTimer = dice.Range(0.f, 1.f);
            break;
        case CharacterAnimation::ATTACK:
            StartRoutine(PlayAttack());
            break;
        case CharacterAnimation::DEFEND:
            SetEyesOpen();
            SetPose(CharacterPose::DEFEND);
            break;
        case CharacterAnimation::CAST:
            SetPose(CharacterPose::ATTACK_1);
            // ATTACK_1 has turned this hand to 60 degrees, so it ends at 30. The turn must follow
            // SetPose, which resets the angle.
            TurnBy(*handLeftContainer, -30.f);
            break;
        case CharacterAnimation::DIE:
            HideEquipment(ItemType::ALL);
            break;
        case CharacterAnimation::COOK:
            SetPose(CharacterPose::IDLE_1);
            TurnBy(*handLeftContainer, -90.f);
            cookShakeTimer = 0.f;
            // Update flips the sign before it moves the hand, so the first shake step is a
            // positive one.
            cookDirection = -1;
            break;
        // These only record the state. That is enough to stop the cooking and idle branches of
        // Update, and the last pose stays on show.
        case CharacterAnimation::NONE:
        case CharacterAnimation::EVADE:
            break;
    }
}

// Shows the drawn-back pose for the wind-up, then the lunge. Nothing here returns to idle: the
// lunge stays until another pose or animation is requested.
Routine CustomHumanSprite::PlayAttack() {
    // The state goes back to none at once: the idle sway stops, and a second swing right after this one
    // is not mistaken for a repeat.
    curAnimationState = CharacterAnimation::NONE;
    SetEyesOpen();
    SetPose(CharacterPose::ATTACK_1);
    co_await Seconds(ATTACK_WIND_UP);
    SetPose(CharacterPose::ATTACK_2);
}

// ApplyPose gives the cape a picture only in the two attack poses, so the idle cape is put back
// first; otherwise the cape of a lunge would stay on in the poses after it. While the state is
// IDLE, the next sway in Update replaces whatever pose was set here.
void CustomHumanSprite::SetPose(CharacterPose inPose) {
    sprCape->SetSprite(sprCapeIdle);
    ApplyPose(inPose);
}

// Puts heads, hands and held objects back to their rest places. The poses are built from relative
// moves, so without this they would add up: each IDLE_2 would sink the head another 0.01. Body,
// outfit and equipment pictures are not touched here.
void CustomHumanSprite::ResetPieces() {
    // Before a record is bound the male head height is used, and AppearanceSource is not asked.
    const bool female = targetCharacterData && AppearanceSource().gender == Gender::FEMALE;
    headContainer->transform.SetLocalPosition(female ? headContainerOriginFemale : headContainerOriginMale);
    headContainer->transform.SetLocalRotation(0.f);
    handLeftContainer->transform.SetLocalPosition(handLeftContainerOrigin);
    handLeftContainer->transform.SetLocalRotation(0.f);
    handRightContainer->transform.SetLocalPosition(handRightContainerOrigin);
    handRightContainer->transform.SetLocalRotation(0.f);
    sprHandLeftHeldObject->transform.SetLocalPosition(glm::vec3(0.f));
    sprHandRightHeldObject->transform.SetLocalPosition(glm::vec3(0.f));
    sprHandLeft->SetSprite(sprLeftHandClench);
    sprHandRight->SetSprite(sprRightHandClench);
    sprDefendGraphic->SetEnabled(false);
}

void CustomHumanSprite::ApplyPose(CharacterPose inPose) {
    ResetPieces();
    switch (inPose) {
        case CharacterPose::IDLE_1:
            // Remembers which half of the sway is showing, so that Update can choose the other
            // one.
            idlePoseState = 1;
            sprBody->SetSprite(sprBodyIdle);
            sprOutfit->SetSprite(sprOutfitIdle);
            for (ItemSprite* each : equipmentSprites) each->SetStateIdle();
            break;
        case CharacterPose::IDLE_2:
            idlePoseState = 2;
            sprBody->SetSprite(sprBodyIdle);
            sprOutfit->SetSprite(sprOutfitIdle);
            MoveBy(*handLeftContainer, 0.006f, 0.006f);
            MoveBy(*handRightContainer, -0.006f, 0.006f);
            MoveBy(*headContainer, 0.f, -0.01f);
            break;
        case CharacterPose::ATTACK_1:
            sprBody->SetSprite(sprBodyAtk1);
            sprOutfit->SetSprite(sprOutfitAtk1);
            sprCape->SetSprite(sprCapeAtk1);
            // Move first, turn second: at angle 0 the hand goes 0.04 forward and 0.21 up. Turned
            // by 60 degrees first, the same offset would carry it about 0.16 back and 0.14 up.
            MoveBy(*handLeftContainer, 0.04f, 0.21f);
            TurnBy(*handLeftContainer, 60.f);
            // The far hand comes forward to guard the chest while the weapon is drawn back.
            MoveBy(*handRightContainer, 0.05f, 0.03f);
            MoveBy(*headContainer, 0.f, 0.02f);
            TurnBy(*headContainer, 10.f);
            for (ItemSprite* each : equipmentSprites) each->SetStateAtk1();
            break;
        case CharacterPose::ATTACK_2:
            sprBody->SetSprite(sprBodyAtk2);
            sprOutfit->SetSprite(sprOutfitAtk2);
            sprCape->SetSprite(sprCapeAtk2);
            MoveBy(*handLeftContainer, 0.1f, 0.f);
            // Counted from the reset angle, not from ATTACK_1. The hand goes from 60 to -50
            // degrees, a swing of 110 between the two poses.
            TurnBy(*handLeftContainer, -50.f);
            MoveBy(*headContainer, 0.05f, -0.02f);
            TurnBy(*headContainer, -15.f);
            // Flung back behind the body, the far hand balances the lunge.
            MoveBy(*handRightContainer, -0.03f, 0.03f);
            for (ItemSprite* each : equipmentSprites) each->SetStateAtk2();
            break;
        case CharacterPose::DEFEND:
            MoveBy(*headContainer, -0.03f, -0.03f);
            SwapHands();
            MoveBy(*handRightContainer, 0.f, 0.06f);
            TurnBy(*handLeftContainer, -15.f);
            // Stays on until the ResetPieces of the next pose switches it off.
            sprDefendGraphic->SetEnabled(true);
            break;
        case CharacterPose::SYRINGE_1:
        case CharacterPose::SYRINGE_2:
            // Builds on the idle pose, then sets the hand's place outright instead of adding to
            // it. The two poses differ only in the right hand's x, -0.16 against -0.08, which
            // makes a stroke of 0.08.
            ApplyPose(CharacterPose::IDLE_1);
            handRightContainer->transform.SetLocalPosition(
                glm::vec3(inPose == CharacterPose::SYRINGE_1 ? -0.16f : -0.08f, 0.3f, 0.f));
            sprHandLeftHeldObject->transform.SetLocalPosition(glm::vec3(0.f, 0.055f, 0.f));
            break;
    }
}

void CustomHumanSprite::Update() {
    const float dt = GetWorld().Time().deltaTime;
    if (curAnimationState == CharacterAnimation::COOK) {
        cookShakeTimer += dt;
        if (cookShakeTimer > COOK_SHAKE_INTERVAL) {
            // Starting again from zero gives at most one shake step per Update. With frames of
            // 0.05 seconds, longer than the interval, every frame makes one step.
            cookShakeTimer = 0.f;
            cookDirection = -cookDirection;
            // The hand is turned by -90 degrees, so this offset along its own y shifts it along x
            // in its parent. Equal steps with alternating signs bring it back to the same place,
            // so it does not drift.
            MoveBy(*handLeftContainer, 0.f, 0.04f * static_cast<float>(cookDirection));
        }
        return;
    }
    if (curAnimationState != CharacterAnimation::IDLE) return;
    // The timers are not advanced either, so blinking and swaying go on from where they stopped
    // once the effect has ended.
    if (targetCharacterData && targetCharacterData->HasImmobileStatusEffect()) return;
    eyeBlinkTimer += dt;
    // One timer serves both halves of the blink: it counts closed time while isBlinking is set and
    // open time otherwise, so it must be zeroed at each change.
    if (isBlinking) {
        if (eyeBlinkTimer > BLINK_LENGTH) {
            eyeBlinkTimer = 0.f;
            isBlinking = false;
            SetEyesOpen();
        }
    } else if (eyeBlinkTimer > BLINK_INTERVAL) {
        eyeBlinkTimer = 0.f;
        isBlinking = true;
        SetEyesClosed();
    }
    idlePoseTimer += dt;
    if (idlePoseTimer > IDLE_SWAY_INTERVAL) {
        idlePoseTimer = 0.f;
        SetPose(idlePoseState == 1 ? CharacterPose::IDLE_2 : CharacterPose::IDLE_1);
    }
}

// ---- Stone and ice

void CustomHumanSprite::TurnToStone() {
    if (isStone) return;
    isStone = true;
    SetEyesOpen();
    SetSkinColor(STONE_GREY);
    sprPupils->SetColor(STONE_GREY);
    auto grey = CharacterViews::GetMaterial(CharacterViews::MAT_GRAYSCALE);
    sprHandLeft->SetMaterial(grey);
    sprHandRight->SetMaterial(grey);
    for (SpriteRenderer* piece : PlainPieces()) piece->SetMaterial(grey);
    for (ItemSprite* each : equipmentSprites) each->ShowInGrayscale();
}

void CustomHumanSprite::UndoStone() {
    if (!isStone) return;
    isStone = false;
    SetSkinColor(normalSkinColor);
    sprPupils->SetColor(normalPupilColor);
    // As in TurnToStone, the hands are handled apart from PlainPieces.
    SetHandMaterials();
    auto plain = CharacterViews::GetMaterial(CharacterViews::MAT_UNLIT_SPRITE);
    for (SpriteRenderer* piece : PlainPieces()) piece->SetMaterial(plain);
    for (ItemSprite* each : equipmentSprites) each->ShowInColor();
}

void CustomHumanSprite::Freeze() {
    // Ice is laid over the stone look: the grayscale materials come first and the blue tint after
    // them. In the other order TurnToStone would paint the skin and pupils grey again. On a figure
    // already of stone only the tint is added, and the equipment gets no tint here.
    TurnToStone();
    isFrozen = true;
    SetSkinColor(FROZEN_BLUE);
    sprPupils->SetColor(FROZEN_BLUE);
    sprHandLeft->SetColor(FROZEN_BLUE);
    sprHandRight->SetColor(FROZEN_BLUE);
    for (SpriteRenderer* piece : PlainPieces()) piece->SetColor(FROZEN_BLUE);
}

void CustomHumanSprite::Unfreeze() {
    UndoStone();
    isFrozen = false;
    // UndoStone gives these pieces back only their material, so the blue tint has to be taken off
    // here.
    for (SpriteRenderer* piece : PlainPieces()) piece->SetColor(Color::White());
    // White leaves a glove's picture in its own colours, while bare hands are tinted like the
    // skin.
    const Color hands = treatHandsAsGloves ? Color::White() : normalSkinColor;
    sprHandLeft->SetColor(hands);
    sprHandRight->SetColor(hands);
}

}  // namespace brim
