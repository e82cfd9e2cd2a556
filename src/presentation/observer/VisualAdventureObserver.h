#pragma once
// VisualAdventureObserver: the trip on screen. The adventure runs its rules without pictures and raises
// an event at every moment worth showing; the observer turns each into characters moving, numbers and
// words, effects, overlays, music and dialogue, and holds the adventure still while that takes time. A
// handler that needs time pauses the trip at once and resumes it exactly once when its showing is over:
// from a delayed call, the end of a skill's animation, the last death or loot drop to finish, an
// overlay's answer, the end of a confirmation chain, or the last step of a boss sequence.
//
// The observer only reads the rules. It writes nothing into the adventure but the player's choices (a
// portal, a chest) and the commands the player gives, so a trip watched and one run alone with the same
// seed and choices end the same. The on-screen characters keep their own facing.
//
// One class in several files, by concern: attachment, pacing and global events (here and
// ObserverPacing.cpp), the trip's start, areas and paths (ObserverTrip.cpp), battle start and turns
// (ObserverBattle.cpp), skills (ObserverSkills.cpp), deaths, loot, battle end, treasure, revive and the
// end (ObserverOutcomes.cpp), and the bosses' sequences (ObserverBosses.cpp, ObserverFinalBoss.cpp).

#include <array>
#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "adventure/adventure/AdventureStats.h"
#include "adventure/adventure/TripSavePoints.h"
#include "base/BigInteger.h"
#include "base/Signal.h"
#include "core/events/GlobalEventQueue.h"
#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "model/items/AdventureArea.h"
#include "model/status/StatusEffect.h"
#include "presentation/IAdventureDialogueHooks.h"

