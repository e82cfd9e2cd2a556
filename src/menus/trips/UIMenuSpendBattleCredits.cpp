/*
 * Takes credits from the file, puts them into an Adventure and lets that trip's signals drive the
 * log, the progress bar and the choice of screen. The spend button starts or resumes the trip,
 * every tenth battle pauses it, and Update either resumes it after a short break or ejects the
 * credits left in it. When the trip asks for more credits, the player gets the buttons back, or
 * the trip is terminated if the file has none. Handlers can run while the trip is being started or
 * resumed, so counters and credits must be set before either call. Cleanup cuts the signals, drops
 * the trip and broadcasts the net credits spent.
 */
#include "menus/trips/UIMenuSpendBattleCredits.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "adventure/adventure/Adventure.h"
#include "core/context/GameContext.h"
#include "core/locale/Locale.h"
#include "core/util/NumberFormat.h"
#include "engine/app/App.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/InputField.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/input/Input.h"
#include "engine/input/Key.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "hud/hud/UIHUD.h"
#include "menus/results/UIMenuAdventureLog.h"
#include "menus/results/UIMenuAdventureResults.h"
#include "persistence/save/SaveFile.h"
#include "persistence/save/SaveManager.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/system/UIFlags.h"
#include "ui/system/UISystem.h"

