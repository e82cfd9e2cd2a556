/*
 * Ties skill animation ids to the objects that play them. Rows() pairs an id with a factory;
 * RegisterSkillAnimations sets two backdrop hooks on SkillAnimator, then calls each factory once
 * and hands the result to SkillAnimationTable, first for these rows and then for
 * CastAnimationRows(). Plain strikes and plain projectiles share one class each and differ in a
 * look, a bundle of settings that small helpers copy from a base and adjust. SkillAnimationIds
 * walks the same two lists, so a row added to either is both registered and listed.
 */
#include "skill_animation/SkillAnimations.h"

#include <functional>
#include <memory>

#include "core/context/GameContext.h"
#include "core/util/Color.h"
#include "presentation/backdrop/ViewColors.h"
#include "presentation/observer/SkillAnimationTable.h"
#include "presentation/observer/VisualAdventureObserver.h"
#include "skill_animation/casts/CastAnimationRows.h"
#include "skill_animation/moves/ChargeAnimations.h"
#include "skill_animation/moves/StealAnimation.h"
#include "skill_animation/moves/StompAnimation.h"
#include "skill_animation/projectiles/ClockedSkillAnimations.h"
#include "skill_animation/projectiles/MeteorAnimation.h"
#include "skill_animation/projectiles/ProjectileAnimation.h"
#include "skill_animation/projectiles/VolleySkillAnimations.h"
#include "skill_animation/spawners/CasterSpawnerAnimations.h"
#include "skill_animation/spawners/ScreenSpawnerAnimations.h"
#include "skill_animation/spawners/TargetSpawnerAnimations.h"
#include "skill_animation/spells/ConvergingSkillAnimations.h"
#include "skill_animation/strikes/StrikeAnimation.h"
#include "skill_animation/weapons/WeaponSkillAnimations.h"

