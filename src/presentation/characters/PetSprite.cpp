/*
 * Draws a pet that can be clicked, highlighted and left to roam, and the falling, fizzing ice
 * cubes. SetPet builds the pet's picture, click area and shadow as child objects and passes clicks
 * on through EClicked. After RoamFree, Update counts down to a random action; a walk started by
 * MoveTo blocks further decisions until its tween completes and restarts the countdown. An ice
 * cube runs by itself from Start on, falling and going back to the top with a new look.
 */
#include "presentation/characters/PetSprite.h"

#include <cctype>
#include <cmath>

#include "core/context/GameContext.h"
#include "core/ids/Tag.h"
#include "core/util/Chance.h"
#include "engine/input/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "model/pets/PetData.h"
#include "presentation/RenderOrder.h"
#include "presentation/ViewServices.h"
#include "presentation/anim/SpriteAnimator.h"
#include "presentation/characters/CharacterViews.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "ui/GameServices.h"
#include "ui/input/InputAdapter.h"

namespace brim {

namespace {
std::string Lower(std::string_view inText) {
    std::string lower(inText);
    // The cast to unsigned char matters: std::tolower is undefined for negative values other than
    // EOF.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}
}  // namespace

// Each call adds new children and removes none, so a sprite should be given its pet once.
void PetSprite::SetPet(const PetData& inPet) {
    targetPet = &inPet;
    GameObject& animation = gameObject.AddChild("anim_pet");
    animation.SetLayer(gameObject.Layer());
    animation.transform.SetLocalPosition(glm::vec3(0.f, inPet.IsGroundedPet() ? -0.1f : 0.f, 0.f));
    auto& renderer = animation.AddComponent<SpriteRenderer>();
    renderer.SetSortingOrder(0);
    animPet = &animation.AddComponent<SpriteAnimator>();
    animPet->CreateAnimation("pet_" + Lower(inPet.id()), "adventure", 3, 0.25f, AnimationLoop::YOYO);
    animPet->JumpToRandomFrame();
    const WorldRect bounds = renderer.LocalBounds();
    // Size and centre come from the bounds as they are now. Bounds from -0.2 to 0.4 give a width
    // of 0.6 and a centre at 0.1.
    Collider2D::Box(animation, {bounds.maxX - bounds.minX, bounds.maxY - bounds.minY},
                    {(bounds.minX + bounds.maxX) / 2.f, (bounds.minY + bounds.maxY) / 2.f});
    animation.SetTag(std::string(Tag::RECEIVES_UI_RAYCASTS));
    inputAdapter = &animation.AddComponent<InputAdapter>();
    click = inputAdapter->OnClick.Connect([this] { EClicked.Emit(*this); });
    GameObject& shadowObject = gameObject.AddChild("shadow");
    shadowObject.SetLayer(gameObject.Layer());
    shadowObject.transform.SetLocalPosition(glm::vec3(0.f, -0.4f, 0.f));
    rendrShadow = &shadowObject.AddComponent<SpriteRenderer>();
    rendrShadow->SetSprite(CharacterViews::GetSprite("core", "_shadow03"));
    rendrShadow->SetColor(Color::White().WithAlpha(0.6f));
    rendrShadow->SetSortingOrder(1);
}

void PetSprite::SetOrderInLayer(int inSortingOrder) {
    // Moves only the pet's own picture; shadow and highlight keep their orders.
    if (animPet && animPet->spriteRenderer) animPet->spriteRenderer->SetSortingOrder(inSortingOrder);
}

float PetSprite::GetBaseYPosition() const {
    // The shadow marks where the pet stands: at scale 1 it lies 0.4 below the pet's own position.
    return rendrShadow ? rendrShadow->transform.Position().y : transform.Position().y;
}

void PetSprite::SetDirection(int inDirection) {
    direction = inDirection;
    glm::vec3 scale = transform.LocalScale();
    // Taking the absolute value first keeps the size and makes repeated calls harmless: 0.8 turned
    // to -1 twice stays -0.8. Every value other than 1 gives the mirrored side.
    scale.x = inDirection == 1 ? std::abs(scale.x) : -std::abs(scale.x);
    transform.SetLocalScale(scale);
}

void PetSprite::RoamFree() {
    if (!targetPet || targetPet->IsGroundedPet()) return;
    isFreeRoaming = true;
    // Needed to get Update going, which treats a countdown of zero or less as nothing to wait for.
    RestartCountdown();
}

void PetSprite::RestartCountdown() { timeUntilDecision = ViewServices::Dice().Range(ROAM_PAUSE_MIN, ROAM_PAUSE_MAX); }

void PetSprite::Highlight() {
    if (rendrHighlight) return;
    GameObject& arrow = gameObject.AddChild("highlight");
    arrow.SetLayer(gameObject.Layer());
    arrow.transform.SetLocalPosition(glm::vec3(0.f, 0.3f, 0.f));
    rendrHighlight = &arrow.AddComponent<SpriteRenderer>();
    rendrHighlight->SetSprite(CharacterViews::GetSprite("ui", "arrow_marker_pet"));
    rendrHighlight->SetSortingOrder(RenderOrder::TAVERN_CHARACTER_RANGE.max + 5);
}

void PetSprite::Dehighlight() {
    if (!rendrHighlight) return;
    rendrHighlight->gameObject.Destroy();
    // Lets a later Highlight make a new arrow.
    rendrHighlight = nullptr;
}

void PetSprite::MoveTo(glm::vec2 inTarget) {
    isMoving = true;
    if (animPet) animPet->JumpToRandomFrame();
    const glm::vec3 at = transform.Position();
    // A target straight above or below counts as -1.
    SetDirection(inTarget.x > at.x ? 1 : -1);
    // One unit a second.
    const float seconds = std::hypot(inTarget.x - at.x, inTarget.y - at.y);
    // It trots smoothly, but is drawn on whole screen pixels at every frame of the way.
    twnMove =
        Tween().MoveOnScreenPixels(gameObject, inTarget, seconds, &GameContext::canvasScaleFactor).OnComplete([this] {
            // Arrival frees the pet to decide again; without the new countdown Update would return
            // early for good.
            twnMove = TweenRef();
            isMoving = false;
            RestartCountdown();
        });
}

void PetSprite::Update() {
    if (!isFreeRoaming || isMoving || timeUntilDecision <= 0.f) return;
    timeUntilDecision -= GetWorld().Time().deltaTime;
    if (timeUntilDecision > 0.f) return;
    const std::string& action = GetRandomElement(freeRoamActions, ViewServices::Dice());
    if (action == "move") {
        MoveTo(randomPetPosition ? randomPetPosition()
                                 : GetRandomInsideOf(glm::vec2(0.f, -0.2f), 4.f, 1.5f, ViewServices::Dice()));
    } else {
        // An action that is neither "move" nor "turn" just waits out another pause.
        if (action == "turn") FlipDirection();
        RestartCountdown();
    }
}

void PetSprite::Cleanup() {
    targetPet = nullptr;
    EClicked.DisconnectAll();
    // The tween's completion callback uses this object, so it must not be left running.
    twnMove.Kill();
    twnMove = TweenRef();
    if (inputAdapter) inputAdapter->ClearInputEvents();
    click.Disconnect();
}

// ---- The ice cube

void IceCube::Start() {
    sprRenderer = gameObject.GetComponent<SpriteRenderer>();
    if (!sprRenderer) sprRenderer = &gameObject.AddComponent<SpriteRenderer>();
    // Comes last because NewLook writes to sprRenderer without checking it.
    NewLook();
}

void IceCube::NewLook() {
    Random& dice = ViewServices::Dice();
    fallSpeed = dice.Range(0.4f, 1.1f);
    cubeType = FlipCoin(dice) ? 1 : 2;
    sprRenderer->SetSprite(CharacterViews::GetSprite("core", "ice_cube_" + std::to_string(cubeType)));
}

void IceCube::Update() {
    const float dt = GetWorld().Time().deltaTime;
    Random& dice = ViewServices::Dice();
    glm::vec3 at = transform.LocalPosition();
    at.y -= fallSpeed * dt;
    // The fall covers 5.2 units, from 2.6 to -2.6: 13 seconds at the slowest speed of 0.4, under 5
    // at the fastest of 1.1.
    if (at.y < -2.6f) {
        at = glm::vec3(dice.Range(-34.f, -29.f), 2.6f, 0.f);
        NewLook();
    }
    transform.SetLocalPosition(at);
    fizzTimer += dt;
    // At most one bubble per frame, and none until more than 0.02 seconds have been gathered.
    if (fizzTimer <= 0.02f) return;
    fizzTimer = 0.f;
    ScreenFXFactory* effects = GameServices::IsInstalled() ? GameServices::Get().fxFactory : nullptr;
    // Without an effects factory the cube still falls, but gives off no bubbles.
    if (!effects) return;
    const float spread = cubeType == 1 ? 0.3f : 0.45f;
    // Bubbles are placed in world space while the cube falls in local space, so the position is
    // read after the move.
    const glm::vec3 world = transform.Position();
    SpriteFX& bubble = effects->RequestSpriteFX("particle");
    bubble.SetPosition({world.x + dice.Range(-spread, spread), world.y + dice.Range(-spread, spread)});
    bubble.SetAlpha(0.8f);
    bubble.SetFade(dice.Range(0.8f, 1.2f));
    bubble.SetScale(dice.Range(0.8f, 1.6f));
    bubble.SetVelocity(0.f, dice.Range(0.5f, 1.f));
    bubble.SetOrderInLayer(1);
}

}  // namespace brim