namespace brim {

namespace {

Locale& Texts() { return *GameServices::Get().locale; }
UIBuilder& Builder() { return *GameServices::Get().uiBuilder; }
UISystem& Menus() { return *GameServices::Get().uiSystem; }

// The parameters are taken by value, so the strings behind the span live until the lookup has
// returned.
std::string Text(std::string_view inId, std::vector<std::string> inParams = {}) {
    return Texts().Get(inId, std::span<const std::string>(inParams));
}

// A number as the player reads it, with the language's thousands separator.
std::string Shown(std::int64_t inValue) { return CommaFormatStringNumber(std::to_string(inValue), Texts()); }

// Without an app there is no input to ask, and the answer is false.
bool HoldingLeftShift() {
    App* app = GameServices::Get().app;
    return app && app->GetInput().KeyHeld(Key::LEFT_SHIFT);
}

// A white bar anchored at its left end, so that its width grows to the right.
UIImage& AddBar(GameObject& inParent, const char* inName, float inLeft, float inY, float inWidth, float inAlpha) {
    UIImage& bar =
        Builder().AddWhitePanelTo(inParent, inLeft, inY, inWidth, UIMenuSpendBattleCredits::BAR_HEIGHT, inAlpha);
    bar.gameObject.SetName(inName);
    // The position is set again after the pivot, so that x names the left edge instead of the
    // middle: a bar 200 wide at -100 spans -100 to 100.
    bar.Rect().SetPivot({0, 0.5f});
    bar.Rect().SetAnchoredPosition({inLeft, inY});
    return bar;
}

}  // namespace

// Both are defaulted here, where Adventure is a complete type. The header only forward-declares
// it, and unique_ptr needs the full class to delete the trip.
UIMenuSpendBattleCredits::UIMenuSpendBattleCredits() = default;
UIMenuSpendBattleCredits::~UIMenuSpendBattleCredits() = default;

// Looks the file up on each call and throws when none is in play, so callers use the reference
// without a check.
SaveFile& UIMenuSpendBattleCredits::File() const {
    SaveManager* saves = GameServices::Get().saveManager;
    if (!saves || !saves->GetCurrentFile()) throw std::logic_error("quick battles need a file in play");
    return *saves->GetCurrentFile();
}

void UIMenuSpendBattleCredits::Awake() {
    UIManager::Awake();
    // The results looked at from here stand over its panel: the panel steps away rather than show as a
    // strip above their frame.
    SetFlags(UIFlags::StepsBackUnderMenus);
    UIBuilder& builder = Builder();
    AddBacking(0.6f);  // neither a tap outside nor the back key stops a paid trip
    builder.AddPanelTo(gameObject, 0, 30, GameContext::NATIVE_WIDTH * 0.8f, GameContext::NATIVE_HEIGHT * 0.8f);

    // Parent of the caption, both bars and the pause button, so that ShowScreen can switch them as
    // one.
    simulation = &builder.AddElementTo(gameObject, "Simulation", 0, 0).gameObject;
    UIText& running = builder.AddTextBoxTo(*simulation, {.x = -200, .y = 95, .width = 400, .height = 30, .size = 25});
    running.SetText(Text("RUNNING_BATTLE_SIM"));
    AddBar(*simulation, "Img Progress Backing", -BAR_WIDTH / 2, 70, BAR_WIDTH, 0.3f);
    barTop = &AddBar(*simulation, "Img Progress", -BAR_WIDTH / 2, 70, 0, 1);
    pause =
        builder.AddTextButtonTo(*simulation, Text("PAUSE"), {.x = 0, .y = 20, .width = 120, .height = 35, .size = 25});
    pause.sceneObject->SetName("Btn Pause");
    connections += pause.button->onClick.Connect([this] { ClickBtnPauseSim(); });

    output = &builder.AddTextBoxTo(gameObject, {.x = -200, .y = -18, .width = 400, .height = 190, .size = 22});
    output->gameObject.SetName("Txt Output");
    output->SetVerticalAlignment(TextVerticalAlign::MIDDLE);
    UIBuilder::AllowAutosize(*output, true);
    // The plain count picks the plural form, while the string with separators is what the player
    // reads.
    output->SetText(
        Texts().GetPlural("WAITING_FOR_BATTLE_CREDITS", File().GetBattleCredits(), {Shown(File().GetBattleCredits())}));

    // The credits to put in: a short field of digits between "spend" and "end".
    RectTransform& fieldRect = builder.AddElementTo(gameObject, "Input Credits", 0, -45, {100, 40});
    builder.AddWhitePanelTo(fieldRect.gameObject, 0, 0, 100, 40, 1).SetRaycastTarget(true);
    field = &fieldRect.gameObject.AddComponent<InputField>();
    field->SetFont(GameServices::Get().fonts.mainFont);
    field->SetFontSize(30);
    field->SetTextColor(Color::Black());
    // Six digits reach 999999 at most, well inside the 32-bit number that InsertCredits parses.
    field->SetCharacterLimit(6);
    field->SetText(std::to_string(creditsToSpend));

    spend = builder.AddTextButtonTo(gameObject, Text("SPEND"),
                                    {.x = -135, .y = -45, .width = 150, .height = 40, .size = 25});
    spend.sceneObject->SetName("Btn Spend");
    connections += spend.button->onClick.Connect([this] { ClickBtnContinueAdventure(); });
    end = builder.AddTextButtonTo(gameObject, Text("CREDITS_END"),
                                  {.x = 110, .y = -45, .width = 100, .height = 40, .size = 25});
    end.sceneObject->SetName("Btn End");
    connections += end.button->onClick.Connect([this] { ClickBtnEndAdventure(); });
    viewLoot = builder.AddTextButtonTo(gameObject, Text("VIEW_LOOT_AND_PROGRESS"),
                                       {.x = 0, .y = -88, .width = 210, .height = 35, .size = 22});
    viewLoot.ChangePanel(9);
    viewLoot.sceneObject->SetName("Btn View Loot");
    connections += viewLoot.button->onClick.Connect([this] { ClickBtnViewEarnedLoot(); });
    logButton = &builder.AddImageButtonTo(gameObject, "btn_log", 150, -88);
    logButton->gameObject.SetName("Btn Log");
    connections += logButton->onClick.Connect([this] { ClickBtnLog(); });

    // The opening view is none of the three Screen states: the credits field, spend and the output
    // are up, but end, loot and log stay hidden because there is no trip for them to act on.
    for (GameObject* each : {&logButton->gameObject, end.sceneObject, viewLoot.sceneObject, simulation})
        each->SetActive(false);

    // hudLocked records that the lock was taken here, so Cleanup does not unlock a HUD that this
    // menu never locked.
    if (Menus().HUDIsActive()) {
        static_cast<UIHUD&>(Menus().RequestHUD()).LockGlobalEventUpdates();
        hudLocked = true;
    }
    if (GlobalEventQueue* bus = GameServices::Get().globalEventQueue) {
        bus->AddListener(*this);
        listening = true;
    }
}

// RUNNING shows only the simulation group. PAUSED shows the output with every choice, and ENDED
// keeps just the output and the loot button.
void UIMenuSpendBattleCredits::ShowScreen(Screen inScreen) {
    const bool running = inScreen == Screen::RUNNING, paused = inScreen == Screen::PAUSED;
    simulation->SetActive(running);
    // ClickBtnPauseSim hides the pause button by itself, so each new run has to bring it back.
    if (running) pause.sceneObject->SetActive(true);
    output->gameObject.SetActive(!running);
    viewLoot.sceneObject->SetActive(!running);
    for (GameObject* each : {spend.sceneObject, end.sceneObject, &logButton->gameObject, &field->gameObject})
        each->SetActive(paused);
}

// ---- Starting and feeding the trip

void UIMenuSpendBattleCredits::ClickBtnContinueAdventure() {
    // A request left over from the last batch would make Update eject the new credits at the first
    // break.
    pauseRequested = false;
    if (!trip) {
        StartBattleSimulation();
        return;
    }
    ShowScreen(Screen::RUNNING);
    // Comes before the log line, which reads the new inserted, and before Resume, which needs the
    // credits in the trip and the floor count back at 0.
    InsertCredits();
    LogOutput(Texts().GetPlural("CREDITS_ADVENTURE_CONTINUED", inserted, {Shown(inserted)}));
    trip->Resume();
}

void UIMenuSpendBattleCredits::StartBattleSimulation() {
    ShowScreen(Screen::RUNNING);
    // The quick battles run the trip the warp's commit ordered, here in the menu.
    const TripOrder& order = run.emplace().order;
    // An order without a start battle begins at 1. The value is clamped before the cast to 32
    // bits, so a start of 3,000,000,000 becomes INT32_MAX instead of wrapping to a negative level.
    std::int64_t start = 1;
    if (!order.startBattle.IsZero()) start = order.startBattle.ToInt64Saturated();
    const auto startLevel = static_cast<std::int32_t>(std::clamp<std::int64_t>(start, 1, INT32_MAX));
    SaveFile& file = File();
    trip = std::make_unique<Adventure>(order, file.GetParty(), startLevel);
    // Needs the trip built above, since the credits go straight into it.
    InsertCredits();
    file.RecordNewDungeonTripAndMarkPartyForDeletion();
    // Connected before Start, because battles can end inside that call and their signals would be
    // missed. These connections are kept apart from the buttons' so that Cleanup can cut them
    // before it tears the trip down.
    tripConnections += trip->EBattleEnded.Connect(
        [this](Adventure& inTrip, CharacterTeam* inWinners) { OnBattleEnded(inTrip, inWinners); });
    tripConnections += trip->EAltPathConfirmed.Connect([this](Adventure&, const AltPathPortal*) { OnPathConfirmed(); });
    tripConnections += trip->EBattleCreditEventOccured.Connect(
        [this](Adventure& inTrip, BattleCreditEvent inEvent, const std::string& inText) {
            OnBattleCreditEvent(inTrip, inEvent, inText);
        });
    tripConnections += trip->EAdventureEnded.Connect(
        [this](Adventure&, const AdventureStats&, const LootBundle&) { EndBattleSimulation(); });
    LogOutput(Texts().GetPlural("STARTED_SIM", inserted, {std::to_string(startLevel), Shown(inserted)}));
    trip->Start();
}

// Moves one batch of credits from the file into the trip and restarts the count of floors for it.
void UIMenuSpendBattleCredits::InsertCredits() {
    const std::string typed = field->Text();
    std::int32_t wanted = 0;
    const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), wanted);
    // The whole text must be a number: an empty field or "12a" leaves creditsToSpend as it was,
    // while "0" is raised to 1.
    if (error == std::errc() && end == typed.data() + typed.size()) {
        creditsToSpend = std::clamp(wanted, 1, GameContext::MAX_CREDITS_SPENT_AT_ONCE);
    }
    SaveFile& file = File();
    // The file may hold less than was asked for: 100 wanted with 40 left puts in 40, and
    // creditsToSpend stays 100 for the next batch.
    const std::int32_t count = std::min(creditsToSpend, file.GetBattleCredits());
    file.SpendBattleCredits(count);
    trip->InsertBattleCredits(count);
    inserted = count;
    // The floors start again because the bar measures this batch alone; spent runs on over all
    // batches.
    floors = 0;
    spent += count;
}

