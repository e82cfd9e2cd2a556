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
    // A new readout under inParent at (inX, inY).
    static UISkillReadout& AddTo(GameObject& inParent, float inX, float inY);

    // inMaxPerPage -1 shows every skill; inPage counts from 1.
    void DisplaySkillsForCharacter(const CharacterData& inCharacter, float inScaling, bool inUseTinyIcons,
                                   int inSkillsPerRow, bool inShowDescription, int inMaxPerPage = -1, int inPage = 1);
    void ClearReadout();
    int skillsShown() const { return static_cast<int>(skillIcons.size()); }

    std::vector<UIImage*> skillIcons;
    std::vector<UIText*> skillDescTexts;
};

}  // namespace brim
