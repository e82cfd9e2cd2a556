/*
 * Takes a treasure chest from closed to open. Unlock shows the lock and starts a timed chain
 * through DropLock and StartRattle, after which Update blinks the lock and shakes the chest. Open
 * does not follow by itself: the owner calls it after Unlock, which has already loaded the opening
 * animation. The loot icon is borrowed from a pool, so Cleanup and OnDestroy share the duty of
 * giving it back once.
 */
#include "hud/rooms/UITreasureChest.h"

#include "core/events/GlobalEventQueue.h"
#include "core/ids/Option.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "hud/hud/HudColors.h"
#include "persistence/save/SaveFile.h"
#include "persistence/save/SaveManager.h"
#include "presentation/anim/SpriteAnimator.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/widgets/UIIconLoot.h"

namespace brim {

namespace {
constexpr float FLASH_STEP = 1.f / 30.f;
constexpr float SHAKE_STEP = 1.f / 45.f;
// The test is for more than this number, so the eleventh flip ends the blinking, after at least
// 11/30 or about 0.37 seconds.
constexpr int FLASH_STEPS = 10;
}  // namespace

void UITreasureChest::Awake() {
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    UIImage& picture = builder.AddImageTo(gameObject, builder.InvisibleSprite(), 0, 0, false);
    chest = &picture.gameObject.AddComponent<SpriteAnimator>();
    chest->CreateAnimation("treasure_closed", "adventure", 16, 1.f / 18.f, AnimationLoop::FORWARD);
    // The chest's own object takes the clicks, over the closed chest's size.
    UIImage& hit = gameObject.AddComponent<UIImage>(builder.InvisibleSprite());
    hit.Rect().SetSizeDelta({90, 80});
    hit.SetRaycastTarget(true);
    button = &builder.AddButtonComponentTo(gameObject, true);
    lootInfo = &builder.AddTextBoxTo(
        gameObject, {.x = -75, .y = -61, .width = 150, .height = 25, .size = 22, .allowRaycast = true});
    UIBuilder::AllowAutosize(*lootInfo);
    locked = true;
    disabled = false;
}

// Loads the opening animation and pauses it at once, so that the lid stays put until Open plays
// it. The lock image is first created here, which is why the later steps check it for null.
void UITreasureChest::Unlock() {
    button->SetEnabled(false);
    locked = false;
    chest->CreateAnimation("treasure_open", "adventure", 7, 1.f / 24.f, AnimationLoop::NONE);
    chest->Pause();
    lockFade = {1, 1, 1, 0.3f};
    lock = &GameServices::Get().uiBuilder->AddImageTo(
        gameObject, GameServices::Get().uiBuilder->GetSprite("adventure", "treasure_lock_1"), 0, -33, true);
    lock->gameObject.SetName("Lock");
    Tween().DelayedCall(0.2f, [this] { DropLock(); });
}

void UITreasureChest::DropLock() {
    if (!lock) return;
    lock->SetSprite(GameServices::Get().uiBuilder->GetSprite("adventure", "treasure_lock_2"));
    // Takes the size of the new sprite, so that it is not stretched to the dimensions of the first
    // one.
    lock->SetNativeSize();
    lock->transform.SetLocalY(lock->transform.LocalPosition().y - 5);
    Tween().DelayedCall(0.2f, [this] { StartRattle(); });
}

// The resting position is taken here, after the owner has placed the chest, and serves both the
// shake and the return in Open.
void UITreasureChest::StartRattle() {
    flashLock = true;
    shakeChest = true;
    origin = glm::vec2(transform.LocalPosition());
}

void UITreasureChest::Update() {
    const float dt = GetWorld().Time().deltaTime;
    if (flashLock && lock) {
        flashLockTimer += dt;
        if (flashLockTimer > FLASH_STEP) {
            flashLockTimer = 0;
            ++lockFlashCount;
            lock->SetColor(lock->GetColor() == Color::White() ? lockFade : Color::White());
            if (lockFlashCount > FLASH_STEPS) {
                // Hides the lock without destroying it, so the pointer stays usable. The chest
                // goes on rattling until Open.
                lock->SetEnabled(false);
                flashLock = false;
            }
        }
    }
    if (shakeChest) {
        chestShakeTimer += dt;
        if (chestShakeTimer > SHAKE_STEP) {
            chestShakeTimer = 0;
            // Offsets are measured from origin, not from the current position, so the shake goes 1
            // right, then 1 left, and cannot drift.
            transform.SetLocalPosition(origin + glm::vec2(chestShakeCount % 2 == 0 ? 1.f : -1.f, 0.f));
            ++chestShakeCount;
        }
    }
}

void UITreasureChest::Open() {
    // Moves the chest back only if it was rattling, because origin is not recorded until
    // StartRattle; opening sooner must leave the chest where it is.
    if (shakeChest) transform.SetLocalPosition(origin);
    shakeChest = false;
    chest->Play();
    // Without loot the chest still opens, bursts and broadcasts its event, but shows no label or
    // icon.
    if (targetLoot) {
        lootInfo->SetText(targetLoot->ToString());
        lootInfo->SetColor(hudcolors::WHITE_INVIS);
        Tween().Tint(*lootInfo, Color::White(), 0.8f);
        UIIconLoot& loot = GameServices::Get().uiBuilder->AddLootIconTo(gameObject, &*targetLoot, 0, 17);
        loot.HideBackingPanel();
        loot.transform.SetLocalScale(2.f);  // twice its size, its pixels whole
        icon = &loot;
    }
    SaveManager* saves = GameServices::Get().saveManager;
    // Without a save manager or a current file this is false, so the burst plays. The event below
    // is broadcast in either case.
    const bool lowPower =
        saves && saves->GetCurrentFile() &&
        saves->GetCurrentFile()->OptionSetTo(Option::LOW_POWER_MODE, static_cast<int>(OptionValue::ON));
    if (!lowPower) {
        if (ScreenFXFactory* fx = GameServices::Get().fxFactory) {
            Canvas* above = chest->gameObject.GetComponentInParent<Canvas>();
            fx->RequestMulticolorParticleBurst(glm::vec2(transform.Position()), 40, 12, 1, 3, 6, above, 0.3f);
        }
    }
    if (GlobalEventQueue* bus = GameServices::Get().globalEventQueue) bus->BroadcastEvent(GlobalEvent::CHEST_OPENED);
}

// Hides the picture but leaves the chest's own object active, so Update goes on running.
void UITreasureChest::Disable() {
    disabled = true;
    button->SetEnabled(false);
    chest->gameObject.SetActive(false);
}

// The icon was given a pointer to the value inside targetLoot, so it is recycled before that value
// is reset. Clearing icon keeps OnDestroy from recycling it a second time.
void UITreasureChest::Cleanup() {
    if (chest) chest->Cleanup();
    flashLock = false;
    if (icon) RecycleLootIcon(*icon);
    icon = nullptr;
    targetLoot.reset();
}

// Does nothing after Cleanup, which leaves icon null. The installed check comes first so that Get
// is not called when no services exist; in that case the icon is still recycled, and only a
// running application that is quitting skips it.
void UITreasureChest::OnDestroy() {
    // A loot icon is a pooled object that outlives this chest: give it back whatever ended the chest.
    if (icon && !(GameServices::IsInstalled() && GameServices::Get().applicationIsQuitting)) RecycleLootIcon(*icon);
    icon = nullptr;
}

}  // namespace brim
