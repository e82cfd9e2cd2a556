#pragma once
// The interface's sounds and volume changes, through the audio system when the game has one (tests and
// tools run silent).

#include <string_view>

namespace brim {

void PlayUISfx(std::string_view inName);
// Device-wide percentages, 0 to 100, applied at once.
void ApplyGlobalVolume(int inPercent);
void ApplyMusicVolume(int inPercent);
void ApplySfxVolume(int inPercent);

}  // namespace brim
