#pragma once
// A decoded sound: 16-bit samples, interleaved when stereo, with the point a looping play returns to.
// Clips are shared and immutable; whatever plays one holds it, so a clip never vanishes mid-sound.
//
// A clip may be handed out before its sound is decoded (Pending): it has its name at once and its samples
// once the decoder fulfils it, from whichever thread decodes. Until then it answers no frames, and a
// sound started on it waits, silent and at its start, until it is ready. One that cannot be decoded
// becomes ready with no frames, and a sound on it ends at once.

#include <atomic>
#include <cstdint>
#include <functional>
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
    // A clip whose sound is still to come through Fulfil or Fail.
    static std::shared_ptr<AudioClip> Pending(std::string inName, float inLoopStartSeconds = 0.f);
    AudioClip(std::string inName, int inChannels, int inSampleRate, std::vector<std::int16_t> inSamples,
              float inLoopStartSeconds = 0.f);

    const std::string& Name() const { return name; }
    bool IsReady() const { return ready.load(std::memory_order_acquire); }
    // Ready, with no sound: its data could not be decoded.
    bool Failed() const { return IsReady() && failed; }
    const std::string& FailureReason() const;
    // Blocks until the clip is ready.
    void WaitUntilReady() const { ready.wait(false, std::memory_order_acquire); }

    // Decodes inBytes into this pending clip, failing it when they are not a sound. inKeepGoing is asked
    // between pieces of the stream; when it answers false the clip fails as abandoned.
    void DecodeInto(std::span<const std::uint8_t> inBytes, const std::function<bool()>& inKeepGoing = {});
    void Fulfil(int inChannels, int inSampleRate, std::vector<std::int16_t> inSamples);
    void Fail(std::string inReason);

    // What follows answers 0 until the clip is ready.
    int Channels() const { return IsReady() ? channels : 0; }
    int SampleRate() const { return IsReady() ? sampleRate : 0; }
    std::int64_t Frames() const { return IsReady() ? frames : 0; }
    double Seconds() const { return IsReady() && sampleRate > 0 ? static_cast<double>(frames) / sampleRate : 0.0; }
    // Where a looping play goes on after the end, in frames; 0 to loop the whole clip.
    std::int64_t LoopStartFrame() const { return IsReady() ? loopStartFrame : 0; }
    double LoopStartSeconds() const {
        return IsReady() && sampleRate > 0 ? static_cast<double>(loopStartFrame) / sampleRate : 0.0;
    }
    // One sample of channel inChannel (0 or 1; a mono clip answers both from its one channel); only on a
    // ready clip, below Frames.
    std::int16_t Sample(std::int64_t inFrame, int inChannel) const {
        return samples[static_cast<std::size_t>(inFrame * channels + (channels == 1 ? 0 : inChannel))];
    }

private:
    struct PendingTag {};

public:
    AudioClip(PendingTag, std::string inName, float inLoopStartSeconds);

private:
    void Publish();

    std::string name;
    float loopStartSeconds = 0.f;
    int channels = 1;
    int sampleRate = 44100;
    std::vector<std::int16_t> samples;
    std::int64_t frames = 0;
    std::int64_t loopStartFrame = 0;
    bool failed = false;
    std::string failureReason;
    std::atomic<bool> ready{false};
};

}  // namespace brim
