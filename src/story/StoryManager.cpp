#include "story/StoryManager.h"

#include "core/ids/GlobalEvent.h"
#include "engine/assets/BundleManager.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "model/items/Item.h"
#include "persistence/save/SaveFile.h"
#include "presentation/ViewServices.h"
#include "presentation/characters/Character.h"
#include "presentation/fx/ILootDestinations.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "presentation/fx/SpriteFX.h"
#include "progression/dialogue/NPCDialogue.h"
#include "progression/story/StorySegment.h"
#include "story/QuestAndAchievementManager.h"
#include "story/StoryRules.h"
#include "story/StoryScreens.h"
#include "ui/GameServices.h"
#include "ui/audio/AudioSystem.h"
#include "ui/input/GameInputModule.h"
#include "ui/system/UISystem.h"

namespace brim {

namespace {

GlobalEventQueue* Bus() { return GameServices::IsInstalled() ? GameServices::Get().globalEventQueue : nullptr; }

void Broadcast(GlobalEventName inEvent, std::initializer_list<std::string> inParams = {}) {
    if (GlobalEventQueue* bus = Bus()) bus->BroadcastEvent(inEvent, nullptr, inParams);
}

}  // namespace

void StoryManager::Start() {
    PURCHASE_MENU_NAME = std::string("ui_") + PURCHASE_MENU_TYPE;
    if (GlobalEventQueue* bus = Bus()) {
        bus->AddListener(*this);
        listening = true;
    }
    // A figure in the street shows its talk bubble while it has something new to say.
    Character::npcHasActiveDialogue = [this](std::string_view inNpcId) { return NPCHasActiveDialogue(inNpcId); };
    if (GameInputModule* input = GameServices::Get().customInputModule) {
        restrictedClickConnection =
            input->ClickExecutedOnRestrictedRaycast.Connect([this] { OnClickExecutedOnRestrictedRaycast(); });
    }
}

void StoryManager::OnDestroy() {
    Character::npcHasActiveDialogue = nullptr;
    if (listening)
        if (GlobalEventQueue* bus = Bus()) bus->RemoveListener(*this);
    listening = false;
}

// ---- The tutorial pointer

void StoryManager::RequestTutorialArrowAtLocalPosition(float inX, float inY, DiscreteInput inDirection,
                                                       bool inUseHand) {
    if (!uiTutorialArrow) uiTutorialArrow = &UITutorialArrow::Create(GetWorld());
    UITutorialArrow& arrow = *uiTutorialArrow;
    arrow.ResetAnchors();
    arrow.SendTo(inX, inY);
    if (inUseHand) {
        arrow.ShowHand();
    } else {
        arrow.ShowArrow();
        arrow.PointTo(inDirection);
    }
    arrow.Activate();
    Broadcast(GlobalEvent::TUTORIAL_ARROW_REQUESTED);
}

void StoryManager::RequestTutorialArrowAtAnchor(const RectTransform& inRt, glm::vec2 inOffset,
                                                DiscreteInput inDirection, bool inUseHand) {
    RequestTutorialArrowAtLocalPosition(0, 0, inDirection, inUseHand);
    uiTutorialArrow->SetAnchorWithOffset(inRt, inOffset);
}

void StoryManager::DismissTutorialArrow() {
    if (!uiTutorialArrow) return;
    uiTutorialArrow->Deactivate();
    Broadcast(GlobalEvent::TUTORIAL_ARROW_DISMISSED);
}

void StoryManager::DestroyTutorialArrow() {
    if (!uiTutorialArrow) return;
    uiTutorialArrow->gameObject.Destroy();
    uiTutorialArrow = nullptr;
}

// ---- The pointer's reach

void StoryManager::RestrictRaycastsTo(std::vector<std::string> inIds) {
    if (GameInputModule* input = GameServices::Get().customInputModule) input->RestrictToNames(std::move(inIds));
    ++restrictedClickWaits;
}

void StoryManager::RestrictAllRaycasts() {
    if (GameInputModule* input = GameServices::Get().customInputModule) input->RestrictToNames({});
}

void StoryManager::UnrestrictRaycasts() {
    if (GameInputModule* input = GameServices::Get().customInputModule) input->LiftRestriction();
}

void StoryManager::OnClickExecutedOnRestrictedRaycast() {
    // Every restriction still waiting is answered by this one click.
    if (restrictedClickWaits == 0) return;
    restrictedClickWaits = 0;
    DismissTutorialArrow();
    if (allowImmediateRaycastUnrestrict) {
        allowImmediateRaycastUnrestrict = false;
        UnrestrictRaycasts();
    }
}

// ---- Dialogues

void StoryManager::DisplayDialogue(const NPCDialogue& inDialogue, std::optional<std::string_view> inPanelAlign) {
    dialogueBeingProcessed = &inDialogue;
    UISystem& ui = *GameServices::Get().uiSystem;
    // The chain names its own dialogue: another one asked for while it runs (the blacksmith breaking off
    // to explain gems) must not take its place when it ends.
    const NPCDialogue* shown = &inDialogue;
    ui.RequestDialogueChain(
        inDialogue, [this, shown] { OnFinishDialogue(*shown); }, inDialogue.dialogueLines());
    RestrictRaycastsTo({"UIDialogueBox"});
    ui.SetDialogueBoxInnerPanelAlign(inPanelAlign.value_or(DEFAULT_PANEL_ALIGN));
    Broadcast(GlobalEvent::NPC_DIALOGUE_REQUESTED, {std::to_string(inDialogue.id())});
}

void StoryManager::DisplayDialogueById(int inId) { DisplayDialogue(NPCDialogue::GetDialogue(inId)); }

void StoryManager::OnFinishDialogue(const NPCDialogue& inFinished) {
    UnrestrictRaycasts();
    dialogueBeingProcessed = &inFinished;
    const NPCDialogue* finished = dialogueBeingProcessed;
    if (SaveFile* file = GameServices::CurrentFile()) file->MarkNPCDialogueComplete(finished->id());
    Broadcast(GlobalEvent::NPC_DIALOGUE_FINISHED, {std::to_string(finished->id())});
    // A listener may have started the next dialogue meanwhile; then that one's quest is the one given.
    const NPCDialogue* current = dialogueBeingProcessed;
    if (current && current->givesQuestUponCompletion())
        if (QuestAndAchievementManager* quests = GameServices::Get().questAndAchievementManager)
            quests->GiveQuest(current->questIdGivenUponCompletion());
}

bool StoryManager::HasSeenDialogue(int inId) const {
    const SaveFile* file = GameServices::CurrentFile();
    return file && file->HasCompletedNPCDialogue(inId);
}

// ---- The town's NPCs

namespace {

// The carpenter comes back once his nectar is bought and stays in the street, outside the tavern, until
// his workshop stands: he is how the player reaches the workshop, and the workshop how the town reaches
// everything after it. Without the workshop, a player who built the mailbox first would find no carpenter
// once the story moved on, and so no workshop, no wizard and no portal.
bool CarpenterWaitsInTheStreet(const SaveFile& inFile) {
    return inFile.GetCurStorySegment() >= StorySegment::CARPENTER_APPEARS && inFile.HasPurchase("NECTAR_CARPENTER") &&
           !inFile.HasPurchase("CARPENTER_SHOP");
}

}  // namespace

void StoryManager::BuildActiveNPCList() {
    activeNPCs.clear();
    SaveFile* file = GameServices::CurrentFile();
    if (!file) return;
    for (const auto& structure : file->GetTownStructures())
        if (structure->hasOwner()) activeNPCs.emplace_back(structure->owner(), structure->id(), true);
    if (CarpenterWaitsInTheStreet(*file)) activeNPCs.emplace_back("carpenter", "TAVERN", false);
    const std::int32_t dimension = file->GetCurDimension();
    if (dimension == 4 || dimension == 6 || dimension == 8 || dimension == 11)
        activeNPCs.emplace_back("dark_lord", "BLACKSMITH_SHOP", false);
    if (file->GetCurStorySegment() >= StorySegment::EXPLORE_D2 && !file->FlagIsSet(Flag::DARK_LORD_GAVE_SWORD))
        activeNPCs.emplace_back("primal_guy", "WIZARD_SHOP", false);
}

bool StoryManager::NPCHasActiveDialogue(std::string_view inId) const {
    const NPCDialogueTree* tree = NPCDialogueTree::GetForNPC(inId);
    const SaveFile* file = GameServices::CurrentFile();
    return tree && file && tree->HasActiveUnseenDialogue(*file);
}

bool StoryManager::NPCWithActiveDialogueExistsInStructure(std::string_view inStructureId) const {
    for (const NPC& each : activeNPCs)
        if (each.isInside() && each.spawnStructure() == inStructureId) return NPCHasActiveDialogue(each.charId());
    return false;
}

const NPCDialogue& StoryManager::GetFirstActiveUnseenDialogueForNPC(std::string_view inId) const {
    const NPCDialogueTree* tree = NPCDialogueTree::GetForNPC(inId);
    const SaveFile* file = GameServices::CurrentFile();
    const std::int32_t id = tree && file ? tree->GetFirstActiveUnseenDialogue(*file) : -1;
    return NPCDialogue::GetDialogue(id);
}

bool StoryManager::OnNPCTappedWithoutDialogue(std::string_view inId) {
    SaveFile* file = GameServices::CurrentFile();
    if (inId != "carpenter" || !file || !CarpenterWaitsInTheStreet(*file)) return false;
    StoryRules::OpenShopOnStructures();
    return true;
}

// ---- Item tosses

void StoryManager::TossSpriteFromOwner(std::string inSprite, float inXMov, float inTimeout) {
    GameServices& services = GameServices::Get();
    if (services.audioSystem) services.audioSystem->PlaySFX("throw", 1.f);
    if (!services.fxFactory) return;
    SpriteFX& effect = services.fxFactory->RequestSpriteFX("custom_sprite");
    effect.SetSprite(ViewServices::Bundles().Get("items", inSprite));
    effect.SetPosition({-0.1f, 0.6f});
    effect.SetVelocity(inXMov, 0.9f);
    effect.SetGravity(7.f);
    effect.RenderAboveHUD();
    effect.SetTimeout(inTimeout);
    effect.AddSparkleTrail(0.03f);
}

void StoryManager::TossSpriteFromOwnerIntoLootBag(std::string inSprite) {
    GameServices& services = GameServices::Get();
    if (services.audioSystem) services.audioSystem->PlaySFX("throw", 1.f);
    if (!services.fxFactory) return;
    SpriteFX& effect = services.fxFactory->RequestSpriteFX("custom_sprite");
    effect.SetSprite(ViewServices::Bundles().Get("items", inSprite));
    effect.SetPosition({-0.1f, 0.6f});
    effect.RenderAboveHUD();
    effect.AddSparkleTrail(0.03f);
    const glm::vec2 bag =
        ViewServices::lootDestinations ? ViewServices::lootDestinations->GetGoldBagPosition() : glm::vec2(0.f);
    effect.SetActiveTween(effect.Tween().LocalJump(effect.gameObject, glm::vec3(bag, 0.f), 2.f, 1, 0.7f));
    effect.ERemoved.Connect([this](ScreenFX&) { OnSpriteEntersLootBagFromOwner(); }).Release();
}

void StoryManager::OnSpriteEntersLootBagFromOwner() { Broadcast(GlobalEvent::LOOT_ENTERED_BAG); }

// ---- Events

void StoryManager::ReceiveGlobalEvent(GlobalEventName inEvent, GameObject* inSource,
                                      std::span<const std::string> inParams) {
    SaveFile* file = GameServices::CurrentFile();
    if (!file) return;
    StoryRules rules{*this, *file, inEvent, inSource, inParams};
    rules.ApplySegmentRules();
    rules.ApplyGeneralRules();
}

}  // namespace brim
