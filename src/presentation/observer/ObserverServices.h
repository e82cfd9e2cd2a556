#pragma once
// What the trip's presentation borrows from the running game, each a no-op when the service is not
// there (a test, a run without sound): the file in play, sounds and music, texts, the effects factory,
// the screen covers, the screen's sleep and frame rate, the story's dialogues and the save data.
//
// The story director joins by setting displayDialogue: it shows a dialogue by id and broadcasts
// "NPC_DIALOGUE_FINISHED" when it is over. Until one is set, a dialogue counts as finished at once.

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace brim {

class ScreenFXFactory;
class SaveFile;
class TransitionController;
struct Sprite;

namespace ObserverServices {

SaveFile* File();
ScreenFXFactory* Fx();
TransitionController* Transitions();
void PlaySFX(std::string_view inName);
void PlayMusic(std::string_view inName);
void StopAllLoopedAudio();
void FadeOutAllLoopedAudio(float inSpeed);
// The localised text; the id itself when no locale is installed.
std::string Text(std::string_view inId, std::initializer_list<std::string> inParams = {});
std::string TextWith(std::string_view inId, std::span<const std::string> inParams);
// The current language's decimal separator, which the numbers over the fighters use ("1,2 K" in German);
// "." when no locale is installed.
std::string_view DecimalSeparator();
void ShowMidscreenNotification(const std::string& inText);
// The male picture of an item, from the items atlas.
std::shared_ptr<const Sprite> ItemBaseSprite(std::string_view inItemId);

// The screen stays on during a trip; the player's option may hand sleep back to the system while the
// game waits on him (the revive offer, the results).
inline bool screenMaySleep = false;
// The platform's own switch of the screen's sleep, set by the host that has one.
inline std::function<void(bool inMaySleep)> applyScreenSleep;
void SetScreenNeverSleeps();
void AllowScreenSleep();
// Low power mode holds the game at 30 pictures a second with vertical sync off; leaving it gives back
// the player's own setting: 60 with vertical sync, or the uncapped rate without.
void SetLowPowerFrameRate();
void RestorePreferredFrameRate();
int TargetFrameRate();
// The window's vertical sync, where the shell has a window to switch.
inline std::function<void(bool inVsync)> applyVsync;

// Shows the dialogue; false when nobody shows dialogues (the caller then goes on at once).
inline std::function<bool(int inDialogueId)> displayDialogue;
bool DisplayDialogueById(int inDialogueId);

}  // namespace ObserverServices
}  // namespace brim
