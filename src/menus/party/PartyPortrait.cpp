#include "menus/party/PartyPortrait.h"

#include <string>

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/scene/GameObject.h"
#include "model/characters/PlayerCharacterData.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"

namespace brim {

GameObject& AddPartyPortrait(GameObject& inParent, float inX, float inY, float inSize, CharacterPortraitRenderer*,
                             const PlayerCharacterData& inCharacter) {
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    const SpriteRef bust = inCharacter.GetBasePortraitSprite();
    UIImage& image =
        builder.AddImageTo(inParent, builder.GetSprite(std::string(bust.atlas), bust.name), inX, inY, false);
    image.gameObject.SetName("portrait");
    image.Rect().SetSizeDelta({inSize, inSize});
    return image.gameObject;
}

}  // namespace brim
