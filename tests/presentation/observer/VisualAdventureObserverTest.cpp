// The trip on screen: watching a trip changes nothing in it, deaths and loot hold it until the last one
// is over, and the faults of the presentation's first drafts stay mended.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

#include "adventure/adventure/Adventure.h"
#include "adventure/battle/SkillResult.h"
#include "adventure/skills/Skill.h"
#include "core/context/GameContext.h"
#include "core/ids/Flag.h"
#include "core/ids/GameStat.h"
#include "core/ids/Option.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Font.h"
#include "engine/text/TextMesh.h"
#include "model/characters/ClassTraits.h"
#include "model/characters/EnemyCharacterData.h"
#include "model/loot/LootBundle.h"
#include "model/meals/FishData.h"
#include "model/stats/Stat.h"
#include "model/status/StatusEffect.h"
#include "presentation/IAdventureDialogueHooks.h"
#include "presentation/anim/SpriteAnimator.h"
#include "presentation/backdrop/AdventureBackground.h"
#include "presentation/characters/Character.h"
#include "presentation/characters/StatContainer.h"
#include "presentation/observer/CharacterDeathSequence.h"
#include "presentation/observer/ObserverFixture.h"
#include "presentation/observer/ObserverServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/dialogs/UIDialogBox.h"
#include "ui/dialogs/UIDialogueBox.h"
#include "ui/notifications/UINotificationSystem.h"
#include "ui/screens/TransitionController.h"
#include "ui/system/UISystem.h"
#include "ui/util/SceneUtils.h"

namespace brim::test {
namespace {

// What a trip's end says about it, enough to tell two trips apart.
struct TripEnd {
    std::int64_t battleNum = 0;
    std::int64_t enemiesKilled = 0;
    std::string gold;
    std::size_t logLines = 0;
    int nextRuleRoll = 0;
    friend bool operator==(const TripEnd&, const TripEnd&) = default;
};

class VisualAdventureObserverTest : public ObserverFixture {
protected:
    void SetUp() override {
        ObserverFixture::SetUp();
        CharacterDeathSequence::Install();
    }
    void TearDown() override { Character::playDeathSequence = nullptr; }

    // A fresh observer that has watched inTrip from its start, with the enemies taken off the field, so
    // that a test can start single battles on it by hand.
    VisualAdventureObserver& ObserveEmptiedTrip(Adventure& inTrip) {
        VisualAdventureObserver& observer = MakeObserver();
        ObserverTestAccess::Observe(observer, inTrip);
        observer.OnAdventureStarted(inTrip);
        inTrip.enemyTeam.members.clear();
        return observer;
    }

    // The UI the observer speaks through: a builder, and a system with its shared pictures loaded.
    UISystem& InstallUI() {
        builder.emplace(bundles);
        services.uiBuilder = &*builder;
        UISystem& ui = world().Create("UISystem").AddComponent<UISystem>();
        services.uiSystem = &ui;
        ui.LoadSharedResources();
        return ui;
    }

    // Takes down what InstallUI set up, with the observer that spoke through it and any box it left open:
    // all leave the bus while it is still there.
    void RemoveUI(VisualAdventureObserver& inObserver, UISystem& inUI) {
        inObserver.Cleanup();
        for (const char* box : {"UIDialogBox", "UIDialogueBox"})
            if (GameObject* object = world().Find(box)) object->Destroy();
        inUI.gameObject.Destroy();
        inObserver.gameObject.Destroy();
        Step();
        services.uiSystem = nullptr;
        services.uiBuilder = nullptr;
    }

    TripEnd EndOf(const Adventure& inTrip) {
        return {.battleNum = inTrip.battleNum,
                .enemiesKilled = inTrip.enemiesKilled,
                .gold = file->gold.ToString(),
                .logLines = inTrip.log().size(),
                .nextRuleRoll = rules->dice.Range(0, 1'000'000)};
    }

    // The same seed and party, once alone and once watched; the file starts fresh each time.
    TripEnd Play(std::uint64_t inSeed, bool inWatched) {
        file = std::make_shared<SaveFile>();
        file->id = 1;
        file->Init();
        file->StartFresh();
        rules->services.currentFile = file;
        HireParty({"nectar_junkie", "thief"});
        rules->dice.Seed(inSeed);
        Adventure& trip = MakeTrip();
        VisualAdventureObserver* observer = nullptr;
        if (inWatched) {
            observer = &MakeObserver();
            observer->AttachToAdventure(trip);
        }
        trip.Start();
        if (inWatched) {
            EXPECT_TRUE(StepUntilComplete(trip, 60 * 30)) << "the watched trip never ended";
        }
        EXPECT_TRUE(trip.complete());
        TripEnd end = EndOf(trip);
        if (observer) {
            observer->Cleanup();
            observer->gameObject.Destroy();
            Step();
        }
        return end;
    }

