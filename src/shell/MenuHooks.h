#pragma once
// The few places where a screen needs the running game's own hand: quitting from the title, opening a
// link, the faces of every script for the language menu, the item pictures' materials, the loot tooltip a
// tapped icon opens, and the title menu over the title scene. The shell connects them once the root object
// is made and lets go at the end.
//
// A hook left empty opens nothing, silently, so the game does not trust the filling to memory: the list
// below names every hook the shell fills as it starts (these, the story's, the online ones and the
// window's), and a development build refuses to start with any of them empty.

#include <string_view>
#include <vector>

namespace brim {

class Main;

void ConnectMenuHooks(Main& inRoot);
void DisconnectMenuHooks();

// Whether the game may run with a hook of the list empty. An OPTIONAL hook is a service some builds lack
// (the adverts, on the platforms without them) or a stand-in of the tests, and its caller does without
// it; every other hook is filled from the game's start to its end.
enum class HookNeed { REQUIRED, OPTIONAL };

struct MenuHookState {
    std::string_view name;  // as written in code: "HudMenus::openParty"
    bool filled = false;
    HookNeed need = HookNeed::REQUIRED;
};
// Every hook of the list, in its order, and whether it is filled now.
std::vector<MenuHookState> MenuHookStates();
// The names of the empty REQUIRED ones, in the same order.
std::vector<std::string_view> MissingMenuHooks();
// Throws std::logic_error naming every empty hook; the game's start calls it in a development build.
void RequireMenuHooks();

}  // namespace brim
