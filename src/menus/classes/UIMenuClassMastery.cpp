/*
 * Lists what a class's mastery levels grant, beside its portrait, name and mastery summary. Awake
 * builds the widgets empty and SetTargetClass fills them, so the menu must be awake before it gets
 * its class. Row i stands for level i + 1, an offset the row heights and the cells both use. A
 * tapped cell brings its own reward and level, from which OnCellSelected writes the explanation.
 * The class record is a raw pointer that has to outlive the menu's use of it.
 */
#include "menus/classes/UIMenuClassMastery.h"

#include "adventure/skills/Skill.h"
#include "core/locale/Locale.h"
#include "core/util/NumberFormat.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "menus/classes/CellViewMasteryLevel.h"
#include "model/characters/ClassData.h"
#include "model/characters/PlayerCharacterData.h"
#include "model/meals/MealData.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/lists/ListScrollerManager.h"
#include "ui/system/UISystem.h"

namespace brim {

namespace {
UIBuilder& Builder() { return *GameServices::Get().uiBuilder; }
Locale& Texts() { return *GameServices::Get().locale; }
}  // namespace

void UIMenuClassMastery::Awake() {
    UIManager::Awake();
    AddBacking(0.8f);
    AddCloseButton();
    AddTitle("MASTERY_REWARDS", false, -300, 132);
    list = &Builder().AddListScrollRectTo(gameObject, -80, -20, false);
    list->SetGenericBackingAndSize();
    list->SetScrollableAreaSize(460, 280);
    list->SetCellSpacing(2);
    list->SetDelegate(this);
    className = &Builder().AddTextBoxTo(
        gameObject, {.x = 180, .y = 75, .width = 144, .height = 40, .size = 32, .align = TextAlignment::Left});
    className->gameObject.SetName("Txt Class Name");
    UIBuilder::AllowAutosize(*className);
    portrait = &Builder().AddImageTo(gameObject, Builder().InvisibleSprite(), 232, 45, false);
    portrait->gameObject.SetName("Img Class Portrait");
    masteryInfo = &Builder().AddTextBoxTo(
        gameObject, {.x = 180, .y = -60, .width = 144, .height = 72, .size = 21, .align = TextAlignment::Left});
    masteryInfo->gameObject.SetName("Txt Mastery Info");
    masteryInfo->SetWrap(true);
    UIBuilder::AllowAutosize(*masteryInfo, true);
}

ListScroller& UIMenuClassMastery::scroller() const { return *list->listScroller; }

void UIMenuClassMastery::SetTargetClass(const ClassData& inClass) {
    target = &inClass;
    // Filled before ReloadData below, because the list asks GetNumberOfCells for the size of this
    // vector.
    rewards = MasteryReward::GetRewardsForClass(inClass.characterId());
    const PlayerCharacterData& character = PlayerCharacterData::GetPlayerData(inClass.characterId());
    const SpriteRef bust = character.GetBasePortraitSprite();
    portrait->SetSprite(Builder().GetSprite(std::string(bust.atlas), bust.name));
    portrait->SetNativeSize();
    className->SetText(character.name());
    masteryInfo->SetText(inClass.PrintMasteryDataToString(true, true));
    const int level = inClass.masteryLevel();
    // Opens the list near the level reached: level 20 of 50 rewards starts at 20 / 50 = 0.4. Below
    // level 6 it starts at the top, as it does with no rewards, where the division would be by
    // zero.
    list->ReloadData(level < 6 || rewards.empty() ? 0.f
                                                  : static_cast<float>(level) / static_cast<float>(rewards.size()));
}

int UIMenuClassMastery::GetNumberOfCells(ListScroller&) { return static_cast<int>(rewards.size()); }

float UIMenuClassMastery::GetCellViewSize(ListScroller&, int inDataIndex) {
    // Index 4 is level 5 and gets the tall row; index 5, level 6, is an ordinary one.
    return (inDataIndex + 1) % 5 == 0 ? MILESTONE_ROW_HEIGHT : ROW_HEIGHT;
}

CellView& UIMenuClassMastery::GetCellView(ListScroller& inScroller, int inDataIndex, int) {
    auto& cell = static_cast<CellViewMasteryLevel&>(inScroller.GetCellView(CellViewMasteryLevel::Template()));
    cell.gameObject.SetName("Cell " + std::to_string(inDataIndex));
    const int level = inDataIndex + 1;
    // A class at mastery 7 lights the rows up to and including level 7; without a target the row
    // stays unlit.
    cell.SetMasteryRewardAndLevel(rewards[static_cast<std::size_t>(inDataIndex)], level,
                                  target && target->masteryLevel() >= level);
    connections += cell.ESelected.Connect([this](CellViewMasteryLevel& inCell) { OnCellSelected(inCell); });
    return cell;
}

void UIMenuClassMastery::OnCellSelected(CellViewMasteryLevel& inCell) {
    // A level may grant nothing, and a tap on such a row opens no dialog.
    if (!inCell.targetReward()) return;
    const MasteryReward& reward = *inCell.targetReward();
    std::string prefix;
    // Meals, relics and skills put a description before the experience line; other rewards show
    // that line alone.
    switch (reward.rewardType()) {
        case MasteryRewardType::CHEF_MEAL:
            prefix = MealData::GetMeal(reward.id()).GetDescription() + " ";
            break;
        case MasteryRewardType::RELIC:
            prefix = Texts().Get("CLASS_RELICS_DESC") + " ";
            break;
        case MasteryRewardType::SKILL:
            prefix = Skill::GetSkill(reward.id()).GetFullDesc() + " ";
            break;
        default:
            break;
    }
    const std::string xp =
        FormatBigInt(BigInteger(MasteryReward::GetXPRequiredForLevel(inCell.targetLevel())), Texts(), true, 5);
    GameServices::Get().uiSystem->RequestOkDialog(prefix + Texts().Get("REQUIRES_X_XP", {xp}));
}

void UIMenuClassMastery::Cleanup() {
    UIManager::Cleanup();
    if (list) list->Cleanup();
    // Cleared so that a second Cleanup passes over the list.
    list = nullptr;
    target = nullptr;
}

}  // namespace brim