namespace brim {

namespace {

// make takes the id so that one factory can serve several rows. id is only a view, so it must
// point at text that lasts as long as the row; the string literals below do.
struct AnimationRow {
    std::string_view id;
    std::function<std::unique_ptr<SkillAnimation>(std::string_view)> make;
};

// For a class that plays one skill and needs no id; the unnamed parameter is there only so that
// the function fits AnimationRow::make.
template <typename T>
std::unique_ptr<SkillAnimation> Make(std::string_view) {
    return std::make_unique<T>();
}

// For a class shared by several ids, which is given the id to tell them apart: LASER and
// TECH_LASER both build a LaserAnimation, each with its own name.
template <typename T>
std::unique_ptr<SkillAnimation> MakeNamed(std::string_view inId) {
    return std::make_unique<T>(std::string(inId));
}

auto Strike(StrikeLook inLook) {
    // The look is captured by copy, because the one written in a row is a temporary that is gone
    // before the factory is called. Strike({}) keeps every default of StrikeLook, which is the
    // plain STRIKE.
    return [inLook](std::string_view inId) -> std::unique_ptr<SkillAnimation> {
        return std::make_unique<StrikeAnimation>(std::string(inId), inLook);
    };
}

constexpr Color kBlack{0.f, 0.f, 0.f, 1.f};
constexpr Color kWindGreen{0.f, 1.f, 0.f, 1.f};

// Works as Strike does. Each look in the rows gives a speed or an arcSeconds, not both: BONE_TOSS
// has a speed of 6, DISORIENT an arcSeconds of 1.2. A wait is given only with an end of WAIT or
// BOULDER.
auto Projectile(ProjectileLook inLook) {
    return [inLook](std::string_view inId) -> std::unique_ptr<SkillAnimation> {
        return std::make_unique<ProjectileAnimation>(std::string(inId), inLook);
    };
}

using enum StartMove;
using enum AimPoint;
using enum ArrivalEnd;
// Trails and marks can be written bare in the rows only if they are named here; another value
// needs a line here or its full name.
constexpr auto EMBERS = ProjectileTrail::EMBERS, DRIPS = ProjectileTrail::DRIPS,
               EMBERS_AND_SMOKE = ProjectileTrail::EMBERS_AND_SMOKE;
constexpr auto AIR_EXPLOSION = ArrivalMark::AIR_EXPLOSION, DARK_FLAME = ArrivalMark::DARK_FLAME,
               SPLASH = ArrivalMark::SPLASH, SMOKE = ArrivalMark::SMOKE, CRYSTAL_BURST = ArrivalMark::CRYSTAL_BURST,
               WEB = ArrivalMark::WEB, RUBBLE = ArrivalMark::RUBBLE, NAIL = ArrivalMark::NAIL,
               ARC_BURST = ArrivalMark::ARC_BURST;

// The fireballs, the slime balls and the darts share their looks with their variants.
const ProjectileLook kFireball{.start = CAST,
                               .launchSound = "fireball",
                               .fx = "fireball",
                               .flicker = true,
                               .speed = 2.f,
                               .trail = EMBERS,
                               .arrivalSounds = {"burn"},
                               .mark = AIR_EXPLOSION,
                               .end = WAIT,
                               .wait = 1.f};
// The two slime colours are left at their defaults, so a row takes this look through Slime()
// rather than directly.
const ProjectileLook kSlimeBall{.start = CAST,
                                .launchSound = "spit",
                                .fx = "bubble",
                                .slimeTint = true,
                                .speed = 2.f,
                                .trail = DRIPS,
                                .arrivalSounds = {"splat"},
                                .mark = SPLASH};
// Works on a copy, so kSlimeBall stays as it is for the next row. DREDGE passes two different
// colours, TAR_BALL black for both.
ProjectileLook Slime(Color inColor, Color inAltColor) {
    ProjectileLook look = kSlimeBall;
    look.slimeColor = inColor;
    look.slimeColorAlt = inAltColor;
    return look;
}
// emberTint is separate from the tint that With sets, so FETID_BLAST needs both calls to have
// green in each. It also passes a velocity of (0.5, 0.5), while DARK_FLAME leaves the default (0,
// 1).
ProjectileLook Embers(ProjectileLook inLook, Color inTint, glm::vec2 inVelocity = {0.f, 1.f}) {
    inLook.emberTint = inTint;
    inLook.emberVelocity = inVelocity;
    return inLook;
}
// DART, KNIFE and FEATHER_SHOT differ only in the fx name. Designated initialisers must follow the
// order in which ProjectileLook declares its fields, here and in the rows, or the code does not
// compile.
ProjectileLook Dart(std::string inFx) {
    return {.start = ATTACK,
            .launchSound = "dart",
            .fx = std::move(inFx),
            .turned = true,
            .speed = 6.f,
            .arrivalSounds = {"hit"}};
}
ProjectileLook With(ProjectileLook inLook, Color inTint) {
    inLook.tint = inTint;
    return inLook;
}
// Replaces these three fields and keeps the rest. DARK_FLAME thus takes its fx, aim and mark from
// the arguments but still has kFireball's launch sound, speed of 2 and one-second wait.
ProjectileLook With(ProjectileLook inLook, std::string inFx, AimPoint inAim, ArrivalMark inMark) {
    inLook.fx = std::move(inFx);
    inLook.aim = inAim;
    inLook.mark = inMark;
    return inLook;
}

// These are computed at compile time, so HexToColor and ToColor have to remain constexpr.
constexpr Color kStrikeBlue = ToColor(HexToColor("5f81fd"));
constexpr Color kGreen{0.f, 1.f, 0.f, 1.f};
constexpr Color kMagenta{1.f, 0.f, 1.f, 1.f};
constexpr Color kEmberRed = ToColor(HexToColor("b70000"));
constexpr Color kEmberYellow = ToColor(GameContext::COLOR_YELLOW);

// The list is built at the first call and kept until the program ends, so the reference stays
// good. Its rows copy kFireball and kSlimeBall, so that first call has to come after this file's
// globals are set up, not from another file's global initialiser. A field that a row leaves out
// takes the default of its look type.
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
        {.id = "PYROBLAST", .make = Projectile(kFireball)},
        {.id = "DARK_FLAME", .make = Projectile(Embers(With(kFireball, "dark_flame_ball", BASE, DARK_FLAME), kMagenta))},
        {.id = "FETID_BLAST", .make = Projectile(Embers(With(kFireball, kGreen), kGreen, {0.5f, 0.5f}))},
        {.id = "DREDGE", .make = Projectile(Slime(ToColor(HexToColor("dcff4e")), ToColor(HexToColor("4fef24"))))},
        {.id = "TAR_BALL", .make = Projectile(Slime(kBlack, kBlack))},
        {.id = "INFECT", .make = Projectile(Slime(ToColor(HexToColor("b001b2")), ToColor(HexToColor("e1e31c"))))},
        {.id = "SKULL_BASH", .make = Projectile({.start = ATTACK, .launchSound = "slash_horizontal", .fx = "skullbash", .emberColor = kEmberRed, .emberColorAlt = kEmberYellow, .mirroredWhenFirstTargetLeft = true, .speed = 4.f, .trail = EMBERS_AND_SMOKE, .arrivalSounds = {"slash_sword"}, .mark = SMOKE})},
        {.id = "BONE_TOSS", .make = Projectile({.start = ATTACK, .launchSound = "throw", .fx = "bone", .spin = -1000.f, .speed = 6.f, .arrivalSounds = {"hit_hard"}})},
        {.id = "CRYSTAL_TOSS", .make = Projectile({.start = ATTACK, .launchSound = "throw", .fx = "crystal_boulder", .tint = kBlack, .spin = -1000.f, .scale = 0.33f, .speed = 4.f, .arrivalSounds = {"hit_hard"}, .mark = CRYSTAL_BURST})},
        {.id = "DART", .make = Projectile(Dart("dart"))},
        {.id = "KNIFE", .make = Projectile(Dart("knife"))},
        {.id = "FEATHER_SHOT", .make = Projectile(Dart("feather"))},
        {.id = "ROCK_TOSS", .make = Projectile({.start = HIDE_HANDS_THEN_ATTACK, .launchSound = "throw", .fx = "rock", .speed = 7.f, .arrivalSounds = {"hit_hard"}, .end = HANDS_BACK})},
        {.id = "WEB_BALL", .make = Projectile({.start = CAST, .launchSound = "spit_2", .fx = "web_ball", .speed = 2.f, .arrivalSounds = {"web"}, .mark = WEB, .end = WAIT, .wait = 0.8f})},
        {.id = "BOULDER", .make = Projectile({.start = CAST, .launchSound = "drop", .fx = "custom_sprite", .customSprite = "fx_boulder", .from = LaunchPoint::CENTER_ABOVE, .fromOffset = {0.f, 3.f}, .speed = 5.f, .mark = RUBBLE, .end = BOULDER, .wait = 1.5f})},
        {.id = "SWIFT_METAL", .make = Projectile({.start = CAST, .launchSound = "throw", .fx = "nail", .turned = true, .from = LaunchPoint::CENTER_ABOVE, .fromOffset = {0.2f, 4.f}, .aim = BASE_RAISED, .speed = 14.f, .arrivalSounds = {"hit_hard", "clink"}, .mark = NAIL, .shakeEachArrival = true, .end = WAIT, .wait = 1.f})},
        {.id = "DISORIENT", .make = Projectile({.start = CAST, .launchSound = "dark_ball", .fx = "dark_ball", .arcSeconds = 1.2f, .arrivalSounds = {"explosion_dark"}, .mark = ARC_BURST, .arcBurst = "air_explosion_2", .end = WAIT, .wait = 1.f})},
        {.id = "WHIRLWIND", .make = Projectile({.start = CAST, .launchSound = "wind", .fx = "wind", .tint = kWindGreen, .arcSeconds = 1.f, .arcScaled = true, .arrivalSounds = {"wind_hit"}})},
        {.id = "METEOR", .make = Make<MeteorAnimation>},
        {.id = "ARMAGEDDON", .make = Make<ArmageddonAnimation>},
        {.id = "WRONG_NUMBER", .make = Make<WrongNumberAnimation>},
        // Volleys, converging spells, spawners, leaps, charges and thefts.
        {.id = "BONE_SPLINTER", .make = Make<BoneSplinterAnimation>},
        {.id = "STUN", .make = Make<StunAnimation>},
        {.id = "LASER", .make = MakeNamed<LaserAnimation>},
        {.id = "TECH_LASER", .make = MakeNamed<LaserAnimation>},
        {.id = "BUBBLE_CANNON", .make = Make<BubbleCannonAnimation>},
        {.id = "TRANSMUTE", .make = Make<TransmuteAnimation>},
        {.id = "REGRESS", .make = Make<RegressAnimation>},
        {.id = "BURP", .make = MakeNamed<BurpAnimation>},
        {.id = "SCREECH", .make = MakeNamed<BurpAnimation>},
        {.id = "TAUNT", .make = Make<TauntAnimation>},
        {.id = "FLUSTERSTORM", .make = Make<FlusterstormAnimation>},
        {.id = "LOVESTRUCK", .make = Make<LovestruckAnimation>},
        {.id = "MEDITATE", .make = MakeNamed<MeditateAnimation>},
        {.id = "MEDITATE_2", .make = MakeNamed<MeditateAnimation>},
        {.id = "CHROMABURST", .make = Make<ChromaburstAnimation>},
        {.id = "RECHARGE", .make = Make<RechargeAnimation>},
        {.id = "GROUP_HEAL", .make = Make<GroupHealAnimation>},
        {.id = "SHARPEN", .make = Make<SharpenAnimation>},
        {.id = "TORMENT", .make = Make<TormentAnimation>},
        {.id = "SMITE", .make = MakeNamed<SmiteAnimation>},
        {.id = "STUN_BOLT", .make = MakeNamed<SmiteAnimation>},
        {.id = "ANIME_BLADE", .make = Make<AnimeBladeAnimation>},
        {.id = "CUSPATE_BLADE", .make = Make<CuspateBladeAnimation>},
        {.id = "DIAL_IT_UP", .make = Make<DialItUpAnimation>},
        {.id = "STOMP_1", .make = MakeNamed<StompAnimation>},
        {.id = "STOMP_2", .make = MakeNamed<StompAnimation>},
        {.id = "TRAMPLE", .make = Make<TrampleAnimation>},
        {.id = "GRAVITY_SLAM", .make = Make<GravitySlamAnimation>},
        {.id = "PILFER", .make = MakeNamed<StealAnimation>},
        {.id = "RANSACK", .make = MakeNamed<StealAnimation>},
    };
    // clang-format on
    return rows;
}

}  // namespace

