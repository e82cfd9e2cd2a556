/*
 * Turns Ogg Vorbis bytes into 16-bit samples and hands them from the decoding thread to those that
 * play them. A clip starts pending and is settled once, by Fulfil or by Fail, both of which end in
 * Publish. Everything a reader may look at is written before Publish sets ready, and the accessors
 * test ready first, so the samples need no lock. DecodeInto drives this from a stream and ends in
 * one of the two.
 */
#include "engine/audio/AudioClip.h"

#define STB_VORBIS_HEADER_ONLY
#include <fmt/format.h>
#include <stb_vorbis.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <stdexcept>

namespace brim {

namespace {
// Frames decoded between two questions whether to go on: about a tenth of a second of sound.
constexpr int PIECE_FRAMES = 4096;
}  // namespace

// Runs the pending route on the calling thread, so the clip is settled by the time it is returned.
std::shared_ptr<const AudioClip> AudioClip::DecodeOggVorbis(std::string inName, std::span<const std::uint8_t> inBytes,
                                                            float inLoopStartSeconds, std::string* outError) {
    auto clip = Pending(std::move(inName), inLoopStartSeconds);
    clip->DecodeInto(inBytes);
    if (clip->Failed()) {
        if (outError != nullptr) *outError = clip->FailureReason();
        return nullptr;
    }
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Pending(std::string inName, float inLoopStartSeconds) {
    return std::make_shared<AudioClip>(PendingTag{}, std::move(inName), inLoopStartSeconds);
}

// The tag's type is private but the constructor is public, because make_shared has to be able to
// call it.
AudioClip::AudioClip(PendingTag, std::string inName, float inLoopStartSeconds)
    : name(std::move(inName)), loopStartSeconds(inLoopStartSeconds) {}

AudioClip::AudioClip(std::string inName, int inChannels, int inSampleRate, std::vector<std::int16_t> inSamples,
                     float inLoopStartSeconds)
    : name(std::move(inName)), loopStartSeconds(inLoopStartSeconds) {
    Fulfil(inChannels, inSampleRate, std::move(inSamples));
}

// Before the clip is ready another thread may be writing failureReason, so the shared empty string
// is returned instead.
const std::string& AudioClip::FailureReason() const {
    static const std::string none;
    return Failed() ? failureReason : none;
}

void AudioClip::DecodeInto(std::span<const std::uint8_t> inBytes, const std::function<bool()>& inKeepGoing) {
    // The decoder takes its length as an int, so larger input is refused before the cast could
    // change it.
    if (inBytes.empty() || inBytes.size() > static_cast<std::size_t>(INT_MAX)) return Fail("no Ogg Vorbis data");
    int error = 0;
    stb_vorbis* stream = stb_vorbis_open_memory(inBytes.data(), static_cast<int>(inBytes.size()), &error, nullptr);
    if (stream == nullptr) return Fail("not an Ogg Vorbis stream");
    // Closes the stream on every way out from here, exceptions included.
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> owner(stream, stb_vorbis_close);
    const stb_vorbis_info info = stb_vorbis_get_info(stream);
    if (info.channels < 1 || info.channels > 2)
        return Fail(fmt::format("{} channels; expected mono or stereo", info.channels));
    std::vector<std::int16_t> decoded;
    // The length counts frames, hence the factor for channels. It only saves reallocations; the
    // loop below runs until the stream gives no more.
    decoded.reserve(static_cast<std::size_t>(stb_vorbis_stream_length_in_samples(stream)) *
                    static_cast<std::size_t>(info.channels));
    std::array<short, PIECE_FRAMES * 2> piece{};
    for (;;) {
        // An empty inKeepGoing means never stop. Giving up still goes through Fail, which releases
        // anyone in WaitUntilReady.
        if (inKeepGoing && !inKeepGoing()) return Fail("abandoned");
        const int got =
            stb_vorbis_get_samples_short_interleaved(stream, info.channels, piece.data(), PIECE_FRAMES * info.channels);
        if (got <= 0) break;
        // The decoder is given room in shorts but answers in frames: a full stereo piece is 4096
        // frames, so 8192 values are appended.
        decoded.insert(decoded.end(), piece.begin(), piece.begin() + static_cast<std::ptrdiff_t>(got) * info.channels);
    }
    Fulfil(info.channels, static_cast<int>(info.sample_rate), std::move(decoded));
}

void AudioClip::Fulfil(int inChannels, int inSampleRate, std::vector<std::int16_t> inSamples) {
    // Readers use the samples without a lock once ready is set, so replacing them later would pull
    // them away mid-sound.
    if (IsReady()) throw std::logic_error(fmt::format("Clip '{}' is decoded once", name));
    if (inChannels < 1 || inChannels > 2 || inSampleRate <= 0) {
        throw std::invalid_argument(fmt::format("Clip '{}': {} channels at {} Hz", name, inChannels, inSampleRate));
    }
    channels = inChannels;
    sampleRate = inSampleRate;
    samples = std::move(inSamples);
    frames = static_cast<std::int64_t>(samples.size()) / channels;
    // A loop point at or past the end would loop nothing; such a clip loops whole.
    const auto loopStart = static_cast<std::int64_t>(std::llround(std::max(0.f, loopStartSeconds) * sampleRate));
    // With 120000 stereo samples there are 60000 frames; at 44100 Hz a loop start of 1 second
    // gives frame 44100, while 1.5 seconds gives 66150 and becomes 0. Mixing relies on the loop
    // start lying below frames.
    loopStartFrame = loopStart < frames ? loopStart : 0;
    Publish();
}

void AudioClip::Fail(std::string inReason) {
    if (IsReady()) throw std::logic_error(fmt::format("Clip '{}' is decoded once", name));
    failed = true;
    failureReason = std::move(inReason);
    frames = 0;
    Publish();
}

void AudioClip::Publish() {
    // The release pairs with the acquire in IsReady: a thread that sees true also sees the fields
    // written before it. This must stay the last write.
    ready.store(true, std::memory_order_release);
    ready.notify_all();
}

}  // namespace brim
