/*
 * Builds the one table that pairs each cast or support skill id with a function making a new
 * animation object for it. Make is used where the class's default constructor names its own id,
 * and MakeAs where one class serves a further id and has to be told which. The factories run only
 * when a row's make is called, so building the table creates no animations.
 */
#include "skill_animation/casts/CastAnimationRows.h"

#include "skill_animation/casts/ClawAnimations.h"
#include "skill_animation/casts/FieldCastAnimations.h"
#include "skill_animation/casts/PropCastAnimations.h"
#include "skill_animation/casts/SlashCastAnimations.h"
#include "skill_animation/casts/SpellCastAnimations.h"
#include "skill_animation/casts/TimedCastAnimations.h"
#include "skill_animation/support/SupportAnimations.h"

namespace brim {

namespace {

// Leaves the id to T's default constructor, as ClawAnimation's passes "CLAW". The row's id and the
// constructor's id are written separately and have to be kept equal by hand.
template <typename T>
std::unique_ptr<SkillAnimation> Make() {
    return std::make_unique<T>();
}

// Returns a factory that hands the id to T's constructor, so the object can tell which skill it
// plays: MegaClawAnimation compares SkillId() with "DARK_MEGA_CLAW" to choose its sound and tint.
template <typename T>
auto MakeAs(std::string_view inId) {
    // The lambda keeps only a view and copies the text at each call, so the id must outlive the
    // table. String literals do; a temporary string would leave the view dangling.
    return [inId]() -> std::unique_ptr<SkillAnimation> { return std::make_unique<T>(std::string(inId)); };
}

}  // namespace

// The static local is built on the first call and shared by later ones, so the returned reference
// stays valid until the program shuts down.
const std::vector<CastAnimationRow>& CastAnimationRows() {
    // clang-format off
    static const std::vector<CastAnimationRow> rows = {
        {.id = "CLAW", .make = Make<ClawAnimation>},
        {.id = "PHYS_CLAW", .make = Make<PhysClawAnimation>},
        {.id = "PHANTASMAL_CLAW", .make = Make<PhantasmalClawAnimation>},
        {.id = "MEGA_CLAW", .make = Make<MegaClawAnimation>},
        {.id = "DARK_MEGA_CLAW", .make = MakeAs<MegaClawAnimation>("DARK_MEGA_CLAW")},
        {.id = "BLACK_SLASH", .make = Make<BlackSlashAnimation>},
        {.id = "DARK_SLASH", .make = Make<DarkSlashAnimation>},
        {.id = "FORK_SLASH", .make = Make<ForkSlashAnimation>},
        {.id = "MARK", .make = Make<MarkAnimation>},
        {.id = "BOLT", .make = Make<BoltAnimation>},
        {.id = "CAMO", .make = Make<CamoAnimation>},
        {.id = "CLEANSE_ALL", .make = Make<CleanseAllAnimation>},
        {.id = "CONCUSSIVE_BLAST", .make = Make<ConcussiveBlastAnimation>},
        {.id = "CONSTRICT", .make = Make<ConstrictAnimation>},
        {.id = "CURSE", .make = Make<CurseAnimation>},
        {.id = "NOXIN", .make = Make<NoxinAnimation>},
        {.id = "SOLAR_BEAM", .make = Make<SolarBeamAnimation>},
        {.id = "WATER_SPOUT", .make = Make<WaterSpoutAnimation>},
        {.id = "BOIL", .make = Make<BoilAnimation>},
        {.id = "DARK_DREAMS", .make = Make<DarkDreamsAnimation>},
        {.id = "DELUGE", .make = Make<DelugeAnimation>},
        {.id = "EVISCERATE", .make = Make<EviscerateAnimation>},
        {.id = "FILTH_RAIN", .make = Make<FilthRainAnimation>},
        {.id = "FORETELL", .make = Make<ForetellAnimation>},
        {.id = "STELLAR_BLAST", .make = Make<StellarBlastAnimation>},
        {.id = "BITE", .make = Make<BiteAnimation>},
        {.id = "LOBSTER_CLAWS", .make = Make<LobsterClawsAnimation>},
        {.id = "REAP", .make = Make<ReapAnimation>},
        {.id = "CLOSING_TIME", .make = Make<ClosingTimeAnimation>},
        {.id = "JUDGEMENT", .make = Make<JudgementAnimation>},
        {.id = "DOOTS", .make = Make<DootsAnimation>},
        {.id = "LICK", .make = Make<LickAnimation>},
        {.id = "DEADLY_GLARE", .make = Make<DeadlyGlareAnimation>},
        {.id = "HEAL", .make = Make<HealAnimation>},
        {.id = "HEAL_2", .make = MakeAs<HealAnimation>("HEAL_2")},
        {.id = "CLEANSE", .make = MakeAs<HealAnimation>("CLEANSE")},
        {.id = "FISH", .make = Make<FishAnimation>},
        {.id = "COOK", .make = Make<CookAnimation>},
        {.id = "FIRST_AID", .make = Make<FirstAidAnimation>},
        {.id = "BIOHAZARD", .make = MakeAs<FirstAidAnimation>("BIOHAZARD")},
        {.id = "GRILL_HEAL", .make = Make<GrillHealAnimation>},
    };
    // clang-format on
    return rows;
}

}  // namespace brim
