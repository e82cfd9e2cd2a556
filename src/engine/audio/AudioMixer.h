#pragma once
// The game's one sound output: voices of shared clips mixed onto the sound device, on a bus each
// (music or effects) under a master volume.
//
// The game's clock, not the device, decides where a sound is: Update advances every voice by the
// frame's time, runs fades, wraps loops and ends what has played out. The device only renders, from its
// own cursor, whatever voices are live. So with no sound device at all (none present, the dummy driver,
// or an open that fails) the game runs the same and silently, still telling what plays and for how long.
//
// Voices hold their clips: flushing the bundle a clip came from never cuts a sound that is still playing.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/audio/AudioClip.h"

namespace brim {

enum class AudioBus { MUSIC, EFFECTS };

class AudioSource;

class AudioMixer {
public:
    static constexpr int SAMPLE_RATE = 44100;
    static constexpr std::size_t MAX_VOICES = 64;

    AudioMixer();
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // Opens the default sound device; false (traced) when there is none, and the game stays silent.
    bool OpenDevice();
    void CloseDevice();
    bool HasDevice() const;
    // The driver in use ("pulseaudio", "dummy", ...), or empty without a device.
    std::string DriverName() const;

    // Advances every voice by inSeconds of game time.
    void Update(float inSeconds);

    void SetMasterVolume(float inVolume);
    void SetBusVolume(AudioBus inBus, float inVolume);

    // Plays inClip once on inBus at inVolume, owned by nobody: it ends by itself.
    void PlayOneShot(std::shared_ptr<const AudioClip> inClip, AudioBus inBus, float inVolume);
    // Voices live now, one-shots included.
    std::size_t VoiceCount() const;

    // Renders inFrames stereo frames (interleaved floats) of every live voice into outSamples. The
    // device calls this from its own thread; tests call it directly on a mixer without a device.
    void Render(std::span<float> outSamples);

    struct Core;

private:
    friend class AudioSource;
    std::shared_ptr<Core> core;
};

}  // namespace brim
