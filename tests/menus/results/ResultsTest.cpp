// The trip's results, its log and the class fanfare, over a trip made by the rules.

#include <algorithm>
#include <cmath>
#include <string>

#include "adventure/adventure/Adventure.h"
#include "adventure/trip/LogMessage.h"
#include "core/util/NumberFormat.h"
#include "engine/assets/Sprite.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "hud/HudFixture.h"
#include "hud/hud/UIHUD.h"
#include "menus/results/UILogMessage.h"
#include "menus/results/UIMenuAdventureLog.h"
#include "menus/results/UIMenuAdventureResults.h"
#include "menus/results/UIMenuClassLevelUp.h"
#include "model/characters/ClassData.h"
#include "model/characters/PlayerCharacterData.h"
#include "presentation/observer/VisualAdventureObserver.h"
#include "ui/GamePools.h"
#include "ui/SteppedBack.h"
#include "ui/WorldBox.h"
#include "ui/modules/IModuleLoader.h"
#include "ui/widgets/UIIconLoot.h"
#include "ui/widgets/UIPanelCurrencyDisplay.h"

namespace brim::test {
namespace {

class NotingLoader : public IModuleLoader {
public:
    void LoadModule(std::string_view inModuleId, LoadScreen, bool inFlushBundles) override {
        requests.emplace_back(inModuleId);
        flushes.push_back(inFlushBundles);
    }
    std::string_view CurModuleId() const override { return "DUNGEON"; }
    bool IsSwitching() const override { return false; }
    std::vector<std::string> requests;
    std::vector<bool> flushes;
};

class ResultsTest : public HudFixture {
protected:
    ResultsTest() {
        pools.poolUILootIcons = CreateLootIconPool(world);
        services.pools = &pools;
        services.moduleLoader = &loader;
        Hire({"nectar_junkie"});
        Trip();
    }
    ~ResultsTest() override {
        uiSystem->DestroyAllMenus();
        app.Step();
    }
    void FindItems(int inKinds) {
        for (int id = 1; id <= inKinds; ++id) adventure->AddLoot(Loot(LootType::ITEM, std::to_string(id), 1));
    }
    UIMenuAdventureResults& Results() {
        auto& menu = uiSystem->RequestMenu<UIMenuAdventureResults>();
        menu.DisplayForAdventure(*adventure);
        Steps(2);
        return menu;
    }
    // Played to its end by the rules alone: an unarmed junkie does not get far.
    void EndTrip() {
        adventure->SetInputMode(InputMode::AUTO);
        adventure->Start();
        ASSERT_TRUE(adventure->complete());
    }

