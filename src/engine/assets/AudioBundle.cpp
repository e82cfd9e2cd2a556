/*
 * Keeps a table of clips read from a bundle folder's index.json and hands out the clips by name,
 * starting a decode on the first ask. Construction and Flush both fill the table through ReadIndex
 * and ParseIndex, which throw AssetError on bad input. Request carries the work: it looks in the
 * loaded clips, then in the table, and passes a pending clip to the decoder. Get is two calls of
 * Request with a wait between them.
 */
#include "engine/assets/AudioBundle.h"

#include <fmt/format.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "base/SafeFile.h"
#include "base/Trace.h"
#include "engine/assets/AssetError.h"

namespace brim {

namespace {
std::unordered_map<std::string, AudioBundle::Entry> ReadIndex(const std::string& inPath) {
    auto text = ReadTextFile(inPath);
    if (!text) throw AssetError(fmt::format("{}: the file is missing or unreadable", inPath));
    return AudioBundle::ParseIndex(*text, inPath);
}
}  // namespace

std::unordered_map<std::string, AudioBundle::Entry> AudioBundle::ParseIndex(std::string_view inJson,
                                                                            std::string_view inSource) {
    using nlohmann::json;
    // Always throws, so the code after a check may rely on what was checked.
    auto fail = [&](std::string_view inWhere, std::string_view inExpected) {
        throw AssetError(fmt::format("{}: {}: expected {}", inSource, inWhere, inExpected));
    };
    // With exceptions off, malformed text comes back as a discarded value, so it is reported as an
    // AssetError like the other faults.
    json document = json::parse(inJson, nullptr, false);
    if (document.is_discarded() || !document.is_object()) fail("the file", "a JSON object");
    auto clips = document.find("clips");
    if (clips == document.end() || !clips->is_array()) fail("the file", "a list \"clips\"");

    std::unordered_map<std::string, Entry> index;
    for (std::size_t i = 0; i < clips->size(); ++i) {
        const json& clip = (*clips)[i];
        const std::string where = fmt::format("clip {}", i);
        if (!clip.is_object()) fail(where, "an object");
        auto name = clip.find("name");
        auto file = clip.find("file");
        // The order matters: get_ref throws the library's own error on a value that is not a
        // string, so is_string is asked first.
        if (name == clip.end() || !name->is_string() || name->get_ref<const std::string&>().empty()) {
            fail(where, "a non-empty \"name\"");
        }
        if (file == clip.end() || !file->is_string() || file->get_ref<const std::string&>().empty() ||
            file->get_ref<const std::string&>().find('/') != std::string::npos) {
            fail(where, "\"file\" to be a file name in the bundle's folder");
        }
        Entry entry{.file = file->get<std::string>()};
        // Only an absent key leaves the loop point at 0; one that is present but null is refused.
        if (auto loopStart = clip.find("loopStart"); loopStart != clip.end()) {
            if (!loopStart->is_number() || loopStart->get<double>() < 0)
                fail(where, "\"loopStart\" of 0 or more seconds");
            entry.loopStartSeconds = loopStart->get<float>();
        }
        // emplace leaves an existing name alone and says so, which is how a duplicate is noticed.
        if (!index.emplace(name->get<std::string>(), std::move(entry)).second) fail(where, "each clip name once");
    }
    return index;
}

AudioBundle::AudioBundle(std::string inId, std::string inFolder)
    : AssetBundle(std::move(inId)), folder(std::move(inFolder)) {
    index = ReadIndex((std::filesystem::path(Folder()) / "index.json").string());
}

std::string AudioBundle::Folder() const { return (std::filesystem::path(folder) / Id()).string(); }

std::shared_ptr<const AudioClip> AudioBundle::Request(std::string_view inName) {
    const std::string name(inName);
    auto found = loaded.find(name);
    const bool firstAsked = found == loaded.end();
    if (firstAsked) {
        auto entry = index.find(name);
        if (entry == index.end()) return nullptr;
        const std::filesystem::path path = std::filesystem::path(Folder()) / entry->second.file;
        std::error_code ignored;
        // With an error code given, file_size does not throw but answers the largest value, which
        // is passed to the decoder below as 0.
        const std::uintmax_t size = std::filesystem::file_size(path, ignored);
        auto clip = AudioClip::Pending(name, entry->second.loopStartSeconds);
        if (!decoder) decoder = std::make_unique<AudioDecoder>();
        decoder->Decode(clip, path.string(), size == static_cast<std::uintmax_t>(-1) ? 0 : size);
        // Stored whether or not the decode will succeed, so a broken file is not decoded again
        // until Flush.
        found = loaded.emplace(name, std::move(clip)).first;
    }
    const std::shared_ptr<const AudioClip>& clip = found->second;
    // The first answer is the pending clip even when the worker has already found the file broken: it
    // plays nothing, and the failure is told when the clip is next asked for.
    if (firstAsked || !clip->Failed()) return clip;
    // Told once a name until Flush. The index still has the name, since a clip is loaded only
    // after being found there.
    if (!tracedBroken[name]) {
        tracedBroken[name] = true;
        Trace::Format("Bundle {}: {}: {}", Id(), (std::filesystem::path(Folder()) / index.at(name).file).string(),
                      clip->FailureReason());
    }
    return nullptr;
}

std::shared_ptr<const AudioClip> AudioBundle::Get(std::string_view inName) {
    auto clip = Request(inName);
    if (!clip) return nullptr;
    clip->WaitUntilReady();
    // No longer the first ask, so a decode that failed during the wait is now traced and answered
    // with nothing.
    return Request(inName);
}

void AudioBundle::Flush() {
    loaded.clear();
    tracedBroken.clear();
    // If reading throws, the old index stays in place with no clips loaded.
    index = ReadIndex((std::filesystem::path(Folder()) / "index.json").string());
}

}  // namespace brim
