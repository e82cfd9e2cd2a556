/*
 * Plays one clip through a source of its own on the music bus and moves its volume step by step
 * while a fade runs. Init comes first: until then there is no source to play and the applied
 * volume is 0. Volume changes pass through ApplyVolume, which hands the source a fresh result of
 * the scales.
 */
#include "ui/audio/AudioComponent.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "ui/audio/AudioSystem.h"

namespace brim {

void AudioComponent::Init(AudioSystem& inSystem, std::shared_ptr<const AudioClip> inClip, bool inLooped) {
    audioSystem = &inSystem;
    audioSource = std::make_unique<AudioSource>(inSystem.Mixer(), AudioBus::MUSIC);
    // The name is read here because the next line moves the clip away.
    if (inClip) gameObject.SetName(inClip->Name());
    audioSource->SetClip(std::move(inClip));
    audioSource->SetLoop(inLooped);
}

void AudioComponent::Play() {
    ApplyVolume();
    if (audioSource) audioSource->Play();
}

void AudioComponent::Stop() {
    if (audioSource) audioSource->Stop();
}

bool AudioComponent::IsLooped() const { return audioSource && audioSource->Loop(); }

bool AudioComponent::IsPlaying() const { return audioSource && audioSource->IsPlaying(); }

void AudioComponent::Cleanup() {
    audioSource.reset();
    audioSystem = nullptr;
    gameObject.Destroy();
}

void AudioComponent::SetLocalVolume(float inVolume) {
    localVolume = std::clamp(inVolume, 0.f, 1.f);
    ApplyVolume();
}

float AudioComponent::AppliedVolume() const {
    if (!audioSystem) return 0.f;
    // Local 0.5, music 0.8 and global 1 give 0.4, so the source plays at 0.16.
    const float product = localVolume * audioSystem->musicVolumeScale * audioSystem->globalVolumeScale;
    return product * product;
}

void AudioComponent::ApplyVolume() {
    if (audioSource) audioSource->SetVolume(AppliedVolume());
}

void AudioComponent::FadeIn(float inSpeed) {
    SetLocalVolume(0.f);
    fadeSpeed = inSpeed;
    fadeState = AudioFadeState::IN;
}

// Starts from the present local volume, so cutting a fade-in short causes no jump.
void AudioComponent::FadeOut(float inSpeed) {
    fadeSpeed = inSpeed;
    fadeState = AudioFadeState::OUT;
}

void AudioComponent::Update() {
    const float step = GetWorld().Time().deltaTime;
    if (fadeState == AudioFadeState::IN) {
        // The setter clamps to 1, which ends the fade; at speed 0.5 it takes two seconds.
        SetLocalVolume(localVolume + step * fadeSpeed);
        if (localVolume >= 1.f) fadeState = AudioFadeState::NONE;
    } else if (fadeState == AudioFadeState::OUT) {
        SetLocalVolume(localVolume - step * fadeSpeed);
        if (localVolume <= 0.f) {
            fadeState = AudioFadeState::NONE;
            MarkForDeletion();  // it plays on silently until the next cull
        }
    }
}

}  // namespace brim
