/*
 * Builds a crate of bottles and animates it with frame timers instead of tweens. AddBottles must
 * run first, since ShakeBottles and PopBottles only arm state that the pack's Update then works
 * through in fixed steps. The pack decides when each bottle pops, while the bottle's own Update
 * flies its cap away. Shaking and popping keep separate timers and may overlap.
 */
#include "menus/premium/UINectarPack.h"

#include <stdexcept>
#include <string>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "presentation/ViewServices.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "presentation/fx/SpriteFX.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/system/UISound.h"

namespace brim {

namespace {

UIBuilder& Builder() { return *GameServices::Get().uiBuilder; }

Canvas* CanvasAbove(GameObject& inObject) { return inObject.GetComponentInParent<Canvas>(); }

}  // namespace

// ---- A bottle

void UINectarBottle::Build() {
    Builder().AddImageTo(gameObject, "nectar_pack_bottle", 0, 0, false).gameObject.SetName("Img Bottle");
    imgCap = &Builder().AddImageTo(gameObject, "nectar_pack_bottle_cap", 0, CAP_HEIGHT, false);
    imgCap->gameObject.SetName("Img Cap");
}

void UINectarBottle::RecordOrigin() { origin = glm::vec2(transform.LocalPosition()); }

void UINectarBottle::SnapToOrigin() { transform.SetLocalPosition(origin); }

void UINectarBottle::Pop() {
    if (isPoppingCap || !imgCap) return;
    // The flag both starts the flight in Update and blocks a second pop. It is set before the
    // effects lookup, so the cap still flies when there is no effects factory and only the
    // droplets are left out.
    isPoppingCap = true;
    PlayUISfx("cork_pop");
    ScreenFXFactory* fx = GameServices::IsInstalled() ? GameServices::Get().fxFactory : nullptr;
    if (!fx) return;
    Random& dice = ViewServices::Dice();
    const glm::vec2 at(imgCap->transform.Position());
    Canvas* canvas = CanvasAbove(gameObject);
    for (int i = 0; i < 10; ++i) {
        SpriteFX& drop = fx->RequestSpriteFX("particle");
        drop.SetPosition(at);
        drop.SetScale(dice.Range(1.2f, 2.f));
        drop.SetVelocity(dice.Range(-3.f, 3.f), dice.Range(-1.f, 1.f));
        drop.SetFade(1.f);
        if (canvas) drop.RenderAboveCanvas(*canvas);
    }
}

void UINectarBottle::Update() {
    if (!isPoppingCap || !imgCap || !imgCap->gameObject.ActiveSelf()) return;
    const float dt = GetWorld().Time().deltaTime;
    GameObject& cap = imgCap->gameObject;
    glm::vec3 at = cap.transform.LocalPosition();
    at.y += CAP_RISE_SPEED * dt;
    cap.transform.SetLocalPosition(at);
    cap.transform.SetLocalRotation(cap.transform.LocalRotation() + CAP_TURN_SPEED * dt);
    // From 58 px the cap needs a little over 0.2 s at 1200 px a second to pass 300, turning about
    // 100 degrees on the way. Hiding it also ends the work in this Update.
    if (at.y > CAP_GONE_HEIGHT) cap.SetActive(false);
}

// ---- The pack

UINectarBottle& UINectarPack::AddBottle(int inPositionIndex, int inIndexInRow) {
    // The position index picks the place in the crate. The index in the row only goes into the
    // object's name, so both rows can hold a "bottle 0".
    GameObject& object = Builder()
                             .AddElementTo(gameObject, "bottle " + std::to_string(inIndexInRow),
                                           bottlePositions[inPositionIndex].x, bottlePositions[inPositionIndex].y)
                             .gameObject;
    UINectarBottle& bottle = object.AddComponent<UINectarBottle>();
    bottle.Build();
    bottle.RecordOrigin();
    bottles.push_back(&bottle);
    return bottle;
}

void UINectarPack::AddBottles(int inNum) {
    if (bottlesAdded) throw std::logic_error("cannot add bottle graphics to a pack twice");
    if (inNum < 1 || inNum > MAX_BOTTLES) throw std::invalid_argument("bottle packs must be 1-6 in size");
    bottlesAdded = true;
    Builder().AddImageTo(gameObject, "nectar_pack_back", 0, 0, false).gameObject.SetName("Img Pack Back");
    // Children are added from back to front, so the order of these calls is the layering. The
    // front row fills first: 5 bottles put 2 in the back (places 0 and 1) and 3 in front (places 3
    // to 5), while 2 bottles leave the back row empty.
    for (int i = 0; i < inNum - 3; ++i) AddBottle(i, i);
    Builder().AddImageTo(gameObject, "nectar_pack_handle", 0, 0, false).gameObject.SetName("Img Pack Handle");
    for (int i = 0; i < std::min(inNum, 3); ++i) AddBottle(3 + i, i);
    Builder().AddImageTo(gameObject, "nectar_pack_front", 0, 0, false).gameObject.SetName("Img Pack Front");
}

void UINectarPack::ShakeBottles() {
    isShakingBottles = true;
    shakePhase = 0;
    // The first step comes on the next frame.
    shakeTimer = SHAKE_STEP_SECONDS;
}

void UINectarPack::PopBottles() {
    // Without bottles there is nothing to index, and the wrap in Update would divide by zero.
    if (bottles.empty()) return;
    isPoppingBottles = true;
    numPopped = 0;
    popIndex = ViewServices::Dice().Range(0, static_cast<int>(bottles.size()));
    popTimer = POP_STEP_SECONDS;
}

void UINectarPack::Update() {
    const float dt = GetWorld().Time().deltaTime;
    if (isShakingBottles) {
        shakeTimer += dt;
        // A long frame catches up on several steps. Right after ShakeBottles, a 0.05 s frame
        // brings the timer to about 0.072 s, which runs three steps and carries about 0.006 s
        // over.
        while (isShakingBottles && shakeTimer >= SHAKE_STEP_SECONDS) {
            shakeTimer -= SHAKE_STEP_SECONDS;
            if (shakePhase >= static_cast<int>(shakeYChanges.size())) {
                isShakingBottles = false;
                // The five offsets add up to +4 px and the random jitter piles up on top, so the
                // step after the last one puts the bottles back exactly where they were recorded.
                for (UINectarBottle* bottle : bottles) bottle->SnapToOrigin();
                break;
            }
            Random& dice = ViewServices::Dice();
            for (UINectarBottle* bottle : bottles) {
                glm::vec3 at = bottle->transform.LocalPosition();
                at.x += dice.Range(-1.f, 1.f);
                at.y += shakeYChanges[shakePhase] + dice.Range(-1.f, 1.f);
                bottle->transform.SetLocalPosition(at);
            }
            ++shakePhase;
        }
    }
    if (isPoppingBottles) {
        popTimer += dt;
        while (isPoppingBottles && popTimer >= POP_STEP_SECONDS) {
            popTimer -= POP_STEP_SECONDS;
            bottles[static_cast<std::size_t>(popIndex)]->Pop();
            // Wraps round the list: six bottles starting from index 4 pop as 4, 5, 0, 1, 2, 3.
            // numPopped ends the run after one full round.
            popIndex = (popIndex + 1) % static_cast<int>(bottles.size());
            if (++numPopped >= static_cast<int>(bottles.size())) isPoppingBottles = false;
        }
    }
}

void UINectarPack::Cleanup() {
    bottles.clear();
    // Both runs must stop along with the list, since a pop step in Update would index the emptied
    // vector. bottlesAdded stays set, so AddBottles still refuses a second call.
    isShakingBottles = isPoppingBottles = false;
}

}  // namespace brim