namespace brim {

class Adventure;
class AdventureBackground;
class Character;
class CharacterData;
class CharacterMarker;
class CharacterTeam;
class IAdventureHud;
class IAltPathRoom;
class ITreasureRoom;
namespace test {
class ObserverTestAccess;
}
class LootBundle;
class PetSprite;
class Skill;
class SkillAnimation;
class SkillCommand;
class SkillResult;
class SpriteRenderer;
class StatusEffect;
struct Sprite;

// How the dungeon module holds its observer.
class IAdventureObserver {
public:
    virtual ~IAdventureObserver() = default;
    virtual void AttachToAdventure(Adventure& inAdventure) = 0;
    virtual void Cleanup() = 0;
};

class VisualAdventureObserver : public Component,
                                public IAdventureObserver,
                                public IGlobalEventListener,
                                public IAdventureDialogueHooks {
public:
    // The scene object the dungeon module puts it on; the results screen stills it before an advert.
    static constexpr const char* OBJECT_NAME = "Visual Adventure Observer";
    static constexpr float processingDelay = 0.1f;
    static constexpr int MAX_DENOM_SPRITES = 5;
    static constexpr std::array<std::int64_t, 14> goldDenominations = {
        1, 2, 5, 25, 100, 500, 1000, 5000, 25000, 50000, 100000, 250000, 1000000, 5000000};

    VisualAdventureObserver();
    ~VisualAdventureObserver() override;

    // IAdventureObserver
    void AttachToAdventure(Adventure& inAdventure) override;
    void Cleanup() override;
    void ReceiveGlobalEvent(GlobalEventName inEvent, GameObject* inSource,
                            std::span<const std::string> inParams) override;

    Adventure* observedAdventure() const { return adventure; }
    AdventureBackground& adventureBackground() const { return *background; }
    // The HUD to speak to: the one handed over, else the menu system's HUD when it offers IAdventureHud.
    void SetHud(IAdventureHud* inHud) { hudOverride = inHud; }
    IAdventureHud* Hud() const;

    // IAdventureDialogueHooks: the story director finds the observer on the source of a hook event, reads
    // the trip from it and holds it while a dialogue plays.
    Adventure* ObservedAdventure() override { return adventure; }
    void PauseForStartBattleDialogueHook() override { pausedDueToStartBattleOkChain = true; }
    void PauseForEnemyPreDeathHook() override { pausedDueToPreDeathOkChain = true; }
    void PauseForEndBattleDialogueHook() override { pausedDueToEndBattleOkChain = true; }

    // For the skill animations.
    void FlashBackground();
    void CritFlash(Color inColor);

    // Up to MAX_DENOM_SPRITES coins, largest first, for the gold; any remainder is not shown.
    static std::vector<std::int64_t> BreakGoldIntoDenominations(const BigInteger& inGold);
    std::vector<std::shared_ptr<const Sprite>> BreakGoldIntoCurrencySprites(const BigInteger& inGold) const;
    void ResumeAdventureAfterSeconds(float inSeconds);
    // Raises std::runtime_error when the record has no character on screen.
    Character& FindCharacterForData(const CharacterData& inData) const;

    // The characters on screen, for the skill animations and the tests.
    const std::vector<Character*>& PlayerCharacters() const { return playerCharacters; }
    const std::vector<Character*>& EnemyCharacters() const { return enemyCharacters; }
    const std::vector<Character*>& AllCharacters() const { return allCharacters; }
    int NumCharactersWaitingOn() const { return numCharactersWaitingOn; }
    Skill* LastSkillObserved() const { return lastSkillObserved; }
    bool LowPowerMode() const { return lowPowerMode; }
    AltPathResult CurAltPathResult() const { return curAltPathResult; }

    // The end of the scripted first trip: the shell moves on to the town's introduction.
    static inline std::function<void()> onInteractiveCutsceneEnded;

    // The phones' adverts, where the shell offers them: the banner of automatic battles, and the
    // rewarded advert that revives a fallen party (answered once: true when it was watched to the end).
    struct AdHooks {
        std::function<void()> showBanner, hideBanner, destroyBanner;
        std::function<bool()> bannerIsVisible;
        std::function<void(std::function<void(bool inWatched)>)> requestTeamReviveAd;
    };
    static inline AdHooks ads;

    // Fired whenever the observer resumes the trip; the tests count holds with it.
    Signal<> EResumed;
    // The moments of the trip on screen after which the file may be written; the module that runs the trip
    // asks its save points and saves.
    Signal<TripMoment> EMomentPassed;

    // The trip's events.
    void OnAreaSet(Adventure& inAdventure, AdventureArea inArea);
    void OnAdventureStarted(Adventure& inAdventure);
    void OnAltPathsEncountered(Adventure& inAdventure, const std::array<AltPathPortal, 3>& inPortals);
    void OnAltPathChosen(const AltPathPortal* inPortal);
    void OnAltPathConfirmed(Adventure& inAdventure, const AltPathPortal* inPortal);
    void OnAltPathTreasure(Adventure& inAdventure, const LootBundle& inBundle);
    void OnAltPathStatusInflicted(Adventure& inAdventure, StatusEffectType inType,
                                  const std::vector<CharacterData*>& inTargets);
    void OnFairyFinishedCasting();
    void OnAltPathAnimationFinished();
    void OnBattleStarted(Adventure& inAdventure);
    void OnCharacterTransformed(Adventure& inAdventure, CharacterData& inBefore, CharacterData& inAfter);
    void OnCharacterActivated(Adventure& inAdventure, CharacterData& inData);
    void OnCharacterClicked(Character& inCharacter);
    void OnSkillUsed(Adventure& inAdventure, const SkillCommand& inCommand);
    void OnSkillAnimationComplete();
    void OnSkillResolved(Adventure& inAdventure, const std::vector<SkillResult*>& inResults);
    void OnStatusProc(Adventure& inAdventure, CharacterData& inData, StatusEffect& inEffect);
    void OnStatusExpired(Adventure& inAdventure, CharacterData& inData, StatusEffect& inEffect);
    void OnRegenProc(Adventure& inAdventure, CharacterData& inData, std::int64_t inHpRegen, std::int64_t inMpRegen);
    void OnFinishCharacterProcs(Adventure& inAdventure, CharacterData& inData);
    void OnCharactersDied(Adventure& inAdventure, const std::vector<CharacterData*>& inDead);
    void OnCharacterDeathAnimationFinished(Character& inCharacter);
    void OnEnemyLootEarned(Adventure& inAdventure, CharacterData& inData, const LootBundle& inLoot,
                           std::int32_t inKeys);
    void OnBattleEnded(Adventure& inAdventure, CharacterTeam* inWinner);
    void OnTreasureRoomSkipped(Adventure& inAdventure);
    void OnTreasureRoomEncountered(Adventure& inAdventure, std::int32_t inNumChests);
    void OnTreasureClicked(TreasureRoomChoice inChoice);
    void OnTreasureRoomConfirmed(Adventure& inAdventure, const LootBundle& inTreasure);
    void OnTreasureRoomFinished();
    void OnPlayerTeamReviveOffered(Adventure& inAdventure);
    void OnTeamReviveYes();
    void OnTeamReviveNo();
    void OnReviveAdAttemptComplete(bool inSuccess);
    void UpdateBannerAd();
    void OnPlayerTeamRevived(Adventure& inAdventure);
    void OnAdventureEnded(Adventure& inAdventure, const AdventureStats& inStats, const LootBundle& inLoot);

    // The pieces of the showing, public for the skill animations.
    void AddAnimatedNumberToTarget(Character& inTarget, const std::string& inText, Color inColor);
    void AddBattleTextToTarget(Character& inTarget, const std::string& inText, Color inColor);
    void ShowStatusEffectAppliedToCharacter(Character& inTarget, StatusEffectType inType);
    void SyncAllStatContainers();
    bool EnemyHpIsVisible() const;
    void RebuildAllCharactersList();
    void UpdateCharacterRenderOrders();
    // Finds the character of inOriginal, binds it to inNew and rebuilds its looks.
    Character& ChangeCharacterInto(const CharacterData& inOriginal, CharacterData& inNew);

    // The final boss's characters, for the tests.
    Character* TheDarkestOne() const { return theDarkestOne; }
    Character* EscapedDarkLord() const { return escapedDarkLord; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    friend class test::ObserverTestAccess;

    // Pacing.
    void Hold();
    void ResumeAdventure();
    // A delayed call that does nothing once the observer is cleaned up.
    void After(float inSeconds, std::function<void()> inCall);
    float TimeMod(float inSeconds) const;
    Routine ResumeAfter(float inSeconds);
    void OnOkChainRequested();
    void OnOkChainFinished();
    void HidePartyReadoutsForDialogue();
    void RestorePartyReadoutsAfterDialogue();
    void SyncAutocombatWithSaveFile();
    void AllowScreenSleepIfApplicable();
    void FadeOutLoopedAudio(float inSpeed = 0.85f);
    void PlayAreaMusic();
    void FadeFromBlack();

    // Trip.
    void SetArea(AdventureArea inArea, bool inChangeMusic);
    void LoadPlayerCharacters();
    void SyncPlayerTeamToSpawnPositions();
    void ShowAltPathHealEffects();
    void ShowAltPathStatusInflictions();
    void RemoveAltPathRoom();

    // Battle.
    void ShowAmbushIndicator();
    void FinishOnBattleStart();
    void FinishBattleStartPause();
    void FinishOnCharacterActivated(CharacterData& inData);
    Character& RequestBattleCharacter(CharacterData& inData, GameObject& inParent);

    // Skills.
    void ContinueResolvingSkill();
    void SyncStatContainersAfterSkillResolution();
    void ShowResult(const SkillResult& inResult);
    void ShakeLikeAHit(Character& inTarget);

    // Outcomes.
    void ProcessCharacterDeaths();
    void UpdateEnemyStatDisplay();
    Routine DropGoldDenominations(Character* inCharacter, std::vector<std::shared_ptr<const Sprite>> inCoins,
                                  std::vector<std::string> inItemIds, int inHighestRarity, bool inIsOre);
    void DropItemBagIfExists(Character& inCharacter, const std::vector<std::string>& inItemIds, int inHighestRarity,
                             bool inIsOre);
    void CharacterHasFinishedLootDrop();
    void CountDownDeaths();
    void FinishBattleEndPause();
    void RemoveDeadAndOptionalCharacters();
    Routine ShowTeamReviveFX();
    void RecycleCharacter(Character& inCharacter);

    // Boss entrances.
    void ShowFabuloGaiaIntroAnimation();
    void FabuloArriveTick();
    void ShowGaiaEyes();
    Routine SpawnPrimalTransformFX();
    void TransformPrimalBoss();
    void ActivatePrimalBoss();
    void FinishJanitorMopTime();
    void JanitorGlare();
    void FinishJanitorIntro();
    void FadeInDarkLordAsHuman();
    void FadeInDarkLordAsCreature();
    Routine DissolveSilhouette();
    void FIDLAH2();
    void FIDLAH3();
    void FIDLAH4();
    void FIDLAC2();
    void SpinSword();
    void FinishBossFadeIn();
    void WhiteFlashOverUI(float inDuration);
    Character* FirstEnemy() const;

    // The final boss.
    void BeginDarkestLordTransformation();
    Routine SpawnTransformFX();
    void SwapDarkestLordToDarkestOne();
    void StartDarkestOneRoar();
    Routine SpawnRoarFX();
    void FinishDarkestOneRoar();
    void FinishDarkestLordTransformation();
    void BeginTheDarkestOneDefeated();
    void ShowBasicShatterFX();
    void ShatterPrison(int inStage);
    void ShatterPrison4();
    Character& CreateEscapedLord(const std::string& inId);
    Character& ReleaseLord(const std::string& inId, float inDestX, float inDestY);
    void FloatReleasedLords();
    void TeleportAwayReleasedLords();
    void DarkLordCatchesBlade();
    void FinishDarkLordBladeCatch();
    void FinishDarkLordSlowmoBlade();
    void SetDarkLordToAttack2();
    Routine GenerateDarkestOneFinishingSlashes();
    void FinishDarkestOneFinisher();
    void PlayTheDarkestOneFinalDeathAnimation();

    Adventure* adventure = nullptr;
    AdventureBackground* background = nullptr;
    IAdventureHud* hudOverride = nullptr;
    std::vector<ScopedConnection> adventureConnections;
    bool listening = false;

    GameObject* playerSpawnContainer = nullptr;
    GameObject* enemySpawnContainer = nullptr;
    PetSprite* curPet = nullptr;
    std::vector<Character*> playerCharacters;
    std::vector<Character*> enemyCharacters;
    std::vector<Character*> allCharacters;
    std::vector<SkillResult*> curSkillResults;
    std::vector<Character*> charactersDeadThisTurn;
    CharacterMarker* characterMarker = nullptr;
    std::vector<std::function<void()>> newStatusInflictionDisplayCalls;
    RoutineHandle pendingResumeRoutine;
    Skill* lastSkillObserved = nullptr;
    SkillAnimation* runningAnimation = nullptr;
    ScopedConnection animationComplete;
    int numCharactersWaitingOn = 0;
    float battleTextSize = 3.f;
    bool fastMode = false;
    bool lowPowerMode = false;
    bool removeEnemyDeathAnimations = false;
    float fxGravity = 36.f;
    ITreasureRoom* curTreasureRoom = nullptr;
    IAltPathRoom* curAltPathRoom = nullptr;
    std::vector<ScopedConnection> roomConnections;
    AltPathResult curAltPathResult = AltPathResult::NONE;
    StatusEffectType altPathStatusInflicted{};
    std::vector<CharacterData*> altPathStatusTargets;
    bool pausedDueToStartBattleOkChain = false;
    bool pausedDueToDarkestLordTransformation = false;
    bool pausedDueToCharacterActivationOkChain = false;
    bool pausedDueToPreDeathOkChain = false;
    bool pausedDueToEndBattleOkChain = false;
    bool resumeAutocombatOnOkChainFinish = false;
    // The party members whose hp and mp readouts were put away while someone speaks.
    std::vector<Handle<Character>> readoutsHiddenForDialogue;
    std::shared_ptr<const Sprite> sprHuntressCapture;
    std::shared_ptr<const Sprite> sprDarkSaviorInvoked;
    std::shared_ptr<const Sprite> sprReapSkull;
    CharacterData* transformCharacter1 = nullptr;
    CharacterData* transformCharacter2 = nullptr;
    std::vector<ScopedConnection> deathConnections;
    std::vector<ScopedConnection> characterClicks;

    // Boss entrances.
    SpriteRenderer* rendrFabuloArrive = nullptr;
    SpriteRenderer* rendrGaiaEvilEyes = nullptr;
    SpriteRenderer* rendrPrimalBossSmall = nullptr;
    RoutineHandle routineSpawnTransformFX;
    SpriteRenderer* rendrDarkLordWhiteSilhouette = nullptr;
    SpriteRenderer* rendrDarkLordWhiteGlow = nullptr;
    SpriteRenderer* rendrIntroSword = nullptr;
    float dissolveOffset = 0.f;
    float dissolveCutoff = 0.f;
    RoutineHandle dissolveRoutine;

    // The final boss.
    Character* theDarkestOne = nullptr;
    float roarTimer = 0.f;
    Character* escapedDarkLord = nullptr;
    Character* escapedDarkerLord = nullptr;
    Character* escapedDarkLady = nullptr;
    Character* escapedLightLord = nullptr;
    std::vector<std::shared_ptr<CharacterData>> escapedLordData;
    float lordReleaseDuration = 5.f;
    std::array<TweenRef, 4> lordFloatTweens;
    RoutineHandle routineSpawnFinalSlashFX;
};

}  // namespace brim
