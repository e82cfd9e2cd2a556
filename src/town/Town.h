#pragma once
// Town: the hub between trips. A street of the buildings the current file owns stands in front of a
// layered backdrop of sky, clouds, mountains, the dungeon's mouth and three tree lines, which changes with
// the file's dimension (and in the last dimension is put together from the player's own choices). The
// townsfolk who have something to say stand in front of their buildings. The street scrolls sideways once
// there are more than three major buildings: by dragging with a finger, with some glide, or by resting
// the mouse near an edge. A tap on a building, a townsperson or the dungeon turns into a town request,
// which the town module carries out; a building bought in the shop rises as a building site, the portal
// is mended by a flying gem, and using it turns the screen white and leaves for the space between worlds.
//
// The component sits on the root object "Town" of the town scene, which also holds "Btn Dungeon" (the
// dungeon mouth's clickable area), "Btn Scroll" (the full-screen catcher of drags and taps) and the tree
// lines "treeline_1" to "treeline_3". Its work is split by concern over Town.cpp (building the scene and
// the global events), TownScroll.cpp, TownInteractions.cpp and TownSequences.cpp.

#include <functional>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Signal.h"
#include "core/events/GlobalEventQueue.h"
#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "model/characters/ClassEquipmentPreference.h"

namespace brim {

class Character;
class InputAdapter;
class NPCDialogue;
class ParallaxController;
class PlayerCharacterData;
class SaveFile;
class SpriteAnimator;
class SpriteRenderer;
class StructureData;
class TownStructureSprite;
struct PointerEventData;
struct Sprite;

class Town : public Component, public IGlobalEventListener {
public:
    static constexpr float SPRITE_SEGMENT_WIDTH = 205.f;  // pixels: one road segment, and the spacing of buildings
    static constexpr int NUM_ROAD_SEGMENTS_USED_FOR_PADDING = 3;
    static constexpr float DEFAULT_CLOUDS_FAR_ALPHA = 0.5f;
    static constexpr float DEFAULT_CLOUDS_NEAR_ALPHA = 0.6f;
    static constexpr float STREET_Y = -1.1f;
    static constexpr float STRUCTURE_MAJOR_ORIGIN_Y = 0.52f;
    static constexpr float STRUCTURE_MINOR_Y = 0.40f;
    static constexpr float TAP_SECONDS = 0.15f;
    static constexpr float TAP_CURSOR_DISTANCE = 2.f;
    static constexpr float CLICK_REENABLE_SECONDS = 0.4166667f;

    bool interactionAllowed = false;
    Handle<GameObject> townForeground;
    float townMouseDownAt = 0.f;
    Handle<GameObject> objScroll;
    InputAdapter* iaTownScroll = nullptr;
    bool townMouseDown = false;
    bool townBeingDragged = false;
    glm::vec3 townScrollVelocity{0.f};
    glm::vec3 lastCursorDelta{0.f};
    float townMinX = 0.f;
    float townMaxX = 0.f;
    bool canDisableTownScroll = false;
    bool scrollTargetBoundsLocked = true;
    std::string menuResponsibleForDisablingTownScroll;
    float timeUntilTownClickReenabled = 0.f;
    bool handRaisedOverStreet = false;
    float maxScrollSpeed = 1.f;
    float streetSubPixel = 0.f;  // what the scroll has moved beyond the whole pixel the street stands on
    Handle<TownStructureSprite> scrollTarget;
    std::function<void()> scrollToTargetFinishCallback;

    SpriteAnimator* animDungeonGlow = nullptr;
    std::vector<Handle<SpriteRenderer>> roadPieces;
    std::vector<Character*> loadedCharacters;
    bool useTownCustomizationSettings = false;
    int skyId = 1, cloudsFarId = 1, cloudsNearId = 1, mountainsFarId = 1, mountainsNearId = 1, dungeonId = 1,
        treelineId = 1, groundId = 1, mountainId = 1;
    float cloudsFarAlpha = DEFAULT_CLOUDS_FAR_ALPHA;
    float cloudsNearAlpha = DEFAULT_CLOUDS_NEAR_ALPHA;
    float cloudsFarDrift = 0.1f;
    float cloudsNearDrift = 0.2f;
    bool hideMountainsFar = false;
    bool hideMountainsNear = false;
    float mountainsNearDefaultY = 0.65f;
    Color treeColor = Color::White();
    float structureMajorOriginX = 0.f;
    float structureMajorOriginY = STRUCTURE_MAJOR_ORIGIN_Y;
    int numMajorStructures = 0;

    std::shared_ptr<const Sprite> sprSky, sprCloudsFar, sprCloudsNear, sprMountainsFar, sprMountainsNear, sprMountain,
        sprDungeon, sprTreeline, sprGround, sprFog1, sprRoadEndLeft, sprRoadEndRight;
    SpriteRenderer *rendrSky = nullptr, *rendrSkyPatch = nullptr, *rendrMountainsFar = nullptr,
                   *rendrMountainsNear = nullptr, *rendrMountain = nullptr, *rendrDungeon = nullptr;
    Handle<SpriteRenderer> rendrRoadEndLeft, rendrRoadEndRight;
    ParallaxController *pcCloudsFar = nullptr, *pcCloudsNear = nullptr, *pcTrees1 = nullptr, *pcTrees2 = nullptr,
                       *pcTrees3 = nullptr, *pcFog1 = nullptr, *pcFog2 = nullptr;

