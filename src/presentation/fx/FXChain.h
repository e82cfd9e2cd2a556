/*
 * Gives each wrapped ScreenFX setter a twin that forwards its arguments unchanged and then returns
 * the same object typed as Self instead of ScreenFX. The wrappers keep no state, so what a setter
 * does, and what must be called before what, is decided in ScreenFX. SetOrderInLayer and SetAlpha
 * have no twin here: they are pure virtual in the base, and the type they return in a chain is up
 * to the class that implements them.
 */
#pragma once
// FXChain: the base's set-up chain answering the effect's own type, so that one chain can mix the base's
// setters with a sprite's or a text's: RequestSpriteFX("coin").SetPosition(p).SetGravity(12).SetTint(gold).

#include <string>

#include "presentation/fx/ScreenFX.h"

namespace brim {

// Self must be the very class that derives from FXChain<Self>. The static_cast is not checked at
// run time, so naming a sibling effect class as Self would yield a reference to an object that is
// not there. Self may still be incomplete when it is named as the argument, because the member
// bodies are compiled only when they are used.
template <typename Self>
class FXChain : public ScreenFX {
public:
    // This hides the base setter rather than overriding it. The ScreenFX:: qualifier is what
    // reaches the base version; without it the function would call itself without end. Through a
    // plain ScreenFX reference the base setter runs and the chain goes on as ScreenFX.
    Self& SetPosition(glm::vec2 inPos) {
        ScreenFX::SetPosition(inPos);
        return static_cast<Self&>(*this);
    }
    // Call this after SetPosition in a chain, because SetPosition writes a depth of zero.
    Self& SetZ(float inZ) {
        ScreenFX::SetZ(inZ);
        return static_cast<Self&>(*this);
    }
    Self& SetPositionRandomInsideOf(glm::vec2 inOrigin, float inXRange, float inYRange) {
        ScreenFX::SetPositionRandomInsideOf(inOrigin, inXRange, inYRange);
        return static_cast<Self&>(*this);
    }
    Self& LoopPositionIfOffscreen() {
        ScreenFX::LoopPositionIfOffscreen();
        return static_cast<Self&>(*this);
    }
    Self& SetRotation(int inRotation) {
        ScreenFX::SetRotation(inRotation);
        return static_cast<Self&>(*this);
    }
    Self& RotateToFacePoint(glm::vec3 inPoint) {
        ScreenFX::RotateToFacePoint(inPoint);
        return static_cast<Self&>(*this);
    }
    Self& CenterOnCharacter(glm::vec2 inCenterPosition) {
        ScreenFX::CenterOnCharacter(inCenterPosition);
        return static_cast<Self&>(*this);
    }
    Self& SetParent(GameObject* inParent) {
        ScreenFX::SetParent(inParent);
        return static_cast<Self&>(*this);
    }
    Self& RenderAboveHUD() {
        ScreenFX::RenderAboveHUD();
        return static_cast<Self&>(*this);
    }
    Self& RenderAboveMenus() {
        ScreenFX::RenderAboveMenus();
        return static_cast<Self&>(*this);
    }
    Self& RenderAboveCanvas(Canvas& inCanvas) {
        ScreenFX::RenderAboveCanvas(inCanvas);
        return static_cast<Self&>(*this);
    }
    Self& SetTimeout(float inTimeout) {
        ScreenFX::SetTimeout(inTimeout);
        return static_cast<Self&>(*this);
    }
    Self& SetScale(float inScale) {
        ScreenFX::SetScale(inScale);
        return static_cast<Self&>(*this);
    }
    Self& SetConstantRotation(float inRotation) {
        ScreenFX::SetConstantRotation(inRotation);
        return static_cast<Self&>(*this);
    }
    Self& SetConstantScaling(float inScaling) {
        ScreenFX::SetConstantScaling(inScaling);
        return static_cast<Self&>(*this);
    }
    Self& FadeIn(float inAmt) {
        ScreenFX::FadeIn(inAmt);
        return static_cast<Self&>(*this);
    }
    Self& SetFade(float inFade) {
        ScreenFX::SetFade(inFade);
        return static_cast<Self&>(*this);
    }
    Self& SetVelocity(float inXMov, float inYMov) {
        ScreenFX::SetVelocity(inXMov, inYMov);
        return static_cast<Self&>(*this);
    }
    Self& RemoveAfterDistanceTraveled(float inAmt) {
        ScreenFX::RemoveAfterDistanceTraveled(inAmt);
        return static_cast<Self&>(*this);
    }
    Self& SetVelocityAugment(float inXAugment, float inYAugment) {
        ScreenFX::SetVelocityAugment(inXAugment, inYAugment);
        return static_cast<Self&>(*this);
    }
    Self& SetVelocityRotation(float inDegrees) {
        ScreenFX::SetVelocityRotation(inDegrees);
        return static_cast<Self&>(*this);
    }
    Self& SetGravity(float inGravity) {
        ScreenFX::SetGravity(inGravity);
        return static_cast<Self&>(*this);
    }
    Self& SetBounceLimit(int inLimit) {
        ScreenFX::SetBounceLimit(inLimit);
        return static_cast<Self&>(*this);
    }
    // The floor is measured from where the effect stands at the moment of the call, so the
    // position comes first in the chain.
    Self& AddBounceBelowOrigin(float inFloorValue) {
        ScreenFX::AddBounceBelowOrigin(inFloorValue);
        return static_cast<Self&>(*this);
    }
    Self& SetFlicker(float inAlphaA, float inAlphaB, float inInterval) {
        ScreenFX::SetFlicker(inAlphaA, inAlphaB, inInterval);
        return static_cast<Self&>(*this);
    }
    Self& AddSineWaveToX(int inDir, float inFrequency) {
        ScreenFX::AddSineWaveToX(inDir, inFrequency);
        return static_cast<Self&>(*this);
    }
    Self& AddSparkleTrail(float inDelay) {
        ScreenFX::AddSparkleTrail(inDelay);
        return static_cast<Self&>(*this);
    }
    Self& AddFXTrail(const std::string& inFxId, Color inColor, float inDelay) {
        ScreenFX::AddFXTrail(inFxId, inColor, inDelay);
        return static_cast<Self&>(*this);
    }
    // Throws std::logic_error when the effect has no active tween, so it can't be chained before
    // one is assigned.
    Self& RemoveAfterTweenCompletes() {
        ScreenFX::RemoveAfterTweenCompletes();
        return static_cast<Self&>(*this);
    }
    Self& RemoveAfterBounceLimitReached() {
        ScreenFX::RemoveAfterBounceLimitReached();
        return static_cast<Self&>(*this);
    }

protected:
    using ScreenFX::ScreenFX;
};

}  // namespace brim
