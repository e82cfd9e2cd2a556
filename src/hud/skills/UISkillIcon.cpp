/*
 * Draws a skill on the image of its own game object; hiding switches off that image alone, so the
 * skill stays set.
 */
#include "hud/skills/UISkillIcon.h"

#include "adventure/skills/Skill.h"
#include "engine/canvas/UIImage.h"
#include "engine/scene/GameObject.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"

namespace brim {

void UISkillIcon::Awake() { image = gameObject.GetComponent<UIImage>(); }

void UISkillIcon::SetSkill(Skill& inSkill) {
    skill = &inSkill;
    image->SetSprite(GameServices::Get().uiBuilder->GetUISprite(inSkill.GetIconSprite(false)));
    // Sized after the sprite is set, so the size follows the new picture.
    image->SetNativeSize();
}

void UISkillIcon::Show() { image->SetEnabled(true); }

void UISkillIcon::Hide() { image->SetEnabled(false); }

bool UISkillIcon::IsVisible() const { return image->Enabled(); }

void UISkillIcon::SetAlpha(float inAlpha) { image->SetColor(image->GetColor().WithAlpha(inAlpha)); }

}  // namespace brim
