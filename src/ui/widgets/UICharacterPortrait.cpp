#include "ui/widgets/UICharacterPortrait.h"

#include <unordered_map>

#include "engine/assets/Sprite.h"
#include "engine/assets/TexturePage.h"
#include "engine/canvas/Masks.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"

namespace brim {

namespace {
constexpr int PANEL_ID = 4;
}  // namespace

std::shared_ptr<const Sprite> SpriteOfRenderTexture(const RenderTexture& inTexture) {
    // Every portrait on a screen shows the same capture: one sprite serves them all, and it goes when
    // the last of them does.
    static std::unordered_map<const Texture*, std::weak_ptr<const Sprite>> made;
    const std::shared_ptr<Texture>& color = inTexture.ColorTexture();
    if (std::shared_ptr<const Sprite> known = made[color.get()].lock()) return known;
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "capture";
    sprite->page = std::make_shared<TexturePage>("capture", color);
    sprite->rect = PixelRect{.x = 0, .y = 0, .width = color->Width(), .height = color->Height()};
    sprite->width = color->Width();
    sprite->height = color->Height();
    made[color.get()] = sprite;
    return sprite;
}

void UICharacterPortrait::Awake() { Build(); }

// Portraits are often made under a strip or panel that is still hidden, where Awake waits for the first
// showing; whatever is asked of them first builds them.
void UICharacterPortrait::Build() {
    if (panel) return;
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    panel = &builder.AddPanelTo(gameObject, PANEL_ID, 0, 0, DEFAULT_SIZE, DEFAULT_SIZE);
    panel->SetRaycastTarget(false);

    RectTransform& window = builder.AddElementTo(gameObject, "Mask", 0, 0, {DEFAULT_SIZE, DEFAULT_SIZE});
    mask = &window.gameObject.AddComponent<UIImage>();
    mask->SetRaycastTarget(false);
    // A solid block the size of the window: its pixels mark where the capture may show, and it draws
    // nothing of its own.
    window.gameObject.AddComponent<SpriteMask>().SetShowMaskGraphic(false);

    RectTransform& picture = builder.AddElementTo(window.gameObject, "Img Portrait", 0, 0);
    portrait = &picture.gameObject.AddComponent<UIImage>();
    portrait->SetRaycastTarget(false);
    portrait->SetSprite(builder.InvisibleSprite());
}

void UICharacterPortrait::SetSize(float inWidth, float inHeight) {
    Build();
    panel->Rect().SetSizeDelta({inWidth, inHeight});
    mask->Rect().SetSizeDelta({inWidth - 2 * WINDOW_INSET, inHeight - 2 * WINDOW_INSET});
}

void UICharacterPortrait::SetPortraitTextureAndOffset(RenderTexture* inTexture, glm::vec3 inOffset) {
    Build();
    if (inTexture) {
        portrait->SetSprite(SpriteOfRenderTexture(*inTexture));
        portrait->Rect().SetSizeDelta(
            {static_cast<float>(inTexture->Width()), static_cast<float>(inTexture->Height())});
    }
    portrait->Rect().SetAnchoredPosition({inOffset.x * PIXELS_PER_UNIT, inOffset.y * PIXELS_PER_UNIT});
}

void UICharacterPortrait::HideBackingPanel() {
    Build();
    panel->SetEnabled(false);
}

}  // namespace brim
