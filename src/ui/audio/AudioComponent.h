#pragma once
// AudioComponent: one looped or long sound (a music, an ambience) on an object of its own that survives
// scene loads. It fades in and out by itself, and once it has stopped for good it is marked for deletion
// and the audio system culls it within ten seconds. The object is named after its clip.
//
// Its volume is (local volume x music scale x global scale) squared: music is heard on a curve, effects
// are not.

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"

namespace brim {

class AudioSystem;

enum class AudioFadeState { NONE = 0, IN = 1, OUT = 2 };

class AudioComponent : public Component {
public:
    std::unique_ptr<AudioSource> audioSource;
    AudioSystem* audioSystem = nullptr;
    float localVolume = 1.f;
    AudioFadeState fadeState = AudioFadeState::NONE;
    float fadeSpeed = 0.f;
    bool markedForDeletion = false;

    void Init(AudioSystem& inSystem, std::shared_ptr<const AudioClip> inClip, bool inLooped);
    void Play();
    void Stop();
    bool IsLooped() const;
    bool IsPlaying() const;
    void MarkForDeletion() { markedForDeletion = true; }
    // Forgets the source and the system and destroys the object.
    void Cleanup();

    void SetLocalVolume(float inVolume);
    void ApplyVolume();
    // The volume the source plays at now.
    float AppliedVolume() const;
    void FadeIn(float inSpeed);
    void FadeOut(float inSpeed);

protected:
    void Update() override;
};

}  // namespace brim