    std::optional<UIBuilder> builder;
};

TEST_F(VisualAdventureObserverTest, AWatchedTripEndsAsTheSameTripRunAlone) {
    for (std::uint64_t seed : {3u, 11u}) {
        const TripEnd alone = Play(seed, false);
        const TripEnd watched = Play(seed, true);
        EXPECT_GT(alone.battleNum, 2);
        EXPECT_GT(alone.enemiesKilled, 2);
        EXPECT_EQ(watched, alone) << "seed " << seed;
    }
}

// The observer saves nothing itself: it reports each battle begun, for the module's save points to count.
TEST_F(VisualAdventureObserverTest, EveryBattleBegunOnScreenIsReportedAsAMomentOfTheTrip) {
    HireParty({"nectar_junkie", "thief"});
    rules->dice.Seed(3);
    Adventure& trip = MakeTrip();
    VisualAdventureObserver& observer = MakeObserver();
    observer.AttachToAdventure(trip);
    int begun = 0;
    std::vector<TripMoment> reported;
    ScopedConnection battles = trip.EBattleStarted.Connect([&](Adventure&) { ++begun; });
    ScopedConnection moments = observer.EMomentPassed.Connect([&](TripMoment inMoment) {
        if (inMoment == TripMoment::BATTLE_BEGUN) reported.push_back(inMoment);
    });
    trip.Start();
    EXPECT_TRUE(StepUntilComplete(trip, 60 * 30)) << "the watched trip never ended";
    EXPECT_GT(begun, 2);
    EXPECT_EQ(static_cast<int>(reported.size()), begun);
    observer.Cleanup();
    observer.gameObject.Destroy();
    Step();
}

TEST_F(VisualAdventureObserverTest, TheScreenMaySleepAtTheTripsEndOnlyWhenThePlayerAllowsIt) {
    struct Unhook {
        ~Unhook() { ObserverServices::applyScreenSleep = nullptr; }
    } unhook;  // also when an assertion ends the test early
    for (const OptionValue allow : {OptionValue::YES, OptionValue::NO}) {
        std::vector<bool> asked;  // what the platform was told, in order
        ObserverServices::applyScreenSleep = [&](bool inMaySleep) { asked.push_back(inMaySleep); };
        file = std::make_shared<SaveFile>();
        file->id = 1;
        file->Init();
        file->StartFresh();
        file->SetOption(Option::ALLOW_SCREEN_SLEEP, static_cast<int>(allow));
        rules->services.currentFile = file;
        HireParty({"thief"});
        Adventure& trip = MakeTrip();
        VisualAdventureObserver& observer = MakeObserver();
        observer.AttachToAdventure(trip);
        trip.Start();
        ASSERT_TRUE(StepUntilComplete(trip, 60 * 30));
        const bool slept = std::find(asked.begin(), asked.end(), true) != asked.end();
        EXPECT_EQ(slept, allow == OptionValue::YES) << "the results hand sleep back only when the option says yes";
        observer.Cleanup();
        ASSERT_FALSE(asked.empty());
        EXPECT_FALSE(asked.back()) << "leaving the dungeon keeps the screen awake again";
        observer.gameObject.Destroy();
        Step();
        adventure.reset();
    }
}

TEST_F(VisualAdventureObserverTest, DeathsThatReportAtOnceResumeTheTripOnceAfterAllHaveStarted) {
    HireParty({"thief"});
    Adventure& trip = MakeTrip();
    trip.Start();  // run alone to its end: a finished trip ignores the observer's resumes
    ASSERT_TRUE(trip.complete());
    VisualAdventureObserver& observer = MakeObserver();
    ObserverTestAccess::Observe(observer, trip);
    std::vector<std::shared_ptr<EnemyCharacterData>> rats;
    auto& dying = ObserverTestAccess::Dying(observer);
    for (int i = 0; i < 3; ++i) {
        rats.push_back(Enemy("rat"));
        rats.back()->SetCurFaction(Faction::ENEMY);
        dying.push_back(&Request(*rats.back()));
    }
    int resumes = 0;
    int startedWhenResumed = 0;
    auto counting = observer.EResumed.Connect([&] {
        ++resumes;
        for (Character* each : dying) startedWhenResumed += each->EFinishedDeathAnimation.ListenerCount() == 0 ? 1 : 0;
    });
    ASSERT_EQ(CharacterDeathSequence::Choose(*dying.front()), CharacterDeathSequence::Kind::PLAIN_FADE);
    ObserverTestAccess::ProcessCharacterDeaths(observer);
    EXPECT_EQ(resumes, 1);
    EXPECT_EQ(observer.NumCharactersWaitingOn(), 0);
    for (Character* each : dying) Recycle(*each);
    dying.clear();
    observer.Cleanup();
}

TEST_F(VisualAdventureObserverTest, NumbersOverTheFightersUseTheLanguagesDecimalSeparator) {
    HireParty({"thief"});
    Adventure& trip = MakeTrip();
    trip.Start();  // run alone to its end: only the handlers below show anything
    ASSERT_TRUE(trip.complete());
    VisualAdventureObserver& observer = MakeObserver();
    ObserverTestAccess::Observe(observer, trip);
    auto rat = Enemy("rat");
    rat->SetCurFaction(Faction::ENEMY);
    rat->stats().Set(Stat::MAX_HP, 123456);
    Character& shown = Request(*rat);
    ObserverTestAccess::All(observer).push_back(&shown);
    auto texts = [&] {
        std::vector<std::string> found;
        for (const auto list : {fx->textFXPool.GetPool(), fx->textFXPool.GetOverflow()})
            for (const auto& each : list)
                if (each->IsActiveInPool()) found.push_back(each->textMesh->GetText());
        std::sort(found.begin(), found.end());
        return found;
    };
    LootBundle loot;
    loot.AddGold(BigInteger(4567));
    StatusEffect poison(StatusEffectType::POISON, 3);  // a tenth of the most hp: 12,345
    for (auto [language, expected] :
         {std::pair{Language::DE, std::vector<std::string>{"12,3 <size=-1>K</size>", "4,5 K"}},
          std::pair{Language::RU, std::vector<std::string>{"12,3 <size=-1>K</size>", "4,5 K"}},
          std::pair{Language::EN, std::vector<std::string>{"12.3 <size=-1>K</size>", "4.5 K"}}}) {
        rules->locale.SetLanguage(language);
        fx->ClearFX();
        observer.OnStatusProc(trip, *rat, poison);
        observer.OnEnemyLootEarned(trip, *rat, loot, 0);
        EXPECT_EQ(texts(), expected) << EnumName(language);
    }
    ObserverTestAccess::All(observer).clear();
    Recycle(shown);
    observer.Cleanup();
    rules->locale.SetLanguage(Language::EN);
}

TEST_F(VisualAdventureObserverTest, AFallenAdventurerRetreatsOnScreenWithoutTurningHisRecord) {
    auto hero = Hire("thief");
    Character& character = Request(*hero);
    character.transform.SetPosition(glm::vec2(-1.f, 0.f));
    character.RecordOrigin();
    character.SetDirection(1);
    bool finished = false;
    auto done = character.EFinishedDeathAnimation.Connect([&](Character&) { finished = true; });
    character.PlayAnim(CharacterAnimation::DIE);
    EXPECT_EQ(character.direction, -1);
    EXPECT_EQ(hero->direction, 1) << "the rules' facing is not the view's to change";
    Step(70);
    EXPECT_TRUE(finished);
    EXPECT_NEAR(character.transform.LocalPosition().x, -5.f, 1e-3);
    Recycle(character);
}

TEST_F(VisualAdventureObserverTest, TheDarkLordComesToHisFightEvenWhenHeWasNeverSeatedOnHisThrone) {
    HireParty({"thief"});
    file->SetFlag(Flag::SEEN_INTRO_CUTSCENE, true);
    Adventure& trip = MakeTrip();
    trip.Start();
    ASSERT_TRUE(trip.complete());
    trip.battleNum = 100;
    ASSERT_TRUE(file->DarkLordFightsAtBattle(100, DungeonId::CASTLE));
    VisualAdventureObserver& observer = MakeObserver();
    ObserverTestAccess::Observe(observer, trip);
    ASSERT_FALSE(observer.adventureBackground().DarkLordIsOnThrone());
    int resumes = 0;
    auto counting = observer.EResumed.Connect([&] { ++resumes; });
    ObserverTestAccess::FinishBattleStartPause(observer);
    Step(60 * 6);
    EXPECT_EQ(resumes, 0) << "his entrance takes 6.35 s";
    Step(60);
    EXPECT_EQ(resumes, 1);
    observer.Cleanup();
}

TEST_F(VisualAdventureObserverTest, EveryMineshaftIsDugInTheCavernsEvenTwoInARow) {
    HireParty({"thief"});
    Adventure& trip = MakeTrip();
    trip.Start();
    ASSERT_TRUE(trip.complete());
    VisualAdventureObserver& observer = ObserveEmptiedTrip(trip);
    trip.curArea = AdventureArea::JAIL;
    const AdventureBackground& backdrop = observer.adventureBackground();
    for (bool mineshaft : {true, true, false}) {
        trip.curBattleIsMineshaft = mineshaft;
        observer.OnBattleStarted(trip);
        EXPECT_EQ(backdrop.targetArea, mineshaft ? AdventureArea::CAVERNS : AdventureArea::JAIL);
        EXPECT_EQ(backdrop.areaGraphicsWereLoadedFor, backdrop.targetArea);
    }
    observer.Cleanup();
}

TEST_F(VisualAdventureObserverTest, WhiteFlashesFollowTheFlashOptionAndKeepTheirTiming) {
    HireParty({"thief"});
    Adventure& trip = MakeTrip();
    trip.Start();
    ASSERT_TRUE(trip.complete());
    auto& cover =
        TransitionController::Create(world().Create("Transition"), Utils::GetBlackSprite(), Utils::GetWhiteSprite());
    cover.Init();
    services.transitionController = &cover;
    for (OptionValue flashes : {OptionValue::ON, OptionValue::OFF}) {
        file->SetOption(Option::FLASH_EFFECTS, static_cast<int>(flashes));
        VisualAdventureObserver& observer = MakeObserver();
        ObserverTestAccess::Observe(observer, trip);
        int resumes = 0;
        auto counting = observer.EResumed.Connect([&] { ++resumes; });
        ObserverTestAccess::TransformPrimalBoss(observer);
        Step();
        if (flashes == OptionValue::ON)
            EXPECT_GT(cover.Alpha(), 0.5f);
        else
            EXPECT_EQ(cover.Alpha(), 0.f) << "no white flash with flashes switched off";
        Step(58);
        EXPECT_EQ(resumes, 0);
        Step(4);
        EXPECT_EQ(resumes, 1) << "the boss joins the battle a second after the flash, shown or not";
        observer.Cleanup();
        Step(30);
    }
    services.transitionController = nullptr;
}

// The darkest lord's change: the purple sparkles it scatters keep twinkling until their own end, two to
// three seconds later, instead of vanishing with the first run of their animation.
TEST_F(VisualAdventureObserverTest, TheDarkestOnesSparklesLoopForTwoToThreeSeconds) {
    HireParty({"thief"});
    Adventure& trip = MakeTrip();
    trip.Start();
    ASSERT_TRUE(trip.complete());
    VisualAdventureObserver& observer = ObserveEmptiedTrip(trip);
    std::shared_ptr<CharacterData> lord = CharacterData::Get("darkest_lord_large").GetCopy();
    trip.enemyTeam.AddMember(lord);
    observer.OnBattleStarted(trip);
    std::shared_ptr<CharacterData> one = CharacterData::Get("the_darkest_one").GetCopy();
    ObserverTestAccess::SwapDarkestLord(observer, *lord, *one);
    auto sparkles = [this] {
        int count = 0;
        for (const auto& each : fx->spriteFXPool.GetPool())
            if (each->IsActiveInPool() && each->id.starts_with("sparkle_big_")) ++count;
        for (const auto& each : fx->spriteFXPool.GetOverflow())
            if (each->IsActiveInPool() && each->id.starts_with("sparkle_big_")) ++count;
        return count;
    };
    EXPECT_EQ(sparkles(), 35);
    Step(60 * 19 / 10);
    EXPECT_EQ(sparkles(), 35) << "all still shine after 1.9 s";
    Step(60 * 12 / 10);
    EXPECT_EQ(sparkles(), 0) << "and all are gone after 3.1 s";
    observer.Cleanup();
}

// The janitor is first seen mopping: the figure that stands in for him, placed at his hidden character's
// centre, has its feet where his own feet (and his shadow) are.
TEST_F(VisualAdventureObserverTest, TheMoppingJanitorStandsOnHisOwnFeet) {
    HireParty({"thief"});
    Adventure& trip = MakeTrip();
    trip.Start();
    ASSERT_TRUE(trip.complete());
    VisualAdventureObserver& observer = ObserveEmptiedTrip(trip);
    observer.OnAreaSet(trip, AdventureArea::THRONE_ROOM);
    trip.enemyTeam.AddMember(CharacterData::Get("janitor").GetCopy());
    observer.OnBattleStarted(trip);
    Character* janitor = ObserverTestAccess::Enemies(observer).front();
    ASSERT_EQ(janitor->data->id(), "janitor");
    const AdventureBackground& backdrop = observer.adventureBackground();
    ASSERT_TRUE(backdrop.animJanitorMop);
    const SpriteRenderer* mop = backdrop.animJanitorMop->gameObject.GetComponent<SpriteRenderer>();
    ASSERT_NE(mop, nullptr);
    ASSERT_TRUE(mop->GetSprite());
    // The lowest drawn row of the figure, in world units (100 pixels to the unit).
    const Sprite& frame = *mop->GetSprite();
    const float bottomAbovePivot = static_cast<float>(frame.height - frame.offsetY - frame.rect.height) -
                                   frame.pivotY * static_cast<float>(frame.height);
    const float feet = mop->transform.Position().y + bottomAbovePivot / 100.f;
    EXPECT_NEAR(feet, janitor->GetBasePosition().y, 0.04f);
    observer.Cleanup();
}

TEST_F(VisualAdventureObserverTest, ARevivedPartyTakesBackTheFacingsOfItsFormation) {
    HireParty({"thief", "nurse"});
    Adventure& trip = MakeTrip();
    trip.Start();
    ASSERT_TRUE(trip.complete());
    VisualAdventureObserver& observer = ObserveEmptiedTrip(trip);
    for (const auto& member : trip.playerTeam.members) member->direction = 1;
    observer.OnBattleStarted(trip);
    // They retreated facing away, on screen only; the rules keep (and on a revive restore) the formation.
    for (Character* each : observer.PlayerCharacters()) each->direction = -1;
    observer.OnPlayerTeamRevived(trip);
    ASSERT_EQ(observer.PlayerCharacters().size(), 2u);
    for (Character* each : observer.PlayerCharacters()) {
        EXPECT_EQ(each->direction, 1) << "the revived party faces the enemy on screen as in the rules";
        EXPECT_EQ(each->data->direction, 1);
    }
    observer.Cleanup();
}

TEST_F(VisualAdventureObserverTest, ACaughtFishIsNamedOnTheStripAsACookedMealIs) {
    HireParty({"thief"});
    PlayerCharacterData& angler = *file->GetParty().front();
    file->AddItem("239", 1);
    angler.EquipSlot("WEAPON_1", "239");  // the rod brings the skill
    angler.RebuildSkillList(file.get());
    ASSERT_TRUE(angler.HasSkill("FISH"));
    // Nothing stops the battle to explain itself: the player of this file has seen it all.
    for (Flag seen : {Flag::SEEN_SPEED_DOWN, Flag::SEEN_BURN, Flag::SEEN_POISON, Flag::SEEN_STONE, Flag::SEEN_SLEEP,
                      Flag::SEEN_LV_101, Flag::SEEN_ORE, Flag::SEEN_BACK_ATTACK, Flag::SEEN_AMBUSH, Flag::SEEN_ESSENCE,
                      Flag::SEEN_SOUL_ORB, Flag::SEEN_AUTOCOMBAT_TIP, Flag::SEEN_ALT_PATH})
        file->SetFlag(seen, true);
    UIBuilder builder{bundles};
    services.uiBuilder = &builder;
    UISystem& ui = world().Create("UISystem").AddComponent<UISystem>();
    services.uiSystem = &ui;
    const UINotificationSystem& strip = ui.RequestNotificationSystem();

    Adventure& trip = MakeTrip(DungeonId::PRIMAL, 1);  // the tar swamp, where fish bite
    trip.SetInputMode(InputMode::MANUAL);
    VisualAdventureObserver& observer = MakeObserver();
    observer.AttachToAdventure(trip);
    bool asked = false;
    std::string caught, shown;
    auto turn = trip.EInputRequested.Connect([&](Adventure&) { asked = true; });
    auto resolved = trip.ESkillResolved.Connect([&](Adventure& inTrip, const std::vector<SkillResult*>& inResults) {
        if (inResults.empty() || !inResults.front()->skill->Is("FISH") || inTrip.CurFishId().empty()) return;
        caught = FishData::GetFish(inTrip.CurFishId()).GetDescription();
        shown = strip.MidscreenNotificationText();
    });
    trip.Start();
    for (int i = 0; i < 60 * 120 && caught.empty() && !trip.complete(); ++i) {
        if (asked) {
            asked = false;
            if (CharacterData* active = trip.battle().activeCharacter())
                trip.OnCharacterClicked(*active, Skill::GetSkill("FISH"));
        }
        Step();
    }
    ASSERT_FALSE(caught.empty()) << "nothing was caught in the tar swamp";
    EXPECT_EQ(shown, caught);
    observer.Cleanup();
    ui.DestroyNotificationSystem();
    ui.gameObject.Destroy();
    Step();  // both leave the bus while it is still there
    services.uiSystem = nullptr;
    services.uiBuilder = nullptr;
}

TEST_F(VisualAdventureObserverTest, AHeldTripWaitsForEveryChainQueuedBehindTheOneThatHoldsIt) {
    HireParty({"thief"});
    Adventure& trip = MakeTrip();
    trip.Start();  // run alone to its end: a finished trip ignores the observer's resumes
    ASSERT_TRUE(trip.complete());
    UISystem& ui = InstallUI();
    VisualAdventureObserver& observer = MakeObserver();
    observer.AttachToAdventure(trip);
    int resumes = 0;
    auto counting = observer.EResumed.Connect([&] { ++resumes; });
    // The story holds the end of a battle for its words; a second chain is asked for while they show.
    observer.PauseForEndBattleDialogueHook();
    std::vector<std::string> story = {"DIALOG_KEYS_1"}, tip = {"DIALOG_AMBUSH"};
    ui.RequestOkChainWithLocaleIds({}, story);
    ui.RequestOkChainWithLocaleIds({}, tip);
    auto pressOk = [&] {
        Step(2);
        ASSERT_NE(ui.GetActiveDialogBox(), nullptr);
        ui.GetActiveDialogBox()->ForceDefaultChoiceIfPossible();
    };
    pressOk();
    EXPECT_EQ(resumes, 0) << "the battle went on under the chain that waited its turn";
    pressOk();
    EXPECT_EQ(resumes, 1);
    observer.Cleanup();
    for (const char* box : {"UIDialogBox", "UIDialogueBox"})
        if (GameObject* object = world().Find(box)) object->Destroy();
    ui.gameObject.Destroy();
    Step();  // all leave the bus while it is still there
    services.uiSystem = nullptr;
    services.uiBuilder = nullptr;
}

TEST_F(VisualAdventureObserverTest, LowPowerHoldsThirtyFramesWithoutVsyncUntilABattleStartsWithoutIt) {
    HireParty({"thief"});
    Adventure& trip = MakeTrip();
    trip.Start();
    ASSERT_TRUE(trip.complete());
    VisualAdventureObserver& observer = ObserveEmptiedTrip(trip);
    services.app = &app;
    app.SetTargetFrameRate(60);
    std::vector<bool> vsync;
    ObserverServices::applyVsync = [&](bool inVsync) { vsync.push_back(inVsync); };
    struct Case {
        OptionValue lowPower;
        int frameRate;
        std::vector<bool> vsyncSwitches;
    };
    for (const Case& each : {Case{OptionValue::ON, 30, {false}}, Case{OptionValue::ON, 30, {false}},
                             Case{OptionValue::OFF, 60, {false, true}}}) {
        file->SetOption(Option::LOW_POWER_MODE, static_cast<int>(each.lowPower));
        observer.OnBattleStarted(trip);
        EXPECT_EQ(app.TargetFrameRate(), each.frameRate);
        EXPECT_EQ(vsync, each.vsyncSwitches) << "a second battle in low power switches nothing again";
    }
    observer.Cleanup();
    ObserverServices::applyVsync = nullptr;
    services.app = nullptr;
}

// Whoever answers the hooks finds the observer on the event's source, as the story director does, reads
// the trip from it and holds it there until its dialogue is over.
class HookListener : public IGlobalEventListener {
public:
    void ReceiveGlobalEvent(GlobalEventName inEvent, GameObject* inSource,
                            std::span<const std::string> inParams) override {
        if (inEvent != GlobalEvent::END_BATTLE_DIALOGUE_HOOK || held || !inSource) return;
        for (const auto& component : inSource->Components())
            if (auto* found = dynamic_cast<IAdventureDialogueHooks*>(component.get())) hooks = found;
        if (!hooks) return;
        trip = hooks->ObservedAdventure();
        lost = trip && trip->GetTeamForFaction(Faction::PLAYER).AllMembersDefeated();
        heldAt = std::stoll(inParams.front());
        hooks->PauseForEndBattleDialogueHook();
        held = true;
    }
    IAdventureDialogueHooks* hooks = nullptr;
    Adventure* trip = nullptr;
    bool held = false, lost = false;
    std::int64_t heldAt = 0;
};

TEST_F(VisualAdventureObserverTest, TheStoryFindsTheWatchedTripOnAHookAndHoldsItUntilItsDialogueEnds) {
    HireParty({"nectar_junkie"});
    rules->dice.Seed(5);
    Adventure& trip = MakeTrip();
    VisualAdventureObserver& observer = MakeObserver();
    HookListener story;
    bus().AddListener(story);
    observer.AttachToAdventure(trip);
    trip.Start();
    for (int i = 0; i < 60 * 600 && !story.held && !trip.complete(); ++i) Step();
    ASSERT_TRUE(story.held) << "no end of a battle was offered to the story";
    EXPECT_EQ(story.trip, &trip);
    EXPECT_EQ(story.lost, trip.playerTeam.AllMembersDefeated());
    const std::int64_t battle = trip.battleNum;
    EXPECT_EQ(battle, story.heldAt);
    Step(60 * 20);
    EXPECT_EQ(trip.battleNum, battle) << "the trip went on while its dialogue was on screen";
    bus().BroadcastEvent(GlobalEvent::OK_CHAIN_FINISHED, nullptr, {"1"});
    EXPECT_TRUE(StepUntilComplete(trip, 60 * 30));
    EXPECT_TRUE(trip.battleNum > battle || trip.playerTeam.AllMembersDefeated());
    bus().RemoveListener(story);
    observer.Cleanup();
}

// The speaker's portrait stands over the back row's numbers: while a conversation holds the battle the
// party's readouts step aside, a plain message box leaves them be, and the words' end brings them back.
// Whether the party fights by itself or is led, and whether the words end or the trip is torn down in the
// middle of them: a readout hidden once is never shown again by a later trip's end of words.
TEST_F(VisualAdventureObserverTest, ThePartysReadoutsStepAsideWhileSomeoneSpeaks) {
    struct Case {
        InputMode mode;
        bool tornDownMidWords;
    };
    HireParty({"nectar_junkie", "thief"});
    for (const Case& each : {Case{InputMode::AUTO, false}, Case{InputMode::MANUAL, false}, Case{InputMode::AUTO, true},
                             Case{InputMode::MANUAL, true}}) {
        SCOPED_TRACE(std::string(each.mode == InputMode::AUTO ? "auto" : "manual") +
                     (each.tornDownMidWords ? ", torn down mid-words" : ""));
        rules->dice.Seed(5);
        Adventure& trip = MakeTrip();
        trip.SetInputMode(each.mode);
        UISystem& ui = InstallUI();
        VisualAdventureObserver& observer = MakeObserver();
        // Fighting by itself the party is held by the story at a battle's end; led, it waits for orders.
        HookListener story;
        bus().AddListener(story);
        observer.AttachToAdventure(trip);
        trip.Start();
        for (int i = 0; i < 60 * 600 && !story.held && !trip.complete(); ++i) {
            Step();
            if (each.mode == InputMode::MANUAL && i > 60 * 5) break;
        }
        bus().RemoveListener(story);
        if (each.mode == InputMode::AUTO) {
            ASSERT_TRUE(story.held);
        }
        std::vector<GameObject*> readouts;
        for (Character* member : observer.PlayerCharacters())
            if (member->statContainer && member->statContainer->gameObject.ActiveSelf())
                readouts.push_back(&member->statContainer->gameObject);
        ASSERT_GE(readouts.size(), 2u) << "too few on screen show numbers to hide";
        // One readout the battle itself has put away stays away after the words.
        GameObject* putAway = readouts.back();
        readouts.pop_back();
        putAway->SetActive(false);
        auto shown = [&] { return std::ranges::count_if(readouts, [](GameObject* one) { return one->ActiveSelf(); }); };
        std::vector<std::string> tip = {"DIALOG_AMBUSH"};
        ui.RequestOkChainWithLocaleIds({}, tip);
        Step(2);
        EXPECT_EQ(shown(), std::ssize(readouts)) << "a message box in the middle hid the numbers";
        ui.GetActiveDialogBox()->ForceDefaultChoiceIfPossible();
        ui.RequestDialogueChain(DialogueLocation::MOUNTAIN, false, {},
                                {"primal_boss_1|DIALOG_AMBUSH", "janitor|DIALOG_AMBUSH"});
        Step(2);
        ASSERT_NE(ui.GetActiveDialogueBox(), nullptr);
        EXPECT_EQ(shown(), 0);
        EXPECT_EQ(ObserverTestAccess::ReadoutsHiddenForDialogue(observer), readouts.size());
        if (each.tornDownMidWords) {
            observer.Cleanup();
            EXPECT_EQ(ObserverTestAccess::ReadoutsHiddenForDialogue(observer), 0u) << "the torn-down trip's are kept";
            // The next trip's party comes from the same pool; its readout put away stays away when the
            // old words end.
            Adventure& next = MakeTrip();
            next.SetInputMode(each.mode);
            observer.AttachToAdventure(next);
            next.Start();
            Step(2);
            ASSERT_FALSE(observer.PlayerCharacters().empty());
            Character& first = *observer.PlayerCharacters().front();
            ASSERT_NE(first.statContainer, nullptr);
            first.statContainer->gameObject.SetActive(false);
            for (int line = 0; line < 2 && ui.GetActiveDialogueBox(); ++line) {
                ui.GetActiveDialogueBox()->ForceOkIfPossible();
                Step(2);
            }
            EXPECT_FALSE(first.statContainer->gameObject.ActiveSelf()) << "old words brought back a new readout";
        } else {
            for (int line = 0; line < 2; ++line) {
                Step(2);
                ASSERT_NE(ui.GetActiveDialogueBox(), nullptr);
                EXPECT_EQ(shown(), 0) << "line " << line;
                ui.GetActiveDialogueBox()->ForceOkIfPossible();
            }
            EXPECT_EQ(shown(), std::ssize(readouts)) << "the numbers stayed away after the last word";
            EXPECT_FALSE(putAway->ActiveSelf()) << "the words' end brought back a readout they had not hidden";
            EXPECT_EQ(ObserverTestAccess::ReadoutsHiddenForDialogue(observer), 0u);
        }
        RemoveUI(observer, ui);
    }
}

// The party on the stage may be made anew while someone speaks, by a trip's start or by the team's revive:
// the old figures' hidden readouts are forgotten there and then, the new party shows its numbers, and the
// words' end leaves alone a readout the new party has put away itself.
TEST_F(VisualAdventureObserverTest, APartyMadeAnewWhileSomeoneSpeaksKeepsNoneOfTheOldHiddenReadouts) {
    struct Case {
        const char* name;
        void (VisualAdventureObserver::*remake)(Adventure&);
    };
    HireParty({"thief", "nurse"});
    Adventure& trip = MakeTrip();
    trip.Start();
    ASSERT_TRUE(trip.complete());
    for (const Case& each : {Case{"a trip's start", &VisualAdventureObserver::OnAdventureStarted},
                             Case{"the team's revive", &VisualAdventureObserver::OnPlayerTeamRevived}}) {
        SCOPED_TRACE(each.name);
        UISystem& ui = InstallUI();
        VisualAdventureObserver& observer = ObserveEmptiedTrip(trip);
        bus().AddListener(observer);
        observer.OnBattleStarted(trip);
        ASSERT_EQ(observer.PlayerCharacters().size(), 2u);
        ui.RequestDialogueChain(DialogueLocation::MOUNTAIN, false, {}, {"janitor|DIALOG_AMBUSH"});
        Step(2);
        ASSERT_NE(ui.GetActiveDialogueBox(), nullptr);
        ASSERT_EQ(ObserverTestAccess::ReadoutsHiddenForDialogue(observer), 2u);
        (observer.*each.remake)(trip);
        EXPECT_EQ(ObserverTestAccess::ReadoutsHiddenForDialogue(observer), 0u) << "the old figures' are still kept";
        ASSERT_EQ(observer.PlayerCharacters().size(), 2u);
        for (Character* member : observer.PlayerCharacters()) {
            ASSERT_NE(member->statContainer, nullptr);
            EXPECT_TRUE(member->statContainer->gameObject.ActiveSelf()) << "the new party shows no numbers";
        }
        GameObject& putAway = observer.PlayerCharacters().front()->statContainer->gameObject;
        putAway.SetActive(false);
        ui.GetActiveDialogueBox()->ForceOkIfPossible();
        Step(2);
        EXPECT_EQ(ui.GetActiveDialogueBox(), nullptr);
        EXPECT_FALSE(putAway.ActiveSelf()) << "the old words brought back a new readout";
        EXPECT_TRUE(observer.PlayerCharacters().back()->statContainer->gameObject.ActiveSelf());
        bus().RemoveListener(observer);
        RemoveUI(observer, ui);
    }
}

// The chef's count of ingredients is measured against the figures once all of them stand in their
// places, not while a neighbour still stands where the last battle left him.
TEST_F(VisualAdventureObserverTest, TheChefsCountIsMeasuredOnceThePartyStandsInPlace) {
    HireParty({"chef", "thief"});
    Adventure& trip = MakeTrip();
    VisualAdventureObserver& observer = MakeObserver();
    observer.AttachToAdventure(trip);
    trip.Start();
    Step(2);
    const auto fonts = CharacterAssetFolder() / "fonts";
    ASSERT_TRUE(std::filesystem::exists(fonts / "latin.json"));
    services.fonts.mainFont = Font::LoadWithOutline(fonts, "latin");
    Character* chef = nullptr;
    Character* neighbour = nullptr;
    for (Character* member : observer.PlayerCharacters()) {
        ASSERT_NE(member->statContainer, nullptr);
        for (TextMesh* label : {member->statContainer->txtHp, member->statContainer->txtMp})
            label->SetFont(services.fonts.mainFont);
        (HasClassTrait(*member->data, ClassTrait::COOKS_FOR_PARTY) ? chef : neighbour) = member;
    }
    ASSERT_TRUE(chef && neighbour);
    ASSERT_EQ(observer.PlayerCharacters().front(), chef) << "the chef is placed before his neighbour";
    // The neighbour left standing right in front of the chef's count.
    const glm::vec3 count = chef->statContainer->txtMp->transform.Position();
    neighbour->transform.SetPosition(glm::vec2(count.x + 0.05f, count.y - 0.3f));
    ObserverTestAccess::SyncPlayerTeamToSpawnPositions(observer);
    EXPECT_EQ(chef->statContainer->txtMp->FontSize(), StatContainer::TEXT_SIZE);
    observer.Cleanup();
}

// A hostile hit kicks grit from the target's feet: ten black specks, each smaller than the particle art,
// bouncing on the floor the target stands on, in front of it, and gone within the second.
TEST_F(VisualAdventureObserverTest, AHostileHitKicksUpSpecksOfGritFromTheTargetsFeet) {
    HireParty({"thief"});
    Adventure& trip = MakeTrip();
    trip.Start();
    ASSERT_TRUE(trip.complete());
    VisualAdventureObserver& observer = MakeObserver();
    ObserverTestAccess::Observe(observer, trip);
    auto rat = Enemy("rat");
    rat->SetCurFaction(Faction::ENEMY);
    Character& shown = Request(*rat);
    shown.transform.SetPosition(glm::vec2(1.f, -0.5f));
    ObserverTestAccess::All(observer).push_back(&shown);
    SkillResult hit;
    hit.skill = &Skill::GetSkill("STRIKE");
    hit.target = rat.get();
    hit.skillAttemptedToInflictDamage = true;
    hit.statChanges.Set("hp", -5);
    const float savedCanvas = GameContext::canvasScaleFactor;
    for (const float canvas : {2.f, 3.f, 5.f}) {
        GameContext::canvasScaleFactor = canvas;
        fx->ClearFX();
        ObserverTestAccess::ShowResult(observer, hit);
        std::vector<SpriteFX*> grit;
        for (const auto& each : fx->spriteFXPool.GetPool())
            if (each->IsActiveInPool() && each->id == "particle") grit.push_back(each.get());
        ASSERT_EQ(grit.size(), 10u);
        const glm::vec2 feet = shown.GetBasePosition();
        for (SpriteFX* speck : grit) {
            const float scale = speck->transform.LocalScale().x;
            EXPECT_LT(scale, 1.f) << "a speck, not a pellet the size of the art, canvas " << canvas;
            EXPECT_NEAR(scale * canvas, std::round(scale * canvas), 1e-4f)
                << "each pixel covers whole screen pixels, canvas " << canvas;
            EXPECT_EQ(speck->spriteRenderer->GetColor(), (Color{0.f, 0.f, 0.f, 1.f}));
            EXPECT_NEAR(speck->floorY, feet.y, 1e-4f);
            EXPECT_EQ(speck->GetOrderInLayer(), shown.GetOrderInLayer() + 1);
        }
        Step(61);
        for (SpriteFX* speck : grit) EXPECT_FALSE(speck->IsActiveInPool());
    }
    GameContext::canvasScaleFactor = savedCanvas;
    ObserverTestAccess::All(observer).clear();
    Recycle(shown);
    observer.Cleanup();
}

}  // namespace
}  // namespace brim::test
