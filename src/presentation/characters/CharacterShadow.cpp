/*
 * Places a ground shadow under a character and swaps its sprite with flying height, and runs the
 * bobbing arrow of the turn marker. A shadow needs SetSize before AttachToCharacter, which stores
 * the target, loads the sprites and sets the full position once. After that LateUpdate corrects x
 * and, for a flyer, the sprite, until OnReturned clears the target. Both classes keep their tween
 * in a member, so a later call can stop or restart it.
 */
#include "presentation/characters/CharacterShadow.h"

#include <stdexcept>

#include "engine/render/SpriteRenderer.h"
#include "presentation/RenderOrder.h"
#include "presentation/characters/Character.h"
#include "presentation/characters/CharacterViews.h"

namespace brim {

void CharacterShadow::Awake() {
    rendrShadow = gameObject.GetComponent<SpriteRenderer>();
    if (!rendrShadow) rendrShadow = &gameObject.AddComponent<SpriteRenderer>();
    // -1 marks a shadow that has had no size since Awake; AttachToCharacter refuses to work with
    // it.
    defaultSize = -1;
    SetDefaultAlpha();
}

// Throws before defaultSize is written, so a refused size leaves the earlier one in place: 36 and
// 5000 pass, 37 and 4999 do not. An attached shadow keeps its sprite until the next
// AttachToCharacter.
void CharacterShadow::SetSize(int inSize) {
    if (inSize <= 0 || (inSize > 36 && inSize < 5000))
        throw std::invalid_argument("Invalid shadow size requested: " + std::to_string(inSize));
    defaultSize = inSize;
}

// Pads one-digit sizes to two digits to match the sprite names: 7 gives "_shadow07", 12 gives
// "_shadow12".
std::string CharacterShadow::GetSizeTextForSize(int inSize) {
    return "_shadow" + std::string(inSize >= 0 && inSize < 10 ? "0" : "") + std::to_string(inSize);
}

void CharacterShadow::AttachToCharacter(Character& inCharacter, glm::vec2 inBaseOffset) {
    if (defaultSize == -1) throw std::logic_error("Tried to attach a shadow to a character before setting its size");
    targetCharacter = &inCharacter;
    baseOffset = glm::vec3(inBaseOffset, 0.f);
    gameObject.SetParent(inCharacter.gameObject.Parent());
    gameObject.SetLayer(inCharacter.gameObject.Layer());
    // Reads targetCharacter and baseOffset, so both must be set by now. It is also what fixes the
    // ground height, since LateUpdate leaves y alone.
    SyncPositionToTarget();
    sprShadowDefault = CharacterViews::GetSprite("core", GetSizeTextForSize(defaultSize));
    rendrShadow->SetSprite(sprShadowDefault);
    // The smaller sprites are two neighbouring sizes: a default of 12 loads 11 for mid height and
    // 10 for high. They are looked up only if the character flies at this moment.
    if (inCharacter.IsFlying()) {
        sprShadowFlightMid = CharacterViews::GetSprite("core", GetSizeTextForSize(defaultSize - 1));
        sprShadowFlightHigh = CharacterViews::GetSprite("core", GetSizeTextForSize(defaultSize - 2));
    }
}

void CharacterShadow::SyncPositionToTarget() {
    if (!targetCharacter) return;
    const glm::vec3 at = targetCharacter->transform.Position();
    const float facing = static_cast<float>(targetCharacter->direction);
    // A direction value of -1 keeps the x offset as given and 1 mirrors it: 0.2 becomes -0.2.
    transform.SetPosition(at + glm::vec3(baseOffset.x * -facing, baseOffset.y, 0.f));
}

void CharacterShadow::SetOrderInLayer(int inOrder) { rendrShadow->SetSortingOrder(inOrder); }

void CharacterShadow::SetAlpha(float inAlpha) { rendrShadow->SetColor(rendrShadow->GetColor().WithAlpha(inAlpha)); }

void CharacterShadow::FadeOut(float inDuration) {
    twnFade.Kill();
    twnFade = Tween().Fade(*rendrShadow, 0.f, inDuration);
}

// Fades from nothing up to the alpha the shadow has at the call, so that value must be read before
// SetAlpha(0) overwrites it. The old tween is killed first, or two fades would write the same
// alpha.
void CharacterShadow::FadeIn(float inDuration) {
    rendrShadow->SetEnabled(true);
    twnFade.Kill();
    const float was = rendrShadow->GetColor().a;
    SetAlpha(0.f);
    twnFade = Tween().Fade(*rendrShadow, was, inDuration);
}

void CharacterShadow::Hide() { rendrShadow->SetEnabled(false); }
void CharacterShadow::Show() { rendrShadow->SetEnabled(true); }

void CharacterShadow::LateUpdate() {
    if (!targetCharacter) return;
    // Along x only: the shadow stays on the ground whatever the character does above it.
    const glm::vec3 at = targetCharacter->transform.LocalPosition();
    const float facing = static_cast<float>(targetCharacter->direction);
    const GameObject* parent = gameObject.Parent();
    // With a common parent the local x values can be compared directly; otherwise the shadow takes
    // the character's world x and keeps its own world y and z.
    if (parent == targetCharacter->gameObject.Parent())
        transform.SetLocalX(at.x + baseOffset.x * -facing);
    else
        transform.SetPosition(glm::vec3(targetCharacter->transform.Position().x + baseOffset.x * -facing,
                                        transform.Position().y, transform.Position().z));
    if (targetCharacter->IsFlying()) {
        const float height = targetCharacter->GetFlyHeightPercent();
        // A height of 0.2 shows the default sprite, 0.5 the middle one and 0.8 the high one;
        // exactly 0.33 and 0.66 still count as middle.
        rendrShadow->SetSprite(height < 0.33f   ? sprShadowDefault
                               : height > 0.66f ? sprShadowFlightHigh
                                                : sprShadowFlightMid);
    }
}

void CharacterShadow::OnReturned() {
    // Stops the fade before the alpha is reset, so it cannot overwrite the default for the next
    // user.
    twnFade.Kill();
    rendrShadow->SetEnabled(true);
    SetDefaultAlpha();
    targetCharacter = nullptr;
    sprShadowDefault = sprShadowFlightMid = sprShadowFlightHigh = nullptr;
    rendrShadow->SetSprite(nullptr);
    gameObject.SetParent(nullptr);
    transform.SetPosition(glm::vec3(0.f));
    gameObject.DontDestroyOnLoad();
}

std::unique_ptr<MemberPool<CharacterShadow>> CreateShadowPool(World& inWorld, std::size_t inSize) {
    auto pool = std::make_unique<MemberPool<CharacterShadow>>(false);
    // The factory needs the pool itself. The raw pointer stays valid when ownership moves to the
    // caller, because the pool object does not move; pool and world must both be alive whenever
    // the factory runs.
    MemberPool<CharacterShadow>* raw = pool.get();
    pool->CreateComponentPool(inSize, "CharacterShadow", [raw, &inWorld](const std::string& inName) {
        return MakePoolMember<CharacterShadow>(inWorld, *raw, inName);
    });
    return pool;
}

// ---- The turn marker

void CharacterMarker::Awake() {
    objArrow = &gameObject.AddChild("Img Arrow");
    rendererArrow = &objArrow->AddComponent<SpriteRenderer>();
    rendererArrow->SetSprite(CharacterViews::GetSprite("ui", "arrow_marker"));
    rendererArrow->SetSortingOrder(RenderOrder::ADVENTURE_CHARACTER_MARKER);
    const float top = objArrow->transform.LocalPosition().y;
    // Moves the arrow to 0.1 below its starting local y in one second and repeats. The tween is
    // kept rather than dropped, so Show can restart it and Hide can pause it.
    mainTween = Tween().LocalMoveY(*objArrow, top - 0.1f, 1.f).Ease(Ease::OUT_EXPO).SetLoops(-1).SetAutoKill(false);
}

// Copies a local position, so the marker belongs under the same parent as the character: one at
// (2, 1) puts the marker at (2, 1.75).
void CharacterMarker::MoveToCharacter(const Character& inCharacter) {
    transform.SetLocalPosition(inCharacter.transform.LocalPosition() + glm::vec3(0.f, 0.75f, 0.f));
}

void CharacterMarker::Show() {
    rendererArrow->SetEnabled(true);
    mainTween.Restart();
}

void CharacterMarker::Hide() {
    rendererArrow->SetEnabled(false);
    mainTween.Pause();
}

void CharacterMarker::Cleanup() {
    mainTween.Kill();
    mainTween = TweenRef();
}

}  // namespace brim
