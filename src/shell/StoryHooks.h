#pragma once
// Joins the story director and the quest keeper to the screens they steer but cannot include: the shop,
// the structure services, the item and party menus. Called with the other menu hooks.

namespace brim {

void ConnectStoryHooks();
void DisconnectStoryHooks();

}  // namespace brim
