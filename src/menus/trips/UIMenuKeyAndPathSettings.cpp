/*
 * Builds a settings screen from the current file's key and path record, then copies the widgets
 * back into that record when the menu is cleaned up. Awake takes a share of the record and sets
 * each widget from it; between then and Cleanup no code here writes to the record, so the widgets
 * alone hold the player's edits. The path checkboxes are tied to their results by index only, with
 * PATH_BOXES here and KEY_PATHS in the header walked in step. Percentages sit in the selection
 * boxes as strings of digits and become ints again in Cleanup.
 */
#include "menus/trips/UIMenuKeyAndPathSettings.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "core/context/GameContext.h"
#include "core/locale/Locale.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "persistence/save/SaveFile.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/widgets/UICheckbox.h"
#include "ui/widgets/UISelectionBox.h"

namespace brim {

namespace {

constexpr float LEFT = -235;
constexpr float BOX_X = 165;
// The middle of the dark strip. The path boxes and their caption are offsets from it and move with
// it: at -32 the lower row lies at -54 and the warp at -16.
constexpr float STRIP_Y = -32;

// The table of these must keep the order of KEY_PATHS. Awake ticks box i from PATH_BOXES[i].path,
// but Cleanup and chkAllowPath take box i to mean KEY_PATHS[i], so a swapped entry would store one
// path's tick under another.
struct PathBox {
    AltPathResult path;
    const char* labelId;
    const char* name;  // the same in every language, for scripts to click by
    float x, y;
};
// Heal, treasure and mine shaft in a row; the warp above the mine shaft.
constexpr PathBox PATH_BOXES[] = {
    {.path = AltPathResult::HEAL, .labelId = "HEAL", .name = "Checkbox Healing Spring", .x = LEFT, .y = STRIP_Y - 22},
    {.path = AltPathResult::BONUS_TREASURE,
     .labelId = "BONUS_TREASURE",
     .name = "Checkbox Loose Treasure",
     .x = -70,
     .y = STRIP_Y - 22},
    {.path = AltPathResult::MINE_SHAFT,
     .labelId = "MINE_SHAFT",
     .name = "Checkbox Mine Shaft",
     .x = 90,
     .y = STRIP_Y - 22},
    {.path = AltPathResult::WARP, .labelId = "WARP", .name = "Checkbox Warp", .x = 90, .y = STRIP_Y + 16},
};

Locale& Texts() { return *GameServices::Get().locale; }

// Reads the data string, not the label: "25" rather than "25%". AddPercentRow fills the data with
// std::to_string, so std::stoi finds a number to parse.
int DataOf(const UISelectionBox& inBox) { return std::stoi(inBox.curData()); }

}  // namespace

void UIMenuKeyAndPathSettings::Awake() {
    UIManager::Awake();
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    AddTitle("MENU_KEY_AND_PATH_SETTINGS_TITLE", false, -271, 142);
    AddBacking(0.8f);
    AddCloseButton();
    builder.AddPanelTo(gameObject, 0, 0, GameContext::NATIVE_WIDTH * 0.8f, GameContext::NATIVE_HEIGHT * 0.75f);
    builder.AddBlackPanelTo(gameObject, 0, STRIP_Y, 495, 87, 0.25f);

    std::shared_ptr<SaveFile> file = GameServices::SharedCurrentFile();
    if (!file || !file->keyAndPathSettings) throw std::logic_error("the key and path settings need a file in play");
    // This is the file's own record, not a copy, and the shared pointer keeps it alive until
    // Cleanup has written to it.
    pathSettings = file->keyAndPathSettings;
    const AutoKeyAndPathSettings& record = *pathSettings;

    saveKeys = &builder.AddCheckboxTo(gameObject, TextId{"SAVE_KEYS_FOR_HEALING_2"}, LEFT, 108);
    saveKeys->SetTextArea(420, 16);
    saveKeys->SetCheck(record.saveKeysForHealing);

    // Step and count keep their defaults of 5 and 20, so the row runs from 5% to 5 + 19 * 5 =
    // 100%, and 0% cannot be chosen.
    hpPercent = &AddPercentRow({.name = "Slct Heal HP Percent",
                                .labelId = "HEAL_AT_HP_PERCENT",
                                .y = 78,
                                .from = 5,
                                .value = record.teamHPHealPercent});
    mpPercent = &AddPercentRow({.name = "Slct Heal MP Percent",
                                .labelId = "HEAL_AT_MP_PERCENT",
                                .y = 48,
                                .from = 5,
                                .value = record.teamMPHealPercent});

    UIText& allow = builder.AddTextBoxTo(
        gameObject,
        {.x = LEFT - 8, .y = STRIP_Y + 8, .width = 200, .height = 18, .size = 20, .align = TextAlignment::Left});
    allow.SetText(Texts().Get("ALLOW_KEYS_FOR"));
    for (std::size_t i = 0; i < KEY_PATHS.size(); ++i) {
        const PathBox& each = PATH_BOXES[i];
        allowPath[i] = &builder.AddCheckboxTo(gameObject, Texts().Get(each.labelId), each.x, each.y);
        allowPath[i]->gameObject.SetName(each.name);
        allowPath[i]->SetTextArea(130, 16);
        allowPath[i]->SetCheck(record.IsAllowedPath(each.path));
    }

    // From the default 0 in five steps of 25: 0, 25, 50, 75 and 100%.
    unknownChance = &AddPercentRow({.name = "Slct Chance Unknown Path",
                                    .labelId = "CHANCE_PATH_IF_NO_KEY",
                                    .y = -105,
                                    .labelSize = 19,
                                    .step = 25,
                                    .count = 5,
                                    .value = record.percentageChanceToPickUnknownPath});
}

UISelectionBox& UIMenuKeyAndPathSettings::AddPercentRow(const PercentRowOptions& inRow) {
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    UIText& label = builder.AddTextBoxTo(gameObject, {.x = LEFT - 8,
                                                      .y = inRow.y - 9,
                                                      .width = 300,
                                                      .height = 18,
                                                      .size = inRow.labelSize,
                                                      .align = TextAlignment::Left});
    label.SetText(Texts().Get(inRow.labelId));
    UIBuilder::AllowAutosize(label);
    UISelectionBox& box = builder.AddSelectionBoxTo(gameObject, BOX_X, inRow.y);
    box.gameObject.SetName(inRow.name);
    // Filled in step, so that entry i of both lists stands for the same value and the row picked
    // by its label can be read back as a number.
    std::vector<std::string> labels, data;
    for (int i = 0; i < inRow.count; ++i) {
        const int value = inRow.from + i * inRow.step;
        labels.push_back(std::to_string(value) + "%");
        data.push_back(std::to_string(value));
    }
    box.SetLabels(std::move(labels));
    box.SetLabelDataValues(std::move(data));
    box.SetArrowSpacing(50);
    box.SetCurLabelByData(std::to_string(inRow.value));  // a value off the list leaves the first shown
    return box;
}

// The position found in KEY_PATHS is also the checkbox's position in allowPath. A result outside
// those four has no checkbox and throws.
UICheckbox& UIMenuKeyAndPathSettings::chkAllowPath(AltPathResult inPath) const {
    for (std::size_t i = 0; i < KEY_PATHS.size(); ++i)
        if (KEY_PATHS[i] == inPath) return *allowPath[i];
    throw std::invalid_argument("no key may be spent on that path");
}

void UIMenuKeyAndPathSettings::Cleanup() {
    // Writes nothing if Awake stopped before it had the record and the first checkbox, or if an
    // earlier Cleanup has already let the record go.
    if (pathSettings && saveKeys) {
        AutoKeyAndPathSettings& record = *pathSettings;
        record.saveKeysForHealing = saveKeys->isChecked();
        record.teamHPHealPercent = DataOf(*hpPercent);
        record.teamMPHealPercent = DataOf(*mpPercent);
        std::vector<AltPathResult> allowed;
        for (std::size_t i = 0; i < KEY_PATHS.size(); ++i)
            if (allowPath[i]->isChecked()) allowed.push_back(KEY_PATHS[i]);
        // Hands over the whole list at once, in KEY_PATHS order; with no box ticked it is empty.
        record.SetAllowedPaths(allowed);
        record.percentageChanceToPickUnknownPath = DataOf(*unknownChance);
    }
    // Released only after the last value is written, which also makes a second Cleanup leave the
    // record alone.
    pathSettings.reset();
    UIManager::Cleanup();
}

}  // namespace brim
