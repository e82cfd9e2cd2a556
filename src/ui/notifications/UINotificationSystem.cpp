/*
 * Shows the game's short messages in two places: a queued panel that slides in at the top-right
 * corner, and a midscreen strip that a new message takes over at once. Global events and the save
 * manager's notices are turned into translated text and queued; Update then drives everything by
 * frame time, hiding what has been up long enough and starting the next queued message when the
 * panel is fully out. The panel's slide is computed here from a state and a timer, while the
 * strip's appearance runs on a tween that Cleanup must stop. Awake builds both panels hidden and
 * starts listening for events.
 */
#include "ui/notifications/UINotificationSystem.h"

#include <charconv>
#include <stdexcept>

#include "core/context/GameContext.h"
#include "core/locale/Locale.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/World.h"
#include "engine/tween/Ease.h"
#include "model/characters/PlayerCharacterData.h"
#include "model/pets/PetData.h"
#include "persistence/save/SaveManager.h"
#include "progression/quests/Quest.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/modules/IModuleLoader.h"

namespace brim {

namespace {

// The whole text has to be a number: an empty string, leading spaces, "12a" and a value too large
// for an int all throw. Event parameters and achievement ids arrive as text and pass through here.
int ParseNumber(std::string_view inText) {
    int value = 0;
    const auto [end, error] = std::from_chars(inText.data(), inText.data() + inText.size(), value);
    if (error != std::errc() || end != inText.data() + inText.size())
        throw std::invalid_argument("notification expected a number, got '" + std::string(inText) + "'");
    return value;
}

}  // namespace

void UINotificationSystem::Awake() {
    UIManager::Awake();
    UIBuilder& builder = *GameServices::Get().uiBuilder;

    // The corner the top panel hangs on; the panel rests just beyond it, touching the top.
    RectTransform& anchor = builder.AddElementTo(gameObject, "Notification Corner", 0, 0);
    anchor.SetAnchor({1, 1});
    anchor.SetPivot({1, 1});
    anchor.SetAnchoredPosition({0, 0});
    mainNotificationAnchor = &anchor.gameObject;
    mainNotificationPanel = &builder.AddPanelTo(anchor.gameObject, 6, PANEL_WIDTH / 2, -35, PANEL_WIDTH, 70);
    mainNotificationPanel->gameObject.SetName("Main Notification");
    // Raycasts are turned off on the panels and the icon, so that messages lying over the game do
    // not take the pointer from what is beneath.
    mainNotificationPanel->SetRaycastTarget(false);
    // The resting place is read once, before anything moves the panel; each slide position is
    // computed from it, so no error builds up over many messages.
    mainNotificationOrigin = mainNotificationPanel->transform.LocalPosition();
    imgMainNotificationIcon =
        &builder.AddInvisibleImageTo(mainNotificationPanel->gameObject, -90, 0, "notification_icon");
    imgMainNotificationIcon->SetRaycastTarget(false);
    txtMainNotification = &builder.AddTextBoxTo(
        mainNotificationPanel->gameObject,
        {.x = -69, .y = -17, .width = 175, .height = 34, .size = 22, .align = TextAlignment::Left});
    UIBuilder::AllowAutosize(*txtMainNotification, true);
    mainNotificationPanel->gameObject.SetActive(false);

    midscreenNotificationPanel = &builder.AddPanelTo(gameObject, -1, 0, 50, 900, 60);
    midscreenNotificationPanel->gameObject.SetName("Midscreen Notification");
    midscreenNotificationPanel->SetAlpha(0.6f);
    midscreenNotificationPanel->SetRaycastTarget(false);
    grpMidscreenNotification = &midscreenNotificationPanel->gameObject.AddComponent<CanvasGroup>();
    grpMidscreenNotification->SetBlocksRaycasts(false);
    midscreenNotificationOrigin = midscreenNotificationPanel->transform.LocalPosition();
    txtMidscreenNotification = &builder.AddTextBoxTo(midscreenNotificationPanel->gameObject,
                                                     {.x = static_cast<float>(-GameContext::HALF_NATIVE_WIDTH),
                                                      .y = -20,
                                                      .width = static_cast<float>(GameContext::NATIVE_WIDTH),
                                                      .height = 40,
                                                      .size = 25});
    UIBuilder::AllowAutosize(*txtMidscreenNotification);
    midscreenNotificationPanel->gameObject.SetActive(false);

    // Without an event queue the layer still works for messages handed to it directly. The flag
    // records that the listener was added, so Cleanup removes it just in that case.
    if (GameServices::Get().globalEventQueue) {
        GameServices::Get().globalEventQueue->AddListener(*this);
        listening = true;
    }
}

void UINotificationSystem::Cleanup() {
    UIManager::Cleanup();
    // The tween's functions hold a plain pointer to the strip's CanvasGroup, so it must not run on
    // once the layer is taken down.
    twnMidscreenNotificationAppear.Kill();
    if (listening && GameServices::Get().globalEventQueue) GameServices::Get().globalEventQueue->RemoveListener(*this);
    listening = false;
}

const std::string& UINotificationSystem::MainNotificationText() const { return txtMainNotification->GetText(); }

const std::string& UINotificationSystem::MidscreenNotificationText() const {
    return txtMidscreenNotification->GetText();
}

// Messages wait in order of arrival, with no limit and no check for duplicates: the same text
// queued twice is shown twice. Nothing appears until Update finds the panel hidden.
void UINotificationSystem::QueueNotification(NotificationType inType, const std::string& inMessage,
                                             const std::string& inReferenceId) {
    mainNotificationQueue.push_back({.type = inType, .message = inMessage, .referenceId = inReferenceId});
}

// Starts over even when a strip is already up: the time, place and opacity go back to their
// starting values, and the old tween is killed so that two do not write the same opacity and
// height. The strip then fades in while sinking 10 units, from y 50 to 40, in 0.2 s. Its 2 s count
// from this call, and Update then switches it off without a fade.
void UINotificationSystem::ShowMidscreenNotification(const std::string& inNotification) {
    timeMidscreenNotificationHasBeenVisible = 0;
    midscreenNotificationIsVisible = true;
    txtMidscreenNotification->SetText(inNotification);
    midscreenNotificationPanel->gameObject.SetActive(true);
    midscreenNotificationPanel->transform.SetLocalPosition(midscreenNotificationOrigin);
    grpMidscreenNotification->SetAlpha(0);
    twnMidscreenNotificationAppear.Kill();
    CanvasGroup* group = grpMidscreenNotification;
    twnMidscreenNotificationAppear = Tween().Sequence();
    twnMidscreenNotificationAppear.Append(Tween()
                                              .Value<float>([group] { return group->Alpha(); },
                                                            [group](float a) { group->SetAlpha(a); }, 1.f,
                                                            SLIDE_SECONDS, group)
                                              .Ease(Ease::OUT_CUBIC));
    twnMidscreenNotificationAppear.Join(
        Tween()
            .LocalMoveY(midscreenNotificationPanel->gameObject, midscreenNotificationOrigin.y - 10, SLIDE_SECONDS)
            .Ease(Ease::OUT_CUBIC));
}

// Expects the panel to be hidden, which Update checks before calling. Text, icon and scale are set
// while the panel is inactive, and it is placed at the start of its way in before the frame ends.
void UINotificationSystem::ShowMainNotification(const Notification& inNotification) {
    timeMainNotificationHasBeenVisible = 0;
    mainNotificationIsVisible = true;
    txtMainNotification->SetText(inNotification.message);
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    std::shared_ptr<const Sprite> icon;
    float scale = 1;
    switch (inNotification.type) {
        case NotificationType::CLASS:
            // A character that is not a player character gives a null pointer here and leaves the
            // icon empty, so the exclamation mark below stands in.
            if (auto* hero =
                    dynamic_cast<const PlayerCharacterData*>(&CharacterData::Get(inNotification.referenceId))) {
                const SpriteRef ref = hero->GetBasePortraitSprite();
                icon = builder.GetSprite(std::string(ref.atlas), ref.name);
            }
            break;
        case NotificationType::ACHIEVEMENT:
            // The reference id is parsed just when a picture source is set; without one the
            // fallback icon is used, at the medal's scale.
            if (achievementSprite) icon = achievementSprite(ParseNumber(inNotification.referenceId));
            // A medal is as wide as the whole icon column: at full size its rim would reach into the text.
            scale = 0.7f;
            break;
        case NotificationType::PET: {
            const SpriteRef ref = PetData::GetPet(inNotification.referenceId).GetBaseSprite();
            icon = builder.GetSprite(std::string(ref.atlas), ref.name);
            break;
        }
        default:
            icon = builder.GetUISprite("exclamation_1");
    }
    if (!icon) icon = builder.GetUISprite("exclamation_1");
    // The sprite goes in before the native size is taken, as the size comes from it. The scale is
    // written for all kinds, so that a medal's 0.7 does not stay on the next message's icon.
    imgMainNotificationIcon->SetSprite(icon);
    imgMainNotificationIcon->SetNativeSize();
    imgMainNotificationIcon->transform.SetLocalScale(scale);
    mainNotificationPanel->gameObject.SetActive(true);
    slide = Slide::IN;
    slideTimer = 0;
    PlaceMainNotification();
}

// Turns state and timer into a place: t is 0 at rest off screen and 1 fully in. The resting x is
// 125 from the corner, so at t = 1 the panel's middle is at -125 and its 250 units end exactly at
// the screen's edge. A hidden panel keeps t = 0.
void UINotificationSystem::PlaceMainNotification() {
    float t = 0;
    if (slide == Slide::SHOWN) t = 1;
    if (slide == Slide::IN) t = Evaluate(Ease::OUT_EXPO, slideTimer / SLIDE_SECONDS);
    // Going out plays the way in backwards.
    if (slide == Slide::OUT) t = Evaluate(Ease::OUT_EXPO, 1.f - slideTimer / SLIDE_SECONDS);
    mainNotificationPanel->transform.SetLocalPosition(mainNotificationOrigin - glm::vec3(PANEL_WIDTH * t, 0, 0));
}

void UINotificationSystem::Update() {
    UIManager::Update();
    const float dt = GetWorld().Time().deltaTime;
    // Saving that stops working, or works again, is told where it happens, once each time. Not while the
    // screen changes: this layer goes with the scene, and the next scene's layer tells it.
    const GameServices& services = GameServices::Get();
    const bool switching = services.moduleLoader && services.moduleLoader->IsSwitching();
    // These checks come before the notice is taken, so that one which cannot be translated or
    // shown yet stays with the save manager.
    if (!switching && services.saveManager && services.locale && services.locale->curLang()) {
        if (const auto notice = services.saveManager->TakeSaveStatusNotice())
            QueueNotification(NotificationType::SAVE_DATA, services.locale->Get(*notice));
    }
    if (mainNotificationIsVisible) {
        timeMainNotificationHasBeenVisible += dt;
        // The 2 s include the way in, so a message stands still for about 1.8 s. From here
        // mainNotificationIsVisible is false although the panel is still sliding out, which is why
        // the queue check below also looks at the slide.
        if (timeMainNotificationHasBeenVisible > SHOW_SECONDS) {
            timeMainNotificationHasBeenVisible = 0;
            mainNotificationIsVisible = false;
            // Out from wherever the way in had got to.
            slideTimer = slide == Slide::IN ? SLIDE_SECONDS - slideTimer : 0;
            slide = Slide::OUT;
        }
    }
    if (slide == Slide::IN || slide == Slide::OUT) {
        slideTimer += dt;
        // The state changes before the panel is placed, so the last step lands exactly on the end
        // position instead of evaluating the curve past its range.
        if (slideTimer >= SLIDE_SECONDS) {
            slideTimer = 0;
            if (slide == Slide::IN) {
                slide = Slide::SHOWN;
            } else {
                slide = Slide::HIDDEN;
                mainNotificationPanel->gameObject.SetActive(false);
            }
        }
        PlaceMainNotification();
    }
    if (midscreenNotificationIsVisible) {
        timeMidscreenNotificationHasBeenVisible += dt;
        if (timeMidscreenNotificationHasBeenVisible > SHOW_SECONDS) {
            timeMidscreenNotificationHasBeenVisible = 0;
            midscreenNotificationIsVisible = false;
            midscreenNotificationPanel->gameObject.SetActive(false);
        }
    }
    // Comes after the slide step, so the next message can start in the very frame in which the
    // last one leaves. It is taken off the queue before being shown, so a message whose icon
    // lookup throws is not tried again.
    if (!mainNotificationIsVisible && slide == Slide::HIDDEN && !mainNotificationQueue.empty()) {
        Notification next = std::move(mainNotificationQueue.front());
        mainNotificationQueue.pop_front();
        ShowMainNotification(next);
    }
}

// Queues messages and leaves showing them to Update. The first parameter is a quest or achievement
// number as text; an event that needs one and comes without it is ignored, whereas a failed quest
// needs none.
void UINotificationSystem::ReceiveGlobalEvent(GlobalEventName inEvent, GameObject*,
                                              std::span<const std::string> inParams) {
    Locale& locale = *GameServices::Get().locale;
    if (inEvent == GlobalEvent::QUEST_COMPLETE && !inParams.empty()) {
        const Quest& quest = Quest::GetQuest(ParseNumber(inParams[0]));
        QueueNotification(NotificationType::QUEST, locale.Get("QUEST_COMPLETE_X", {quest.name()}));
    } else if (inEvent == GlobalEvent::QUEST_FAILED) {
        QueueNotification(NotificationType::QUEST, locale.Get("QUEST_FAILED"));
    } else if (inEvent == GlobalEvent::QUEST_CLAIMED && !inParams.empty()) {
        // Claiming a quest is announced just when its reward includes a crafting recipe.
        if (Quest::GetQuest(ParseNumber(inParams[0])).HasACraftingRecipeReward())
            QueueNotification(NotificationType::NEW_CRAFTING_RECIPES, locale.Get("NEW_CRAFTING_RECIPES"));
    } else if (inEvent == GlobalEvent::ACHIEVEMENT_UNLOCKED && !inParams.empty()) {
        const int number = ParseNumber(inParams[0]);
        const std::string name = achievementName ? achievementName(number) : std::to_string(number);
        // The number goes along as the reference id, from which ShowMainNotification later looks
        // up the medal. Without a name source the text carries the number itself, "17" for
        // achievement 17.
        QueueNotification(NotificationType::ACHIEVEMENT, locale.Get("ACHIEVEMENT_UNLOCKED_X", {name}), inParams[0]);
    }
}

}  // namespace brim
