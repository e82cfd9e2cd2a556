/*
 * Fills a fixed row of slots with a character's skills and keeps track of the one chosen. Awake
 * builds the slots once, and DisplaySkillsForCharacter refills them for each character. Mouse
 * clicks, number keys and HighlightFirstSkill all go through ClickBtnSkillIcon, so chosenSkill,
 * the highlight and the text change together.
 */
#include "hud/skills/UISkillContainer.h"

#include "adventure/battle/CharacterBattle.h"
#include "adventure/skills/Skill.h"
#include "core/events/GlobalEventQueue.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "hud/skills/UISkillIcon.h"
#include "model/characters/ClassTraits.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/system/UISystem.h"

namespace brim {

namespace {
constexpr float SLOT_SPACING = 54;
constexpr float UNUSABLE_ALPHA = 0.3f;
}  // namespace

void UISkillContainer::Awake() {
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    skillName = &builder.AddTextBoxTo(gameObject, {.x = -25,
                                                   .y = 25,
                                                   .width = 500,
                                                   .height = 30,
                                                   .size = 27,
                                                   .align = TextAlignment::Left,
                                                   .allowRaycast = true});
    skillName->gameObject.SetName("Txt Skill Name");
    UIBuilder::AllowAutosize(*skillName);
    // Made before the slots so that it is drawn behind them.
    highlight = &builder.AddImageTo(gameObject, "skill_icon_highlight", 0, 0, false);
    for (int i = 0; i < NUM_SLOTS; ++i) {
        Button& button = builder.AddImageButtonTo(gameObject, "skill_strike", SLOT_SPACING * static_cast<float>(i), 0);
        button.gameObject.SetName("Btn Skill " + std::to_string(i + 1));
        UISkillIcon& icon = button.gameObject.AddComponent<UISkillIcon>();
        icons[static_cast<std::size_t>(i)] = &icon;
        clicks += button.onClick.Connect([this, &icon] { ClickBtnSkillIcon(icon); });
    }
    // Characters with the COOKS_FOR_PARTY trait get this list in place of their own skills.
    chefManualSkills = {&Skill::GetSkill("STRIKE")};
}

void UISkillContainer::DisplaySkillsForCharacter(CharacterData& inCharacter) {
    character = &inCharacter;
    std::vector<Skill*> shown;
    if (HasClassTrait(inCharacter, ClassTrait::COOKS_FOR_PARTY)) {
        shown = chefManualSkills;
    } else {
        for (const SkillFacts* facts : inCharacter.nonStaticSkills()) shown.push_back(&Skill::GetSkill(*facts));
    }
    // Every slot is visited so that leftovers of the previous character vanish: with 3 skills,
    // slots 0 to 2 are filled and 3 to 7 hidden. Skills beyond the eighth are not shown.
    for (std::size_t i = 0; i < icons.size(); ++i) {
        UISkillIcon& icon = *icons[i];
        if (i < shown.size()) {
            icon.SetSkill(*shown[i]);
            icon.Show();
            // A dimmed icon still takes clicks; ClickBtnSkillIcon answers them with a dialog.
            icon.SetAlpha(CanUseSkill(inCharacter, shown[i]->id) ? 1.f : UNUSABLE_ALPHA);
        } else {
            icon.Hide();
        }
    }
    Show();
}

void UISkillContainer::HighlightFirstSkill() { ClickBtnSkillIcon(*icons[0]); }

void UISkillContainer::ForceClickIcon(int inIconNumber) {
    if (inIconNumber < 1 || inIconNumber > NUM_SLOTS) return;
    UISkillIcon& icon = *icons[static_cast<std::size_t>(inIconNumber - 1)];
    // A hidden icon keeps the skill it last held, so without this test a key could choose a skill
    // of the previous character.
    if (icon.IsVisible()) ClickBtnSkillIcon(icon);
}

// Does nothing until both a skill and a character are set. An unusable skill raises the dialog and
// leaves the earlier choice standing.
void UISkillContainer::ClickBtnSkillIcon(UISkillIcon& inIcon) {
    Skill* skill = inIcon.targetSkill();
    if (!skill || !character) return;
    if (!CanUseSkill(*character, skill->id)) {
        if (UISystem* ui = GameServices::Get().uiSystem) ui->RequestOkDialogWithLocaleId("CANT_USE_SKILL");
        return;
    }
    // Compared before chosenSkill is overwritten; the other way round, the first click on a
    // defending skill would already count as the second.
    if (skill == chosenSkill && skill->Has(SkillTrait::DEFENDS)) {
        if (GlobalEventQueue* bus = GameServices::Get().globalEventQueue)
            bus->BroadcastEvent(GlobalEvent::DEFEND_SKILL_REQUESTED);
    }
    chosenSkill = skill;
    // Local positions can be copied directly because the highlight and the icons share one parent.
    highlight->transform.SetLocalPosition(inIcon.transform.LocalPosition());
    const bool basic = skill->Has(SkillTrait::BASIC);
    skillName->SetText(basic ? skill->GetNameAndCost() : skill->GetFullDesc());
}

void UISkillContainer::Show() { gameObject.SetActive(true); }

void UISkillContainer::Hide() { gameObject.SetActive(false); }

bool UISkillContainer::IsVisible() const { return gameObject.ActiveSelf(); }

}  // namespace brim