    GamePools pools;
    NotingLoader loader;
};

TEST_F(ResultsTest, TheBestFindStandsApartAndTenItemsMakeAPage) {
    struct Case {
        int kinds;
        std::size_t onFirstPage;
        int pages;
    };
    for (const Case& c : {Case{0, 0, 1}, Case{11, 10, 1}, Case{12, 10, 2}}) {
        adventure.reset();
        Trip();
        FindItems(c.kinds);
        UIMenuAdventureResults& menu = Results();
        EXPECT_EQ(menu.listBoxBestFind() != nullptr, c.kinds > 0) << c.kinds << " kinds";
        // An empty bag says so where the finds would stand.
        EXPECT_EQ(menu.txtNoItems().GetText(), c.kinds > 0 ? "" : locale.Get("NO_ITEMS_FOUND")) << c.kinds << " kinds";
        EXPECT_EQ(menu.listBoxes().size(), c.onFirstPage) << c.kinds << " kinds";
        EXPECT_EQ(menu.pageCount(), c.pages);
        EXPECT_EQ(menu.btnPageRight().gameObject.ActiveSelf(), c.pages > 1);
        if (c.pages > 1) {
            EXPECT_EQ(menu.txtPageInfo().GetText(), locale.Get("PAGE") + " 1/2");
            menu.ClickBtnPageRight();
            EXPECT_EQ(menu.listBoxes().size(), 1u);
            menu.ClickBtnPageRight();
            EXPECT_EQ(menu.currentPage(), 1) << "right from the last page wraps to the first";
            menu.ClickBtnPageLeft();
            EXPECT_EQ(menu.currentPage(), 2);
        }
        menu.Withdraw();
        Steps(1);
    }
}

TEST_F(ResultsTest, GnomeEssenceIsShownApart) {
    adventure->AddLoot(Loot(LootType::CURRENCY, "ESSENCE", 1500));
    UIMenuAdventureResults& menu = Results();
    auto shortForm = [this](int inAmount) { return FormatBigInt(BigInteger(inAmount), locale, true, 5); };
    EXPECT_EQ(menu.txtEssence().GetText(), shortForm(1500)) << "no bracket without gnomes";
    const_cast<BigInteger&>(adventure->stats().essenceFromGnomes) = 500;
    menu.UpdateEssence();
    EXPECT_EQ(menu.txtEssence().GetText(), shortForm(1000) + " (+" + shortForm(500) + ")");
}

TEST_F(ResultsTest, APaidTripShowsNoClockAndReturnsToItsMenuNotTheTown) {
    const int before = file->adventuresUntilShowAd;
    EndTrip();
    adventure->isUsingBattleCredits = true;
    UIMenuAdventureResults& menu = Results();
    EXPECT_EQ(menu.txtElapsedTime().GetText(), "--");
    Seconds(3.5f);
    ASSERT_TRUE(menu.presentationEnded());
    ASSERT_TRUE(menu.btnExit().sceneObject->ActiveSelf());
    menu.ClickBtnExit();
    EXPECT_TRUE(loader.requests.empty());
    EXPECT_EQ(file->adventuresUntilShowAd, before);
}

TEST_F(ResultsTest, TheTallyWaitsForEachClassFanfareInTurn) {
    Hire({"nurse"});
    adventure.reset();
    Trip();
    EndTrip();
    adventure->classesThatLeveledUp = {"nurse", "nectar_junkie"};
    UIMenuAdventureResults& menu = Results();
    ASSERT_NE(uiSystem->GetActiveMenu<UIMenuClassLevelUp>(), nullptr);
    // The card stands over the top of the page: the title never peeks out above it.
    EXPECT_EQ(menu.titleText().GetAlpha(), 0.f);
    uiSystem->GetActiveMenu<UIMenuClassLevelUp>()->ClickBtnOk();
    Steps(1);
    ASSERT_NE(uiSystem->GetActiveMenu<UIMenuClassLevelUp>(), nullptr) << "the second class's turn";
    EXPECT_EQ(menu.titleText().GetAlpha(), 0.f) << "the title showed between two cards";
    EXPECT_FALSE(menu.presentationEnded());
    Seconds(5.f);  // it closes by itself after offering OK
    EXPECT_EQ(uiSystem->GetActiveMenu<UIMenuClassLevelUp>(), nullptr);
    Seconds(3.5f);
    EXPECT_TRUE(menu.presentationEnded());
    EXPECT_EQ(menu.titleText().GetAlpha(), 1.f) << "the title came back with the tallies";
    EXPECT_EQ(log.Named(GlobalEvent::ADVENTURE_RESULTS_DISPLAY_ENDED).size(), 1u);
    EXPECT_TRUE(log.Starting("OK_CHAIN").empty()) << "the trip did not end at its battle limit";
    menu.ClickBtnExit();
    EXPECT_EQ(loader.requests, std::vector<std::string>{"TOWN"});
}

// Back to town the sound bundle is reloaded, except on the web, where the pictures' bundle is.
TEST_F(ResultsTest, TheWayBackToTownReloadsTheSoundsExceptOnTheWeb) {
    EndTrip();
    for (const Platform platform : {Platform::STEAM, Platform::WEB}) {
        GameContext::SetPlatform(platform);
        UIMenuAdventureResults& menu = Results();
        Seconds(3.5f);
        ASSERT_TRUE(menu.presentationEnded());
        menu.ClickBtnExit();
        Steps(2);
    }
    GameContext::SetPlatform(Platform::GOOGLE_PLAY);
    EXPECT_EQ(loader.requests, (std::vector<std::string>{"TOWN", "TOWN"}));
    EXPECT_EQ(loader.flushes, (std::vector<bool>{true, false}));
}

// On the phones a new file shows its first interstitial after the fourth trip, then after every second;
// a file that bought NO_ADS counts the same and is never shown one.
TEST_F(ResultsTest, InterstitialsFollowTheFourthTripThenEverySecond) {
    EndTrip();
    GameContext::SetPlatform(Platform::GOOGLE_PLAY);
    int asked = 0;
    UIMenuAdventureResults::requestInterstitial = [&asked] { ++asked; };
    GameObject& observer = world.Create(VisualAdventureObserver::OBJECT_NAME);
    auto tripsWithAnAd = [&](int inTrips) {
        std::vector<int> shown;
        for (int trip = 1; trip <= inTrips; ++trip) {
            const int before = asked;
            UIMenuAdventureResults& menu = Results();
            Seconds(3.5f);
            menu.ClickBtnExit();
            if (asked > before) {
                shown.push_back(trip);
                EXPECT_TRUE(GameContext::adShownAfterLastTrip);
                EXPECT_FALSE(menu.WithdrawRequested()) << "the exit waits for the advert";
                EXPECT_FALSE(observer.ActiveSelf()) << "the trip's scene stands still under it";
                observer.SetActive(true);
                bus.BroadcastEvent(GlobalEvent::INTERSTITIAL_FAILED_OR_CLOSED);
            }
            EXPECT_TRUE(menu.WithdrawRequested()) << "trip " << trip;
            Steps(2);
        }
        return shown;
    };
    EXPECT_EQ(tripsWithAnAd(8), (std::vector<int>{4, 6, 8}));
    EXPECT_EQ(loader.requests.size(), 8u);
    file->AddPurchase("NO_ADS");
    file->adventuresUntilShowAd = 4;
    EXPECT_TRUE(tripsWithAnAd(4).empty());
    EXPECT_EQ(file->adventuresUntilShowAd, 2) << "the count still runs and resets";
    UIMenuAdventureResults::requestInterstitial = nullptr;
}

TEST_F(ResultsTest, OkClosesTheFanfareOnceAndTheAutomaticCloseNeverFollows) {
    auto& card = uiSystem->RequestMenu<UIMenuClassLevelUp>();
    card.SetClassData(*file->GetClassData("nectar_junkie"));
    Seconds(2.9f);
    EXPECT_FALSE(card.btnOk().sceneObject->ActiveSelf());
    Seconds(0.2f);
    ASSERT_TRUE(card.btnOk().sceneObject->ActiveSelf());
    card.ClickBtnOk();
    Seconds(2.f);
    EXPECT_EQ(log.Named(GlobalEvent::MENU_WITHDRAWN).size(), 1u);
}

// The bust is painted down to a flat cut across the shoulders: it stands in its gilt frame with that cut
// on the rim's inner edge and the rest of it inside the window, the frame clear of the headline above and the bar
// below, for every class.
TEST_F(ResultsTest, TheFanfaresBustStandsInItsFrame) {
    for (const char* id : {"nectar_junkie", "thief", "carpenter"}) {
        if (!file->GetClassData(id)) file->AddClassData(id);
        ClassData* data = file->GetClassData(id);
        ASSERT_NE(data, nullptr) << id;
        auto& card = uiSystem->RequestMenu<UIMenuClassLevelUp>();
        card.SetClassData(*data);
        Seconds(3.5f);
        const WorldRect frame = WorldBox(card.imgPortraitFrame().gameObject);
        // The rim lies inside the frame's unstretched inset, so it is drawn at its own width at any size.
        const auto& border = card.imgPortraitFrame().GetSprite()->border;
        ASSERT_TRUE(border.has_value());
        EXPECT_LT(UIMenuClassLevelUp::PORTRAIT_FRAME_RIM, static_cast<float>(border->left));
        const float rim = UIMenuClassLevelUp::PORTRAIT_FRAME_RIM * (frame.maxX - frame.minX) /
                          card.imgPortraitFrame().Rect().SizeDelta().x;
        const WorldRect window{frame.minX + rim, frame.minY + rim, frame.maxX - rim, frame.maxY - rim};
        const WorldRect bust = WorldBox(card.imgPortrait().gameObject);
        EXPECT_TRUE(card.imgPortraitFrame().gameObject.ActiveInHierarchy()) << id;
        EXPECT_TRUE(Holds(window, bust)) << id;
        EXPECT_NEAR(bust.minY, window.minY, 0.01f) << id << ": the cut rests on the rim";
        EXPECT_FALSE(Overlap(frame, InkBox(card.txtName()))) << id;
        EXPECT_FALSE(Overlap(frame, WorldBox(card.imgProgressBar().gameObject))) << id;
        card.ClickBtnOk();
        Seconds(2.f);
    }
}

TEST_F(ResultsTest, TheFanfareNamesTheClassLevelNotTheDungeonFloor) {
    locale.SetLanguage(Language::KO);  // where the dungeon's level is a floor
    auto& card = uiSystem->RequestMenu<UIMenuClassLevelUp>();
    ClassData& junkie = *file->GetClassData("nectar_junkie");
    card.SetClassData(junkie);
    Seconds(3.5f);
    const std::string shown = card.txtLevel().GetText();
    EXPECT_EQ(shown, locale.Get("CLASS_LEVEL_X", {std::to_string(junkie.masteryLevel())}));
    EXPECT_EQ(shown.find("층"), std::string::npos) << shown;
    card.ClickBtnOk();
    Seconds(2.f);
    locale.SetLanguage(Language::EN);
}

TEST_F(ResultsTest, TheLogPagesEightAtATime) {
    struct Case {
        int messages;
        int pages;
    };
    for (const Case& c : {Case{0, 1}, Case{8, 1}, Case{9, 2}}) {
        adventure.reset();
        Trip();
        for (int i = 0; i < c.messages; ++i) adventure->LogAdventureMessage("LOG_REVIVE", "icon_clock");
        auto& menu = uiSystem->RequestMenu<UIMenuAdventureLog>();
        menu.DisplayForAdventure(*adventure);
        int shown = 0;
        for (UILogMessage* row : menu.rows()) shown += row->gameObject.ActiveSelf();
        EXPECT_EQ(shown, std::min(c.messages, 8));
        EXPECT_EQ(menu.btnPageRight().gameObject.ActiveSelf(), c.pages > 1);
        if (c.pages > 1) {
            EXPECT_FALSE(menu.btnPageLeft().Enabled());
            menu.ClickBtnPageRight();
            shown = 0;
            for (UILogMessage* row : menu.rows()) shown += row->gameObject.ActiveSelf();
            EXPECT_EQ(shown, 1);
            EXPECT_FALSE(menu.btnPageRight().Enabled());
        }
        menu.Withdraw();
        Steps(1);
    }
}

// The log opened from the results stands over the middle of their wider frame and reaches down past the
// purse: the results step back and the purse goes while it is open, and both come back once it has gone.
TEST_F(ResultsTest, TheResultsAndThePurseStepBackUnderTheLog) {
    uiSystem->SetHUDFactory([](GameObject& inObject) -> UIManager& { return inObject.AddComponent<UIHUD>(); });
    static_cast<UIHUD&>(uiSystem->RequestHUD()).SetupForModule("DUNGEON");
    const GameObject& purse = uiSystem->currencyDisplay()->gameObject;
    EndTrip();
    UIMenuAdventureResults& results = Results();
    Seconds(9.f);
    ASSERT_TRUE(results.presentationEnded());
    EXPECT_FLOAT_EQ(AlphasOfWidgets(results).lowest, 1.f);
    EXPECT_TRUE(purse.ActiveSelf());
    auto& log = uiSystem->RequestMenu<UIMenuAdventureLog>();
    log.DisplayForAdventure(*adventure);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(AlphasOfWidgets(results).highest, 0.f);
    EXPECT_FLOAT_EQ(AlphasOfWidgets(log).lowest, 1.f);
    EXPECT_FALSE(purse.ActiveSelf());
    log.Withdraw();
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(AlphasOfWidgets(results).lowest, 1.f);
    EXPECT_TRUE(purse.ActiveSelf());
}

// The log's panel and its close button, which stands in the screen's bottom-right corner, keep apart on
// a wide screen and on a square one, and the panel stays inside the screen.
TEST_F(ResultsTest, TheLogsCloseButtonStandsClearOfItsPanelOnEveryScreen) {
    struct Restore {
        ~Restore() { GameContext::canvasScaleFactor = scale; }
        float scale = GameContext::canvasScaleFactor;
    } restore;
    // 16:9, a little narrower (the canvas keeps the native width and grows taller) and 4:3.
    for (const glm::ivec2 screen : {glm::ivec2(1320, 742), glm::ivec2(1320, 800), glm::ivec2(989, 742)}) {
        SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
        CanvasSystem::For(world).SetScreenSize(screen);
        // As the game scales its canvases: to the native height, or to the native width on a narrower screen.
        GameContext::canvasScaleFactor =
            std::min(static_cast<float>(screen.x) / static_cast<float>(GameContext::NATIVE_WIDTH),
                     static_cast<float>(screen.y) / static_cast<float>(GameContext::NATIVE_HEIGHT));
        auto& log = uiSystem->RequestMenu<UIMenuAdventureLog>();
        log.DisplayForAdventure(*adventure);
        Seconds(0.5f);
        const UIImage* panel = nullptr;
        for (const UIImage* image : log.gameObject.GetComponentsInChildren<UIImage>())
            if (image->gameObject.Name() == "Panel" && image->gameObject.Parent() == &log.gameObject) panel = image;
        const GameObject* close = log.GetChildByName("Btn Close");
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(close, nullptr);
        const WorldRect frame = DrawnBox(*panel), button = DrawnBox(*close->GetComponent<UIImage>());
        EXPECT_FALSE(Overlap(frame, button));
        const WorldRect screenBox = WorldBox(*log.canvas->gameObject.GetComponent<RectTransform>());
        EXPECT_TRUE(Holds(screenBox, frame));
        EXPECT_TRUE(Holds(screenBox, button)) << "pushed clear of the panel, off the screen's edge";
        for (const UILogMessage* row : log.rows()) EXPECT_TRUE(Holds(frame, WorldBox(row->gameObject)));
        log.Withdraw();
        Seconds(0.5f);
    }
}

TEST_F(ResultsTest, ALogRowFetchesItsIconAndDropsThePreviousStatuses) {
    UILogMessage& row = world.Create("Row").AddComponent<UILogMessage>();
    LogMessage poisoned(std::chrono::seconds(65), "line one", "line two");
    poisoned.SetIcon("", "icon_clock");
    poisoned.SetAssociatedStatusEffects({StatusEffectType::POISON, StatusEffectType::STUNNED});
    row.SetMessage(poisoned);
    ASSERT_NE(GetSpriteIcon(poisoned), nullptr) << "an icon without an atlas comes from the interface's";
    EXPECT_EQ(GetSpriteIcon(poisoned)->name, "icon_clock");
    EXPECT_EQ(row.imgIcon().GetSprite(), GetSpriteIcon(poisoned));
    EXPECT_FLOAT_EQ(row.imgIcon().transform.LocalScale().x, 1.f)
        << "a 16-pixel icon has no whole multiple under 28 but 1";
    ASSERT_EQ(row.statusIcons().size(), 2u);
    EXPECT_FLOAT_EQ(row.statusIcons()[1]->transform.LocalPosition().x, 220.f);

    const LogMessage plain(std::chrono::seconds(3), "nothing to show");
    EXPECT_EQ(GetSpriteIcon(plain), nullptr);
    row.SetMessage(plain);
    EXPECT_TRUE(row.statusIcons().empty());
    EXPECT_EQ(row.txtTime().GetText(), "00:00:03");
}

// The log's rows stand on the house's row plate, every second one bare so that the rows alternate, as
// the guild's and the mastery's lists do, not on flat shaded rectangles; the plate spans the row and its
// lines and time keep inside the plate's rim, in the places they had.
TEST_F(ResultsTest, TheLogsRowsStandOnTheRowPlate) {
    for (int i = 0; i < 3; ++i) adventure->LogAdventureMessage("LOG_REVIVE", "icon_clock");
    auto& menu = uiSystem->RequestMenu<UIMenuAdventureLog>();
    menu.DisplayForAdventure(*adventure);
    Steps(2);
    ASSERT_GE(menu.rows().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        UILogMessage& row = *menu.rows()[i];
        const UIImage& plate = row.imgBacking();
        ASSERT_NE(plate.GetSprite(), nullptr);
        EXPECT_EQ(plate.GetSprite()->name, "panel_7");
        EXPECT_EQ(plate.Type(), ImageType::SLICED);
        EXPECT_FLOAT_EQ(plate.GetColor().a, i % 2 == 0 ? 1.f : 0.f) << "the rows no longer alternate";
        const WorldRect box = WorldBox(plate.gameObject);
        const float perPixel = (box.maxY - box.minY) / UILogMessage::ROW_HEIGHT;
        EXPECT_NEAR((box.maxX - box.minX) / perPixel, UILogMessage::ROW_WIDTH, 0.01f);
        const float rim = static_cast<float>(plate.GetSprite()->border->left) * perPixel;
        const WorldRect inside{box.minX + rim, box.minY + rim / 2, box.maxX - rim, box.maxY - rim / 2};
        for (UIText* text : {&row.txtLine1(), &row.txtTime()}) {
            ASSERT_FALSE(text->GetText().empty());
            EXPECT_TRUE(Holds(inside, InkBox(*text))) << text->GetText() << " runs onto the plate's rim";
        }
    }
    const UILogMessage& first = *menu.rows()[0];
    EXPECT_FLOAT_EQ(first.txtLine1().transform.LocalPosition().x, -209.f) << "the line has moved";
    EXPECT_FLOAT_EQ(first.txtTime().transform.LocalPosition().x, 171.f) << "the time has moved";
    menu.Withdraw();
    Steps(1);
}

// A fallen adventurer's row shows his small face, drawn for the row, at a whole scale inside the row's
// square: his talking portrait is 76 pixels wide, and shrunk to the row it lost two pixels of every three.
TEST_F(ResultsTest, EveryFallenAdventurersRowShowsHisSmallFace) {
    UILogMessage& row = world.Create("Row").AddComponent<UILogMessage>();
    ASSERT_FALSE(PlayerCharacterData::playerCollection().empty());
    for (const auto& hero : PlayerCharacterData::playerCollection()) {
        SCOPED_TRACE(hero->id());
        DeathLogFacts facts;
        facts.characterId = hero->id();
        facts.characterName = hero->name();
        row.SetMessage(MakeDeathLogMessage(std::chrono::seconds(9), facts));
        const std::shared_ptr<const Sprite>& face = row.imgIcon().GetSprite();
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->name, "char_face_" + hero->id());
        const float scale = row.imgIcon().transform.LocalScale().x;
        EXPECT_EQ(scale, std::round(scale));
        EXPECT_LE(static_cast<float>(std::max(face->width, face->height)) * scale, UILogMessage::ICON_SIDE);
    }
    EXPECT_EQ(LogFaceName("char_portrait_thief_1"), "char_face_thief");
    EXPECT_EQ(LogFaceName("char_portrait_thief_2"), "") << "only the still stands for a sitter";
    EXPECT_EQ(LogFaceName("icon_log_start"), "");
}

TEST(TripTime, HoursRunPastADay) {
    EXPECT_EQ(FormatTripTime(std::chrono::seconds(0)), "00:00:00");
    EXPECT_EQ(FormatTripTime(std::chrono::seconds(26 * 3600 + 5 * 60 + 9)), "26:05:09");
}

}  // namespace
}  // namespace brim::test
