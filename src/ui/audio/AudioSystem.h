#pragma once
// AudioSystem: the game's sounds. Effects are one-shot clips ("sfx_" + name) on one shared source, each
// name at most once a frame, so that a dozen characters hit in one frame make one thud. Music ("music_" +
// name) and any other looped sound runs on an AudioComponent of its own. Three scales, set from the
// device-wide percentages of the save data, multiply everything: global, music, effects. An effect plays
// at the plain product of its scales; a music at the square of its product.
//
// Clips are decoded away from the game's thread: a music or an effect heard for the first time starts
// when its clip is ready, a moment later, and no frame waits for it.
//
// It drives the mixer: every step it advances the mixer's voices by the step's time, so that fades and
// loops keep the game's clock, with or without a sound device.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"

namespace brim {

class AudioComponent;
class AudioMixer;
class BundleManager;

class AudioSystem : public Component {
public:
    static constexpr float CULL_INTERVAL = 10.f;

    AudioSystem(AudioMixer& inMixer, BundleManager& inBundles);

    std::unique_ptr<AudioSource> oneShotSource;
    float globalVolumeScale = 1.f;
    float musicVolumeScale = 1.f;
    float sfxVolumeScale = 1.f;
    std::vector<AudioComponent*> activeAudioComponents;
    float cullTimer = 0.f;

    // Percentages, 0 to 100; each re-applies every live component's volume.
    void UpdateGlobalVolumeLevel(int inGlobalVolume);
    void UpdateMusicVolumeLevel(int inMusicVolume);
    void UpdateSfxVolumeLevel(int inSfxVolume);

    void PlaySFX(std::string_view inSfxName, float inLocalVolumeScale = 1.f);
    // Starts the music on a new component and returns it; callers ask AudioIsPlaying first.
    AudioComponent& PlayMusic(std::string_view inMusicName);
    void StopMusic(std::string_view inMusicName);
    // A stopped music counts until the next cull.
    bool AudioIsPlaying(std::string_view inAudioName) const;
    void FadeOutAllLoopedAudio(float inSpeed);
    void StopAllLoopedAudio();
    // While an advertisement plays the game is silent.
    void ApplyTemporaryMute();
    void UndoTemporaryMute();
    void ApplyNewVolumeLevels();

    AudioMixer& Mixer() { return mixer; }
    // The effects played since the system's last update, in order (for the driver and tests).
    const std::vector<std::string>& RequestsThisFrame() const { return requestOrder; }

protected:
    void Update() override;

private:
    void Cull();

    AudioMixer& mixer;
    BundleManager& bundles;
    int storedGlobalVolume = 100;
    std::unordered_set<std::string> currentRequests;
    std::vector<std::string> requestOrder;
};

}  // namespace brim
