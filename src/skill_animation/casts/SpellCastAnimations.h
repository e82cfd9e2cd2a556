#pragma once
// Spells that strike each target where it stands:
//   BoltAnimation             the camera jolts, the backdrop flashes and lightning falls at every target's feet
//   CamoAnimation             the caster shimmers into its camouflage
//   CleanseAllAnimation       a spray of sparks and five rising bubbles wash over every target
//   ConcussiveBlastAnimation  three sonic rings at every target's chest, turned a quarter apart
//   ConstrictAnimation        coils squeeze every target for a second and a half
//   CurseAnimation            fifteen dark motes burst out of every target and snap back; then a sickly
//                             cloud swells on it with a ring of purple rays
//   NoxinAnimation            the field behind the characters turns magenta and ripples; green fumes rise
//                             off every target
//   SolarBeamAnimation        the camera jolts and a beam of sunlight sweeps across at every target's feet
//   WaterSpoutAnimation       for a second and a half, spouts of water burst all over every target

#include "skill_animation/casts/CastAnimator.h"

namespace brim {

class BoltAnimation : public CastAnimator {
public:
    BoltAnimation() : CastAnimator("BOLT") {}

protected:
    void PlayMainAnimations() override;
};

class CamoAnimation : public CastAnimator {
public:
    CamoAnimation() : CastAnimator("CAMO") {}

protected:
    void PlayMainAnimations() override;
};

class CleanseAllAnimation : public CastAnimator {
public:
    CleanseAllAnimation() : CastAnimator("CLEANSE_ALL") {}

protected:
    void PlayMainAnimations() override;
};

class ConcussiveBlastAnimation : public CastAnimator {
public:
    ConcussiveBlastAnimation() : CastAnimator("CONCUSSIVE_BLAST") {}

protected:
    void PlayMainAnimations() override;
};

class ConstrictAnimation : public CastAnimator {
public:
    ConstrictAnimation() : CastAnimator("CONSTRICT") {}

protected:
    void PlayMainAnimations() override;
};

class CurseAnimation : public CastAnimator {
public:
    CurseAnimation() : CastAnimator("CURSE") {}

protected:
    void PlayMainAnimations() override;

private:
    void PlaceSecondaryEffects();
};

class NoxinAnimation : public CastAnimator {
public:
    NoxinAnimation() : CastAnimator("NOXIN") {}

protected:
    void PlayMainAnimations() override;
};

class SolarBeamAnimation : public CastAnimator {
public:
    SolarBeamAnimation() : CastAnimator("SOLAR_BEAM") {}

protected:
    void PlayMainAnimations() override;
};

class WaterSpoutAnimation : public CastAnimator {
public:
    WaterSpoutAnimation() : CastAnimator("WATER_SPOUT") {}

protected:
    void PlayMainAnimations() override;

private:
    void GenerateEffects();
};

}  // namespace brim