// ---- What the trip tells

void UIMenuSpendBattleCredits::OnBattleEnded(Adventure& inTrip, CharacterTeam*) {
    ++floors;
    // One credit buys one floor, so 25 floors on 100 credits give 0.25. An empty batch shows an
    // empty bar and avoids dividing by zero.
    UpdateProgressBar(inserted > 0 ? static_cast<float>(floors) / static_cast<float>(inserted) : 0.f);
    // Goes by the trip's own battle count, since floors restarts with every batch and also counts
    // paths. A complete trip gets no break, as there is nothing to resume.
    if (inTrip.battlesCompleted > 0 && inTrip.battlesCompleted % FLOORS_BETWEEN_BREAKS == 0 && !inTrip.complete()) {
        inTrip.Pause(true);
        breakLeft = BREAK_SECONDS;
    }
}

// A confirmed path uses up a floor as a battle does; the bar takes it in when the next battle
// ends.
void UIMenuSpendBattleCredits::OnPathConfirmed() { ++floors; }

// Mostly gathers log lines, which reach the screen only when DisplayOutput runs at a pause or at
// the end.
void UIMenuSpendBattleCredits::OnBattleCreditEvent(Adventure& inTrip, BattleCreditEvent inEvent,
                                                   const std::string& inText) {
    switch (inEvent) {
        case BattleCreditEvent::BATTLE_LIMIT_REACHED:
            LogOutput(Text("CREDITS_BATTLE_LIMIT_REACHED", {Shown(inTrip.battleNum)}));
            break;
        case BattleCreditEvent::PLAYER_TEAM_DEFEATED:
            LogOutput(Text("CREDITS_PARTY_DEFEATED", {Shown(inTrip.battleNum)}));
            break;
        case BattleCreditEvent::INSERT_CREDITS_TO_CONTINUE:
            LogOutput(Text("CREDITS_ADVENTURE_PAUSED", {Shown(inTrip.battleNum)}));
            AllowAdventureContinueOrEnd();
            break;
        // The amount arrives as digits in the event's text, and text that is no number counts as
        // 0. With 500 spent and 120 refunded, spent falls to 380, the figure Cleanup broadcasts.
        case BattleCreditEvent::CREDITS_REFUNDED: {
            std::int32_t refunded = 0;
            std::from_chars(inText.data(), inText.data() + inText.size(), refunded);
            LogOutput(Texts().GetPlural("CREDITS_REFUNDED", refunded, {Shown(refunded)}));
            File().AddBattleCredits(refunded);
            spent -= refunded;
            break;
        }
        case BattleCreditEvent::ABORTED_FOR_TURN_LIMIT_EXCEEDED:
            LogOutput(Text("CREDITS_TURN_LIMIT_REACHED", {"1000"}));
            break;
        case BattleCreditEvent::STORY_EVENT_REACHED:
            break;
    }
}

