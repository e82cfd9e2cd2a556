/*
 * Shows a trip's tallies and finds, either live while the trip runs or as a timed presentation
 * once it is complete. DisplayForAdventure chooses: a running trip is filled in at once and kept
 * current by its signals, the global queue and Update, while a complete one goes through the class
 * cards to the animated reveal, or through the arena's own result. Both of those end in
 * FinishMainPresentation, which brings in the exit button. Leaving runs from ClickBtnExit through
 * ConfirmExit, with an advert in between at times, to FinishExit. The stages share targetAdventure
 * and a few flags that keep each step from running twice.
 */
#include "menus/results/UIMenuAdventureResults.h"

#include <algorithm>

#include "adventure/adventure/Adventure.h"
#include "adventure/arena/ArenaChallenge.h"
#include "adventure/dungeon/DungeonData.h"
#include "core/context/GameContext.h"
#include "core/ids/ModuleId.h"
#include "core/locale/Locale.h"
#include "core/services/RuleServices.h"
#include "core/util/NumberFormat.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "hud/hud/UpperCase.h"
#include "menus/results/UILogMessage.h"
#include "menus/results/UIMenuAdventureLog.h"
#include "menus/results/UIMenuClassLevelUp.h"
#include "model/items/Item.h"
#include "persistence/save/SaveFile.h"
#include "persistence/save/SaveManager.h"
#include "presentation/ViewServices.h"
#include "presentation/backdrop/ViewColors.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "presentation/observer/VisualAdventureObserver.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/modules/IModuleLoader.h"
#include "ui/system/UISound.h"
#include "ui/system/UISystem.h"
#include "ui/widgets/UIIconLoot.h"

