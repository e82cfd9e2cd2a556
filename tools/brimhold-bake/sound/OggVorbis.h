#pragma once
// Ogg Vorbis in and out, 44.1 kHz, mono or interleaved stereo. Encoding is deterministic: the same
// samples and stream serial give the same bytes, so an unchanged source bakes to an unchanged file.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace brim::bake {

std::vector<std::uint8_t> EncodeOggVorbis(std::span<const float> inSamples, int inChannels, float inQuality,
                                          std::uint32_t inSerial);

struct DecodedAudio {
    int channels = 0;
    int sampleRate = 0;
    std::vector<float> samples;  // interleaved
};

// Throws std::runtime_error when the bytes are not Ogg Vorbis.
DecodedAudio DecodeOggVorbis(std::span<const std::uint8_t> inBytes);

}  // namespace brim::bake
