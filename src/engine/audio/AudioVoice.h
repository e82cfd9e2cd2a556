#pragma once
// The mixer's inner parts, shared by the mixer and its sources: one playing sound, and the state both
// threads see. Everything here is guarded by Core::mutex.

#include <array>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

namespace brim {

struct AudioVoice {
    std::shared_ptr<const AudioClip> clip;
    AudioBus bus = AudioBus::EFFECTS;
    bool loop = false;
    bool oneShot = false;

    // The game's side: where the sound is by the game's clock, and how loud it should be.
    double seconds = 0;
    bool playing = true;
    float volume = 1.f;
    struct Fade {
        float from = 0.f;
        float to = 0.f;
        float duration = 0.f;
        float elapsed = 0.f;
        bool stopAtEnd = false;
    };
    std::optional<Fade> fade;

    // The device's side: its cursor in frames and the gain it last used, ramped towards the wanted one
    // so that a volume step never clicks.
    double cursor = 0;
    float renderedGain = -1.f;  // below 0: not rendered yet, start at the wanted gain

    // Advances by inSeconds of game time; false once the sound has ended. A voice on a clip that is still
    // decoding stays at its start (its fade goes on) until the clip is ready.
    bool Advance(float inSeconds);
};

struct AudioMixer::Core {
    mutable std::mutex mutex;
    std::vector<std::shared_ptr<AudioVoice>> voices;
    float master = 1.f;
    std::array<float, 2> buses = {1.f, 1.f};
    std::uint32_t device = 0;

    float GainOf(const AudioVoice& inVoice) const {
        return inVoice.volume * master * buses[static_cast<std::size_t>(inVoice.bus)];
    }
    // Adds a voice, making room by dropping the oldest one-shot when every place is taken.
    void Add(std::shared_ptr<AudioVoice> inVoice);
    void Remove(const std::shared_ptr<AudioVoice>& inVoice);
};

}  // namespace brim