void UIMenuSpendBattleCredits::AllowAdventureContinueOrEnd() {
    SaveFile& file = File();
    // With nothing left to put in, no choice is offered. The ended screen is not shown from here
    // but by the handler of EAdventureEnded.
    if (file.GetBattleCredits() <= 0) {
        LogOutput(Text("NO_CREDITS_LEFT"));
        trip->TerminateEarly();
        return;
    }
    LogOutput(Texts().GetPlural("CREDITS_LEFT", file.GetBattleCredits(), {Shown(file.GetBattleCredits())}));
    DisplayOutput();
    ShowScreen(Screen::PAUSED);
    if (HoldingLeftShift()) ClickBtnContinueAdventure();  // the impatient keep feeding the machine
}

// The trip is kept after its end, because the loot screen still reads it; only Cleanup lets it go.
void UIMenuSpendBattleCredits::EndBattleSimulation() {
    File().CheckForJanitorUnlock();
    ShowScreen(Screen::ENDED);
    DisplayOutput();
}

void UIMenuSpendBattleCredits::Update() {
    UIManager::Update();
    // breakLeft is above 0 only during a break begun by OnBattleEnded; at other times the trip
    // needs nothing from this method.
    if (breakLeft <= 0 || !trip) return;
    // At 0.02 seconds a frame, a break of 0.05 goes to 0.03, then 0.01, and is over on the third
    // frame.
    breakLeft -= GetWorld().Time().deltaTime;
    if (breakLeft > 0) return;
    // Cleared before Resume, which may reach the next tenth battle within the call and set a new
    // break; clearing it afterwards would wipe that out and leave the trip paused.
    breakLeft = 0;
    // A requested pause is carried out by taking the unused credits out of the trip; a refund is
    // booked by the CREDITS_REFUNDED case.
    if (pauseRequested)
        trip->EjectRemainingCredits();
    else
        trip->Resume();
}

