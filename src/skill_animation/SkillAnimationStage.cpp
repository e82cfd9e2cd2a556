/*
 * Finds or makes the stage through one static handle, which is refilled whenever the stored stage
 * is gone, being destroyed or in another world.
 */
#include "skill_animation/SkillAnimationStage.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "presentation/characters/Character.h"
#include "skill_animation/SkillAnimator.h"

namespace brim {

namespace {

Handle<SkillAnimationStage>& TheStage() {
    static Handle<SkillAnimationStage> stage;
    return stage;
}

}  // namespace

SkillAnimationStage& SkillAnimationStage::For(Character& inCharacter) {
    World& world = inCharacter.GetWorld();
    SkillAnimationStage* stage = TheStage().Get();
    if (!stage || stage->IsDestroying() || &stage->GetWorld() != &world) {
        stage = &world.Create("skill_animation_stage").AddComponent<SkillAnimationStage>();
        TheStage() = stage;
    }
    return *stage;
}

void SkillAnimationStage::OnDestroy() {
    // A newer stage may already fill the handle, so only the one still stored there clears it.
    if (TheStage() == this) TheStage().Reset();
    SkillAnimator::AbandonUsesOn(*this);
}

}  // namespace brim
