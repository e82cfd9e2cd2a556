#include "menus/guild/UIMenuGuildRewards.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

#include "core/context/GameContext.h"
#include "engine/assets/BundleManager.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "menus/guild/CellViewGuildReward.h"
#include "menus/items/ItemMenuServices.h"
#include "menus/items/UIMenuLootTooltip.h"
#include "model/loot/Loot.h"
#include "persistence/save/SaveFile.h"
#include "progression/guild/GuildReward.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/lists/ListScrollerManager.h"
#include "ui/system/UISystem.h"

namespace brim {

namespace {

// The room left round a showcased piece on its card.
constexpr float kShowcaseMargin = 24;

std::string Lower(std::string inText) {
    std::transform(inText.begin(), inText.end(), inText.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return inText;
}

// The centre nearest the one asked for that puts a box's lower-left corner on whole screen pixels at the
// interface's scale: centring an odd size by halving it would leave every art pixel straddling two.
glm::vec2 OnWholeScreenPixels(World& inWorld, glm::vec2 inCentre, glm::vec2 inSize) {
    const float scale = GameContext::canvasScaleFactor > 0.f ? GameContext::canvasScaleFactor : 1.f;
    const glm::vec2 middle = glm::vec2(CanvasSystem::For(inWorld).ScreenSize()) * 0.5f;
    const glm::vec2 corner = middle + (inCentre - inSize * 0.5f) * scale;
    return (glm::round(corner) - middle) / scale + inSize * 0.5f;
}

UIImage& Picture(GameObject& inParent, std::shared_ptr<const Sprite> inSprite, float inX, float inY) {
    UIImage& image = ItemMenus::Builder().AddImageTo(inParent, std::move(inSprite), inX, inY, false);
    image.SetNativeSize();
    return image;
}

}  // namespace

void UIMenuGuildRewards::Awake() {
    UIManager::Awake();
    UIBuilder& builder = ItemMenus::Builder();
    AddBacking(0.8f);
    AddCloseButton();
    AddTitle("GUILD_REWARDS", false, -300, 132);
    category = &builder.AddTextBoxTo(
        gameObject, {.x = -290, .y = 114, .width = 200, .height = 20, .size = 20, .align = TextAlignment::Left});
    category->gameObject.SetName("Txt Challenge Category");
    UIBuilder::AllowAutosize(*category, true);
    SetChallengeType(GuildChallengeType::MAIN_DUNGEON_LEVEL);
    list = &builder.AddListScrollRectTo(gameObject, 0, -28, false);
    list->SetGenericBackingAndSize();
    list->SetScrollableAreaSize(460, 260);
    list->MatchBackingToScrollableArea();
    list->MatchScrollbarToScrollableArea();
    // Four rows and a half fill the view. Set down by a margin, the list at rest ends on the top of the
    // fifth row, its rim and field showing that more follow, and no line of its words is cut by the
    // frame; the same margin closes the list at its foot.
    list->listScroller->SetPadding(LIST_MARGIN, LIST_MARGIN);
    list->SetDelegate(this);
    list->ReloadData(0);
}

void UIMenuGuildRewards::SetChallengeType(GuildChallengeType inType) {
    if (inType != GuildChallengeType::MAIN_DUNGEON_LEVEL)
        throw std::invalid_argument("guild reward menu does not know how to display challenge category: " +
                                    std::string(EnumName(inType)));
    shown = GuildReward::GetRewardsOfChallengeType(inType);
    category->SetText(ItemMenus::Text("STAT_HIGHEST_LEVEL"));
}

int UIMenuGuildRewards::GetNumberOfCells(ListScroller&) { return static_cast<int>(shown.size()); }

float UIMenuGuildRewards::GetCellViewSize(ListScroller&, int) { return CELL_HEIGHT; }

CellView& UIMenuGuildRewards::GetCellView(ListScroller& inScroller, int inDataIndex, int) {
    auto& cell = static_cast<CellViewGuildReward&>(inScroller.GetCellView(CellViewGuildReward::Template()));
    const GuildReward& reward = *shown[static_cast<std::size_t>(inDataIndex)];
    cell.gameObject.SetName("Cell " + std::to_string(inDataIndex));
    std::shared_ptr<SaveFile> file = GameServices::SharedCurrentFile();
    cell.SetGuildReward(reward, file && GuildReward::FileQualifies(*file, reward));
    connections += cell.ESelected.Connect([this](CellViewGuildReward& inCell) { OnCellSelected(inCell); });
    return cell;
}

void UIMenuGuildRewards::OnCellSelected(CellViewGuildReward& inCell) {
    const GuildReward* reward = inCell.targetReward();
    if (!reward) return;
    UISystem& menus = ItemMenus::Menus();
    const std::string& value = reward->rewardValue();
    switch (reward->rewardType()) {
        case GuildRewardType::RECIPE:
            menus.RequestMenu<UIMenuLootTooltip>().SetTooltipTarget(
                Loot(LootType::CRAFTING_RECIPE, value, BigInteger(1)));
            break;
        case GuildRewardType::STRUCTURE_THEME: {
            std::string sprite = Lower(value);
            std::replace(sprite.begin(), sprite.end(), '|', '_');
            menus.RequestMenu<UIMenuShowcaseSprite>().SetSprite("town", sprite, 0, 0);
            break;
        }
        case GuildRewardType::TOWN_THEME:
            menus.RequestMenu<UIMenuShowcaseTownTheme>().SetTheme(Lower(value));
            break;
        case GuildRewardType::TAVERN_THEME:
            menus.RequestMenu<UIMenuShowcaseTavernTheme>().SetTheme(Lower(value));
            break;
        default:
            menus.RequestOkDialog(reward->ToString());
    }
}

void UIMenuGuildRewards::Cleanup() {
    if (list) list->Cleanup();
    UIManager::Cleanup();
}

// ---- The showcases

void UIMenuShowcaseSprite::Awake() {
    UIManager::Awake();
    AddBacking(0.8f);
    AllowBackingToClose();
    AddCloseButton();
}

void UIMenuShowcaseSprite::SetSprite(const std::string& inAtlas, const std::string& inSprite, float inX, float inY) {
    // The piece stands on a card of its own, a margin wider than the picture all round, so that it reads as
    // a preview in front of the list and not as a sticker on the rows behind.
    UIImage& card = ItemMenus::Builder().AddPanelTo(gameObject, inX, inY, 0, 0);
    card.gameObject.SetName("Panel Showcase");
    card.SetRaycastTarget(false);
    UIImage& picture = Picture(gameObject, ItemMenus::Builder().GetSprite(inAtlas, inSprite), inX, inY);
    picture.gameObject.SetName("Img Showcase");
    const glm::vec2 size = picture.Rect().SizeDelta();
    const glm::vec2 cardSize = glm::round(size) + 2 * kShowcaseMargin;
    card.Rect().SetSizeDelta(cardSize);
    picture.Rect().SetAnchoredPosition(OnWholeScreenPixels(GetWorld(), {inX, inY}, size));
    card.Rect().SetAnchoredPosition(OnWholeScreenPixels(GetWorld(), {inX, inY}, cardSize));
}

void UIMenuShowcaseTownTheme::Awake() {
    UIManager::Awake();
    AddBacking(0.8f);
    AllowBackingToClose();
}

void UIMenuShowcaseTownTheme::SetTheme(const std::string& inTheme) {
    UIBuilder& builder = ItemMenus::Builder();
    BundleManager& bundles = *GameServices::Get().bundleManager;
    Picture(gameObject, bundles.GetNonAtlassedSprite("sky_" + inTheme), 0, 100);
    Picture(gameObject, builder.GetSprite("town", "mountains_far_" + inTheme), 0, 0);
    for (float x : {-236.f, -118.f, 0.f, 118.f, 236.f})
        Picture(gameObject, builder.GetSprite("town", "treeline_" + inTheme), x, -8);
    for (float x : {-204.f, 0.f, 204.f})
        Picture(gameObject, builder.GetSprite("town", "ground_empty_" + inTheme), x, -177);
    AddCloseButton();  // above the pictures
}

void UIMenuShowcaseTavernTheme::Awake() {
    UIManager::Awake();
    AddBacking(0.9f);
    AllowBackingToClose();
}

void UIMenuShowcaseTavernTheme::SetTheme(const std::string& inTheme) {
    UIBuilder& builder = ItemMenus::Builder();
    Picture(gameObject, builder.GetSprite("tavern", "counter_" + inTheme), 0, 50);
    for (float x : {-157.f, -117.f, -77.f})
        Picture(gameObject, builder.GetSprite("tavern", "stool_" + inTheme), x, -83);
    for (float x : {-150.f, -30.f, 90.f}) Picture(gameObject, builder.GetSprite("tavern", "table_" + inTheme), x, -120);
    AddCloseButton();
}

}  // namespace brim
