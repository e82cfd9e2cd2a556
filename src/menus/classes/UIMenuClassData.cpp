/*
 * Builds the two pages of the class book and carries choices between its widgets and the class
 * records. Awake makes the list and the details page and features the first class. Picking a row
 * writes the widgets into the class being left, then SetFeaturedClassData loads the new one into
 * them; Cleanup makes the same save on closing. The classes share one set of widgets and
 * `featured` tells whose values they hold, so a save has to come before `featured` changes.
 */
#include "menus/classes/UIMenuClassData.h"

#include <charconv>

#include "core/context/GameContext.h"
#include "core/ids/PurchaseId.h"
#include "core/locale/Locale.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Masks.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "menus/classes/UIMenuClassMastery.h"
#include "menus/classes/UIMenuCustomizeClass.h"
#include "menus/scripts/ScriptAnalytics.h"
#include "model/characters/ClassData.h"
#include "model/characters/ClassTraits.h"
#include "model/characters/PlayerCharacterData.h"
#include "model/characters/Wardrobe.h"
#include "persistence/save/SaveFile.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/input/InputAdapter.h"
#include "ui/lists/CellViewGeneric.h"
#include "ui/lists/ListScrollerManager.h"
#include "ui/system/UISystem.h"
#include "ui/util/SceneColor.h"
#include "ui/widgets/UICheckbox.h"
#include "ui/widgets/UISelectionBox.h"
#include "ui/widgets/UISpriteAnimator.h"

