/*
 * Sums the playing voices into stereo float samples, either for the SDL device or for a caller of
 * Render. The device's callback runs on SDL's own thread and reaches the voices through Core,
 * whose mutex it shares with the methods that change voices or volumes. Rendering moves each
 * voice's cursor and gain; Update separately advances the voices and drops those that are done.
 * The device holds a bare pointer to Core, so it has to be closed before Core goes.
 */
#include "engine/audio/AudioMixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "base/Trace.h"
#include "engine/audio/AudioVoice.h"

namespace brim {

namespace {
// The most a voice's gain moves in one frame: a full swing takes about six milliseconds.
constexpr float GAIN_STEP = 1.f / 256.f;
// Brings 16-bit samples into the range from -1 to just below 1.
constexpr float SAMPLE_SCALE = 1.f / 32768.f;

// Moves one step towards inTo without passing it: from 0 to 1 takes 256 calls, and from 0.5 to
// 0.502 just one.
float Ramp(float inFrom, float inTo) {
    if (inFrom < inTo) return std::min(inTo, inFrom + GAIN_STEP);
    return std::max(inTo, inFrom - GAIN_STEP);
}

// Adds one voice into the stereo frames of outSamples, moving its cursor on.
void MixVoice(AudioVoice& ioVoice, float inGain, std::span<float> outSamples) {
    const AudioClip& clip = *ioVoice.clip;
    // Silent while its clip decodes: the sound starts from the top once it is ready.
    const std::int64_t frames = clip.Frames();
    if (frames == 0) return;
    // Clip frames per output frame: a clip at half the mixer's rate moves on by 0.5, so each of
    // its frames spans two outputs.
    const double step = static_cast<double>(clip.SampleRate()) / AudioMixer::SAMPLE_RATE;
    const double loopStart = static_cast<double>(clip.LoopStartFrame());
    // A negative gain marks a voice not rendered yet. It starts at its full gain, as ramping up
    // from 0 would soften the attack of the sound.
    if (ioVoice.renderedGain < 0.f) ioVoice.renderedGain = inGain;
    float gain = ioVoice.renderedGain;
    double cursor = ioVoice.cursor;
    for (std::size_t i = 0; i + 1 < outSamples.size(); i += 2) {
        // The overshoot is carried into the loop: with 100 frames, a loop start of 40 and the
        // cursor at 100.5, play goes on at 40.5. The fmod covers a step longer than the loop
        // itself. A voice that does not loop stops here, leaving the rest of the buffer to the
        // others.
        if (cursor >= static_cast<double>(frames)) {
            if (!ioVoice.loop) break;
            cursor =
                loopStart + std::fmod(cursor - static_cast<double>(frames), static_cast<double>(frames) - loopStart);
        }
        gain = Ramp(gain, inGain);
        const auto at = static_cast<std::int64_t>(cursor);
        const float between = static_cast<float>(cursor - static_cast<double>(at));
        // The next frame, for clips of another rate; past the end a loop goes on from its loop point.
        std::int64_t next = at + 1;
        if (next >= frames) next = ioVoice.loop ? clip.LoopStartFrame() : at;
        for (int channel = 0; channel < 2; ++channel) {
            const float a = clip.Sample(at, channel);
            // Blends linearly between neighbours: at cursor 10.25, samples of 100 and 200 give
            // 125. On a whole frame the second read is skipped.
            const float b = between > 0.f ? clip.Sample(next, channel) : a;
            outSamples[i + static_cast<std::size_t>(channel)] += (a + (b - a) * between) * SAMPLE_SCALE * gain;
        }
        cursor += step;
    }
    // Both are kept so that the next buffer continues exactly where this one ended, without a
    // click.
    ioVoice.cursor = cursor;
    ioVoice.renderedGain = gain;
}

void RenderCore(AudioMixer::Core& ioCore, std::span<float> outSamples) {
    std::fill(outSamples.begin(), outSamples.end(), 0.f);
    std::lock_guard lock(ioCore.mutex);
    for (const auto& voice : ioCore.voices) {
        if (voice->playing) MixVoice(*voice, ioCore.GainOf(*voice), outSamples);
    }
    // Clamped only after the whole sum: 0.9 + 0.8 - 0.5 comes out as 1, where clamping after each
    // voice would give 0.5.
    for (float& sample : outSamples) sample = std::clamp(sample, -1.f, 1.f);
}

// SDL counts in bytes: 1024 stereo frames of floats arrive as 8192 bytes and become 2048 samples.
void SDLCALL FillDeviceBuffer(void* inCore, Uint8* outStream, int inBytes) {
    RenderCore(*static_cast<AudioMixer::Core*>(inCore),
               std::span(reinterpret_cast<float*>(outStream), static_cast<std::size_t>(inBytes) / sizeof(float)));
}
}  // namespace

AudioMixer::AudioMixer() : core(std::make_shared<Core>()) {}

AudioMixer::~AudioMixer() { CloseDevice(); }

bool AudioMixer::OpenDevice() {
    if (HasDevice()) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Trace::Format("No sound: {}", SDL_GetError());
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = SAMPLE_RATE;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.callback = FillDeviceBuffer;
    wanted.userdata = core.get();
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts to whatever the device wants.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device == 0) {
        Trace::Format("No sound device: {}", SDL_GetError());
        // Balances the SDL_InitSubSystem above, which SDL counts.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    core->device = device;
    // SDL opens a device paused; the callback starts running only from here.
    SDL_PauseAudioDevice(device, 0);
    return true;
}

void AudioMixer::CloseDevice() {
    if (!HasDevice()) return;
    // Called without the mutex: closing waits for a running callback, which may itself be waiting
    // for that mutex.
    SDL_CloseAudioDevice(core->device);
    core->device = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioMixer::HasDevice() const { return core->device != 0; }

std::string AudioMixer::DriverName() const {
    const char* driver = HasDevice() ? SDL_GetCurrentAudioDriver() : nullptr;
    // A std::string must not be built from null, so no device and no driver both give an empty
    // name.
    return driver != nullptr ? driver : "";
}

void AudioMixer::Update(float inSeconds) {
    // The callback waits while this runs, so voices are never erased during a mix.
    std::lock_guard lock(core->mutex);
    std::erase_if(core->voices,
                  [&](const std::shared_ptr<AudioVoice>& inVoice) { return !inVoice->Advance(inSeconds); });
}

void AudioMixer::SetMasterVolume(float inVolume) {
    std::lock_guard lock(core->mutex);
    core->master = std::clamp(inVolume, 0.f, 1.f);
}

void AudioMixer::SetBusVolume(AudioBus inBus, float inVolume) {
    std::lock_guard lock(core->mutex);
    core->buses[static_cast<std::size_t>(inBus)] = std::clamp(inVolume, 0.f, 1.f);
}

// The voice is set up before the lock is taken, which keeps the callback waiting only for the Add.
// A clip still decoding is accepted and stays silent until it is ready.
void AudioMixer::PlayOneShot(std::shared_ptr<const AudioClip> inClip, AudioBus inBus, float inVolume) {
    if (!inClip) return;
    auto voice = std::make_shared<AudioVoice>();
    voice->clip = std::move(inClip);
    voice->bus = inBus;
    voice->oneShot = true;
    voice->volume = std::clamp(inVolume, 0.f, 1.f);
    std::lock_guard lock(core->mutex);
    core->Add(std::move(voice));
}

std::size_t AudioMixer::VoiceCount() const {
    std::lock_guard lock(core->mutex);
    return core->voices.size();
}

// Moves the same cursors as the device's callback, so with a device open each call takes sound
// away from it.
void AudioMixer::Render(std::span<float> outSamples) { RenderCore(*core, outSamples); }

}  // namespace brim
