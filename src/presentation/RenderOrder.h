#pragma once
// The one table of drawing orders. Sprites, world text and canvases share the default sorting layer, so a
// single integer decides what covers what; this table fixes those integers for the whole game. Views place
// their own objects at a constant of the table or at a fixed offset from one (a story prop at
// ADVENTURE_CHARACTER_RANGE.max + 5, an effect above every menu at MENU_RANGE.max + 1).
//
// Some neighbours are deliberate: town structures (5) sit just under the shadows of the townsfolk (6),
// and the tavern floor shares -10000 with the dungeon backdrop, the notifications 10000 with the tavern
// foreground and the character marker. They never share a screen.

#include "model/characters/CharacterData.h"

namespace brim {

class RenderOrder {
public:
    RenderOrder() = delete;

    static constexpr int BLACK_COVER = 200;  // the fade cover while it must stay under menus and HUD
    static constexpr int HUD = 250;
    static inline const Range MENU_RANGE{300, 400};  // menus without a fixed order, handed out in steps of 10
    static constexpr int TUTORIAL_ARROW = 450;
    static constexpr int DIALOG_BOX = 500;
    static constexpr int LOAD_SCREEN = 2100;
    static constexpr int NOTIFICATIONS = 10000;
    static constexpr int UI_BLACK_COVER = 15000;  // the fade cover while it must hide the interface too
    static constexpr int CURSOR = 20000;

    static constexpr int TOWN_BG = -20000;
    static constexpr int TOWN_DUNGEON = -19000;
    static constexpr int TOWN_TREELINE = -18000;
    static constexpr int TOWN_CHARACTER_SHADOWS = 6;
    static constexpr int TOWN_STRUCTURES = 5;
    static constexpr int TOWN_CHARACTER = 30;

    static constexpr int TAVERN_FLOOR = -10000;
    static constexpr int TAVERN_WALL = -9900;
    static constexpr int TAVERN_ACCESSORIES_1 = -9800;
    static constexpr int TAVERN_OWNER = -9500;
    static constexpr int TAVERN_ACCESSORIES_2 = -9300;
    static constexpr int TAVERN_COUNTER = -9000;
    static constexpr int TAVERN_ACCESSORIES_3 = -8900;
    static constexpr int TAVERN_STOOLS = -8500;
    static constexpr int TAVERN_CHARACTER_SHADOWS = 1;
    static inline const Range TAVERN_CHARACTER_RANGE{10, 5000};  // patrons, tables and the stables' pets
    static constexpr int TAVERN_FOREGROUND = 10000;

    static constexpr int ADVENTURE_BG = -10000;
    static constexpr int ADVENTURE_CHARACTER_SHADOWS = -9000;
    static constexpr int FX_BACK = -2000;  // effects behind the characters
    static inline const Range ADVENTURE_CHARACTER_RANGE{0, 5000};
    static inline const int ADVENTURE_PET = 5100;  // above every battle character, below the stat containers
    static constexpr int ADVENTURE_STAT_CONTAINERS = 5500;
    static constexpr int FX_FRONT = 6000;  // every sprite effect and floating battle text by default
    static constexpr int ADVENTURE_CHARACTER_MARKER = 10000;
};

}  // namespace brim
