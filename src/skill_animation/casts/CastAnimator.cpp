/*
 * Supplies the timing, spawning, shaking, prop and dice helpers that the casts are written with. A
 * cast usually ends through MoveBackAfter or through the finish callback of Repeat, both of which
 * can move the source back and complete the step. The one piece of state is the repeater handle,
 * which lets RemoveProps stop a spawner partway.
 */
#include "skill_animation/casts/CastAnimator.h"

#include <utility>

#include "base/Random.h"
#include "core/util/Chance.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "presentation/ViewServices.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "ui/GameServices.h"
#include "ui/IScreenShaker.h"

namespace brim {

void CastAnimator::RemoveProps() { StopRepeating(); }

void CastAnimator::MoveBackAfter(float inFirst, float inSecond, std::function<void()> inFinish) {
    After(inFirst, [this, inSecond, finish = std::move(inFinish)] {
        if (finish) finish();
        if (inSecond > 0.f)
            After(inSecond, [this] { MoveSourceBackToOriginThenCompleteCurrentStep(); });
        else
            MoveSourceBackToOriginThenCompleteCurrentStep();
    });
}

void CastAnimator::Repeat(std::function<void()> inAction, float inInterval, float inDuration,
                          std::function<void()> inOnFinish) {
    // There is one handle, so a spawner still running is stopped before its handle is overwritten;
    // otherwise nothing could stop it later.
    StopRepeating();
    repeater = StartRoutine(RepeatRoutine(std::move(inAction), inInterval, inDuration, std::move(inOnFinish)));
}

// The callbacks are taken by value so that they live in the coroutine's frame across its waits.
Routine CastAnimator::RepeatRoutine(std::function<void()> inAction, float inInterval, float inDuration,
                                    std::function<void()> inOnFinish) {
    float waited = 0.f;
    while (true) {
        inAction();
        co_await Seconds(inInterval);
        waited += inInterval;
        // The test follows the wait, so the action runs at least once and the finish lands on a
        // whole interval. With 1/24 and 0.4, nine waits give 0.375 and a tenth gives about 0.417:
        // ten actions, then the finish.
        if (!(waited < inDuration)) break;
    }
    // Cleared before the finish callback, so a StopRepeating or new Repeat reached from it does
    // not try to stop the routine that is still running.
    repeater = RoutineHandle{};
    inOnFinish();
}

void CastAnimator::StopRepeating() { StopRoutine(repeater); }

void CastAnimator::ShakeScreen(float inStrength, float inReduceAmt, float inReduceInterval) {
    if (GameServices::IsInstalled())
        if (IScreenShaker* shaker = GameServices::Get().screenShaker)
            shaker->ShakeScreen(inStrength, inReduceAmt, inReduceInterval);
}

void CastAnimator::CancelScreenShake() {
    if (GameServices::IsInstalled())
        if (IScreenShaker* shaker = GameServices::Get().screenShaker) shaker->CancelScreenShake();
}

SpriteFX& CastAnimator::ScreenOverlay() { return Fx().RequestScreenCaptureFX(); }

Handle<SpriteRenderer> CastAnimator::MakeProp(std::string_view inSprite, glm::vec2 inAt, int inOrder) {
    // The anchor only decides which world the prop is created in. With neither target nor source
    // the handle comes back empty, so callers test Get() before use.
    Character* anchor = FirstTarget() ? FirstTarget() : Source();
    if (!anchor) return {};
    GameObject& prop = anchor->GetWorld().Create(std::string(inSprite));
    prop.transform.SetPosition(glm::vec3(inAt, 0.f));
    auto& renderer = prop.AddComponent<SpriteRenderer>();
    renderer.SetSprite(Picture("core", inSprite));
    renderer.SetSortingOrder(inOrder);
    return &renderer;
}

void CastAnimator::DestroyProp(Handle<SpriteRenderer>& ioProp) {
    if (SpriteRenderer* prop = ioProp.Get()) prop->gameObject.Destroy();
    ioProp.Reset();
}

Random& CastAnimator::Dice() { return ViewServices::Dice(); }
float CastAnimator::RandomIn(float inMin, float inMax) { return Dice().Range(inMin, inMax); }
// Range leaves out its upper whole number, hence the 1: RandomWhole(1, 3) asks for Range(1, 4) and
// gives 1, 2 or 3.
int CastAnimator::RandomWhole(int inMin, int inMax) { return Dice().Range(inMin, inMax + 1); }
float CastAnimator::RandomSign() { return static_cast<float>(brim::RandomSign(Dice())); }
bool CastAnimator::CoinFlip() { return FlipCoin(Dice()); }

}  // namespace brim
