#pragma once
// SkillAnimationStage: the scene object that owns what a skill's animation starts — its tweens, delayed
// calls and routines. There is one a scene, made when the scene's first skill is shown. It lives and dies
// with the scene, so a use still running when the player leaves the battle ends with it: the stage then
// asks the animation to take its props back and report completion.

#include "engine/scene/Component.h"

namespace brim {

class Character;

class SkillAnimationStage : public Component {
public:
    // The stage of the scene the character stands in, made there when it has none.
    static SkillAnimationStage& For(Character& inCharacter);

protected:
    void OnDestroy() override;
};

}  // namespace brim
