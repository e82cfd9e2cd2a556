#include "menus/party/PartyPortrait.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/canvas/Masks.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/scene/GameObject.h"
#include "model/characters/PlayerCharacterData.h"
#include "presentation/characters/Character.h"
#include "presentation/characters/CharacterPortraitRenderer.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/widgets/UICharacterPortrait.h"
#include "ui/widgets/UIDisc.h"

namespace brim {

bool PortraitRendererShows(const CharacterPortraitRenderer* inRenderer, const PlayerCharacterData& inCharacter) {
    if (!inRenderer) return false;
    return std::any_of(inRenderer->charactersBeingRendered.begin(), inRenderer->charactersBeingRendered.end(),
                       [&](const Character* inFigure) { return inFigure && inFigure->data == &inCharacter; });
}

GameObject& AddPartyPortrait(GameObject& inParent, float inX, float inY, float inSize,
                             CharacterPortraitRenderer* inRenderer, const PlayerCharacterData& inCharacter) {
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    // The member as he stands, in his own hair, gear and plating: the figure before the capture camera.
    if (PortraitRendererShows(inRenderer, inCharacter)) {
        RectTransform& rect = builder.AddElementTo(inParent, "portrait", inX, inY);
        UICharacterPortrait& portrait = rect.gameObject.AddComponent<UICharacterPortrait>();
        portrait.SetSize(inSize, inSize);
        portrait.HideBackingPanel();
        portrait.SetPortraitTextureAndOffset(GameServices::Get().captureTexture1,
                                             inRenderer->GetCharacterOffset(inCharacter, false));
        return rect.gameObject;
    }
    const SpriteRef bust = inCharacter.GetBasePortraitSprite();
    UIImage& image =
        builder.AddImageTo(inParent, builder.GetSprite(std::string(bust.atlas), bust.name), inX, inY, false);
    image.gameObject.SetName("portrait");
    // The bust at the largest whole multiple of its own size that fits the frame, never under its own size:
    // a 76-pixel bust squeezed into 75 loses a pixel row and column somewhere in the face.
    const std::shared_ptr<const Sprite>& sprite = image.GetSprite();
    if (sprite && sprite->width > 0 && sprite->height > 0) {
        const float times =
            std::max(1.f, std::floor(inSize / static_cast<float>(std::max(sprite->width, sprite->height))));
        image.Rect().SetSizeDelta({sprite->width * times, sprite->height * times});
    } else {
        image.Rect().SetSizeDelta({inSize, inSize});
    }
    return image.gameObject;
}

namespace {
constexpr float BUST_DROP = 4;  // pixels the bust sits lower than the window's middle
}  // namespace

GameObject& AddRoundPartyPortrait(GameObject& inParent, float inX, float inY, float inSize, int inWindow,
                                  CharacterPortraitRenderer* inRenderer, const PlayerCharacterData& inCharacter) {
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    const float across = static_cast<float>(inWindow);
    RectTransform& window = builder.AddElementTo(inParent, "Portrait Window", inX, inY, {across, across});
    UIDisc& disc = window.gameObject.AddComponent<UIDisc>();
    disc.SetRaycastTarget(false);
    window.gameObject.AddComponent<SpriteMask>().SetShowMaskGraphic(false);
    GameObject& portrait = AddPartyPortrait(window.gameObject, 0, 0, inSize, inRenderer, inCharacter);
    // A bust one pixel wider than the window's square would stand half a pixel off its steps: moved by
    // that half, its pixels and the window's edge fall on the same grid.
    if (const UIImage* bust = portrait.GetComponent<UIImage>()) {
        const glm::vec2 size = bust->Rect().SizeDelta();
        const float dx = std::fmod(size.x - across, 2.f) != 0 ? 0.5f : 0.f;
        // Lowered a little in the window, so that a hat at the top of the bust stays inside the ring
        // and the shoulders are what its round foot cuts.
        const float dy = (std::fmod(size.y - across, 2.f) != 0 ? 0.5f : 0.f) - BUST_DROP;
        portrait.transform.SetLocalPosition(glm::vec2(dx, dy));
    }
    return window.gameObject;
}

}  // namespace brim
