// The observer's attachment to a trip, the holding and resuming of it, the confirmation chains of
// automatic play and the global events it answers.

#include <algorithm>
#include <stdexcept>

#include "adventure/adventure/Adventure.h"
#include "adventure/dungeon/DungeonData.h"
#include "core/context/GameContext.h"
#include "core/ids/Flag.h"
#include "core/ids/Option.h"
#include "core/locale/Locale.h"
#include "engine/app/App.h"
#include "engine/assets/BundleManager.h"
#include "engine/scene/GameObject.h"
#include "model/items/Item.h"
#include "persistence/save/SaveFile.h"
#include "presentation/ViewServices.h"
#include "presentation/backdrop/AdventureBackground.h"
#include "presentation/characters/Character.h"
#include "presentation/characters/CharacterShadow.h"
#include "presentation/characters/PetSprite.h"
#include "presentation/characters/StatContainer.h"
#include "presentation/observer/IAdventureHud.h"
#include "presentation/observer/ObserverServices.h"
#include "presentation/observer/VisualAdventureObserver.h"
#include "ui/GameServices.h"
#include "ui/system/UISystem.h"

namespace brim {

VisualAdventureObserver::VisualAdventureObserver() = default;
VisualAdventureObserver::~VisualAdventureObserver() = default;

void VisualAdventureObserver::Awake() {
    GameObject& backdrop = gameObject.AddChild("Background");
    // ReceiveGlobalEvent uses the background without a check, so Awake has to run before a trip is
    // attached.
    background = &backdrop.AddComponent<AdventureBackground>();
    BundleManager& bundles = ViewServices::Bundles();
    sprHuntressCapture = bundles.Get("character", "accessory_7");
    sprDarkSaviorInvoked = bundles.Get("character", "accessory_3");
    sprReapSkull = ObserverServices::ItemBaseSprite("83");
    // Without a save file both switches keep the values they had before.
    if (SaveFile* file = ObserverServices::File()) {
        fastMode = file->PurchaseIsActive("MAGIC_CLOCK");
        removeEnemyDeathAnimations = file->PurchaseIsActive("ODDITY_NO_DEATH_ANIMS");
    }
    fxGravity = 36.f;
}

void VisualAdventureObserver::OnDestroy() {
    // An attached observer must be unhooked first, or the trip and the global queue would go on
    // calling an object that is gone.
    if (adventure) Cleanup();
}

IAdventureHud* VisualAdventureObserver::Hud() const {
    // An override wins over the installed interface. The result is null when no interface is
    // present or its HUD is not an IAdventureHud, so callers have to check it.
    if (hudOverride) return hudOverride;
    if (!GameServices::IsInstalled() || !GameServices::Get().uiSystem) return nullptr;
    return dynamic_cast<IAdventureHud*>(GameServices::Get().uiSystem->GetHUD());
}

void VisualAdventureObserver::AttachToAdventure(Adventure& inAdventure) {
    adventure = &inAdventure;
    // Every handler captures this, and its connection is kept here so that Cleanup can cut them
    // all at once. Attaching only adds to the list: an observer that already has a trip needs
    // Cleanup first, or the old trip's events would keep arriving and the global listener would be
    // added again.
    auto& c = adventureConnections;
    Adventure& a = inAdventure;
    c.push_back(a.EAreaSet.Connect([this](Adventure& ad, AdventureArea ar) { OnAreaSet(ad, ar); }));
    c.push_back(a.EAdventureStarted.Connect([this](Adventure& ad) { OnAdventureStarted(ad); }));
    c.push_back(a.EAltPathsEncountered.Connect(
        [this](Adventure& ad, const std::array<AltPathPortal, 3>& p) { OnAltPathsEncountered(ad, p); }));
    c.push_back(
        a.EAltPathConfirmed.Connect([this](Adventure& ad, const AltPathPortal* p) { OnAltPathConfirmed(ad, p); }));
    c.push_back(a.EAltPathTreasure.Connect([this](Adventure& ad, const LootBundle& b) { OnAltPathTreasure(ad, b); }));
    c.push_back(a.EAltPathStatusInflicted.Connect(
        [this](Adventure& ad, StatusEffectType t, const std::vector<CharacterData*>& r) {
            OnAltPathStatusInflicted(ad, t, r);
        }));
    c.push_back(a.EBattleStarted.Connect([this](Adventure& ad) { OnBattleStarted(ad); }));
    c.push_back(a.ECharacterTransformed.Connect(
        [this](Adventure& ad, CharacterData& b, CharacterData& f) { OnCharacterTransformed(ad, b, f); }));
    c.push_back(
        a.ECharacterActivated.Connect([this](Adventure& ad, CharacterData& d) { OnCharacterActivated(ad, d); }));
    c.push_back(a.ESkillUsed.Connect([this](Adventure& ad, const SkillCommand& s) { OnSkillUsed(ad, s); }));
    c.push_back(a.ESkillResolved.Connect(
        [this](Adventure& ad, const std::vector<SkillResult*>& r) { OnSkillResolved(ad, r); }));
    c.push_back(
        a.EStatusProc.Connect([this](Adventure& ad, CharacterData& d, StatusEffect& e) { OnStatusProc(ad, d, e); }));
    c.push_back(a.EStatusExpired.Connect(
        [this](Adventure& ad, CharacterData& d, StatusEffect& e) { OnStatusExpired(ad, d, e); }));
    c.push_back(a.ERegenProc.Connect(
        [this](Adventure& ad, CharacterData& d, std::int64_t hp, std::int64_t mp) { OnRegenProc(ad, d, hp, mp); }));
    c.push_back(
        a.EFinishCharacterProcs.Connect([this](Adventure& ad, CharacterData& d) { OnFinishCharacterProcs(ad, d); }));
    c.push_back(a.ECharactersDied.Connect(
        [this](Adventure& ad, const std::vector<CharacterData*>& d) { OnCharactersDied(ad, d); }));
    c.push_back(a.EEnemyLootEarned.Connect([this](Adventure& ad, CharacterData& d, const LootBundle& l,
                                                  std::int32_t k) { OnEnemyLootEarned(ad, d, l, k); }));
    c.push_back(a.EBattleEnded.Connect([this](Adventure& ad, CharacterTeam* w) { OnBattleEnded(ad, w); }));
    c.push_back(a.ETreasureRoomSkipped.Connect([this](Adventure& ad) { OnTreasureRoomSkipped(ad); }));
    c.push_back(a.ETreasureRoomEncountered.Connect(
        [this](Adventure& ad, std::int32_t n) { OnTreasureRoomEncountered(ad, n); }));
    c.push_back(a.ETreasureRoomConfirmed.Connect(
        [this](Adventure& ad, const LootBundle& t) { OnTreasureRoomConfirmed(ad, t); }));
    c.push_back(a.EOfferPlayerTeamRevive.Connect([this](Adventure& ad) { OnPlayerTeamReviveOffered(ad); }));
    c.push_back(a.EPlayerTeamRevived.Connect([this](Adventure& ad) { OnPlayerTeamRevived(ad); }));
    c.push_back(a.EAdventureEnded.Connect(
        [this](Adventure& ad, const AdventureStats& s, const LootBundle& l) { OnAdventureEnded(ad, s, l); }));
    if (GlobalEventQueue* events = ViewServices::Events()) {
        events->AddListener(*this);
        // Remembers that the listener was added, so Cleanup takes it away only when there is one.
        listening = true;
    }
}

void VisualAdventureObserver::Cleanup() {
    // The connections are cut first, so that nothing released further down can call back into a
    // half-emptied observer.
    adventureConnections.clear();
    roomConnections.clear();
    deathConnections.clear();
    characterClicks.clear();
    animationComplete.Disconnect();
    // Set to null early because delayed calls and running routines look at this pointer to learn
    // that their trip is over.
    adventure = nullptr;
    if (background) background->Cleanup();
    // A resume still waiting belongs to the old trip and must not wake the next one.
    if (pendingResumeRoutine) StopRoutine(pendingResumeRoutine);
    pendingResumeRoutine = {};
    for (Character* each : allCharacters) RecycleCharacter(*each);
    // Dead party members have left allCharacters already; they are still the observer's.
    for (Character* each : playerCharacters)
        if (std::find(allCharacters.begin(), allCharacters.end(), each) == allCharacters.end()) RecycleCharacter(*each);
    allCharacters.clear();
    playerCharacters.clear();
    readoutsHiddenForDialogue.clear();
    enemyCharacters.clear();
    if (characterMarker) {
        characterMarker->Cleanup();
        characterMarker->gameObject.Destroy();
        characterMarker = nullptr;
    }
    // The loop goes over the addresses of the members, so that each can be set to null as well as
    // recycled. A second Cleanup then finds nothing left to release.
    for (Character** lord : {&escapedDarkLord, &escapedDarkerLord, &escapedDarkLady, &escapedLightLord}) {
        if (*lord) RecycleCharacter(**lord);
        *lord = nullptr;
    }
    if (curPet) {
        // The pet is destroyed outright and does not go back to the pool as the characters do.
        curPet->gameObject.Destroy();
        curPet = nullptr;
    }
    lastSkillObserved = nullptr;
    curTreasureRoom = nullptr;
    curAltPathRoom = nullptr;
    // Undoes an AllowScreenSleep from the end of the trip or from an unanswered revive offer.
    ObserverServices::SetScreenNeverSleeps();
    ObserverServices::RestorePreferredFrameRate();
    if (listening) {
        if (GlobalEventQueue* events = ViewServices::Events()) events->RemoveListener(*this);
        listening = false;
    }
}

// ---- Holding and resuming

void VisualAdventureObserver::Hold() {
    // Does nothing without a trip. Each hold needs a later step that calls ResumeAdventure, which
    // is why the handlers in this class end in a timer, a counter or a dialogue flag.
    if (adventure) adventure->Pause(true);
}

void VisualAdventureObserver::ResumeAdventure() {
    if (!adventure) return;
    // Listeners hear of the resume before the trip moves, since Resume may bring on new events at
    // once.
    EResumed.Emit();
    adventure->Resume();
}

void VisualAdventureObserver::After(float inSeconds, std::function<void()> inCall) {
    Tween().DelayedCall(inSeconds, [this, call = std::move(inCall)] {
        // Checked when the delay runs out and not when it is set, so a call that outlives its trip
        // is dropped. Callers can therefore use the trip without a check of their own at the
        // start.
        if (adventure) call();
    });
}

// With a modifier of 0.5 a wait of 0.6 seconds becomes 0.3, and a modifier of 1 leaves it as it
// is.
float VisualAdventureObserver::TimeMod(float inSeconds) const { return inSeconds * GameContext::animationTimeMod; }

void VisualAdventureObserver::ResumeAdventureAfterSeconds(float inSeconds) {
    Hold();
    // Only one resume is pending at a time, and the newest request wins. If 1 second is asked for
    // and 0.2 seconds later another 0.5, the trip resumes at 0.7 and not at 1.
    if (pendingResumeRoutine) StopRoutine(pendingResumeRoutine);
    pendingResumeRoutine = StartRoutine(ResumeAfter(inSeconds));
}

Routine VisualAdventureObserver::ResumeAfter(float inSeconds) {
    co_await Seconds(inSeconds);
    // Cleared before the resume, which may lead straight to another ResumeAdventureAfterSeconds.
    // That call would otherwise try to stop the routine it is running in, and clearing afterwards
    // would lose the new handle.
    pendingResumeRoutine = {};
    ResumeAdventure();
}

// ---- Global events

void VisualAdventureObserver::ReceiveGlobalEvent(GlobalEventName inEvent, GameObject* /*inSource*/,
                                                 std::span<const std::string> inParams) {
    if (!adventure) return;
    if (inEvent == GlobalEvent::OPTION_SET) {
        // Changes with any other first parameter have no bearing on automatic play and are left
        // alone.
        if (inParams.empty() || inParams[0] != "0") return;
        SyncAutocombatWithSaveFile();
    } else if (inEvent == GlobalEvent::ADVENTURE_EARLY_TERMINATION_REQUESTED) {
        adventure->TerminateEarly();
    } else if (inEvent == GlobalEvent::SHOW_SKILL_NAME_REQUESTED) {
        background->Darken();
    } else if (inEvent == GlobalEvent::HIDE_SKILL_NAME_REQUESTED) {
        background->Lighten();
    } else if (inEvent == GlobalEvent::DEFEND_SKILL_REQUESTED) {
        // Defending takes the same path as a click on the character whose turn it is. Between
        // turns there is none, and the request is dropped.
        if (CharacterData* active = adventure->battle().activeCharacter())
            OnCharacterClicked(FindCharacterForData(*active));
    } else if (inEvent == GlobalEvent::OK_CHAIN_REQUESTED) {
        OnOkChainRequested();
    } else if (inEvent == GlobalEvent::OK_CHAIN_FINISHED) {
        OnOkChainFinished();
    } else if (inEvent == GlobalEvent::NPC_DIALOGUE_FINISHED) {
        if (inParams.empty()) return;
        if (inParams[0] == "145")
            TeleportAwayReleasedLords();
        else if (inParams[0] == "146")
            DarkLordCatchesBlade();
        else if (inParams[0] == "147")
            PlayTheDarkestOneFinalDeathAnimation();
    } else if (inEvent == GlobalEvent::DARK_LORD_TELEPORTED_OFF_THRONE) {
        // When the Dark Lord issues a challenge at this battle the held trip just goes on.
        // Otherwise he fades in again, as a human in dimension 1 and as a creature in every other.
        if (adventure->file().DarkLordIssuesChallengeAtBattle(adventure->battleNum, adventure->dungeon().type()))
            ResumeAdventure();
        else if (adventure->file().curDimension == 1)
            FadeInDarkLordAsHuman();
        else
            FadeInDarkLordAsCreature();
    } else if (inEvent == GlobalEvent::LOOT_SCREEN_REQUESTED_DURING_ADVENTURE) {
        // A defeated party and a cutscene do not get the results from this request.
        if (adventure->playerTeam.AllMembersDefeated() || adventure->isInteractiveCutscene) return;
        if (IAdventureHud* hud = Hud()) hud->DisplayAdventureResults(*adventure);
    }
}

void VisualAdventureObserver::SyncAutocombatWithSaveFile() {
    if (!adventure) return;
    // Any setting other than ON counts as manual play.
    const bool on = adventure->file().OptionSetTo(Option::AUTO_COMBAT, static_cast<int>(OptionValue::ON));
    adventure->SetInputMode(on ? InputMode::AUTO : InputMode::MANUAL);
    // Leaving automatic play takes the banner and its gold bonus away at once. Turning it on does
    // not bring the banner up here: that is left to UpdateBannerAd.
    if (!on && ads.hideBanner) ads.hideBanner();
    if (!on) adventure->bannerAdShowing = false;
}

// The banner of automatic battles, which raises the gold found while it shows: asked for at each battle's
// start when the file wants it and the party fights by itself, never in the arena or with "NO_ADS".
void VisualAdventureObserver::UpdateBannerAd() {
    if (!adventure) return;
    const SaveFile& file = adventure->file();
    const bool wanted = GameContext::ALLOW_ADS && !adventure->dungeon().IsAnArena() && !file.HasPurchase("NO_ADS") &&
                        file.OptionSetTo(Option::AD_GOLD_BOOST, static_cast<int>(OptionValue::ON)) &&
                        file.OptionSetTo(Option::AUTO_COMBAT, static_cast<int>(OptionValue::ON));
    // A missing hook counts as a banner that is not visible.
    const bool visible = ads.bannerIsVisible && ads.bannerIsVisible();
    if (wanted && !visible && ads.showBanner) ads.showBanner();
    // Asked again after the request, so the bonus follows what is really on screen: a banner that
    // was wanted but did not appear earns nothing. This method does not hide one that is already
    // up.
    adventure->bannerAdShowing = ads.bannerIsVisible && ads.bannerIsVisible();
}

// The speaker's portrait stands over the top of the left-hand side, where the back row's readouts are:
// while a conversation holds the battle the party's numbers step aside, and come back when it ends.
void VisualAdventureObserver::HidePartyReadoutsForDialogue() {
    for (Character* member : playerCharacters) {
        // Only readouts that are showing are hidden and noted down, so the end of the dialogue
        // does not bring out one that was hidden for another reason.
        if (!member || !member->statContainer || !member->statContainer->gameObject.ActiveSelf()) continue;
        member->HideStatContainer();
        readoutsHiddenForDialogue.push_back(member);
    }
}

void VisualAdventureObserver::RestorePartyReadoutsAfterDialogue() {
    // Chains that are not dialogues hide nothing, yet their end comes through here too.
    if (readoutsHiddenForDialogue.empty()) return;
    // A member recycled since (a new trip, a revived team) reads empty and is left alone.
    for (const Handle<Character>& hidden : readoutsHiddenForDialogue)
        if (Character* member = hidden.Get();
            member && std::ranges::find(playerCharacters, member) != playerCharacters.end())
            member->ShowStatContainer();
    readoutsHiddenForDialogue.clear();
}

void VisualAdventureObserver::OnOkChainRequested() {
    UISystem* ui = GameServices::IsInstalled() ? GameServices::Get().uiSystem : nullptr;
    const bool dialogue = ui && ui->GetLastChainTypeRequested() == UIChain::DIALOGUE;
    // Done before the check for automatic play, because the portrait covers the readouts in manual
    // play as well.
    if (dialogue) HidePartyReadoutsForDialogue();
    if (adventure->complete() || adventure->trip.inputMode != InputMode::AUTO) return;
    // From battle 51 on, if the player has chosen it, a dialogue turns automatic play off through
    // the HUD. The resume flag is not set on this path, so the end of the chain does not switch it
    // back on.
    if (dialogue && adventure->battleNum > 50 && !adventure->isInteractiveCutscene &&
        adventure->file().OptionSetTo(Option::PAUSE_AUTOCOMBAT_FOR_BOSS_DIALOGUES,
                                      static_cast<int>(OptionValue::YES))) {
        if (IAdventureHud* hud = Hud()) hud->TurnOffAutocombat();
        return;
    }
    // Remembers that automatic play was on, so OnOkChainFinished can restore it. A further request
    // meanwhile finds manual mode and returns above, which leaves the flag standing.
    resumeAutocombatOnOkChainFinish = true;
    adventure->SetInputMode(InputMode::MANUAL);
    // With automatic play nobody may be there to confirm, so the chain is given a timeout.
    if (ui) ui->SetTimeoutForOkChain();
}

void VisualAdventureObserver::OnOkChainFinished() {
    RestorePartyReadoutsAfterDialogue();
    // Each continuation may resume the trip, which may run on into a new hold: the flags are cleared
    // before the step they guard is taken.
    if (resumeAutocombatOnOkChainFinish) {
        resumeAutocombatOnOkChainFinish = false;
        adventure->SetInputMode(InputMode::AUTO);
        // The change of mode may set the trip going and even end it, and the steps below need it.
        if (!adventure) return;
    }
    // Chains wait their turn. While another is queued behind the one that ended (the story's words and a
    // first-time explanation asked for together), the trip stays held: it goes on when the last has ended.
    if (GameServices::IsInstalled() && GameServices::Get().uiSystem &&
        GameServices::Get().uiSystem->QueuedChainCount() > 0)
        return;
    // At most one continuation is taken each time a chain ends. When the queue check above returns
    // early the flags stay raised, so the hold is still answered once the last chain has finished.
    if (pausedDueToStartBattleOkChain) {
        pausedDueToStartBattleOkChain = false;
        FinishBattleStartPause();
    } else if (pausedDueToCharacterActivationOkChain) {
        pausedDueToCharacterActivationOkChain = false;
        // The active character may be gone by the time the words end. The trip is then simply
        // resumed, as it would otherwise stay held.
        if (CharacterData* active = adventure->battle().activeCharacter())
            FinishOnCharacterActivated(*active);
        else
            ResumeAdventure();
    } else if (pausedDueToPreDeathOkChain) {
        pausedDueToPreDeathOkChain = false;
        ProcessCharacterDeaths();
    } else if (pausedDueToEndBattleOkChain) {
        pausedDueToEndBattleOkChain = false;
        FinishBattleEndPause();
    } else if (pausedDueToDarkestLordTransformation) {
        pausedDueToDarkestLordTransformation = false;
        BeginDarkestLordTransformation();
    }
}

void VisualAdventureObserver::AllowScreenSleepIfApplicable() {
    // The option is read from the trip's file, so without a trip the screen setting is left as it
    // is.
    if (adventure && adventure->file().OptionSetTo(Option::ALLOW_SCREEN_SLEEP, static_cast<int>(OptionValue::YES)))
        ObserverServices::AllowScreenSleep();
}

Character& VisualAdventureObserver::FindCharacterForData(const CharacterData& inData) const {
    // Characters are matched by the address of their data, so two with equal values are still told
    // apart. The party's own list is searched second because its dead may already have left the
    // combined one.
    for (Character* each : allCharacters)
        if (each->data == &inData) return *each;
    for (Character* each : playerCharacters)
        if (each->data == &inData) return *each;
    // Callers use the reference at once, so a missing character stops here with its name instead
    // of passing on a null.
    throw std::runtime_error("Could not map character data '" + inData.name() + "' to a character object");
}

}  // namespace brim
