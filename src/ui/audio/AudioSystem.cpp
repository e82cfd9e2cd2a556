/*
 * Starts effects and music, scales their volume and clears away finished music. An effect passes
 * through PlaySFX to the shared one-shot source, while PlayMusic builds a component on an object
 * of its own and lists it in activeAudioComponents. Stopping or fading out only marks a component;
 * it stays listed until Cull removes it, so lookups by name still find it. Update opens a new
 * round of effect requests, advances the mixer and runs the cull timer.
 */
#include "ui/audio/AudioSystem.h"

#include <algorithm>

#include "core/ids/GameStat.h"
#include "core/services/RuleServices.h"
#include "engine/assets/BundleManager.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "persistence/save/SaveFile.h"
#include "ui/audio/AudioComponent.h"

namespace brim {

namespace {
std::string MusicClip(std::string_view inName) { return "music_" + std::string(inName); }

// Burps and slurps are counted: achievements ask for them.
void CountSound(std::string_view inName) {
    // Sounds played before a save file is in use are not counted.
    if (!RuleServices::IsInstalled() || !RuleServices::Current().currentFile) return;
    SaveFile& file = *RuleServices::Current().currentFile;
    if (inName == "burp" || inName == "big_burp") file.AugmentGameStat(GameStat::BURP_COUNT, 1);
    if (inName == "slurp") file.AugmentGameStat(GameStat::SLURP_COUNT, 1);
}
}  // namespace

// The source is built from the parameter, not the member: oneShotSource is declared before mixer,
// so the member is not yet bound at that point.
AudioSystem::AudioSystem(AudioMixer& inMixer, BundleManager& inBundles)
    : oneShotSource(std::make_unique<AudioSource>(inMixer, AudioBus::EFFECTS)), mixer(inMixer), bundles(inBundles) {}

void AudioSystem::UpdateGlobalVolumeLevel(int inGlobalVolume) {
    // Kept apart from the scale so that UndoTemporaryMute can bring it back; 80 gives a scale of
    // 0.8.
    storedGlobalVolume = inGlobalVolume;
    globalVolumeScale = static_cast<float>(inGlobalVolume) / 100.f;
    ApplyNewVolumeLevels();
}

void AudioSystem::UpdateMusicVolumeLevel(int inMusicVolume) {
    musicVolumeScale = static_cast<float>(inMusicVolume) / 100.f;
    ApplyNewVolumeLevels();
}

void AudioSystem::UpdateSfxVolumeLevel(int inSfxVolume) {
    sfxVolumeScale = static_cast<float>(inSfxVolume) / 100.f;
    ApplyNewVolumeLevels();
}

void AudioSystem::PlaySFX(std::string_view inSfxName, float inLocalVolumeScale) {
    // A silenced or repeated request leaves before it is recorded, so it neither counts towards
    // achievements nor appears in RequestsThisFrame.
    if (globalVolumeScale == 0.f || sfxVolumeScale == 0.f || currentRequests.contains(std::string(inSfxName))) return;
    currentRequests.insert(std::string(inSfxName));
    requestOrder.emplace_back(inSfxName);
    CountSound(inSfxName);
    // A missing clip plays nothing; the bundle manager records it. A first play is decoded on a worker
    // and heard as soon as it is ready, a frame or so later, rather than holding this frame up.
    if (auto clip = bundles.RequestAudio("sfx_" + std::string(inSfxName)))
        oneShotSource->PlayOneShot(std::move(clip), globalVolumeScale * sfxVolumeScale * inLocalVolumeScale);
}

AudioComponent& AudioSystem::PlayMusic(std::string_view inMusicName) {
    GameObject& object = GetWorld().Create("audio component");
    object.DontDestroyOnLoad();
    auto& component = object.AddComponent<AudioComponent>();
    // Decoded on a worker: the music starts when its clip is ready, and the frame goes on meanwhile.
    component.Init(*this, bundles.RequestAudio(MusicClip(inMusicName)), true);
    // Set again after Init, which names the object only if there is a clip. StopMusic and
    // AudioIsPlaying search by this name.
    object.SetName(MusicClip(inMusicName));
    component.Play();
    activeAudioComponents.push_back(&component);
    return component;
}

// Stops the first listed component of that name and leaves later ones alone.
void AudioSystem::StopMusic(std::string_view inMusicName) {
    const std::string name = MusicClip(inMusicName);
    for (AudioComponent* each : activeAudioComponents) {
        if (each->gameObject.Name() == name) {
            each->Stop();
            each->MarkForDeletion();
            return;
        }
    }
}

bool AudioSystem::AudioIsPlaying(std::string_view inAudioName) const {
    const std::string name = MusicClip(inAudioName);
    return std::any_of(activeAudioComponents.begin(), activeAudioComponents.end(),
                       [&](const AudioComponent* each) { return each->gameObject.Name() == name; });
}

// A component already fading keeps its own speed and direction.
void AudioSystem::FadeOutAllLoopedAudio(float inSpeed) {
    for (AudioComponent* each : activeAudioComponents)
        if (each->IsLooped() && each->fadeState == AudioFadeState::NONE) each->FadeOut(inSpeed);
}

void AudioSystem::StopAllLoopedAudio() {
    for (AudioComponent* each : activeAudioComponents) {
        if (each->IsLooped() && each->fadeState == AudioFadeState::NONE) {
            each->Stop();
            each->MarkForDeletion();
        }
    }
}

// Leaves storedGlobalVolume untouched. Music runs on at volume 0 and keeps its place, while
// effects asked for meanwhile are dropped.
void AudioSystem::ApplyTemporaryMute() {
    globalVolumeScale = 0.f;
    ApplyNewVolumeLevels();
}

void AudioSystem::UndoTemporaryMute() {
    globalVolumeScale = static_cast<float>(storedGlobalVolume) / 100.f;
    ApplyNewVolumeLevels();
}

// Reaches the music components only; an effect's volume was settled when PlaySFX started it.
void AudioSystem::ApplyNewVolumeLevels() {
    for (AudioComponent* each : activeAudioComponents) each->ApplyVolume();
}

void AudioSystem::Cull() {
    std::vector<AudioComponent*> cullList;
    for (AudioComponent* each : activeAudioComponents)
        if (each->markedForDeletion) cullList.push_back(each);
    for (AudioComponent* each : cullList) each->Cleanup();
    std::erase_if(activeAudioComponents, [](const AudioComponent* each) { return each->markedForDeletion; });
}

void AudioSystem::Update() {
    currentRequests.clear();
    requestOrder.clear();
    // Sounds keep real time: a faster battle does not play its music faster.
    mixer.Update(GetWorld().Time().unscaledDeltaTime);
    cullTimer += GetWorld().Time().deltaTime;
    if (cullTimer > CULL_INTERVAL) {
        // The excess is dropped: at 10.02 the timer returns to 0, so culls lie slightly over ten
        // seconds apart.
        cullTimer = 0.f;
        Cull();
    }
}

}  // namespace brim