namespace brim {

namespace {

constexpr Color RECORD_YELLOW = ToColor(GameContext::COLOR_YELLOW);
constexpr Color DEFEAT_RED = {1.f, 0.f, 0.f, 1.f};
// Seconds between refreshes of the running clock. The text shows whole seconds, so it lags the
// true time by little more than a tenth.
constexpr float ELAPSED_REFRESH = 0.1f;
constexpr float TITLE_RETURN_SECONDS = 0.4f;
// At most about six sparkles a second.
constexpr float BEST_FIND_SPARKLE = 1.f / 6.f;

std::string Text(std::string_view inId, std::initializer_list<std::string> inParams = {}) {
    return GameServices::Get().locale->Get(inId, inParams);
}

std::string Short(const BigInteger& inAmount) { return FormatBigInt(inAmount, *GameServices::Get().locale, true, 5); }

UIText& Tally(GameObject& inParent, float inX, float inY) {
    UIText& text = GameServices::Get().uiBuilder->AddTextBoxTo(
        inParent, {.x = inX, .y = inY, .width = 90, .height = 25, .size = 30, .align = TextAlignment::Left});
    UIBuilder::AllowAutosize(text);
    return text;
}

}  // namespace

// Builds the parts for both uses of the page and hides what depends on the trip: the arena
// backing, the credits icon, the page buttons and the exit. Later steps only switch these on or
// fill them, so they can count on the pointers being set.
void UIMenuAdventureResults::Awake() {
    UIManager::Awake();
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    AddBacking(0.5f);
    imgBacking2 = &builder.AddBlackPanelTo(gameObject, 0, 0, 900, 270, 0.85f);
    imgBacking2->gameObject.SetActive(false);
    imgMainPanel = &builder.AddImageTo(gameObject, "panel_loot_time", 0, 0, true);
    txtTitle = &builder.AddTextBoxTo(gameObject, {.x = -200, .y = 125, .width = 400, .height = 45, .size = 50});
    UIBuilder::AllowAutosize(*txtTitle);
    txtTitle->SetText(Text("ADVENTURE_PROGRESS"));
    gold = &Tally(gameObject, -253, 80);
    essence = &Tally(gameObject, -253, 35);
    kills = &Tally(gameObject, -253, -10);
    floors = &Tally(gameObject, -253, -55);
    elapsed = &Tally(gameObject, -253, -100);
    credits = &Tally(gameObject, -130, -100);
    imgBattleCredits = &builder.AddImageTo(gameObject, "icon_battle_credits", -143, -100 + 12, false);
    // Stays hidden until UpdateBattleCredits finds a sum above zero.
    imgBattleCredits->gameObject.SetActive(false);
    pageInfo = &builder.AddTextBoxTo(gameObject, {.x = 45, .y = -117, .width = 150, .height = 20, .size = 17});
    pageInfo->transform.SetLocalX(45 - 75);
    bestFindText = &builder.AddTextBoxTo(gameObject, {.x = 0, .y = 24, .width = 150, .height = 80, .size = 22});
    UIBuilder::AllowAutosize(*bestFindText, true);
    // A trip that found nothing says so where its finds would stand, rather than leave the page bare.
    noItemsText = &builder.AddTextBoxTo(
        gameObject, {.x = 14, .y = -80, .width = 256, .height = 80, .size = 24, .color = {1, 1, 1, 0.85f}});
    noItemsText->gameObject.SetName("Txt No Items");
    UIBuilder::AllowAutosize(*noItemsText, true);
    pageLeft = &builder.AddImageButtonTo(gameObject, "btn_next", -17, -45);
    pageLeft->gameObject.SetName("Btn Page Left");
    pageLeft->transform.SetLocalScale(glm::vec3(-1, 1, 1));
    pageRight = &builder.AddImageButtonTo(gameObject, "btn_next", 306, -45);
    pageRight->gameObject.SetName("Btn Page Right");
    connections += pageLeft->onClick.Connect([this] { ClickBtnPageLeft(); });
    connections += pageRight->onClick.Connect([this] { ClickBtnPageRight(); });
    pageLeft->gameObject.SetActive(false);
    pageRight->gameObject.SetActive(false);
    exit =
        builder.AddTextButtonTo(gameObject, Text("EXIT"), {.x = 0, .y = -150, .width = 130, .height = 40, .size = 30});
    exit.ChangePanel(9);
    exit.sceneObject->SetName("Btn Exit");
    connections += exit.button->onClick.Connect([this] { ClickBtnExit(); });
    // Besides hiding the button this keeps a gate shut: the advert event is acted on only while
    // the exit is active.
    exit.sceneObject->SetActive(false);
    AddCloseButton();
}

// ---- Opening

void UIMenuAdventureResults::Subscribe() {
    // Dropping the old connections first means that showing a second trip, or the same one again,
    // does not leave two sets of handlers running.
    tripConnections.Clear();
    tripConnections += targetAdventure->EBattleStarted.Connect([this](Adventure&) {
        // Redraws the page the player is on rather than the first, as the bag may have grown since
        // the last battle.
        UpdateItems(curPage);
        UpdateKills();
        UpdateFloors();
        UpdateBattleCredits();
    });
    tripConnections +=
        targetAdventure->ECharactersDied.Connect([this](Adventure& a, const std::vector<CharacterData*>&) {
            UpdateKills();
            UpdateFloors();
            // A wiped out party closes the live page. Losing only some members just refreshes the
            // numbers.
            if (a.playerTeam.AllMembersDefeated()) Withdraw();
        });
    tripConnections += targetAdventure->EAdventureBattleLimitReached.Connect([this](Adventure&) { Withdraw(); });
    // The queue registration outlives a change of trip, so the flag keeps this menu from being
    // added twice.
    if (!listening && GameServices::Get().globalEventQueue) {
        GameServices::Get().globalEventQueue->AddListener(*this);
        listening = true;
    }
}

// A menu already on its way out ignores the call. The trip is stored before Subscribe, which
// connects to its signals through targetAdventure.
void UIMenuAdventureResults::DisplayForAdventure(Adventure& inAdventure) {
    if (WithdrawRequested()) return;
    targetAdventure = &inAdventure;
    Subscribe();
    if (!inAdventure.complete()) {
        UpdateGold();
        UpdateEssence();
        UpdateKills();
        UpdateFloors();
        UpdateItems(1);
        UpdateElapsedTime();
        UpdateBattleCredits();
        return;
    }
    // A complete trip is left through the exit button, whose handlers do the saving and the change
    // of module, so the plain close button is taken away for the whole presentation.
    if (btnClose) btnClose->gameObject.SetActive(false);
    // Arena fights take their own path here and show neither class cards nor tallies.
    if (inAdventure.dungeon().IsAnArena()) {
        ShowArenaResult();
        return;
    }
    txtTitle->SetText(Text("LOOT_TIME"));
    // Works on a copy, since ShowNextMasteryNotification removes each class as it is dealt with
    // and the trip's own list should stay whole.
    classesThatLeveledUp = inAdventure.classesThatLeveledUp;
    ShowNextMasteryNotification();
}

// Shows one card per call and returns; the MENU_WITHDRAWN event of that card calls it again. With
// two classes it runs three times: first card, second card, then the tallies. With no classes it
// goes straight to the tallies.
void UIMenuAdventureResults::ShowNextMasteryNotification() {
    SaveFile* file = GameServices::CurrentFile();
    while (!classesThatLeveledUp.empty()) {
        const std::string id = classesThatLeveledUp.front();
        classesThatLeveledUp.erase(classesThatLeveledUp.begin());
        const ClassData* data = file ? file->GetClassData(id) : nullptr;
        // A class the file does not know is skipped without a card. With no file at all the loop
        // drains the list and moves on.
        if (!data) continue;
        // The class's card stands over the top of the page: the title waits unseen behind it rather than
        // peek out above it, and comes in with the tallies.
        txtTitle->SetAlpha(0);
        titleWaitsForCards = true;
        UIMenuClassLevelUp& card = GameServices::Get().uiSystem->RequestMenu<UIMenuClassLevelUp>();
        card.SetClassData(*data);
        return;
    }
    // The fade runs only if a card has hidden the title; otherwise the title has been visible all
    // along.
    if (titleWaitsForCards) {
        titleWaitsForCards = false;
        Tween().Fade(*txtTitle, 1, TITLE_RETURN_SECONDS).Ease(Ease::OUT_EXPO);
    }
    PresentAdventureStatsAnimated();
}

// ---- Tallies

void UIMenuAdventureResults::UpdateGold() { gold->SetText(Short(targetAdventure->loot().GetGold())); }

void UIMenuAdventureResults::UpdateEssence() {
    const BigInteger& gnomes = targetAdventure->stats().essenceFromGnomes;
    // The loot total includes the gnomes' essence, so it is taken out and shown apart: a total of
    // 120 with 20 from gnomes reads "100 (+20)".
    std::string text = Short(targetAdventure->loot().GetEssence() - gnomes);
    if (gnomes > BigInteger(0)) text += " (+" + Short(gnomes) + ")";
    essence->SetText(text);
}

void UIMenuAdventureResults::UpdateKills() { kills->SetText(Short(BigInteger(targetAdventure->enemiesKilled))); }

void UIMenuAdventureResults::UpdateFloors() { floors->SetText(Short(BigInteger(targetAdventure->battlesCompleted))); }

void UIMenuAdventureResults::UpdateElapsedTime() {
    // Trips on battle credits have no running clock to show, and Update skips them for the same
    // reason.
    if (targetAdventure->isUsingBattleCredits) {
        elapsed->SetText("--");
        return;
    }
    // Measured from the wall clock at each call. For a complete trip Update no longer calls this,
    // so the time stays as it was when the presentation began.
    const WallTime now = RuleServices::Current().WallClock().Now();
    elapsed->SetText(
        FormatTripTime(std::chrono::duration_cast<std::chrono::seconds>(now - targetAdventure->startTime)));
}

void UIMenuAdventureResults::UpdateBattleCredits() {
    const BigInteger sum =
        targetAdventure->loot().GetBattleCredits() + BigInteger(targetAdventure->bossRushBattleCreditsEarned);
    // With nothing earned the text and the icon are left as they are, which after Awake means
    // blank and hidden.
    if (!(sum > BigInteger(0))) return;
    credits->SetText(CommaFormatStringNumber(sum.ToString(), *GameServices::Get().locale));
    imgBattleCredits->gameObject.SetActive(true);
}

// ---- Items

void UIMenuAdventureResults::RecycleIcons() {
    // The pointers are cleared along with the recycling, so that later code, such as the sparkles
    // or a second call, does not touch an icon that has been handed back.
    if (bestFind) RecycleLootIcon(*bestFind);
    bestFind = nullptr;
    for (UIIconLoot* icon : pageIcons) RecycleLootIcon(*icon);
    pageIcons.clear();
}

// Rebuilds the whole item view from the trip's loot each time, so it serves paging and live
// refreshes alike. Because the list is fetched anew, taking the best find out of it below does not
// add up over calls.
void UIMenuAdventureResults::UpdateItems(int inPage) {
    if (WithdrawRequested() || !targetAdventure) return;
    RecycleIcons();
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    items = Item::SortItemList(targetAdventure->loot().ToItemList());
    bestFindText->SetText("");
    noItemsText->SetText(items.empty() ? Text("NO_ITEMS_FOUND") : "");
    if (!items.empty()) {
        // The first item after sorting counts as the best find. It is shown at double size and
        // then removed, so the grid does not repeat it.
        const Item& best = *items.front();
        UIIconLoot& icon = builder.AddLootIconTo(gameObject, nullptr, 214, 64);
        icon.SetItem(best);
        icon.ShowTotalQuantity();
        icon.EnableTooltip();
        icon.transform.SetLocalScale(2.f);
        bestFind = &icon;
        bestFindText->SetText(Text("BEST_FIND") + "\n<color=yellow><size=+5>" + best.name() + "</size></color>");
        items.erase(items.begin());
    }
    // Rounds up to whole pages, and an empty rest still counts as one page, so that the clamp
    // below has a valid range.
    maxPages = std::max(1, static_cast<int>((items.size() + ITEMS_PER_PAGE - 1) / ITEMS_PER_PAGE));
    // A page past either end lands on the nearest one that exists.
    curPage = std::clamp(inPage, 1, maxPages);
    if (maxPages >= 2) {
        pageInfo->SetText(Text("PAGE") + " " + std::to_string(curPage) + "/" + std::to_string(maxPages));
        pageLeft->gameObject.SetActive(true);
        pageRight->gameObject.SetActive(true);
    }
    const std::size_t first = static_cast<std::size_t>(curPage - 1) * ITEMS_PER_PAGE;
    for (std::size_t i = first; i < items.size() && i < first + ITEMS_PER_PAGE; ++i) {
        const std::size_t slot = i - first;
        // Five to a row, filled from the left: slot 7 is column 2 of row 1 and stands at x 144, y
        // -71.
        const float x = 24.f + 60.f * static_cast<float>(slot % 5);
        const float y = -16.f - 55.f * static_cast<float>(slot / 5);
        UIIconLoot& icon = builder.AddLootIconTo(gameObject, nullptr, x, y);
        icon.SetItem(*items[i]);
        icon.ShowTotalQuantity();
        icon.EnableTooltip();
        pageIcons.push_back(&icon);
    }
}

// ---- The results presentation

void UIMenuAdventureResults::PresentAdventureStatsAnimated() {
    // The texts are filled before they are hidden, so each reveal only has to switch its text on.
    UpdateElapsedTime();
    UpdateGold();
    UpdateEssence();
    UpdateKills();
    UpdateFloors();
    for (UIText* text : {gold, essence, kills, floors}) text->gameObject.SetActive(false);
    // The delayed calls read the records from the trip the presentation was started for, even if
    // targetAdventure has changed by then.
    Adventure* trip = targetAdventure;
    // The steps come at 0.1, 0.6, 1.2, 1.8 and 2.4 seconds, and the presentation finishes 0.8
    // seconds after the last, at 3.2.
    Tween().DelayedCall(0.1f, [this, trip] { RevealStatText(*gold, trip->goldEarnedNewRecord); });
    Tween().DelayedCall(0.6f, [this, trip] { RevealStatText(*essence, trip->essenceEarnedNewRecord); });
    Tween().DelayedCall(1.2f, [this, trip] { RevealStatText(*kills, trip->enemiesKilledNewRecord); });
    Tween().DelayedCall(1.8f, [this, trip] { RevealStatText(*floors, trip->numBattlesNewRecord); });
    Tween().DelayedCall(2.4f, [this] {
        RevealItemsAndBattleCredits();
        Tween().DelayedCall(0.8f, [this] { FinishMainPresentation(); });
    });
}

// The burst is decoration: without an effects factory it is left out and the reveal goes on.
void UIMenuAdventureResults::Burst(glm::vec2 inAt) {
    if (ScreenFXFactory* fx = GameServices::Get().fxFactory)
        fx->RequestMulticolorParticleBurst(inAt, 30, 0, 2, -2, 2, canvas, 1);
}

void UIMenuAdventureResults::RevealStatText(UIText& inText, bool inNewRecord) {
    inText.gameObject.SetActive(true);
    Burst(glm::vec2(inText.transform.Position()) + glm::vec2(0.1f, 0.1f));
    // An ordinary result gets its sound and stops here; what follows is only for records.
    if (!inNewRecord) {
        PlayUISfx("task_complete");
        return;
    }
    PlayUISfx("new_record");
    const glm::vec3 at = inText.transform.LocalPosition();
    // The label starts 95 to the right of the tally's position, five more than the tally's width
    // of 90, so the two do not overlap.
    UIText& label = GameServices::Get().uiBuilder->AddTextBoxTo(gameObject, {.x = at.x + 95,
                                                                             .y = at.y,
                                                                             .width = 90,
                                                                             .height = 25,
                                                                             .size = 20,
                                                                             .align = TextAlignment::Left,
                                                                             .color = RECORD_YELLOW});
    label.gameObject.SetName("Txt New Record");
    label.SetText(Text("NEW_RECORD"));
    UIBuilder::AllowAutosize(label);
}

void UIMenuAdventureResults::RevealItemsAndBattleCredits() {
    UpdateBattleCredits();
    // Must come before the flashes, which are placed on the icons this call creates.
    UpdateItems(1);
    if (ScreenFXFactory* fx = GameServices::Get().fxFactory) {
        for (UIIconLoot* icon : pageIcons) {
            SpriteFX& flash = fx->RequestSpriteFX("custom_sprite");
            flash.SetSprite(GameServices::Get().uiBuilder->WhiteSprite());
            flash.SetPosition(glm::vec2(icon->transform.Position()));
            flash.SetScale(9.5f);
            flash.SetFade(1.6f);
            flash.RenderAboveCanvas(*canvas);
        }
    }
    // A trip that found nothing has no best find, and so neither the sound nor the sparkles, which
    // Update draws once the flag is set.
    if (bestFind) {
        PlayUISfx("quest_claim");
        showSparklesAroundBestFind = true;
    }
}

void UIMenuAdventureResults::FinishMainPresentation() {
    // Set before the broadcast and the exit button. From here on a class card that closes can no
    // longer start the tallies again.
    presentationFinished = true;
    if (GlobalEventQueue* bus = GameServices::Get().globalEventQueue)
        bus->BroadcastEvent(GlobalEvent::ADVENTURE_RESULTS_DISPLAY_ENDED);
    EnableExit();
}

void UIMenuAdventureResults::EnableExit() {
    if (btnClose) btnClose->gameObject.SetActive(false);
    exit.sceneObject->SetActive(true);
    SaveFile* file = GameServices::CurrentFile();
    // The log button is made at most once, and only for a file with the log purchase active.
    if (!logButton && file && file->PurchaseIsActive("ADVENTURE_LOG")) {
        UIBuilder& builder = *GameServices::Get().uiBuilder;
        logButton = &builder.AddImageButtonTo(gameObject, "btn_log", 0, 0);
        logButton->gameObject.SetName("Btn Log");
        builder.AnchorElementToBottomRight(*logButton->gameObject.GetComponent<RectTransform>(), {0, 0});
        connections += logButton->onClick.Connect([this] { ClickBtnLog(); });
    }
}

void UIMenuAdventureResults::ClickBtnLog() {
    if (!targetAdventure) return;
    GameServices::Get().uiSystem->RequestMenu<UIMenuAdventureLog>().DisplayForAdventure(*targetAdventure);
}

// ---- The arena

UIIconLoot& UIMenuAdventureResults::LootIcon(const std::string& inType, const std::string& inId,
                                             std::int64_t inQuantity, float inX, float inY) {
    // Any type text other than "ITEM" is taken as a currency.
    const Loot loot(inType == "ITEM" ? LootType::ITEM : LootType::CURRENCY, inId, BigInteger(inQuantity));
    UIIconLoot& icon = GameServices::Get().uiBuilder->AddLootIconTo(gameObject, &loot, inX, inY);
    icon.ShowTotalQuantity();
    icon.EnableTooltip();
    return icon;
}

void UIMenuAdventureResults::ShowArenaResult() {
    // Without a current challenge the fight is treated as an ordinary one, not a boss rush.
    arenaBossRush = GameContext::arenaChallenge && GameContext::arenaChallenge->isBossRush();
    // One member still standing is enough for a victory.
    arenaVictory = !targetAdventure->playerTeam.AllMembersDefeated();
    imgMainPanel->gameObject.SetActive(false);
    imgBacking2->gameObject.SetActive(true);
    // The title drops by 75 where a reward will be shown beneath it, and by 150 after a plain
    // defeat, which has none.
    const glm::vec3 home =
        txtTitle->transform.LocalPosition() - glm::vec3(0, arenaVictory || arenaBossRush ? 75 : 150, 0);
    if (arenaVictory) {
        txtTitle->SetText(UpperCaseLabel(Text("VICTORY")));
        txtTitle->SetColor(RECORD_YELLOW);
        PlayUISfx("horn");
    } else {
        txtTitle->SetText(UpperCaseLabel(Text("DEFEAT")));
        txtTitle->SetColor(DEFEAT_RED);
        PlayUISfx("status_negative");
    }
    txtTitle->SetFontSize(60);
    txtTitle->gameObject.SetAsLastSibling();
    GameServices::Get().uiBuilder->AddImageTo(gameObject, arenaVictory ? "panel_arena_victory" : "panel_arena_defeat",
                                              0, 24, false);
    // The result panel was added last and would cover the title, so the title is raised again.
    txtTitle->gameObject.SetAsLastSibling();
    // Starts 50 to the right of its final place and unseen, then fades in while sliding left. The
    // rest of the result waits for the end of the slide.
    txtTitle->transform.SetLocalPosition(home + glm::vec3(50, 0, 0));
    txtTitle->SetAlpha(0);
    Tween().Fade(*txtTitle, 1, 0.8f).Ease(Ease::OUT_BACK);
    Tween().LocalMoveX(txtTitle->gameObject, home.x, 0.8f).Ease(Ease::OUT_BACK).OnComplete([this] {
        FinishShowingArenaResult();
    });
}

void UIMenuAdventureResults::FinishShowingArenaResult() {
    // A boss rush shows its reward even after a defeat; any other defeat has nothing to show and
    // goes straight to the exit.
    if (!arenaVictory && !arenaBossRush) {
        FinishMainPresentation();
        return;
    }
    UIText& caption = GameServices::Get().uiBuilder->AddTextBoxTo(
        gameObject, {.x = -75, .y = 0, .width = 150, .height = 25, .size = 22});
    caption.SetText(Text("REWARD"));
    if (arenaBossRush) {
        arenaRewardIcon = &LootIcon("CURRENCY", "BATTLE_CREDITS", targetAdventure->bossRushBattleCreditsEarned, 0, -26);
        // A single reward stays in the middle. With crystals as well, the two stand side by side
        // at -30 and 30.
        if (targetAdventure->bossRushGreenCrystalsEarned > 0) {
            arenaRewardIcon->transform.SetLocalX(-30);
            arenaRewardIcon2 = &LootIcon("ITEM", "119", targetAdventure->bossRushGreenCrystalsEarned, 30, -26);
        }
    } else if (GameContext::arenaChallenge && !GameContext::arenaChallenge->rewardBundle().loot().empty()) {
        // The bundle is known to hold something at this point, so taking its first loot is valid.
        const Loot& reward = GameContext::arenaChallenge->rewardBundle().loot().front();
        arenaRewardIcon = &GameServices::Get().uiBuilder->AddLootIconTo(gameObject, &reward, 0, -26);
        arenaRewardIcon->ShowTotalQuantity();
        arenaRewardIcon->EnableTooltip();
    }
    PlayUISfx("new_record");
    // Either icon may be null here: the second is set only when a boss rush gives crystals, the
    // first only when there is a reward to show.
    for (UIIconLoot* icon : {arenaRewardIcon, arenaRewardIcon2})
        if (icon) Burst(glm::vec2(icon->transform.Position()));
    Tween().DelayedCall(0.5f, [this] { FinishMainPresentation(); });
}

// ---- Leaving

void UIMenuAdventureResults::ClickBtnExit() {
    // Clicks after the exit has begun are dropped. A trip that did not end at the battle limit
    // leaves at once; otherwise a message comes first and its confirmation leads to ConfirmExit.
    if (exitStarted || !targetAdventure) return;
    if (!targetAdventure->EndedDueToBattleLimitReached()) {
        ConfirmExit();
        return;
    }
    UISystem& ui = *GameServices::Get().uiSystem;
    SaveFile* file = GameServices::CurrentFile();
    auto then = [this] { ConfirmExit(); };
    switch (targetAdventure->dungeon().type()) {
        case DungeonId::PRIMAL:
            // At battle 1000 the player gets the other text as long as dialogue 202 is not
            // completed, and a missing file counts as not completed.
            if (targetAdventure->battleNum == 1000 && !(file && file->HasCompletedNPCDialogue(202)))
                ui.RequestOkDialogWithLocaleId("BATTLE_LIMIT_GAIA_REACHED", then);
            else
                ui.RequestOkDialogWithLocaleId("BATTLE_LIMIT_PRIMAL_REACHED", then);
            break;
        case DungeonId::CASTLE: {
            std::vector<std::string> ids = {"BATTLE_LIMIT_REACHED"};
            ui.RequestOkChainWithLocaleIds(then, ids);
            break;
        }
        default:
            ui.RequestOkDialogWithLocaleId("BATTLE_LIMIT_REACHED", then);
            break;
    }
}

void UIMenuAdventureResults::ConfirmExit() {
    // Checked here as well as on the click, because the button can be pressed again while a
    // message is open and each message would bring its own confirmation.
    if (exitStarted) return;
    exitStarted = true;
    SaveFile* file = GameServices::CurrentFile();
    const bool eligible = GameContext::ALLOW_ADS && !targetAdventure->dungeon().IsAnArena() &&
                          !targetAdventure->isUsingBattleCredits && !targetAdventure->isInteractiveCutscene;
    bool showAd = false;
    if (eligible && file) {
        // Only eligible trips count down. From 2 the counter goes to 1 and no advert is due; from
        // 1 it reaches 0, is set back to the full interval and an advert falls due. Holders of
        // NO_ADS go through the same cycle without being shown one.
        --file->adventuresUntilShowAd;
        if (file->adventuresUntilShowAd <= 0) {
            file->adventuresUntilShowAd = GameContext::ADVENTURES_UNTIL_AD_SHOWN;
            showAd = !file->HasPurchase("NO_ADS");
        }
    }
    // Without a way to ask for the advert there is nothing to wait for.
    if (!requestInterstitial) showAd = false;
    // Recorded only after the last condition that can cancel the advert, so it notes the final
    // decision.
    GameContext::RecordAdAfterTrip(showAd);
    // Saved after the countdown has changed and before either way out, so it happens whether or
    // not an advert follows.
    if (SaveManager* saves = GameServices::Get().saveManager) saves->SaveGameData(false);
    if (!showAd) {
        FinishExit();
        return;
    }
    // Raised before the request, so that an answer arriving during that very call is still
    // recognised as ours.
    waitingForAd = true;
    // The trip's scene stands still under the advert.
    if (GameObject* observer = GetWorld().Find(VisualAdventureObserver::OBJECT_NAME)) observer->SetActive(false);
    GameServices::Get().uiSystem->DestroyHUD();
    requestInterstitial();
}

void UIMenuAdventureResults::FinishExit() {
    waitingForAd = false;
    // Read before Withdraw, so the answer does not depend on what withdrawing tears down.
    const bool credits = targetAdventure && targetAdventure->isUsingBattleCredits;
    Withdraw();
    // A trip on battle credits only closes this page; the other trips go on to load the town.
    if (credits) return;
    // The sounds are reloaded on the way, but for the web, whose bundles travel over the network.
    if (IModuleLoader* loader = GameServices::Get().moduleLoader)
        loader->LoadModule(ModuleId::TOWN, LoadScreen::FULL, !GameContext::PlatformIsWeb());
}

// ---- Each frame and the events

void UIMenuAdventureResults::Update() {
    UIManager::Update();
    const float dt = GetWorld().Time().deltaTime;
    // The clock runs only for a live trip that is not on battle credits.
    if (targetAdventure && !targetAdventure->complete() && !targetAdventure->isUsingBattleCredits) {
        elapsedUpdateTimer += dt;
        if (elapsedUpdateTimer >= ELAPSED_REFRESH) {
            elapsedUpdateTimer = 0;
            UpdateElapsedTime();
        }
    }
    // The sparkle part below is reached only after a best find has been revealed.
    if (!showSparklesAroundBestFind) return;
    sparkleTimer += dt;
    if (sparkleTimer <= BEST_FIND_SPARKLE) return;
    sparkleTimer = 0;
    if (ScreenFXFactory* fx = GameServices::Get().fxFactory) {
        Random& dice = ViewServices::Dice();
        SpriteFX& sparkle = fx->RequestSpriteFX(dice.Range(0, 100) < 50 ? "sparkle_big_1" : "sparkle_big_2");
        // Scatters the sparkles around (1.2, 0.7), with x from -0.4 to 2.8 and y from 0.3 to 1.1.
        sparkle.SetPosition({1.2f + dice.Range(-1.6f, 1.6f), 0.7f + dice.Range(-0.4f, 0.4f)});
        sparkle.RenderAboveCanvas(*canvas);
    }
}

void UIMenuAdventureResults::ReceiveGlobalEvent(GlobalEventName inEvent, GameObject*,
                                                std::span<const std::string> inParams) {
    if (inEvent == GlobalEvent::NPC_DIALOGUE_REQUESTED) {
        Withdraw();
    } else if (inEvent == GlobalEvent::LOOT_ENTERED_BAG || inEvent == GlobalEvent::ESSENCE_ENTERED_BAG) {
        if (targetAdventure) {
            // Only gold and essence follow the bag events; kills and floors follow the trip's
            // battle and death signals.
            UpdateGold();
            UpdateEssence();
        }
    } else if (inEvent == GlobalEvent::MENU_WITHDRAWN) {
        // Moves on only when a class card has closed over a complete trip whose results are still
        // unfinished. Other menus closing, the log among them, change nothing.
        if (!inParams.empty() && UISystem::IsMenuName("ClassLevelUp", inParams[0]) && targetAdventure &&
            targetAdventure->complete() && !presentationFinished)
            ShowNextMasteryNotification();
    } else if (inEvent == GlobalEvent::INTERSTITIAL_FAILED_OR_CLOSED) {
        // Needs an advert this page has asked for, so the end of any other one is ignored.
        // FinishExit lowers the flag, so a second event does not leave twice.
        if (waitingForAd && exit.sceneObject->ActiveSelf()) FinishExit();
    }
}

// Gives back the icons and cuts the trip and queue connections before the base class finishes, so
// that no later signal reaches a page that is gone.
void UIMenuAdventureResults::FinishWithdrawing() {
    RecycleIcons();
    items.clear();
    tripConnections.Clear();
    for (UIIconLoot** icon : {&arenaRewardIcon, &arenaRewardIcon2}) {
        if (*icon) RecycleLootIcon(**icon);
        *icon = nullptr;
    }
    // Stops Update from drawing sparkles for a best find that has just been recycled.
    showSparklesAroundBestFind = false;
    if (listening && GameServices::IsInstalled() && GameServices::Get().globalEventQueue)
        GameServices::Get().globalEventQueue->RemoveListener(*this);
    // Cleared even when the services are gone, so the menu can register again if it is shown anew.
    listening = false;
    UIManager::FinishWithdrawing();
}

}  // namespace brim
