#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/SafeFile.h"
#include "engine/ScratchFolder.h"
#include "engine/assets/AssetFixtures.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDecoder.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

namespace brim::test {
namespace {

constexpr float FRAME = 1.f / 60.f;

// A mono clip whose every sample is inValue.
std::shared_ptr<const AudioClip> Constant(std::int16_t inValue, int inFrames, float inLoopStart = 0.f) {
    return std::make_shared<const AudioClip>("constant", 1, AudioMixer::SAMPLE_RATE,
                                             std::vector<std::int16_t>(static_cast<std::size_t>(inFrames), inValue),
                                             inLoopStart);
}

std::vector<float> Render(AudioMixer& inMixer, std::size_t inFrames) {
    std::vector<float> samples(inFrames * 2);
    inMixer.Render(samples);
    return samples;
}

TEST(AudioClipTest, DecodesOggVorbisAndRefusesOtherBytes) {
    auto bytes = ReadWholeFile(FixtureSound("tone_mono.ogg"));
    ASSERT_TRUE(bytes);
    auto clip = AudioClip::DecodeOggVorbis("sfx_tone", *bytes, 0.1f);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_EQ(clip->SampleRate(), 44100);
    EXPECT_NEAR(clip->Seconds(), 0.25, 0.005);
    EXPECT_EQ(clip->LoopStartFrame(), 4410);

    std::string reason;
    const std::vector<std::uint8_t> junk = {'O', 'g', 'g', 'S', 0, 1, 2, 3};
    EXPECT_FALSE(AudioClip::DecodeOggVorbis("junk", junk, 0.f, &reason));
    EXPECT_FALSE(reason.empty());
    EXPECT_FALSE(AudioClip::DecodeOggVorbis("empty", {}, 0.f, &reason));

    // A loop point at or past the end would loop nothing: the clip loops whole.
    EXPECT_EQ(Constant(1, 100, 5.f)->LoopStartFrame(), 0);
}

TEST(AudioMixerTest, VolumesOfSourceBusAndMasterMultiply) {
    AudioMixer mixer;
    AudioSource music(mixer, AudioBus::MUSIC);
    music.SetClip(Constant(16384, 1000));  // half of full scale
    music.SetVolume(0.5f);
    music.Play();
    mixer.SetMasterVolume(0.5f);
    mixer.SetBusVolume(AudioBus::MUSIC, 0.8f);
    mixer.SetBusVolume(AudioBus::EFFECTS, 0.f);  // another bus: no effect on the music

    const auto samples = Render(mixer, 16);
    for (float sample : samples) EXPECT_FLOAT_EQ(sample, 0.5f * 0.5f * 0.5f * 0.8f);

    // A change of volume glides instead of stepping, and arrives.
    music.SetVolume(1.f);
    const auto gliding = Render(mixer, 512);
    EXPECT_GT(gliding[2], samples[0]);
    EXPECT_LT(gliding[2], 0.2f);
    EXPECT_FLOAT_EQ(gliding.back(), 0.5f * 0.5f * 0.8f);
}

TEST(AudioMixerTest, ALoopGoesOnFromItsLoopPointAndAOneShotEnds) {
    std::vector<std::int16_t> ramp(8);
    std::iota(ramp.begin(), ramp.end(), std::int16_t{1});
    auto clip =
        std::make_shared<const AudioClip>("ramp", 1, AudioMixer::SAMPLE_RATE, ramp, 4.f / AudioMixer::SAMPLE_RATE);
    ASSERT_EQ(clip->LoopStartFrame(), 4);

    AudioMixer mixer;
    AudioSource source(mixer);
    source.SetClip(clip);
    source.SetLoop(true);
    source.Play();
    const auto looped = Render(mixer, 14);
    std::vector<int> heard;
    for (std::size_t i = 0; i < looped.size(); i += 2)
        heard.push_back(static_cast<int>(std::lround(looped[i] * 32768)));
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 5, 6, 7, 8, 5, 6}));

    source.Stop();
    mixer.PlayOneShot(clip, AudioBus::EFFECTS, 1.f);
    const auto once = Render(mixer, 10);
    EXPECT_NEAR(once[14] * 32768, 8, 0.01);  // the last frame
    EXPECT_EQ(once[16], 0.f);                // and then silence
    EXPECT_EQ(mixer.VoiceCount(), 1u);       // until the game's clock ends it
    mixer.Update(FRAME);
    EXPECT_EQ(mixer.VoiceCount(), 0u);
}

