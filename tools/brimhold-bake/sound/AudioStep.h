#pragma once
// The baker's "audio" kind: every effect recipe of assets/sound/*.sfx and every score of
// assets/music/*.abc becomes an Ogg Vorbis clip of bundles/audio/, listed in its index.json with its
// length and loop start (docs/formats.md). A clip whose source has not changed since the last bake is
// kept as it is; the stamps that tell live in .bake/audio.stamps beside the bundles.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "brimhold-bake/BakeStep.h"

namespace brim::bake {

struct BakedClip {
    std::string name;  // "sfx_hit", "music_title_screen"
    std::vector<std::uint8_t> ogg;
    double seconds = 0;
    double loopStart = 0;
};

BakedClip BakeEffect(const std::filesystem::path& inRecipe);
BakedClip BakeMusic(const std::filesystem::path& inScore, const std::filesystem::path& inSoundFont,
                    const std::filesystem::path& inWorkFolder);

// Bakes the bundle; returns how many clips were baked anew.
int BakeAudioBundle(const BakeRequest& inRequest);
void BakeAudioStep(const BakeRequest& inRequest);

// The General MIDI soundfont the music is played through, as the build found it.
std::filesystem::path SoundFontPath();

}  // namespace brim::bake
