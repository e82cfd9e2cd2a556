// The stage of a trip: the party, its marker and pet when it sets out, the backdrop and music of each
// area, and the rooms of portals at an alternative path with what the chosen portal brings.

#include "adventure/adventure/Adventure.h"
#include "adventure/arena/ArenaChallenge.h"
#include "adventure/dungeon/DungeonData.h"
#include "adventure/skills/Skill.h"
#include "core/ids/Option.h"
#include "engine/scene/GameObject.h"
#include "model/characters/ClassTraits.h"
#include "model/characters/PlayerCharacterData.h"
#include "persistence/save/SaveFile.h"
#include "presentation/RenderOrder.h"
#include "presentation/backdrop/AdventureBackground.h"
#include "presentation/backdrop/ViewColors.h"
#include "presentation/characters/Character.h"
#include "presentation/characters/CharacterFactory.h"
#include "presentation/characters/CharacterShadow.h"
#include "presentation/characters/PetSprite.h"
#include "presentation/characters/StatContainer.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "presentation/observer/IAdventureHud.h"
#include "presentation/observer/ObserverServices.h"
#include "presentation/observer/VisualAdventureObserver.h"
#include "progression/story/BattleTips.h"
#include "ui/GameServices.h"
#include "ui/screens/TransitionController.h"
#include "ui/system/UISystem.h"

