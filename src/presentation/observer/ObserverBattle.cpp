// A battle from its start to the moment a character acts: the enemies placed, the drawing order, the
// ambush banner, the story's hook at the start and the hand-over to a boss's entrance, clicks, the
// final boss's change of form and each turn with its first-time explanations.

#include <algorithm>
#include <stdexcept>

#include "adventure/adventure/Adventure.h"
#include "adventure/arena/ArenaChallenge.h"
#include "adventure/dungeon/DungeonData.h"
#include "core/context/GameContext.h"
#include "core/ids/Option.h"
#include "engine/assets/BundleManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "model/characters/ClassTraits.h"
#include "model/characters/EnemyCharacterData.h"
#include "persistence/save/SaveFile.h"
#include "presentation/RenderOrder.h"
#include "presentation/ViewServices.h"
#include "presentation/backdrop/AdventureBackground.h"
#include "presentation/characters/Character.h"
#include "presentation/characters/CharacterFactory.h"
#include "presentation/characters/CharacterShadow.h"
#include "presentation/characters/StatContainer.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "presentation/observer/IAdventureHud.h"
#include "presentation/observer/ObserverServices.h"
#include "presentation/observer/VisualAdventureObserver.h"
#include "progression/story/BattleTips.h"
#include "ui/GameServices.h"
#include "ui/system/UISystem.h"
#include "ui/util/SceneUtils.h"

