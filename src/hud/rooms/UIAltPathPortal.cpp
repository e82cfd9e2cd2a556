/*
 * Draws a doorway that can be clicked and moves it by hand from frame to frame. Awake builds the
 * layers, Start fixes the band it floats in, and SetPortalData adds chains, a lock and perhaps a
 * key price when the portal is locked. Unlock plays a timed sequence that ends in a flash, which
 * Update runs and then uses to hide the lock. Update also reads the lock state from the portal's
 * data, and floating and scrolling wait until that says unlocked.
 */
#include "hud/rooms/UIAltPathPortal.h"

#include "core/util/Color.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "presentation/ViewServices.h"
#include "presentation/anim/SpriteAnimator.h"
#include "presentation/backdrop/ViewColors.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "presentation/fx/Shaker.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/system/UISound.h"

namespace brim {

namespace {

constexpr float FLASH_STEP = 1.f / 30.f;
constexpr float FLOAT_STEP = 1.f / 12.f;
constexpr Color PORTAL_BLUE = {0x00 / 255.f, 0x44 / 255.f, 0xE6 / 255.f, 1.f};

std::shared_ptr<const Sprite> Adventure(std::string_view inName) {
    return GameServices::Get().uiBuilder->GetSprite("adventure", inName);
}

}  // namespace

// The layers are added from back to front: the blue inside, the animated frame, then the chains.
// The lock and the key come later and so lie above them. Without the shared material the inside is
// a plain tinted image and Update skips the scrolling.
void UIAltPathPortal::Awake() {
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    inside = &builder.AddImageTo(gameObject, Adventure("portal_inside"), 0, 0, false);
    if (auto shared = SharedMaterial("matPathPortal")) {
        // The shared material carries the moving picture; each doorway draws with a copy of it, so that
        // its wave, shrink and scroll stay its own.
        if (auto picture = PathPortalTexture()) shared->SetTexture("_PortalTex", picture);
        // The copy is taken after the picture has been set, so it carries the picture too.
        material = shared->Instantiate();
        material->SetFloat("_WaveStrength", 0.06f);
        material->SetFloat("_TextureShrink", 2.f);
        inside->SetMaterial(material);
    }
    inside->SetColor(PORTAL_BLUE);
    UIImage& frame = builder.AddImageTo(gameObject, builder.InvisibleSprite(), 0, 0, false);
    portalAnim = &frame.gameObject.AddComponent<SpriteAnimator>();
    portalAnim->CreateAnimation("portal", "adventure", 4, 0.1f, AnimationLoop::YOYO);
    chains = &builder.AddImageTo(gameObject, Adventure("portal_chains"), 0, 0, false);
    chains->gameObject.SetName("Chains");
    chains->SetEnabled(false);
    // The whole doorway answers the pointer.
    UIImage& hit = gameObject.AddComponent<UIImage>(builder.InvisibleSprite());
    hit.Rect().SetSizeDelta({110, 160});
    hit.SetRaycastTarget(true);
    button = &builder.AddButtonComponentTo(gameObject, true);
}

// The band is measured from the position the doorway has at this moment, so it has to be placed
// before Start runs. The random shift comes afterwards and keeps neighbouring doorways from
// bobbing in step; at 5 units either way it still lies inside the band of 7.
void UIAltPathPortal::Start() {
    const float y = transform.LocalPosition().y;
    top = y + 7;
    bottom = y - 7;
    transform.SetLocalY(y + static_cast<float>(ViewServices::Dice().Range(-5, 5)));
}

// Keeps a pointer to the portal and no copy, so the data must outlive its use here. Awake must
// have run, as the frame's animator and the chains are made there. An unlocked portal gets no
// lock, which is why lockAnim is tested for null elsewhere.
void UIAltPathPortal::SetPortalData(const AltPathPortal& inPortal, int inKeysRequiredToUnlock) {
    portal = &inPortal;
    if (!inPortal.isLocked) return;
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    portalAnim->Pause();
    chains->SetEnabled(true);
    UIImage& lockImage = builder.AddImageTo(gameObject, builder.InvisibleSprite(), 0.4f, -3.9f, false);
    lockImage.gameObject.SetName("Lock");
    lockAnim = &lockImage.gameObject.AddComponent<SpriteAnimator>();
    lockAnim->CreateAnimation("lock_flash", "adventure", 7, 0.1f, AnimationLoop::FORWARD);
    lockAnim->SetLoopDelay(1.f);
    // A requirement of zero shows the lock without a price.
    if (inKeysRequiredToUnlock > 0) {
        // The key as drawn, level and at its own size: a turned or shrunken key loses its pixels.
        keyIcon = &builder.AddImageTo(gameObject, builder.GetSprite("core", "fx_key_1"), -10, 31, false);
        keyCost = &builder.AddTextBoxTo(
            gameObject, {.x = 9.5f, .y = 22, .width = 20, .height = 20, .size = 22, .align = TextAlignment::Left});
        keyCost->SetText(std::to_string(inKeysRequiredToUnlock));
    }
}

// Plays the show only: the portal's isLocked is not changed here, so the doorway starts to float
// only once the data itself says unlocked.
void UIAltPathPortal::Unlock() {
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    PlayUISfx("stomp");
    keyInLock = &builder.AddImageTo(gameObject, Adventure("key_in_lock"), 12, -4, false);
    if (ScreenFXFactory* fx = GameServices::Get().fxFactory) {
        Canvas* above = gameObject.GetComponentInParent<Canvas>();
        const glm::vec2 at = glm::vec2(transform.Position()) + glm::vec2(0, 0.01f);
        fx->RequestRadialBurst(at, 10, Color::White(), 0, above);
        fx->RequestParticleBurst("particle", at, 20, 1, Color::White(), above);
    }
    Shaker& shaker =
        gameObject.GetComponent<Shaker>() ? *gameObject.GetComponent<Shaker>() : gameObject.AddComponent<Shaker>();
    // Taken now rather than at creation, because Start has since shifted the doorway.
    shaker.origin = transform.LocalPosition();
    shaker.SetShake(2, 0.2f, 1.f / 30.f, ShakeType::X_AXIS);
    if (lockAnim) {
        // Holds the looping lock on one frame until the unlocking animation replaces it 0.3 s
        // later.
        lockAnim->JumpToFrame(1);
        lockAnim->Pause();
    }
    Tween().DelayedCall(0.3f, [this] {
        if (lockAnim) lockAnim->CreateAnimation("lock_unlock", "adventure", 3, 0.1f, AnimationLoop::NONE);
        // This delay counts from the start of the unlocking animation, so the flash begins 0.9 s
        // after Unlock was called.
        Tween().DelayedCall(0.6f, [this] { StartLockFlash(); });
    });
}

void UIAltPathPortal::Disable() { button->SetInteractable(false); }

void UIAltPathPortal::Update() {
    const float dt = GetWorld().Time().deltaTime;
    // Stands before the early return below, so the flash also runs while the portal's data still
    // says locked.
    if (flashLockAndChains) {
        flashLockTimer += dt;
        if (flashLockTimer > FLASH_STEP) {
            flashLockTimer = 0;
            // Odd counts show the pieces and even counts hide them. Count 9 shows them and becomes
            // 10, which goes on; count 10 hides them, becomes 11 and ends the flash with
            // everything hidden.
            const bool visible = flashCount % 2 == 1;
            if (lockAnim) lockAnim->gameObject.SetActive(visible);
            chains->SetEnabled(visible);
            if (keyInLock) keyInLock->SetEnabled(visible);
            if (++flashCount > 10) {
                if (lockAnim) lockAnim->gameObject.SetActive(false);
                chains->SetEnabled(false);
                if (keyInLock) keyInLock->SetEnabled(false);
                flashLockAndChains = false;
            }
        }
    }
    // Read afresh every frame, so a change of isLocked in the data takes effect without a call to
    // this class.
    if (!portal || portal->isLocked) return;
    floatTimer += dt;
    if (floatTimer > FLOAT_STEP) {
        floatTimer = 0;
        // Speed is 60 units per second of frame time: a frame of 1/60 s gives a step of one unit.
        // Passing an edge puts the doorway exactly on it and turns the direction round.
        float y = transform.LocalPosition().y + dt * static_cast<float>(floatDirection) * 60.f;
        if (floatDirection > 0 && y > top) {
            y = top;
            floatDirection = -1;
        } else if (floatDirection < 0 && y < bottom) {
            y = bottom;
            floatDirection = 1;
        }
        transform.SetLocalY(y);
    }
    portalOffsetX += PORTAL_SPEED;
    portalOffsetY += PORTAL_SPEED;
    if (material) {
        material->SetFloat("_PortalOffsetX", portalOffsetX);
        material->SetFloat("_PortalOffsetY", portalOffsetY);
    }
}

// The lock's animator exists only if the portal was locked when its data was set. Clearing the
// flag stops a flash that is still under way.
void UIAltPathPortal::Cleanup() {
    if (portalAnim) portalAnim->Cleanup();
    if (lockAnim) lockAnim->Cleanup();
    flashLockAndChains = false;
}

}  // namespace brim
