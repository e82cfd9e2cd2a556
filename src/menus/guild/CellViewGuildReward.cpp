/*
 * Builds one row of the guild's reward list and fills it with a reward. Awake makes the row's
 * parts once; SetGuildReward may then run many times on the same row, so it sets again whatever a
 * former reward could have left behind. A tap goes from the button through ESelected to the
 * listeners connected since the last fill. The row keeps a pointer to its reward and not a copy,
 * so the reward must outlive its time in the row.
 */
#include "menus/guild/CellViewGuildReward.h"

#include <algorithm>
#include <cctype>

#include "core/context/GameContext.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/SizedCellTemplate.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "menus/items/ItemMenuServices.h"
#include "model/items/Item.h"
#include "presentation/backdrop/ViewColors.h"
#include "progression/guild/GuildReward.h"
#include "ui/builder/UIBuilder.h"

namespace brim {

namespace {

// A reached reward's row: the guild's green, against which the white level and the gold text both read.
constexpr Color LIT = {0x3c / 255.f, 0x7a / 255.f, 0x48 / 255.f, 1.f};

// Works on its own copy, byte by byte. The lambda takes an unsigned char because std::tolower is
// undefined for negative values, which a plain char above 127 can become.
std::string Lower(std::string inText) {
    std::transform(inText.begin(), inText.end(), inText.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return inText;
}

// The picture of a reward: the recipe's item, the cosmetic itself, or the guild's icon for its kind.
std::shared_ptr<const Sprite> IconOf(const GuildReward& inReward, UIBuilder& inBuilder) {
    switch (inReward.rewardType()) {
        case GuildRewardType::RECIPE:
            return inBuilder.GetSprite("items", Item::GetItem(inReward.rewardValue()).GetIconSprite(nullptr));
        case GuildRewardType::PLATING_LIMIT_INCREASE:
        case GuildRewardType::RESOURCE_LIMIT_INCREASE:
        case GuildRewardType::NECTAR_SCRIPT_LIMIT_INCREASE:
            return inBuilder.GetUISprite("icon_guild_limit_increase");
        case GuildRewardType::STRUCTURE_THEME:
            return inBuilder.GetUISprite("icon_guild_structure_theme");
        case GuildRewardType::TOWN_THEME:
            return inBuilder.GetUISprite("icon_guild_town_theme");
        case GuildRewardType::TAVERN_THEME:
            return inBuilder.GetUISprite("icon_guild_tavern_theme");
        case GuildRewardType::CHARACTER_COSMETIC:
            // A cosmetic's value is also its sprite's name once lowered: "Red_Hat" would be looked
            // up as "red_hat".
            return inBuilder.GetSprite("character", Lower(inReward.rewardValue()));
        default:
            return inBuilder.GetUISprite("icon_guild_generic");
    }
}

}  // namespace

// The template is built on the first call, and later calls return that same object.
const CellTemplate& CellViewGuildReward::Template() {
    static const CellTemplate cellTemplate = SizedCellTemplate<CellViewGuildReward>(TEMPLATE_NAME, CELL_SIZE);
    return cellTemplate;
}

void CellViewGuildReward::Awake() {
    UIBuilder& builder = ItemMenus::Builder();
    SizeCellIfUnsized(gameObject, CELL_SIZE);
    backing = &gameObject.AddComponent<UIImage>(builder.GetUISprite("panel_7"), ImageType::SLICED);
    button = &builder.AddButtonComponentTo(gameObject, true);
    // This connection is held apart from the listeners of ESelected, so a refill can drop those
    // and the button still works.
    click = button->onClick.Connect([this] { ESelected.Emit(*this); });
    level = &builder.AddTextBoxTo(
        gameObject, {.x = -218, .y = 1, .width = 300, .height = 23, .size = 22, .align = TextAlignment::Left});
    level->gameObject.SetName("Txt Level");
    level->SetVerticalAlignment(TextVerticalAlign::BOTTOM);
    UIBuilder::AllowAutosize(*level);
    text = &builder.AddTextBoxTo(gameObject, {.x = -218,
                                              .y = -19,
                                              .width = 350,
                                              .height = 23,
                                              .size = 25,
                                              .align = TextAlignment::Left,
                                              .color = ItemMenus::YELLOW});
    text->gameObject.SetName("Txt Reward");
    text->SetVerticalAlignment(TextVerticalAlign::TOP);
    UIBuilder::AllowAutosize(*text);
    // Both lines wear the dark rim: the gold reward on the guild's green, and on the dimmed rows, reads
    // only set off from it.
    level->SetOutline(true);
    text->SetOutline(true);
    // Kept so that each refill can put the generic picture back without looking it up again.
    genericIcon = builder.GetUISprite("icon_guild_generic");
    icon = &builder.AddImageTo(gameObject, genericIcon, 0, 0, false);
    icon->gameObject.SetName("Img Icon");
}

// Needs the parts made by Awake. Whoever wants the taps must connect to ESelected after this call,
// since it drops the earlier listeners.
void CellViewGuildReward::SetGuildReward(const GuildReward& inReward, bool inAttained) {
    reward = &inReward;
    icon->SetSprite(genericIcon);
    icon->transform.SetLocalPosition(glm::vec2(ICON_X, 0));
    icon->transform.SetLocalRotation(0);
    level->SetText(ItemMenus::Text("DUNGEON_LEVEL_X", {ItemMenus::Number(BigInteger(inReward.challengeTarget()))}));
    text->SetText(inReward.ToString());
    icon->SetSprite(IconOf(inReward, ItemMenus::Builder()));
    // Must follow the sprite, as the size is taken from the picture now set.
    icon->SetNativeSize();
    backing->SetColor(inAttained ? LIT : ToColor(GameContext::COLOR_NOT_CRAFTABLE));
    // A row filled three times would otherwise answer one tap three times, once for each listener
    // its owner had connected.
    ESelected.DisconnectAll();
}

// Once this has run targetReward() gives null, which the menu's tap handler checks before using
// the reward.
void CellViewGuildReward::OnDestroy() {
    click.Disconnect();
    ESelected.DisconnectAll();
    reward = nullptr;
}

}  // namespace brim
