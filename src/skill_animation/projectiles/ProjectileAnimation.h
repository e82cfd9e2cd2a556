#pragma once
// ProjectileAnimation: the skills that throw, spit, cast or drop one projectile at each target. The user
// steps forward (an attack or a cast); on the main step every projectile leaves in the same frame, flies
// straight (or sags along an arc) to its target and marks its arrival there with a sound and an effect;
// the last arrival ends the use, after a wait for some, with the step back.
//
// The skills differ only in their look, so each is a row of ProjectileLook: the projectile, where it
// leaves from and aims at, how it travels, the trail it leaves (embers, drips, or embers and smoke), and
// what its arrival shows. Arrivals count on targetsHit, so the end starts exactly once, on whichever
// projectile arrives last.

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Color.h"
#include "skill_animation/SkillAnimator.h"

namespace brim {

enum class StartMove { CAST, ATTACK, HIDE_HANDS_THEN_ATTACK };
enum class LaunchPoint { SPAWN, CENTER_ABOVE };
enum class AimPoint { CENTER, BASE, BASE_RAISED };
enum class ProjectileTrail { NONE, EMBERS, DRIPS, EMBERS_AND_SMOKE };
enum class ArrivalMark { NONE, AIR_EXPLOSION, DARK_FLAME, SPLASH, SMOKE, CRYSTAL_BURST, WEB, RUBBLE, NAIL, ARC_BURST };
enum class ArrivalEnd { AT_ONCE, WAIT, BOULDER, HANDS_BACK };

struct ProjectileLook {
    StartMove start = StartMove::CAST;
    std::string launchSound;
    std::string fx;
    std::string customSprite;   // for "custom_sprite": the picture, from the core atlas
    std::optional<Color> tint;  // the projectile's own tint
    bool slimeTint = false;     // tinted with the slime colour below
    // The trail's colours: the slime's two for drips, its splash and a slime-tinted projectile, the
    // embers' two for embers and smoke; the rising embers' one tint (the game's yellow when none) and
    // their drift.
    Color slimeColor = Color::White();
    Color slimeColorAlt = Color::White();
    Color emberColor = Color::White();
    Color emberColorAlt = Color::White();
    std::optional<Color> emberTint;
    glm::vec2 emberVelocity{0.f, 1.f};
    bool flicker = false;
    float spin = 0.f;  // degrees a second, times the user's facing
    float scale = 1.f;
    bool turned = false;  // points at its aim
    bool mirroredWhenFirstTargetLeft = false;
    LaunchPoint from = LaunchPoint::SPAWN;
    glm::vec2 fromOffset{0.f};
    AimPoint aim = AimPoint::CENTER;
    float speed = 2.f;       // straight travel, units a second times the game's speed
    float arcSeconds = 0.f;  // above 0: an arc over that long instead of straight travel
    bool arcScaled = false;  // the arc's time times animationTimeMod
    ProjectileTrail trail = ProjectileTrail::NONE;
    std::vector<std::string> arrivalSounds;
    ArrivalMark mark = ArrivalMark::NONE;
    std::string arcBurst;  // ARC_BURST: the air explosion where the arc lands
    bool shakeEachArrival = false;
    ArrivalEnd end = ArrivalEnd::AT_ONCE;
    float wait = 0.f;  // WAIT and BOULDER: seconds times animationTimeMod
};

class ProjectileAnimation : public SkillAnimator {
public:
    ProjectileAnimation(std::string inSkillId, ProjectileLook inLook);

protected:
    void PlayStartupAnimations() override;
    void PlayMainAnimations() override;
    void RemoveProps() override;

private:
    struct Flight {
        Handle<SpriteFX> projectile;
        RoutineHandle trail;
        ScopedConnection arrival;
    };
    void Launch(Character& inTarget);
    void OnArrival(std::size_t inFlight, Handle<Character> inTarget);
    void MarkArrival(Character& inTarget);
    void EndAfterLastArrival();
    Routine Trail(Handle<SpriteFX> inProjectile);

    ProjectileLook look;
    std::vector<Flight> flights;
    std::size_t numTargets = 0;
};

}  // namespace brim
