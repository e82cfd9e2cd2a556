/*
 * Passes the menus' sound and volume requests on to the audio system, which is looked up through
 * GameServices on each call, so nothing here holds a pointer to it.
 */
#include "menus/common/MenuAudio.h"

#include "ui/GameServices.h"
#if __has_include("ui/audio/AudioSystem.h")
#include "ui/audio/AudioSystem.h"
// Chooses between the two sets of bodies below: calling AudioSystem's methods needs its full
// declaration, which this header brings.
#define BRIMHOLD_MENUS_HAVE_AUDIO 1
#endif

namespace brim {

namespace {

AudioSystem* Audio() {
    return GameServices::IsInstalled() ? GameServices::Get().audioSystem : nullptr;
}

}  // namespace

#ifdef BRIMHOLD_MENUS_HAVE_AUDIO
void PlayMenuSfx(std::string_view inName) {
    if (AudioSystem* audio = Audio()) audio->PlaySFX(inName);
}
void ApplyGlobalVolume(int inPercent) {
    if (AudioSystem* audio = Audio()) audio->UpdateGlobalVolumeLevel(inPercent);
}
void ApplyMusicVolume(int inPercent) {
    if (AudioSystem* audio = Audio()) audio->UpdateMusicVolumeLevel(inPercent);
}
void ApplySfxVolume(int inPercent) {
    if (AudioSystem* audio = Audio()) audio->UpdateSfxVolumeLevel(inPercent);
}
#else
// The cast keeps the helper in use in this branch, which avoids an unused-function warning.
void PlayMenuSfx(std::string_view) { (void)Audio(); }
void ApplyGlobalVolume(int) {}
void ApplyMusicVolume(int) {}
void ApplySfxVolume(int) {}
#endif

}  // namespace brim
