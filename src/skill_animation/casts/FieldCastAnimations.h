#pragma once
// Spells that fill the whole field rather than mark their targets:
//   BoilAnimation         the picture of the field swells a little, flushes red and seethes for two seconds
//   DarkDreamsAnimation   the field behind the characters turns violet and wavers while seventy-five
//                         spinning stars drift down through it, leaving ghosts of themselves
//   DelugeAnimation       the field turns blue and ripples as four hundred bubbles race up through it
//   EviscerateAnimation   a second of frenzied cuts all over the field, each with its own jolt and sound
//   FilthRainAnimation    a hundred drops of green and brown muck slant across the field, wrapping round
//                         its edges
//   ForetellAnimation     the backdrop dims; two hands of fate rise either side of an omen while blue
//                         sparks fly out of the middle
//   StellarBlastAnimation stars burst at random all over the field while white sparks fly from its middle

#include "skill_animation/casts/CastAnimator.h"

namespace brim {

class BoilAnimation : public CastAnimator {
public:
    BoilAnimation() : CastAnimator("BOIL") {}

protected:
    void PlayMainAnimations() override;
};

class DarkDreamsAnimation : public CastAnimator {
public:
    DarkDreamsAnimation() : CastAnimator("DARK_DREAMS") {}

protected:
    void PlayMainAnimations() override;
};

class DelugeAnimation : public CastAnimator {
public:
    DelugeAnimation() : CastAnimator("DELUGE") {}

protected:
    void PlayMainAnimations() override;
};

class EviscerateAnimation : public CastAnimator {
public:
    EviscerateAnimation() : CastAnimator("EVISCERATE") {}

protected:
    void PlayMainAnimations() override;
    void RemoveProps() override;

private:
    void GenerateEffects();
    void FinishEffects();
};

class FilthRainAnimation : public CastAnimator {
public:
    FilthRainAnimation();

protected:
    void PlayMainAnimations() override;

    Color colorGreenRain;
    Color colorBrownRain;
};

class ForetellAnimation : public CastAnimator {
public:
    ForetellAnimation() : CastAnimator("FORETELL") {}

protected:
    void PlayMainAnimations() override;
    void RemoveProps() override;

private:
    void GenerateEffects();
    void FinishEffects();
    void LightenBackdrop();

    bool backdropDarkened = false;
};

class StellarBlastAnimation : public CastAnimator {
public:
    StellarBlastAnimation() : CastAnimator("STELLAR_BLAST") {}

protected:
    void PlayMainAnimations() override;

private:
    void GenerateEffects();
};

}  // namespace brim
