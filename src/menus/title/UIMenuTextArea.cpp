/*
 * Awake builds the dim, the close button, the panel and the text block in that order, and the
 * other methods then adjust what it built. They use the text block without a null check, so they
 * may be called only once Awake has run.
 */
#include "menus/title/UIMenuTextArea.h"

#include "core/context/GameContext.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"

namespace brim {

void UIMenuTextArea::Awake() {
    UIManager::Awake();
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    AddBacking(0.6f);
    AddCloseButton();
    AllowBackingToClose();
    builder.AddPanelTo(gameObject, 6, 0, 0, GameContext::NATIVE_WIDTH * 0.8f, GameContext::NATIVE_HEIGHT * 0.8f);
    text = &builder.AddTextBoxTo(gameObject, {.x = -240, .y = -135, .width = 480, .height = 264, .size = 25});
    text->gameObject.SetName("Txt Page");
    UIBuilder::AllowAutosize(*text, true);
}

void UIMenuTextArea::SetText(const std::string& inText) { text->SetText(inText); }

void UIMenuTextArea::SetTextAlign(TextVerticalAlign inAlign) { text->SetVerticalAlignment(inAlign); }

void UIMenuTextArea::SetTextPosition(float inX, float inY) { text->transform.SetLocalPosition(glm::vec2(inX, inY)); }

// Each picture takes the text block's current place among the siblings, which moves the text up
// one: with the text at 4, the picture becomes 4 and the text 5.
UIImage& UIMenuTextArea::AddSprite(std::shared_ptr<const Sprite> inSprite, float inX, float inY) {
    UIImage& image = GameServices::Get().uiBuilder->AddImageTo(gameObject, std::move(inSprite), inX, inY, false);
    // Above the panel, beneath the text block, which is the last to be drawn either way.
    image.gameObject.SetSiblingIndex(text->gameObject.SiblingIndex());
    return image;
}

void UIMenuTextArea::DisableClose() {
    btnClose->gameObject.SetActive(false);
    // The dim stays visible but no longer takes taps, and nothing in this class turns either way
    // out back on.
    if (btnBacking) btnBacking->SetEnabled(false);
}

}  // namespace brim