namespace brim {

// Builds the trip's scene objects in a fixed order: the spawn containers come first, because
// LoadPlayerCharacters parents the party to playerSpawnContainer, and the lists are emptied before
// it so that playerCharacters holds only the party loaded here.
void VisualAdventureObserver::OnAdventureStarted(Adventure&) {
    playerSpawnContainer = &gameObject.AddChild("player_spawn_container");
    enemySpawnContainer = &gameObject.AddChild("enemy_spawn_container");
    playerCharacters.clear();
    readoutsHiddenForDialogue.clear();
    enemyCharacters.clear();
    allCharacters.clear();
    charactersDeadThisTurn.clear();
    newStatusInflictionDisplayCalls.clear();
    LoadPlayerCharacters();
    GameObject& marker = gameObject.AddChild("Character Marker");
    characterMarker = &marker.AddComponent<CharacterMarker>();
    characterMarker->Hide();
    SaveFile& file = adventure->file();
    // Both checks must pass before the pet is built, since the next line dereferences the pointer.
    // Without a pet, curPet keeps the value it had.
    if (file.HasAPetEquipped() && file.GetCurrentPet()) {
        const PetData& pet = *file.GetCurrentPet();
        GameObject& petObject = gameObject.AddChild("pet_" + pet.id());
        curPet = &petObject.AddComponent<PetSprite>();
        curPet->SetPet(pet);
        curPet->SetOrderInLayer(RenderOrder::ADVENTURE_PET);
        petObject.transform.SetPosition(glm::vec2(-2.7f, -0.92f));
    }
}

// Makes one on-screen character for each team member, in team order, and appends it to
// playerCharacters; the caller has to empty that list first or members would appear twice.
void VisualAdventureObserver::LoadPlayerCharacters() {
    for (const auto& member : adventure->playerTeam.members) {
        Character& character = GameServices::Get().charFactory->RequestCharacter(*member);
        character.gameObject.SetParent(playerSpawnContainer, false);
        character.RecordOrigin();
        character.RecordNormalSpriteColors();
        character.PlayAnim(member->isDefending ? CharacterAnimation::DEFEND : CharacterAnimation::IDLE);
        character.LoadEquipmentSprites();
        character.LoadAdventureSprites();
        character.AddShadow(RenderOrder::ADVENTURE_CHARACTER_SHADOWS);
        StatContainer& stats = character.AddStatContainer();
        // The chef's MP readout carries the number of ingredients instead. This test comes first,
        // so a chef who also has KEEPS_NO_MP still shows the count rather than a hidden readout.
        if (HasClassTrait(*member, ClassTrait::COOKS_FOR_PARTY))
            stats.UpdateMPStatWithNumIngredientsAvailable(adventure->GetNumChefIngredientsAvailable());
        else if (member->HasSkillTrait(SkillTrait::KEEPS_NO_MP))
            stats.HideMP();
        if (adventure->file().PurchaseIsActive("ODDITY_BIG_HEADS")) character.GiveBigHead();
        character.EnableInteraction();
        // The connection is kept in characterClicks because a scoped connection ends when it is
        // destroyed; dropping it here would leave the character deaf to clicks.
        characterClicks.push_back(character.OnClick.Connect([this](Character& c) { OnCharacterClicked(c); }));
        playerCharacters.push_back(&character);
    }
}

// Moves the party to its places. The origin is recorded after the move, so that it names the new
// place, and the shadow and readouts then follow the character there.
void VisualAdventureObserver::SyncPlayerTeamToSpawnPositions() {
    for (Character* each : playerCharacters) {
        each->SyncToSpawnPosition();
        each->RecordOrigin();
        each->SyncFullShadowPosition();
        each->SyncStatContainerDataAndPosition();
    }
    // A number makes room for the figures beside it: measured again once everyone stands in his place,
    // the chef's count of ingredients with the rest.
    for (Character* each : playerCharacters) {
        each->SyncStatContainerData();
        // The ingredient count is written after the general sync, so it is the last value the
        // chef's MP readout receives. A character without a stat container is passed over.
        if (each->statContainer && HasClassTrait(*each->data, ClassTrait::COOKS_FOR_PARTY))
            each->statContainer->UpdateMPStatWithNumIngredientsAvailable(adventure->GetNumChefIngredientsAvailable());
    }
}

// ---- Areas

void VisualAdventureObserver::OnAreaSet(Adventure&, AdventureArea inArea) {
    if (ScreenFXFactory* fx = ObserverServices::Fx()) fx->ClearFX();
    SetArea(inArea, true);
}

// Changes the backdrop in every case, but the music only when inChangeMusic is set and no boss
// rush is running.
void VisualAdventureObserver::SetArea(AdventureArea inArea, bool inChangeMusic) {
    background->SetArea(inArea);
    background->LoadGraphics();
    // The figure on the throne needs both the right room and the save file's word that he is at
    // this battle of this dungeon. It is added after the graphics are loaded.
    if (inArea == AdventureArea::THRONE_ROOM &&
        adventure->file().DarkLordIsAtBattle(adventure->battleNum, adventure->dungeon().type()))
        background->AddDarkLordToThrone();
    const bool bossRush = GameContext::arenaChallenge && GameContext::arenaChallenge->isBossRush();
    // Leaving here also skips StopAllLoopedAudio, so a boss rush keeps whatever is already playing
    // from one area to the next.
    if (bossRush || !inChangeMusic) return;
    ObserverServices::StopAllLoopedAudio();
    ObserverServices::PlayMusic(DungeonData::GetMusicIdForArea(inArea));
}

void VisualAdventureObserver::PlayAreaMusic() {
    ObserverServices::PlayMusic(DungeonData::GetMusicIdForArea(adventure->curArea));
}

void VisualAdventureObserver::FadeOutLoopedAudio(float inSpeed) { ObserverServices::FadeOutAllLoopedAudio(inSpeed); }

void VisualAdventureObserver::FadeFromBlack() {
    if (TransitionController* cover = ObserverServices::Transitions()) cover->FadeFromBlack(false, 0.4f, 1.f);
}

// ---- Alternative paths

void VisualAdventureObserver::OnAltPathsEncountered(Adventure& inAdventure,
                                                    const std::array<AltPathPortal, 3>& inPortals) {
    // The trip is held while the player chooses. OnAltPathChosen releases it, both for a choice
    // made in the room and for the case without a HUD.
    Hold();
    IAdventureHud* hud = Hud();
    // The rules decide whether the paths' tip is due and mark it given; the trip only shows it.
    if (std::optional<BattleTip> tip = TakeAltPathTip(inAdventure.file())) {
        // A tip that stops automatic play does so before its lines are requested. The HUD can be
        // absent here, as its own check comes only further down.
        if (tip->stopsAutomaticPlay && hud) hud->TurnOffAutocombat();
        if (GameServices::IsInstalled() && GameServices::Get().uiSystem)
            GameServices::Get().uiSystem->RequestOkChainWithLocaleIds({}, tip->lines);
    }
    SyncPlayerTeamToSpawnPositions();
    if (!hud) {
        // Nobody to choose: walk on without a portal, as a player who declines would.
        OnAltPathChosen(nullptr);
        return;
    }
    IAltPathRoom& room = hud->RequestAltPathRoom();
    // The room is remembered so that the confirmation and any treasure can reach it later;
    // RemoveAltPathRoom forgets it again.
    curAltPathRoom = &room;
    room.SetAdventureAndPortals(*this, inAdventure, inPortals);
    roomConnections.push_back(room.EPortalChosen.Connect([this](const AltPathPortal* p) { OnAltPathChosen(p); }));
    roomConnections.push_back(room.EFairyFinishedCasting.Connect([this] { OnFairyFinishedCasting(); }));
    roomConnections.push_back(room.EFinished.Connect([this] { OnAltPathAnimationFinished(); }));
    FadeFromBlack();
}

// Hands the choice to the rules and releases the hold taken when the paths were met. A null portal
// means that the player declined.
void VisualAdventureObserver::OnAltPathChosen(const AltPathPortal* inPortal) {
    if (!adventure) return;
    adventure->OnAltPathClicked(inPortal);
    ResumeAdventure();
}

// Takes a second hold, this time for showing what the choice brings. RemoveAltPathRoom ends it, at
// once or when the room reports that it has finished.
void VisualAdventureObserver::OnAltPathConfirmed(Adventure&, const AltPathPortal* inPortal) {
    Hold();
    // With no portal or no room there is nothing to play and no EFinished to wait for, so the trip
    // has to be resumed from here or it would stand still.
    if (!inPortal || !curAltPathRoom) {
        curAltPathResult = AltPathResult::NONE;
        RemoveAltPathRoom();
        return;
    }
    // Stored before the room starts its show, because OnFairyFinishedCasting and RemoveAltPathRoom
    // both read it to decide what to do.
    curAltPathResult = inPortal->destination;
    FadeFromBlack();
    curAltPathRoom->ShowPathResult(curAltPathResult);
    if (curAltPathResult == AltPathResult::WARP) background->ShowAltPathWarpPortal();
}

// Shows nothing yet: the effect and its targets are kept until ShowAltPathStatusInflictions runs,
// 0.7 s after the fairy has finished casting.
void VisualAdventureObserver::OnAltPathStatusInflicted(Adventure&, StatusEffectType inType,
                                                       const std::vector<CharacterData*>& inTargets) {
    altPathStatusInflicted = inType;
    altPathStatusTargets = inTargets;
}

void VisualAdventureObserver::OnAltPathTreasure(Adventure&, const LootBundle& inBundle) {
    if (curAltPathRoom) curAltPathRoom->GiveTreasure(inBundle);
}

// Shows the outcome of the cast: healed readouts at once, or status words after a delay, together
// with an optional white flash, explosions, a sound and a tint on the backdrop.
void VisualAdventureObserver::OnFairyFinishedCasting() {
    if (!adventure) return;
    if (curAltPathResult == AltPathResult::HEAL)
        ShowAltPathHealEffects();
    else
        After(0.7f, [this] { ShowAltPathStatusInflictions(); });
    if (FlashEffectsEnabled())
        if (TransitionController* cover = ObserverServices::Transitions()) cover->FadeFromWhite(false, 0.4f, 1.f);

    struct Look {
        AltPathResult result;
        const char* explosion;
        const char* sound;
        Color tint;
    };
    // Looks by result. HEAL has no sound here because ShowAltPathHealEffects plays its own, and a
    // result without a row, such as WARP, gets no explosion and no tint.
    static constexpr Look looks[] = {
        {.result = AltPathResult::FLAME_TRAP,
         .explosion = "air_explosion_1",
         .sound = "burn",
         .tint = {1.f, 0.f, 0.f, 1.f}},
        {.result = AltPathResult::POISON_TRAP,
         .explosion = "air_explosion_3",
         .sound = "splat",
         .tint = {0.f, 1.f, 0.f, 1.f}},
        {.result = AltPathResult::DROWSY_TRAP,
         .explosion = "air_explosion_2",
         .sound = nullptr,
         .tint = {0.f, 0.f, 1.f, 1.f}},
        {.result = AltPathResult::HEAL, .explosion = nullptr, .sound = nullptr, .tint = ToColor(HexToColor("c000be"))},
    };
    for (const Look& look : looks) {
        if (look.result != curAltPathResult) continue;
        // One explosion is requested at the centre of each living party member; the fallen get
        // none.
        if (look.explosion)
            if (ScreenFXFactory* fx = ObserverServices::Fx())
                for (Character* each : playerCharacters)
                    if (!each->data->dead()) fx->RequestAirExplosion(look.explosion, each->GetCenterPosition());
        if (look.sound) ObserverServices::PlaySFX(look.sound);
        // The tint comes in over 0.3 s, as the fairy's light spreads.
        Tween().Value<float>([] { return 0.f; },
                             [this, tint = look.tint](float s) {
                                 // The strength s climbs from 0 to 0.3, so the backdrop is only
                                 // partly coloured. The tint stays until RemoveAltPathRoom unsets
                                 // it. The background is checked at every step, since the tween
                                 // runs on after this call.
                                 if (background) background->SetTint(tint, s);
                             },
                             0.3f, 0.3f);
    }
}

// Heals nobody itself: it plays the sound and brings the readouts of the living up to date with
// their records.
void VisualAdventureObserver::ShowAltPathHealEffects() {
    ObserverServices::PlaySFX("heal");
    for (Character* each : playerCharacters)
        if (!each->data->dead()) each->SyncStatContainerData();
}

void VisualAdventureObserver::ShowAltPathStatusInflictions() {
    static constexpr Color yellow = ToColor(GameContext::COLOR_YELLOW);
    for (Character* each : playerCharacters) {
        CharacterData* data = each->data;
        if (data->dead()) continue;
        // Targets are matched by the address of their record. With A, B and C alive and A and C in
        // the list, those two show the effect and B shows RESIST.
        if (std::find(altPathStatusTargets.begin(), altPathStatusTargets.end(), data) != altPathStatusTargets.end()) {
            ShowStatusEffectAppliedToCharacter(*each, altPathStatusInflicted);
            each->SyncStatContainerData();
        } else {
            AddBattleTextToTarget(*each, ObserverServices::Text("RESIST"), yellow);
        }
    }
}

void VisualAdventureObserver::OnAltPathAnimationFinished() { RemoveAltPathRoom(); }

// Ends the visit on every route and releases the hold taken by OnAltPathConfirmed. It copes with a
// missing room, so it also serves a declined choice.
void VisualAdventureObserver::RemoveAltPathRoom() {
    background->UnsetTint();
    // The warp portal is tested for before the result is reset to NONE below; the other way round
    // it would stay on the backdrop.
    if (curAltPathResult == AltPathResult::WARP) {
        background->RemoveAltPathWarpPortal();
        if (ScreenFXFactory* fx = ObserverServices::Fx()) fx->ClearFX();
    }
    // The room's signals are cut before it is withdrawn, so nothing it raises while leaving can
    // come back into this observer.
    roomConnections.clear();
    if (curAltPathRoom) curAltPathRoom->Withdraw();
    curAltPathRoom = nullptr;
    curAltPathResult = AltPathResult::NONE;
    // Resuming comes last, so that whatever the adventure raises next finds no room, no result and
    // no tint left from this one.
    ResumeAdventure();
}

}  // namespace brim
