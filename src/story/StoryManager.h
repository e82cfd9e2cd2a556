#pragma once
// StoryManager: the story director. One object for the whole run leads the current save file through
// the story and its tutorials: it shows NPC dialogues and records them as heard, points the tutorial
// hand at the button the player must press and lets the pointer reach only that button, holds the
// adventure while a boss speaks, tosses the first items towards the party, and keeps the list of NPCs
// that stand in the town. It is the presenter of the story's rule book (progression/story/StoryRuleBook):
// for each global event it tells the rule book what the screens show, commits the file's part of the
// answer and plays the rest. It never saves: it changes the current file in place, and the save manager
// writes it later.
//
// The town builds on it: it rebuilds the NPC list when it starts and when a building is finished, asks
// who has something to say, narrows the pointer to a building site while it stands and lifts that when
// the site is tapped, and destroys the pointer when it cleans up.

#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/GlobalEventQueue.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "progression/dialogue/NPCDialogueTree.h"
#include "progression/story/StoryRuleBook.h"
#include "ui/tutorial/UITutorialArrow.h"

namespace brim {

class GameObject;
class NPCDialogue;
class RectTransform;
class SaveFile;

class StoryManager : public Component, public IGlobalEventListener {
public:
    // The shop menu's type; its object is "ui_" followed by it.
    static constexpr const char* PURCHASE_MENU_TYPE = "UIMenuMakePurchaseNew";
    // Where a dialogue's panel sits when the caller names no alignment.
    static constexpr const char* DEFAULT_PANEL_ALIGN = "top";

    // ---- The tutorial pointer (local positions in native pixels on the interface canvas)
    void RequestTutorialArrowAtLocalPosition(float inX, float inY, DiscreteInput inDirection, bool inUseHand);
    // Follows the widget, offset by native pixels.
    void RequestTutorialArrowAtAnchor(const RectTransform& inRt, glm::vec2 inOffset, DiscreteInput inDirection,
                                      bool inUseHand);
    // Hides the pointer and keeps it for the next request.
    void DismissTutorialArrow();
    void DestroyTutorialArrow();
    UITutorialArrow* TutorialArrow() const { return uiTutorialArrow.Get(); }

    // ---- The pointer's reach
    // Only objects of these names (and their children) take the pointer; "ANY" lets every object through
    // while still waiting for the click. Each call waits for one more click on an allowed object.
    void RestrictRaycastsTo(std::vector<std::string> inIds);
    void RestrictAllRaycasts();
    void UnrestrictRaycasts();
    // The next click on an allowed object also lifts the restriction.
    bool allowImmediateRaycastUnrestrict = false;

    // ---- Dialogues
    // Shows the lines as a dialogue chain, only the dialogue box taking clicks; when the chain ends the
    // dialogue is recorded as heard and its quest, if any, is given. None aligns the panel at "top".
    void DisplayDialogue(const NPCDialogue& inDialogue, std::optional<std::string_view> inPanelAlign = std::nullopt);
    void DisplayDialogueById(int inId);
    bool HasSeenDialogue(int inId) const;
    const NPCDialogue* DialogueBeingProcessed() const { return dialogueBeingProcessed; }

    // ---- The town's NPCs
    void BuildActiveNPCList();
    const std::vector<NPC>& GetActiveNPCs() const { return activeNPCs; }
    bool NPCHasActiveDialogue(std::string_view inId) const;
    bool NPCWithActiveDialogueExistsInStructure(std::string_view inStructureId) const;
    // Only for an NPC with an active dialogue (test NPCHasActiveDialogue first): otherwise the dialogue
    // table raises its missing-id error.
    const NPCDialogue& GetFirstActiveUnseenDialogueForNPC(std::string_view inId) const;
    // A tap on a street NPC who has nothing to say: plays the rule book's answer (the carpenter who waits
    // by the tavern opens the shop's buildings, the dark lord speaks his idle words) and returns it, empty
    // when the tap goes unanswered. A hire card in it is the town's to open.
    StoryEffects OnNPCTappedWithoutDialogue(std::string_view inId);

    void ReceiveGlobalEvent(GlobalEventName inEvent, GameObject* inSource,
                            std::span<const std::string> inParams) override;

    // "ui_UIMenuMakePurchaseNew".
    const std::string& PurchaseMenuName() const { return PURCHASE_MENU_NAME; }

    // Plays the screen's part of the rule book's answer (the file's part is committed already); the event's
    // source is the object the answer's pauses, features and widgets belong to.
    void Play(std::span<const StoryEffect> inEffects, GameObject* inSource = nullptr);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // What the screens around the event know, for the rule book.
    StoryScene SceneOf(GlobalEventName inEvent, GameObject* inSource, std::span<const std::string> inParams) const;
    void PlayOne(const StoryEffect& inEffect, GameObject* inSource);
    void HandOnWidget(const StoryEffect& inEffect);
    void HandOnGemSlot();
    void OnFinishDialogue(const NPCDialogue& inFinished);
    void OnClickExecutedOnRestrictedRaycast();
    void TossSpriteFromOwner(std::string inSprite, float inXMov, float inTimeout);
    void TossItemFromOwner(const std::string& inItem, float inXMov, float inTimeout);
    void TossSpriteFromOwnerIntoLootBag(std::string inSprite);
    void OnSpriteEntersLootBagFromOwner();

    Handle<UITutorialArrow> uiTutorialArrow;
    std::vector<NPC> activeNPCs;
    const NPCDialogue* dialogueBeingProcessed = nullptr;
    std::string PURCHASE_MENU_NAME = std::string("ui_") + PURCHASE_MENU_TYPE;
    // Clicks on allowed objects still awaited by RestrictRaycastsTo.
    int restrictedClickWaits = 0;
    ScopedConnection restrictedClickConnection;
    bool listening = false;
};

}  // namespace brim
