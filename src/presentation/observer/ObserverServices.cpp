/*
 * Thin pass-throughs between the trip's presentation and the game's shared services. Calls look
 * their service up afresh and quietly do nothing, or hand back a plain substitute, when it is
 * absent, so callers need no checks of their own. The save file comes through the rule services
 * and the rest mostly through the game services, so one can be present without the other. Screen
 * sleep, vertical sync and dialogues go through hooks that the host or story sets, and an empty
 * hook is skipped.
 */
#include "presentation/observer/ObserverServices.h"

#include "core/context/GameContext.h"
#include "core/locale/Locale.h"
#include "core/services/RuleServices.h"
#include "engine/app/App.h"
#include "engine/assets/BundleManager.h"
#include "model/cosmetics/CosmeticItemType.h"
#include "model/items/Item.h"
#include "persistence/save/SaveFile.h"
#include "persistence/save/SaveManager.h"
#include "presentation/ViewServices.h"
#include "ui/GameServices.h"
#include "ui/audio/AudioSystem.h"
#include "ui/notifications/UINotificationSystem.h"
#include "ui/system/UISystem.h"

namespace brim::ObserverServices {

namespace {

GameServices* Services() { return GameServices::IsInstalled() ? &GameServices::Get() : nullptr; }
AudioSystem* Audio() { return Services() ? Services()->audioSystem : nullptr; }
constexpr int LOW_POWER_FRAME_RATE = 30;

}  // namespace

// The pointer is borrowed from the rule services' current file, which keeps ownership; ask again
// rather than store it, since the current file may be replaced.
SaveFile* File() { return RuleServices::IsInstalled() ? RuleServices::Current().currentFile.get() : nullptr; }
ScreenFXFactory* Fx() { return Services() ? Services()->fxFactory : nullptr; }
TransitionController* Transitions() { return Services() ? Services()->transitionController : nullptr; }

void PlaySFX(std::string_view inName) {
    if (AudioSystem* audio = Audio()) audio->PlaySFX(inName);
}

void PlayMusic(std::string_view inName) {
    if (inName.empty()) return;
    if (AudioSystem* audio = Audio()) audio->PlayMusic(inName);
}

void StopAllLoopedAudio() {
    if (AudioSystem* audio = Audio()) audio->StopAllLoopedAudio();
}

void FadeOutAllLoopedAudio(float inSpeed) {
    if (AudioSystem* audio = Audio()) audio->FadeOutAllLoopedAudio(inSpeed);
}

std::string Text(std::string_view inId, std::initializer_list<std::string> inParams) {
    if (Services() && Services()->locale) return Services()->locale->Get(inId, inParams);
    return std::string(inId);
}

std::string TextWith(std::string_view inId, std::span<const std::string> inParams) {
    if (Services() && Services()->locale) return Services()->locale->Get(inId, inParams);
    return std::string(inId);
}

std::string_view DecimalSeparator() {
    if (Services() && Services()->locale) return Services()->locale->decimalSeparatorSymbol();
    return ".";
}

void ShowMidscreenNotification(const std::string& inText) {
    if (!Services() || !Services()->uiSystem) return;
    if (UINotificationSystem* notes = Services()->uiSystem->notificationSystem())
        notes->ShowMidscreenNotification(inText);
}

// The existence check comes first so that an unknown id ends as a null sprite and never reaches
// GetItem.
std::shared_ptr<const Sprite> ItemBaseSprite(std::string_view inItemId) {
    if (!Item::Exists(inItemId)) return nullptr;
    return ViewServices::Bundles().Get("items", Item::GetItem(inItemId).GetBaseSprite(Gender::MALE, File()));
}

// The flag is written even when no host hook is set, so screenMaySleep always tells the last
// choice made.
void SetScreenNeverSleeps() {
    screenMaySleep = false;
    if (applyScreenSleep) applyScreenSleep(false);
}

void AllowScreenSleep() {
    screenMaySleep = true;
    if (applyScreenSleep) applyScreenSleep(true);
}

void SetLowPowerFrameRate() {
    if (!Services() || !Services()->app) return;
    App& app = *Services()->app;
    if (app.TargetFrameRate() == LOW_POWER_FRAME_RATE) return;
    app.SetTargetFrameRate(LOW_POWER_FRAME_RATE);
    if (applyVsync) applyVsync(false);
}

// A rate of exactly 30 is the only sign that low power mode is on, so any other rate is left
// alone. A missing save manager counts as vertical sync wanted, which gives 60; only a stored wish
// to disable it gives MAX_FPS_ALLOWED.
void RestorePreferredFrameRate() {
    if (!Services() || !Services()->app) return;
    App& app = *Services()->app;
    if (app.TargetFrameRate() != LOW_POWER_FRAME_RATE) return;
    const bool vsync = !(Services()->saveManager && Services()->saveManager->GetPreferredDisableVysnc());
    app.SetTargetFrameRate(vsync ? 60 : GameContext::MAX_FPS_ALLOWED);
    if (applyVsync) applyVsync(vsync);
}

int TargetFrameRate() { return Services() && Services()->app ? Services()->app->TargetFrameRate() : 60; }

bool DisplayDialogueById(int inDialogueId) { return displayDialogue && displayDialogue(inDialogueId); }

}  // namespace brim::ObserverServices
