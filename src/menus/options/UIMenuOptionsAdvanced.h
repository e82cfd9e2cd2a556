#pragma once
// UIMenuOptionsAdvanced: opens over the options. The file's low power mode and automatic-battle options,
// and what depends on the platform: on desktops keeping the game running in the background and the
// display (resolution, full screen, vertical sync, applied by "Apply" and kept as the next start's
// preference), on phones letting the screen sleep. It also opens the outside issue form, its fields
// percent-encoded so that a player id or a version can never break out of its field.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/system/UIManager.h"

namespace brim {

class UICheckbox;
class UISelectionBox;

// The window as the shell sees it; the advanced options ask and tell through this.
struct DisplayControl {
    std::function<std::pair<int, int>()> windowSize;
    std::function<std::pair<int, int>()> displaySize;
    std::function<bool()> isFullscreen;
    std::function<bool()> vsyncIsOn;
    std::function<void(int inWidth, int inHeight, bool inFullscreen, bool inVsync)> apply;
};

class UIMenuOptionsAdvanced : public UIManager {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuOptionsAdvanced";
    static constexpr const char* FIELD_PLAYER = "player";
    static constexpr const char* FIELD_VERSION = "version";

    static inline DisplayControl display;
    // The player's id at the game backend while logged in; none or empty reads "n/a".
    static inline std::function<std::string()> backendPlayerId;

    // 660x371, 1280x720, 1920x1080, then the display's own size unless it is 1920x1080.
    static std::vector<std::pair<int, int>> AllowedResolutions(std::pair<int, int> inDisplay);
    // The issue form with the player and version filled in; empty when this build names no form.
    static std::string IssueReportUrl(const std::string& inPlayerId, const std::string& inVersion);

    void ClickBtnApply();
    void ClickBtnReportIssue();
    void Withdraw() override;

    UISelectionBox& slctLowPowerMode() const { return *lowPower; }
    UISelectionBox& slctPauseACForBossDialogue() const { return *pauseForBoss; }
    UISelectionBox& slctACAlwaysStartsOn() const { return *autoAlwaysOn; }
    UISelectionBox* slctRunInBackground() const { return runInBackground; }
    UISelectionBox* slctAllowScreenSleep() const { return screenSleep; }
    UISelectionBox* slctResolution() const { return resolution; }
    UICheckbox* chkFullscreen() const { return fullscreen; }
    UICheckbox* chkVsync() const { return vsync; }
    const std::vector<std::pair<int, int>>& allowedResolutions() const { return resolutions; }

protected:
    void Awake() override;

private:
    void BuildDisplayGroup();
    void StoreOptions();

    UISelectionBox* lowPower = nullptr;
    UISelectionBox* pauseForBoss = nullptr;
    UISelectionBox* autoAlwaysOn = nullptr;
    UISelectionBox* runInBackground = nullptr;
    UISelectionBox* screenSleep = nullptr;
    UISelectionBox* resolution = nullptr;
    UICheckbox* fullscreen = nullptr;
    UICheckbox* vsync = nullptr;
    std::vector<std::pair<int, int>> resolutions;
};

}  // namespace brim