// A sound asked for before its clip is decoded is not lost: it waits silent at its start, its fade going
// on, and plays from the top once the clip is ready. One whose clip cannot be decoded ends.
TEST(AudioMixerTest, ASoundStartedBeforeItsClipIsDecodedPlaysOnceItIs) {
    AudioMixer mixer;
    auto pending = AudioClip::Pending("sfx_late");
    EXPECT_FALSE(pending->IsReady());
    EXPECT_EQ(pending->Frames(), 0);
    AudioSource music(mixer, AudioBus::MUSIC);
    music.SetClip(pending);
    music.SetLoop(true);
    music.Play();
    mixer.PlayOneShot(pending, AudioBus::EFFECTS, 1.f);
    for (int frame = 0; frame < 10; ++frame) mixer.Update(FRAME);
    EXPECT_EQ(mixer.VoiceCount(), 2u);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(music.Time(), 0.0);
    for (float sample : Render(mixer, 64)) EXPECT_EQ(sample, 0.f);

    pending->Fulfil(1, AudioMixer::SAMPLE_RATE, std::vector<std::int16_t>(4410, 8192));
    EXPECT_THROW(pending->Fail("late"), std::logic_error) << "a clip is decoded once";
    const auto heard = Render(mixer, 64);
    EXPECT_FLOAT_EQ(heard.front(), 0.5f) << "both voices, from their start";
    mixer.Update(FRAME);
    EXPECT_NEAR(music.Time(), FRAME, 1e-6);

    auto broken = AudioClip::Pending("sfx_broken");
    mixer.PlayOneShot(broken, AudioBus::EFFECTS, 1.f);
    broken->Fail("not an Ogg Vorbis stream");
    EXPECT_TRUE(broken->Failed());
    EXPECT_EQ(broken->FailureReason(), "not an Ogg Vorbis stream");
    for (int frame = 0; frame < 7; ++frame) mixer.Update(FRAME);
    EXPECT_EQ(mixer.VoiceCount(), 1u) << "the broken one at once, the short one after its tenth of a second";
}

// The decoder's workers fill the clips they are given, and a decoder that goes away fails what it had not
// decoded instead of leaving anyone waiting.
TEST(AudioDecoderTest, DecodesOnItsWorkersAndFailsWhatItAbandons) {
    ScratchFolder scratch;
    std::vector<std::shared_ptr<AudioClip>> clips;
    {
        AudioDecoder decoder;
        for (const char* file : {"tone_stereo.ogg", "tone_mono.ogg"}) {
            clips.push_back(AudioClip::Pending(file));
            decoder.Decode(clips.back(), FixtureSound(file), 0);
        }
        clips.push_back(AudioClip::Pending("gone"));
        decoder.Decode(clips.back(), (scratch.path / "gone.ogg").string(), 0);
        for (const auto& clip : clips) clip->WaitUntilReady();
        EXPECT_EQ(clips[0]->Channels(), 2);
        EXPECT_NEAR(clips[1]->Seconds(), 0.25, 0.005);
        EXPECT_EQ(clips[2]->FailureReason(), "the file is missing or unreadable");

        // Enough work that some is still queued when the decoder goes.
        for (int i = 0; i < 200; ++i) {
            clips.push_back(AudioClip::Pending("many"));
            decoder.Decode(clips.back(), FixtureSound("tone_stereo.ogg"), 0);
        }
    }
    std::size_t abandoned = 0;
    for (const auto& clip : clips) {
        EXPECT_TRUE(clip->IsReady());
        abandoned += clip->FailureReason() == "abandoned" ? 1 : 0;
    }
    EXPECT_GT(abandoned, 0u);
}

TEST(AudioMixerTest, TooManyOneShotsDropTheOldestButNeverASource) {
    AudioMixer mixer;
    AudioSource music(mixer, AudioBus::MUSIC);
    music.SetClip(Constant(100, 44100));
    music.Play();
    for (int i = 0; i < 100; ++i) mixer.PlayOneShot(Constant(100, 44100), AudioBus::EFFECTS, 1.f);
    EXPECT_EQ(mixer.VoiceCount(), AudioMixer::MAX_VOICES);
    EXPECT_TRUE(music.IsPlaying());
}

// The same behaviour with the dummy driver, and with a driver that cannot be opened: the game's clock
// decides what plays, so both report alike.
class AudioDeviceTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        const char* old = std::getenv("SDL_AUDIODRIVER");
        previousDriver = old != nullptr ? std::optional<std::string>(old) : std::nullopt;
        ::setenv("SDL_AUDIODRIVER", GetParam(), 1);
    }
    void TearDown() override {
        if (previousDriver) {
            ::setenv("SDL_AUDIODRIVER", previousDriver->c_str(), 1);
        } else {
            ::unsetenv("SDL_AUDIODRIVER");
        }
    }
    std::optional<std::string> previousDriver;
};

