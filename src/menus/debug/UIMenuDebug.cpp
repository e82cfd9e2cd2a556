/*
 * Lays out the developer menu and ties its controls to the file commands and to GameContext's
 * debug settings. The left half works at once: a button passes the chosen file or the save manager
 * to a debug command and, as a rule, shows the answer in a dialog. The right half merely collects
 * choices, which WriteSwitches stores when the menu first withdraws. targetFile is the file the
 * left half edits, and it must be fetched again through OnFileChosen whenever a command may have
 * replaced its slot.
 */
#include "menus/debug/UIMenuDebug.h"

#include <charconv>
#include <exception>

#include "adventure/paths/AutoKeyAndPathSettings.h"
#include "base/EnumNames.h"
#include "base/SafeFile.h"
#include "base/Trace.h"
#include "core/context/GameContext.h"
#include "core/locale/Locale.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/InputField.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "fmt/format.h"
#include "menus/debug/DebugFileCommands.h"
#include "persistence/save/SaveFile.h"
#include "persistence/save/SaveManager.h"
#include "ui/GameServices.h"
#include "ui/builder/TextButton.h"
#include "ui/builder/UIBuilder.h"
#include "ui/system/UISystem.h"
#include "ui/widgets/UICheckbox.h"
#include "ui/widgets/UISelectionBox.h"

