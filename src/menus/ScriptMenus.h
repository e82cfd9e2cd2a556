#pragma once
// The menus a driver script may open by name, each set up the way the game's own opener sets it up
// (the town's dungeon door for the warp menu, the HUD's party button for the party screen ...), so a
// script can prove a screen before the place that opens it exists. Words after the name are the
// opener's choices, such as the class of an adventurer offered for hire.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brim {

// Throws std::runtime_error for a name that is not on the list or words that do not fit it.
void OpenMenuForScript(std::string_view inName, std::span<const std::string> inWords);
std::vector<std::string> ScriptMenuNames();

}  // namespace brim
