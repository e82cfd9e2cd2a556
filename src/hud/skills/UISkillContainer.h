#pragma once
// UISkillContainer: the skill bar of a manual battle turn. It shows up to eight skills of the party member
// whose turn it is, dims those that cannot be used now, highlights the chosen one and describes it in a
// line above the row. The skill chosen here is the one a click on a target character then uses; choosing
// DEFEND a second time asks for the defence at once, since defending needs no target.
//
// The HUD owns the bar, shows it at each manual turn and forwards the number keys to it.

#include <array>
#include <vector>

#include "base/Signal.h"
#include "engine/scene/Component.h"

namespace brim {

class CharacterData;
class Skill;
class UIImage;
class UISkillIcon;
class UIText;

class UISkillContainer : public Component {
public:
    static constexpr int NUM_SLOTS = 8;

    void DisplaySkillsForCharacter(CharacterData& inCharacter);
    void HighlightFirstSkill();
    // Counted from 1, as the keys are; a hidden or missing slot does nothing.
    void ForceClickIcon(int inIconNumber);
    void ClickBtnSkillIcon(UISkillIcon& inIcon);
    void Show();
    void Hide();
    bool IsVisible() const;
    void Cleanup() {}

    Skill* chosenSkill = nullptr;

    const std::array<UISkillIcon*, NUM_SLOTS>& skillIcons() const { return icons; }
    UIImage& imgHighlight() const { return *highlight; }
    UIText& txtSkillName() const { return *skillName; }
    CharacterData* characterDisplayingSkillsFor() const { return character; }

protected:
    void Awake() override;

private:
    std::array<UISkillIcon*, NUM_SLOTS> icons{};
    UIImage* highlight = nullptr;
    UIText* skillName = nullptr;
    CharacterData* character = nullptr;
    std::vector<Skill*> chefManualSkills;
    ConnectionSet clicks;
};

}  // namespace brim