TEST_P(AudioDeviceTest, PlaysFadesEndsAndReports) {
    const bool real = std::string(GetParam()) == "dummy";
    AudioMixer mixer;
    EXPECT_EQ(mixer.OpenDevice(), real);
    EXPECT_EQ(mixer.HasDevice(), real);
    EXPECT_EQ(mixer.DriverName(), real ? "dummy" : "");

    auto bytes = ReadWholeFile(FixtureSound("tone_mono.ogg"));
    ASSERT_TRUE(bytes);
    auto tone = AudioClip::DecodeOggVorbis("sfx_tone", *bytes);
    ASSERT_TRUE(tone);

    // A quarter-second effect lasts fifteen frames of the game.
    AudioSource effect(mixer);
    effect.SetClip(tone);
    effect.Play();
    for (int frame = 1; frame <= 14; ++frame) {
        mixer.Update(FRAME);
        ASSERT_TRUE(effect.IsPlaying()) << frame;
        EXPECT_NEAR(effect.Time(), frame * FRAME, 1e-4);
    }
    mixer.Update(FRAME * 1.01f);
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_EQ(effect.Time(), 0.0);

    // A looped music fades out over a second, then stops by itself.
    AudioSource music(mixer, AudioBus::MUSIC);
    auto looping = AudioClip::DecodeOggVorbis("music_tone", *bytes, 0.1f);
    music.SetClip(looping);
    music.SetLoop(true);
    music.Play();
    for (int frame = 0; frame < 30; ++frame) mixer.Update(FRAME);
    EXPECT_TRUE(music.IsPlaying());
    // Past the end once, then from the loop point on.
    const double length = looping->Seconds();
    EXPECT_NEAR(music.Time(), 0.1 + std::fmod(0.5 - length, length - 0.1), 1e-3);
    music.FadeTo(0.f, 1.f, true);
    for (int frame = 0; frame < 30; ++frame) mixer.Update(FRAME);
    EXPECT_TRUE(music.IsFading());
    EXPECT_NEAR(music.Volume(), 0.5f, 1e-3f);
    for (int frame = 0; frame < 31; ++frame) mixer.Update(FRAME);
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_FLOAT_EQ(music.Volume(), 0.f);
    EXPECT_EQ(mixer.VoiceCount(), 0u);

    // A fade that stops nowhere leaves the sound at its new volume.
    music.SetVolume(0.2f);
    music.Play();
    music.FadeTo(0.9f, 0.5f);
    for (int frame = 0; frame < 31; ++frame) mixer.Update(FRAME);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_FALSE(music.IsFading());
    EXPECT_FLOAT_EQ(music.Volume(), 0.9f);
    mixer.CloseDevice();
    EXPECT_TRUE(music.IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Drivers, AudioDeviceTest, ::testing::Values("dummy", "no_such_driver"));

TEST(AudioMixerTest, WhatPlaysReachesTheDevice) {
    // SDL's disk driver writes what the device would have played to a file, at the pace of the clock.
    ScratchFolder folder;
    const std::filesystem::path output = folder / "device.raw";
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    AudioMixer mixer;
    const bool opened = mixer.OpenDevice();
    ::unsetenv("SDL_AUDIODRIVER");
    ::unsetenv("SDL_DISKAUDIOFILE");
    ASSERT_TRUE(opened);

    auto bytes = ReadWholeFile(FixtureSound("tone_mono.ogg"));
    ASSERT_TRUE(bytes);
    AudioSource tone(mixer);
    tone.SetClip(AudioClip::DecodeOggVorbis("sfx_tone", *bytes));
    tone.SetLoop(true);
    tone.Play();
    // A tenth of a second of stereo floats, waited for with a generous limit.
    const std::uintmax_t wanted = AudioMixer::SAMPLE_RATE / 10 * 2 * sizeof(float);
    for (int wait = 0; wait < 400; ++wait) {
        std::error_code ignored;
        if (std::filesystem::file_size(output, ignored) >= wanted) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    mixer.CloseDevice();

    auto written = ReadWholeFile(output);
    ASSERT_TRUE(written);
    ASSERT_GE(written->size(), wanted);
    std::vector<float> samples(written->size() / sizeof(float));
    std::memcpy(samples.data(), written->data(), samples.size() * sizeof(float));
    float loudest = 0.f;
    for (float sample : samples) loudest = std::max(loudest, std::abs(sample));
    EXPECT_GT(loudest, 0.4f);  // the tone is half of full scale
    EXPECT_LE(loudest, 0.6f);
}

TEST(AudioMixerTest, ASourceMayOutliveItsMixer) {
    auto mixer = std::make_unique<AudioMixer>();
    AudioSource source(*mixer);
    source.SetClip(Constant(100, 100));
    source.Play();
    mixer.reset();
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace brim::test
