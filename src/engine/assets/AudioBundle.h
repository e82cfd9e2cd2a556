#pragma once
// The bundle of sounds ("audio"): <id>/index.json lists each clip's file and loop point; a clip is
// decoded when first asked for. Request answers at once with a clip that a worker decodes meanwhile (the
// game's way: a music or a first effect never holds a frame up); Get waits for the sound.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/assets/AssetBundle.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDecoder.h"

namespace brim {

class AudioBundle : public AssetBundle {
public:
    struct Entry {
        std::string file;
        float loopStartSeconds = 0.f;
    };

    // Reads inFolder/<inId>/index.json; throws AssetError when it is missing or malformed.
    AudioBundle(std::string inId, std::string inFolder);

    // The clip of that name, decoded; nothing when the index lists none (or its file cannot be decoded,
    // which is traced as a broken bake).
    std::shared_ptr<const AudioClip> Get(std::string_view inName);
    // The clip of that name, perhaps still decoding; nothing when the index lists none, or when its file
    // has been found broken.
    std::shared_ptr<const AudioClip> Request(std::string_view inName);
    bool Contains(std::string_view inName) const { return index.contains(std::string(inName)); }

    void Flush() override;
    std::size_t LoadedCount() const override { return loaded.size(); }

    static std::unordered_map<std::string, Entry> ParseIndex(std::string_view inJson, std::string_view inSource);

private:
    std::string Folder() const;

    std::string folder;
    std::unordered_map<std::string, Entry> index;
    std::unordered_map<std::string, std::shared_ptr<const AudioClip>> loaded;
    std::unordered_map<std::string, bool> tracedBroken;
    std::unique_ptr<AudioDecoder> decoder;
};

}  // namespace brim
