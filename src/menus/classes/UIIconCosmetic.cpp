/*
 * Draws one cosmetic on a square panel with two images built in Awake, a backing and a picture
 * over it. SetCosmetic picks a flat swatch or a sprite, then sizes and tints it; SetNothing swaps
 * in the invisible sprite. The item is kept as a raw pointer, so it must outlive its stay here:
 * SetPanelSize reads it again to fit the picture to the new size.
 */
#include "menus/classes/UIIconCosmetic.h"

#include <algorithm>

#include "core/context/GameContext.h"
#include "engine/assets/Sprite.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/scene/GameObject.h"
#include "menus/common/PixelFit.h"
#include "model/cosmetics/CosmeticItem.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/util/SceneColor.h"
#include "ui/util/SceneUtils.h"

namespace brim {

namespace {
// The swatch leaves the panel's rim showing all round.
constexpr float kSwatchInset = 4;

}  // namespace

void UIIconCosmetic::Awake() {
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    // An object that already has a RectTransform keeps its own size; the panel size is given just
    // to a new one.
    if (!gameObject.GetComponent<RectTransform>())
        gameObject.AddComponent<RectTransform>().SetSizeDelta({panelSize, panelSize});
    backing = &builder.AddPanelTo(gameObject, 7, 0, 0, panelSize, panelSize);
    backing->gameObject.SetName("Backing");
    picture = &builder.AddImageTo(gameObject, builder.InvisibleSprite(), 0, 0, false);
    picture->gameObject.SetName("Img Cosmetic");
}

void UIIconCosmetic::SetPanelSize(float inSize) {
    panelSize = inSize;
    backing->Rect().SetSizeDelta({inSize, inSize});
    if (cosmetic) SetCosmetic(*cosmetic);
}

void UIIconCosmetic::SetNothing() {
    cosmetic = nullptr;
    picture->SetSprite(GameServices::Get().uiBuilder->InvisibleSprite());
    picture->SetColor(Color::White());
}

void UIIconCosmetic::SetCosmetic(const CosmeticItem& inCosmetic) {
    cosmetic = &inCosmetic;
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    const float swatch = panelSize - kSwatchInset;
    // A coloured piece other than eyes becomes a plain square, 50 - 4 = 46 a side on the default
    // panel.
    if (inCosmetic.hasDefinedColor() && inCosmetic.type() != CosmeticItemType::EYES) {
        picture->SetSprite(builder.WhiteSprite());
        picture->Rect().SetSizeDelta({swatch, swatch});
    } else {
        picture->SetSprite(builder.GetSprite("character", inCosmetic.GetSprite()));
        picture->SetNativeSize();
        if (inCosmetic.type() == CosmeticItemType::EYES)
            picture->Rect().SetSizeDelta({EYES_WIDTH, EYES_HEIGHT});
        else if (inCosmetic.type() == CosmeticItemType::SKIN && inCosmetic.id() == 1)
            // The whole picture, not only its drawn disc, stays within the swatch, so that the disc
            // leaves the panel's light rim showing all round; each of its pixels whole screen pixels.
            picture->Rect().SetSizeDelta(picture->Rect().SizeDelta() *
                                         FitWholePixels(picture->GetSprite(), swatch, true, FitMeasure::FRAME));
    }
    // White clears the tint of the piece shown before; without it a hair after a skin would keep
    // the skin's colour.
    picture->SetColor(inCosmetic.hasDefinedColor() ? ToColor(inCosmetic.color()) : Color::White());
}

}  // namespace brim