// ---- The player's buttons

void UIMenuSpendBattleCredits::ClickBtnPauseSim() {
    // Only leaves a note, which Update acts on when the next break is over. Hiding the button
    // shows that the request was taken and prevents a second one.
    pauseRequested = true;
    pause.sceneObject->SetActive(false);
}

void UIMenuSpendBattleCredits::ClickBtnEndAdventure() {
    if (!trip) return;
    LogOutput(Text("CREDITS_ADVENTURE_ENDED_MANUALLY"));
    trip->TerminateEarly();
}

// The screens opened over this one dim it only by half, so the log steps aside while they are up: its
// lines would otherwise run through their titles.
void UIMenuSpendBattleCredits::ClickBtnViewEarnedLoot() {
    if (!trip) return;
    // ReceiveGlobalEvent shows the output again once the opened menu is withdrawn.
    output->gameObject.SetActive(false);
    Menus().RequestMenu<UIMenuAdventureResults>().DisplayForAdventure(*trip);
}

void UIMenuSpendBattleCredits::ClickBtnLog() {
    if (!trip) return;
    output->gameObject.SetActive(false);
    Menus().RequestMenu<UIMenuAdventureLog>().DisplayForAdventure(*trip);
}

// ---- The log and the bar

void UIMenuSpendBattleCredits::LogOutput(const std::string& inLine) {
    log.push_back(inLine);
    if (log.size() <= MAX_LOG_LINES) return;
    // The eleventh line erases the oldest and turns the second oldest into "...". From then on the
    // line erased is the former "..." itself, so the log stays at ten.
    log.erase(log.begin());
    log.front() = "...";
}

void UIMenuSpendBattleCredits::DisplayOutput() {
    std::string shown;
    for (const std::string& line : log) shown += line + "\n";
    output->SetText(shown);
}

void UIMenuSpendBattleCredits::UpdateProgressBar(float inFraction) {
    // The clamp keeps the bar within its backing: 0.25 gives a width of 50, and anything above 1
    // stops at 200.
    barTop->Rect().SetSizeDelta({BAR_WIDTH * std::clamp(inFraction, 0.f, 1.f), BAR_HEIGHT});
}

// ---- The end

void UIMenuSpendBattleCredits::ReceiveGlobalEvent(GlobalEventName inEvent, GameObject*,
                                                  std::span<const std::string> inParams) {
    // The empty check has to come before front(), which is undefined on an empty span.
    if (inEvent != GlobalEvent::MENU_WITHDRAWN || inParams.empty()) return;
    const bool results = UISystem::IsMenuName("AdventureResults", inParams.front());
    // Only a complete trip takes this screen down with its results. For one that is merely paused,
    // the output comes back and the player can go on.
    if (results && trip && trip->complete()) {
        Withdraw();
        return;
    }
    if (results || UISystem::IsMenuName("AdventureLog", inParams.front())) output->gameObject.SetActive(true);
}

void UIMenuSpendBattleCredits::Cleanup() {
    UIManager::Cleanup();
    // Cut before the trip's own cleanup, so that nothing it signals on the way out can reach
    // handlers that change the file or the widgets.
    tripConnections.Clear();
    if (trip) {
        trip->Cleanup();
        // The run is released only after the trip has cleaned up, as the trip was built from the
        // order inside it.
        run.reset();
    }
    trip.reset();
    // Done before the broadcast below, so this menu is no longer listening when its own closing
    // event goes out.
    if (listening && GameServices::Get().globalEventQueue) GameServices::Get().globalEventQueue->RemoveListener(*this);
    listening = false;
    if (hudLocked && Menus().HUDIsActive()) static_cast<UIHUD&>(Menus().RequestHUD()).UnlockGlobalEventUpdates();
    hudLocked = false;
    // Credits put in less those refunded, or 0 if no trip was started; the event is sent in that
    // case too. The vector is a named local so that the span over it stays valid during the
    // broadcast.
    const std::vector<std::string> params = {std::to_string(spent)};
    if (GlobalEventQueue* bus = GameServices::Get().globalEventQueue)
        bus->BroadcastEvent(GlobalEvent::FINISHED_BATTLE_CREDITS_ADVENTURE, nullptr,
                            std::span<const std::string>(params));
}

}  // namespace brim
