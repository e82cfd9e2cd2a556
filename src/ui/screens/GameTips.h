#pragma once
// The tips the dungeon's load screen picks from, one at random: "GAME_TIP_1" to "GAME_TIP_<GAME_TIP_COUNT>".

namespace brim {

inline constexpr int GAME_TIP_COUNT = 12;

}  // namespace brim
