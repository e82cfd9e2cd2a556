#pragma once
// The bits a menu sets to tell the menu system how to treat it.

namespace brim {

namespace UIFlags {
constexpr int PresentsOnStart = 1;  // presents itself on its first frame
constexpr int AllowsCursorFreeRoam = 2;
constexpr int StealsUIFocus = 4;
constexpr int DestroyOnWithdrawal = 8;  // every requested menu: withdrawn means gone
constexpr int AcceptsDiscreteControllerInput = 16;
constexpr int PresentationCanBeSkipped = 32;  // takes input while its presentation still plays
constexpr int DontTreatAsMenu = 64;           // no menu events, never the top menu
constexpr int ShowCurrencyDisplay = 128;      // the currency strip stands above it while it is on top
constexpr int PreventCurrencyDisplayClick = 256;
// While another menu stands over it, its widgets step back out of sight (its backing stays), so that what
// lies over it is not framed by its title, columns and buttons.
constexpr int StepsBackUnderMenus = 512;
// While it is open, every menu beneath it (not the overlays that are no menus) steps back in the same way,
// flagged or not: a screen that stands over the middle of the books it is opened from.
constexpr int SendsMenusBeneathBack = 1024;
constexpr int HidesCurrencyDisplay = 2048;  // the currency strip is out of sight while it is on top
}  // namespace UIFlags

}  // namespace brim
