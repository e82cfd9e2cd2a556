#include "menus/info/UIMenuBestiary.h"

#include "adventure/dungeon/DungeonData.h"
#include "core/ids/DungeonId.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "menus/info/UIPanelEnemyInfo.h"
#include "menus/items/ItemMenuServices.h"
#include "menus/items/UIPanelItemInfo.h"
#include "model/characters/EnemyCharacterData.h"
#include "persistence/save/SaveFile.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/lists/CellViewGeneric.h"
#include "ui/lists/ListScrollerManager.h"
#include "ui/widgets/UISpriteAnimator.h"

namespace brim {

namespace {

constexpr int AREAS_ON_LEFT_PAGE = 5;
constexpr float AREA_TOP = 105;
constexpr float AREA_STEP = 40;

}  // namespace

void UIMenuBestiary::Awake() {
    UIManager::Awake();
    UIBuilder& builder = ItemMenus::Builder();
    AddBacking(0);
    builder.AddBookBackingImage(gameObject);

    areaSpread = &builder.AddElementTo(gameObject, "Areas", 0, 0).gameObject;
    builder.AddBookFrameImage(*areaSpread, -1, "empty");
    builder.AddBookFrameImage(*areaSpread, 1, "empty");
    for (DungeonId dungeon : {DungeonId::CASTLE, DungeonId::PRIMAL})
        for (AdventureArea each : DungeonData::GetDungeon(dungeon).areas()) areaOrder.push_back(each);
    for (std::size_t i = 0; i < areaOrder.size(); ++i) {
        const bool left = i < AREAS_ON_LEFT_PAGE;
        const std::size_t row = left ? i : i - AREAS_ON_LEFT_PAGE;
        const AdventureArea each = areaOrder[i];
        TextButton button = builder.AddBookButtonTo(
            *areaSpread, ItemMenus::Text("AREA_" + std::string(EnumName(each)) + "_NAME"),
            left ? -UIBuilder::BOOK_PAGE_X : UIBuilder::BOOK_PAGE_X, AREA_TOP - AREA_STEP * static_cast<float>(row));
        button.sceneObject->SetName("Btn Area " + std::string(EnumName(each)));
        connections += button.button->onClick.Connect([this, each] { ShowEnemiesForArea(each); });
    }

    enemySpread = &builder.AddElementTo(gameObject, "Enemies", 0, 0).gameObject;
    builder.AddBookFrameImage(*enemySpread, -1, "scroller");
    builder.AddBookFrameImage(*enemySpread, 1, "enemy");
    list = &builder.AddBookScroller(*enemySpread);
    list->SetDelegate(this);
    const glm::vec2 page = UIBuilder::GetRightBookFramePosition();
    RectTransform& holder = builder.AddElementTo(*enemySpread, "Panel Enemy Info", page.x, page.y);
    panel = &holder.gameObject.AddComponent<UIPanelEnemyInfo>();
    holder.gameObject.SetActive(false);
    pageTurn = &builder.AddBookPageTurnAnim(*enemySpread, -1);
    back = &builder.AddButtonComponentTo(pageTurn->gameObject, true);
    // The turning corner is drawn as an animation, which lets the pointer through: as a button it must
    // take the press itself, or the backing behind it would.
    if (UIImage* image = pageTurn->Image()) image->SetRaycastTarget(true);
    back->gameObject.SetName("Btn Page Left");
    connections += back->onClick.Connect([this] { ClickBtnBack(); });

    AddCloseButton();
    ShowAreaSelect();
}

void UIMenuBestiary::ShowAreaSelect() {
    showing = "areas";
    areaSpread->SetActive(true);
    enemySpread->SetActive(false);
}

void UIMenuBestiary::ShowEnemiesForArea(AdventureArea inArea) {
    showing = "enemies";
    enemySpread->SetActive(true);
    areaSpread->SetActive(false);
    area = inArea;
    panel->SetArea(inArea);
    listed = EnemyCharacterData::GetEnemiesForArea(inArea);
    if (!listed.empty()) SetFeaturedEnemy(*listed.front());
    list->ReloadData(0);
}

void UIMenuBestiary::SetFeaturedEnemy(const EnemyCharacterData& inEnemy) {
    panel->gameObject.SetActive(true);
    panel->SetEnemy(inEnemy);
}

void UIMenuBestiary::ClickBtnBack() {
    if (showing != "enemies") return;
    ItemMenus::PlaySound("book_page");
    ShowAreaSelect();
}

int UIMenuBestiary::GetNumberOfCells(ListScroller&) { return static_cast<int>(listed.size()); }

float UIMenuBestiary::GetCellViewSize(ListScroller&, int) { return CELL_HEIGHT; }

CellView& UIMenuBestiary::GetCellView(ListScroller& inScroller, int inDataIndex, int) {
    auto& cell = static_cast<CellViewGeneric&>(inScroller.GetCellView(CellViewGeneric::Template()));
    const EnemyCharacterData* enemy = listed[static_cast<std::size_t>(inDataIndex)];
    cell.gameObject.SetName("Cell " + std::to_string(inDataIndex));
    cell.SetData(enemy);
    cell.SetupForBookCells();
    cell.HideIcon();
    std::shared_ptr<SaveFile> file = GameServices::SharedCurrentFile();
    cell.SetText(file && file->HasSeenEnemy(enemy->storageId) ? enemy->name() : ItemMenus::Text("QUESTION_MARKS"));
    cell.txtName().SetColor(UIPanelItemInfo::PAPER_INK);
    cell.txtName().SetOutline(false);
    if (enemy == panel->targetEnemy())
        cell.HighlightWithArrow();
    else
        cell.Dehighlight();
    connections += cell.ESelected.Connect([this](CellViewGeneric& inCell) { OnCellSelected(inCell); });
    return cell;
}

void UIMenuBestiary::OnCellSelected(CellViewGeneric& inCell) {
    const EnemyCharacterData** enemy = inCell.GetDataAs<const EnemyCharacterData*>();
    if (!enemy) return;
    SetFeaturedEnemy(**enemy);
    list->RefreshActiveCellViews();
    inCell.HighlightWithArrow();
}

void UIMenuBestiary::Cleanup() {
    UIManager::Cleanup();
    if (panel) {
        panel->Cleanup();
        panel->gameObject.Destroy();
        panel = nullptr;
    }
    if (list) list->Cleanup();
    listed.clear();
}

}  // namespace brim