namespace brim {

namespace {

constexpr Color kLevelColor = Color::FromBytes(0xFF, 0xEB, 0x04);
// The class names are written on the page in the book's ink, like the compendium's rows.
constexpr Color kPaperInk = ToColor(GameContext::COLOR_PAPER_INK);

UIBuilder& Builder() { return *GameServices::Get().uiBuilder; }
Locale& Texts() { return *GameServices::Get().locale; }
UISystem& Menus() { return *GameServices::Get().uiSystem; }

bool IsChef(const ClassData& inClass) { return HasClassTrait(inClass.characterId(), ClassTrait::COOKS_FOR_PARTY); }

}  // namespace

void UIMenuClassData::Awake() {
    UIManager::Awake();
    // Invisible, and it does not close the book: a stray tap beside the pages would lose the choices.
    AddBacking(0);
    Builder().AddBookBackingImage(gameObject);
    Builder().AddBookFrameImage(gameObject, -1, "scroller");
    Builder().AddBookFrameImage(gameObject, 1, "class");
    AddCloseButton();

    list = &Builder().AddBookScroller(gameObject);
    list->SetDelegate(this);

    // Comes before the first class is featured, because SetFeaturedClassData writes to these
    // widgets without testing them for null.
    BuildDetails();
    // Hidden until a class is featured, so without a file or with an empty class list the right
    // page stays blank.
    details->SetActive(false);
    if (SaveFile* file = GameServices::CurrentFile()) classList = file->GetAllClassData();
    if (!classList.empty()) SetFeaturedClassData(classList.front());
    // Loaded once a class is featured, so that GetCellView knows which row gets the arrow.
    list->ReloadData(0);
}

void UIMenuClassData::BuildDetails() {
    UIBuilder& builder = Builder();
    const glm::vec2 page = UIBuilder::GetRightBookFramePosition();
    details = &builder.AddElementTo(gameObject, "Class Details", page.x, page.y).gameObject;

    portrait = &builder.AddAnimatedSpriteTo(*details, 0, 67);
    portrait->gameObject.SetName("Anim Class Portrait");

    // The bar's fill is clipped to the groove's rounded shape; the shape itself is never drawn.
    UIImage& mask = builder.AddImageTo(*details, builder.GetSprite("town", "book_class_progress_mask"), 0, -3, false);
    mask.gameObject.SetName("Progress Mask");
    mask.SetNativeSize();
    mask.gameObject.AddComponent<SpriteMask>().SetShowMaskGraphic(false);
    progressFill = &builder.AddImageTo(mask.gameObject, builder.WhiteSprite(), -75, 0, false);
    progressFill->gameObject.SetName("Img Mastery Progress");
    // With the pivot on the left edge a change of width moves the right edge alone, so the bar
    // fills from left to right.
    progressFill->Rect().SetPivot({0, 0.5f});
    progressFill->Rect().SetSizeDelta({0, PROGRESS_BAR_HEIGHT});

    level = &builder.AddTextBoxTo(*details,
                                  {.x = -100, .y = -15, .width = 200, .height = 30, .size = 45, .color = kLevelColor});
    level->gameObject.SetName("Txt Class Level");
    UIBuilder::AllowAutosize(*level);

    // Covers the portrait: pressing the face darkens it, releasing opens the rewards.
    Button& mastery = builder.AddInvisibleButtonTo(*details, 0, 60, 222, 146, true);
    mastery.gameObject.SetName("Btn Mastery");
    connections += mastery.onClick.Connect([this] { ClickBtnMastery(); });
    btnMasteryCursorListener = &mastery.gameObject.AddComponent<CursorDownUpListener>();
    connections += btnMasteryCursorListener->EPointerDown.Connect([this] { OnBtnMasteryDown(); });
    connections += btnMasteryCursorListener->EPointerUp.Connect([this] { OnBtnMasteryUp(); });

    Button& customize = builder.AddImageButtonTo(*details, "btn_customize", 0, -35);
    customize.gameObject.SetName("Btn Customize");
    connections += customize.onClick.Connect([this] { ClickBtnCustomize(); });
    UIText& label = builder.AddTextBoxTo(*details, {.x = -77, .y = -50, .width = 116, .height = 26, .size = 25});
    label.gameObject.SetName("Txt Customize");
    label.SetText(Texts().Get("CUSTOMIZE_APPEARANCE"));
    UIBuilder::AllowAutosize(label);

    canSpawn = &builder.AddCheckboxTo(*details, TextId{"CAN_SPAWN_IN_TAVERN"}, -60, -70);
    canSpawn->gameObject.SetName("Chk Can Spawn");
    canSpawn->SetTextArea(140, 16);
    canSpawn->txtLabel().SetColor(kPaperInk);
    canSpawn->txtLabel().SetOutline(false);

    scriptBox = &builder.AddSelectionBoxTo(*details, 0, -103);
    scriptBox->gameObject.SetName("Slct Script");
    scriptBox->SetArrowSpacing(110);
    scriptBox->txtLabel().Rect().SetSizeDelta({190, 18});
    scriptBox->txtLabel().transform.SetLocalX(-95);
    scriptBox->AllowLabelAutosize();
    // Script names are typed by the player: shown as they stand.
    scriptBox->txtLabel().SetRichText(false);
    scriptBox->txtLabel().SetColor(kPaperInk);
    scriptBox->txtLabel().SetOutline(false);
    // Two parallel lists: the label at an index belongs to the script id at the same index in
    // `data`. The default entry stands first, and Cleanup relies on that when it tests for index
    // 0.
    std::vector<std::string> labels{Texts().Get("ACTIVE_SCRIPT", {Texts().Get("DEFAULT")})};
    std::vector<std::string> data{DEFAULT_SCRIPT};
    if (const SaveFile* file = GameServices::CurrentFile())
        for (const auto& script : file->GetNectarScripts()) {
            labels.push_back(Texts().Get("ACTIVE_SCRIPT", {script->GetDisplayName()}));
            data.push_back(std::to_string(script->id));
        }
    scriptBox->SetLabels(std::move(labels));
    scriptBox->SetLabelDataValues(std::move(data));
    const SaveFile* file = GameServices::CurrentFile();
    // A first setting from the purchase alone; SetFeaturedClassData decides again for the class it
    // shows.
    scriptBox->gameObject.SetActive(file && file->HasPurchase(PurchaseId::ARENA));
}

// Loads a class into the right page and saves nothing of the one shown before, so a caller that
// switches classes runs SaveCurrentClassPreference first. A null class leaves the page as it is.
void UIMenuClassData::SetFeaturedClassData(std::shared_ptr<ClassData> inClass) {
    if (!inClass) return;
    featured = std::move(inClass);
    featuredCharacter = PlayerCharacterData::GetPlayerData(featured->characterId()).GetPlayerCopy();
    details->SetActive(true);
    const SaveFile* file = GameServices::CurrentFile();

    // The script box needs the arena purchase and a class without the cooking trait; the tavern
    // box needs its own purchase and a character who can be hired. Without a file both are hidden.
    scriptBox->gameObject.SetActive(file && file->HasPurchase(PurchaseId::ARENA) && !IsChef(*featured));
    canSpawn->gameObject.SetActive(file && file->HasPurchase(PurchaseId::TAP_SELECT) &&
                                   featuredCharacter->canBeHiredInTavern);

    portrait->CreateAnimation("ui", "char_portrait_" + featured->characterId(), 3, 0.25f, AnimLoop::YOYO);
    if (UIImage* image = portrait->Image()) image->SetNativeSize();
    portrait->Play();

    // The tags make the "LV" white and 12 smaller, while the number keeps the gold and the size of
    // the text box.
    level->SetText("<color=white><size=-12>" + Texts().Get("LV") + "</size></color>" +
                   std::to_string(featured->masteryLevel()));
    // The progress is used as a fraction: 0.4 gives a fill 0.4 * 151 = 60.4 wide, and 1 fills the
    // bar.
    progressFill->Rect().SetSizeDelta(
        {featured->GetPercentProgressToNextMasteryLevel() * PROGRESS_BAR_WIDTH, PROGRESS_BAR_HEIGHT});

    // The stored id is looked up in the file, so an id that matches no script shows as the
    // default, and the next save then clears it from the record.
    const auto script = file ? file->GetNectarScriptById(featured->customNectarScriptId()) : nullptr;
    if (script)
        scriptBox->SetCurLabelByData(std::to_string(script->id));
    else
        scriptBox->SetCurLabelByData(DEFAULT_SCRIPT);

    // The record stores the opposite of what the box says: a tick means preventSpawn is false.
    // SaveCurrentClassPreference turns it round again.
    canSpawn->SetCheck(!featured->preventSpawn);
}

bool UIMenuClassData::SelectedNectarScriptIsDefault() const {
    return scriptBox && scriptBox->curData() == DEFAULT_SCRIPT;
}

// Writes the widgets into the class that `featured` still points to. Run after the switch, it
// would give one class's choices to another.
void UIMenuClassData::SaveCurrentClassPreference() {
    if (!featured) return;
    // A hidden box still sits where the class's own script put it, so saving it writes that back.
    if (scriptBox) {
        if (SelectedNectarScriptIsDefault()) {
            featured->UnsetCustomNectarScriptId();
        } else {
            const std::string& data = scriptBox->curData();
            // from_chars leaves the id untouched when the text does not start with a number, so -1
            // remains in that case.
            std::int32_t id = -1;
            std::from_chars(data.data(), data.data() + data.size(), id);
            featured->SetCustomNectarScriptId(id);
        }
    }
    const SaveFile* file = GameServices::CurrentFile();
    // Without the purchase the record keeps its value. With it, a box hidden for a character who
    // cannot be hired writes back what SetFeaturedClassData put there.
    if (canSpawn && file && file->HasPurchase(PurchaseId::TAP_SELECT)) featured->preventSpawn = !canSpawn->isChecked();
}

// The order counts: the save goes to the class being left, then the new one is loaded. The arrow
// is set after the refresh, so the picked row ends up marked whatever the refresh does to the
// rows.
void UIMenuClassData::OnCellSelected(CellViewGeneric& inCell) {
    auto* chosen = inCell.GetDataAs<std::shared_ptr<ClassData>>();
    if (!chosen) return;
    SaveCurrentClassPreference();
    SetFeaturedClassData(*chosen);
    list->RefreshActiveCellViews();
    inCell.HighlightWithArrow();
}

// The mastery button is invisible, so the press is shown by tinting the portrait under it;
// OnBtnMasteryUp puts the white tint back.
void UIMenuClassData::OnBtnMasteryDown() {
    if (UIImage* image = portrait->Image()) image->SetColor(ToColor(GameContext::COLOR_DARKEN));
}

void UIMenuClassData::OnBtnMasteryUp() {
    if (UIImage* image = portrait->Image()) image->SetColor(Color::White());
}

void UIMenuClassData::ClickBtnMastery() {
    if (!featured) return;
    // The mastery menu keeps a plain pointer to this record. `classList` goes on holding it, even
    // after Cleanup has reset `featured`.
    Menus().RequestMenu<UIMenuClassMastery>().SetTargetClass(*featured);
}

void UIMenuClassData::ClickBtnCustomize() {
    if (!featured) return;
    // A filled verdict is a refusal and carries the id of the message to show. When it is empty
    // the wardrobe gets the shared pointer, and so holds the record itself.
    if (const Verdict refused = CheckOpenWardrobe(*featured)) {
        Menus().RequestOkDialogWithLocaleId(refused->localeId);
        return;
    }
    Menus().RequestMenu<UIMenuCustomizeClass>().SetTargetClass(featured);
}

// ---- The list

int UIMenuClassData::GetNumberOfCells(ListScroller&) { return static_cast<int>(classList.size()); }

float UIMenuClassData::GetCellViewSize(ListScroller&, int) { return CELL_HEIGHT; }

// Sets the whole look of the row, Dehighlight included, so that a cell that showed another class
// before brings nothing of it along.
CellView& UIMenuClassData::GetCellView(ListScroller& inScroller, int inDataIndex, int) {
    auto& cell = static_cast<CellViewGeneric&>(inScroller.GetCellView(CellViewGeneric::Template()));
    const std::shared_ptr<ClassData>& record = classList[static_cast<std::size_t>(inDataIndex)];
    cell.gameObject.SetName("Cell " + std::to_string(inDataIndex));
    cell.SetData(record);
    cell.SetupForBookCells();
    cell.HideIcon();
    cell.SetText(PlayerCharacterData::GetPlayerData(record->characterId()).name());
    cell.txtName().SetColor(kPaperInk);
    cell.txtName().SetOutline(false);
    // Compares the pointers: the row is marked when it holds the very record that is featured.
    if (record == featured)
        cell.HighlightWithArrow();
    else
        cell.Dehighlight();
    connections += cell.ESelected.Connect([this](CellViewGeneric& inCell) { OnCellSelected(inCell); });
    return cell;
}

void UIMenuClassData::Cleanup() {
    UIManager::Cleanup();
    // Has to run before `featured` is reset, since without a featured class the save does nothing.
    SaveCurrentClassPreference();
    // Index 0 is the default entry. Another index means the class on the page leaves with a script
    // of the player's, which is reported and flagged in the file.
    if (scriptBox && scriptBox->curLabelIndex() != 0) {
        ScriptAnalytics::Report("assigned_nectar_script");
        if (SaveFile* file = GameServices::CurrentFile()) file->SetFlag(Flag::ASSIGNED_A_NECTAR_SCRIPT, true);
    }
    featured.reset();
    featuredCharacter.reset();
    if (portrait) portrait->Cleanup();
    if (btnMasteryCursorListener) btnMasteryCursorListener->ClearListeners();
    if (list) list->Cleanup();
}

}  // namespace brim
