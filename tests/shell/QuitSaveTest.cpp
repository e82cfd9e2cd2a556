// Quitting writes the save data however the game ends (the window closed, the exit button, a termination
// signal): at the title, and in town whatever stands on screen, with a quest card waiting sealed first;
// the opening's scripted town and the passage between dimensions keep nothing of their own. Each case
// plays the real game with no display: a marker (the music volume) is moved just before the game ends
// and looked for on disk afterwards.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/events/GlobalEventQueue.h"
#include "core/ids/Flag.h"
#include "core/ids/GameStat.h"
#include "core/ids/GlobalEvent.h"
#include "core/ids/ItemId.h"
#include "core/ids/ModuleId.h"
#include "core/ids/NPCDialogueId.h"
#include "engine/app/App.h"
#include "engine/canvas/Button.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/window/Window.h"
#include "menus/ScriptMenus.h"
#include "menus/classes/UIMenuCustomizeClass.h"
#include "menus/quests/UIMenuGiveQuest.h"
#include "menus/relics/UIMenuChooseRelic.h"
#include "menus/title/UIMenuTitle.h"
#include "model/characters/ClassData.h"
#include "model/characters/PlayerCharacterData.h"
#include "model/cosmetics/CosmeticItem.h"
#include "persistence/save/QuickStart.h"
#include "persistence/save/SaveFile.h"
#include "persistence/save/SaveManager.h"
#include "progression/purchases/PurchaseTransaction.h"
#include "progression/story/StorySegment.h"
#include "shell/GameHost.h"
#include "shell/GameHostFixture.h"
#include "shell/Main.h"
#include "shell/modules/ModuleLoader.h"
#include "story/QuestAndAchievementManager.h"
#include "story/StoryManager.h"
#include "ui/dialogs/UIDialogBox.h"
#include "ui/dialogs/UIDialogueBox.h"
#include "ui/input/GameInputModule.h"
#include "ui/system/UISystem.h"

namespace brim::test {
namespace {

constexpr int MARKER = 37;  // a music volume no new save data holds

enum class WayOut { WINDOW_CLOSED, EXIT_BUTTON, TERMINATION_SIGNAL };

const char* Name(WayOut inWay) {
    switch (inWay) {
        case WayOut::WINDOW_CLOSED:
            return "the window closed";
        case WayOut::EXIT_BUTTON:
            return "the exit button";
        case WayOut::TERMINATION_SIGNAL:
            return "a termination signal";
    }
    return "";
}

void OnTerminate(int) { GameHost::RequestTermination(); }

class QuitSaveTest : public GameHostFixture {
public:
    QuitSaveTest() : GameHostFixture("brimhold-quit") {}

    // A file of the first dimension, in its town with nothing on screen.
    void EnterTown() {
        Boot();
        SaveManager& saves = Saves();
        std::shared_ptr<SaveFile> file = saves.GetFile(1);
        SetDimensionInFile(*file, 1, 0, 0.0);
        saves.LoadFileForPlay(file);
        host->GetMain().GetModuleLoader().LoadModule(ModuleId::TOWN, LoadScreen::NONE, false);
        ASSERT_TRUE(StepUntil([&] { return AtRestIn(ModuleId::TOWN); }, 20.f)) << "the town never came";
        Seconds(1.f);
        ASSERT_TRUE(host->GetMain().QuitWouldSave()) << "the town should be at rest";
    }

    UISystem& UI() { return *GameServices::Get().uiSystem; }

    // The game ends the given way, with the marker moved just before.
    void Leave(WayOut inWay) {
        Saves().SetGlobalMusicVolume(MARKER);
        switch (inWay) {
            case WayOut::WINDOW_CLOSED: {
                SDL_Event event{};
                event.type = SDL_WINDOWEVENT;
                event.window.event = SDL_WINDOWEVENT_CLOSE;
                event.window.windowID = SDL_GetWindowID(host->GetWindow().Native());
                SDL_PushEvent(&event);
                host->Run();
                break;
            }
            case WayOut::EXIT_BUTTON:
                // What the title's exit button does once its question is answered yes.
                ASSERT_TRUE(UIMenuTitle::quitApplication);
                UIMenuTitle::quitApplication();
                host->Run();
                break;
            case WayOut::TERMINATION_SIGNAL: {
                auto before = std::signal(SIGTERM, OnTerminate);
                std::raise(SIGTERM);
                std::signal(SIGTERM, before);
                host->Run();
                break;
            }
        }
        EXPECT_TRUE(host->GetApp().Quitting()) << Name(inWay);
        host.reset();
    }