namespace brim {

namespace {

UIBuilder& Builder() { return *GameServices::Get().uiBuilder; }
UISystem& Menus() { return *GameServices::Get().uiSystem; }
// May be null, unlike the two services above, which are dereferenced at once; the code that uses
// it checks first.
SaveManager* Saves() { return GameServices::Get().saveManager; }

// The parameters are taken by value so that the span handed to Get points at strings that live
// until the call is over.
std::string Text(std::string_view inId, std::vector<std::string> inParams = {}) {
    return GameServices::Get().locale->Get(inId, std::span<const std::string>(inParams));
}

constexpr float kPanelY = 22;
constexpr float kRow = 28;
constexpr float kTop = 138;  // the first row under the headings

// The three slots, shown in the language of the run; the commands take the slot's plain name.
std::vector<std::string> FileLabels() {
    return {Text("DEV_FILE", {"1"}), Text("DEV_FILE", {"2"}), Text("DEV_FILE", {"3"})};
}
// Built from the box's position and not from its translated label: the first entry, index 0, gives
// "FILE1" in any language.
std::string FileName(const UISelectionBox& inBox) { return "FILE" + std::to_string(inBox.curLabelIndex() + 1); }

// What "Add" adds: the command's own word for it, and the text shown for it.
struct AddType {
    const char* command;
    const char* text;
};
// The box of add types is filled in this order and ClickBtnAdd uses its index to look up the
// command, so position is what joins the two.
const AddType kAddTypes[] = {{.command = "GOLD", .text = "DEV_ADD_GOLD"},
                             {.command = "ESSENCE", .text = "DEV_ADD_ESSENCE"},
                             {.command = "CAPS", .text = "DEV_ADD_CAPS"},
                             {.command = "MASTERY XP", .text = "DEV_ADD_MASTERY_XP"},
                             {.command = "BATTLE CREDITS", .text = "DEV_ADD_BATTLE_CREDITS"}};

// A switch goes by its English label in scripts and tests, whatever language shows it.
struct SwitchRow {
    // Becomes part of the checkbox's object name, which Switch searches for. Changing its spelling
    // breaks callers that ask for the old one.
    const char* label;
    const char* text;
    // Points at the live setting: read when the checkbox is built and written when the menu
    // closes.
    bool* flag;
};

// The plain switches, two columns; the two that carry a choice follow them on rows of their own.
const SwitchRow kSwitches[] = {
    {.label = "Show FPS", .text = "DEV_SHOW_FPS", .flag = &GameContext::DEBUG_SHOW_FPS},
    {.label = "Mobile Resolutions",
     .text = "DEV_MOBILE_RESOLUTIONS",
     .flag = &GameContext::m_DEBUG_ALLOW_MOBILE_RESOLUTIONS_ON_DESKTOP},
    {.label = "Invincible Characters",
     .text = "DEV_INVINCIBLE_CHARACTERS",
     .flag = &GameContext::DEBUG_INVINCIBLE_CHARACTERS},
    {.label = "Infinite MP", .text = "DEV_INFINITE_MP", .flag = &GameContext::DEBUG_INFINITE_MP},
    {.label = "Invincible Enemies", .text = "DEV_INVINCIBLE_ENEMIES", .flag = &GameContext::DEBUG_INVINCIBLE_ENEMIES},
    {.label = "Alwys Spawn Essence",
     .text = "DEV_ALWAYS_SPAWN_ESSENCE",
     .flag = &GameContext::DEBUG_ALWAYS_SPAWN_ESSENCE},
    {.label = "Weak Enemies", .text = "DEV_WEAK_ENEMIES", .flag = &GameContext::DEBUG_WEAK_ENEMIES},
    {.label = "Max Dungeon Keys", .text = "DEV_MAX_DUNGEON_KEYS", .flag = &GameContext::DEBUG_MAX_DUNGEON_KEYS},
    {.label = "Constant Treasures", .text = "DEV_CONSTANT_TREASURES", .flag = &GameContext::DEBUG_CONSTANT_TREASURE},
    {.label = "Constant Ambush", .text = "DEV_CONSTANT_AMBUSH", .flag = &GameContext::DEBUG_CONSTANT_AMBUSH},
    {.label = "Show Enemy HP", .text = "DEV_SHOW_ENEMY_HP", .flag = &GameContext::DEBUG_SHOW_ENEMY_HP},
    {.label = "Remove Reward Ad Wait",
     .text = "DEV_REMOVE_REWARD_AD_WAIT",
     .flag = &GameContext::DEBUG_REMOVE_REWARD_AD_WAIT_TIME},
    {.label = "Remove Arena Wait", .text = "DEV_REMOVE_ARENA_WAIT", .flag = &GameContext::DEBUG_SKIP_ARENA_WAIT_TIME},
    {.label = "Skip Reward Ads", .text = "DEV_SKIP_REWARD_ADS", .flag = &GameContext::DEBUG_SKIP_REWARD_ADS},
    {.label = "Skip Interstit Ads",
     .text = "DEV_SKIP_INTERSTITIAL_ADS",
     .flag = &GameContext::DEBUG_SKIP_INTERSTITIAL_ADS},
    {.label = "Skip File Backups", .text = "DEV_SKIP_FILE_BACKUPS", .flag = &GameContext::DEBUG_SKIP_AUTO_BACKUPS},
    {.label = "Force Lower Time Backups",
     .text = "DEV_FORCE_LOWER_TIME_BACKUPS",
     .flag = &GameContext::m_DEBUG_FORCE_UPLOAD_FILES_WITH_LESS_PLAYTIME},
};

// The choices in the order the box lists them. A position in this table is not the enum's value,
// so code must go through the table in both directions.
const AltPathResult kDoorResults[] = {
    AltPathResult::NONE, AltPathResult::FLAME_TRAP,     AltPathResult::POISON_TRAP, AltPathResult::DROWSY_TRAP,
    AltPathResult::HEAL, AltPathResult::BONUS_TREASURE, AltPathResult::WARP,        AltPathResult::MINE_SHAFT};

// The commands' buttons stand in rows of one height, their labels at one size.
constexpr float kCommandHeight = 24;
constexpr int kCommandSize = 16;

// A command's button is named after its English label, its face in the language of the run.
Button& AddCommand(GameObject& inParent, const std::string& inName, std::string_view inText,
                   const TextButtonOptions& inOptions) {
    // The shown text comes from the locale, while the object's name is fixed, so the button can be
    // found under the same name in any language.
    TextButton button = Builder().AddTextButtonTo(inParent, Text(inText), inOptions);
    button.sceneObject->SetName("Btn " + inName);
    return *button.button;
}

// The limit is a number of characters, which each caller picks to suit what is typed there.
InputField& AddField(GameObject& inParent, std::string_view inName, float inX, float inY, float inWidth,
                     std::size_t inLimit) {
    InputField& field = Builder().AddTextInputTo(inParent, inX, inY, inWidth, 22, 16);
    field.gameObject.SetName("Txt " + std::string(inName));
    field.SetCharacterLimit(inLimit);
    return field;
}

UISelectionBox& AddBox(GameObject& inParent, std::string_view inName, float inX, float inY,
                       std::vector<std::string> inLabels, float inArrows = 40) {
    UISelectionBox& box = Builder().AddSelectionBoxTo(inParent, inX, inY);
    box.gameObject.SetName("Slct " + std::string(inName));
    box.SetLabels(std::move(inLabels));
    box.SetArrowSpacing(inArrows);
    box.AllowLabelAutosize();
    box.txtLabel().SetFontSize(16);
    // The label reaches past the arrows, over a button beside the box in the tighter rows: it only reads.
    box.txtLabel().SetRaycastTarget(false);
    return box;
}

// A label shrinking to fit its box, which stands centred on its row: half its height below the row's y.
UIText& AddLabel(GameObject& inParent, const std::string& inText, const TextBoxOptions& inOptions) {
    UIText& text = Builder().AddTextBoxTo(inParent, inOptions);
    text.SetText(inText);
    UIBuilder::AllowAutosize(text);
    return text;
}

}  // namespace

void UIMenuDebug::Awake() {
    UIManager::Awake();
    AddBacking(0.6f);
    const float width = static_cast<float>(GameContext::NATIVE_WIDTH) * 0.98f;
    const float height = static_cast<float>(GameContext::NATIVE_HEIGHT) * 0.88f;
    UIImage& frame = Builder().AddPanelTo(gameObject, 7, 0, kPanelY, width, height);
    frame.gameObject.SetName("Panel Debug");
    // The controls hang on an element of their own in the middle of the menu. File commands
    // therefore have negative x and switches positive x, with the separator at 0.
    GameObject& panel = Builder().AddElementTo(gameObject, "Debug Options", 0, 0).gameObject;
    // A text box's x is its left edge, so this heading runs from the panel's left side to the
    // separator and the next one from there to the right side.
    AddLabel(panel, Text("DEV_FILE_OPTIONS"),
             {.x = -width / 2, .y = kTop + 12, .width = width / 2, .height = 20, .size = 20});
    AddLabel(panel, Text("DEV_GLOBAL_OPTIONS"), {.x = 0, .y = kTop + 12, .width = width / 2, .height = 20, .size = 20});
    Builder().AddImageTo(panel, "vertical_separator", 0, kPanelY, false).gameObject.SetName("Img Separator");
    BuildFileCommands(panel);
    BuildSwitches(panel);
    AddCloseButton();
}

// Builds the left half from top to bottom. The file box stands at y 138, and the rows under it go
// down by 28 from 110 to -58. A new row needs its own step of y before its controls, and it moves
// the rows after it down.
void UIMenuDebug::BuildFileCommands(GameObject& inPanel) {
    slctFile = &AddBox(inPanel, "File", -160, kTop, FileLabels(), 50);
    connections += slctFile->EChanged.Connect([this](UISelectionBox&) { OnFileChosen(); });
    // Called by hand for the label the box starts on. Without it targetFile would stay null, and
    // the file buttons would do nothing until another file was picked.
    OnFileChosen();

    float y = kTop - kRow;
    connections += AddCommand(inPanel, "Add", "DEV_ADD",
                              {.x = -290, .y = y, .width = 44, .height = kCommandHeight, .size = kCommandSize})
                       .onClick.Connect([this] { ClickBtnAdd(); });
    txtAddAmt = &AddField(inPanel, "Add Amount", -210, y, 100, 15);
    std::vector<std::string> addTypes;
    // Keeps the order of kAddTypes, on which ClickBtnAdd relies.
    for (const AddType& type : kAddTypes) addTypes.push_back(Text(type.text));
    slctAddType = &AddBox(inPanel, "Add Type", -80, y, std::move(addTypes), 62);

    y -= kRow;
    connections += AddCommand(inPanel, "Max Upgrades", "DEV_MAX_UPGRADES",
                              {.x = -262, .y = y, .width = 100, .height = kCommandHeight, .size = kCommandSize})
                       .onClick.Connect([this] { ClickBtnMaxUpgrades(); });
    connections += AddCommand(inPanel, "Max Items", "DEV_MAX_ITEMS",
                              {.x = -157, .y = y, .width = 90, .height = kCommandHeight, .size = kCommandSize})
                       .onClick.Connect([this] { ClickBtnMaxItems(); });
    connections += AddCommand(inPanel, "TEST", "DEV_TEST",
                              {.x = -70, .y = y, .width = 60, .height = kCommandHeight, .size = kCommandSize})
                       .onClick.Connect([this] { ClickBtnTest(); });

    y -= kRow;
    connections += AddCommand(inPanel, "Set Relic X to Level Y", "DEV_SET_RELIC_LEVEL",
                              {.x = -237, .y = y, .width = 150, .height = kCommandHeight, .size = kCommandSize})
                       .onClick.Connect([this] { ClickBtnSetRelicLevel(); });
    txtRelicId = &AddField(inPanel, "Relic Id", -125, y, 60, 10);
    // X and Y show which field answers to which letter in the button's name.
    txtRelicId->SetText("X");
    txtRelicLevel = &AddField(inPanel, "Relic Level", -55, y, 60, 10);
    txtRelicLevel->SetText("Y");

    y -= kRow;
    // Both lists are filled by appending, so they are emptied first; a second build would
    // otherwise double them.
    storySegmentLabels.clear();
    storySegmentIds.clear();
    for (int dimension = 1; dimension <= 11; ++dimension) {
        // Ids and labels grow in step, so an index in the box is also an index into the ids: 0
        // stands for dimension 1 and 10 for dimension 11.
        storySegmentIds.push_back(dimension);
        storySegmentLabels.push_back(Text("DEV_DIMENSION", {std::to_string(dimension)}));
    }
    slctStorySegment = &AddBox(inPanel, "Story Segment", -230, y, storySegmentLabels, 55);
    connections += AddCommand(inPanel, "Quick File", "DEV_QUICK_FILE",
                              {.x = -90, .y = y, .width = 90, .height = kCommandHeight, .size = kCommandSize})
                       .onClick.Connect([this] { ClickBtnQuickFile(); });

    y -= kRow;
    connections += AddCommand(inPanel, "Create User File For Ver", "DEV_CREATE_USER_FILE",
                              {.x = -237, .y = y, .width = 150, .height = kCommandHeight, .size = kCommandSize})
                       .onClick.Connect([this] { ClickBtnCreateUserFile(); });
    txtTempVersion = &AddField(inPanel, "Temp Version", -105, y, 100, 20);
    // Asking for the version can raise a logic_error. The field is then left empty and the rest of
    // the menu is still built.
    try {
        txtTempVersion->SetText(GameContext::VERSION().ToString());
    } catch (const std::logic_error&) {
        txtTempVersion->SetText("");
    }

    y -= kRow;
    connections += AddCommand(inPanel, "Copy", "DEV_COPY",
                              {.x = -290, .y = y, .width = 44, .height = kCommandHeight, .size = kCommandSize})
                       .onClick.Connect([this] { ClickBtnCopy(); });
    slctCopyFileSource = &AddBox(inPanel, "Copy Source", -215, y, FileLabels());
    // Eight below the row's y, half the label's height, which centres it on the row. It runs from
    // -170 to -140 and so stands midway between the boxes at -215 and -95.
    AddLabel(inPanel, Text("DEV_TO"), {.x = -170, .y = y - 8, .width = 30, .height = 16, .size = 16});
    slctCopyFileDest = &AddBox(inPanel, "Copy Destination", -95, y, FileLabels());
    // Index 1 is FILE2. Copy refuses equal slots, so the destination is moved off the first label.
    slctCopyFileDest->SetCurLabelByIndex(1);

    y -= kRow;
    connections += AddCommand(inPanel, "Create Resource Report", "DEV_RESOURCE_REPORT",
                              {.x = -237, .y = y, .width = 150, .height = kCommandHeight, .size = kCommandSize})
                       .onClick.Connect([this] { ClickBtnResourceReport(); });
    connections += AddCommand(inPanel, "Caps Count", "DEV_CAPS_COUNT",
                              {.x = -100, .y = y, .width = 100, .height = kCommandHeight, .size = kCommandSize})
                       .onClick.Connect([this] { ClickBtnCapsCount(); });
}

void UIMenuDebug::BuildSwitches(GameObject& inPanel) {
    // Half the switches, rounded up, so that an odd one goes to the first column: 17 switches make
    // 9 rows, with 9 on the left and 8 on the right.
    const int rows = (static_cast<int>(std::size(kSwitches)) + 1) / 2;
    float y = kTop;
    for (std::size_t i = 0; i < std::size(kSwitches); ++i) {
        // Counts again from the top in the second column: with 9 rows, switch 8 is the last on the
        // left at y -30, and switch 9 is back in row 0 at x 168.
        const int row = static_cast<int>(i) % rows;
        const float x = i < static_cast<std::size_t>(rows) ? 18.f : 168.f;
        UICheckbox& box =
            Builder().AddCheckboxTo(inPanel, Text(kSwitches[i].text), x, kTop - static_cast<float>(row) * 21);
        box.gameObject.SetName(std::string("Chk ") + kSwitches[i].label);
        box.SetTextArea(125, 16);  // clear of the second column's boxes
        box.SetCheck(*kSwitches[i].flag);
        // The pair is what WriteSwitches goes through at closing. A checkbox left out of this list
        // would show its setting but never store it.
        switches.emplace_back(&box, kSwitches[i].flag);
    }
    // Below the longer column: 138 - 9 * 21 - 4 = -55. Adding switches to the table moves this row
    // and those after it down.
    y = kTop - static_cast<float>(rows) * 21 - 4;
    UICheckbox& testSpawn = Builder().AddCheckboxTo(inPanel, Text("DEV_USE_TEST_ENEMY_PATTERN"), 18, y);
    testSpawn.gameObject.SetName("Chk Use Test Enemy Pattern");
    testSpawn.SetTextArea(170, 16);
    testSpawn.SetCheck(GameContext::DEBUG_USE_TEST_SPAWN);
    switches.emplace_back(&testSpawn, &GameContext::DEBUG_USE_TEST_SPAWN);
    slctTestSpawnNum = &AddBox(inPanel, "Test Spawn Num", 250, y, {"1", "2", "3"}, 30);
    // The setting counts from 1 and the box from 0. The clamp keeps a number outside the three
    // patterns from becoming a bad index: 0 shows the first, 7 the third.
    slctTestSpawnNum->SetCurLabelByIndex(std::clamp(GameContext::DEBUG_TEST_SPAWN_NUM, 1, 3) - 1);

    y -= 22;
    UICheckbox& doors = Builder().AddCheckboxTo(inPanel, Text("DEV_CONSTANT_PORTALS"), 18, y);
    doors.gameObject.SetName("Chk Constant Portals. Force:");
    doors.SetTextArea(150, 16);  // clear of its choice's left arrow
    doors.SetCheck(GameContext::DEBUG_CONSTANT_DOORS);
    switches.emplace_back(&doors, &GameContext::DEBUG_CONSTANT_DOORS);
    std::vector<std::string> results;
    // Shows the enum's own names, which are not translated.
    for (AltPathResult result : kDoorResults) results.emplace_back(EnumName(result));
    slctForceDoorResult = &AddBox(inPanel, "Force Door Result", 252, y, results, 55);
    // Looks for the stored enum value in the table to find its place in the box. If no entry
    // matches, the box keeps the label it started on.
    for (std::size_t i = 0; i < std::size(kDoorResults); ++i)
        if (static_cast<int>(kDoorResults[i]) == GameContext::DEBUG_FORCE_DOOR_RESULT)
            slctForceDoorResult->SetCurLabelByIndex(static_cast<int>(i));

    y -= 26;
    AddLabel(inPanel, Text("DEV_BATTLE_SPEED"),
             {.x = 18, .y = y - 8, .width = 110, .height = 16, .size = 16, .align = TextAlignment::Left});
    txtBattleSpeed = &AddField(inPanel, "Battle Speed", 180, y, 70, 8);
    txtBattleSpeed->SetText(fmt::format("{}", GameContext::animationSpeedMod));
    y -= 26;
    AddLabel(inPanel, Text("DEV_DUNGEON_START_LEVEL"),
             {.x = 18, .y = y - 8, .width = 140, .height = 16, .size = 16, .align = TextAlignment::Left});
    txtDungeonStartLevel = &AddField(inPanel, "Dungeon Start Level", 180, y, 70, 10);
    // A level of 0 leaves the field blank, and WriteSwitches passes over a blank field, so opening
    // and closing the menu does not alter it.
    if (GameContext::DEBUG_DUNGEON_START_LEVEL != 0)
        txtDungeonStartLevel->SetText(std::to_string(GameContext::DEBUG_DUNGEON_START_LEVEL));
}

// Finds a checkbox by its English label, which must match to the letter: "Show FPS" finds the
// object "Chk Show FPS". The two switches with a choice beside them can be found as well. An
// unknown label gives null.
UICheckbox* UIMenuDebug::Switch(std::string_view inLabel) const {
    for (const auto& [box, flag] : switches)
        if (box->gameObject.Name() == "Chk " + std::string(inLabel)) return box;
    return nullptr;
}

// ---- The file commands

void UIMenuDebug::OnFileChosen() {
    // The box's index becomes a plain name and then a slot number. With no save manager targetFile
    // is null, which the file buttons take as a sign to do nothing.
    SaveManager* saves = Saves();
    targetFile = saves ? saves->GetFile(debug_commands::SlotOfLabel(FileName(*slctFile))) : nullptr;
}

int UIMenuDebug::ChosenDimension() const {
    // The checked access throws if the box's index has no id, instead of reading past the list.
    return storySegmentIds.at(static_cast<std::size_t>(slctStorySegment->curLabelIndex()));
}

void UIMenuDebug::ClickBtnAdd() {
    if (!targetFile) return;
    // The command gets the untranslated word from the table and the plain file name, so its answer
    // reads the same whatever language the menu is in.
    Menus().RequestOkDialog(debug_commands::Add(
        *targetFile, txtAddAmt->Text(), kAddTypes[static_cast<std::size_t>(slctAddType->curLabelIndex())].command,
        FileName(*slctFile)));
}

void UIMenuDebug::ClickBtnMaxUpgrades() {
    if (targetFile) Menus().RequestOkDialog(debug_commands::MaxUpgrades(*targetFile));
}

void UIMenuDebug::ClickBtnMaxItems() {
    if (targetFile) Menus().RequestOkDialog(debug_commands::MaxItems(*targetFile));
}

void UIMenuDebug::ClickBtnSetRelicLevel() {
    if (targetFile)
        Menus().RequestOkDialog(debug_commands::SetRelicLevel(*targetFile, txtRelicId->Text(), txtRelicLevel->Text()));
}

// Needs no chosen file, as it fills slot 1 whatever the file box shows. The dimension is taken
// from the box that Quick File uses too.
void UIMenuDebug::ClickBtnCreateUserFile() {
    if (SaveManager* saves = Saves())
        Menus().RequestOkDialog(
            debug_commands::CreateUserFileForVersion(*saves, txtTempVersion->Text(), ChosenDimension()));
    // Slot 1 may hold a new file now. If it is the chosen one, the old pointer would send later
    // edits to a file no longer in the slot.
    OnFileChosen();
}

void UIMenuDebug::ClickBtnQuickFile() {
    if (!targetFile) return;
    // Copied out so that the question and its answer concern the same slot, even if the choice of
    // file changes in between. The dimension is read later, when the player says yes.
    const std::int32_t slot = targetFile->id;
    Menus().RequestYesNoDialog(Text("DEV_QUICK_FILE_ASK", {std::to_string(slot)}), [this, slot] {
        if (SaveManager* saves = Saves())
            Menus().RequestOkDialog(debug_commands::QuickFile(*saves, slot, ChosenDimension()));
        // The command replaces the file in the slot, so the pointer has to be fetched again.
        OnFileChosen();
    });
}

// Works from its own two boxes and leaves the file box at the top out of it, so it does not ask
// for a targetFile.
void UIMenuDebug::ClickBtnCopy() {
    SaveManager* saves = Saves();
    if (!saves) return;
    Menus().RequestOkDialog(debug_commands::Copy(*saves, debug_commands::SlotOfLabel(FileName(*slctCopyFileSource)),
                                                 debug_commands::SlotOfLabel(FileName(*slctCopyFileDest))));
    // The destination may be the slot chosen at the top, whose file has then been replaced.
    OnFileChosen();
}

// Tests slot 1 whatever file is chosen, and writes the result to the trace without opening a
// dialog.
void UIMenuDebug::ClickBtnTest() {
    SaveManager* saves = Saves();
    const std::shared_ptr<SaveFile> first = saves ? saves->GetFile(1) : nullptr;
    if (first) Trace::Write(debug_commands::PlainBytesTest(*first));
}

void UIMenuDebug::ClickBtnResourceReport() {
    SaveManager* saves = Saves();
    if (!saves) return;
    // The report goes into the folder above the save path under a fixed name, so a new report
    // takes the place of the last.
    const std::filesystem::path path = saves->GetSavePath().parent_path() / "ri2_resource_report.txt";
    ReplaceFile(path, debug_commands::ResourceReport());
    Menus().RequestOkDialog(Text("DEV_REPORT_WRITTEN", {path.string()}));
}

void UIMenuDebug::ClickBtnCapsCount() { Menus().RequestOkDialog(debug_commands::CapsCount()); }

// ---- Closing: the switches are written back

void UIMenuDebug::WriteSwitches() {
    // Writes each box back whether or not it was touched, so a flag changed elsewhere while the
    // menu was open returns to what its box shows.
    for (const auto& [box, flag] : switches) *flag = box->isChecked();
    // Undoes the shift made when the box was set up: index 0 is stored as 1 and index 2 as 3.
    GameContext::DEBUG_TEST_SPAWN_NUM = slctTestSpawnNum->curLabelIndex() + 1;
    // Stores the enum's value and not the box's index, which is what BuildSwitches looks for when
    // the menu is opened again.
    GameContext::DEBUG_FORCE_DOOR_RESULT =
        static_cast<int>(kDoorResults[static_cast<std::size_t>(slctForceDoorResult->curLabelIndex())]);
    // The number counts only if the parse succeeds and uses up the whole text. "2.5" is taken,
    // while "2.5x", "fast" and an empty field leave the setting as it was.
    const std::string speed = txtBattleSpeed->Text();
    float parsedSpeed = 0;
    if (auto [end, error] = std::from_chars(speed.data(), speed.data() + speed.size(), parsedSpeed);
        error == std::errc() && end == speed.data() + speed.size() && !speed.empty())
        GameContext::DEBUG_BATTLE_SPEED = parsedSpeed;
    // The same test for a whole number: "40" is taken, but "40.5" is not, nor is a number too
    // large for an int. A typed 0 is passed over as well.
    const std::string level = txtDungeonStartLevel->Text();
    int parsedLevel = 0;
    if (auto [end, error] = std::from_chars(level.data(), level.data() + level.size(), parsedLevel);
        error == std::errc() && end == level.data() + level.size() && parsedLevel != 0)
        GameContext::DEBUG_DUNGEON_START_LEVEL = parsedLevel;
}

void UIMenuDebug::Withdraw() {
    // Withdraw may be called again while the menu is already going, and the settings are written
    // just the first time. The test has to come before the base class is told to withdraw.
    if (!WithdrawRequested()) WriteSwitches();
    // Lets go of the menu's share in the save file. With the pointer empty, the buttons that edit
    // the chosen file do nothing from here on.
    targetFile.reset();
    UIManager::Withdraw();
}

}  // namespace brim
