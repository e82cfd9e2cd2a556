/*
 * Plays the story in answer to what happens in the game. An event is packed together with a
 * snapshot of the scene, the story rules turn it into a list of effects, CommitStory writes the
 * file's share, and Play carries out the rest through PlayOne. The end of a dialogue and a tap on
 * an NPC with nothing to say also get their effects from the rules and play them the same way. The
 * effects share one tutorial pointer, one count of click restrictions waiting for a click, and one
 * flag that lets that click lift the restriction.
 */
#include "story/StoryManager.h"

#include "adventure/adventure/Adventure.h"
#include "adventure/arena/ArenaChallenge.h"
#include "adventure/dungeon/DungeonData.h"
#include "core/context/GameContext.h"
#include "core/ids/CharId.h"
#include "core/ids/GlobalEvent.h"
#include "core/locale/Locale.h"
#include "engine/assets/BundleManager.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "model/items/Item.h"
#include "persistence/save/SaveFile.h"
#include "presentation/IAdventureDialogueHooks.h"
#include "presentation/ViewServices.h"
#include "presentation/fx/ILootDestinations.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "presentation/fx/SpriteFX.h"
#include "progression/dialogue/NPCDialogue.h"
#include "story/QuestAndAchievementManager.h"
#include "story/StoryScreens.h"
#include "ui/GameServices.h"
#include "ui/audio/AudioSystem.h"
#include "ui/input/GameInputModule.h"
#include "ui/system/UISystem.h"

