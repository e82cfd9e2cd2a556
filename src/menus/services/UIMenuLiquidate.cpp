/*
 * Shows four keep amounts and a tick box filled from the file's options, and writes them back once
 * as the menu goes away. In between, the text in the fields is the working copy: the two buttons
 * rewrite it and leaving a field repairs it. ParseWholeNumber decides what counts as a number,
 * both for the repair and for the saving. KEEP_AMOUNTS and inputs share one index, so a field
 * finds its option by position.
 */
#include "menus/services/UIMenuLiquidate.h"

#include <charconv>

#include "core/context/GameContext.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/InputField.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "menus/items/ItemMenuServices.h"
#include "persistence/save/SaveFile.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/widgets/UICheckbox.h"

namespace brim {

namespace {

int DefaultOf(Option inOption) { return defaultOptions.at(static_cast<std::size_t>(inOption)); }

}  // namespace

// Blanks and one plus are taken off by hand because std::from_chars accepts neither; a minus it
// reads itself. The check on end makes the whole text count: " +12 " gives 12, while "12a" stops
// at the a and gives nothing. Empty text, a lone plus and a value too large for int give nothing
// as well.
std::optional<int> UIMenuLiquidate::ParseWholeNumber(std::string_view inText) {
    while (!inText.empty() && (inText.front() == ' ' || inText.front() == '\t')) inText.remove_prefix(1);
    while (!inText.empty() && (inText.back() == ' ' || inText.back() == '\t')) inText.remove_suffix(1);
    if (!inText.empty() && inText.front() == '+') inText.remove_prefix(1);
    if (inText.empty()) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(inText.data(), inText.data() + inText.size(), value);
    if (error != std::errc() || end != inText.data() + inText.size()) return std::nullopt;
    return value;
}

void UIMenuLiquidate::Awake() {
    UIManager::Awake();
    UIBuilder& builder = ItemMenus::Builder();
    AddTitle("MENU_LIQUIDATE_TITLE", false, -290, 142);
    AddBacking(0.6f);
    AddCloseButton();
    builder.AddPanelTo(gameObject, 0, 0, GameContext::NATIVE_WIDTH * 0.9f, GameContext::NATIVE_HEIGHT * 0.7f);

    UIText& explanation =
        builder.AddTextBoxTo(gameObject, {.x = -250, .y = 70, .width = 500, .height = 30, .size = 24});
    explanation.gameObject.SetName("Txt Explanation");
    UIBuilder::AllowAutosize(explanation);
    explanation.SetText(ItemMenus::Text("LIQUIDATE_EXPLANATION"));

    const SaveFile& file = ItemMenus::File();
    // The places run down the left column, then down the right: index 1, the resources, sits under
    // the accessories. A further keep amount needs a place here and a longer inputs array, as the
    // loop runs to KEEP_AMOUNTS.size().
    constexpr std::array<glm::vec2, 4> places = {{{-240, 30}, {-240, -15}, {35, 30}, {35, -15}}};
    for (std::size_t i = 0; i < KEEP_AMOUNTS.size(); ++i) {
        const KeepAmount& keep = KEEP_AMOUNTS[i];
        InputField& field = builder.AddTextInputTo(gameObject, places[i].x, places[i].y, 65, 40, 26);
        field.gameObject.SetName(keep.name);
        field.SetCharacterLimit(static_cast<std::size_t>(keep.characterLimit));
        field.SetText(std::to_string(file.GetOption(keep.option)));
        fieldConnections += field.onEndEdit.Connect([this](const std::string&) { OnAnyLiquidateValueDeselected(); });
        inputs[i] = &field;
        UIText& label = builder.AddTextBoxTo(gameObject, {.x = places[i].x + 35,
                                                          .y = places[i].y - 15,
                                                          .width = 200,
                                                          .height = 30,
                                                          .size = 20,
                                                          .align = TextAlignment::Left});
        UIBuilder::AllowAutosize(label);
        label.SetText(ItemMenus::Text(keep.labelId));
    }

    TextButton defaults = builder.AddTextButtonTo(
        gameObject, ItemMenus::Text("LIQUIDATE_TO_DEFAULTS"),
        {.x = -234, .y = -90, .width = 85, .height = 30, .size = 22, .labelInset = TextButtonOptions::CLEAR_OF_RIM});
    defaults.sceneObject->SetName("Btn Defaults");
    connections += defaults.button->onClick.Connect([this] { ClickBtnSetLiquidateToDefaults(); });
    TextButton zero = builder.AddTextButtonTo(
        gameObject, ItemMenus::Text("LIQUIDATE_TO_ZERO"),
        {.x = -144, .y = -90, .width = 85, .height = 30, .size = 22, .labelInset = TextButtonOptions::CLEAR_OF_RIM});
    zero.sceneObject->SetName("Btn Zero");
    connections += zero.button->onClick.Connect([this] { ClickBtnSetLiquidateToZero(); });

    confirmation = &builder.AddCheckboxTo(gameObject, TextId{"LIQUIDATE_SHOW_CONFIRMATION"}, 68, -91);
    confirmation->gameObject.SetName("Chk Confirmation");
    confirmation->SetCheck(file.GetOption(Option::SHOW_CONFIRMATION_BEFORE_LIQUIDATING) ==
                           static_cast<int>(OptionValue::YES));
}

void UIMenuLiquidate::ClickBtnSetLiquidateToDefaults() {
    // Only the fields' text changes here; the options follow when the menu closes.
    for (std::size_t i = 0; i < KEEP_AMOUNTS.size(); ++i)
        inputs[i]->SetText(std::to_string(DefaultOf(KEEP_AMOUNTS[i].option)));
}

void UIMenuLiquidate::ClickBtnSetLiquidateToZero() {
    for (InputField* field : inputs) field->SetText("0");
}

void UIMenuLiquidate::OnAnyLiquidateValueDeselected() {
    // Text that parses is left as typed, so " 7" keeps its blank until the saving reads it as 7.
    for (std::size_t i = 0; i < KEEP_AMOUNTS.size(); ++i)
        if (!ParseWholeNumber(inputs[i]->Text())) inputs[i]->SetText(std::to_string(DefaultOf(KEEP_AMOUNTS[i].option)));
}

void UIMenuLiquidate::SaveLiquidateValues() {
    // With no file in play nothing is stored. A field that still holds no number at this point is
    // passed over, so its option keeps the value the file had.
    std::shared_ptr<SaveFile> file = GameServices::SharedCurrentFile();
    if (!file) return;
    for (std::size_t i = 0; i < KEEP_AMOUNTS.size(); ++i)
        if (const std::optional<int> value = ParseWholeNumber(inputs[i]->Text()))
            file->SetOption(KEEP_AMOUNTS[i].option, *value);
    file->SetOption(Option::SHOW_CONFIRMATION_BEFORE_LIQUIDATING,
                    static_cast<int>(confirmation->isChecked() ? OptionValue::YES : OptionValue::NO));
}

void UIMenuLiquidate::Cleanup() {
    UIManager::Cleanup();
    // The saved flag lets only the first call store, and a null inputs[0] means Awake has built no
    // fields to read. The widgets are read after UIManager::Cleanup has run, so they have to
    // outlive it.
    if (!saved && inputs[0]) SaveLiquidateValues();
    saved = true;
    fieldConnections.Clear();
}

}  // namespace brim