void RegisterSkillAnimations() {
    // A use flashes the backdrop through the observer that started it.
    SkillAnimator::critFlash = [](VisualAdventureObserver* inObserver, Color inColor) {
        // The observer is passed in at each flash rather than captured, so the hook holds nothing
        // that could go stale; a use with no observer simply does not flash.
        if (inObserver) inObserver->CritFlash(inColor);
    };
    SkillAnimator::flashBackground = [](VisualAdventureObserver* inObserver) {
        if (inObserver) inObserver->FlashBackground();
    };
    // The id goes in twice, as the key and to the factory, so a MakeNamed class is given the same
    // name it is registered under. The table receives finished objects, so every factory runs
    // here, whether or not its skill is ever shown.
    for (const AnimationRow& row : Rows()) SkillAnimationTable::Register(std::string(row.id), row.make(row.id));
    for (const CastAnimationRow& row : CastAnimationRows())
        SkillAnimationTable::Register(std::string(row.id), row.make());
}

// The ids come in registration order, these rows first and the cast rows after. Nothing is
// filtered, so an id present in both lists would appear twice. The views from Rows() refer to
// string literals and stay valid after the call.
std::vector<std::string_view> SkillAnimationIds() {
    std::vector<std::string_view> ids;
    for (const AnimationRow& row : Rows()) ids.push_back(row.id);
    for (const CastAnimationRow& row : CastAnimationRows()) ids.push_back(row.id);
    return ids;
}

}  // namespace brim