    // ---- The view (Town.cpp)
    void Activate();
    void Deactivate();
    void Cleanup();
    const std::vector<TownStructureSprite*>& structureSprites() const { return sprites; }
    // Rebuilds the road and every building; the one being built, if any, shows as a building site.
    void RefreshTownStructures(std::optional<std::string> inStructureIdBeingBuilt = std::nullopt);
    // Raises std::out_of_range "Could not find a structure sprite for structure object: " + id.
    TownStructureSprite& GetSpriteForStructure(std::string_view inStructId) const;
    void UpdateAnimatedIndicators();
    void HideActiveDialogueIndicators();
    void ShowActiveDialogueIndicators();
    void LoadTownSprites();
    void ApplyTownSprites();
    void ApplyTownSpritesAlphaSettings();
    SpriteRenderer& AddSprite(std::shared_ptr<const Sprite> inSprite, glm::vec3 inPosition, int inRenderOrder);

    // ---- Scrolling and input (TownScroll.cpp)
    // With more than three major buildings the street glides until the building is centred (or the street's
    // end is reached while the bounds are locked), then calls the handler; otherwise the handler runs now.
    void ScrollToStructure(std::string_view inStructId, std::function<void()> inFinishHandler, bool inInstantly);
    void LockBoundsWhenScrollingToTarget() { scrollTargetBoundsLocked = true; }
    void UnlockBoundsWhenScrollingToTarget() { scrollTargetBoundsLocked = false; }
    void DisableInput();
    void EnableInput();
    bool Scrolls() const { return numMajorStructures > 3; }
    float StreetX() const;
    void ScrollTown(glm::vec3 inVelocity, float inDeltaTime);
    void MoveTowardsScrollTarget(float inFraction);
    void OnTownMouseDown();
    void OnTownMouseUp();
    void OnTownDrag(const PointerEventData& inEvent);
    void OnTownEndDrag();
    void OnFixedUpdate();

    // ---- Taps and hiring (TownInteractions.cpp)
    void ClickBtnNPC(Character& inCharacter);
    void ClickBtnStructure(TownStructureSprite& inSprite);
    void ClickBtnDungeon();
    const NPCDialogue* GetFirstHighPriorityDialogueIfExists() const;
    Character* GetNPC(std::string_view inId) const;
    bool HasNPC(std::string_view inId) const { return GetNPC(inId) != nullptr; }
    void RemoveNPC(std::string_view inId);
    // Checks, pays and hires; each refusal is an OK dialog that changes nothing.
    void AttemptToHire(Character* inCharacter, PlayerCharacterData& inCharacterData, bool inUseCoatCheckPreferences);
    // The sound, the first-equipment dialog and the CHAR_HIRED event of a hire just made.
    void AnnounceHire(Character* inCharacter, const SaveFile& inFile, const PlayerCharacterData& inHired);

    // ---- Sequences (TownSequences.cpp)
    void BuildStructure(const StructureData& inStructure);
    void FinishStructureUnderConstruction(TownStructureSprite& inSprite);
    void GenerateDustPuffs(int inNum, float inMinX, float inMaxX, float inMinY, float inMaxY, GameObject& inParent,
                           float inMinPuffDistance);
    void FixPortal();
    void UsePortal();

    void ReceiveGlobalEvent(GlobalEventName inEvent, GameObject* inSource,
                            std::span<const std::string> inParams) override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ResetLayerSettings();
    void SetLayerSettingsForDimension(int inDimension);
    void BuildBackdrop();
    void SetupTreelines();
    void SetupFog();
    void PlaceNPCs();
    void SetupScrollCatcher();
    void OpenHireMenuForTownCharacter(Character& inCharacter);
    void PassTapThroughCatcher();
    // What a tap on the catcher would reach just now, or null: the building, townsperson or dungeon mouth.
    GameObject* TapTargetUnderCatcher(glm::vec2 inAt) const;
    void PointCursorAtTapTarget();
    Routine DustPuffs(int inNum, float inMinX, float inMaxX, float inMinY, float inMaxY, Handle<GameObject> inParent,
                      float inMinPuffDistance);
    void SendFirstPortalGem();
    void SendSecondPortalGem();
    void CompletePortalRepair();
    void LeaveForCutscene(int inCutsceneId);

    std::vector<TownStructureSprite*> sprites;
    std::vector<Handle<GameObject>> spriteObjects;
    ScopedConnection dungeonClick, scrollDown, scrollUp, scrollDrag, scrollEndDrag;
    std::vector<ScopedConnection> structureClicks;
    std::vector<std::pair<Character*, ScopedConnection>> npcClicks;
    ScopedConnection gemRemoved;
    bool listening = false;
    float fixedStepTimer = 0.f;
};

}  // namespace brim
