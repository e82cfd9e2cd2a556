/*
 * Turns a creature's record into an animated sprite. SetCharacterData picks the atlas and switches
 * on the effects the record asks for, LoadFirstFrame makes the creature visible, and LoadAllFrames
 * fills the frame order without which Update does not cycle; they are needed in that order. Update
 * then drives frames, flight, alpha, essence colour and dissolving. These effects share one
 * renderer's colour, material and properties, so a later write replaces an earlier one. OnReturned
 * switches the effects off again before the next creature is bound.
 */
#include "presentation/characters/CreatureSprite.h"

#include <cmath>
#include <stdexcept>

#include "core/context/GameContext.h"
#include "core/ids/Tag.h"
#include "core/util/Chance.h"
#include "engine/input/Collider2D.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "model/characters/EnemyCharacterData.h"
#include "presentation/RenderOrder.h"
#include "presentation/ViewServices.h"
#include "presentation/characters/CharacterViews.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "ui/GameServices.h"
#include "ui/input/InputAdapter.h"

namespace brim {

namespace {
// Records give heights, speeds and offsets in pixels; dividing by this turns them into scene
// units, so 10 pixels are 0.1.
constexpr float PIXELS_PER_UNIT = 100.f;
constexpr float ALPHA_PULSE_SPEED = 0.5f;
constexpr float ESSENCE_PULSE_SPEED = 0.5f;
constexpr float DISSOLVE_SHAKE_INTERVAL = 0.1f;

// Sets the layer on the object and then on its children, level by level, so attached objects do
// not keep the layer of the last scene.
void SetLayerOfTree(GameObject& ioObject, int inLayer) {
    ioObject.SetLayer(inLayer);
    for (GameObject* child : ioObject.Children()) SetLayerOfTree(*child, inLayer);
}
}  // namespace

CreatureSprite::CreatureSprite() = default;

void CreatureSprite::Awake() {
    rendrSprite = &gameObject.AddComponent<SpriteRenderer>();
    rendrSprite->SetMaterial(CharacterViews::GetMaterial(CharacterViews::MAT_UNLIT_SPRITE));
    inputAdapter = &gameObject.AddComponent<InputAdapter>();
    gameObject.SetTag(std::string(Tag::RECEIVES_UI_RAYCASTS));
}

// Update walks this list and wraps at its end. Three frames play there and back, 0 1 2 1 0 1 2 1,
// while the other counts jump from the last frame to the first. Zero and negative counts throw as
// well.
std::vector<int> CreatureSprite::FrameOrderFor(int inFrames) {
    switch (inFrames) {
        case 1:
            return {0};
        case 2:
            return {0, 1};
        case 3:
            return {0, 1, 2, 1};
        case 4:
            return {0, 1, 2, 3};
        case 5:
            return {0, 1, 2, 3, 4};
        case 6:
            return {0, 1, 2, 3, 4, 5};
        default:
            throw std::logic_error("game cannot currently handle enemy animations with more than six frames");
    }
}

const char* CreatureSprite::AtlasFor(const EnemyCharacterData& inData) {
    // Ore is tested first, so it uses its own atlas whatever area it spawns in.
    if (inData.isOre()) return "ore";
    return inData.SpawnsInArea(AdventureArea::ALL_CASTLE) ? "enemy" : "enemy2";
}

// A record of the wrong kind throws before anything is changed. The effect flags are only ever
// switched on here, so the method counts on the cleared state that OnReturned leaves behind.
void CreatureSprite::SetCharacterData(CharacterData& inData) {
    auto* data = dynamic_cast<EnemyCharacterData*>(&inData);
    if (!data) throw std::logic_error("A creature sprite needs the record of a creature, not of '" + inData.id() + "'");
    targetCharacterData = data;
    atlas = AtlasFor(*data);
    // A flyHeight of 60 lets the creature bob between 0.1 and 0.6. A flySpeed of 2 becomes 0.02
    // per animation frame, not per second, and the first movement is upwards.
    if (data->flyHeight > 0) {
        flies = true;
        minFlyY = 10.f / PIXELS_PER_UNIT;
        maxFlyY = static_cast<float>(data->flyHeight) / PIXELS_PER_UNIT;
        flySpeed = static_cast<float>(data->flySpeed) / PIXELS_PER_UNIT;
        flyVelocity = glm::vec3(0.f, flySpeed, 0.f);
    }
    if (data->fadeAmt != 0) {
        fades = true;
        maxAlpha = 0.9f;
        // A fadeAmt of 70 gives a lowest alpha of 0.3. The target starts at that low end because
        // the colour starts at the top, 0.9, so the first pulse goes down.
        minAlpha = targetAlpha = static_cast<float>(100 - data->fadeAmt) / 100.f;
        rendrSprite->SetColor(rendrSprite->GetColor().WithAlpha(0.9f));
    }
    if (data->tempered()) {
        rendrSprite->Properties().SetFloat("_OverlayTexStrength", 0.4f);
        rendrSprite->Properties().SetFloat("_TexScrollSpeed", 5.f);
    }
    // Runs after the tempered block, so a creature with both scrolls at 3, not 5. It also runs
    // after the fade block and carries the alpha over, which keeps the 0.9 a fading creature
    // starts with.
    if (data->hasEssence()) {
        rendrSprite->Properties().SetFloat("_OverlayTexStrength", 0.4f);
        rendrSprite->Properties().SetFloat("_TexScrollSpeed", 3.f);
        rendrSprite->SetColor(ToColor(GameContext::COLOR_ESSENCE_1).WithAlpha(rendrSprite->GetColor().a));
    }
}

// Needs SetCharacterData first, for the record as well as for the atlas chosen there.
void CreatureSprite::LoadFirstFrame() {
    if (!targetCharacterData)
        throw std::logic_error("A creature sprite's first frame was asked for with no creature bound");
    // The random start lets creatures bound together change frames at different moments. When the
    // value already exceeds frameDelay, the first change comes as soon as the creature may cycle.
    frameTimer = ViewServices::Dice().Range(0.f, 1.f);
    frameIndex = 0;
    // An fps of 4 waits 0.25 seconds per frame; zero or less falls back to one second, which also
    // avoids dividing by zero.
    frameDelay = targetCharacterData->fps > 0 ? 1.f / static_cast<float>(targetCharacterData->fps) : 1.f;
    // At least one slot is made, because slot 0 is written next.
    frames.assign(static_cast<std::size_t>(std::max(1, targetCharacterData->frames)), nullptr);
    frames[0] = CharacterViews::GetSprite(atlas, targetCharacterData->id() + "_0");
    rendrSprite->SetSprite(frames[0]);
}

// Does nothing without a creature. Frame 0 is not fetched here, so LoadFirstFrame must have filled
// it; the loop starts at 1. Filling frameOrder is what allows Update to change frames.
void CreatureSprite::LoadAllFrames() {
    if (!targetCharacterData) return;
    const int count = targetCharacterData->frames;
    frameOrder = FrameOrderFor(count);
    frames.resize(static_cast<std::size_t>(count));
    for (int i = 1; i < count; ++i)
        frames[static_cast<std::size_t>(i)] =
            CharacterViews::GetSprite(atlas, targetCharacterData->id() + "_" + std::to_string(i));
}

void CreatureSprite::MoveToMinimumFlyHeight() { transform.SetLocalPosition(glm::vec3(0.f, minFlyY, 0.f)); }

void CreatureSprite::MoveToMaximumFlyHeight() { transform.SetLocalPosition(glm::vec3(0.f, maxFlyY, 0.f)); }

std::shared_ptr<const Sprite> CreatureSprite::GetBaseSprite() const { return frames.empty() ? nullptr : frames[0]; }

// Raises the flash strength from 0 to inStrength in half of inTime and back in the other half:
// strength 1 over 0.4 seconds climbs for 0.2 and falls for 0.2. The moving overlay is turned off
// so that it does not show through the flash.
void CreatureSprite::FlashColor(Color inColor, float inStrength, float inTime) {
    rendrSprite->SetColor(inColor);
    rendrSprite->Properties().SetFloat("_OverlayTexStrength", 0.f);
    rendrSprite->Properties().SetFloat("_TexScrollSpeed", 0.f);
    SpriteRenderer* target = rendrSprite;
    // The getter and setter run after this method has returned, so the value they share lives on
    // the heap and is owned by both.
    auto flash = std::make_shared<float>(0.f);
    Tween()
        .Value<float>([flash] { return *flash; },
                      [flash, target](float inValue) {
                          *flash = inValue;
                          target->Properties().SetFloat("_FlashStrength", inValue);
                      },
                      inStrength, inTime / 2.f, target)
        .SetLoops(2, LoopType::YOYO);
}

void CreatureSprite::Dissolve() {
    rendrSprite->SetMaterial(CharacterViews::GetMaterial(CharacterViews::MAT_DISSOLVE));
    if (auto shared = CharacterViews::GetSharedMaterial(CharacterViews::MAT_DISSOLVE)) {
        shared->SetFloat("_Cutoff", dissolveCutoff);
        shared->SetFloat("_NoiseOffset", -dissolveOffset);
    }
    dissolving = true;
    dissolveShakeTimer = 0.f;
    dissolveOffset = 0.f;
    dissolveCutoff = 1.f;
    // Each shake is placed relative to this saved point, so the small shifts cannot add up and
    // carry the creature away.
    dissolveShakeOrigin = transform.Position();
    dissolveShakeDirection = 1;
}

// ---- IAnimatedCharacter

void CreatureSprite::PlayAnim(CharacterAnimation inAnim) {
    // Only records the state; Update acts on it. In a state other than IDLE the current frame
    // stays, and flight and the alpha pulse stand still.
    if (inAnim != curAnimationState) curAnimationState = inAnim;
}

void CreatureSprite::Hide() { rendrSprite->SetEnabled(false); }
void CreatureSprite::Show() { rendrSprite->SetEnabled(true); }
void CreatureSprite::SetSkinColor(Color inColor) { rendrSprite->SetColor(inColor); }

// Throws by design, so code working through IAnimatedCharacter must not ask a creature for its
// skin colour.
Color CreatureSprite::GetSkinColor() const { throw std::logic_error("getting a creature's skin color does nothing"); }

void CreatureSprite::SetMaterial(std::shared_ptr<const Material> inMaterial) {
    rendrSprite->SetMaterial(std::move(inMaterial));
}

void CreatureSprite::FadeOut() {
    // Ends the alpha pulse, which would otherwise write its own alpha in Update and fight the
    // tween.
    fades = false;
    twnFade.Kill();
    twnFade = Tween().Fade(*rendrSprite, 0.f, FADE_OUT_DURATION);
}

void CreatureSprite::SetOrderInLayer(int inOrder) {
    baseOrderInLayer = inOrder;
    rendrSprite->SetSortingOrder(inOrder);
}

int CreatureSprite::GetOrderInLayer() const { return rendrSprite->SortingOrder(); }

// Directions other than left and right are ignored. The art faces left, so left is a positive x
// scale and right a negative one. Taking the absolute value first makes repeated calls harmless:
// 1.5 turned right twice is still -1.5.
void CreatureSprite::SetDirection(Direction inDirection) {
    if (inDirection != Direction::RIGHT && inDirection != Direction::LEFT) return;
    glm::vec3 scale = transform.LocalScale();
    scale.x = inDirection == Direction::LEFT ? std::abs(scale.x) : -std::abs(scale.x);
    transform.SetLocalScale(scale);
}

// Drops the first frame too, so GetBaseSprite gives null afterwards and LoadFirstFrame must run
// before the creature can be seen again.
void CreatureSprite::UnloadAdventureSprites() {
    frames.clear();
    frameOrder.clear();
    rendrSprite->SetSprite(nullptr);
}

// Needs the collider that EnableInteraction makes, and a sprite on the renderer to measure. The
// factors narrow the box for creatures whose art is wider than their body: a cave_troll sprite 2
// wide and 3 tall gets a box of 1 by 2.7.
void CreatureSprite::ResizeBoxCollider() {
    if (!boxCollider2D) throw std::logic_error("Cannot resize box collider that doesn't exist");
    float wf = 0.8f, hf = 1.f;
    const std::string id = targetCharacterData ? targetCharacterData->id() : std::string();
    if (id == "cave_troll")
        wf = 0.5f, hf = 0.9f;
    else if (id == "guard")
        wf = 0.5f;
    else if (id == "the_darkest_one")
        wf = 0.25f;
    const WorldRect bounds = rendrSprite->LocalBounds();
    const glm::vec2 size{wf * (bounds.maxX - bounds.minX), hf * (bounds.maxY - bounds.minY)};
    boxCollider2D->SetSize(size);
    // Raising the box by half its height puts its lower edge at the creature's origin: a height of
    // 2.7 gives an offset of 1.35.
    boxCollider2D->SetOffset({0.f, size.y / 2.f});
}

// The collider is made once with no size, so ResizeBoxCollider has to follow before it covers the
// creature. Later calls reuse it, also after a trip through the pool.
void CreatureSprite::EnableInteraction() {
    if (!boxCollider2D) boxCollider2D = &Collider2D::Box(gameObject, {0.f, 0.f});
    boxCollider2D->SetEnabled(true);
}

void CreatureSprite::DisableInteraction() {
    if (boxCollider2D) boxCollider2D->SetEnabled(false);
}

// Inverting, stone and freezing all use the renderer's single material, so the latest call wins,
// and each undo goes to the plain unlit material rather than to the one before.
void CreatureSprite::InvertColors() {
    rendrSprite->SetMaterial(CharacterViews::GetMaterial(CharacterViews::MAT_NEGATIVE));
}
void CreatureSprite::UninvertColors() {
    rendrSprite->SetMaterial(CharacterViews::GetMaterial(CharacterViews::MAT_UNLIT_SPRITE));
}
void CreatureSprite::TurnToStone() {
    rendrSprite->SetMaterial(CharacterViews::GetMaterial(CharacterViews::MAT_GRAYSCALE));
}
void CreatureSprite::UndoStone() {
    rendrSprite->SetMaterial(CharacterViews::GetMaterial(CharacterViews::MAT_UNLIT_SPRITE));
}

// Uses the same grayscale material as stone; the blue colour is what tells the two apart, so
// Unfreeze has to reset the colour as well.
void CreatureSprite::Freeze() {
    rendrSprite->SetMaterial(CharacterViews::GetMaterial(CharacterViews::MAT_GRAYSCALE));
    rendrSprite->SetColor({0.f, 0.f, 1.f, 1.f});
}

void CreatureSprite::Unfreeze() {
    rendrSprite->SetMaterial(CharacterViews::GetMaterial(CharacterViews::MAT_UNLIT_SPRITE));
    rendrSprite->SetColor(Color::White());
}

// With limits of 0.1 and 0.6, a local y of 0.35 gives 0.5. Equal limits give 0 instead of a
// division by zero. The result is not clamped: Update turns the flight only after a limit is
// passed, so it can lie slightly below 0 or above 1.
float CreatureSprite::GetFlyHeightPercent() const {
    if (maxFlyY == minFlyY) return 0.f;
    return (transform.LocalPosition().y - minFlyY) / (maxFlyY - minFlyY);
}

WorldRect CreatureSprite::WorldBounds() const {
    const WorldRect local = rendrSprite->LocalBounds();
    const glm::vec3 a = transform.TransformPoint({local.minX, local.minY, 0.f});
    const glm::vec3 b = transform.TransformPoint({local.maxX, local.maxY, 0.f});
    // Facing right means a negative x scale, which swaps the corners: local x from -0.4 to 0.6
    // becomes 0.4 and -0.6. Sorting them keeps width and height from turning negative.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// The object's position counts as the foot of the sprite, so the centre lies half the picture's
// height above it: 120 pixels give 0.6. With no sprite it is the position itself.
glm::vec2 CreatureSprite::GetCenterPosition() const {
    const glm::vec3 at = transform.Position();
    const auto& sprite = rendrSprite->GetSprite();
    const float height = sprite ? static_cast<float>(sprite->height) : 0.f;
    return {at.x, at.y + height / 2.f / PIXELS_PER_UNIT};
}

glm::vec2 CreatureSprite::GetProjectileSpawnPosition() const {
    glm::vec2 offset{0.f};
    if (targetCharacterData) {
        offset = {targetCharacterData->projectileSpawnOffset.x / PIXELS_PER_UNIT,
                  targetCharacterData->projectileSpawnOffset.y / PIXELS_PER_UNIT};
        // Offsets are written for a creature facing left. The record's direction decides here, not
        // the sprite's scale: (30, 10) becomes (0.3, 0.1), or (-0.3, 0.1) when facing right.
        if (targetCharacterData->direction == static_cast<int>(Direction::RIGHT)) offset.x = -offset.x;
    }
    return GetCenterPosition() + offset;
}

float CreatureSprite::GetWidth() const {
    const WorldRect bounds = WorldBounds();
    return bounds.maxX - bounds.minX;
}

float CreatureSprite::GetHeight() const {
    const WorldRect bounds = WorldBounds();
    return bounds.maxY - bounds.minY;
}

// ---- Each frame

void CreatureSprite::Update() {
    const float dt = GetWorld().Time().deltaTime;
    // Frames, flight and the alpha pulse share this gate, so an immobilising status effect freezes
    // all three. The essence pulse and the dissolve further down run regardless.
    if (curAnimationState == CharacterAnimation::IDLE && targetCharacterData &&
        !targetCharacterData->HasImmobileStatusEffect()) {
        frameTimer += dt;
        if (frameTimer >= frameDelay && !frameOrder.empty()) {
            // Resetting to zero drops surplus time, so a long pause leads to one frame change and
            // not to a burst of them.
            frameTimer = 0.f;
            frameIndex = (frameIndex + 1) % static_cast<int>(frameOrder.size());
            const auto slot = static_cast<std::size_t>(frameOrder[static_cast<std::size_t>(frameIndex)]);
            if (slot < frames.size()) rendrSprite->SetSprite(frames[slot]);
            if (flies) {
                // The flight advances once per frame of the creature's own animation.
                transform.SetLocalPosition(transform.LocalPosition() + flyVelocity);
                const float y = transform.LocalPosition().y;
                // The sign test lets the creature turn only while moving away from the range.
                // Without it, one still outside after turning would be turned outwards again. With
                // a limit of 0.6, a step of 0.03 from 0.59 reaches 0.62 and turns; the next step
                // brings it back to 0.59.
                if ((flyVelocity.y > 0.f && y > maxFlyY) || (flyVelocity.y < 0.f && y < minFlyY))
                    flyVelocity = -flyVelocity;
            }
        }
        if (fades) {
            Color color = rendrSprite->GetColor();
            const float step = ALPHA_PULSE_SPEED * dt;
            // The alpha moves 0.5 per second towards targetAlpha, is set exactly on it when
            // reached, and the target then swaps to the other end. From 0.9 down to 0.3 takes 1.2
            // seconds.
            if (color.a > targetAlpha) {
                color.a -= step;
                if (color.a <= targetAlpha) color.a = targetAlpha, targetAlpha = maxAlpha;
            } else {
                color.a += step;
                // An alpha that starts below the low end first rises to it; the target is then not
                // yet maxAlpha, so the rise goes on to the top before turning.
                if (color.a >= targetAlpha)
                    color.a = targetAlpha, targetAlpha = targetAlpha >= maxAlpha ? minAlpha : maxAlpha;
            }
            rendrSprite->SetColor(color);
        }
    }
    // Green climbs just past 0.5 and falls to about 0.06, a little under 0.9 seconds each way.
    // Only the green channel is replaced, so the alpha set by the pulse above survives.
    if (targetCharacterData && targetCharacterData->hasEssence()) {
        const float step = ESSENCE_PULSE_SPEED * dt;
        if (essenceColorIsGettingLighter) {
            essenceColorGreenAmount += step;
            if (essenceColorGreenAmount > 0.5f) essenceColorIsGettingLighter = false;
        } else {
            essenceColorGreenAmount -= step;
            if (essenceColorGreenAmount <= 0.06f) essenceColorIsGettingLighter = true;
        }
        Color color = rendrSprite->GetColor();
        color.g = essenceColorGreenAmount;
        rendrSprite->SetColor(color);
    }
    if (dissolving) StepDissolve(dt);
}

// Called by Update while dissolving is set. The current values go to the shared material first and
// are advanced afterwards, so a step's result is seen on the next one.
void CreatureSprite::StepDissolve(float inDeltaTime) {
    if (auto shared = CharacterViews::GetSharedMaterial(CharacterViews::MAT_DISSOLVE)) {
        shared->SetFloat("_Cutoff", dissolveCutoff);
        shared->SetFloat("_NoiseOffset", -dissolveOffset);
    }
    const bool darkest = targetCharacterData && targetCharacterData->id() == "the_darkest_one";
    // The cutoff falls from 1 to 0.25, which takes 0.75 * 6.5, about 4.9 seconds, at speed 1 and
    // half that at speed 2. The one named creature ignores the game's animation speed.
    const float speed = darkest ? 1.f : GameContext::animationSpeedMod;
    dissolveCutoff -= speed * inDeltaTime / 6.5f;
    dissolveOffset += speed * inDeltaTime / 3.f;
    // Counts plain frame time, so shakes and explosions keep their 0.1 second rhythm at whatever
    // speed the dissolve runs.
    dissolveShakeTimer += inDeltaTime;
    if (dissolveShakeTimer >= DISSOLVE_SHAKE_INTERVAL) {
        // Alternates 0.01 to either side of the saved origin: x of 2 goes to 2.01, then 1.99.
        transform.SetPosition(dissolveShakeOrigin +
                              glm::vec3(0.01f * static_cast<float>(dissolveShakeDirection), 0.f, 0.f));
        dissolveShakeDirection = -dissolveShakeDirection;
        dissolveShakeTimer = 0.f;
        if (GameServices::IsInstalled() && GameServices::Get().fxFactory) {
            Random& dice = ViewServices::Dice();
            SpriteFX& blast =
                GameServices::Get().fxFactory->RequestSpriteFX(FlipCoin(dice) ? "explosion_small" : "explosion_tiny");
            blast.SetOrderInLayer(RenderOrder::FX_FRONT);
            blast.SetPositionRandomInsideOf(GetCenterPosition(), GetWidth(), GetHeight());
        }
    }
    // Ends the stepping only; the dissolve material stays on until something sets another, at the
    // latest OnReturned.
    if (dissolveCutoff < 0.25f) dissolving = false;
}

// ---- Back to the pool

void CreatureSprite::OnReturned() {
    // Stopped before the colour is reset, because a running fade would go on lowering the alpha of
    // the white set below.
    twnFade.Kill();
    rendrSprite->SetMaterial(CharacterViews::GetMaterial(CharacterViews::MAT_UNLIT_SPRITE));
    rendrSprite->Properties().SetFloat("_OverlayTexStrength", 0.f);
    rendrSprite->Properties().SetFloat("_TexScrollSpeed", 0.f);
    rendrSprite->Properties().SetFloat("_FlashStrength", 0.f);
    rendrSprite->SetColor(Color::White());
    // With no record Update skips the frame cycle and the essence pulse, and LoadAllFrames returns
    // at once.
    targetCharacterData = nullptr;
    curAnimationState = CharacterAnimation::NONE;
    flies = false;
    fades = false;
    dissolving = false;
    flyVelocity = glm::vec3(0.f);
    essenceColorGreenAmount = 0.f;
    essenceColorIsGettingLighter = true;
    Show();
    UnloadAdventureSprites();
    inputAdapter->ClearInputEvents();
    // Switches the collider off but keeps it, so the next EnableInteraction finds it again.
    DisableInteraction();
    SetLayerOfTree(gameObject, GameContext::LAYER_DEFAULT);
    // Brings the x scale back to positive, the way the art is drawn, so a creature that faced
    // right does not pass its mirroring on.
    SetDirection(Direction::LEFT);
    // Detached before the position is zeroed, so the reset does not depend on the old parent.
    gameObject.SetParent(nullptr);
    transform.SetPosition(glm::vec3(0.f));
    gameObject.DontDestroyOnLoad();
}

}  // namespace brim
