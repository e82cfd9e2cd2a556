/*
 * Passes each sound or volume request on to the audio system held by the game services, and drops
 * it when no services are installed or they hold none. A build without the audio header gets empty
 * versions of the same four functions, so callers need no checks.
 */
#include "ui/system/UISound.h"

#include "ui/GameServices.h"
#if __has_include("ui/audio/AudioSystem.h")
#include "ui/audio/AudioSystem.h"
#define BRIMHOLD_UI_HAS_AUDIO 1
#endif

namespace brim {

namespace {

// Looked up at each call rather than kept, so audio that arrives or goes later is noticed.
[[maybe_unused]] AudioSystem* Audio() {
    return GameServices::IsInstalled() ? GameServices::Get().audioSystem : nullptr;
}

}  // namespace

#ifdef BRIMHOLD_UI_HAS_AUDIO
void PlayUISfx(std::string_view inName) {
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
void PlayUISfx(std::string_view) {}
void ApplyGlobalVolume(int) {}
void ApplyMusicVolume(int) {}
void ApplySfxVolume(int) {}
#endif

}  // namespace brim
