#pragma once
// StoryRules: the story's rule book, read once for every global event while a file is in play. First
// the rules of the segment the story is at (its rows in order; the first whose event, parameter and
// condition hold applies), then the general rules that hold in every segment (the first group whose
// event matches; within it the first branch whose condition holds). So one event can fire one segment
// row and one general row, in that order. A tutorial fires once: its flag is set as it fires, and the
// file keeps it. The rules keep no state of their own; everything they know is in the file.

#include <functional>
#include <glm/vec2.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/ids/GlobalEvent.h"
#include "ui/tutorial/UITutorialArrow.h"

namespace brim {

class GameObject;
class IAdventureDialogueHooks;
class SaveFile;
class StoryManager;
class UISystem;

class StoryRules {
public:
    StoryRules(StoryManager& inStory, SaveFile& inFile, GlobalEventName inEvent, GameObject* inSource,
               std::span<const std::string> inParams)
        : story(inStory), file(inFile), event(inEvent), source(inSource), params(inParams) {}

    void ApplySegmentRules();
    void ApplyGeneralRules();

    // Opens the shop on its buildings, maxed ones shown: the carpenter's way of saying "what shall I build".
    static void OpenShopOnStructures();

private:
    using Action = std::function<void()>;

    // ---- Reading the event
    bool Is(GlobalEventName inEvent) const { return event == inEvent; }
    // The first parameter; an event without one is its broadcaster's error (std::out_of_range).
    const std::string& Param() const;
    int IntParam() const;
    bool Is(GlobalEventName inEvent, std::string_view inParam) const { return Is(inEvent) && Param() == inParam; }
    bool Is(GlobalEventName inEvent, int inParam) const { return Is(inEvent) && IntParam() == inParam; }
    bool SourceIsShop() const;
    std::string ShopCategory() const;

    // ---- The segments
    bool Intro();
    bool FirstAdventureTrip();
    bool FirstEquipment();
    bool FirstTavernUpgrades();
    bool CarpenterAppears();
    bool NeedBlacksmith();
    bool NeedWizard();
    bool TravelToNextDimension();

    // ---- The general rules
    bool MenuPresented();
    bool PurchaseMade();
    void BattleStart();
    void PreDeath();
    bool DialogueFinished();

    // ---- Doing things
    UISystem& UI() const;
    void OkDialog(std::string_view inId, Action inHandler = {});
    void OkChain(std::vector<std::string> inIds, Action inFinish = {});
    void Dialogue(int inId, std::string_view inAlign = "top");
    void Hand(float inX, float inY, DiscreteInput inDirection);
    // The pointer on a child of the head-up display, or of the open menu whose object is named.
    void HandOnHUD(std::string_view inChild, DiscreteInput inDirection);
    void Restrict(std::vector<std::string> inNames, bool inLiftOnClick = false);
    void MoveTo(int inSegment);
    void Analytics(std::string_view inValue);
    void Feature(std::string_view inPurchaseId);
    IAdventureDialogueHooks* Hooks() const;
    void GiveQuest(int inId);

    // ---- Follow-ups (they outlive this event, so they capture nothing of it)
    static void OnAttackEnemiesDialogDismissed();
    static void OnDontForgetClaimQuestsOk();
    static void OnStoolPurchaseOk();
    static void OnNectarTipsOk();
    static void ContinueCarpenterIntro();
    static void OnEnterD2Continue();
    static void CheckForSlottedItemExplanation();
    static void OnSlottedItemExplanationOk();
    static void OnPrimalWarpExplained();
    void GiveFirstEquipment();

    StoryManager& story;
    SaveFile& file;
    GlobalEventName event;
    GameObject* source;
    std::span<const std::string> params;
};

}  // namespace brim
