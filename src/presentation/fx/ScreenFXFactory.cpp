/*
 * Hands out pooled sprite and text effects and builds the ready-made ones, such as bursts, keys
 * and screen captures, from them. A request takes the next pool member, gives it its type or text
 * and sets it up through the ScreenFX chain; from then on the effect runs by itself until it is
 * removed. The world owns the effect objects while the pools only point at them, so both sides
 * must be told when a member goes: Forget when an object is destroyed, and a cleared factory
 * pointer when the factory or the pool gives it up. Clearing collects the active effects first and
 * removes them afterwards.
 */
#include "presentation/fx/ScreenFXFactory.h"

#include <algorithm>
#include <cstdint>
#include <ostream>

#include "core/context/GameContext.h"
#include "core/ids/GlobalEvent.h"
#include "core/util/Chance.h"
#include "engine/assets/BundleManager.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "presentation/RenderOrder.h"
#include "presentation/ViewServices.h"
#include "presentation/backdrop/ViewColors.h"
#include "presentation/camera/CameraController.h"
#include "presentation/fx/ILootDestinations.h"
#include "presentation/fx/SpriteFX.h"
#include "presentation/fx/TextFX.h"

namespace brim {

namespace {
// Owns what the factory sets going on its own (the end of an air explosion), which outlives any effect.
class FactoryAnchor : public Component {};

// A null canvas leaves the layer and order that the effect already has.
void PlaceAbove(ScreenFX& ioEffect, Canvas* inCanvas) {
    if (inCanvas) ioEffect.RenderAboveCanvas(*inCanvas);
}
}  // namespace

std::ostream& operator<<(std::ostream& ioOut, const CaptureSize& inSize) {
    return ioOut << inSize.width << "x" << inSize.height;
}

// Keeps one native side and stretches the other to the screen's shape. With a native size of 320
// by 180, say, a 1366 by 768 screen is a touch wider (1366 * 180 = 245880 against 320 * 768 =
// 245760), so the height stays 180 and the width is 245880 / 768 rounded up, 321. Sides below 1
// count as 1, which keeps a zero-sized screen from dividing by zero.
CaptureSize CaptureTextureSize(int inScreenWidth, int inScreenHeight) {
    // The capture is laid over the screen a texel to a native pixel, so the other axis rounds up: a capture
    // a fraction short would leave a strip at the screen's edge uncovered, while the rest of a texel too
    // many falls past the edge. Whole numbers throughout, so a screen of exactly the native shape or of a
    // whole count of texels takes no texel more.
    const std::int64_t screenWidth = std::max(1, inScreenWidth), screenHeight = std::max(1, inScreenHeight);
    // The products below are taken in 64 bits so that large screen sizes can't overflow them.
    const std::int64_t nativeWidth = GameContext::NATIVE_WIDTH, nativeHeight = GameContext::NATIVE_HEIGHT;
    // Integer division rounding up, for positive values: 7 over 2 gives 8 / 2 = 4, while 6 over 2
    // gives 7 / 2 = 3.
    const auto roundUp = [](std::int64_t inOver, std::int64_t inUnder) {
        return static_cast<int>((inOver + inUnder - 1) / inUnder);
    };
    // Compares the two aspect ratios by cross-multiplying, so no fraction is lost.
    if (screenWidth * nativeHeight > nativeWidth * screenHeight)
        return {roundUp(screenWidth * nativeHeight, screenHeight), GameContext::NATIVE_HEIGHT};
    return {GameContext::NATIVE_WIDTH, roundUp(nativeWidth * screenHeight, screenWidth)};
}

// Builds one pool member on an object of its own that survives scene changes. The shared_ptr has a
// deleter that does nothing, so dropping it from a pool never destroys the effect; that takes a
// Destroy on the game object, as in LetGoOfIdleOverflow.
template <typename T>
std::shared_ptr<T> ScreenFXFactory::MakeMember(const std::string& inName) {
    GameObject& object = world.Create(inName);
    object.DontDestroyOnLoad();
    T& effect = object.AddComponent<T>(this);
    // The world owns the effect; the pool only points at it, and forgets it before it goes.
    return std::shared_ptr<T>(&effect, [](T*) {});
}

ScreenFXFactory::ScreenFXFactory(World& inWorld) : world(inWorld) {
    anchorObject = &world.Create("ScreenFXFactory");
    anchorObject->DontDestroyOnLoad();
    anchor = &anchorObject->AddComponent<FactoryAnchor>();
    spriteFXPool.CreateComponentPool(SPRITE_FX_POOL_SIZE, "SpriteFX",
                                     [this](const std::string& inName) { return MakeMember<SpriteFX>(inName); });
    textFXPool.CreateComponentPool(TEXT_FX_POOL_SIZE, "TextFX",
                                   [this](const std::string& inName) { return MakeMember<TextFX>(inName); });
    spriteFXPool.KeepGrownMembers(SPRITE_FX_KEPT_GROWN);
    textFXPool.KeepGrownMembers(TEXT_FX_KEPT_GROWN);
    multicolorParticleTypes = {"particle",   "particle_2", "particle_3",  "particle_4",  "particle_5",  "particle_7",
                               "particle_8", "particle_9", "particle_13", "particle_16", "particle_17", "particle_18"};
    multicolorColors = {{1.f, 0.f, 0.f, 1.f}, ToColor(GameContext::COLOR_YELLOW), {0.f, 0.f, 1.f, 1.f}};
    UpdateCaptureTex();
    // Kept so that the destructor leaves the same queue this joined. It may be null, and then
    // locale changes do not reach the factory.
    eventQueue = ViewServices::Events();
    if (eventQueue) eventQueue->AddListener(*this);
}

// With the pointer cleared, an effect's OnDestroy skips Forget and its trail stops spawning. Grown
// members are held in a separate list, so both lists of each pool have to be walked.
ScreenFXFactory::~ScreenFXFactory() {
    if (eventQueue) eventQueue->RemoveListener(*this);
    // The effects may outlive the factory in the world's last moments; they must not call back.
    for (const auto& member : spriteFXPool.GetPool()) member->factory = nullptr;
    for (const auto& member : spriteFXPool.GetOverflow()) member->factory = nullptr;
    for (const auto& member : textFXPool.GetPool()) member->factory = nullptr;
    for (const auto& member : textFXPool.GetOverflow()) member->factory = nullptr;
}

SpriteFX& ScreenFXFactory::RequestSpriteFX(std::string_view inId) {
    SpriteFX& effect = *spriteFXPool.GetNext();
    effect.SetType(inId);
    return effect;
}

TextFX& ScreenFXFactory::RequestTextFX(std::string inText) {
    TextFX& effect = *textFXPool.GetNext();
    effect.SetText(std::move(inText));
    return effect;
}

// Swaps the first frame of the shared teleport animation for the lord's own picture: an id of "x"
// looks up "x_teleport_1". The swap has to follow the request, which is what sets the animation.
SpriteFX& ScreenFXFactory::RequestLordTeleport(const std::string& inLordId, glm::vec2 inPosition) {
    SpriteFX& effect = RequestSpriteFX("dark_lord_teleport");
    effect.ChangeAnimationFrameSprite(0, ViewServices::Bundles().Get("adventure", inLordId + "_teleport_1"));
    effect.SetPosition(inPosition);
    return effect;
}

// The delay is read from the animation's length now: a one-second explosion gets its end after
// 0.95 seconds, so the two overlap slightly. Changing the animation's speed or moving the effect
// afterwards alters neither the delay nor the place of the end.
SpriteFX& ScreenFXFactory::RequestAirExplosion(std::string_view inId, glm::vec2 inPosition) {
    SpriteFX& effect = RequestSpriteFX(inId);
    effect.SetPosition(inPosition);
    // The end explosion needs only the place: clearing the first one does not stop it.
    anchor->Tween().DelayedCall(effect.GetAnimationDuration() * 0.95f,
                                [this, inPosition] { CreateAirEndExplosion(inPosition); });
    return effect;
}

void ScreenFXFactory::CreateAirEndExplosion(glm::vec2 inPosition) {
    RequestSpriteFX("air_explosion_end").SetPosition(inPosition);
}

// Throws the particles up in a narrow fountain. Under a gravity of 12, a start of 3 to 5 units a
// second peaks about 0.4 to 1 unit above the origin, after 0.25 to 0.42 seconds, and the particle
// then falls until its timeout. A count of zero or less makes nothing.
void ScreenFXFactory::RequestParticleBurst(std::string_view inFxType, glm::vec2 inOrigin, int inCount, float inScale,
                                           std::optional<Color> inTint, Canvas* inCanvas) {
    Random& dice = ViewServices::Dice();
    for (int i = 0; i < inCount; ++i) {
        SpriteFX& effect = RequestSpriteFX(inFxType);
        const float xSpeed = dice.Range(-1.f, 1.f);
        const float ySpeed = dice.Range(3.f, 5.f);
        if (inTint) effect.SetTint(*inTint);
        effect.SetScale(inScale);
        effect.SetPosition(inOrigin);
        effect.SetVelocity(xSpeed, ySpeed);
        effect.SetGravity(12.f);
        effect.SetTimeout(2.f);
        PlaceAbove(effect, inCanvas);
    }
}

// Type and colour are drawn independently for each particle, so any listed shape can come in any
// of the colours. A fade of zero means no fade, and the particle lasts until the 3-second timeout;
// a fade of 1 takes it from full alpha to nothing in about one second, well before that.
void ScreenFXFactory::RequestMulticolorParticleBurst(glm::vec2 inOrigin, int inCount, float inGravity, float inMaxXMov,
                                                     float inMinYMov, float inMaxYMov, Canvas* inCanvas,
                                                     float inFadeAmt) {
    Random& dice = ViewServices::Dice();
    for (int i = 0; i < inCount; ++i) {
        const std::string& type = GetRandomElement(multicolorParticleTypes, dice);
        const Color color = GetRandomElement(multicolorColors, dice);
        SpriteFX& effect = RequestSpriteFX(type);
        const float xSpeed = dice.Range(-inMaxXMov, inMaxXMov);
        const float ySpeed = dice.Range(inMinYMov, inMaxYMov);
        effect.SetTint(color);
        effect.SetConstantRotation(-100.f * xSpeed);  // thrown right spins clockwise
        if (inFadeAmt != 0.f) effect.SetFade(inFadeAmt);
        PlaceAbove(effect, inCanvas);
        effect.SetPosition(inOrigin);
        effect.SetVelocity(xSpeed, ySpeed);
        effect.SetGravity(inGravity);
        effect.SetTimeout(3.f);
    }
}

// Even turns make a glow ball, odd ones a plain particle that rises straight. There is no timeout
// here: the fade is what removes them.
void ScreenFXFactory::RequestGlowBalls(glm::vec2 inOrigin, int inCount, float inXSpread, float inYSpread,
                                       std::optional<Color> inTint, Canvas* inCanvas) {
    Random& dice = ViewServices::Dice();
    int swayDirection = -1;
    for (int i = 0; i < inCount; ++i) {
        const bool glowBall = i % 2 == 0;
        SpriteFX& effect = RequestSpriteFX(glowBall ? "glow_ball" : "particle");
        effect.SetPositionRandomInsideOf(inOrigin, inXSpread, inYSpread);
        effect.SetScale(dice.Range(0.2f, 1.3f));
        const float ySpeed = dice.Range(1.5f, 2.5f);
        if (inTint) effect.SetTint(*inTint);
        PlaceAbove(effect, inCanvas);
        effect.SetVelocity(0.f, ySpeed);
        effect.SetFade(1.f);
        if (glowBall) {
            // The direction flips per glow ball, not per turn of the loop: turn 0 sways with -1,
            // turn 2 with 1 and turn 4 with -1 again.
            effect.AddSineWaveToX(swayDirection, 3.f);
            swayDirection = -swayDirection;
        }
    }
}

// A count of zero or less returns early, which also protects the division of 360 below. The
// whole-degree step leaves its remainder in the last gap: seven rays stand 51 degrees apart, with
// 54 between the last and the first. White stands for no tint.
void ScreenFXFactory::RequestRadialBurst(glm::vec2 inOrigin, int inCount, Color inTintColor, float inPushOutAmt,
                                         Canvas* inCanvas) {
    if (inCount <= 0) return;
    Random& dice = ViewServices::Dice();
    const bool tinted = inTintColor != Color::White();
    int angle = 0;
    for (int i = 0; i < inCount; ++i) {
        SpriteFX& effect = RequestSpriteFX("radial_burst");
        effect.SetPosition(inOrigin);
        effect.SetRotation(angle);
        effect.SetScale(dice.Range(0.3f, 1.f));
        effect.SetFade(1.f);
        effect.ChangeAnimationSpeed(FlipCoin(dice) ? 1.f / 18.f : 1.f / 24.f);
        if (tinted) effect.SetTint(inTintColor);
        // Has to follow both SetRotation, which decides where Right() points, and SetPosition,
        // which would overwrite the offset.
        effect.transform.Translate(effect.transform.Right() * inPushOutAmt);
        PlaceAbove(effect, inCanvas);
        angle += 360 / inCount;  // whole degrees: seven rays step 51, not 51.43
    }
}

// Without a HUD installed the key starts from the world origin. The handler runs on any removal of
// the key, whether by the timeout or by a clear.
SpriteFX& ScreenFXFactory::RequestDungeonKeyAndSendOffScreen(Canvas* inAboveCanvas, FinishHandler OnFinish) {
    SpriteFX& key = RequestSpriteFX("key");
    PlaceAbove(key, inAboveCanvas);
    const glm::vec2 from =
        ViewServices::lootDestinations ? ViewServices::lootDestinations->GetCurrencyDisplayPosition() : glm::vec2(0.f);
    key.SetPosition(from + glm::vec2(0.3f, 0.3f));
    key.SetVelocity(10.f, 2.f);
    // Added whole on each update, so the sideways speed of 10 is used up after ten updates and the
    // key then heads left, whatever the frame rate.
    key.SetVelocityAugment(-1.f, 0.f);  // shoots right and curves back
    key.AddSparkleTrail(0.03f);
    key.SetTimeout(0.5f);
    // Release lets the connection outlive the temporary that holds it; otherwise the handler would
    // be dropped at the end of this statement. The effect drops it itself once it has fired.
    if (OnFinish) key.ERemoved.Connect(std::move(OnFinish)).Release();
    return key;
}

// The key starts 3 units to the right of its goal and flies left at 20 units a second, so at an
// animation speed of 1 it arrives after 0.15 seconds, having turned 15 degrees, from -155 to -140.
SpriteFX& ScreenFXFactory::RequestDungeonKeyAndSendToPosition(Canvas* inAboveCanvas, glm::vec2 inDestination,
                                                              FinishHandler OnFinish) {
    SpriteFX& key = RequestSpriteFX("custom_sprite");
    key.SetSprite(ViewServices::Bundles().Get("core", "fx_key_1"));
    key.SetRotation(-155);
    key.SetConstantRotation(100.f);
    PlaceAbove(key, inAboveCanvas);
    key.AddSparkleTrail(0.03f);
    key.SetPosition(inDestination + glm::vec2(3.f, 0.f));
    // Comes after SetPosition, because the direction and the distance are measured from the key's
    // current place.
    key.SendToTarget(inDestination, 20.f, true);
    if (OnFinish) key.ERemoved.Connect(std::move(OnFinish)).Release();
    return key;
}

// The captured texture is moved into the effect, which is centred on what the camera saw, so the
// picture lies over the same part of the world.
SpriteFX& ScreenFXFactory::RequestScreenCaptureFX() {
    SpriteFX& effect = RequestSpriteFX("custom_sprite");
    ScreenCapture capture = GrabScreen();
    effect.SetScreenCaptureTexture(std::move(capture.texture));
    effect.SetPosition(capture.middle);
    effect.SetOrderInLayer(RenderOrder::FX_FRONT);
    return effect;
}

// Replaces the capture texture and notes the screen size it was made for, which GrabScreen
// compares to see whether it still fits.
void ScreenFXFactory::UpdateCaptureTex() {
    Renderer* renderer = Renderer::Current();
    if (!renderer) return;  // nothing draws: the capture texture is made with the first capture
    const CaptureSize size = CaptureTextureSize(renderer->ScreenWidth(), renderer->ScreenHeight());
    captureTex = std::make_unique<RenderTexture>(size.width, size.height, 24, TextureFilter::CRISP);
    captureTexScreenWidthCreatedFor = renderer->ScreenWidth();
    captureTexScreenHeightCreatedFor = renderer->ScreenHeight();
}

// Draws the camera's view into the capture texture and returns a copy with the world position of
// its middle. Without a renderer or a camera it returns an empty capture, so the result may hold
// no picture.
ScreenCapture ScreenFXFactory::GrabScreen() {
    Renderer* renderer = Renderer::Current();
    CameraController* controller = ViewServices::MainCamera();
    if (!renderer || !controller || !controller->GetCam()) return {};
    if (!captureTex || renderer->ScreenWidth() != captureTexScreenWidthCreatedFor ||
        renderer->ScreenHeight() != captureTexScreenHeightCreatedFor)
        UpdateCaptureTex();
    Camera& camera = *controller->GetCam();
    RenderTexture* previous = camera.Target();
    camera.SetTarget(captureTex.get());
    camera.Render();
    // Put back at once, or the camera would go on drawing into the capture texture instead of its
    // former target.
    camera.SetTarget(previous);
    // A copy, because the next grab draws over the same capture texture while an earlier effect
    // may still be showing its picture.
    return {.texture = captureTex->CopyToTexture(),
            .middle = camera.View().VisibleRect(captureTex->Width(), captureTex->Height()).Middle()};
}

// Covers idle members as well as active ones, so a text handed out later does not appear in the
// former locale's font.
void ScreenFXFactory::UpdateTextFXFont() {
    const auto font = ViewServices::MainFont();
    const auto material = ViewServices::FontMaterialDefault();
    for (const auto& member : textFXPool.GetPool()) member->SetFont(font, material);
    for (const auto& member : textFXPool.GetOverflow()) member->SetFont(font, material);
}

// Works in three steps: pick the grown members that are both let go and idle, have the pool drop
// its idle ones, then destroy the picked objects. The pool is told first so that it is not left
// pointing at destroyed members. IsLetGo goes by position in the overflow list, so it must be
// asked before the release changes that list.
template <typename T>
void ScreenFXFactory::LetGoOfIdleOverflow(ObjectPool<T>& ioPool) {
    std::vector<GameObject*> idle;
    const auto grown = ioPool.GetOverflow();
    for (std::size_t i = 0; i < grown.size(); ++i) {
        const auto& member = grown[i];
        if (!ioPool.IsLetGo(i) || member->IsActiveInPool()) continue;
        member->factory = nullptr;  // no longer ours: its destruction must not call back
        idle.push_back(&member->gameObject);
    }
    ioPool.ReleaseIdleOverflow();
    for (GameObject* object : idle) object->Destroy();
}

// Takes only sprite effects whose direct parent is inParent; text effects and deeper descendants
// stay.
void ScreenFXFactory::ClearAllSpriteFXParentedBy(const GameObject& inParent) {
    // Collected first: a removal may hand out trail copies or run handlers that take effects.
    std::vector<SpriteFX*> doomed;
    for (const auto& member : spriteFXPool.GetPool())
        if (member->IsActiveInPool() && member->gameObject.Parent() == &inParent) doomed.push_back(member.get());
    for (const auto& member : spriteFXPool.GetOverflow())
        if (member->IsActiveInPool() && member->gameObject.Parent() == &inParent) doomed.push_back(member.get());
    // Checked again here, since the handler of an earlier removal may have removed this one too.
    for (SpriteFX* effect : doomed)
        if (effect->IsActiveInPool()) effect->Remove();
    LetGoOfIdleOverflow(spriteFXPool);
}

// Texts are collected only after the sprites are gone, so a text that a sprite's removal handler
// puts up is cleared as well. A sprite taken by such a handler is not in the list collected before
// and can stay active.
void ScreenFXFactory::ClearFX() {
    std::vector<SpriteFX*> sprites;
    for (const auto& member : spriteFXPool.GetPool())
        if (member->IsActiveInPool()) sprites.push_back(member.get());
    for (const auto& member : spriteFXPool.GetOverflow())
        if (member->IsActiveInPool()) sprites.push_back(member.get());
    for (SpriteFX* effect : sprites)
        if (effect->IsActiveInPool()) effect->Remove();
    LetGoOfIdleOverflow(spriteFXPool);

    std::vector<TextFX*> texts;
    for (const auto& member : textFXPool.GetPool())
        if (member->IsActiveInPool()) texts.push_back(member.get());
    for (const auto& member : textFXPool.GetOverflow())
        if (member->IsActiveInPool()) texts.push_back(member.get());
    for (TextFX* effect : texts)
        if (effect->IsActiveInPool()) effect->Remove();
    LetGoOfIdleOverflow(textFXPool);
}

void ScreenFXFactory::ReceiveGlobalEvent(GlobalEventName inEvent, GameObject*, std::span<const std::string>) {
    if (inEvent == GlobalEvent::LOCALE_SET) UpdateTextFXFont();
}

// Finds the right pool by the effect's real type. The dynamic_cast needs the derived part to be
// alive still, so this can't be called from ScreenFX's destructor, where neither cast would match.
void ScreenFXFactory::Forget(ScreenFX& inEffect) {
    if (auto* sprite = dynamic_cast<SpriteFX*>(&inEffect)) spriteFXPool.Forget(sprite);
    if (auto* text = dynamic_cast<TextFX*>(&inEffect)) textFXPool.Forget(text);
}

}  // namespace brim
