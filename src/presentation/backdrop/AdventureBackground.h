#pragma once
// AdventureBackground: the picture behind a battle. It draws the current area's painting and its props
// (the cavern columns and torches, the kitchen's fire and soup, the armory's foreground rack), and owns
// three covers over the painting that the rest of the presentation uses: a black one that darkens the
// scene while a skill's name is shown, a white one for flashes and a tint. It also holds the set pieces
// of the story: the warp portal of an alternative path and its swirl, the dark lord on his throne and his
// teleport off it, the janitor's bucket, sign and mop, the lords' prison, the wrecked throne-room floor
// and the colour-cycling backdrop of the last primal boss.
//
// The observer makes one for a trip and keeps it; every area change rebuilds the props, while the covers
// and their tweens stay. Requests that find nothing to act on do nothing.

#include <array>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "model/items/AdventureArea.h"

namespace brim {

class GameObject;
class LordsPrison;
class SpriteAnimator;
class SpriteRenderer;
struct Sprite;

class AdventureBackground : public Component {
public:
    static constexpr Color INITIAL_FLASH_COLOR{1.f, 1.f, 1.f, 0.7f};
    static constexpr float COVER_TWEEN_SECONDS = 0.3f;
    static constexpr float DARKEN_ALPHA = 0.7f;

    AdventureBackground();

    AdventureArea targetArea = AdventureArea::NONE;
    std::optional<AdventureArea> areaGraphicsWereLoadedFor;

    SpriteRenderer* sprBackground = nullptr;
    SpriteRenderer* sprBlack = nullptr;
    SpriteRenderer* sprWhite = nullptr;
    SpriteRenderer* sprTint = nullptr;
    TweenRef twnDarken;
    TweenRef twnLighten;
    TweenRef twnFlash;

    GameObject* objExtras = nullptr;
    Handle<SpriteAnimator> animTorch1;
    Handle<SpriteAnimator> animTorch2;
    Handle<SpriteRenderer> rndrFloorLight;
    float floorLightTimer = 0.f;
    Handle<SpriteAnimator> animFire;
    Handle<SpriteAnimator> animSoup;
    Handle<SpriteAnimator> animBubble;
    Handle<SpriteAnimator> animDarkLord;
    Handle<SpriteRenderer> sprPortal;
    RoutineHandle routineSpawnParticles;
    float portalAnimTime = 0.f;
    Handle<LordsPrison> lordsPrison;
    Handle<SpriteAnimator> animJanitorMop;
    Handle<SpriteRenderer> sprJanitorSign;
    Handle<SpriteRenderer> sprJanitorBucket;
    bool gaiaBGLoaded = false;
    Color cycleColor1 = Color{1.f, 0.f, 0.f, 1.f};
    Color cycleColor2{0.f, 1.f, 0.f, 1.f};
    float colorCyclePeriod = 1.f;
    float colorCycleTimer = 0.f;
    Color flashColor = INITIAL_FLASH_COLOR;

    void SetArea(AdventureArea inArea) { targetArea = inArea; }
    void LoadGraphics();
    void CleanupCurAreaGraphics();

    // The colour's own alpha is ignored: inStrength is the tint's.
    void SetTint(Color inTintColor, float inStrength);
    void UnsetTint();
    void Darken();
    void Lighten();
    // An all-zero colour flashes the default white; nothing shows unless flashes are switched on.
    void Flash(Color inColor);

    void AddDarkLordToThrone();
    bool DarkLordIsOnThrone() const;
    void MakeDarkLordGetUpAndTeleport();

    void ShowAltPathWarpPortal();
    void RemoveAltPathWarpPortal();
    void SpawnParticle(float inDistanceFactor);

    void AddGaiaBG();
    void AddJanitorExtras();
    void RemoveJanitorExtras();
    void AddMoppingJanitorAtPosition(glm::vec2 inPos);
    void PauseMoppingJanitor();
    void ChangeMoppingJanitorToGlaringJanitor();
    void RemoveMoppingJanitor();

    void CreateLordsPrison();
    void MoveLordsPrisonOntoScreen(float inStartingScale);
    void ExpandLordsPrison();
    void RemoveLordsPrison();
    void SetLordsPrisonCenterPosition(float inX, float inY);
    glm::vec2 GetLordsPrisonCenterPosition() const;
    void SetLordsPrisonShatterState(int inNum);
    void DestroyFloorInThroneRoom();

    void Cleanup();

    // The name of the dark lord's animations for the current file ("dark_lord" without one).
    static std::string CurDarkLordName();

protected:
    void Awake() override;
    void Update() override;

private:
    SpriteRenderer& MakeCover(const char* inName, std::shared_ptr<const Sprite> inSprite, int inOrder);
    SpriteAnimator& AddAnimatedProp(GameObject& inParent, const std::string& inName, glm::vec2 inPos, int inOrder,
                                    int inFrames, float inDelay, bool inLoop);
    void AddCaveColumn(float inX, Handle<SpriteAnimator>& outTorch);
    void DLTeleport2();
    void DLTeleport3();
    void DLTeleport4();
    void DLTeleport5();
    Routine SpawnParticles();
    void AdvanceCycleColors();
};

// Whether the file in play wants white flashes (on without a file, as the option starts).
bool FlashEffectsEnabled();
// Whether the file in play has low power mode on (off without a file).
bool LowPowerModeEnabled();

}  // namespace brim
