#include "engine/audio/AudioClip.h"

#define STB_VORBIS_HEADER_ONLY
#include <fmt/format.h>
#include <stb_vorbis.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace brim {

std::shared_ptr<const AudioClip> AudioClip::DecodeOggVorbis(std::string inName, std::span<const std::uint8_t> inBytes,
                                                            float inLoopStartSeconds, std::string* outError) {
    auto fail = [&](std::string inReason) -> std::shared_ptr<const AudioClip> {
        if (outError != nullptr) *outError = std::move(inReason);
        return nullptr;
    };
    if (inBytes.empty() || inBytes.size() > static_cast<std::size_t>(INT_MAX)) return fail("no Ogg Vorbis data");
    int channels = 0, sampleRate = 0;
    short* decoded = nullptr;
    const int frames =
        stb_vorbis_decode_memory(inBytes.data(), static_cast<int>(inBytes.size()), &channels, &sampleRate, &decoded);
    std::unique_ptr<short, void (*)(void*)> owner(decoded, std::free);
    if (frames < 0 || decoded == nullptr) return fail("not an Ogg Vorbis stream");
    if (channels < 1 || channels > 2) return fail(fmt::format("{} channels; expected mono or stereo", channels));
    std::vector<std::int16_t> samples(decoded, decoded + static_cast<std::size_t>(frames) * channels);
    return std::make_shared<const AudioClip>(std::move(inName), channels, sampleRate, std::move(samples),
                                             inLoopStartSeconds);
}

AudioClip::AudioClip(std::string inName, int inChannels, int inSampleRate, std::vector<std::int16_t> inSamples,
                     float inLoopStartSeconds)
    : name(std::move(inName)), channels(inChannels), sampleRate(inSampleRate), samples(std::move(inSamples)) {
    if (channels < 1 || channels > 2 || sampleRate <= 0) {
        throw std::invalid_argument(fmt::format("Clip '{}': {} channels at {} Hz", name, channels, sampleRate));
    }
    frames = static_cast<std::int64_t>(samples.size()) / channels;
    // A loop point at or past the end would loop nothing; such a clip loops whole.
    const auto loopStart = static_cast<std::int64_t>(std::llround(std::max(0.f, inLoopStartSeconds) * sampleRate));
    loopStartFrame = loopStart < frames ? loopStart : 0;
}

}  // namespace brim
