#pragma once
// UISkillReadout: the read-only list of a character's own skills (all but STRIKE and DEFEND, passive ones
// included) that the character, hiring and party screens show: icons in rows, or one a row with its
// description, a page at a time.

#include <vector>

#include "engine/scene/Component.h"

namespace brim {

class CharacterData;
class GameObject;
class UIImage;
class UIText;

class UISkillReadout : public Component {
public:
    // A new readout under inParent at (inX, inY); the same as AddSkillReadoutTo.
    static UISkillReadout& AddTo(GameObject& inParent, float inX, float inY);

    // inMaxPerPage -1 shows every skill; inPage counts from 1.
    void DisplaySkillsForCharacter(const CharacterData& inCharacter, float inScaling, bool inUseTinyIcons,
                                   int inSkillsPerRow, bool inShowDescription, int inMaxPerPage = -1, int inPage = 1);
    void ClearReadout();
    int skillsShown() const { return static_cast<int>(skillIcons.size()); }

    std::vector<UIImage*> skillIcons;
    std::vector<UIText*> skillDescTexts;
};

// The builder's way to put a readout on a screen: an element "Skill Readout" under inParent at (inX, inY).
// It lives beside the readout rather than in the builder, which stands a tier below the HUD.
UISkillReadout& AddSkillReadoutTo(GameObject& inParent, float inX, float inY);

}  // namespace brim
