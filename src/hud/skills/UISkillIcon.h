#pragma once
// UISkillIcon: one slot of the skill bar, an image button showing a skill's icon. It knows its skill and
// how to dim itself when the skill cannot be used this turn.

#include "engine/scene/Component.h"

namespace brim {

class Skill;
class UIImage;

class UISkillIcon : public Component {
public:
    void SetSkill(Skill& inSkill);
    Skill* targetSkill() const { return skill; }
    void Show();
    void Hide();
    bool IsVisible() const;
    void SetAlpha(float inAlpha);
    UIImage& imgIcon() const { return *image; }

protected:
    void Awake() override;

private:
    UIImage* image = nullptr;
    Skill* skill = nullptr;
};

}  // namespace brim
