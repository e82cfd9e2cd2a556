#pragma once
// UITreasureRoom: the dark room of three chests after a boss level. The player taps a chest (or, in
// automatic play, one is picked after a short wait); the trip then rolls the treasure, and the room opens
// the chosen chest, or all three when the party earned three pieces, while the others vanish in smoke.
// It reports the tap and its end; the observer writes the choice into the trip and withdraws the room.

#include <vector>

#include "adventure/adventure/AdventureStats.h"
#include "base/Signal.h"
#include "engine/routine/Routines.h"
#include "engine/tween/Tweens.h"
#include "model/loot/LootBundle.h"
#include "presentation/observer/IAdventureHud.h"
#include "ui/builder/TextButton.h"
#include "ui/system/UIManager.h"

namespace brim {

class Adventure;
class UITreasureChest;

class UITreasureRoom : public UIManager, public ITreasureRoom {
public:
    static constexpr const char* MENU_TYPE_NAME = "UITreasureRoom";
    static constexpr float AUTOMATIC_CHOICE_DELAY = 3.5f;

    void SetAdventureAndChests(Adventure& inAdventure, std::int32_t inNumChests) override;
    void ForceChooseRandomChest() override;
    void SetEarnedTreasure(const LootBundle& inTreasure) override;
    void OpenRelevantChests() override;
    void Withdraw() override { UIManager::Withdraw(); }
    void AutocombatTimeout();

    const std::vector<UITreasureChest*>& chests() const { return chestList; }
    UITreasureChest* selectedChest() const { return selected; }
    bool hasSelectedChest() const { return chosen; }
    const TextButton& btnContinue() const { return continueButton; }
    const LootBundle& earnedTreasure() const { return treasure; }
    int smokePuffsRequested() const { return puffs; }

protected:
    void Awake() override;
    void Cleanup() override;

private:
    void MakeChoice(TreasureRoomChoice inChoice, UITreasureChest& inChest);
    void EnableContinue();
    void ClickBtnContinue();
    Routine GenerateSmokePuffs();

    Adventure* observedAdventure = nullptr;
    TextButton continueButton;
    std::vector<UITreasureChest*> chestList;
    LootBundle treasure;
    UITreasureChest* selected = nullptr;
    bool chosen = false;
    TweenRef twnTimeout;
    RoutineHandle routineGenerateSmokePuffs;
    TreasureRoomChoice choiceMade = TreasureRoomChoice::NORMAL_CHEST;
    int puffs = 0;
};

}  // namespace brim
