/*
 * Bakes sound recipes and scores into Ogg clips with an index, redoing only what has changed.
 * BakeAudioBundle lists the sources, stamps each with a hash of what it depends on, and lets a few
 * threads bake those whose stamp or file doesn't match the last run. BakeEffect and BakeMusic each
 * make samples, bring them to their loudness and hand them to EncodeEvened, which corrects for
 * what the encoder changes. The index and the stamps are written only after all threads have ended
 * without a failure.
 */
#include "brimhold-bake/sound/AudioStep.h"

#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "base/SafeFile.h"
#include "brimhold-bake/music/AbcScore.h"
#include "brimhold-bake/music/LoopSeam.h"
#include "brimhold-bake/music/MidiRender.h"
#include "brimhold-bake/sound/Loudness.h"
#include "brimhold-bake/sound/OggVorbis.h"
#include "brimhold-bake/sound/Synth.h"

namespace brim::bake {

namespace {

// Raised whenever the synthesiser or the music's rendering changes what a source bakes to.
constexpr const char* kAudioVersion = "audio 2";

constexpr float kEffectQuality = 0.5f;
constexpr float kMusicQuality = 0.45f;
constexpr double kTailSeconds = 3.0;  // the ringing after a pass that is folded into its loop

// 32-bit FNV-1a. Passing an earlier result as inHash continues it, so Fnv(b, Fnv(a)) is the hash
// of a followed by b.
std::uint32_t Fnv(std::string_view inText, std::uint32_t inHash = 2166136261u) {
    for (char c : inText) inHash = (inHash ^ static_cast<unsigned char>(c)) * 16777619u;
    return inHash;
}

// Encodes, then measures the decoded clip: the encoder can overshoot a peak and, with sounds rich in high
// partials, lose some loudness. The clip is scaled and encoded again until it is what it should be.
std::vector<std::uint8_t> EncodeEvened(std::vector<float>& ioSamples, int inChannels, float inQuality,
                                       std::uint32_t inSerial, double inWindowSeconds, double inTargetRms) {
    // At most five encodings; the fifth is returned as it is. ioSamples is rescaled in place, so
    // the caller's samples change too.
    for (int attempt = 0;; ++attempt) {
        std::vector<std::uint8_t> ogg = EncodeOggVorbis(ioSamples, inChannels, inQuality, inSerial);
        const DecodedAudio decoded = DecodeOggVorbis(ogg);
        const double peak = Peak(decoded.samples);
        const double loudness = LoudestWindowRms(decoded.samples, inChannels, inWindowSeconds);
        // Silence can't be scaled to a loudness, and the divisions below need both values above
        // zero.
        if (peak <= 0 || loudness <= 0) return ogg;
        // The peak limit wins over loudness. With a target of 0.1, a loudness of 0.08 and a peak
        // of 0.9, the gain is min(1.25, 1.056) = 1.056. The next round then peaks near 0.95, its
        // gain comes out near 1, and the clip is accepted although it is quieter than the target.
        const double gain = std::min(inTargetRms / loudness, 0.95 / peak);
        if ((gain > 0.97 && gain < 1.03 && peak < 0.98) || attempt == 4) return ogg;
        for (float& s : ioSamples) s = static_cast<float>(s * gain);
    }
}

std::string ReadSource(const std::filesystem::path& inFile) {
    auto text = ReadTextFile(inFile);
    if (!text) throw SourceError(inFile, 0, "cannot read the file");
    return *text;
}

void Write(const std::filesystem::path& inPath, std::span<const std::uint8_t> inBytes) {
    std::filesystem::create_directories(inPath.parent_path());
    if (FileResult result = ReplaceFile(inPath, inBytes); !result)
        throw std::runtime_error(inPath.string() + ": " + result.error);
}

}  // namespace

// The path the build set, or else a bare file name, looked up in the current folder.
std::filesystem::path SoundFontPath() {
#ifdef BRIMHOLD_SOUNDFONT
    return BRIMHOLD_SOUNDFONT;
#else
    return "FluidR3_GM.sf2";
#endif
}

BakedClip BakeEffect(const std::filesystem::path& inRecipe) {
    const SoundRecipe recipe = ReadSoundRecipe(inRecipe);
    std::vector<float> samples = RenderRecipe(recipe);
    // Decibels become a factor on the common loudness: -6 dB gives 10^(-0.3), about 0.5. Loudness
    // is that of the loudest tenth of a second, so silence around a short sound doesn't count
    // against it.
    Normalise(samples, LoudestWindowRms(samples, 1, 0.1), kEffectLoudness * std::pow(10.0, recipe.levelDb / 20.0));
    const double target = LoudestWindowRms(samples, 1, 0.1);  // lower than asked if peaks held it back
    BakedClip clip;
    clip.name = "sfx_" + recipe.name;
    clip.seconds = static_cast<double>(samples.size()) / kSampleRate;
    // The serial comes from the clip's name, not from chance, so it is the same in every bake.
    clip.ogg = EncodeEvened(samples, 1, kEffectQuality, Fnv(clip.name), 0.1, target);
    return clip;
}

BakedClip BakeMusic(const std::filesystem::path& inScore, const std::filesystem::path& inSoundFont,
                    const std::filesystem::path& inWorkFolder) {
    const std::string name = inScore.stem().string();
    const auto midi = inWorkFolder / (name + ".mid");
    CompileAbc(inScore, midi);
    const MidiTiming timing = ReadMidiTiming(midi);
    // The lower limit also keeps the pass longer than its 3-second tail, which FoldTail demands.
    if (timing.passSeconds < 10 || timing.passSeconds > 240)
        throw SourceError(inScore, 0,
                          fmt::format("expected a pass of 10 to 240 seconds, got {:.1f}", timing.passSeconds));
    const auto pass = static_cast<std::size_t>(std::llround(timing.passSeconds * kSampleRate));
    const auto tail = static_cast<std::size_t>(kTailSeconds * kSampleRate);
    // At 44.1 kHz a pass of 60 seconds is 2646000 frames and the tail 132300. The clip then lasts
    // 63 seconds and loops from second 3 on.
    LoopedMusic music = FoldTail(RenderMidi(midi, inSoundFont, pass + tail), pass, tail);
    // Music is measured over a window as long as the pass, so a loud moment doesn't set the level
    // of the whole piece.
    Normalise(music.samples, LoudestWindowRms(music.samples, 2, timing.passSeconds), kMusicLoudness);
    const double target = LoudestWindowRms(music.samples, 2, timing.passSeconds);  // lower if peaks held it back
    BakedClip clip;
    clip.name = "music_" + name;
    clip.seconds = static_cast<double>(music.samples.size() / 2) / kSampleRate;
    clip.loopStart = static_cast<double>(music.loopStartFrame) / kSampleRate;
    clip.ogg = EncodeEvened(music.samples, 2, kMusicQuality, Fnv(clip.name), timing.passSeconds, target);
    return clip;
}

// Returns the number of clips baked in this run, 0 if all were up to date. If a clip fails, the
// others are still tried, and then the first failure is thrown.
int BakeAudioBundle(const BakeRequest& inRequest) {
    struct Job {
        std::filesystem::path source;
        bool music = false;
        std::string stamp;
        std::string name;
    };
    std::vector<Job> jobs;
    for (const auto& [folder, extension, music] :
         {std::tuple{"sound", ".sfx", false}, std::tuple{"music", ".abc", true}}) {
        const auto dir = inRequest.sources / folder;
        // A missing folder just means no sources of that kind.
        if (!std::filesystem::is_directory(dir)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            if (entry.path().extension() == extension) jobs.push_back({entry.path(), music});
    }
    // Directory order is unspecified; sorting keeps the index the same from run to run.
    std::sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) { return a.source < b.source; });

