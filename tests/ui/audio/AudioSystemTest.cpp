// The audio system on a mixer with no device: effects once a frame, the volume curves, the fade-out of
// looped sound, and the cull that removes stopped music some seconds later.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/ScratchFolder.h"
#include "engine/app/App.h"
#include "engine/assets/BundleManager.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/GameObject.h"
#include "ui/audio/AudioComponent.h"
#include "ui/audio/AudioSystem.h"

namespace brim::test {
namespace {

class AudioSystemTest : public testing::Test {
protected:
    AudioSystemTest() {
        // A bundle of two clips made from the engine's test tones.
        const auto tones = std::filesystem::path(std::getenv("BRIMHOLD_SOURCE_DIR")) / "tests/engine/audio";
        const auto audio = scratch.path / "audio";
        std::filesystem::create_directories(audio);
        std::filesystem::copy_file(tones / "tone_mono.ogg", audio / "sfx.ogg");
        std::filesystem::copy_file(tones / "tone_stereo.ogg", audio / "music.ogg");
        std::ofstream(audio / "index.json") << R"({"clips": [
            {"name": "sfx_hit", "file": "sfx.ogg", "seconds": 0.1, "loopStart": 0.0},
            {"name": "sfx_burp", "file": "sfx.ogg", "seconds": 0.1, "loopStart": 0.0},
            {"name": "music_title_screen", "file": "music.ogg", "seconds": 0.1, "loopStart": 0.0},
            {"name": "music_tavern", "file": "sfx.ogg", "seconds": 0.1, "loopStart": 0.0}]})";
        bundles.LoadBundle(BundleManager::AUDIO);
        audioSystem = &app.GetWorld().Create("AudioSystem").AddComponent<AudioSystem>(mixer, bundles);
    }

    ScratchFolder scratch;
    BundleManager bundles{scratch.path.string()};
    AudioMixer mixer;
    App app;
    AudioSystem* audioSystem = nullptr;
};

TEST_F(AudioSystemTest, AnEffectPlaysOnceAFrameAndNotAtAllWhenSilenced) {
    audioSystem->PlaySFX("hit");
    audioSystem->PlaySFX("hit");
    EXPECT_EQ(mixer.VoiceCount(), 1u);
    app.Step();
    audioSystem->PlaySFX("hit");
    EXPECT_EQ(mixer.VoiceCount(), 2u);

    app.Step();
    audioSystem->UpdateSfxVolumeLevel(0);
    audioSystem->PlaySFX("burp");
    EXPECT_EQ(mixer.VoiceCount(), 2u);  // silenced: not played, and so not counted either
    EXPECT_TRUE(audioSystem->RequestsThisFrame().empty());
}

TEST_F(AudioSystemTest, MusicIsHeardOnTheSquareOfItsScales) {
    audioSystem->UpdateMusicVolumeLevel(50);
    audioSystem->UpdateGlobalVolumeLevel(100);
    AudioComponent& music = audioSystem->PlayMusic("title_screen");
    EXPECT_EQ(music.gameObject.Name(), "music_title_screen");
    EXPECT_FLOAT_EQ(music.AppliedVolume(), 0.25f);
    audioSystem->ApplyTemporaryMute();
    EXPECT_FLOAT_EQ(music.AppliedVolume(), 0.f);
    audioSystem->UndoTemporaryMute();
    EXPECT_FLOAT_EQ(music.AppliedVolume(), 0.25f);
}

TEST_F(AudioSystemTest, LoopedMusicFadesOutAndIsCulledSomeSecondsAfterItStops) {
    AudioComponent& music = audioSystem->PlayMusic("title_screen");
    audioSystem->FadeOutAllLoopedAudio(0.85f);
    app.Steps(60);  // 1 s: not yet silent
    EXPECT_FALSE(music.markedForDeletion);
    app.Steps(12);  // 1.2 s: 0.85 a second takes 1.18 s to silence
    EXPECT_TRUE(music.markedForDeletion);
    EXPECT_TRUE(audioSystem->AudioIsPlaying("title_screen"));  // until the cull
    app.Steps(10 * 60);
    EXPECT_FALSE(audioSystem->AudioIsPlaying("title_screen"));
    EXPECT_TRUE(audioSystem->activeAudioComponents.empty());
}

// Sounds are decoded on a worker, so the game never waits for one: what is asked for before its clip is
// ready is heard as soon as it is, from its start. Steps until inDone holds (five seconds at most).
template <typename Done>
bool StepUntil(App& ioApp, Done&& inDone) {
    for (int step = 0; step < 300 && !inDone(); ++step) {
        ioApp.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return inDone();
}

float Loudest(AudioMixer& inMixer) {
    std::vector<float> samples(2048);
    inMixer.Render(samples);
    float loudest = 0.f;
    for (float sample : samples) loudest = std::max(loudest, std::abs(sample));
    return loudest;
}

TEST_F(AudioSystemTest, AnEffectAskedForBeforeItIsDecodedIsStillHeard) {
    audioSystem->PlaySFX("hit");
    EXPECT_EQ(mixer.VoiceCount(), 1u) << "it plays at once, on a clip that may still be decoding";
    // Heard as soon as its clip is ready, while it is still playing (a quarter of a second of tone).
    float heard = 0.f;
    EXPECT_TRUE(StepUntil(app, [&] { return (heard = Loudest(mixer)) > 0.1f || mixer.VoiceCount() == 0; }));
    EXPECT_GT(heard, 0.1f);
}

TEST_F(AudioSystemTest, AMusicChangePlaysTheNewTrack) {
    AudioComponent& title = audioSystem->PlayMusic("title_screen");
    ASSERT_TRUE(StepUntil(app, [&] { return title.audioSource->Time() > 0.0; }));
    audioSystem->FadeOutAllLoopedAudio(0.85f);
    AudioComponent& tavern = audioSystem->PlayMusic("tavern");
    EXPECT_EQ(tavern.gameObject.Name(), "music_tavern");
    EXPECT_TRUE(audioSystem->AudioIsPlaying("tavern"));
    ASSERT_TRUE(StepUntil(app, [&] { return tavern.audioSource->Time() > 0.0; })) << "the new track starts";
    EXPECT_EQ(tavern.audioSource->Clip()->Name(), "music_tavern");
    EXPECT_EQ(tavern.audioSource->Clip()->Channels(), 1);
    EXPECT_EQ(title.fadeState, AudioFadeState::OUT) << "while the old one fades";
    app.Steps(90);
    EXPECT_TRUE(title.markedForDeletion);
    EXPECT_TRUE(tavern.IsPlaying());
    EXPECT_FALSE(tavern.markedForDeletion);
}

}  // namespace
}  // namespace brim::test
