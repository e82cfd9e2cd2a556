#pragma once
// Where the screen interface stacks, bottom to top: room overlays, the HUD, the backing bridge, the menus
// (re-sorted in steps of ten inside their range), the tutorial pointer, the shared boxes, the full load
// screen and the notification layer.

namespace brim::UIRenderOrder {

constexpr int ROOM_OVERLAY = 249;
constexpr int HUD = 250;
constexpr int MENU_MIN = 300;
constexpr int MENU_MAX = 400;
constexpr int BACKING_BRIDGE = MENU_MIN - 1;
constexpr int MENU_STEP = 10;
constexpr int TUTORIAL_ARROW = 450;
constexpr int DIALOG_BOX = 500;
constexpr int LOAD_SCREEN = 2100;
constexpr int NOTIFICATIONS = 10000;

}  // namespace brim::UIRenderOrder
