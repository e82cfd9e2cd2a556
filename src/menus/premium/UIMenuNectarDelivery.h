#pragma once
// UIMenuNectarDelivery: a reward bundle shown as a nectar pack. The pack drops in and shakes, its bottles
// pop their caps one after another, the pack sinks away and a row of large caps rises, one cap a reward
// line; the player taps each cap to see what it holds and then claims, or skips to have every cap open at
// once. It only shows: the rewards are in the file before it opens. No back key and no backing close
// it; only CLAIM does, which says "NECTAR_PACK_COLLECTED".

#include <vector>

#include "engine/tween/Tweens.h"
#include "model/loot/LootBundle.h"
#include "ui/builder/TextButton.h"
#include "ui/system/UIManager.h"

namespace brim {

class UINectarCap;
class UINectarPack;

class UIMenuNectarDelivery : public UIManager {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuNectarDelivery";
    static constexpr float CAP_SPACING = 110;
    static constexpr float PACK_START_Y = 300, CAPS_START_Y = 350;
    static constexpr float PACK_LANDED_Y = -50;
    static constexpr int capsFinalY = 0, packFinalY = -300;
    static constexpr float DROP_WAIT_SECONDS = 0.6f, POP_WAIT_SECONDS = 0.5f, MOVE_AWAY_SECONDS_PER_LINE = 0.2f;
    static constexpr float START_DROP_AMT = 10, DROP_AMT_GROWTH = 4;

    // Builds the pack and a cap a line; once, before Deliver. Raises "bottle packs must be 1-6 in size".
    void PackRewards(const LootBundle& inRewards);
    void Deliver();
    void ClickBtnSkip();
    void ForceCloseIfPossible() override {}

    const std::vector<UINectarCap*>& Caps() const { return caps; }
    UINectarPack& Pack() const { return *nectarPack; }
    GameObject& CapsContainer() const { return *capsContainer; }
    TextButton& btnSkip() { return skip; }
    int NumCapsRevealed() const { return numCapsRevealed; }
    bool IsDroppingPack() const { return isDroppingPack; }
    bool AnimationSequenceSkipped() const { return animationSequenceSkipped; }

protected:
    void Awake() override;
    void Update() override;
    void Cleanup() override;

private:
    void FinishDrop();
    void PopBottles();
    void MovePackAway();
    void OnCapRevealed();
    void Claim();
    void Skip();

    LootBundle rewards;
    UINectarPack* nectarPack = nullptr;
    GameObject* capsContainer = nullptr;
    std::vector<UINectarCap*> caps;
    int numCapsRevealed = 0;
    bool isDroppingPack = false;
    float dropAmt = 0;
    TweenRef dropWaitTimer, popWaitTimer, twnMovePackAway, twnMoveCapsIn;
    TextButton skip;
    bool animationSequenceSkipped = false;
};

}  // namespace brim
