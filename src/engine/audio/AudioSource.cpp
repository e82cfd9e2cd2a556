/*
 * Starts, stops and steers one voice in the mixer's shared core. Play builds a fresh voice for the
 * core's list and keeps a reference, through which later calls read or change that voice under the
 * core's mutex. The source's own volume holds the level while there is no voice; Stop copies the
 * voice's level back, so a faded level carries over.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioVoice.h"

namespace brim {

AudioSource::AudioSource(AudioMixer& inMixer, AudioBus inBus) : core(inMixer.core), bus(inBus) {}

AudioSource::~AudioSource() { Stop(); }

void AudioSource::SetClip(std::shared_ptr<const AudioClip> inClip) {
    if (inClip == clip) return;
    Stop();
    clip = std::move(inClip);
}

void AudioSource::SetLoop(bool inLoop) {
    loop = inLoop;
    std::lock_guard lock(core->mutex);
    if (voice) voice->loop = inLoop;
}

void AudioSource::SetVolume(float inVolume) {
    volume = std::clamp(inVolume, 0.f, 1.f);
    std::lock_guard lock(core->mutex);
    if (voice) {
        voice->fade.reset();
        voice->volume = volume;
    }
}

float AudioSource::Volume() const {
    std::lock_guard lock(core->mutex);
    return voice ? voice->volume : volume;
}

void AudioSource::Play() {
    if (!clip) return;
    // Volume and Stop lock the mutex themselves and it is not recursive, so both must run before
    // the lock below.
    const float startVolume = Volume();
    Stop();
    volume = startVolume;
    voice = std::make_shared<AudioVoice>();
    voice->clip = clip;
    voice->bus = bus;
    voice->loop = loop;
    voice->volume = volume;
    std::lock_guard lock(core->mutex);
    // If the core has no room it sets playing to false, and IsPlaying then reports false.
    core->Add(voice);
}

void AudioSource::Stop() {
    if (!voice) return;
    std::lock_guard lock(core->mutex);
    volume = voice->volume;
    core->Remove(voice);
    voice.reset();
}

bool AudioSource::IsPlaying() const {
    std::lock_guard lock(core->mutex);
    return voice && voice->playing;
}

double AudioSource::Time() const {
    std::lock_guard lock(core->mutex);
    return voice && voice->playing ? voice->seconds : 0.0;
}

void AudioSource::FadeTo(float inTarget, float inSeconds, bool inStopAtEnd) {
    inTarget = std::clamp(inTarget, 0.f, 1.f);
    std::lock_guard lock(core->mutex);
    if (!voice || !voice->playing) {
        volume = inTarget;
        return;
    }
    // Fading from the present level lets a new fade replace a running one without a jump.
    voice->fade = AudioVoice::Fade{
        .from = voice->volume, .to = inTarget, .duration = std::max(0.f, inSeconds), .stopAtEnd = inStopAtEnd};
}

bool AudioSource::IsFading() const {
    std::lock_guard lock(core->mutex);
    return voice && voice->playing && voice->fade.has_value();
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> inClip, float inVolumeScale) {
    if (!inClip) return;
    auto shot = std::make_shared<AudioVoice>();
    shot->clip = std::move(inClip);
    shot->bus = bus;
    shot->oneShot = true;
    // A source at 0.5 with a scale of 3 gives 1.5, held to 1.
    shot->volume = std::clamp(Volume() * inVolumeScale, 0.f, 1.f);
    std::lock_guard lock(core->mutex);
    core->Add(std::move(shot));
}

}  // namespace brim
