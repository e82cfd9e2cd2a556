/*
 * Builds the card of advanced options and stores what the player chose, in two ways. The rows are
 * filled from the file in play or the device settings when the card is built, and read back when
 * the menu withdraws. The display group, built on a desktop, waits for its own Apply button, which
 * changes the window and saves to disk at once. The hooks in display stand between this menu and
 * the real window; BuildDisplayGroup runs within Awake, so a hook set later has no part in the
 * values first shown.
 */
#include "menus/options/UIMenuOptionsAdvanced.h"

#include <algorithm>

#include "core/context/GameContext.h"
#include "core/ids/Option.h"
#include "core/locale/Locale.h"
#include "core/util/Links.h"
#include "core/util/OutsideAddresses.h"
#include "engine/app/App.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "menus/options/UIMenuOptions.h"
#include "persistence/save/SaveFile.h"
#include "persistence/save/SaveManager.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/system/UISystem.h"
#include "ui/widgets/UICheckbox.h"
#include "ui/widgets/UISelectionBox.h"

namespace brim {

namespace {

// The boxes carry these numbers as text, which is why values are compared through std::to_string
// and read back with std::stoi.
constexpr int ON_OFF[] = {static_cast<int>(OptionValue::ON), static_cast<int>(OptionValue::OFF)};
constexpr int YES_NO[] = {static_cast<int>(OptionValue::YES), static_cast<int>(OptionValue::NO)};

std::string ResolutionLabel(std::pair<int, int> inSize) {
    return std::to_string(inSize.first) + " x " + std::to_string(inSize.second);
}

}  // namespace

// The display's own size ends the list in either case: a 2560 x 1440 display is added as a fourth
// entry, while 1920 x 1080 is already the third and is not added twice.
std::vector<std::pair<int, int>> UIMenuOptionsAdvanced::AllowedResolutions(std::pair<int, int> inDisplay) {
    std::vector<std::pair<int, int>> sizes = {{660, 371}, {1280, 720}, {1920, 1080}};
    if (inDisplay != std::pair<int, int>{1920, 1080}) sizes.push_back(inDisplay);
    return sizes;
}

std::string UIMenuOptionsAdvanced::IssueReportUrl(const std::string& inPlayerId, const std::string& inVersion) {
    const std::string& form = OutsideAddresses::Get().issueForm;
    if (form.empty()) return {};  // no form in this build: the button says the page is unavailable
    // Both values are percent-encoded, so that a space or an "&" within them cannot be taken for
    // part of the query's structure.
    return form + "?" + FIELD_PLAYER + "=" + PercentEncode(inPlayerId) + "&" + FIELD_VERSION + "=" +
           PercentEncode(inVersion);
}

void UIMenuOptionsAdvanced::Awake() {
    UIManager::Awake();
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    Locale& locale = *GameServices::Get().locale;
    AddBacking(0.6f);
    AllowBackingToClose();
    AddCloseButton();
    builder.AddPanelTo(gameObject, 6, 0, 0, 660 * 0.75f, 371 * 0.85f);

    SaveFile* file = GameServices::CurrentFile();
    // Adds a label with its box and selects the stored value. Without a file in play, or with no
    // option named, the box is left at its initial choice, and the caller may set it. It captures
    // locals by reference, so it must not outlive Awake.
    auto row = [&](const char* inLabel, const char* inName, float inY, std::span<const int> inValues,
                   std::optional<Option> inOption) {
        UIText& label = builder.AddTextBoxTo(gameObject, {.x = -217, .y = inY, .width = 275, .height = 20, .size = 20});
        label.SetText(locale.Get(inLabel));
        UIBuilder::AllowAutosize(label);
        UISelectionBox& box = builder.AddSelectionBoxTo(gameObject, 135, inY + 8);
        box.gameObject.SetName(inName);
        box.SetDataAndLabelsFromOptionIds(inValues);
        if (file && inOption) box.SetCurLabelByData(std::to_string(file->GetOption(*inOption)));
        return &box;
    };
    lowPower = row("LOW_POWER_MODE", "Slct Low Power", 98, ON_OFF, Option::LOW_POWER_MODE);
    // Connected after the row has taken its stored value, so a file with the mode already on does
    // not bring up the dialog when the menu opens.
    connections += lowPower->EChanged.Connect([](UISelectionBox& inBox) {
        if (inBox.curData() == std::to_string(static_cast<int>(OptionValue::ON)))
            GameServices::Get().uiSystem->RequestOkDialogWithLocaleId("DIALOG_LOW_POWER_MODE");
    });
    pauseForBoss = row("PAUSE_AC_FOR_BOSS_DIALOGUES", "Slct Pause For Boss", 71, YES_NO,
                       Option::PAUSE_AUTOCOMBAT_FOR_BOSS_DIALOGUES);
    autoAlwaysOn =
        row("AUTOCOMBAT_ALWAYS_STARTS_ON", "Slct Auto Always On", 44, YES_NO, Option::AUTOCOMBAT_ALWAYS_STARTS_ON);
    // The two platform rows share the place at y 17, and at most one of them is built.
    // StoreOptions therefore tests both pointers before reading.
    if (GameContext::isDesktop) {
        // No option is passed, because this choice belongs to the device and not to the file; it
        // is read from the save manager below, and counts as NO without one.
        runInBackground = row("RUN_IN_BACKGROUND", "Slct Run In Background", 17, YES_NO, std::nullopt);
        SaveManager* saves = GameServices::Get().saveManager;
        const bool on = saves && saves->GetRunInBackground();
        runInBackground->SetCurLabelByData(std::to_string(static_cast<int>(on ? OptionValue::YES : OptionValue::NO)));
        BuildDisplayGroup();
    } else if (GameContext::isMobile) {
        screenSleep = row("ALLOW_SCREEN_SLEEP", "Slct Screen Sleep", 17, YES_NO, Option::ALLOW_SCREEN_SLEEP);
    }

    TextButton report = builder.AddTextButtonTo(gameObject, locale.Get("REPORT_ISSUE"),
                                                {.x = -111, .y = -120, .width = 200, .height = 35, .size = 25});
    report.sceneObject->SetName("Btn Report Issue");
    connections += report.button->onClick.Connect([this] { ClickBtnReportIssue(); });
}

void UIMenuOptionsAdvanced::BuildDisplayGroup() {
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    Locale& locale = *GameServices::Get().locale;
    SaveManager* saves = GameServices::Get().saveManager;
    const auto preferred = saves ? saves->GetPreferredResolution() : std::pair<float, float>{1280, 720};
    // The real window size comes first, then the stored preference, and 1280 x 720 if there is no
    // save manager either.
    const std::pair<int, int> window =
        display.windowSize ? display.windowSize()
                           : std::pair<int, int>{static_cast<int>(preferred.first), static_cast<int>(preferred.second)};
    const std::pair<int, int> screen = display.displaySize ? display.displaySize() : std::pair<int, int>{1920, 1080};

    UIText& label = builder.AddTextBoxTo(
        gameObject, {.x = -211, .y = -75, .width = 120, .height = 20, .size = 20, .align = TextAlignment::Left});
    label.SetText(locale.Get("DISPLAY"));
    UIBuilder::AllowAutosize(label);
    resolutions = AllowedResolutions(screen);
    // A window the player sized by hand (a 21:9 strip, a tall 4:3) is on no list: it is offered too, in
    // its place by size, and stands selected, so that the box shows the window as it is and "Apply" with
    // nothing changed leaves it so.
    const bool listed = std::find(resolutions.begin(), resolutions.end(), window) != resolutions.end();
    if (window.first > 0 && window.second > 0 && !listed) {
        const auto area = [](const std::pair<int, int>& inSize) {
            return static_cast<long>(inSize.first) * inSize.second;
        };
        // The window goes before the first entry of larger area, or at the end if none is larger.
        // A 1720 x 720 window has 1,238,400 pixels and so lands between 1280 x 720 (921,600) and
        // 1920 x 1080 (2,073,600).
        const auto after = std::find_if(resolutions.begin(), resolutions.end(),
                                        [&](const std::pair<int, int>& inSize) { return area(inSize) > area(window); });
        resolutions.insert(after, window);
    }
    std::vector<std::string> labels;
    // Labels are made after the insertion and in the same order, so a label's index in the box is
    // also its index in resolutions. ClickBtnApply relies on this.
    for (const auto& size : resolutions) labels.push_back(ResolutionLabel(size));
    resolution = &builder.AddSelectionBoxTo(gameObject, -50, -65);
    resolution->gameObject.SetName("Slct Resolution");
    resolution->SetArrowSpacing(55);
    resolution->SetLabels(labels);
    resolution->AllowLabelAutosize();
    for (std::size_t i = 0; i < resolutions.size(); ++i)
        if (resolutions[i] == window) resolution->SetCurLabelByIndex(static_cast<int>(i));

    fullscreen = &builder.AddCheckboxTo(gameObject, TextId{"FULLSCREEN"}, 45, -50);
    fullscreen->SetTextArea(100, 16);
    // The window's actual state wins over the stored one. With neither a hook nor a save manager
    // the box starts unchecked.
    fullscreen->SetCheck(display.isFullscreen ? display.isFullscreen() : saves && saves->GetPreferredFullscreen());
    vsync = &builder.AddCheckboxTo(gameObject, TextId{"VSYNC"}, 45, -74);
    vsync->SetTextArea(100, 16);
    // The stored setting says "disabled", hence the negation; with neither a hook nor a save
    // manager vsync shows as on.
    vsync->SetCheck(display.vsyncIsOn ? display.vsyncIsOn() : !(saves && saves->GetPreferredDisableVysnc()));
    TextButton apply = builder.AddTextButtonTo(gameObject, locale.Get("APPLY"),
                                               {.x = 195, .y = -65, .width = 60, .height = 30, .size = 25});
    apply.sceneObject->SetName("Btn Apply");
    connections += apply.button->onClick.Connect([this] { ClickBtnApply(); });
}

// The list and both checkboxes are built together, so a missing list means that there is no
// display group to apply.
void UIMenuOptionsAdvanced::ClickBtnApply() {
    if (!resolution) return;
    std::pair<int, int> size = resolutions.at(static_cast<std::size_t>(resolution->curLabelIndex()));
    if (fullscreen->isChecked()) {
        // Full screen is the display's own size, whatever the list showed.
        size = resolutions.back();
        if (display.displaySize) size = display.displaySize();
        // Moves the list to the size really used. With 1280 x 720 selected and full screen checked
        // on a 2560 x 1440 display, the box changes to 2560 x 1440, and that size is also what
        // gets applied and stored.
        for (std::size_t i = 0; i < resolutions.size(); ++i)
            if (resolutions[i] == size) resolution->SetCurLabelByIndex(static_cast<int>(i));
    }
    if (display.apply) display.apply(size.first, size.second, fullscreen->isChecked(), vsync->isChecked());
    if (SaveManager* saves = GameServices::Get().saveManager) {
        // Turned round again for storing: a checked box is saved as "not disabled".
        saves->SetPreferredDisableVysnc(!vsync->isChecked());
        saves->SetPreferredResolution(size.first, size.second);
        saves->SetPreferredFullscreen(fullscreen->isChecked());
        saves->SaveGameData();
    }
}

void UIMenuOptionsAdvanced::ClickBtnReportIssue() {
    // The hook may be unset or return nothing, for instance without a known player; the report
    // then carries "n/a" in place of an id.
    std::string player = backendPlayerId ? backendPlayerId() : std::string();
    if (player.empty()) player = "n/a";
    std::string version;
    // A version that cannot be given must not stop the report: a logic_error is replaced by "-",
    // while other exceptions pass through.
    try {
        version = GameContext::VERSION().ToFormattedString(true, GameServices::Get().locale);
    } catch (const std::logic_error&) {
        version = "-";
    }
    // Goes through the options menu's OpenUrl, which answers an empty address with a dialog and
    // refuses what is not a web page.
    UIMenuOptions::OpenUrl(IssueReportUrl(player, version));
}

// Copies the boxes back to where their values live. Options of the file are skipped when no file
// is in play, but the run-in-background choice is still stored, as it belongs to the device.
void UIMenuOptionsAdvanced::StoreOptions() {
    if (SaveFile* file = GameServices::CurrentFile()) {
        file->SetOption(Option::PAUSE_AUTOCOMBAT_FOR_BOSS_DIALOGUES, std::stoi(pauseForBoss->curData()));
        file->SetOption(Option::AUTOCOMBAT_ALWAYS_STARTS_ON, std::stoi(autoAlwaysOn->curData()));
        if (screenSleep) file->SetOption(Option::ALLOW_SCREEN_SLEEP, std::stoi(screenSleep->curData()));
    }
    if (runInBackground) {
        const bool run = runInBackground->curData() == std::to_string(static_cast<int>(OptionValue::YES));
        if (SaveManager* saves = GameServices::Get().saveManager) saves->SetRunInBackground(run);
        // The running app is told as well, so the choice holds from now on and not just from the
        // next start.
        if (App* app = GameServices::Get().app) app->SetRunInBackground(run);
    }
    if (SaveFile* file = GameServices::CurrentFile())
        file->SetOption(Option::LOW_POWER_MODE, std::stoi(lowPower->curData()));
}

// The options are stored before the base class begins closing, while the boxes can still be read.
// The guard keeps a repeated call from storing twice. UIMenuOptions also calls this when the story
// takes the pointer away, so choices made up to then are kept.
void UIMenuOptionsAdvanced::Withdraw() {
    if (withdrawRequested) return;
    StoreOptions();
    UIManager::Withdraw();
}

}  // namespace brim
