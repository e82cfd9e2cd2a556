#pragma once
// UIMenuArena: the arena's front desk. The ranks stand as plaques, locked ones with a padlock beside
// them; between two arena trips the desk shows how long the player must still wait, and on phones offers
// to skip the wait for an advert. A rank the party may enter opens its difficulty screen. Below: the
// nectar scripts and what they are.

#include <vector>

#include "adventure/arena/ArenaChallenge.h"
#include "base/Signal.h"
#include "ui/builder/TextButton.h"
#include "ui/system/UIManager.h"

namespace brim {

class GameObject;
class UIText;

class UIMenuArena : public UIManager {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuArena";
    static constexpr float REFRESH_SECONDS = 0.2f;

    void AttemptShowRank(ArenaRank inRank);
    void ShowRank(ArenaRank inRank);
    void ClickBtnUnlockArena();
    void ClickBtnNectarScripts();
    void ClickBtnExplainNectarScripts();
    void UpdateArenaEntranceInfo();
    void OnUnlockAdComplete(bool inSuccess);

    GameObject& rankButtonContainer() const { return *ranks; }
    UIText& txtEntranceInfo() const { return *entranceInfo; }
    const TextButton& btnUnlockNow() const { return unlockNow; }
    const std::vector<ArenaRank>& ranksShown() const { return shown; }
    const ArenaChallenge* curChallenge() const { return challenge; }

protected:
    void Awake() override;
    void Update() override;

private:
    GameObject* ranks = nullptr;
    UIText* entranceInfo = nullptr;
    glm::vec2 entranceInfoOrigin{0};
    TextButton unlockNow;
    std::vector<ArenaRank> shown;
    const ArenaChallenge* challenge = nullptr;
    float entranceCheckTimer = 0;
    ScopedConnection adAnswer;  // the open advert request, answered once
};

}  // namespace brim
