/*
 * Builds a list of icons, with descriptions if asked, from a character's nonbasic skills. Each
 * display call first destroys what the last one made, then lays out one page from the top left,
 * moving right and then down. The two public vectors hold the elements now on screen, and the icon
 * count also serves as the page limit.
 */
#include "hud/skills/UISkillReadout.h"

#include <algorithm>

#include "adventure/battle/CharacterBattle.h"
#include "adventure/skills/Skill.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"

namespace brim {

UISkillReadout& AddSkillReadoutTo(GameObject& inParent, float inX, float inY) {
    RectTransform& rect = GameServices::Get().uiBuilder->AddElementTo(inParent, "Skill Readout", inX, inY);
    return rect.gameObject.AddComponent<UISkillReadout>();
}

UISkillReadout& UISkillReadout::AddTo(GameObject& inParent, float inX, float inY) {
    return AddSkillReadoutTo(inParent, inX, inY);
}

// The objects are destroyed before the vectors are cleared, since the vectors are the way to reach
// them.
void UISkillReadout::ClearReadout() {
    for (UIImage* icon : skillIcons) icon->gameObject.Destroy();
    for (UIText* text : skillDescTexts) text->gameObject.Destroy();
    skillIcons.clear();
    skillDescTexts.clear();
}

void UISkillReadout::DisplaySkillsForCharacter(const CharacterData& inCharacter, float inScaling, bool inUseTinyIcons,
                                               int inSkillsPerRow, bool inShowDescription, int inMaxPerPage,
                                               int inPage) {
    ClearReadout();
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    const std::vector<Skill*> skills = GetNonbasicSkills(inCharacter);
    // Page 3 with 6 per page starts at skill 12. Page 1 or lower, or no page limit, starts at 0; a
    // page past the end shows nothing.
    const std::size_t first = inPage >= 2 && inMaxPerPage != -1
                                  ? static_cast<std::size_t>(inPage - 1) * static_cast<std::size_t>(inMaxPerPage)
                                  : 0;
    const float step = (inUseTinyIcons ? 25.f : 55.f) * inScaling;
    // Descriptions need the width to the right of the icon, so they force one skill a row.
    const int perRow = inShowDescription ? 1 : std::max(1, inSkillsPerRow);
    float x = 0, y = 0;
    int inRow = 0;
    for (std::size_t i = first; i < skills.size(); ++i) {
        // ClearReadout emptied skillIcons, so its size counts this page alone.
        if (inMaxPerPage != -1 && static_cast<int>(skillIcons.size()) >= inMaxPerPage) break;
        const Skill& skill = *skills[i];
        UIImage& icon = builder.AddImageTo(gameObject, skill.GetIconSprite(inUseTinyIcons), x, y, true);
        icon.transform.SetLocalScale(glm::vec3(inScaling, inScaling, 1));
        skillIcons.push_back(&icon);
        if (inShowDescription) {
            UIText& text = builder.AddTextBoxTo(gameObject, {.x = x + step / 2 + 2,
                                                             .y = y - 10,
                                                             .width = 465,
                                                             .height = 20,
                                                             .size = 19,
                                                             .align = TextAlignment::Left,
                                                             .allowRaycast = true});
            UIBuilder::AllowAutosize(text);
            text.SetText(skill.GetFullDesc());
            skillDescTexts.push_back(&text);
        }
        // With 3 per row and a step of 55, x runs 0, 55, 110, then returns to 0 while y drops by
        // 55.
        if (++inRow < perRow) {
            x += step;
        } else {
            inRow = 0;
            x = 0;
            y -= step;
        }
    }
}

}  // namespace brim
