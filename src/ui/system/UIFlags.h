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
constexpr int HidesCurrencyDisplay = 512;  // the currency strip is out of sight while it is on top
}  // namespace UIFlags

}  // namespace brim
