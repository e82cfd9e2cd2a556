#pragma once
// UIMenuOptions: the options of the town and the dungeon. Three device-wide volumes (written to the
// device settings as they move, and to disk when the menu closes, so a change survives the window being
// closed), two options of the file in play (flash effects and auto-equip, stored when the menu closes or
// an exit is confirmed), the way to the advanced options, three outside links, and the way out: to the
// title from the town, back to town from a trip. While a dialog stands over the card (the question
// whether to leave, a page this build cannot open) the card steps back out of sight, so that its larger
// frame does not show round the dialog's edges; it is back as it was once the dialog is answered.

#include <functional>
#include <string>

#include "ui/builder/TextButton.h"
#include "ui/system/UIManager.h"

namespace brim {

class Slider;
class UISelectionBox;

class UIMenuOptions : public UIManager {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuOptions";
    // The story segment after which the scripted first trip may be left.
    static constexpr int FIRST_TRIP_SEGMENT = 50;

    // Adds the exit button for "TOWN" or "DUNGEON"; only the first call counts.
    void SetupForModule(const std::string& inId);
    // A slider value as stored: the nearest whole number, halves to the even one.
    static int RoundVolume(float inValue);

    void Withdraw() override;
    // True while the story holds the pointer to what lies outside this menu: its close button no longer
    // answers, and the back key waits for the story as well.
    bool CloseIsOutOfReach() const;
    // Writes the save data when a volume has moved since the last write: the window may be closed with
    // the menu still open, and the volumes are the device's, whatever state the file is in.
    void SaveVolumesIfMoved();

    Slider& sldGlobalVolume() const { return *globalVolume; }
    Slider& sldMusic() const { return *music; }
    Slider& sldSfx() const { return *sfx; }
    UISelectionBox& slctFlashEffects() const { return *flashEffects; }
    UISelectionBox& slctAutoEquip() const { return *autoEquip; }
    const TextButton& btnExit() const { return exit; }
    bool hasBeenSetupForSpecificModule() const { return setUp; }

    // How outside pages open: the device's URL opener unless something else is set (the driver, tests).
    static inline std::function<void(const std::string&)> openUrl;
    static void OpenUrl(const std::string& inUrl);

protected:
    void Awake() override;
    void Update() override;
    bool CoveredByMenus() const override;

private:
    void StoreOptions();
    void OnVolumeChanged(int inWhich, float inValue);

    Slider* globalVolume = nullptr;
    Slider* music = nullptr;
    Slider* sfx = nullptr;
    UISelectionBox* flashEffects = nullptr;
    UISelectionBox* autoEquip = nullptr;
    TextButton exit;
    bool setUp = false;
    bool volumesChanged = false;
};

}  // namespace brim
