/*
 * Draws a save file as a compact panel with its progress, currencies and play time, and reports
 * clicks on it. Awake builds the widgets that SetFile fills, and SetFile can be called again to
 * show another file. The whole frame acts as a button raising EClick, while the optional cog
 * passes the current file to openFileManagement.
 */
#include "menus/files/UIPanelFileInfo.h"

#include <fmt/format.h>

#include "core/ids/DungeonId.h"
#include "core/ids/GameStat.h"
#include "core/locale/Locale.h"
#include "core/util/NumberFormat.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "persistence/save/SaveFile.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/widgets/UIPanelCurrencyDisplay.h"

namespace brim {

void UIPanelFileInfo::Awake() {
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    UIImage& frame = builder.AddPanelTo(gameObject, 15, 0, 0, 290, 150);
    frame.gameObject.SetName("File Panel");
    mainInfo = &builder.AddTextBoxTo(gameObject, {.x = -110, .y = 20, .width = 220, .height = 30, .size = 30});
    mainInfo->gameObject.SetName("Txt Main Info");
    UIBuilder::AllowAutosize(*mainInfo);
    RectTransform& strip = builder.AddElementTo(gameObject, "Currency Display", -126, -22);
    currency = &strip.gameObject.AddComponent<UIPanelCurrencyDisplay>();
    currency->DisableClick();
    builder.AddImageTo(gameObject, "icon_clock", -100, -39, false);
    timeInfo = &builder.AddTextBoxTo(
        gameObject, {.x = -81, .y = -54, .width = 150, .height = 30, .size = 25, .align = TextAlignment::Left});
    timeInfo->gameObject.SetName("Txt Time Info");
    UIBuilder::AllowAutosize(*timeInfo);
    button = &builder.AddButtonComponentTo(frame.gameObject, true);
    connections += button->onClick.Connect([this] { EClick(*this); });
}

// Gives days, hours and minutes: 1565 is one day (1440) plus 125 minutes, hence "01:02:05". Two
// digits are a minimum, so 100 days or more simply print wider.
std::string UIPanelFileInfo::FormatPlayTime(std::uint64_t inMinutes) {
    return fmt::format("{:02}:{:02}:{:02}", inMinutes / 1440, (inMinutes % 1440) / 60, inMinutes % 60);
}

void UIPanelFileInfo::SetFile(std::shared_ptr<SaveFile> inFile) {
    file = std::move(inFile);
    // Done before the early return, so the currency strip is also told when the file is null or
    // new and does not keep the previous one.
    currency->SetTargetFile(file);
    Locale& locale = *GameServices::Get().locale;
    if (!file || file->IsNew()) {
        mainInfo->SetText(locale.Get("NEW_FILE"));
        timeInfo->SetText("-");
        return;
    }
    const std::string level =
        CommaFormatStringNumber(file->GetHighestLevelCompleted(DungeonId::CASTLE).ToString(), locale);
    mainInfo->SetText(locale.Get("DIMENSION_X", {std::to_string(file->GetCurDimension())}) + " | " +
                      locale.Get("LV_X", {level}));
    timeInfo->SetText(FormatPlayTime(file->GetGameStat(GameStat::MINUTES_PLAYED)));
}

void UIPanelFileInfo::AddSettingsButton() {
    // A repeated call keeps the existing cog instead of stacking another on it.
    if (settings) return;
    settings = &GameServices::Get().uiBuilder->AddImageButtonTo(gameObject, "btn_options", 161, 0);
    settings->gameObject.SetName("Btn File Settings");
    // The file is looked up at the click, so the cog follows later SetFile calls.
    connections += settings->onClick.Connect([this] {
        if (openFileManagement) openFileManagement(file);
    });
    // A cog that opens nothing would only puzzle: it shows once file management is there to open.
    settings->gameObject.SetActive(static_cast<bool>(openFileManagement));
}

void UIPanelFileInfo::Cleanup() {
    currency->Cleanup();
    // Lets go of the save file and of the click listeners, so a closed panel neither keeps the
    // file alive nor calls back into its owner.
    file.reset();
    EClick.DisconnectAll();
}

}  // namespace brim