namespace brim {

namespace {

constexpr float LOOPED_AUDIO_FADE = 0.85f;

GlobalEventQueue* Bus() { return GameServices::IsInstalled() ? GameServices::Get().globalEventQueue : nullptr; }

// Sends without a source object, and drops the event quietly when there is no bus.
void Broadcast(GlobalEventName inEvent, std::initializer_list<std::string> inParams = {}) {
    if (GlobalEventQueue* bus = Bus()) bus->BroadcastEvent(inEvent, nullptr, inParams);
}

}  // namespace

void StoryManager::Start() {
    // SceneOf recognises the shop by comparing an event's first parameter with this name, so it
    // must be built before events arrive.
    PURCHASE_MENU_NAME = std::string("ui_") + PURCHASE_MENU_TYPE;
    if (GlobalEventQueue* bus = Bus()) {
        bus->AddListener(*this);
        listening = true;
    }
    if (GameInputModule* input = GameServices::Get().customInputModule) {
        restrictedClickConnection =
            input->ClickExecutedOnRestrictedRaycast.Connect([this] { OnClickExecutedOnRestrictedRaycast(); });
    }
}

void StoryManager::OnDestroy() {
    // Only a manager that registered removes itself, and only if the bus still exists at that
    // point.
    if (listening)
        if (GlobalEventQueue* bus = Bus()) bus->RemoveListener(*this);
    listening = false;
}

// ---- The tutorial pointer

void StoryManager::RequestTutorialArrowAtLocalPosition(float inX, float inY, DiscreteInput inDirection,
                                                       bool inUseHand) {
    // Made on the first request and reused afterwards; once DestroyTutorialArrow has run, the next
    // request makes a new one.
    if (!uiTutorialArrow) uiTutorialArrow = &UITutorialArrow::Create(GetWorld());
    UITutorialArrow& arrow = *uiTutorialArrow;
    // The reused pointer may still be tied to a widget from an earlier request, which would put
    // the new position in the wrong frame.
    arrow.ResetAnchors();
    arrow.SendTo(inX, inY);
    // The direction counts for the arrow only; a hand ignores it.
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
    // This call comes first because it creates the pointer if needed and resets its anchors.
    // Anchoring before it would be undone. The zero position is only a placeholder until the
    // anchor is set.
    RequestTutorialArrowAtLocalPosition(0, 0, inDirection, inUseHand);
    uiTutorialArrow->SetAnchorWithOffset(inRt, inOffset);
}

void StoryManager::DismissTutorialArrow() {
    // Without a pointer there is no event either, so listeners hear of a dismissal only if a
    // pointer has been made.
    if (!uiTutorialArrow) return;
    uiTutorialArrow->Deactivate();
    Broadcast(GlobalEvent::TUTORIAL_ARROW_DISMISSED);
}

void StoryManager::DestroyTutorialArrow() {
    if (!uiTutorialArrow) return;
    uiTutorialArrow->gameObject.Destroy();
    // Cleared so that later requests and dismissals do not touch the destroyed object.
    uiTutorialArrow = nullptr;
}

// ---- The pointer's reach

void StoryManager::RestrictRaycastsTo(std::vector<std::string> inIds) {
    if (GameInputModule* input = GameServices::Get().customInputModule) input->RestrictToNames(std::move(inIds));
    // Counts a click to wait for: the next click on a permitted target dismisses the pointer.
    ++restrictedClickWaits;
}

// Counts no wait, unlike RestrictRaycastsTo, so by itself it gives a click nothing to answer;
// UnrestrictRaycasts has to lift it.
void StoryManager::RestrictAllRaycasts() {
    if (GameInputModule* input = GameServices::Get().customInputModule) input->RestrictToNames({});
}

void StoryManager::UnrestrictRaycasts() {
    if (GameInputModule* input = GameServices::Get().customInputModule) input->LiftRestriction();
}

void StoryManager::OnClickExecutedOnRestrictedRaycast() {
    // Every restriction still waiting is answered by this one click.
    if (restrictedClickWaits == 0) return;
    // Set to zero instead of counted down: after two restrictions the count is 2, and a single
    // click settles both.
    restrictedClickWaits = 0;
    DismissTutorialArrow();
    if (allowImmediateRaycastUnrestrict) {
        // The permission is good for one click. The next restriction stays until it is lifted
        // explicitly, unless an effect raises the flag again.
        allowImmediateRaycastUnrestrict = false;
        UnrestrictRaycasts();
    }
}

// ---- Dialogues

void StoryManager::DisplayDialogue(const NPCDialogue& inDialogue, std::optional<std::string_view> inPanelAlign) {
    // Only the address is kept, here and in the callback below, so the dialogue must outlive its
    // chain.
    dialogueBeingProcessed = &inDialogue;
    UISystem& ui = *GameServices::Get().uiSystem;
    // The chain names its own dialogue: another one asked for while it runs (the blacksmith breaking off
    // to explain gems) must not take its place when it ends.
    const NPCDialogue* shown = &inDialogue;
    ui.RequestDialogueChain(
        inDialogue, [this, shown] { OnFinishDialogue(*shown); }, inDialogue.dialogueLines());
    // While the chain runs, only the dialogue box takes clicks; OnFinishDialogue lifts this.
    RestrictRaycastsTo({"UIDialogueBox"});
    ui.SetDialogueBoxInnerPanelAlign(inPanelAlign.value_or(DEFAULT_PANEL_ALIGN));
    Broadcast(GlobalEvent::NPC_DIALOGUE_REQUESTED, {std::to_string(inDialogue.id())});
}

void StoryManager::DisplayDialogueById(int inId) { DisplayDialogue(NPCDialogue::GetDialogue(inId)); }

void StoryManager::OnFinishDialogue(const NPCDialogue& inFinished) {
    // Lifted before the ending is played, so a restriction set by the ending itself stays in
    // force.
    UnrestrictRaycasts();
    // Another dialogue may have taken this place while the chain ran, so the finished one is put
    // back first.
    dialogueBeingProcessed = &inFinished;
    const StoryEffects ending = StoryAtDialogueEnd(inFinished.id());
    if (SaveFile* file = GameServices::CurrentFile()) CommitStory(*file, ending);
    // Played after the commit, so whatever it sets off reads a file that already holds the ending.
    // Playing can lead back into DisplayDialogue and change dialogueBeingProcessed, which is why
    // it is read again below.
    Play(ending);
    // A listener may have started the next dialogue meanwhile; then that one's quest is the one given.
    if (const NPCDialogue* current = dialogueBeingProcessed) Play(StoryQuestAfterDialogue(current->id()));
}

bool StoryManager::HasSeenDialogue(int inId) const {
    const SaveFile* file = GameServices::CurrentFile();
    return file && file->HasCompletedNPCDialogue(inId);
}

// ---- The town's NPCs

void StoryManager::BuildActiveNPCList() {
    // Cleared first, so that without a file the list is empty and not left over from the last one.
    // The roster is a snapshot: later progress shows once it is built again.
    activeNPCs.clear();
    if (SaveFile* file = GameServices::CurrentFile()) activeNPCs = TownRoster(*file);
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

// Ask NPCHasActiveDialogue first. Without a tree or a file the id becomes -1, and that is still
// passed to GetDialogue because a reference has to be returned.
const NPCDialogue& StoryManager::GetFirstActiveUnseenDialogueForNPC(std::string_view inId) const {
    const NPCDialogueTree* tree = NPCDialogueTree::GetForNPC(inId);
    const SaveFile* file = GameServices::CurrentFile();
    const std::int32_t id = tree && file ? tree->GetFirstActiveUnseenDialogue(*file) : -1;
    return NPCDialogue::GetDialogue(id);
}

// The effects are both played and returned, since the caller has a share in them: PlayOne leaves
// OPEN_HIRE_MENU to the town. Without a file the answer is empty.
StoryEffects StoryManager::OnNPCTappedWithoutDialogue(std::string_view inId) {
    SaveFile* file = GameServices::CurrentFile();
    StoryEffects answer = file ? StoryAnswerToSilentNPC(*file, inId, ViewServices::Dice()) : StoryEffects{};
    Play(answer);
    return answer;
}

// ---- Item tosses

void StoryManager::TossSpriteFromOwner(std::string inSprite, float inXMov, float inTimeout) {
    GameServices& services = GameServices::Get();
    if (services.audioSystem) services.audioSystem->PlaySFX("throw", 1.f);
    // Without an effects factory the throw is heard but not seen.
    if (!services.fxFactory) return;
    SpriteFX& effect = services.fxFactory->RequestSpriteFX("custom_sprite");
    effect.SetSprite(ViewServices::Bundles().Get("items", inSprite));
    effect.SetPosition({-0.1f, 0.6f});
    effect.SetVelocity(inXMov, 0.9f);
    effect.SetGravity(7.f);
    effect.RenderAboveHUD();
    // No tween or landing is set up for this toss, so the caller's timeout decides how long it
    // flies.
    effect.SetTimeout(inTimeout);
    effect.AddSparkleTrail(0.03f);
}

// The file is needed to choose the item's sprite, so without one nothing is tossed and no sound
// plays.
void StoryManager::TossItemFromOwner(const std::string& inItem, float inXMov, float inTimeout) {
    if (SaveFile* file = GameServices::CurrentFile())
        TossSpriteFromOwner(Item::GetItem(inItem).GetBaseSprite(Gender::MALE, file), inXMov, inTimeout);
}

void StoryManager::TossSpriteFromOwnerIntoLootBag(std::string inSprite) {
    GameServices& services = GameServices::Get();
    if (services.audioSystem) services.audioSystem->PlaySFX("throw", 1.f);
    // Leaving here also means LOOT_ENTERED_BAG is not sent, because it hangs on the removal of the
    // effect.
    if (!services.fxFactory) return;
    SpriteFX& effect = services.fxFactory->RequestSpriteFX("custom_sprite");
    effect.SetSprite(ViewServices::Bundles().Get("items", inSprite));
    effect.SetPosition({-0.1f, 0.6f});
    effect.RenderAboveHUD();
    effect.AddSparkleTrail(0.03f);
    // Where no screen offers a loot bag, the sprite flies to the origin.
    const glm::vec2 bag =
        ViewServices::lootDestinations ? ViewServices::lootDestinations->GetGoldBagPosition() : glm::vec2(0.f);
    effect.SetActiveTween(effect.Tween().LocalJump(effect.gameObject, glm::vec3(bag, 0.f), 2.f, 1, 0.7f));
    // Arrival is announced when the effect is removed, not when it is thrown. The callback
    // captures this, so the manager must still exist at that moment.
    effect.ERemoved.Connect([this](ScreenFX&) { OnSpriteEntersLootBagFromOwner(); }).Release();
}

void StoryManager::OnSpriteEntersLootBagFromOwner() { Broadcast(GlobalEvent::LOOT_ENTERED_BAG); }

// ---- Events

void StoryManager::ReceiveGlobalEvent(GlobalEventName inEvent, GameObject* inSource,
                                      std::span<const std::string> inParams) {
    SaveFile* file = GameServices::CurrentFile();
    if (!file) return;
    const StoryEvent event{
        .name = inEvent, .params = {inParams.begin(), inParams.end()}, .scene = SceneOf(inEvent, inSource, inParams)};
    const StoryEffects answer = StoryRulesFor(*file, event);
    // Committed before playing, because PlayOne skips the kinds that belong to the file, and
    // because dialogues and broadcasts started by the answer may read the file.
    CommitStory(*file, answer);
    Play(answer, inSource);
}

namespace {

// Searches by interface, since the hooks are implemented by some component whose class is not
// known here. The first match wins; a null source or one without hooks gives null.
IAdventureDialogueHooks* HooksOf(GameObject* inSource) {
    if (!inSource) return nullptr;
    for (const auto& component : inSource->Components())
        if (auto* hooks = dynamic_cast<IAdventureDialogueHooks*>(component.get())) return hooks;
    return nullptr;
}

// Anything but RIGHT points down.
DiscreteInput PointerDirection(StoryPointing inPointing) {
    return inPointing == StoryPointing::RIGHT ? DiscreteInput::RIGHT : DiscreteInput::DOWN;
}

// The pointer waits on a widget of a menu, this far from its anchor in native pixels.
constexpr glm::vec2 WIDGET_POINTER_OFFSET{30.f, 8.f};

}  // namespace

StoryScene StoryManager::SceneOf(GlobalEventName inEvent, GameObject* inSource,
                                 std::span<const std::string> inParams) const {
    // Only what the rules read of this event is asked of the screens.
    StoryScene scene;
    const StoryScreens& screens = StoryScreens::Get();
    const bool menuEvent = inEvent == GlobalEvent::MENU_PRESENTED || inEvent == GlobalEvent::MENU_UPDATED ||
                           inEvent == GlobalEvent::MENU_WITHDRAWN;
    const bool fromShop = !inParams.empty() && inParams.front() == PurchaseMenuName();
    // The category is asked for only when the event comes from the shop's own menu; for other
    // menus it keeps its default.
    if (menuEvent && inSource && fromShop && screens.shopCategory) scene.shopCategory = screens.shopCategory(*inSource);
    if (menuEvent && inSource && screens.itemMenuMode) scene.itemMenuMode = screens.itemMenuMode(*inSource);
    if (inEvent == GlobalEvent::MENU_PRESENTED || inEvent == GlobalEvent::CHAR_EQUIPMENT_CHANGED)
        scene.partyMenuOpen = screens.partyMenuIsOpen && screens.partyMenuIsOpen();
    // The trip is filled in only when the source carries adventure hooks that are observing one.
    // Otherwise it stays unset, which is how the rules can tell there is no trip.
    if (IAdventureDialogueHooks* hooks = HooksOf(inSource))
        if (Adventure* trip = hooks->ObservedAdventure())
            scene.trip = StoryScene::Trip{
                .dungeon = trip->dungeon().type(),
                .keys = static_cast<std::int32_t>(trip->keys),
                .partyDefeated = trip->GetTeamForFaction(Faction::PLAYER).AllMembersDefeated(),
                .junkieAlive = trip->playerTeam.LivingMemberIsFromClass(CharId::NECTAR_JUNKIE),
            };
    scene.arena = GameContext::arenaChallenge != nullptr;
    // Testing arena first keeps the null challenge from being read outside the arena.
    scene.bossRush = scene.arena && GameContext::arenaChallenge->isBossRush();
    return scene;
}

void StoryManager::Play(std::span<const StoryEffect> inEffects, GameObject* inSource) {
    for (const StoryEffect& each : inEffects) {
        // Effects without a delay play at once and in order, and do not wait for delayed ones:
        // delays of 0, 0.5 and 0 play as first, third, second.
        if (each.delay > 0.f) {
            // A later effect outlives the event: it keeps nothing of its source.
            Tween().DelayedCall(each.delay, [this, later = each] {
                StoryEffect now = later;
                now.delay = 0.f;
                // With no source, FEATURE_PURCHASE and the three battle pauses do nothing, so
                // those effects must not be delayed.
                PlayOne(now, nullptr);
            });
        } else {
            PlayOne(each, inSource);
        }
    }
}

void StoryManager::PlayOne(const StoryEffect& inEffect, GameObject* inSource) {
    using K = StoryEffect::Kind;
    GameServices& services = GameServices::Get();
    UISystem* ui = services.uiSystem;
    // What follows a dialog keeps nothing of the event either.
    std::function<void()> then;
    // The follow-up list is copied because the dialog closes after this effect may be gone. Only
    // OK_DIALOG and OK_CHAIN use it; on other kinds it is ignored.
    if (!inEffect.then.empty()) then = [this, follow = inEffect.then] { Play(follow); };
    switch (inEffect.kind) {
        case K::MOVE_TO_SEGMENT:
        case K::MARK_SEGMENT_COMPLETE:
        case K::SET_FLAG:
        case K::ADD_ITEM:
        case K::ADD_PURCHASE:
        case K::REMOVE_QUEST:
        case K::MARK_DIALOGUE_SEEN:
        case K::JOIN_PARTY:
        case K::TAKE_BACK_ITEM:
            break;  // the file's part, committed before the answer is played
        case K::DIALOGUE:
            DisplayDialogue(NPCDialogue::GetDialogue(inEffect.id), inEffect.text);
            break;
        case K::OK_DIALOG:
            ui->RequestOkDialogWithLocaleId(inEffect.text, std::move(then));
            break;
        case K::OK_CHAIN: {
            std::vector<std::string> ids = inEffect.texts;
            ui->RequestOkChainWithLocaleIds(std::move(then), ids);
            break;
        }
        // Acts on the dialog already open, so it belongs after the effect that opens one.
        case K::TRUMPETS:
            ui->AddTrumpetsToActiveDialog();
            break;
        case K::HAND:
            RequestTutorialArrowAtLocalPosition(inEffect.x, inEffect.y, PointerDirection(inEffect.pointing), true);
            // The effect only raises the flag; OnClickExecutedOnRestrictedRaycast lowers it, and
            // only if a restriction is waiting for a click.
            if (inEffect.liftOnClick) allowImmediateRaycastUnrestrict = true;
            break;
        case K::HAND_ON_WIDGET:
            HandOnWidget(inEffect);
            break;
        case K::HAND_ON_GEM_SLOT:
            HandOnGemSlot();
            break;
        case K::RESTRICT:
            if (inEffect.liftOnClick) allowImmediateRaycastUnrestrict = true;
            RestrictRaycastsTo(inEffect.texts);
            break;
        case K::RESTRICT_ALL:
            RestrictAllRaycasts();
            break;
        case K::UNRESTRICT:
            UnrestrictRaycasts();
            break;
        case K::GIVE_QUEST:
            if (services.questAndAchievementManager) services.questAndAchievementManager->GiveQuest(inEffect.id);
            break;
        case K::SHOW_COMPLETED_QUEST:
            // The quest is looked up in the log by id, so one no longer there shows nothing.
            if (SaveFile* file = GameServices::CurrentFile())
                for (const auto& each : file->GetQuests())
                    if (each->id() == inEffect.id && services.questAndAchievementManager)
                        services.questAndAchievementManager->DisplayCompletedQuest(each);
            break;
        case K::OPEN_SHOP:
            if (const auto& open = StoryScreens::Get().openShopOnCategory) open(inEffect.text);
            break;
        case K::OPEN_STRUCTURE_CHOICES:
            if (const auto& open = StoryScreens::Get().openStructureChoices) open(inEffect.text);
            break;
        case K::OPEN_HIRE_MENU:
            break;  // the town's: the hire card opens on the figure tapped
        // Needs the menu that sent the event, so it works only as an immediate answer to that
        // event.
        case K::FEATURE_PURCHASE:
            if (const auto& feature = StoryScreens::Get().featurePurchase; feature && inSource)
                feature(*inSource, inEffect.text);
            break;
        // Here x and y are no position: x is the sideways speed and y the timeout. With x 0.5 and
        // y 1.2 the item drifts at 0.5 and has a timeout of 1.2.
        case K::TOSS_ITEM:
            TossItemFromOwner(inEffect.text, inEffect.x, inEffect.y);
            break;
        case K::TOSS_ITEM_INTO_BAG:
            if (SaveFile* file = GameServices::CurrentFile())
                TossSpriteFromOwnerIntoLootBag(Item::GetItem(inEffect.text).GetBaseSprite(Gender::MALE, file));
            break;
        case K::NOTIFY:
            if (ui && services.locale)
                ui->RequestNotificationSystem().ShowMidscreenNotification(services.locale->Get(inEffect.text));
            break;
        case K::BROADCAST:
            // An effect of this kind must carry an event, as it is read without a test. This
            // manager listens on the same bus, so the broadcast can bring a further answer from
            // the rules.
            if (GlobalEventQueue* bus = Bus()) bus->BroadcastEvent(*inEffect.event, nullptr, inEffect.texts);
            break;
        case K::SOUND:
            if (services.audioSystem) services.audioSystem->PlaySFX(inEffect.text, 1.f);
            break;
        case K::FADE_OUT_MUSIC:
            if (services.audioSystem) services.audioSystem->FadeOutAllLoopedAudio(LOOPED_AUDIO_FADE);
            break;
        case K::PAUSE_BEFORE_BATTLE:
            // Only a source with adventure hooks can be paused; for any other the effect passes
            // without a trace.
            if (IAdventureDialogueHooks* hooks = HooksOf(inSource)) hooks->PauseForStartBattleDialogueHook();
            break;
        case K::PAUSE_AFTER_BATTLE:
            if (IAdventureDialogueHooks* hooks = HooksOf(inSource)) hooks->PauseForEndBattleDialogueHook();
            break;
        case K::PAUSE_BEFORE_DEATH:
            if (IAdventureDialogueHooks* hooks = HooksOf(inSource)) hooks->PauseForEnemyPreDeathHook();
            break;
        case K::ANALYTICS:
            if (const auto& report = StoryScreens::Get().reportTutorialProgress) report(inEffect.text);
            break;
    }
}

void StoryManager::HandOnWidget(const StoryEffect& inEffect) {
    UISystem& ui = *GameServices::Get().uiSystem;
    auto handOn = [&](const UIManager* inMenu) {
        GameObject* child = inMenu ? inMenu->GetChildByName(inEffect.text) : nullptr;
        const RectTransform* rect = child ? child->GetComponent<RectTransform>() : nullptr;
        // With no such widget on screen there is nothing to point at.
        if (rect) RequestTutorialArrowAtAnchor(*rect, WIDGET_POINTER_OFFSET, DiscreteInput::DOWN, true);
    };
    // The widget's name is in text and its menu's name is the first of texts. With no menu named,
    // the widget is looked for in the HUD.
    if (inEffect.texts.empty()) {
        handOn(ui.GetHUD());
        return;
    }
    // The loop does not stop at the first match; as there is one pointer, the last menu of that
    // name holding the widget keeps it.
    for (UIManager* menu : ui.ActiveMenus())
        if (menu->gameObject.Name() == inEffect.texts.front()) handOn(menu);
}

void StoryManager::HandOnGemSlot() {
    const StoryScreens& screens = StoryScreens::Get();
    // The slot is asked for only once the party menu is known to be open.
    if (!screens.partyMenuIsOpen || !screens.partyMenuIsOpen() || !screens.partyMenuFirstActiveGemSlot) return;
    GameObject* slot = screens.partyMenuFirstActiveGemSlot();
    if (!slot) return;
    // A click on the slot, the one permitted target, then dismisses the hand and lifts the
    // restriction together.
    allowImmediateRaycastUnrestrict = true;
    RestrictRaycastsTo({slot->Name()});
    // Scales the slot's position by 100 to the pointer's units, then shifts it: a slot at (1.5,
    // -0.4) becomes (150, -40), and the hand goes to (182, -25).
    const glm::vec3 at = slot->transform.Position() * 100.f;
    RequestTutorialArrowAtLocalPosition(at.x + 32.f, at.y + 15.f, DiscreteInput::DOWN, true);
}

}  // namespace brim
