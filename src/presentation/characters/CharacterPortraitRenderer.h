#pragma once
// CharacterPortraitRenderer: the figures behind every portrait of an adventurer. Portraits are not drawn
// by the interface: real characters stand in a grid before the first capture camera, which renders them
// into its texture, and each portrait widget shows that texture shifted so that one figure sits in its
// frame. The grid holds the party of the file in play and, after it, one extra figure (a patron being
// hired, a class being dressed, the class a shop offer unlocks).
//
// It lives while the town does: the HUD makes it, refreshes it whenever the party's looks change, and
// cleans it up with itself.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

namespace brim {

class Character;
class CharacterData;
class PlayerCharacterData;

class CharacterPortraitRenderer {
public:
    static constexpr int SLOT_COUNT = 7;
    static constexpr int BASE_ORDER = 10;

    // At the capture camera's place, or at the world origin when there is none.
    CharacterPortraitRenderer();
    explicit CharacterPortraitRenderer(glm::vec3 inOriginPosition);
    ~CharacterPortraitRenderer();
    CharacterPortraitRenderer(const CharacterPortraitRenderer&) = delete;
    CharacterPortraitRenderer& operator=(const CharacterPortraitRenderer&) = delete;

    std::vector<Character*> charactersBeingRendered;
    std::shared_ptr<PlayerCharacterData> extraCharacterData;
    glm::vec3 originPosition{0.f};
    std::vector<glm::vec2> characterPositions;

    void RefreshCharacters();
    // The caller refreshes afterwards.
    void SetExtraCharacter(std::shared_ptr<PlayerCharacterData> inCharacterData);
    void ClearCharacters();
    // How far to shift the capture so that the figure bound to that very record sits in the frame, on
    // its head or whole; nothing when no figure shows it.
    glm::vec3 GetCharacterOffset(const PlayerCharacterData& inCharData, bool inCenterOnHead) const;
    void Cleanup();
};

}  // namespace brim
