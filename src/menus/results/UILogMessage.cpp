/*
 * Draws one log row from a LogMessage and holds the helpers that turn its time and icon name into
 * something to show. Awake builds the fixed parts once; SetMessage may then be called again and
 * again on the same row, since it overwrites each text, the icon and its scale, and replaces the
 * status icons. GetSpriteIcon picks the sprite, asking LogFaceName first whether a small face
 * could stand in for a portrait.
 */
#include "menus/results/UILogMessage.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "adventure/trip/LogMessage.h"
#include "engine/assets/Sprite.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "model/status/StatusEffect.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/util/SceneColor.h"

namespace brim {

// Negative times are shown as zero. 90061 seconds read "25:01:01", as only the minutes and seconds
// wrap at 60.
std::string FormatTripTime(std::chrono::seconds inTime) {
    const long long total = std::max<long long>(0, inTime.count());
    return fmt::format("{:02}:{:02}:{:02}", total / 3600, total / 60 % 60, total % 60);
}

std::string LogFaceName(std::string_view inIconName) {
    constexpr std::string_view PORTRAIT = "char_portrait_", STILL = "_1";
    // The length check also covers names in which prefix and ending share an underscore:
    // "char_portrait_1" passes both tests with 15 characters against the 16 of the two parts, and
    // the subtraction below would wrap around. "char_portrait_12_1" leaves "12" and gives
    // "char_face_12".
    if (!inIconName.starts_with(PORTRAIT) || !inIconName.ends_with(STILL) ||
        inIconName.size() <= PORTRAIT.size() + STILL.size())
        return {};
    const std::string_view sitter =
        inIconName.substr(PORTRAIT.size(), inIconName.size() - PORTRAIT.size() - STILL.size());
    return "char_face_" + std::string(sitter);
}

std::shared_ptr<const Sprite> GetSpriteIcon(const LogMessage& inMessage) {
    if (inMessage.iconSpriteName.empty()) return nullptr;
    const std::string atlas = inMessage.iconSpriteAtlas.empty() ? "ui" : inMessage.iconSpriteAtlas;
    const UIBuilder& builder = *GameServices::Get().uiBuilder;
    const std::string face = LogFaceName(inMessage.iconSpriteName);
    // Falls back to the named sprite when the name is no portrait or the atlas lacks the face.
    if (!face.empty() && builder.HasSprite(atlas, face)) return builder.GetSprite(atlas, face);
    return builder.GetSprite(atlas, inMessage.iconSpriteName);
}

void UILogMessage::Awake() {
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    // The row stands on the house's row plate, as the guild's and the mastery's rows do, in the log's dark
    // slate so that the white and the red lines read on it as they did on the plain shade.
    backing = &builder.AddPanelTo(gameObject, 7, 0, 0, ROW_WIDTH, ROW_HEIGHT);
    backing->SetColor(ROW_TINT);
    backing->SetRaycastTarget(false);
    icon = &builder.AddInvisibleImageTo(gameObject, -230, 0, "icon");
    icon->SetRaycastTarget(false);
    line1 = &builder.AddTextBoxTo(
        gameObject, {.x = -209, .y = -1, .width = 380, .height = 15, .size = 17, .align = TextAlignment::Left});
    line2 = &builder.AddTextBoxTo(
        gameObject, {.x = -209, .y = -15, .width = 380, .height = 15, .size = 16, .align = TextAlignment::Left});
    time = &builder.AddTextBoxTo(
        gameObject, {.x = 171, .y = -15, .width = 70, .height = 15, .size = 16, .align = TextAlignment::Right});
    for (UIText* text : {line1, line2, time}) UIBuilder::AllowAutosize(*text);
}

void UILogMessage::SetBackingAlpha(float inAlpha) { backing->SetAlpha(inAlpha); }

void UILogMessage::SetMessage(const LogMessage& inMessage) {
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    line1->SetText(inMessage.line1);
    line1->SetColor(ToColor(inMessage.line1Color));
    line2->SetText(inMessage.line2);
    line2->SetColor(ToColor(inMessage.line2Color));
    time->SetText(FormatTripTime(std::chrono::duration_cast<std::chrono::seconds>(inMessage.time)));
    const std::shared_ptr<const Sprite> sprite = GetSpriteIcon(inMessage);
    // A message without an icon gets the invisible sprite, so a reused row does not keep the icon
    // of its last message.
    icon->SetSprite(sprite ? sprite : builder.InvisibleSprite());
    icon->SetNativeSize();
    // The icon at the largest whole multiple of its size that fits the row's square, at least its own size.
    const int side = sprite ? std::max(sprite->width, sprite->height) : 0;
    // A sprite 12 wide and 10 high gives 28 / 12, floored to 2; one of 40 would floor to 0 and is
    // held at 1.
    icon->transform.SetLocalScale(side > 0 ? std::max(1.f, std::floor(ICON_SIDE / static_cast<float>(side))) : 1.f);
    // The old status icons go before the early return below, so a message without statuses leaves
    // none behind.
    for (UIImage* each : statuses) each->gameObject.Destroy();
    statuses.clear();
    if (!inMessage.statusEffects) return;
    // Statuses are set from the right edge leftwards, 16 apart: 236, 220, 204.
    float x = 236;
    for (StatusEffectType type : *inMessage.statusEffects) {
        const SpriteRef ref = StatusEffect::GetStatusEffectSprite(type);
        UIImage& status =
            builder.AddImageTo(gameObject, builder.GetSprite(std::string(ref.atlas), ref.name), x, 6, false);
        statuses.push_back(&status);
        x -= 16;
    }
}

}  // namespace brim
