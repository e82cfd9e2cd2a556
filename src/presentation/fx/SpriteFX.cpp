/*
 * Runs a pooled sprite effect from its id to its removal. SetType looks the id up as an animation
 * or a still, the setters then adjust the look, and Update tapers shadow copies and asks the
 * factory for new ones. An animation that plays to its end either removes the effect or hands it
 * over to a fade. Renderer, material properties and animator are reused from one use to the next,
 * so whatever a setter changes on them has to be put back in DeactivateForPool. SetType belongs
 * before the other setters, because it writes the id and the sorting order.
 */
#include "presentation/fx/SpriteFX.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "base/Trace.h"
#include "core/context/GameContext.h"
#include "core/events/GlobalEventQueue.h"
#include "core/ids/GlobalEvent.h"
#include "engine/assets/BundleManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "presentation/RenderOrder.h"
#include "presentation/ViewServices.h"
#include "presentation/anim/SpriteAnimator.h"
#include "presentation/fx/EffectTable.h"
#include "presentation/fx/ILootDestinations.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "ui/util/SceneUtils.h"

namespace brim {

namespace {
// Effects whose art is mostly light take a tint on all their pixels, not only on the darker ones.
bool TintsAllTones(std::string_view inId) {
    for (std::string_view bright :
         {"sparkle_big_1", "sparkle_big_2", "sparkle", "mega_claw", "radial_burst", "glow_ball", "particle"}) {
        if (inId == bright) return true;
    }
    return false;
}

// A shadow copy starts this opaque and fades from there.
constexpr float SHADOW_COPY_ALPHA = 0.8f;

std::shared_ptr<const Material> OverlayMaterial() { return ViewServices::FindMaterial("matUnlitSpriteColorOverlay"); }
}  // namespace

// The creation step: the renderer and a paused, disabled animator first, then the base's shaker.
SpriteFX::SpriteFX(ScreenFXFactory* inFactory) : FXChain(inFactory) {
    spriteRenderer = &gameObject.AddComponent<SpriteRenderer>();
    spriteAnimator = &gameObject.AddComponent<SpriteAnimator>();
    spriteAnimator->Pause();
    // Enabled doubles as the mark of an animated effect: Animator() refuses a disabled one, and
    // DeactivateForPool cleans up only an enabled one.
    spriteAnimator->SetEnabled(false);
}

void SpriteFX::InitForPool() {
    spriteRenderer->SetMaterial(OverlayMaterial());
    UpdateOverlayStrength(0.f, 0.5f);
    PooledComponent::InitForPool();
}

// An animation wins over a still of the same id. The id is stored first because CreateAnimation
// builds the animation's name from it and SetTint picks its cutoff by it. The order in layer is
// overwritten at the end, so a caller's own order must be set afterwards.
SpriteFX& SpriteFX::SetType(std::string_view inId) {
    id = std::string(inId);
    if (auto animation = EffectTable::FindAnimation(inId)) {
        CreateAnimation(animation->frames, animation->delay, animation->loop, animation->atlas);
    } else {
        const FXStill still = EffectTable::StillFor(inId);
        if (!still.sprite.empty()) {
            spriteRenderer->SetSprite(ViewServices::Bundles().Get(std::string(still.atlas), still.sprite));
        }
        if (still.alpha != 1.f) SetAlpha(still.alpha);
    }
    SetOrderInLayer(RenderOrder::FX_FRONT);
    return *this;
}

void SpriteFX::CreateAnimation(int inFrames, float inDelay, AnimationLoop inLoopType, std::string_view inBundleId) {
    spriteAnimator->SetEnabled(true);
    const FXAnimation shape{.loop = inLoopType, .delay = inDelay, .frames = inFrames, .atlas = inBundleId};
    spriteAnimator->CreateAnimation(EffectTable::AnimationName(id, shape), std::string(inBundleId), inFrames, inDelay,
                                    inLoopType, false);
    // Only these two loop types are treated as ending by themselves; an effect with another type
    // stays until something else removes it.
    if (inLoopType == AnimationLoop::NONE || inLoopType == AnimationLoop::YOYO_ONCE) {
        animationComplete = spriteAnimator->EAnimationComplete.Connect([this] { OnAnimationComplete(); });
    }
}

// With postAnimationFade at 0 the effect goes at once. Otherwise the last frame stays up while
// that value, moved into fade, takes it out.
void SpriteFX::OnAnimationComplete() {
    animationComplete.Disconnect();
    if (postAnimationFade == 0.f) {
        Remove();
        return;
    }
    fade = postAnimationFade;
    postAnimationFade = 0.f;
}

SpriteFX& SpriteFX::SetSprite(std::shared_ptr<const Sprite> inSprite) {
    spriteRenderer->SetSprite(std::move(inSprite));
    return *this;
}

// The colour is replaced whole, alpha included, so a SetAlpha made earlier is lost. The cutoff
// depends on the id: "glow_ball" gets 10, an id outside the list 0.5.
SpriteFX& SpriteFX::SetTint(Color inColor) {
    spriteRenderer->SetColor(inColor);
    UpdateOverlayStrength(1.f, TintsAllTones(id) ? 10.f : 0.5f);
    return *this;
}

void SpriteFX::UpdateOverlayStrength(float inStrength, float inLuminanceCutoff) {
    spriteRenderer->Properties().SetFloat("_OverlayStrength", inStrength);
    spriteRenderer->Properties().SetFloat("_LuminanceCutoff", inLuminanceCutoff);
}

SpriteFX& SpriteFX::SetPostAnimationFade(float inFade) {
    postAnimationFade = inFade;
    return *this;
}

void SpriteFX::Hide() { spriteRenderer->SetEnabled(false); }

void SpriteFX::Show() { spriteRenderer->SetEnabled(true); }

SpriteFX& SpriteFX::FlipX() {
    spriteRenderer->SetFlipX(!spriteRenderer->FlipX());
    return *this;
}

SpriteFX& SpriteFX::FlipY() {
    spriteRenderer->SetFlipY(!spriteRenderer->FlipY());
    return *this;
}

// The animation setters below all go through here, so calling one on a still effect throws instead
// of silently doing nothing.
SpriteAnimator& SpriteFX::Animator() const {
    if (!spriteAnimator->Enabled())
        throw std::logic_error("Tried to modify sprite animator when it is disabled for fx " + id);
    return *spriteAnimator;
}

void SpriteFX::RandomizeAnimationStartFrame() { Animator().JumpToRandomFrame(); }

// Keeps the completion handler in step with the loop type. Going from a looping type to NONE
// connects it, going from NONE to YOYO_ONCE keeps the one there is, and going to a looping type
// drops it so that the effect is not removed at the end of a pass.
void SpriteFX::ChangeAnimationType(AnimationLoop inType) {
    SpriteAnimator& animator = Animator();
    if (inType == animator.loopType) return;
    animator.ChangeAnimationType(inType);
    if (inType == AnimationLoop::NONE || inType == AnimationLoop::YOYO_ONCE) {
        if (!animationComplete.Connected())
            animationComplete = animator.EAnimationComplete.Connect([this] { OnAnimationComplete(); });
    } else {
        animationComplete.Disconnect();
    }
}

void SpriteFX::ChangeAnimationFrameSequence(const std::vector<int>& frameSequence) {
    Animator().ChangeAnimationFrameSequence(frameSequence);
}

void SpriteFX::ChangeAnimationSpeed(float inSpeed) { Animator().ChangeAnimationSpeed(inSpeed); }

void SpriteFX::ChangeAnimationFrameSprite(int inFrameIndex, std::shared_ptr<const Sprite> inNewSprite) {
    Animator().ChangeFrameSprite(inFrameIndex, std::move(inNewSprite));
}

float SpriteFX::GetAnimationDuration() const { return Animator().GetAnimationDuration(); }

SpriteFX& SpriteFX::AddShadowTrail(float inDelay, float inFadeAmt) {
    shadowDelay = inDelay;
    shadowFadeSpeed = inFadeAmt;
    hasShadowTrail = true;
    return *this;
}

// Takes the place of the overlay material until DeactivateForPool restores it and clears these
// properties.
SpriteFX& SpriteFX::AddSinWaveToTexture(float inSpeed) {
    spriteRenderer->SetMaterial(ViewServices::FindMaterial("matSinWave"));
    spriteRenderer->Properties().SetFloat("_Frequency", 18.5f);
    spriteRenderer->Properties().SetFloat("_Amplitude", -0.03f);
    spriteRenderer->Properties().SetFloat("_Speed", inSpeed);
    hasTextureSineWave = true;
    return *this;
}

SpriteFX& SpriteFX::AddDisplacementTexture() {
    spriteRenderer->SetMaterial(ViewServices::FindMaterial("matDisplacement"));
    return *this;
}

SpriteFX& SpriteFX::SetScreenCaptureTexture(std::shared_ptr<Texture> inCaptureTex) {
    captureTex = std::move(inCaptureTex);
    spriteRenderer->SetSprite(ViewServices::Spr100PxReference());
    if (captureTex) {
        // Scale is texels over 100, matching the reference sprite: a capture of 480 by 270 gives
        // 4.8 by 2.7. A null capture leaves the scale as it was.
        transform.SetLocalScale(glm::vec3(static_cast<float>(captureTex->Width()) / 100.f,
                                          static_cast<float>(captureTex->Height()) / 100.f, 1.f));
    }
    spriteRenderer->Properties().SetTexture("_MainTex", captureTex);
    return *this;
}

SpriteFX& SpriteFX::MoveToGoldBagAfterBounces() {
    bounceFinishAction = [this] { MoveToGoldBag(); };
    return *this;
}

void SpriteFX::MoveToGoldBag() {
    // The wait is this effect's own: removing the effect ends it, and the generation guards the rest.
    const std::uint32_t generation = PoolGeneration();
    Tween().DelayedCall(0.5f, [this, generation] { MoveToGoldBagActual(generation); });
}

void SpriteFX::MoveToGoldBagActual(std::uint32_t inGeneration) {
    // During the half-second wait the object may have gone back to the pool and been handed out
    // again. The generation then differs, and the new user's effect is not sent to the bag.
    if (!IsActiveInPool() || PoolGeneration() != inGeneration) return;
    hasTrail = false;
    SetOrderInLayer(RenderOrder::FX_FRONT);
    ILootDestinations* destinations = ViewServices::lootDestinations;
    if (!destinations) {
        Trace::Write("loot flew to the gold bag with no HUD on screen");
        // Remove still announces the loot when broadcastsEnterBagEvent is set, so listeners hear
        // of it without a HUD.
        Remove();
        return;
    }
    SendToTarget(destinations->GetGoldBagPosition(), 10.f, true);
}

SpriteFX& SpriteFX::CurveToEssenceBottle() {
    ILootDestinations* destinations = ViewServices::lootDestinations;
    if (!destinations) {
        Trace::Write("essence flew to the bottle with no HUD on screen");
        // Arrival is handled at once here, so the reference returned is to an effect that has
        // already been removed.
        OnEssenceBagReached();
        return *this;
    }
    const glm::vec2 bottle = destinations->GetEssenceBottlePosition();
    activeTween = Tween()
                      .Jump(gameObject, glm::vec3(bottle, transform.Position().z), 0.2f, 1, 0.5f)
                      .Ease(Ease::IN_EXPO)
                      .OnComplete([this] { OnEssenceBagReached(); });
    return *this;
}

void SpriteFX::OnEssenceBagReached() {
    if (broadcastsEnterBagEvent) {
        if (GlobalEventQueue* events = ViewServices::Events()) events->BroadcastEvent(GlobalEvent::ESSENCE_ENTERED_BAG);
    }
    Remove();
}

SpriteFX& SpriteFX::SetOrderInLayer(int inOrder) {
    spriteRenderer->SetSortingOrder(inOrder);
    return *this;
}

int SpriteFX::GetOrderInLayer() const { return spriteRenderer->SortingOrder(); }

SpriteFX& SpriteFX::SetAlpha(float inAlpha) {
    spriteRenderer->SetColor(spriteRenderer->GetColor().WithAlpha(inAlpha));
    return *this;
}

float SpriteFX::GetAlpha() const { return spriteRenderer->GetColor().a; }

// The flag is read before the base removal because DeactivateForPool clears it. The event goes out
// on whatever path leads here, not just on reaching the bag.
void SpriteFX::Remove() {
    if (broadcastsEnterBagEvent) {
        if (GlobalEventQueue* events = ViewServices::Events()) events->BroadcastEvent(GlobalEvent::LOOT_ENTERED_BAG);
    }
    ScreenFX::Remove();
}

void SpriteFX::Update() {
    if (!UpdateScreenFX(GetWorld().Time().deltaTime)) return;
    if (isShadowCopy) {
        // A shadow copy shrinks faster than it fades: half faded, it is a quarter of its size, so the trail
        // tapers behind the motion instead of standing as a row of equal pictures. It steps down through
        // whole screen pixels so its pixels stay square and even, and never below one.
        const float left = std::clamp(GetAlpha() / SHADOW_COPY_ALPHA, 0.f, 1.f);
        const auto whole = [left](float inScale) {
            const float size =
                Utils::WholePixelScale(std::abs(inScale) * left * left, GameContext::canvasScaleFactor, true);
            // The size is worked out without its sign and the sign put back, so a copy mirrored by
            // a negative scale stays mirrored.
            return inScale < 0.f ? -size : size;
        };
        transform.SetLocalScale(glm::vec3(whole(shadowCopyScale.x), whole(shadowCopyScale.y), 1.f));
    }
    if (!hasShadowTrail) return;
    shadowTimer += GetWorld().Time().deltaTime;
    // The delay must be exceeded, and the remainder is dropped: with a delay of 0.05 and frames of
    // 0.02 the timer reads 0.02, 0.04, 0.06, so a copy appears every third frame. One frame makes
    // one copy at most, however long it was.
    if (shadowTimer <= shadowDelay || !factory) return;
    shadowTimer = 0.f;
    const glm::vec3 here = transform.Position();
    SpriteFX& copy = factory->RequestSpriteFX("custom_sprite");
    // Only the frame now showing is taken, so an animated effect leaves still pictures behind it.
    copy.SetSprite(spriteRenderer->GetSprite());
    // The copy is the picture as it stands now: its size, its mirroring and its tint.
    copy.spriteRenderer->SetColor(spriteRenderer->GetColor());
    copy.UpdateOverlayStrength(spriteRenderer->Properties().GetFloat("_OverlayStrength").value_or(0.f),
                               spriteRenderer->Properties().GetFloat("_LuminanceCutoff").value_or(0.5f));
    copy.spriteRenderer->SetFlipX(spriteRenderer->FlipX());
    copy.spriteRenderer->SetFlipY(spriteRenderer->FlipY());
    // Must follow SetColor, which brings the source's alpha along. Update measures the taper
    // against this same constant, so a copy has to start from it even if its source is half
    // transparent.
    copy.SetAlpha(SHADOW_COPY_ALPHA);
    copy.SetPosition(glm::vec2(here));
    // One below the source, so the trail is drawn behind it.
    copy.SetOrderInLayer(GetOrderInLayer() - 1);
    // The cast cuts the fraction off: 12.7 degrees becomes 12.
    copy.SetRotation(static_cast<int>(transform.LocalRotation()));
    copy.gameObject.SetLayer(gameObject.Layer());
    copy.SetFade(shadowFadeSpeed);
    copy.isShadowCopy = true;
    // The size at birth is kept apart from the transform. Update shrinks from this value each
    // frame; shrinking from the current scale would compound.
    copy.shadowCopyScale = glm::vec2(transform.LocalScale());
    copy.transform.SetLocalScale(glm::vec3(copy.shadowCopyScale, 1.f));
}

void SpriteFX::DeactivateForPool() {
    spriteRenderer->SetEnabled(true);
    spriteRenderer->SetColor(Color::White());
    spriteRenderer->SetFlipX(false);
    spriteRenderer->SetFlipY(false);
    // An idle pool member should not keep a screen-sized texture alive, so the reference goes here
    // and the one in the properties with the Clear that follows.
    captureTex.reset();
    // Has to come before UpdateOverlayStrength, whose two values it would otherwise wipe.
    spriteRenderer->Properties().Clear();
    hasTextureSineWave = false;
    spriteRenderer->SetMaterial(OverlayMaterial());
    UpdateOverlayStrength(0.f, 0.5f);
    postAnimationFade = 0.f;
    hasShadowTrail = false;
    shadowTimer = 0.f;
    isShadowCopy = false;
    shadowCopyScale = glm::vec2(1.f);
    if (spriteAnimator->Enabled()) {
        spriteAnimator->Pause();
        animationComplete.Disconnect();
        spriteAnimator->Cleanup();
        spriteAnimator->SetEnabled(false);
    }
    // A handler left connected would remove the effect of whoever gets this object next.
    animationComplete.Disconnect();
    spriteRenderer->SetSprite(nullptr);
    broadcastsEnterBagEvent = false;
    ScreenFX::DeactivateForPool();
}

}  // namespace brim
