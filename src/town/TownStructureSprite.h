#pragma once
// TownStructureSprite: one building or feature of the street. It shows the structure's exterior for its
// look (its id and look, lower case, joined by an underscore), a building site while it is being built,
// an exclamation mark when someone inside has something to say, and the small things that keep the street
// alive: chimney smoke, the fountain's sparkles, the portal's gem and glow, the wizard's turning spirals,
// the arena's fire and door, the mailbox flag. The town creates, places and cleans these up; the building
// customisation menu previews looks through UpdateExterior and lifts the one in focus above its panels.

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "core/events/GlobalEventQueue.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace brim {

class SpriteAnimator;
class SpriteFX;
class SpriteRenderer;
class StructureData;
struct Sprite;

class TownStructureSprite : public Component, public IGlobalEventListener {
public:
    TownStructureSprite() = default;

    const std::shared_ptr<StructureData>& targetStructure() const { return structure; }
    bool isUnderConstruction() const { return underConstruction; }
    const std::string& targetTheme() const { return theme; }
    SpriteRenderer* sprMain = nullptr;
    Handle<SpriteFX> dialogueIndicator;
    SpriteAnimator* animBuild = nullptr;
    float animTimer = 0.f;
    bool portalAnimationsLoaded = false;
    SpriteAnimator* animPortalGem = nullptr;
    SpriteAnimator* animPortalGlow = nullptr;
    bool wizardAnimationsLoaded = false;
    SpriteRenderer* sprWizardWarpSpiral = nullptr;
    SpriteRenderer* sprWizardWarpSpiral2 = nullptr;
    SpriteAnimator* animArenaFire = nullptr;
    SpriteRenderer* sprArenaDoorOpen = nullptr;
    SpriteAnimator* animMailboxFlag = nullptr;
    std::shared_ptr<const Sprite> sprMailboxRead;
    std::shared_ptr<const Sprite> sprMailboxUnread;

    void SetStructureData(std::shared_ptr<StructureData> inStructure);
    void UpdateExterior(const std::string& inTheme);
    void ShowAsUnderConstruction();
    void FinishConstruction();
    void UpdateAnimatedIndicator();
    void HideAnimatedIndicatorIfExists();
    void ShowAnimatedIndicatorIfExists();
    void RemoveAnimatedIndicatorIfExists();
    void AddPortalAnimations();
    void RemovePortalAnimations();
    void UpdateArenaDoor();
    void UpdateMailboxFlag();
    void SetOrderInLayer(int inOrder);
    int GetOrderInLayer() const;
    // The main picture's size in pixels; 0 without one.
    float GetWidth() const;
    float GetHeight() const;
    void Cleanup();

    void ReceiveGlobalEvent(GlobalEventName inEvent, GameObject* inSource,
                            std::span<const std::string> inParams) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void EmitSmoke(float inCx, float inCy, bool inWithStars);
    void StopListening();

    std::shared_ptr<StructureData> structure;
    bool underConstruction = false;
    std::string theme;
    bool listening = false;
};

}  // namespace brim
