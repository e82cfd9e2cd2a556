#include "menus/classes/CellViewMasteryLevel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "adventure/skills/Skill.h"
#include "core/context/GameContext.h"
#include "core/locale/Locale.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/SizedCellTemplate.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "model/meals/MealData.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/util/SceneColor.h"
#include "ui/util/SceneUtils.h"

namespace brim {

namespace {
constexpr float kIconRoom = 34;
constexpr float kLevelX = -205, kLevelY = -20, kLevelWidth = 130, kLevelHeight = 40;
constexpr int kLevelSize = 25, kMilestoneSize = 58;
// The outlined face is baked with a rim one font pixel wide, which grows with the text: round a large
// level number it swells into a block that fills the digits' gaps and holes. Such a number is drawn in
// the plain face over dark copies of itself, set off by this much all round, about the rim of a line at
// the common size.
constexpr float kRimWidth = 1.5f;

// A copy's offset along one axis in whole screen pixels, away from the number on its own side; none
// where it stands straight above, below or beside it.
float WholeScreenPixels(float inWanted) {
    if (inWanted == 0.f) return 0.f;
    return std::copysign(Utils::WholePixelScale(std::abs(inWanted), GameContext::canvasScaleFactor, true), inWanted);
}
}  // namespace

const CellTemplate& CellViewMasteryLevel::Template() {
    static const CellTemplate cellTemplate = SizedCellTemplate<CellViewMasteryLevel>(TEMPLATE_NAME, CELL_SIZE);
    return cellTemplate;
}

void CellViewMasteryLevel::Awake() {
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    SizeCellIfUnsized(gameObject, CELL_SIZE);
    backing = &gameObject.AddComponent<UIImage>(builder.GetUISprite("panel_7"), ImageType::SLICED);
    button = &builder.AddButtonComponentTo(gameObject, true);
    click = button->onClick.Connect([this] { ClickBtnMain(); });
    for (std::size_t i = 0; i < levelRim.size(); ++i) {
        const float angle = static_cast<float>(i) * glm::quarter_pi<float>();
        // Each copy stands off by whole screen pixels, so that the rim is as thick on every side at
        // any window size (at one screen pixel to the pixel, half a pixel left the rim on two sides).
        const glm::vec2 wanted = glm::round(glm::vec2(std::cos(angle), std::sin(angle)) * 100.f) / 100.f * kRimWidth;
        const glm::vec2 offset(WholeScreenPixels(wanted.x), WholeScreenPixels(wanted.y));
        UIText& rim = builder.AddTextBoxTo(gameObject, {.x = kLevelX + offset.x,
                                                        .y = kLevelY + offset.y,
                                                        .width = kLevelWidth,
                                                        .height = kLevelHeight,
                                                        .size = kLevelSize,
                                                        .align = TextAlignment::Left,
                                                        .color = Color::Black()});
        rim.gameObject.SetName("Txt Level Rim");
        rim.gameObject.SetActive(false);
        levelRim[i] = &rim;
    }
    levelText = &builder.AddTextBoxTo(gameObject, {.x = kLevelX,
                                                   .y = kLevelY,
                                                   .width = kLevelWidth,
                                                   .height = kLevelHeight,
                                                   .size = kLevelSize,
                                                   .align = TextAlignment::Left});
    levelText->gameObject.SetName("Txt Level");
    rewardText = &builder.AddTextBoxTo(
        gameObject, {.x = 60, .y = -20, .width = 160, .height = 40, .size = 21, .align = TextAlignment::Left});
    rewardText->gameObject.SetName("Txt Reward");
    // A reached level's backing is pale: both texts keep the outlined face so they read on it.
    levelText->SetOutline(true);
    rewardText->SetOutline(true);
    UIBuilder::AllowAutosize(*rewardText, true);
    defaultIcon = builder.GetUISprite("notification_bubble_2");
    icon = &builder.AddImageTo(gameObject, defaultIcon, 40, 0, false);
    icon->gameObject.SetName("Img Icon");
}

void CellViewMasteryLevel::OnDestroy() {
    click.Disconnect();
    ESelected.DisconnectAll();
    reward.reset();
}

void CellViewMasteryLevel::SetMasteryRewardAndLevel(const std::optional<MasteryReward>& inReward, int inLevel,
                                                    bool inAttained) {
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    reward = inReward;
    level = inLevel;
    icon->SetSprite(defaultIcon);
    icon->SetNativeSize();
    icon->transform.SetLocalScale(1.f);
    const bool milestone = inLevel % 5 == 0;
    const std::string lv = GameServices::Get().locale->Get("LV");
    levelText->SetText(lv + fmt::format(" <size={}><color={}>{}</color></size>",
                                        milestone ? kMilestoneSize : kLevelSize, milestone ? "yellow" : "white",
                                        inLevel));
    levelText->SetOutline(!milestone);
    const std::string rimText = lv + fmt::format(" <size={}>{}</size>", kMilestoneSize, inLevel);
    for (UIText* rim : levelRim) {
        rim->gameObject.SetActive(milestone);
        if (milestone) rim->SetText(rimText);
    }
    if (reward) {
        rewardText->SetText(reward->ToString());
        std::shared_ptr<const Sprite> picture;
        switch (reward->rewardType()) {
            case MasteryRewardType::CHEF_MEAL:
                picture = builder.GetUISprite(MealData::GetMeal(reward->id()).GetSprite());
                break;
            case MasteryRewardType::RELIC:
                picture = builder.GetSprite("relics", "relic_" + reward->id());
                break;
            case MasteryRewardType::SKILL:
                picture = builder.GetUISprite(Skill::GetSkill(reward->id()).GetIconSprite(false));
                break;
            default:
                break;
        }
        if (picture) {
            icon->SetSprite(std::move(picture));
            icon->SetNativeSize();
        }
        // A meal or a relic is drawn larger than a row: it is shrunk to sit inside it.
        const glm::vec2 size = icon->Rect().SizeDelta();
        const float tallest = std::max(size.x, size.y);
        icon->transform.SetLocalScale(
            tallest > kIconRoom ? Utils::WholePixelScale(kIconRoom / tallest, GameContext::canvasScaleFactor, true)
                                : 1.f);
    } else {
        rewardText->SetText("-");
    }
    const Rgba dim = GameContext::COLOR_NOT_CRAFTABLE;
    backing->SetColor(inAttained ? Color::White() : ToColor(dim).WithAlpha(1.f));
    ESelected.DisconnectAll();
}

void CellViewMasteryLevel::ClickBtnMain() { ESelected(*this); }

}  // namespace brim
