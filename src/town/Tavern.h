#pragma once
// Tavern: the room inside the tavern where adventurers are hired. It is built once when the town scene
// loads, hidden while the player walks the street and shown when he steps in. Its look follows what the
// file has bought — stools, tables, the kitchen's plates, a tap for every nectar, the essence gnomes, the
// magic clock and the chosen stools, tables, floor and counter — and its patrons are drawn by the rules
// (progression/tavern/PatronDraw.h) and seated at the room's places. A patron opens the hire card (before
// the first trip he joins at once), the counter and the owner talk or open the owner's services, the
// recruiter brings back saved parties.

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Signal.h"
#include "core/events/GlobalEventQueue.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace brim {

class Character;
class CharacterData;
class PlayerCharacterData;
class SaveFile;
class SortableTavernObject;
class SpriteAnimator;
class SpriteRenderer;
class Town;
struct Sprite;

// A sprite object of the room that takes part in the depth order of patrons, tables and junk.
class SortableTavernObject : public Component {
public:
    SpriteRenderer* renderer = nullptr;
    float GetBaseYPosition() const;
    void SetOrderInLayer(int inOrder);
    int GetOrderInLayer() const;

protected:
    void Awake() override;
};

class Tavern : public Component, public IGlobalEventListener {
public:
    Town* parentTown = nullptr;
    float tableRow1Y = -0.81f, tableRow2Y = -1.42f, tableRow1X = -1.1f, tableRow2X = -1.7f,
          tableHorizontalSpacing = 1.2f;
    SpriteRenderer *sprFloor = nullptr, *sprWall = nullptr, *sprWindow = nullptr, *sprShelves = nullptr,
                   *sprStairs = nullptr, *sprCaskBig = nullptr, *sprBottles = nullptr, *sprMeats = nullptr,
                   *sprCounter = nullptr, *sprRecruiterStand = nullptr, *sprCaskSmall = nullptr,
                   *sprForegroundLeft = nullptr, *sprForegroundRight = nullptr;
    SpriteAnimator* animFireplace = nullptr;
    SpriteAnimator* animMagicClock = nullptr;
    std::vector<SpriteAnimator*> gnomeAnims;
    std::array<int, 10> gnomeIds{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    std::vector<SpriteRenderer*> tapRendrs, stoolRendrs, tableRendrs;
    std::vector<SortableTavernObject*> tables, junkPieces;
    std::vector<SpriteRenderer*> meals;
    std::vector<std::shared_ptr<const Sprite>> availableMealSprites;
    std::vector<std::string> mealSpriteNames;
    bool hasGeneratedChars = false;
    std::vector<const PlayerCharacterData*> classesAvailableToSpawn;
    std::vector<Character*> loadedCharacters;
    std::vector<Character*> loadedPatrons;
    Handle<GameObject> seatingContainer;
    Character* owner = nullptr;
    Character* recruiter = nullptr;

    void Open();
    void Close();
    bool IsOpen() const { return gameObject.ActiveSelf(); }
    void RefreshPatrons();
    void RefreshPatronsOnOpen() { hasGeneratedChars = false; }
    void LinkToTown(Town& inTown) { parentTown = &inTown; }
    void UpdateGraphics(bool inRebuildSeating);
    void UpdateCosmeticsForAllPatrons();
    void UpdateCosmeticsForAnyPatronsOfClass(std::string_view inClassId);
    void UpdateNPCDialogueIndicators();
    void ClickBtnCounter();
    void OnCharacterClicked(Character& inCharacter);
    void RemoveLoadedPatron(Character& inCharacter);
    void GiveNectarJunkieFirstWeapon();
    void GiveNectarJunkieFirstShield();
    void Cleanup();
    bool MealIsAtTableId(int inId) const;

    void ReceiveGlobalEvent(GlobalEventName inEvent, GameObject* inSource,
                            std::span<const std::string> inParams) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    SpriteRenderer& AddVisualElement(const std::string& inName, int inSortingOrder);
    Character& LoadCharacter(std::string_view inId, float inX, float inY, int inRenderOrder, bool inAllowInteraction,
                             bool inAddShadow, bool inMillAround);
    void RemoveAllPatrons();
    void RemoveAllLoadedCharacters();
    void UpdateRenderingOrders();
    void StopListening();
    void Recycle(Character& inCharacter);

    // The records the patrons wear: copies of their classes, kept while they sit here.
    std::vector<std::pair<Character*, std::shared_ptr<CharacterData>>> records;
    // Where each patron sits, and the number that picked the room's faces (PatronLooks.h).
    std::vector<std::pair<Character*, int>> seats;
    std::uint64_t roomSeed = 0;
    void Dress(Character& ioPatron);
    std::vector<std::pair<Character*, ScopedConnection>> clicks;
    ScopedConnection counterClick;
    bool listening = false;
};

}  // namespace brim