namespace brim {

namespace {

bool IsBossRush() { return GameContext::arenaChallenge && GameContext::arenaChallenge->isBossRush(); }

bool LivingEnemyOfClass(const Adventure& inAdventure, std::string_view inId) {
    for (const auto& each : inAdventure.enemyTeam.members)
        if (!each->dead() && each->id() == inId) return true;
    return false;
}

bool LivingEnemyWithClassTrait(const Adventure& inAdventure, ClassTrait inTrait) {
    for (const auto& each : inAdventure.enemyTeam.members)
        if (!each->dead() && HasClassTrait(*each, inTrait)) return true;
    return false;
}

// What the battle shows as the turn comes, for the tips' rule.
BattleMoment MomentOf(const Adventure& inAdventure) {
    BattleMoment moment{.battleNum = inAdventure.battleNum,
                        .partySize = inAdventure.playerTeam.members.size(),
                        .ambush = inAdventure.curBattleIsAmbush,
                        .soulOrbsCaptured = inAdventure.stats().soulOrbsCaptured,
                        .scripted = inAdventure.isInteractiveCutscene};
    // Fallen foes count here too, since the loop does not ask whether they are dead; the statuses
    // below look at living party members only.
    for (const auto& each : inAdventure.enemyTeam.members) {
        moment.oreAmongFoes = moment.oreAmongFoes || each->isOre();
        moment.essenceAmongFoes = moment.essenceAmongFoes || each->hasEssence();
    }
    for (StatusEffectType type : EnumValues<StatusEffectType>())
        if (inAdventure.playerTeam.LivingMemberHasStatusEffect(type)) moment.partyStatuses.push_back(type);
    return moment;
}

// Gaia is left out because she has her own background and introduction. The start of the battle
// asks this twice, once to hide the boss and once to bring it in, and both answers must agree.
bool HasPrimalBoss(const Adventure& inAdventure) {
    if (inAdventure.dungeon().type() != DungeonId::PRIMAL || !GameContext::ALLOW_1_2_0_BOSSES) return false;
    auto boss = inAdventure.file().GetPrimalBossForBattle(inAdventure.battleNum);
    return boss && *boss != "gaia";
}

}  // namespace

Character& VisualAdventureObserver::RequestBattleCharacter(CharacterData& inData, GameObject& inParent) {
    Character& character = GameServices::Get().charFactory->RequestCharacter(inData);
    // Being a child of the team's container, the character moves with it when the whole team is
    // shifted.
    character.gameObject.SetParent(&inParent, false);
    return character;
}

void VisualAdventureObserver::OnBattleStarted(Adventure& inAdventure) {
    SaveFile& file = inAdventure.file();
    if (IsBossRush() && inAdventure.battleNumBasedOn100 == 10) ObserverServices::PlayMusic("battle");

    // Read again at each battle, so a change of the option during the trip takes hold with the
    // next one.
    lowPowerMode = file.OptionSetTo(Option::LOW_POWER_MODE, static_cast<int>(OptionValue::ON));
    UpdateBannerAd();
    if (lowPowerMode)
        ObserverServices::SetLowPowerFrameRate();
    else
        ObserverServices::RestorePreferredFrameRate();

    // A mineshaft is always dug in the caverns, however many come in a row; afterwards the area is
    // shown again, its music never interrupted.
    if (inAdventure.curBattleIsMineshaft) {
        if (background->targetArea != AdventureArea::CAVERNS || !background->areaGraphicsWereLoadedFor)
            SetArea(AdventureArea::CAVERNS, false);
    } else if (background->targetArea == AdventureArea::CAVERNS && inAdventure.curArea != AdventureArea::CAVERNS) {
        SetArea(inAdventure.curArea, false);
    }

    // Reset each time, or the shift given below for the mech would carry over into the next
    // battle.
    playerSpawnContainer->transform.SetLocalPosition(glm::vec2(0.f, 0.f));
    enemySpawnContainer->transform.SetLocalPosition(glm::vec2(0.f, 0.f));
    if (!inAdventure.enemyTeam.members.empty() && inAdventure.enemyTeam.members.front()->id() == "dark_lord_mech")
        enemySpawnContainer->transform.SetLocalPosition(glm::vec2(0.f, -0.35f));
    SyncPlayerTeamToSpawnPositions();

    const bool arena = inAdventure.dungeon().IsAnArena();
    // Asked once before the loop, so all enemies of the battle are treated alike.
    const bool hpVisible = EnemyHpIsVisible();
    for (const auto& member : inAdventure.enemyTeam.members) {
        Character& character = RequestBattleCharacter(*member, *enemySpawnContainer);
        character.SyncToSpawnPosition();
        character.RecordOrigin();
        character.PlayAnim(CharacterAnimation::IDLE);
        character.LoadEquipmentSprites();
        character.LoadAdventureSprites();
        if (member->id() == "gaia") {
            character.transform.SetLocalPosition(glm::vec2(0.f, -2.4f));
            // Recorded a second time because she was moved after the first; otherwise her origin
            // would still be the spawn position.
            character.RecordOrigin();
        }
        const auto* enemy = dynamic_cast<const EnemyCharacterData*>(member.get());
        const bool human = member->species() == Species::HUMAN;
        // Humans get a shadow in any case, other enemies only when their record gives it a size.
        if (human || (enemy && enemy->shadowSize > 0)) character.AddShadow(RenderOrder::ADVENTURE_CHARACTER_SHADOWS);
        if (human && arena) {
            character.GiveArenaAppearance();
            // Comes after the arena appearance so that the colours kept as normal are the arena's.
            character.RecordNormalSpriteColors();
        }
        character.EnableInteraction();
        StatContainer& stats = character.AddStatContainer();
        stats.HideMP();
        if (!hpVisible) stats.OnlyShowStatusEffects();
        characterClicks.push_back(character.OnClick.Connect([this](Character& c) { OnCharacterClicked(c); }));
        enemyCharacters.push_back(&character);
    }
    // The list must hold the new enemies before the ordering, which sorts and numbers exactly this
    // list.
    RebuildAllCharactersList();
    UpdateCharacterRenderOrders();

    Character* janitor = nullptr;
    for (Character* each : enemyCharacters)
        if (!each->data->dead() && HasClassTrait(*each->data, ClassTrait::MOPS_FLOORS)) {
            janitor = each;
            break;
        }
    if (janitor) {
        background->AddJanitorExtras();
        // The centre is taken while the janitor is still active. The background's mopping figure
        // then stands in for him, and FinishBattleStartPause allows it 1.5 s before it moves on.
        const glm::vec2 centre = janitor->GetCenterPosition();
        janitor->gameObject.SetActive(false);
        background->AddMoppingJanitorAtPosition(centre);
    } else {
        // Clears what an earlier battle with a janitor may have left in the background.
        background->RemoveJanitorExtras();
    }

    bool gaiaIntro = false;
    if (GameContext::ALLOW_1_2_0_BOSSES && LivingEnemyOfClass(inAdventure, "gaia")) {
        background->AddGaiaBG();
        // The introduction plays until the file has dialogue 199 as completed; after that she
        // starts like any other enemy.
        gaiaIntro = !file.HasCompletedNPCDialogue(199);
    }
    if (inAdventure.isInteractiveCutscene && inAdventure.battleNum == 100) FadeOutLoopedAudio();
    FadeFromBlack();

    // The adventure waits from here on. An ordinary start releases it in FinishBattleStartPause,
    // after the banner or the story hook has had its time.
    Hold();
    // Copied because the steps below can end the trip, and the event at the end still needs the
    // number.
    const std::int64_t battleNum = inAdventure.battleNum;
    if (gaiaIntro)
        ShowFabuloGaiaIntroAnimation();
    else if (inAdventure.curBattleIsAmbush)
        ShowAmbushIndicator();
    else
        FinishOnBattleStart();

    // FinishOnBattleStart may have run inside this call, and the listeners of its event can take
    // the adventure away.
    if (!adventure) return;
    EMomentPassed.Emit(TripMoment::BATTLE_BEGUN);
    if (GlobalEventQueue* events = ViewServices::Events())
        events->BroadcastEvent(GlobalEvent::BATTLE_STARTED, nullptr, {std::to_string(battleNum)});
}

bool VisualAdventureObserver::EnemyHpIsVisible() const {
    if (!adventure) return false;
    return adventure->file().PurchaseIsActive("ALLSIGHT") || adventure->playerTeam.LivingMemberHasItemEquipped("96");
}

void VisualAdventureObserver::RebuildAllCharactersList() {
    allCharacters = playerCharacters;
    allCharacters.insert(allCharacters.end(), enemyCharacters.begin(), enemyCharacters.end());
}

// Characters lower on the screen are drawn in front. Base heights of 1, 0.2 and -0.5 get the
// range's minimum, then 100 and 200 above it, so each has 100 orders for its own parts. Equal
// heights keep the list's order, with the party first after a rebuild.
void VisualAdventureObserver::UpdateCharacterRenderOrders() {
    std::stable_sort(allCharacters.begin(), allCharacters.end(), [](const Character* a, const Character* b) {
        return a->GetBaseYPosition() > b->GetBaseYPosition();
    });
    for (std::size_t i = 0; i < allCharacters.size(); ++i)
        allCharacters[i]->SetOrderInLayer(RenderOrder::ADVENTURE_CHARACTER_RANGE.min + 100 * static_cast<int>(i));
}

void VisualAdventureObserver::ShowAmbushIndicator() {
    ScreenFXFactory* fx = ObserverServices::Fx();
    if (!fx) {
        // Waits as long as the banner would have, so the battle keeps its pace without effects.
        After(TimeMod(1.2f), [this] { FinishOnBattleStart(); });
        return;
    }
    TextFX& text = fx->RequestTextFX(ObserverServices::Text("AMBUSH"));
    text.SetPosition({0.f, 1.f}).SetOrderInLayer(RenderOrder::FX_FRONT);
    text.SetConstantScaling(0.1f).AddOutline().SetSize(8.f);
    // The text is pooled and may be serving someone else 1.2 s from now; the pointer would look
    // the same, and only the generation tells the two uses apart.
    const std::uint32_t generation = text.gameObject.Generation();
    TextFX* banner = &text;
    After(TimeMod(1.2f), [banner, generation] {
        if (banner->gameObject.Generation() != generation) return;  // cleared with the screen meanwhile
        // The banner has been growing slowly until now; it stops, then drops away while it fades.
        banner->SetConstantScaling(0.f);
        banner->SetFade(8.f);
        banner->SetVelocity(0.f, -9.f);
    });
    // A call of its own, not part of the banner's, because that one returns early when the text is
    // gone and the battle must start regardless.
    After(TimeMod(1.2f), [this] { FinishOnBattleStart(); });
}

// Hides a boss that is to make an entrance, gives the story its chance to interrupt, and otherwise
// goes on to FinishBattleStartPause after a short delay.
void VisualAdventureObserver::FinishOnBattleStart() {
    SaveFile& file = adventure->file();
    const bool darkLordFights = file.DarkLordFightsAtBattle(adventure->battleNum, adventure->dungeon().type());
    if ((darkLordFights || HasPrimalBoss(*adventure)) && !enemyCharacters.empty()) {
        FadeOutLoopedAudio();
        Character& boss = *enemyCharacters.front();
        // Picture, shadow and stats all go, since the boss is to appear only through the entrance
        // started in FinishBattleStartPause.
        boss.HideShadow();
        boss.HideStatContainer();
        boss.gameObject.SetActive(false);
        if (!darkLordFights) {
            // Holds a value for certain: with no dark lord fighting, this block is entered only
            // when HasPrimalBoss has found one.
            auto id = file.GetPrimalBossForBattle(adventure->battleNum);
            GameObject& small = gameObject.AddChild("primal_boss_small");
            small.transform.SetLocalPosition(glm::vec2(0.f, -0.5f));
            rendrPrimalBossSmall = &small.AddComponent<SpriteRenderer>();
            rendrPrimalBossSmall->SetSprite(ViewServices::Bundles().Get("enemy2", std::string(*id) + "_small"));
            // Just above the range of the characters, so none of them covers the small figure.
            rendrPrimalBossSmall->SetSortingOrder(RenderOrder::ADVENTURE_CHARACTER_RANGE.max + 5);
        }
    }
    // Cleared before the broadcast, because a listener may set it during the call; clearing it
    // afterwards would lose the pause.
    pausedDueToStartBattleOkChain = false;
    if (GlobalEventQueue* events = ViewServices::Events())
        events->BroadcastEvent(GlobalEvent::START_BATTLE_DIALOGUE_HOOK, &gameObject,
                               {std::to_string(adventure->battleNum)});
    // When a dialogue has paused the start, the next step is left to its ending; calling it here
    // as well would begin the entrance twice.
    if (!adventure || pausedDueToStartBattleOkChain) return;
    After(processingDelay, [this] { FinishBattleStartPause(); });
}

// Chooses how the battle opens. The first matching case wins, and each either resumes the
// adventure at once or hands over to an entrance, which leaves it waiting.
void VisualAdventureObserver::FinishBattleStartPause() {
    SaveFile& file = adventure->file();
    const DungeonId dungeon = adventure->dungeon().type();
    IAdventureHud* hud = Hud();
    if (file.DarkLordFightsAtBattle(adventure->battleNum, dungeon)) {
        if (hud) hud->DisableOptionsButton();
        // He rises from his throne when he sits on it; a lord who never sat there (the throne room was
        // never drawn with him in it) still comes to the fight.
        if (background->DarkLordIsOnThrone())
            background->MakeDarkLordGetUpAndTeleport();
        else if (file.curDimension == 1)
            FadeInDarkLordAsHuman();
        else
            FadeInDarkLordAsCreature();
    } else if (file.DarkLordIssuesChallengeAtBattle(adventure->battleNum, dungeon)) {
        // A challenge needs a lord seated on his throne to show; without one, or in the first
        // dimension, the battle simply goes on.
        if (!background->DarkLordIsOnThrone() || file.curDimension == 1) {
            ResumeAdventure();
        } else {
            if (hud) hud->DisableOptionsButton();
            background->MakeDarkLordGetUpAndTeleport();
        }
    } else if (LivingEnemyWithClassTrait(*adventure, ClassTrait::MOPS_FLOORS)) {
        if (hud) hud->DisableOptionsButton();
        After(1.5f, [this] { FinishJanitorMopTime(); });
    } else if (HasPrimalBoss(*adventure)) {
        if (hud) hud->DisableOptionsButton();
        After(2.f, [this] { TransformPrimalBoss(); });
        // The effects run beside the 2 s wait; the routine is kept in a field so that later steps
        // can reach it.
        routineSpawnTransformFX = StartRoutine(SpawnPrimalTransformFX());
    } else {
        ResumeAdventure();
    }
}

void VisualAdventureObserver::OnCharacterClicked(Character& inCharacter) {
    if (!adventure || !inCharacter.data) return;
    IAdventureHud* hud = Hud();
    Skill* skill = hud ? hud->GetLastChosenSkill() : nullptr;
    // Without a HUD or a chosen skill a click means nothing. Whether the skill may be used on this
    // target is left to the adventure.
    if (!skill) return;
    adventure->OnCharacterClicked(*inCharacter.data, *skill);
}

void VisualAdventureObserver::OnCharacterTransformed(Adventure&, CharacterData& inBefore, CharacterData& inAfter) {
    Hold();
    // Kept in fields because the change may come only after a dialogue, long after this call has
    // returned. The observer does not own the records.
    transformCharacter1 = &inBefore;
    transformCharacter2 = &inAfter;
    // Only this one change of form has a staging; any other pair is refused loudly instead of
    // leaving the adventure held with nothing to show.
    if (inBefore.id() != "darkest_lord_large" || inAfter.id() != "the_darkest_one")
        throw std::runtime_error("visual adventure observer cannot process character transformation: " + inBefore.id() +
                                 " to " + inAfter.id());
    FadeOutLoopedAudio();
    // A boss rush skips the dialogue and the staging and swaps the figures at once.
    if (IsBossRush()) {
        SwapDarkestLordToDarkestOne();
        return;
    }
    // Set before the dialogue is asked for, so that it already stands if the dialogue ends early.
    // When none is displayed the flag is taken back and the transformation begins directly.
    pausedDueToDarkestLordTransformation = true;
    if (!ObserverServices::DisplayDialogueById(143)) {
        pausedDueToDarkestLordTransformation = false;
        BeginDarkestLordTransformation();
    }
}

void VisualAdventureObserver::OnCharacterActivated(Adventure& inAdventure, CharacterData& inData) {
    Character& character = FindCharacterForData(inData);
    character.CancelShake();
    // An immobilised character keeps the pose its status has given it.
    if (!inData.HasImmobileStatusEffect()) character.PlayAnim(CharacterAnimation::IDLE);
    character.SyncExhaustionIndicator();
    Hold();

    // The rules decide which tip is due and mark it given; the battle only stops to show it.
    std::optional<BattleTip> tip = TakeBattleTip(inAdventure.file(), MomentOf(inAdventure));
    if (tip && tip->stopsAutomaticPlay)
        if (IAdventureHud* hud = Hud()) hud->TurnOffAutocombat();
    UISystem* ui = GameServices::IsInstalled() ? GameServices::Get().uiSystem : nullptr;
    // Without a UI the tip is passed over and the turn goes on, although the file already has it
    // as given.
    if (tip && ui) {
        pausedDueToCharacterActivationOkChain = true;
        // Plain lines go out as locale ids; lines with values are turned into finished text here,
        // because the values have to be filled in first.
        if (tip->params.empty()) {
            ui->RequestOkChainWithLocaleIds({}, tip->lines);
        } else {
            std::vector<std::string> texts;
            for (const std::string& line : tip->lines) texts.push_back(ObserverServices::TextWith(line, tip->params));
            ui->RequestChain(UIChain::OK_DIALOG, {}, texts);
        }
        // The turn stays held while the tip is open, so the marker and skill bar do not appear
        // beneath it.
        return;
    }
    FinishOnCharacterActivated(inData);
}

void VisualAdventureObserver::FinishOnCharacterActivated(CharacterData& inData) {
    // Only a party member under manual control needs the marker and the skill bar; for enemies and
    // automatic play the turn just resumes.
    if (inData.curFaction() == Faction::PLAYER && adventure->trip.inputMode == InputMode::MANUAL) {
        Character& character = FindCharacterForData(inData);
        if (characterMarker) {
            characterMarker->Show();
            characterMarker->MoveToCharacter(character);
        }
        if (IAdventureHud* hud = Hud()) hud->DisplaySkillsForCharacter(inData);
    }
    // Releases the hold taken when the character was activated.
    ResumeAdventure();
}

}  // namespace brim