    // What the disk holds now.
    std::unique_ptr<SaveManager> OnDisk() {
        auto reader = std::make_unique<SaveManager>(folder);
        reader->LoadGameData();
        return reader;
    }
    bool MarkerStored() { return OnDisk()->GetGlobalMusicVolume() == MARKER; }
};

TEST_F(QuitSaveTest, EveryWayOutAtTheTitleSaves) {
    for (WayOut way : {WayOut::WINDOW_CLOSED, WayOut::EXIT_BUTTON, WayOut::TERMINATION_SIGNAL}) {
        Boot();
        Leave(way);
        EXPECT_TRUE(MarkerStored()) << Name(way);
        std::filesystem::remove_all(folder);
    }
}

TEST_F(QuitSaveTest, ClosingOrTerminatingInTownAtRestKeepsTheTownsProgress) {
    for (WayOut way : {WayOut::WINDOW_CLOSED, WayOut::TERMINATION_SIGNAL}) {
        EnterTown();
        Saves().GetCurrentFile()->AddGold(BigInteger(std::int64_t{4321}));
        const BigInteger gold = Saves().GetCurrentFile()->GetGold();
        Leave(way);
        EXPECT_TRUE(MarkerStored()) << Name(way);
        EXPECT_EQ(OnDisk()->GetFile(1)->GetGold(), gold) << Name(way);
        std::filesystem::remove_all(folder);
    }
}

// In town the exit button leads back to the title, saving on the way; quitting there then saves again.
TEST_F(QuitSaveTest, TheTownsExitButtonSavesAndReturnsToTheTitle) {
    EnterTown();
    host->GetMain().HandleBackKey();  // the back key opens the options at rest
    Seconds(0.6f);
    GameObject* exit = host->GetApp().GetWorld().Find("Btn Exit");
    ASSERT_NE(exit, nullptr);
    // The running game holds the data folder, so the writing is seen by the file's time.
    const std::filesystem::path save = Saves().GetSavePath();
    const auto before = std::filesystem::last_write_time(save);
    exit->GetComponent<Button>()->Press();
    Seconds(0.6f);
    UI().DialogBox().PressYes();
    EXPECT_GT(std::filesystem::last_write_time(save), before);
    ASSERT_TRUE(StepUntil([&] { return AtRestIn(ModuleId::TITLE_SCREEN); }, 15.f));
    Leave(WayOut::EXIT_BUTTON);
    EXPECT_TRUE(MarkerStored());
}

// What the rules have committed is kept however the game ends, whatever stands on screen: the forge's
// upgrade is bought and paid for, then a story sequence, a question, a speech, the tutorial's hold, a
// quest card or a relic choice is left open as the game ends.
TEST_F(QuitSaveTest, WhatIsPaidForIsKeptWithADialogOpen) {
    struct Case {
        const char* what;
        std::function<void(QuitSaveTest&)> set;
    };
    const Case cases[] = {
        {"a story sequence running",
         [](QuitSaveTest& t) {
             t.UI().RequestChain(UIChain::OK_DIALOG, nullptr, {"INTRO_DIALOG_1", "INTRO_DIALOG_2"});
         }},
        {"a question open", [](QuitSaveTest& t) { t.UI().RequestYesNoDialogWithLocaleId("EXIT_TO_TITLE", [] {}); }},
        {"the blacksmith speaking", [](QuitSaveTest&) { GameServices::Get().storyManager->DisplayDialogueById(14); }},
        {"the tutorial holding the pointer",
         [](QuitSaveTest&) { GameServices::Get().customInputModule->RestrictToNames({"Btn Tavern"}); }},
        {"a quest card waiting to be sealed",
         [](QuitSaveTest& t) {
             SaveFile& file = *t.Saves().GetCurrentFile();
             std::int32_t id = 1;
             while (file.HasQuest(id)) ++id;
             GameServices::Get().questAndAchievementManager->GiveQuest(id);
         }},
        {"a relic waiting to be chosen",
         [](QuitSaveTest&) { OpenMenuForScript("UIMenuChooseRelic", std::vector<std::string>{}); }},
    };
    const WayOut ways[] = {WayOut::WINDOW_CLOSED, WayOut::TERMINATION_SIGNAL};
    int n = 0;
    for (const Case& each : cases) {
        const WayOut way = ways[n++ % 2];
        EnterTown();
        SaveFile& file = *Saves().GetCurrentFile();
        file.AddGold(BigInteger(std::int64_t{1'000'000'000}));
        file.AddItem(ItemId::STEEL, 2);
        ASSERT_FALSE(CheckPurchase(file, "FORGE_2", PaidWith::GOLD)) << each.what;
        MakePurchase(file, "FORGE_2", PaidWith::GOLD);
        const BigInteger gold = file.GetGold();
        each.set(*this);
        Seconds(0.5f);
        ASSERT_TRUE(UI().ChainIsRunning() || UI().GetActiveDialogBox() || UI().GetActiveDialogueBox() ||
                    GameServices::Get().customInputModule->PointerHitsAreRestricted() ||
                    UI().GetActiveMenu<UIMenuGiveQuest>() || UI().GetActiveMenu<UIMenuChooseRelic>())
            << each.what;
        Leave(way);
        EXPECT_TRUE(MarkerStored()) << each.what << ", " << Name(way);
        std::shared_ptr<SaveFile> stored = OnDisk()->GetFile(1);
        EXPECT_TRUE(stored->HasPurchase("FORGE_2")) << each.what << ", " << Name(way);
        EXPECT_EQ(stored->GetGold().ToString(), gold.ToString()) << each.what << ", " << Name(way);
        std::filesystem::remove_all(folder);
    }
}

// A quest card left unsealed is sealed as the game ends, and the story's answer to the seal is kept with
// the file: the tavern owner's first equipment, handed over once his quest is accepted.
TEST_F(QuitSaveTest, AQuestCardLeftWaitingIsSealedAndWhatTheSealGivesIsKept) {
    constexpr std::int32_t FIRST_EQUIPMENT_QUEST = 3;
    EnterTown();
    SaveFile& file = *Saves().GetCurrentFile();
    if (file.HasQuest(FIRST_EQUIPMENT_QUEST)) file.RemoveQuest(FIRST_EQUIPMENT_QUEST);
    file.curStorySegment = StorySegment::FIRST_EQUIPMENT;
    const BigInteger bottles = file.GetNumItemOwned("1");
    GameServices::Get().questAndAchievementManager->GiveQuest(FIRST_EQUIPMENT_QUEST);
    Seconds(0.5f);
    ASSERT_TRUE(UI().GetActiveMenu<UIMenuGiveQuest>());
    Leave(WayOut::WINDOW_CLOSED);
    ASSERT_TRUE(MarkerStored());
    std::shared_ptr<SaveFile> stored = OnDisk()->GetFile(1);
    EXPECT_TRUE(stored->HasQuest(FIRST_EQUIPMENT_QUEST));
    EXPECT_EQ(stored->GetNumItemOwned("1").ToString(), (bottles + BigInteger(std::int64_t{1})).ToString())
        << "the bottle the seal hands over";
}

// The town's first visit is kept whatever stands on screen, and goes on from the file: a game ended over
// the greeting hears it again, and is handed the first quest by it.
TEST_F(QuitSaveTest, AFirstVisitEndedOverItsGreetingIsGreetedAgain) {
    auto enterAfterTheOpening = [&](bool inFresh) {
        Boot();
        SaveManager& saves = Saves();
        std::shared_ptr<SaveFile> file = saves.GetFile(1);
        if (inFresh) {
            file->StartFresh();
            file->SetFlag(Flag::SEEN_INTRO_CUTSCENE, true);
            file->AugmentGameStat(GameStat::DUNGEON_TRIPS, 1);
        }
        saves.LoadFileForPlay(file);
        host->GetMain().GetModuleLoader().LoadModule(ModuleId::TOWN, LoadScreen::NONE, false);
        return StepUntil([&] { return AtRestIn(ModuleId::TOWN) && UI().ChainIsRunning(); }, 20.f);
    };
    ASSERT_TRUE(enterAfterTheOpening(true)) << "no greeting";
    Leave(WayOut::WINDOW_CLOSED);
    ASSERT_TRUE(MarkerStored()) << "the first visit's greeting";
    EXPECT_FALSE(OnDisk()->GetFile(1)->HasQuest(1));

    ASSERT_TRUE(enterAfterTheOpening(false)) << "no greeting the second time";
    EXPECT_EQ(Saves().GetCurrentFile()->GetGameStat(GameStat::TIMES_ENTERED_TOWN), 2);
    EXPECT_TRUE(StepUntil(
        [&] {
            if (UIDialogBox* words = UI().GetActiveDialogBox()) words->ForceDefaultChoiceIfPossible();
            return UI().GetActiveMenu<UIMenuGiveQuest>() != nullptr;
        },
        10.f))
        << "the greeting hands over the first quest";
    EXPECT_TRUE(Saves().GetCurrentFile()->HasQuest(1));
}

// The passage between dimensions keeps nothing of its own, but the town's progress survives a game
// ended in it: the forge's upgrade bought in town, then the relic choice left open in the passage.
TEST_F(QuitSaveTest, WhatTheTownCommittedIsKeptWhenTheGameEndsInThePassage) {
    EnterTown();
    SaveFile& file = *Saves().GetCurrentFile();
    file.AddGold(BigInteger(std::int64_t{1'000'000'000}));
    file.AddItem(ItemId::STEEL, 2);
    MakePurchase(file, "FORGE_2", PaidWith::GOLD);
    const BigInteger gold = file.GetGold();
    host->GetMain().GetModuleLoader().LoadModule(ModuleId::INTERDIMENSIONAL_AREA, LoadScreen::NONE, false);
    ASSERT_TRUE(StepUntil([&] { return AtRestIn(ModuleId::INTERDIMENSIONAL_AREA); }, 20.f));
    // The guide speaks, and the relics are offered once his words are done.
    ASSERT_TRUE(StepUntil([&] { return UI().GetActiveDialogueBox() != nullptr; }, 15.f)) << "the guide never spoke";
    ASSERT_TRUE(StepUntil(
        [&] {
            if (UIDialogueBox* words = UI().GetActiveDialogueBox()) words->ForceOkIfPossible();
            return UI().GetActiveMenu<UIMenuChooseRelic>() != nullptr;
        },
        30.f))
        << "no relic was offered";
    Leave(WayOut::TERMINATION_SIGNAL);
    std::shared_ptr<SaveFile> stored = OnDisk()->GetFile(1);
    EXPECT_TRUE(stored->HasPurchase("FORGE_2"));
    EXPECT_EQ(stored->GetGold().ToString(), gold.ToString());
    EXPECT_EQ(stored->GetCurDimension(), 1) << "the passage itself is walked again";
}

// A trip keeps nothing of its own until its results are left, but the town's work done before it is
// kept however far out of town the game ends: in the switch, on the load screen, on the first floor.
// The party comes back whole, the trip never made.
TEST_F(QuitSaveTest, WhatTheTownCommittedIsKeptWhenTheGameEndsOnATrip) {
    struct Moment {
        const char* what;
        std::function<bool(QuitSaveTest&)> reached;
    };
    const Moment moments[] = {
        {"leaving town", [](QuitSaveTest& t) { return t.host->GetMain().GetModuleLoader().IsSwitching(); }},
        {"on the load screen", [](QuitSaveTest& t) { return t.AtRestIn(ModuleId::DUNGEON_LOADER); }},
        {"on the first floor", [](QuitSaveTest& t) { return t.AtRestIn(ModuleId::DUNGEON); }},
    };
    for (const Moment& each : moments) {
        EnterTown();
        SaveFile& file = *Saves().GetCurrentFile();
        file.AddGold(BigInteger(std::int64_t{1'000'000'000}));
        file.AddItem(ItemId::STEEL, 2);
        MakePurchase(file, "FORGE_2", PaidWith::GOLD);
        if (file.GetPartySize() == 0)
            file.AddPartyMember(std::dynamic_pointer_cast<PlayerCharacterData>(
                PlayerCharacterData::GetPlayerData("nectar_junkie").GetCopy()));
        const std::int32_t party = file.GetPartySize();
        const auto trips = file.GetGameStat(GameStat::DUNGEON_TRIPS);
        const BigInteger gold = file.GetGold();
        GlobalEventQueue& bus = *GameServices::Get().globalEventQueue;
        bus.BroadcastEvent(GlobalEvent::TOWN_REQUEST, nullptr, {std::string("enter_dungeon")});
        if (!host->GetMain().GetModuleLoader().IsSwitching())  // the wizard's warp asks where first
            bus.BroadcastEvent(GlobalEvent::TOWN_REQUEST, nullptr, {std::string("warp_into_dungeon")});
        ASSERT_TRUE(StepUntil([&] { return each.reached(*this); }, 40.f)) << each.what;
        Leave(WayOut::TERMINATION_SIGNAL);
        std::shared_ptr<SaveFile> stored = OnDisk()->GetFile(1);
        EXPECT_TRUE(stored->HasPurchase("FORGE_2")) << each.what;
        EXPECT_EQ(stored->GetGold().ToString(), gold.ToString()) << each.what;
        EXPECT_EQ(stored->GetPartySize(), party) << each.what;
        EXPECT_EQ(stored->GetGameStat(GameStat::DUNGEON_TRIPS), trips) << each.what;
        std::filesystem::remove_all(folder);
    }
}

// The wizard's words that mend the portal count as heard once they end; a game ended while the gem is
// still on its way keeps a portal that opens.
TEST_F(QuitSaveTest, AGameEndedDuringThePortalRepairKeepsThePortalOpen) {
    EnterTown();
    ASSERT_FALSE(Saves().GetCurrentFile()->FlagIsSet(Flag::PORTAL_IS_ACTIVE));
    GameServices::Get().globalEventQueue->BroadcastEvent(
        GlobalEvent::NPC_DIALOGUE_FINISHED, nullptr,
        {std::to_string(static_cast<int>(NPCDialogueId::WIZARD_END_D1))});  // as the story raises it
    Seconds(0.5f);  // the town turns to the portal and the first gem sets out
    Leave(WayOut::WINDOW_CLOSED);
    ASSERT_TRUE(MarkerStored());
    EXPECT_TRUE(OnDisk()->GetFile(1)->FlagIsSet(Flag::PORTAL_IS_ACTIVE));
}

TEST_F(QuitSaveTest, NothingIsStoredMidIntro) {
    Boot();
    SaveManager& saves = Saves();
    saves.LoadFileForPlay(saves.GetFile(1));
    host->GetMain().GetModuleLoader().LoadModule(ModuleId::TOWN_INTRO, LoadScreen::NONE, false);
    ASSERT_TRUE(StepUntil([&] { return AtRestIn(ModuleId::TOWN_INTRO); }, 20.f));
    Leave(WayOut::TERMINATION_SIGNAL);
    EXPECT_FALSE(MarkerStored());
}

// A piece of hair tried on but not earned is taken off before the file is written; the rest of the
// town's progress is kept.
TEST_F(QuitSaveTest, ALookTriedOnIsTakenOffBeforeSaving) {
    EnterTown();
    SaveFile& file = *Saves().GetCurrentFile();
    ASSERT_FALSE(file.GetAllClassData().empty());
    const std::string id = file.GetAllClassData().front()->characterId();
    const std::int32_t worn = file.GetClassData(id)->hair;
    OpenMenuForScript("UIMenuCustomizeClass", std::vector<std::string>{id});
    Seconds(1.f);
    auto* wardrobe = UI().GetActiveMenu<UIMenuCustomizeClass>();
    ASSERT_NE(wardrobe, nullptr);
    wardrobe->ClickBtnHair();
    Seconds(1.f);
    const CosmeticItem* unpaid = nullptr;
    for (const CosmeticItem* each : wardrobe->curItemList())
        if (!each->UnlockConditionSatisfiedBySaveFile(file) && each->unlockCondition() != CosmeticItem::PURCHASE)
            unpaid = each;  // one a later dimension unlocks: tried on, it shows no price
    ASSERT_NE(unpaid, nullptr);
    wardrobe->SetFeaturedItem(*unpaid);
    ASSERT_EQ(file.GetClassData(id)->hair, unpaid->id());
    Leave(WayOut::WINDOW_CLOSED);
    ASSERT_TRUE(MarkerStored()) << "the rest of the town is kept";
    EXPECT_EQ(OnDisk()->GetFile(1)->GetClassData(id)->hair, worn);
}

}  // namespace
}  // namespace brim::test
