/*
 * Stands real characters in a fixed grid around an origin, normally the capture camera's place,
 * and works out how far the captured picture must shift to frame one of them. A refresh returns
 * the previous figures to their pool and requests new ones for the current party and the optional
 * extra. Offsets are looked up by record among the figures now standing, so they hold until the
 * next refresh or clearing.
 */
#include "presentation/characters/CharacterPortraitRenderer.h"

#include <stdexcept>

#include "core/pools/IPoolable.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "model/characters/PlayerCharacterData.h"
#include "persistence/save/SaveFile.h"
#include "presentation/characters/Character.h"
#include "presentation/characters/CharacterFactory.h"
#include "presentation/characters/CharacterViews.h"
#include "ui/GameServices.h"

namespace brim {

namespace {
glm::vec3 CaptureCameraPosition() {
    if (!GameServices::IsInstalled() || !GameServices::Get().captureCamera1) return glm::vec3(0.f);
    return GameServices::Get().captureCamera1->transform.LocalPosition();
}
}  // namespace

CharacterPortraitRenderer::CharacterPortraitRenderer() : CharacterPortraitRenderer(CaptureCameraPosition()) {}

CharacterPortraitRenderer::CharacterPortraitRenderer(glm::vec3 inOriginPosition) : originPosition(inOriginPosition) {
    const float x = originPosition.x, y = originPosition.y;
    // Four places above and three below, 0.8 apart both ways: with the origin at zero the columns
    // are at -1.3, -0.5, 0.3 and 1.1, the rows at 0.2 and -0.6.
    characterPositions = {{x - 1.3f, y + 0.2f}, {x - 0.5f, y + 0.2f}, {x + 0.3f, y + 0.2f}, {x + 1.1f, y + 0.2f},
                          {x - 1.3f, y - 0.6f}, {x - 0.5f, y - 0.6f}, {x + 0.3f, y - 0.6f}};
    RefreshCharacters();
}

CharacterPortraitRenderer::~CharacterPortraitRenderer() { ClearCharacters(); }

void CharacterPortraitRenderer::RefreshCharacters() {
    // Returning the old figures first keeps a refresh from holding two sets of the fixed pool's
    // characters at once.
    ClearCharacters();
    std::vector<PlayerCharacterData*> shown;
    if (SaveFile* file = GameServices::CurrentFile())
        for (const auto& member : file->GetParty()) shown.push_back(member.get());
    // The extra comes last, so it takes the place after the party and is the first left out when
    // the seven places run short.
    if (extraCharacterData) shown.push_back(extraCharacterData.get());
    // With nobody to show, the services are not touched, so an empty renderer can be made without
    // a factory.
    if (shown.empty()) return;
    CharacterFactory* factory = GameServices::Get().charFactory;
    if (!factory) throw std::logic_error("Portraits need the character factory");
    for (std::size_t i = 0; i < shown.size() && i < characterPositions.size(); ++i) {
        Character& character = factory->RequestCharacter(*shown[i]);
        character.transform.SetPosition(glm::vec3(characterPositions[i], 0.f));
        character.SetDirection(1);
        character.LoadEquipmentSprites();
        character.SetOrderInLayer(BASE_ORDER);
        charactersBeingRendered.push_back(&character);
    }
}

void CharacterPortraitRenderer::SetExtraCharacter(std::shared_ptr<PlayerCharacterData> inCharacterData) {
    extraCharacterData = std::move(inCharacterData);
}

void CharacterPortraitRenderer::ClearCharacters() {
    for (Character* character : charactersBeingRendered)
        if (character->IsActiveInPool()) ObjectPoolRecycler{}.Recycle(*character);
    charactersBeingRendered.clear();
}

glm::vec3 CharacterPortraitRenderer::GetCharacterOffset(const PlayerCharacterData& inCharData,
                                                        bool inCenterOnHead) const {
    for (const Character* character : charactersBeingRendered) {
        // Compares addresses, not contents: an equal copy of the record finds no figure.
        if (character->data != &inCharData) continue;
        // With the origin at zero, a figure in the second place stands at (-0.5, 0.2), which gives
        // (0.5, -0.53) for the whole figure and (0.5, -0.6) for the head.
        return originPosition - character->transform.LocalPosition() +
               glm::vec3(0.f, inCenterOnHead ? -0.4f : -0.33f, 0.f);
    }
    return glm::vec3(0.f);
}

void CharacterPortraitRenderer::Cleanup() {
    // The figures go back before the extra record is released, since a character refers to its
    // record without owning it.
    ClearCharacters();
    extraCharacterData.reset();
}

}  // namespace brim
