/*
 * Offers the player a few relics the file does not hold and hands over the one he confirms.
 * Sprites are built hidden and unclickable, float in, and become clickable once the last has
 * landed. A click opens a UIMenuRelic, whose confirm signal leads back here to settle the bottles,
 * take the relic and broadcast the end after a delay. The looping bob tweens are shared state:
 * they start after the entrance and must be killed before anything else moves the bottles.
 */
#include "menus/relics/UIMenuChooseRelic.h"

#include "core/events/GlobalEventQueue.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/UIImage.h"
#include "engine/scene/GameObject.h"
#include "menus/relics/UIMenuRelic.h"
#include "model/relics/Relic.h"
#include "persistence/save/SaveFile.h"
#include "presentation/ViewServices.h"
#include "progression/relics/RelicChoice.h"
#include "ui/GameServices.h"
#include "ui/system/UISystem.h"
#include "ui/widgets/UIRelicSprite.h"

namespace brim {

void UIMenuChooseRelic::Awake() { UIManager::Awake(); }

void UIMenuChooseRelic::DisplayRelicChoicesFromSet(std::span<const std::string_view> inRelicIds, const void* inArea) {
    targetInterdimensionalArea = inArea;
    const auto file = GameServices::SharedCurrentFile();
    for (std::string_view id : inRelicIds) {
        if (static_cast<int>(offered.size()) >= MAX_CHOICES) break;
        // Owned relics are skipped before they count towards the limit, so the first three unowned
        // ids in set order are offered. Without a file nothing counts as owned.
        if (file && file->HasRelic(id)) continue;
        offered.push_back(&Relic::GetRelic(id));
    }
    const int count = static_cast<int>(offered.size());
    // Centres the row on x = 0: three bottles stand at -180, 0 and 180, two at -90 and 90, a
    // single one at 0.
    float x = -static_cast<float>((count * static_cast<int>(SPACING) - static_cast<int>(SPACING)) / 2);
    for (int k = 0; k < count; ++k, x += SPACING) {
        UIRelicSprite& sprite = UIRelicSprite::AddTo(gameObject, *offered[static_cast<std::size_t>(k)], x, START_Y);
        sprite.button->SetInteractable(false);
        sprite.imgBase->SetAlpha(0);
        sprite.imgGlassEffect->SetAlpha(0);
        sprite.AddSparkle();
        const Relic* relic = offered[static_cast<std::size_t>(k)];
        connections += sprite.button->onClick.Connect([this, relic] { ShowInfoForRelic(*relic); });
        sprites.push_back(&sprite);

        SequenceRef entrance = Tween().Sequence();
        entrance.Append(Tween().Fade(*sprite.imgBase, 1.f, ENTRANCE_SECONDS));
        entrance.Join(Tween().Fade(*sprite.imgGlassEffect, 1.f, ENTRANCE_SECONDS));
        entrance.Join(Tween().LocalMoveY(sprite.gameObject, 0.f, ENTRANCE_SECONDS).Ease(Ease::IN_OUT_BACK));
        entrance.SetDelay(ENTRANCE_STAGGER * static_cast<float>(k));
        // The last bottle starts latest and all take equally long, so its end means all have
        // landed: with three, 0.4 + 1 = 1.4 seconds.
        if (k == count - 1) entrance.OnComplete([this] { OnRelicsTweenInComplete(); });
    }
}

void UIMenuChooseRelic::OnRelicsTweenInComplete() {
    Random& dice = ViewServices::Dice();
    for (UIRelicSprite* sprite : sprites) {
        sprite->button->SetInteractable(true);
        // Each bottle draws its own duration, so they drift out of step. The loop never ends by
        // itself, hence the kept reference.
        bottleTweens.push_back(Tween()
                                   .LocalMoveY(sprite->gameObject, BOB_DEPTH, dice.Range(1.5f, 3.f))
                                   .Ease(Ease::LINEAR)
                                   .SetLoops(-1, LoopType::YOYO));
    }
}

void UIMenuChooseRelic::ShowInfoForRelic(const Relic& inRelic) {
    UIMenuRelic& menu = GameServices::Get().uiSystem->RequestMenu<UIMenuRelic>();
    menu.SetRelic(inRelic);
    menu.AddChooseButton();
    detail = &menu;
    // UIMenuRelic raises this signal before it withdraws, so the choice arrives while this
    // connection still stands.
    detailConfirmed = menu.ERelicConfirmed.Connect([this](const Relic& inChosen) { OnRelicConfirmed(inChosen); });
    // Closed without choosing: back to the bottles.
    detailWithdrawn = menu.OnWithdrawn.Connect([this](UIManager&) {
        detail = nullptr;
        detailConfirmed.Disconnect();
        detailWithdrawn.Disconnect();
    });
}

void UIMenuChooseRelic::OnRelicConfirmed(const Relic& inRelic) {
    // A bob still running would fight the chosen bottle's move over its height.
    for (TweenRef& bob : bottleTweens) bob.Kill();
    bottleTweens.clear();
    for (UIRelicSprite* sprite : sprites) {
        sprite->button->SetInteractable(false);
        if (sprite->targetRelic() && sprite->targetRelic()->id() == inRelic.id()) {
            Tween().LocalMove(sprite->gameObject, glm::vec3(0, CHOSEN_Y, 0), CHOSEN_SECONDS).Ease(Ease::IN_OUT_BACK);
            continue;
        }
        Tween().Fade(*sprite->imgBase, 0.f, CHOSEN_SECONDS);
        Tween().Fade(*sprite->imgGlassEffect, 0.f, CHOSEN_SECONDS);
        Tween().Scale(sprite->gameObject, 0.3f, CHOSEN_SECONDS);
        sprite->RemoveSparkle();
    }
    // Refused, the file holds the relic already: the story goes on all the same.
    if (const auto file = GameServices::SharedCurrentFile())
        if (const Verdict refused = TakeRelic(*file, inRelic.id()))
            GameServices::Get().uiSystem->RequestOkDialogWithLocaleId(refused->localeId);
    // The 2.3 second delay outlasts the 2 second tweens, so the bottles have settled before the
    // event goes out.
    Tween().DelayedCall(
        CHOSEN_EVENT_DELAY, [this] { OnRelicFullyChosen(); }, false);
}

void UIMenuChooseRelic::OnRelicFullyChosen() {
    if (GlobalEventQueue* bus = GameServices::Get().globalEventQueue)
        bus->BroadcastEvent(GlobalEvent::MAIN_RELIC_CHOSEN);
}

void UIMenuChooseRelic::Cleanup() {
    UIManager::Cleanup();
    detail = nullptr;
    detailConfirmed.Disconnect();
    detailWithdrawn.Disconnect();
    // Endless tweens must not outlive the sprites they move.
    for (TweenRef& bob : bottleTweens) bob.Kill();
    bottleTweens.clear();
    sprites.clear();
    offered.clear();
}

}  // namespace brim
