#pragma once
// The few places where a screen needs the running game's own hand: quitting from the title, opening a
// link, the faces of every script for the language menu, the item pictures' materials, the loot tooltip a
// tapped icon opens, and the title menu over the title scene. The shell connects them once the root object
// is made and lets go at the end.

namespace brim {

class Main;

void ConnectMenuHooks(Main& inRoot);
void DisconnectMenuHooks();

}  // namespace brim