    const auto bundle = inRequest.output / "bundles" / "audio";
    const auto work = inRequest.output / ".bake" / "audio";
    const auto stampFile = inRequest.output / ".bake" / "audio.stamps";
    std::map<std::string, nlohmann::json> previous;  // clip name -> its index entry and stamp
    if (auto text = ReadTextFile(stampFile)) {
        try {
            const nlohmann::json stamps = nlohmann::json::parse(*text);
            for (const auto& [k, v] : stamps.items()) previous[k] = v;
        } catch (const nlohmann::json::exception&) {
            previous.clear();  // a damaged stamp file only costs a full bake
        }
    }

    // Besides catching name clashes, this lists the clips that may stay in the bundle at the end.
    std::map<std::string, std::filesystem::path> names;
    for (Job& job : jobs) {
        job.name = (job.music ? "music_" : "sfx_") + job.source.stem().string();
        if (auto [it, fresh] = names.emplace(job.name, job.source); !fresh)
            throw SourceError(job.source, 0, "a second source for " + job.name + " beside " + it->second.string());
        const std::string text = ReadSource(job.source);
        // The version goes in first, so that raising it changes the stamp of every clip.
        std::uint32_t hash = Fnv(text, Fnv(kAudioVersion));
        // Only music depends on the soundfont, which enters the stamp by its path.
        if (job.music) hash = Fnv(SoundFontPath().string(), hash);
        job.stamp = fmt::format("{:08x}", hash);
    }

