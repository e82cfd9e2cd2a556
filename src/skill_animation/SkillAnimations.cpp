#include "skill_animation/SkillAnimations.h"

#include <functional>
#include <memory>

#include "core/util/Color.h"
#include "presentation/backdrop/ViewColors.h"
#include "presentation/observer/SkillAnimationTable.h"
#include "skill_animation/strikes/StrikeAnimation.h"
#include "skill_animation/weapons/WeaponSkillAnimations.h"

namespace brim {

namespace {

struct AnimationRow {
    std::string_view id;
    std::function<std::unique_ptr<SkillAnimation>(std::string_view)> make;
};

template <typename T>
std::unique_ptr<SkillAnimation> Make(std::string_view) {
    return std::make_unique<T>();
}

template <typename T>
std::unique_ptr<SkillAnimation> MakeNamed(std::string_view inId) {
    return std::make_unique<T>(std::string(inId));
}

auto Strike(StrikeLook inLook) {
    return [inLook](std::string_view inId) -> std::unique_ptr<SkillAnimation> {
        return std::make_unique<StrikeAnimation>(std::string(inId), inLook);
    };
}

constexpr Color kStrikeBlue = ToColor(HexToColor("5f81fd"));
constexpr Color kGreen{0.f, 1.f, 0.f, 1.f};

const std::vector<AnimationRow>& Rows() {
    // clang-format off
    static const std::vector<AnimationRow> rows = {
        {.id = "STRIKE", .make = Strike({})},
        {.id = "STRIKE_HORIZONTAL_LARGE", .make = Strike({.preferredSoundFX = "slash_large", .preferredHitFX = "slash_horizontal_large", .postAnimationFade = 6.f})},
        {.id = "STRIKE_HORIZONTAL_MEDIUM", .make = Strike({.preferredSoundFX = "slash_horizontal", .preferredHitFX = "slash_horizontal_med"})},
        {.id = "STRIKE_HORIZONTAL_MEDIUM_BLUE", .make = Strike({.preferredSoundFX = "slash_horizontal", .preferredHitFX = "slash_horizontal_med_2", .preferredTintColor = kStrikeBlue, .postAnimationFade = 5.f})},
        {.id = "STRIKE_LARGE", .make = Strike({.preferredSoundFX = "slash_large", .preferredHitFX = "slash_large", .postAnimationFade = 5.f})},
        {.id = "STRIKE_MEDIUM_BLUE", .make = Strike({.preferredSoundFX = "slash_horizontal", .preferredHitFX = "slash_med", .preferredTintColor = kStrikeBlue, .postAnimationFade = 5.f})},
        {.id = "STRIKE_SWORD_SLASH", .make = Strike({.preferredSoundFX = "slash_sword", .preferredHitFX = "slash_sword"})},
        {.id = "CROSSCUT", .make = Strike({.preferredSoundFX = "crosscut", .preferredHitFX = "crosscut", .preferredTintColor = kGreen, .postAnimationFade = 5.f})},
        {.id = "DEFEND", .make = Make<DefendAnimation>},
        {.id = "SURRENDER", .make = Make<SurrenderAnimation>},
        {.id = "DUAL_STRIKE", .make = Make<DualStrikeAnimation>},
        {.id = "PICKAXE", .make = Make<PickaxeAnimation>},
        {.id = "SHADOW_SLICER", .make = MakeNamed<ShadowSlicerAnimation>},
        {.id = "SHADOW_SLICER_2", .make = MakeNamed<ShadowSlicerAnimation>},
        {.id = "SWEEPING_SMASH", .make = Make<SweepingSmashAnimation>},
    };
    // clang-format on
    return rows;
}

}  // namespace

void RegisterSkillAnimations() {
    for (const AnimationRow& row : Rows()) SkillAnimationTable::Register(std::string(row.id), row.make(row.id));
}

std::vector<std::string_view> SkillAnimationIds() {
    std::vector<std::string_view> ids;
    for (const AnimationRow& row : Rows()) ids.push_back(row.id);
    return ids;
}

}  // namespace brim
