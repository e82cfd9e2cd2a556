#pragma once
// The few sounds and volume changes the title, file and settings screens ask of the audio system. Without
// an audio system (tests, tools) they do nothing.

#include <string_view>

namespace brim {

void PlayMenuSfx(std::string_view inName);
// Device-wide percentages, 0 to 100, applied at once.
void ApplyGlobalVolume(int inPercent);
void ApplyMusicVolume(int inPercent);
void ApplySfxVolume(int inPercent);

}  // namespace brim