    // Sized before the threads start: each writes only to the slots of the jobs it has claimed, so
    // the entries need no lock.
    std::vector<nlohmann::json> entries(jobs.size());
    std::mutex failMutex;
    std::exception_ptr failure;
    std::atomic<std::size_t> next = 0;
    std::atomic<int> baked = 0;
    auto worker = [&] {
        // The atomic increment hands each job to exactly one thread.
        for (std::size_t i; (i = next++) < jobs.size();) {
            const Job& job = jobs[i];
            try {
                auto old = previous.find(job.name);
                const auto file = bundle / (job.name + ".ogg");
                // The file must exist too, so a deleted clip is baked again even if its stamp
                // matches.
                if (old != previous.end() && old->second.value("stamp", "") == job.stamp &&
                    std::filesystem::exists(file)) {
                    entries[i] = old->second;
                    continue;
                }
                const BakedClip clip =
                    job.music ? BakeMusic(job.source, SoundFontPath(), work) : BakeEffect(job.source);
                Write(file, clip.ogg);
                entries[i] = {{"name", clip.name},
                              {"file", clip.name + ".ogg"},
                              {"seconds", std::round(clip.seconds * 1e4) / 1e4},
                              {"loopStart", clip.loopStart},
                              {"stamp", job.stamp}};
                ++baked;
            } catch (...) {
                std::lock_guard lock(failMutex);
                if (!failure) failure = std::current_exception();
            }
        }
    };
    std::vector<std::thread> threads;
    const int count = std::clamp(inRequest.jobs, 1, 8);
    for (int t = 0; t < count; ++t) threads.emplace_back(worker);
    // All threads must have ended before failure and entries are read.
    for (std::thread& t : threads) t.join();
    if (failure) std::rethrow_exception(failure);

    // The ordered type keeps the keys in the order written here. The stamp stays out of the index;
    // the stamp file holds the full entries, from which the next run takes over unchanged clips.
    nlohmann::ordered_json index = {{"clips", nlohmann::ordered_json::array()}};
    nlohmann::json stamps = nlohmann::json::object();
    for (const nlohmann::json& entry : entries) {
        index["clips"].push_back({{"name", entry["name"]},
                                  {"file", entry["file"]},
                                  {"seconds", entry["seconds"]},
                                  {"loopStart", entry["loopStart"]}});
        stamps[entry["name"].get<std::string>()] = entry;
    }
    // Clips whose sources are gone leave the bundle too.
    if (std::filesystem::is_directory(bundle))
        for (const auto& file : std::filesystem::directory_iterator(bundle))
            if (file.path().extension() == ".ogg" && !names.count(file.path().stem().string()))
                std::filesystem::remove(file.path());
    const std::string indexText = index.dump(1) + "\n";
    Write(bundle / "index.json", std::span(reinterpret_cast<const std::uint8_t*>(indexText.data()), indexText.size()));
    const std::string stampText = stamps.dump() + "\n";
    // Written last, so a run that stops earlier leaves the old stamps, and changed sources still
    // count as changed.
    Write(stampFile, std::span(reinterpret_cast<const std::uint8_t*>(stampText.data()), stampText.size()));
    if (!inRequest.quiet) std::printf("audio: %zu clips, %d baked\n", jobs.size(), baked.load());
    return baked.load();
}

// Drops the count to fit the signature that the table of kinds calls.
void BakeAudioStep(const BakeRequest& inRequest) { BakeAudioBundle(inRequest); }

}  // namespace brim::bake
