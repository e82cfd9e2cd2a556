#pragma once
// Something that plays one clip at a time: a music, a looped ambience, a voice of a character. It can
// loop (from the clip's loop point on), change volume at once or fade over time, and be asked where it
// is. Destroying the source stops its sound. A source may outlive the mixer; it is then silent.

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

namespace brim {

struct AudioVoice;

class AudioSource {
public:
    explicit AudioSource(AudioMixer& inMixer, AudioBus inBus = AudioBus::EFFECTS);
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    // The clip that Play starts; changing it stops what plays.
    void SetClip(std::shared_ptr<const AudioClip> inClip);
    const std::shared_ptr<const AudioClip>& Clip() const { return clip; }
    void SetLoop(bool inLoop);
    bool Loop() const { return loop; }
    // 0..1; cancels a running fade.
    void SetVolume(float inVolume);
    float Volume() const;

    // Starts the clip from its beginning (again, if it plays already). Nothing without a clip.
    void Play();
    void Stop();
    bool IsPlaying() const;
    // Seconds into the clip; 0 when not playing.
    double Time() const;

    // Moves the volume to inTarget over inSeconds of game time; with inStopAtEnd the sound stops there.
    void FadeTo(float inTarget, float inSeconds, bool inStopAtEnd = false);
    bool IsFading() const;

    // Plays another clip once over this source, at this source's volume times inVolumeScale.
    void PlayOneShot(std::shared_ptr<const AudioClip> inClip, float inVolumeScale = 1.f);

private:
    std::shared_ptr<AudioMixer::Core> core;
    AudioBus bus;
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    float volume = 1.f;
    std::shared_ptr<AudioVoice> voice;  // the sound now playing, if any
};

}  // namespace brim
