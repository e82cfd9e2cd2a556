/*
 * Runs a room with three doors and a button for passing them by, from the first click to the
 * closing signal. SetAdventureAndPortals builds the doors, a click or the timeout passes through
 * AttemptChoice to Commit, and EPortalChosen carries the result out. The owner then calls
 * ShowPathResult, and GiveTreasure if there is loot, after which EnableContinuing leads to
 * EFinished. The selected flag lets one choice through, and the removed flag does the same for
 * tearing down the doors. Much of the sequence hangs on delayed calls and signals, so the order of
 * the steps matters more than the drawing.
 */
#include "hud/rooms/UIAltPathRoom.h"

#include "adventure/adventure/Adventure.h"
#include "base/EnumNames.h"
#include "core/context/GameContext.h"
#include "core/ids/Option.h"
#include "core/locale/Locale.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "hud/rooms/UIAltPathPortal.h"
#include "hud/rooms/UIFairy.h"
#include "hud/rooms/UITreasureChest.h"
#include "model/loot/LootBundle.h"
#include "persistence/save/SaveFile.h"
#include "presentation/ViewServices.h"
#include "presentation/fx/ILootDestinations.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "presentation/text/TextWrapper.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/system/UISound.h"
#include "ui/system/UISystem.h"

namespace brim {

namespace {

std::string Text(std::string_view inId) { return GameServices::Get().locale->Get(inId); }

}  // namespace

// The timeout starts here, before the doors are known. If it fires before SetAdventureAndPortals
// has run, MakeAutomaticChoice returns without choosing and nothing starts the timer again.
void UIAltPathRoom::Awake() {
    SetFlags(UIFlags::PresentsOnStart | UIFlags::DestroyOnWithdrawal);
    UIManager::Awake();
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    txtTitle = &builder.AddTextBoxTo(gameObject, {.x = -250, .y = 110, .width = 500, .height = 75, .size = 60});
    TextWrapper(*txtTitle).AddOutline();
    txtTitle->SetText(Text("CHOOSE_PATH"));
    continueButton = builder.AddTextButtonTo(gameObject, Text("CONTINUE_ON_PATH"),
                                             {.x = 0, .y = -124, .width = 270, .height = 40, .size = 30});
    continueButton.ChangePanel(9);
    continueButton.sceneObject->SetName("Btn Continue On Path");
    connections += continueButton.button->onClick.Connect([this] { AttemptChoice(nullptr); });
    SaveFile* file = GameServices::CurrentFile();
    hasPortalOptimizer = file && file->PurchaseIsActive("ODDITY_INSTANT_PORTALS");
    // The multiplication belongs to the second branch alone: with animationTimeMod at 0.5 the
    // automatic delay is 2 seconds, while the optimized delay stays at 0.1.
    twnTimeout = Tween().DelayedCall(
        hasPortalOptimizer ? OPTIMIZED_CHOICE_DELAY : AUTOMATIC_CHOICE_DELAY * GameContext::animationTimeMod,
        [this] { MakeAutomaticChoice(); });
}

void UIAltPathRoom::SetAdventureAndPortals(VisualAdventureObserver&, Adventure& inAdventure,
                                           const std::array<AltPathPortal, 3>& inPortals) {
    SetAdventureAndPortals(inAdventure, inPortals);
}

// The array is kept by pointer, so it must outlive the doors and any report still pending. The key
// cost is read once, so the price given to the doors and the check in AttemptChoice use the same
// number.
void UIAltPathRoom::SetAdventureAndPortals(Adventure& inAdventure, const std::array<AltPathPortal, 3>& inPortals) {
    observedAdventure = &inAdventure;
    // The trip knows its portals by address, so the room points at the trip's own records.
    portalData = &inPortals;
    keyCost = inAdventure.GetAltPathKeyCost();
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    for (int k = 0; k < 3; ++k) {
        // Gives x = -200, 0 and 200 for k = 0, 1 and 2. The captions start 100 further left and
        // are 200 wide, which centres them under their doors.
        const float x = -200.f + 200.f * static_cast<float>(k);
        RectTransform& rect = builder.AddElementTo(gameObject, "Portal", x, 30);
        UIAltPathPortal& portal = rect.gameObject.AddComponent<UIAltPathPortal>();
        portal.SetPortalData((*portalData)[static_cast<std::size_t>(k)], keyCost);
        // The middle door starts out in the opposite direction to its two neighbours.
        portal.floatDirection = k == 1 ? -1 : 1;
        // Capturing portal by reference binds to the component itself, not to the loop's local
        // name, so the handler stays valid after this pass for as long as the component lives.
        connections += portal.btnMain().onClick.Connect([this, &portal] { AttemptChoice(&portal); });
        portalWidgets[static_cast<std::size_t>(k)] = &portal;
        UIText& caption = builder.AddTextBoxTo(
            gameObject,
            {.x = -300.f + 200.f * static_cast<float>(k), .y = -90, .width = 200, .height = 30, .size = 30});
        const AltPathPortal& data = (*portalData)[static_cast<std::size_t>(k)];
        // The locked door tells what lies behind it; the open ones keep their secret.
        caption.SetText(data.isLocked ? Text(EnumName(data.destination)) : Text("QUESTION_MARKS"));
        captions[static_cast<std::size_t>(k)] = &caption;
    }
}

// Fires once from the timeout and does nothing if the player has already chosen or the trip is not
// in AUTO mode. A null pick leaves widget null, which AttemptChoice takes as keeping to the road.
// The pick is matched by address, so it has to point into the same array the doors were built
// from.
void UIAltPathRoom::MakeAutomaticChoice() {
    if (!observedAdventure || !portalData || selected || observedAdventure->trip.inputMode != InputMode::AUTO) return;
    const AltPathPortal* pick = observedAdventure->ChoosePortalBasedOnKeySettings(*portalData);
    UIAltPathPortal* widget = nullptr;
    for (UIAltPathPortal* each : portalWidgets)
        if (each && pick && each->targetPortalData() == pick) widget = each;
    AttemptChoice(widget);
}

// A refusal returns before selected is set and leaves the timeout running, so another door can
// still be picked. The keys are compared here but not deducted: with a cost of 2, one key brings
// up the dialog and two keys go on to Commit.
void UIAltPathRoom::AttemptChoice(UIAltPathPortal* inPortal) {
    if (selected) return;
    const AltPathPortal* data = inPortal ? inPortal->targetPortalData() : nullptr;
    if (data && data->isLocked && observedAdventure && observedAdventure->keys < keyCost) {
        if (UISystem* ui = GameServices::Get().uiSystem) ui->RequestOkDialogWithLocaleId("NEED_KEY_2");
        return;
    }
    Commit(inPortal);
}

// The point of no return. The timeout is killed and selected is set before any signal goes out, so
// neither a late click nor the timer can make a second choice. An open door, or none, is reported
// at once; a locked one is reported after its unlocking.
void UIAltPathRoom::Commit(UIAltPathPortal* inPortal) {
    chosen = inPortal;
    twnTimeout.Kill();
    selected = true;
    continueButton.sceneObject->SetActive(false);
    for (UIAltPathPortal* each : portalWidgets)
        if (each) each->Disable();
    const AltPathPortal* data = inPortal ? inPortal->targetPortalData() : nullptr;
    // Null data means the player keeps to the road, and listeners of EPortalChosen must expect
    // that null.
    if (!data || !data->isLocked) {
        EPortalChosen.Emit(data);
        return;
    }
    if (hasPortalOptimizer) {
        UnlockAndReport(inPortal);
        return;
    }
    FlyKeys(inPortal);
}

// Runs two key flights in a row: one off the screen, then one to the lock, started from the first
// one's callback. Without an effects factory the door unlocks straight away, so the choice still
// gets reported.
void UIAltPathRoom::FlyKeys(UIAltPathPortal* inPortal) {
    PlayUISfx("use_key");
    ScreenFXFactory* fx = GameServices::Get().fxFactory;
    if (!fx) {
        UnlockAndReport(inPortal);
        return;
    }
    // The door can be destroyed while a key is in the air, so the callbacks hold a Handle and test
    // it on arrival. If the door is gone, the chain ends there without a report.
    Handle<UIAltPathPortal> portal(inPortal);
    fx->RequestDungeonKeyAndSendOffScreen(canvas, [this, portal](ScreenFX&) {
        if (!portal) return;
        ScreenFXFactory* factory = GameServices::Get().fxFactory;
        const glm::vec2 lock = glm::vec2(portal->transform.Position()) + glm::vec2(0.2f, 0);
        factory->RequestDungeonKeyAndSendToPosition(canvas, lock, [this, portal](ScreenFX&) {
            if (portal) UnlockAndReport(portal.Get());
        });
    });
}

// Reports 2 seconds after the unlocking starts, scaled by animationTimeMod, to give the door time
// to play it. The delayed call captures the portal record and not the widget, so the report does
// not depend on the widget still existing.
void UIAltPathRoom::UnlockAndReport(UIAltPathPortal* inPortal) {
    inPortal->Unlock();
    const AltPathPortal* data = inPortal->targetPortalData();
    Tween().DelayedCall(2.f * GameContext::animationTimeMod, [this, data] { EPortalChosen.Emit(data); });
}

// Called by both ShowPathResult and Cleanup, so the flag turns the second call into a no-op. The
// loops take the pointers by reference, so that setting them to null clears the array entries
// themselves.
void UIAltPathRoom::RemovePortals() {
    if (removed) return;
    removed = true;
    for (UIAltPathPortal*& each : portalWidgets) {
        if (!each) continue;
        each->Cleanup();
        each->gameObject.Destroy();
        each = nullptr;
    }
    for (UIText*& caption : captions) {
        if (caption) caption->gameObject.Destroy();
        caption = nullptr;
    }
}

// Four results hand the pacing to the fairy, whose signals announce the cast and later enable
// continuing. The others show their name as the title and continue after a fixed delay.
void UIAltPathRoom::ShowPathResult(AltPathResult inResult) {
    RemovePortals();
    txtTitle->SetText("");
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    switch (inResult) {
        case AltPathResult::FLAME_TRAP:
        case AltPathResult::POISON_TRAP:
        case AltPathResult::DROWSY_TRAP:
        case AltPathResult::HEAL: {
            RectTransform& rect = builder.AddElementTo(gameObject, "fairy", 0, 75);
            fairyWidget = &rect.gameObject.AddComponent<UIFairy>();
            // Has to be set before the fairy's Start, which already speaks and shakes her words
            // unless the result is HEAL.
            fairyWidget->SetPathResult(inResult);
            connections += fairyWidget->EWandCastFinish.Connect([this] { EFairyFinishedCasting.Emit(); });
            connections += fairyWidget->EFullAnimationFinished.Connect([this] { EnableContinuing(); });
            return;
        }
        default:
            break;
    }
    txtTitle->SetColor(Color::White());
    txtTitle->SetText(Text(EnumName(inResult)));
    if (inResult == AltPathResult::MINE_SHAFT) {
        auto image = [&](const char* inName) -> UIImage& {
            return builder.AddImageTo(gameObject, builder.GetSprite("adventure", inName), 0, 0, false);
        };
        image("mine_shaft_main");
        UIImage& insideImage = image("mine_shaft_inside");
        image("mine_shaft_ore");
        UIImage& glow = image("mine_shaft_glow");
        // Both fades swing between full and 0.3 alpha without end, which is why their references
        // are kept for Cleanup to kill.
        twnMineshaftGlow1 = Tween().Fade(insideImage, 0.3f, 1.f).SetLoops(-1, LoopType::YOYO);
        twnMineshaftGlow2 = Tween().Fade(glow, 0.3f, 1.f).SetLoops(-1, LoopType::YOYO);
        generateSparkles = true;
    }
    // A bonus chest opens 1 second after GiveTreasure, so the longer 2.5 seconds leaves about 1.5
    // to see its contents when both calls come together.
    Tween().DelayedCall(inResult == AltPathResult::BONUS_TREASURE ? 2.5f : 1.5f, [this] { EnableContinuing(); });
}

// Shows the first item of the bundle and no others; an empty bundle produces no chest and no
// sound.
void UIAltPathRoom::GiveTreasure(const LootBundle& inTreasure) {
    if (inTreasure.loot().empty()) return;
    PlayUISfx("treasure_unlock");
    PlayUISfx("treasure_anticipate");
    RectTransform& rect = GameServices::Get().uiBuilder->AddElementTo(gameObject, "chest", 0, -35);
    chest = &rect.gameObject.AddComponent<UITreasureChest>();
    chest->targetLoot = inTreasure.loot().front();
    chest->Unlock();
    // The lock needs 0.4 seconds to drop and at least 0.37 more to blink out, so it can be gone
    // before the lid opens at 1 second.
    Tween().DelayedCall(1.f, [this] {
        PlayUISfx("celebrate");
        if (chest) chest->Open();
    });
}

// With auto combat on, the room finishes at once and no button appears. Otherwise the check on
// finishButton keeps a second call from adding another button.
void UIAltPathRoom::EnableContinuing() {
    SaveFile* file = GameServices::CurrentFile();
    if (file && file->OptionSetTo(Option::AUTO_COMBAT, static_cast<int>(OptionValue::ON))) {
        EFinished.Emit();
        return;
    }
    if (finishButton.sceneObject) return;
    finishButton = GameServices::Get().uiBuilder->AddTextButtonTo(
        gameObject, Text("CONTINUE"), {.x = 0, .y = -125, .width = 100, .height = 40, .size = 30});
    finishButton.ChangePanel(9);
    finishButton.sceneObject->SetName("Btn Continue");
    connections += finishButton.button->onClick.Connect([this] { EFinished.Emit(); });
}

void UIAltPathRoom::Update() {
    UIManager::Update();
    if (!generateSparkles) return;
    // The timer is reset to zero and not reduced by the interval, so a long frame of 0.25 seconds
    // makes one sparkle, not two.
    sparkleTimer += GetWorld().Time().deltaTime;
    if (sparkleTimer <= 0.1f) return;
    sparkleTimer = 0;
    ScreenFXFactory* fx = GameServices::Get().fxFactory;
    if (!fx) return;
    Random& dice = ViewServices::Dice();
    SpriteFX& sparkle = fx->RequestSpriteFX(dice.Range(0, 100) < 50 ? "sparkle_big_1" : "sparkle_big_2");
    sparkle.SetPosition({dice.Range(-0.5f, 0.5f), dice.Range(-0.5f, 0.5f)});
    sparkle.RenderAboveCanvas(*canvas);
}

// Dropping the listeners means that an emit from a delayed call still pending reaches nobody. The
// timeout is killed too, since a room closed without a choice still has it running.
void UIAltPathRoom::Cleanup() {
    UIManager::Cleanup();
    RemovePortals();
    EPortalChosen.DisconnectAll();
    EFairyFinishedCasting.DisconnectAll();
    EFinished.DisconnectAll();
    observedAdventure = nullptr;
    portalData = nullptr;
    chosen = nullptr;
    if (chest) chest->Cleanup();
    if (fairyWidget) fairyWidget->Cleanup();
    generateSparkles = false;
    twnMineshaftGlow1.Kill();
    twnMineshaftGlow2.Kill();
    twnTimeout.Kill();
}

}  // namespace brim
