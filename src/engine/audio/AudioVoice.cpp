/*
 * Moves a voice along the game's clock and keeps the list of live voices within MAX_VOICES.
 * Advance runs the fade before the position, so a fade that stops the sound ends it even while its
 * clip is decoding. Add and Remove take no lock: the caller must hold Core::mutex.
 */
#include "engine/audio/AudioVoice.h"

#include <algorithm>
#include <cmath>

#include "base/Trace.h"

namespace brim {

bool AudioVoice::Advance(float inSeconds) {
    if (!playing) return false;
    if (fade) {
        fade->elapsed += inSeconds;
        const float t = fade->duration > 0.f ? std::min(1.f, fade->elapsed / fade->duration) : 1.f;
        volume = fade->from + (fade->to - fade->from) * t;
        if (t >= 1.f) {
            const bool stop = fade->stopAtEnd;
            fade.reset();
            if (stop) return playing = false;
        }
    }
    // A clip still decoding holds the sound at its start; it begins when the clip is ready.
    if (!clip->IsReady()) return true;
    const double length = clip->Seconds();
    seconds += inSeconds;
    if (seconds < length) return true;
    const double loopLength = length - clip->LoopStartSeconds();
    if (!loop || loopLength <= 0) {
        seconds = length;
        return playing = false;
    }
    // A 10 s clip looping from 4 s that reaches 23 s goes to 4 + fmod(13, 6) = 5 s, so even a step
    // longer than the loop lands inside it.
    seconds = clip->LoopStartSeconds() + std::fmod(seconds - length, loopLength);
    return true;
}

void AudioMixer::Core::Add(std::shared_ptr<AudioVoice> inVoice) {
    if (voices.size() >= MAX_VOICES) {
        // Voices are appended at the back, so the first one-shot found is the oldest.
        auto oldestOneShot = std::find_if(voices.begin(), voices.end(), [](const auto& v) { return v->oneShot; });
        if (oldestOneShot == voices.end()) {
            Trace::Format("Every one of the {} voices plays; '{}' is not heard", MAX_VOICES, inVoice->clip->Name());
            inVoice->playing = false;
            return;
        }
        (*oldestOneShot)->playing = false;
        voices.erase(oldestOneShot);
    }
    voices.push_back(std::move(inVoice));
}

void AudioMixer::Core::Remove(const std::shared_ptr<AudioVoice>& inVoice) {
    inVoice->playing = false;
    std::erase(voices, inVoice);
}

}  // namespace brim
