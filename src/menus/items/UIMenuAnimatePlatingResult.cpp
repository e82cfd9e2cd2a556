/*
 * Plays the plating show as a chain of timed steps. AnimatePlating dresses both sprites in the
 * plain item and sends out the bars, a delayed call runs Reveal, and another runs Leave, whose
 * spiral withdraws the menu when it completes. Update only adds sparkles, from Reveal until
 * Cleanup. Awake makes the sprites, so it must have run before AnimatePlating.
 */
#include "menus/items/UIMenuAnimatePlatingResult.h"

#include "base/Random.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "menus/items/ItemMenuServices.h"
#include "model/items/EnhancedItem.h"
#include "model/items/Item.h"
#include "presentation/ViewServices.h"
#include "presentation/fx/ScreenFX.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "presentation/fx/SpriteFX.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/widgets/UIItemSprite.h"

namespace brim {

namespace {

constexpr float SPRITE_SCALE = 2.f;  // a whole number, so that the blade's pixels stay square
constexpr float BAR_SECONDS = 0.75f;
constexpr float BAR_STAGGER = 0.05f;
constexpr float REVEAL_AT = 1.1f;
constexpr float LEAVE_AFTER = 1.f;
constexpr float LEAVE_SECONDS = 0.4f;
// The bars' whirl, in interface pixels: out at 60 a second over two turns.
constexpr float SPIRAL_SPEED = 60.f;
constexpr float SPIRAL_TURNS = 2.f;
constexpr float SPIRAL_DEPTH = 10.f;

UIItemSprite& MakeSprite(GameObject& inParent, const char* inName) {
    RectTransform& rect = ItemMenus::Builder().AddElementTo(inParent, inName, 0, 0);
    UIItemSprite& made = rect.gameObject.AddComponent<UIItemSprite>();
    made.transform.SetLocalScale(SPRITE_SCALE);
    made.imgMain().SetRaycastTarget(false);
    return made;
}

}  // namespace

void UIMenuAnimatePlatingResult::Awake() {
    UIManager::Awake();
    AddBacking(0.8f);
    sprite = &MakeSprite(gameObject, "Item Sprite");
    flashSprite = &MakeSprite(gameObject, "Item Sprite Flash");
    flashSprite->gameObject.SetActive(false);
}

void UIMenuAnimatePlatingResult::AnimatePlating(std::shared_ptr<EnhancedItem> inPlatedItem) {
    plated = std::move(inPlatedItem);
    // Without an item nothing is scheduled, so the menu does not close by itself.
    if (!plated) return;
    // Both sprites start as the base item. Reveal gives the plated one to sprite alone; the flash
    // keeps the plain one.
    plain = Item::GetItem(plated->baseId()).GetCopy();
    sprite->SetItem(*plain);
    flashSprite->SetItem(*plain);

    UIBuilder& builder = ItemMenus::Builder();
    // The plating type is also the id of the material's item, whose picture the bars wear.
    const auto barSprite =
        builder.GetSprite("items", Item::GetItem(plated->platingType()).GetBaseSprite(Gender::MALE, nullptr));
    for (int i = 0; i < NUM_BARS; ++i) {
        UIImage& bar = builder.AddImageTo(gameObject, barSprite, 0, 0, false);
        bar.gameObject.SetName("Bar " + std::to_string(i));
        barImages.push_back(&bar);
        Tween()
            .Spiral(bar.gameObject, BAR_SECONDS, SpiralMode::EXPAND_THEN_CONTRACT, SPIRAL_SPEED, SPIRAL_TURNS,
                    SPIRAL_DEPTH)
            .Ease(Ease::LINEAR)
            .SetDelay(static_cast<float>(i) * BAR_STAGGER);
    }
    Tween().DelayedCall(
        REVEAL_AT, [this] { Reveal(); }, false);
}

void UIMenuAnimatePlatingResult::Reveal() {
    sprite->SetItem(*plated);
    // The bars are only switched off, so the pointers in barImages can still be used.
    for (UIImage* bar : barImages) bar->gameObject.SetActive(false);
    ItemMenus::PlaySound("level_up");
    flashSprite->gameObject.SetActive(true);
    flashSprite->Flash(0.75f);
    // Both hop with the same figures, each back to where it stood, so the flash stays on the item.
    for (UIItemSprite* each : {sprite, flashSprite})
        Tween().LocalJump(each->gameObject, each->transform.LocalPosition(), 10, 1, 0.75f);
    sparkles = true;
    Tween().DelayedCall(
        LEAVE_AFTER, [this] { Leave(); }, false);
}

void UIMenuAnimatePlatingResult::Leave() {
    // Shrinks to a tenth of the shown size, 2 * 0.1 = 0.2, in the same 0.4 s as the spiral, which
    // alone closes the menu.
    Tween().Scale(sprite->gameObject, SPRITE_SCALE * 0.1f, LEAVE_SECONDS).Ease(Ease::LINEAR);
    Tween()
        .Spiral(sprite->gameObject, LEAVE_SECONDS, SpiralMode::EXPAND, SPIRAL_SPEED, SPIRAL_TURNS, SPIRAL_DEPTH)
        .Ease(Ease::LINEAR)
        .OnComplete([this] { Withdraw(); });
}

void UIMenuAnimatePlatingResult::Update() {
    UIManager::Update();
    if (!sparkles) return;
    sparkleTimer += GetWorld().Time().deltaTime;
    if (sparkleTimer <= SPARKLE_INTERVAL) return;
    // Starts again from zero without carrying the excess, so a long frame still gives one sparkle
    // at most.
    sparkleTimer = 0;
    ScreenFXFactory* effects = GameServices::Get().fxFactory;
    if (!effects) return;
    // Read afresh for each sparkle, so they follow the item through its hop and its spiral.
    const glm::vec3 at = sprite->transform.Position();
    SpriteFX& sparkle = effects->RequestSpriteFX("clink_1");
    sparkle.SetPositionRandomInsideOf(glm::vec2(at), 0.8f, 1.f);
    sparkle.SetAlpha(0.8f);
    if (canvas) sparkle.RenderAboveCanvas(*canvas);
}

void UIMenuAnimatePlatingResult::Cleanup() {
    UIManager::Cleanup();
    // Update reads sprite while this is set, so it must be off once the sprites are gone.
    sparkles = false;
    plated.reset();
    if (sprite) sprite->gameObject.Destroy();
    if (flashSprite) flashSprite->gameObject.Destroy();
    sprite = flashSprite = nullptr;
}

}  // namespace brim
