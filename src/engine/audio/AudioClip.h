#pragma once
// A decoded sound: 16-bit samples, interleaved when stereo, with the point a looping play returns to.
// Clips are shared and immutable; whatever plays one holds it, so a clip never vanishes mid-sound.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace brim {

class AudioClip {
public:
    // Decodes Ogg Vorbis bytes; nothing (with the reason in outError) when they are not a sound.
    static std::shared_ptr<const AudioClip> DecodeOggVorbis(std::string inName, std::span<const std::uint8_t> inBytes,
                                                            float inLoopStartSeconds = 0.f,
                                                            std::string* outError = nullptr);
    AudioClip(std::string inName, int inChannels, int inSampleRate, std::vector<std::int16_t> inSamples,
              float inLoopStartSeconds = 0.f);

    const std::string& Name() const { return name; }
    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }
    std::int64_t Frames() const { return frames; }
    double Seconds() const { return static_cast<double>(frames) / sampleRate; }
    // Where a looping play goes on after the end, in frames; 0 to loop the whole clip.
    std::int64_t LoopStartFrame() const { return loopStartFrame; }
    double LoopStartSeconds() const { return static_cast<double>(loopStartFrame) / sampleRate; }
    // One sample of channel inChannel (0 or 1; a mono clip answers both from its one channel).
    std::int16_t Sample(std::int64_t inFrame, int inChannel) const {
        return samples[static_cast<std::size_t>(inFrame * channels + (channels == 1 ? 0 : inChannel))];
    }

private:
    std::string name;
    int channels = 1;
    int sampleRate = 44100;
    std::vector<std::int16_t> samples;
    std::int64_t frames = 0;
    std::int64_t loopStartFrame = 0;
};

}  // namespace brim
