// What follows the blows: deaths, the loot that flies to the gold bag, the end of a battle with its
// story hook, the treasure room, the offer to revive a fallen party, and the end of the trip.

#include <algorithm>
#include <stdexcept>

#include "adventure/adventure/Adventure.h"
#include "adventure/arena/ArenaChallenge.h"
#include "adventure/dungeon/DungeonData.h"
#include "core/context/GameContext.h"
#include "core/ids/Option.h"
#include "core/util/NumberFormat.h"
#include "engine/assets/BundleManager.h"
#include "model/items/Item.h"
#include "model/loot/LootBundle.h"
#include "model/pets/PetData.h"
#include "persistence/save/SaveFile.h"
#include "presentation/RenderOrder.h"
#include "presentation/ViewServices.h"
#include "presentation/backdrop/ViewColors.h"
#include "presentation/characters/Character.h"
#include "presentation/characters/StatContainer.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "presentation/observer/IAdventureHud.h"
#include "presentation/observer/ObserverServices.h"
#include "presentation/observer/VisualAdventureObserver.h"
#include "ui/GameServices.h"
#include "ui/notifications/UINotificationSystem.h"
#include "ui/system/UISystem.h"

namespace brim {

namespace {

// Without an arena challenge this is false, so an ordinary trip gets the special ending in
// ProcessCharacterDeaths.
bool IsBossRush() { return GameContext::arenaChallenge && GameContext::arenaChallenge->isBossRush(); }

}  // namespace

void VisualAdventureObserver::RecycleCharacter(Character& inCharacter) {
    // A character that is no longer active in the pool is passed over, so it is not handed back a
    // second time.
    if (inCharacter.IsActiveInPool()) ObjectPoolRecycler{}.Recycle(inCharacter);
}

// ---- Deaths

void VisualAdventureObserver::OnCharactersDied(Adventure&, const std::vector<CharacterData*>& inDead) {
    // The trip stays held from here until CountDownDeaths reaches zero. The flag is cleared before
    // the broadcasts because a listener may raise it while they run, and a value left from an
    // earlier turn would stall this one.
    Hold();
    pausedDueToPreDeathOkChain = false;
    charactersDeadThisTurn.clear();
    for (CharacterData* each : inDead) {
        // The lookup throws when the data has no character on stage, so every entry in the list is
        // a real one.
        charactersDeadThisTurn.push_back(&FindCharacterForData(*each));
        if (each->curFaction() == Faction::ENEMY)
            if (GlobalEventQueue* events = ViewServices::Events())
                events->BroadcastEvent(GlobalEvent::ENEMY_PRE_DEATH_DIALOGUE_HOOK, &gameObject, {each->id()});
        // A listener may have ended the trip. Cleanup has then emptied the character lists, and
        // the next lookup would throw.
        if (!adventure) return;
    }
    // A dialogue has been opened. The deaths wait for its end, when OnOkChainFinished calls
    // ProcessCharacterDeaths in place of the timer below.
    if (pausedDueToPreDeathOkChain) return;
    After(processingDelay, [this] { ProcessCharacterDeaths(); });
}

void VisualAdventureObserver::ProcessCharacterDeaths() {
    // Every death is counted before the first begins: a death that reports at once must not resume the
    // trip while the others have yet to start. The extra count is the start itself, let go at the end.
    numCharactersWaitingOn = 1 + static_cast<int>(charactersDeadThisTurn.size());
    deathConnections.clear();
    bool partyMemberDied = false;
    // The loop walks a copy, so that code run from an animation or from the special ending can
    // change the member list without upsetting the iteration.
    const std::vector<Character*> dying = charactersDeadThisTurn;
    for (Character* character : dying) {
        // Connected before the animation is played, or a death that finishes at once would go
        // uncounted and the trip would stay held.
        deathConnections.push_back(
            character->EFinishedDeathAnimation.Connect([this](Character& c) { OnCharacterDeathAnimationFinished(c); }));
        character->DisableInteraction();
        character->RemoveStatContainer();
        // This character is counted like the others, so the trip also waits for its place in the
        // count to be given back. In a boss rush it dies with the plain animation.
        if (character->data->id() == "the_darkest_one" && !IsBossRush()) {
            BeginTheDarkestOneDefeated();
        } else {
            character->PlayAnim(CharacterAnimation::DIE);
        }
        if (character->data->curFaction() == Faction::PLAYER) {
            partyMemberDied = true;
            if (ScreenFXFactory* fx = ObserverServices::Fx()) {
                SpriteFX& bag = fx->RequestSpriteFX("player_loot_bag");
                bag.SetPosition(character->GetBasePosition()).SetVelocity(0.f, 6.5f).SetGravity(36.f);
                bag.SetOrderInLayer(character->GetOrderInLayer() + 20);
                bag.AddBounceBelowOrigin(-0.2f).SetBounceLimit(0);
                bag.MoveToGoldBagAfterBounces().AddSparkleTrail(0.03f);
            }
        }
    }
    // Asked once, after the whole group, since the enemies' readouts need a new look only when a
    // party member has fallen.
    if (partyMemberDied) UpdateEnemyStatDisplay();
    // Gives back the extra count. With an empty list this alone takes it from 1 to 0 and resumes
    // the trip.
    CountDownDeaths();
}

void VisualAdventureObserver::OnCharacterDeathAnimationFinished(Character&) { CountDownDeaths(); }

void VisualAdventureObserver::CountDownDeaths() {
    // A report that comes after the count has run out is ignored, so it can neither resume the
    // trip a second time nor push the count below zero.
    if (numCharactersWaitingOn <= 0) return;
    if (--numCharactersWaitingOn == 0) {
        // The connections go before the resume, because the trip may run straight on into loot or
        // new deaths that use the same counter and make connections of their own.
        deathConnections.clear();
        ResumeAdventure();
    }
}

void VisualAdventureObserver::UpdateEnemyStatDisplay() {
    const bool visible = EnemyHpIsVisible();
    for (Character* each : enemyCharacters) {
        // The dead lost their stat container in ProcessCharacterDeaths and must not be asked to
        // show it.
        if (each->data->dead()) continue;
        if (visible)
            each->ShowStatContainer();
        else
            each->HideStatContainer();
    }
}

// ---- Loot

std::vector<std::int64_t> VisualAdventureObserver::BreakGoldIntoDenominations(const BigInteger& inGold) {
    std::vector<std::int64_t> coins;
    BigInteger left = inGold;
    // Takes the largest coin that still fits, again and again. If the denominations were 1, 5 and
    // 25, then 37 would give 25, 5, 5, 1, 1. The cap on sprites can end this early, so the coins
    // may add up to less than the gold: they are for show and must not be used to pay it out. Zero
    // gold gives an empty list.
    while (static_cast<int>(coins.size()) < MAX_DENOM_SPRITES && left > BigInteger(0)) {
        std::int64_t coin = 0;
        // Read from the back, so the list has to be in ascending order for the largest coin to be
        // found first.
        for (auto it = goldDenominations.rbegin(); it != goldDenominations.rend(); ++it)
            if (BigInteger(*it) <= left) {
                coin = *it;
                break;
            }
        // What is left is smaller than every denomination. Without this exit the loop would add
        // zero coins until it met the cap.
        if (coin == 0) break;
        left = left - BigInteger(coin);
        coins.push_back(coin);
    }
    return coins;
}

std::vector<std::shared_ptr<const Sprite>> VisualAdventureObserver::BreakGoldIntoCurrencySprites(
    const BigInteger& inGold) const {
    std::vector<std::shared_ptr<const Sprite>> sprites;
    // The coin's value is part of the sprite's name, so a coin of 25 asks for "denom_25". A new
    // denomination needs a sprite named to match.
    for (std::int64_t coin : BreakGoldIntoDenominations(inGold))
        sprites.push_back(ViewServices::Bundles().Get("core", "denom_" + std::to_string(coin)));
    return sprites;
}

void VisualAdventureObserver::OnEnemyLootEarned(Adventure&, CharacterData& inData, const LootBundle& inLoot,
                                                std::int32_t inKeys) {
    Hold();
    Character& character = FindCharacterForData(inData);
    // One count for each enemy with loot, given back by CharacterHasFinishedLootDrop. Three
    // enemies make 3, and the trip resumes when the last drop is done. Missing screen effects do
    // not change this, as the routine below is started in either case.
    ++numCharactersWaitingOn;
    ScreenFXFactory* fx = ObserverServices::Fx();
    const BigInteger gold = inLoot.GetGold();
    if (fx && gold > BigInteger(0)) {
        std::string text = FormatBigInt(gold, ObserverServices::DecimalSeparator(), false, 5);
        // Only amounts below 1000 take the letter: 999 does, 1000 does not.
        if (gold < BigInteger(1000)) text += "g";
        TextFX& amount = fx->RequestTextFX(text);
        amount.SetPosition(character.GetCenterPosition() + glm::vec2(0.f, -0.07f))
            .SetOrderInLayer(RenderOrder::FX_FRONT);
        amount.SetTimeout(0.9f).AddOutline().SetColor(ToColor(GameContext::COLOR_YELLOW)).SetSize(battleTextSize);
    }
    if (fx && inLoot.GetEssence() > BigInteger(0)) {
        SpriteFX& essence = fx->RequestSpriteFX("gold_denomination");
        essence.SetSprite(ViewServices::Bundles().Get("ui", "icon_essence"));
        essence.SetPosition(character.GetBasePosition());
        essence.CurveToEssenceBottle();
        if (!lowPowerMode) essence.AddFXTrail("sparkle", ToColor(GameContext::COLOR_ESSENCE_1), 0.03f);
        essence.BroadcastEventWhenEnteringBag();
    }
    std::vector<std::string> items;
    // Stays at -1 when no item is known. An id that Item does not know still counts as an item for
    // the bag, but it is kept away from GetItem and has no say in the rarity.
    int highest = -1;
    for (const Loot& each : inLoot.loot()) {
        if (each.lootType() != LootType::ITEM) continue;
        items.push_back(each.id());
        if (Item::Exists(each.id())) highest = std::max(highest, static_cast<int>(Item::GetItem(each.id()).rarity()));
    }
    if (fx && inKeys > 0) {
        SpriteFX& key = fx->RequestSpriteFX("key");
        key.SetPosition(character.GetBasePosition()).SetVelocity(0.f, 6.5f).SetGravity(fxGravity);
        key.SetOrderInLayer(character.GetOrderInLayer() + 21).AddBounceBelowOrigin(0.15f).SetBounceLimit(0);
        key.MoveToGoldBagAfterBounces();
    }
    // Started even when there is no gold. The coin loop is then empty and the routine goes
    // straight to the item bag, which is the step that gives back the count.
    StartRoutine(DropGoldDenominations(&character, BreakGoldIntoCurrencySprites(gold), std::move(items), highest,
                                       inData.isOre()));
}

Routine VisualAdventureObserver::DropGoldDenominations(Character* inCharacter,
                                                       std::vector<std::shared_ptr<const Sprite>> inCoins,
                                                       std::vector<std::string> inItemIds, int inHighestRarity,
                                                       bool inIsOre) {
    // Each coin is drawn one step above the one before: a character at order 100 sends coins at
    // 105, 106, 107 and so on. In a battle with the Dark Lord they start from 500 instead.
    int order = inCharacter->GetOrderInLayer() + 5;
    if (adventure && adventure->file().DarkLordFightsAtBattle(adventure->battleNum, adventure->dungeon().type()))
        order = 500;
    // Taken once before the waits, so that all the coins leave from the same spot.
    const glm::vec2 from = inCharacter->GetBasePosition();
    bool first = true;
    for (const auto& coin : inCoins) {
        if (ScreenFXFactory* fx = ObserverServices::Fx()) {
            SpriteFX& fly = fx->RequestSpriteFX("gold_denomination");
            fly.SetSprite(coin);
            fly.SetPosition(from).SetVelocity(ViewServices::Dice().Range(-1.5f, 1.5f), 6.f);
            fly.SetOrderInLayer(order++).SetGravity(fxGravity).AddBounceBelowOrigin(0.f).SetBounceLimit(0);
            fly.MoveToGoldBagAfterBounces();
            if (!lowPowerMode) fly.AddSparkleTrail(0.03f);
            // One coin speaks for the whole shower, so listeners hear of a single arrival and not
            // one for every sprite.
            if (first) fly.BroadcastEventWhenEnteringBag();
        }
        first = false;
        ObserverServices::PlaySFX(ViewServices::Dice().Range(0, 2) == 0 ? "money_1" : "money_2");
        // Ten coins take 0.4 seconds in all. In fast mode there is no wait and they all leave
        // together.
        if (!fastMode) co_await Seconds(0.04f);
    }
    // The trip may have ended during the waits, and Cleanup has then recycled the character.
    if (adventure) DropItemBagIfExists(*inCharacter, inItemIds, inHighestRarity, inIsOre);
}

void VisualAdventureObserver::DropItemBagIfExists(Character& inCharacter, const std::vector<std::string>& inItemIds,
                                                  int inHighestRarity, bool inIsOre) {
    // Both ways out of this method schedule exactly one CharacterHasFinishedLootDrop. A path that
    // left it out would keep the trip held for good. Ore shows no bag even when it yields items.
    if (inItemIds.empty() || inIsOre) {
        After(TimeMod(removeEnemyDeathAnimations ? 0.01f : 0.3f), [this] { CharacterHasFinishedLootDrop(); });
        return;
    }
    if (ScreenFXFactory* fx = ObserverServices::Fx()) {
        std::string id = "item_bag";
        // Rarity 0 and the -1 of unknown items use the plain "item_bag". Higher ones append the
        // enumerator's name in lower case, so renaming a Rarity value also changes the effect that
        // is asked for.
        if (inHighestRarity > 0) {
            std::string rarity(EnumName(static_cast<Rarity>(inHighestRarity)));
            // The character is taken as unsigned because std::tolower is undefined for negative
            // values.
            std::transform(rarity.begin(), rarity.end(), rarity.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            id += "_" + rarity;
        }
        SpriteFX& bag = fx->RequestSpriteFX(id);
        bag.SetPosition(inCharacter.GetBasePosition()).SetVelocity(0.f, 6.5f).SetGravity(fxGravity);
        bag.SetOrderInLayer(inCharacter.GetOrderInLayer() + 20).AddBounceBelowOrigin(0.15f).SetBounceLimit(0);
        bag.MoveToGoldBagAfterBounces();
    }
    // Twice the wait of the path without a bag, which leaves time for the bag to be seen, unless
    // death animations are switched off.
    After(TimeMod(removeEnemyDeathAnimations ? 0.01f : 0.6f), [this] { CharacterHasFinishedLootDrop(); });
}

void VisualAdventureObserver::CharacterHasFinishedLootDrop() {
    // The same guard as in CountDownDeaths, with which this shares its counter.
    if (numCharactersWaitingOn <= 0) return;
    if (--numCharactersWaitingOn == 0) ResumeAdventure();
}

// ---- Battle end

void VisualAdventureObserver::OnBattleEnded(Adventure& inAdventure, CharacterTeam*) {
    Hold();
    // Cleared before the broadcast, during which a listener may raise it for a dialogue or end the
    // trip. Both are checked straight after, and with a dialogue open OnOkChainFinished takes over
    // the call to FinishBattleEndPause.
    pausedDueToEndBattleOkChain = false;
    if (GlobalEventQueue* events = ViewServices::Events())
        events->BroadcastEvent(GlobalEvent::END_BATTLE_DIALOGUE_HOOK, &gameObject,
                               {std::to_string(inAdventure.battleNum)});
    if (!adventure || pausedDueToEndBattleOkChain) return;
    After(TimeMod(0.25f), [this] { FinishBattleEndPause(); });
}

void VisualAdventureObserver::FinishBattleEndPause() {
    // The fallen leave before the trip resumes, so the next events do not meet them on stage.
    RemoveDeadAndOptionalCharacters();
    ResumeAdventure();
}

void VisualAdventureObserver::RemoveDeadAndOptionalCharacters() {
    // Gathered first and removed afterwards, so no list changes while it is being walked.
    // Characters with DEATH_OPTIONAL leave here even when they are still alive.
    std::vector<Character*> leaving;
    for (Character* each : allCharacters)
        if (each->data->dead() || each->data->FlagIsSet(CharacterFlags::DEATH_OPTIONAL)) leaving.push_back(each);
    for (Character* each : leaving) {
        // The faction picks the list and is read before the character goes back to the pool.
        auto& list = each->data->curFaction() == Faction::ENEMY ? enemyCharacters : playerCharacters;
        list.erase(std::remove(list.begin(), list.end(), each), list.end());
        RecycleCharacter(*each);
    }
    // The combined list still points at the recycled characters until it is rebuilt.
    RebuildAllCharactersList();
}

// ---- Treasure

void VisualAdventureObserver::OnTreasureRoomSkipped(Adventure&) {
    // There is no Hold here: the trip carries on while the music changes.
    FadeOutLoopedAudio();
    EMomentPassed.Emit(TripMoment::TREASURE_ROOM_PASSED);
    PlayAreaMusic();
}

void VisualAdventureObserver::OnTreasureRoomEncountered(Adventure& inAdventure, std::int32_t inNumChests) {
    FadeOutLoopedAudio();
    // Checked before the Hold, so a refused call does not leave the trip paused.
    if (inNumChests <= 0) throw std::invalid_argument("Treasure room must contain at least one chest");
    // The room holds the trip twice. This hold ends with the choice in OnTreasureClicked. The one
    // in OnTreasureRoomConfirmed ends when the room reports that it has finished.
    Hold();
    IAdventureHud* hud = Hud();
    if (!hud) {
        // Nobody to open the room: the trip takes the normal chest, as a trip paid with credits does.
        OnTreasureClicked(TreasureRoomChoice::NORMAL_CHEST);
        return;
    }
    ITreasureRoom& room = hud->RequestTreasureRoom();
    curTreasureRoom = &room;
    room.SetAdventureAndChests(inAdventure, inNumChests);
    // Connected before a chest can be forced below, so that a choice made at once is still heard.
    roomConnections.push_back(room.ETreasureClicked.Connect([this](TreasureRoomChoice c) { OnTreasureClicked(c); }));
    roomConnections.push_back(room.EFinished.Connect([this] { OnTreasureRoomFinished(); }));
    if (inAdventure.playerTeam.LivingMemberHasSkillTrait(SkillTrait::OPENS_EVERY_CHEST) ||
        inAdventure.file().PurchaseIsActive("ODDITY_INSTANT_CHESTS"))
        room.ForceChooseRandomChest();
    FadeFromBlack();
}

void VisualAdventureObserver::OnTreasureClicked(TreasureRoomChoice inChoice) {
    if (!adventure) return;
    // The choice is handed over before the resume, so the trip goes on already knowing it.
    adventure->OnTreasureChestClicked(inChoice);
    ResumeAdventure();
}

void VisualAdventureObserver::OnTreasureRoomConfirmed(Adventure&, const LootBundle& inTreasure) {
    if (!curTreasureRoom) return;  // no room on screen: the trip goes straight on
    Hold();
    // The room is given its contents before the chests open, as the opening has to show them.
    curTreasureRoom->SetEarnedTreasure(inTreasure);
    curTreasureRoom->OpenRelevantChests();
}

void VisualAdventureObserver::OnTreasureRoomFinished() {
    EMomentPassed.Emit(TripMoment::TREASURE_ROOM_CLOSED);
    roomConnections.clear();
    if (curTreasureRoom) curTreasureRoom->Withdraw();
    // From here a confirmation finds no room and returns early, so the withdrawn one is not used
    // again.
    curTreasureRoom = nullptr;
    PlayAreaMusic();
    ResumeAdventure();
}

// ---- Team revive

void VisualAdventureObserver::OnPlayerTeamReviveOffered(Adventure&) {
    // The screen may sleep while the question stands open. Both answers switch that off again
    // before they go on.
    AllowScreenSleepIfApplicable();
    UISystem* ui = GameServices::IsInstalled() ? GameServices::Get().uiSystem : nullptr;
    if (!ui) {
        // With nobody to ask, the offer is declined so that the trip can reach its end.
        OnTeamReviveNo();
        return;
    }
    ui->RequestYesNoDialog(
        ObserverServices::Text("REVIVE_TEAM_WITH_AD", {"2"}), [this] { OnTeamReviveYes(); },
        [this] { OnTeamReviveNo(); });
}

void VisualAdventureObserver::OnTeamReviveYes() {
    ObserverServices::SetScreenNeverSleeps();
    // Without adverts (the desktop and the web) the revive is granted at once.
    if (!ads.requestTeamReviveAd) {
        OnReviveAdAttemptComplete(true);
        return;
    }
    // The advert may report after this observer has been destroyed. The handle then reads empty,
    // where a captured this would dangle.
    Handle<VisualAdventureObserver> self(this);
    ads.requestTeamReviveAd([self](bool inWatched) {
        if (VisualAdventureObserver* observer = self.Get()) observer->OnReviveAdAttemptComplete(inWatched);
    });
}

void VisualAdventureObserver::OnReviveAdAttemptComplete(bool inSuccess) {
    // The observer may still exist but have left its trip while the advert ran.
    if (!adventure) return;
    if (inSuccess)
        adventure->OnTeamReviveAccepted();
    else
        adventure->OnTeamReviveDeclined();
}

void VisualAdventureObserver::OnTeamReviveNo() {
    ObserverServices::SetScreenNeverSleeps();
    if (adventure) adventure->OnTeamReviveDeclined();
}

void VisualAdventureObserver::OnPlayerTeamRevived(Adventure&) {
    // The fallen are taken out of both lists and recycled before the new party is loaded. A
    // pointer left behind would have the later steps work on characters that are back in the pool.
    for (Character* each : playerCharacters) {
        allCharacters.erase(std::remove(allCharacters.begin(), allCharacters.end(), each), allCharacters.end());
        RecycleCharacter(*each);
    }
    playerCharacters.clear();
    readoutsHiddenForDialogue.clear();
    LoadPlayerCharacters();
    SyncPlayerTeamToSpawnPositions();
    // The rules have put the party back in its formation; the new characters take its facings, not the
    // way their fallen predecessors had turned.
    RebuildAllCharactersList();
    SyncAllStatContainers();
    UpdateCharacterRenderOrders();
    ObserverServices::PlaySFX("group_heal");
    StartRoutine(ShowTeamReviveFX());
}

Routine VisualAdventureObserver::ShowTeamReviveFX() {
    // Eighteen rounds at 24 a second last 0.75 seconds. The loop also ends as soon as the trip is
    // detached.
    for (int round = 0; round < 18 && adventure; ++round) {
        if (ScreenFXFactory* fx = ObserverServices::Fx())
            for (Character* each : playerCharacters)
                if (!each->data->dead())
                    fx->RequestSpriteFX("clink_2")
                        .SetTint(Color{0.f, 1.f, 0.f, 1.f})
                        .SetPositionRandomInsideOf(each->GetCenterPosition(), 0.3f, 0.3f);
        co_await Seconds(1.f / 24.f);
    }
}

// ---- The end

void VisualAdventureObserver::OnAdventureEnded(Adventure& inAdventure, const AdventureStats&, const LootBundle&) {
    FadeOutLoopedAudio();
    // The advert hooks are optional and may be empty, as on platforms without adverts.
    if (ads.destroyBanner) ads.destroyBanner();
    inAdventure.bannerAdShowing = false;
    // A cutscene reports through its own callback and shows neither the pet's notice nor the
    // results.
    if (inAdventure.isInteractiveCutscene) {
        if (onInteractiveCutsceneEnded) onInteractiveCutsceneEnded();
        return;
    }
    if (inAdventure.partyPetLeveledUp && inAdventure.file().GetCurrentPet())
        if (GameServices::IsInstalled() && GameServices::Get().uiSystem)
            if (UINotificationSystem* notes = GameServices::Get().uiSystem->notificationSystem()) {
                const PetData& pet = *inAdventure.file().GetCurrentPet();
                notes->QueueNotification(
                    NotificationType::PET,
                    ObserverServices::Text("X_IS_NOW_LEVEL_Y", {pet.name(), std::to_string(pet.level())}), pet.id());
            }
    // The observer stays attached after this: the results still read the trip, and Cleanup is left
    // to a later call.
    if (IAdventureHud* hud = Hud()) hud->DisplayAdventureResults(inAdventure);
    AllowScreenSleepIfApplicable();
}

}  // namespace brim
