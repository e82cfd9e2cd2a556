/*
 * Builds the portal menu in code and turns clicks and held arrows into a start level, its price
 * and a committed trip. Awake needs a file in play: it settles the dungeon, builds the left
 * column, works out the increments, builds the right column and then takes a first step that fills
 * in level, area and cost. After that dungeon, level and usingCredits carry the choice, and
 * StepWarp moves the level and has UpdateLevelAndCost redraw what hangs on it. The step size lives
 * in the file's options, not in the menu. ClickBtnGo hands the choice to WarpRules::CommitStart
 * and goes on only when nothing is refused.
 */
#include "menus/warp/UIMenuWarp.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "adventure/dungeon/DungeonData.h"
#include "adventure/dungeon/WarpRules.h"
#include "core/context/GameContext.h"
#include "core/events/GlobalEventQueue.h"
#include "core/ids/Flag.h"
#include "core/ids/GameStat.h"
#include "core/ids/PurchaseId.h"
#include "core/locale/Locale.h"
#include "core/util/NumberFormat.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "menus/title/UIMenuTextArea.h"
#include "persistence/save/SaveFile.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/dialogs/UIDialogBox.h"
#include "ui/input/InputAdapter.h"
#include "ui/system/UIFlags.h"
#include "ui/system/UISystem.h"
#include "ui/widgets/UISelectionBox.h"

namespace brim {

namespace {

constexpr Color kLevelColor = Color::FromBytes(0xFF, 0xEB, 0x04);
constexpr float kRightColumnX = 175;
constexpr float kRightButtonWidth = 220;
constexpr float kRightButtonHeight = 50;
constexpr float kGoldBoostPercent = 10;

Locale& Texts() { return *GameServices::Get().locale; }
UIBuilder& Builder() { return *GameServices::Get().uiBuilder; }
std::string Thousands(std::int64_t inValue) { return CommaFormatStringNumber(std::to_string(inValue), Texts()); }
// The cast to unsigned char matters because std::tolower is undefined for a negative char, which a
// byte above 127 can be.
std::string Lower(std::string inText) {
    for (char& c : inText) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return inText;
}
std::string OnOff(bool inOn) { return Texts().Get(inOn ? "OPTION_1" : "OPTION_0"); }

// A text box whose words shrink to fit it.
UIText& Label(GameObject& inParent, const TextBoxOptions& inOptions) {
    UIText& text = Builder().AddTextBoxTo(inParent, inOptions);
    UIBuilder::AllowAutosize(text);
    return text;
}

}  // namespace

void UIMenuWarp::Awake() {
    UIManager::Awake();
    SetFlags(UIFlags::StepsBackUnderMenus);
    SaveFile* file = GameServices::CurrentFile();
    // Everything built below reads the file through a reference or an unchecked pointer, so the
    // menu stops here without one.
    if (!file) throw std::logic_error("the warp menu needs a file in play");

    // The dungeon chosen last time, when the stored number still names one.
    const std::uint64_t preferred = file->GetGameStat(GameStat::PREFERRED_DUNGEON);
    // The primal land counts only while its flag is set too. Any other stored number leaves
    // dungeon at its initial CASTLE, so a stale or unknown number is never cast to a DungeonId.
    if (preferred == static_cast<std::uint64_t>(DungeonId::PRIMAL) &&
        file->FlagIsSet(Flag::PRIMAL_LAND_HAS_BEEN_INTRODUCED))
        dungeon = DungeonId::PRIMAL;

    usingCredits = false;
    AddBacking(0.8f);
    AllowBackingToClose();
    AddCloseButton();
    AddTitle("WARP", false, -300, 131);

    portalOuter = &Builder().AddImageTo(gameObject, "warp_portal_outer", -35, 0, false);
    portalOuter->gameObject.SetName("Img Portal Outer");
    portalInner = &Builder().AddImageTo(gameObject, "warp_portal_inner", -35, 0, false);
    portalInner->gameObject.SetName("Img Portal Inner");
    // Minus one loops the fade back and forth without end, so the handle is kept for Cleanup to
    // kill.
    portalFade = Tween().Fade(*portalInner, 0.3f, 1.5f).SetLoops(-1, LoopType::YOYO);

    // Reads dungeon to preselect the box, so it comes after the stored choice is settled.
    BuildLeftColumn(*file);

    // Stepping through the portal: the swords at its heart and the word on them, well inside the ring so
    // that no stone runs through it.
    Button& go = Builder().AddImageButtonTo(gameObject, "btn_swords_1", -30, -10);
    go.gameObject.SetName("Btn Go");
    goButton = &go;
    UIText& goText = Label(go.gameObject, {.x = -50, .y = -10, .width = 100, .height = 20, .size = 35});
    goText.SetOutline(true);  // white over the swords' steel and the portal's swirl alike
    goText.SetText(Texts().Get("GO"));
    connections += go.onClick.Connect([this] { ClickBtnGo(); });

    // The increments and boostIsPermanent must both be known before the right column is built,
    // because they decide which rows it has and where the first one sits.
    increments.clear();
    RebuildWarpIncrementList();
    boostIsPermanent = file->HasPurchase(PurchaseId::NO_ADS);
    BuildRightColumn(*file);

    // Set before the first step, since UpdateLevelAndCost reads it for the price. It is not read
    // again while the menu is open.
    freeWarps = WarpRules::FreeWarpsActive(*file);
    // A step down from level 1 goes through WarpRules::Step like any other, and so fills the
    // labels, the preview and the cost for the first time.
    level = 1;
    ClickBtnWarpLower();
}

// Leaves behind the level, cost and area widgets that UpdateLevelAndCost writes to without a null
// check, so it must run before any step is taken.
void UIMenuWarp::BuildLeftColumn(SaveFile& inFile) {
    const bool primalKnown = inFile.FlagIsSet(Flag::PRIMAL_LAND_HAS_BEEN_INTRODUCED);
    // The column sits 30 lower when the dungeon box is shown, to make room for the taller panel.
    RectTransform& column = Builder().AddElementTo(gameObject, "Left Column", -57, primalKnown ? -30 : 0);
    GameObject& col = column.gameObject;
    constexpr float cx = -150;
    // The dark field gets the wooden rim and studs of the house's small panels, drawn round it and open in
    // the middle, so that the column reads as a framed panel like the buttons across from it. It is wide
    // enough to hold the dungeon's arrows, 80 either side of its middle, inside the rim with a few pixels
    // of dark between, and reaches above the dungeon's name by as much as the rim is thick.
    constexpr float width = 196;
    const float y = primalKnown ? 10 : 5;
    const float height = primalKnown ? 260 : 200;
    Builder().AddBlackPanelTo(col, cx, y, width, height, 0.66f);
    UIImage& rim = Builder().AddPanelTo(col, COLUMN_RIM_PANEL, cx, y, width, height);
    rim.gameObject.SetName("Panel Column Rim");
    // With its middle left unfilled, the rim lets the dark field drawn before it show through.
    rim.SetFillCenter(false);
    rim.SetRaycastTarget(false);

    if (primalKnown) {
        dungeonBox = &Builder().AddSelectionBoxTo(col, cx, 118);
        dungeonBox->gameObject.SetName("Slct Dungeon");
        const std::string ids[] = {"DUNGEON_CASTLE_NAME", "DUNGEON_PRIMAL_NAME"};
        dungeonBox->SetLabelsFromLocaleIds(ids);
        // The data values are the enum names, in the same order as the label ids above.
        // OnSlctDungeonChanged turns the chosen one back into a DungeonId, so a new dungeon needs
        // an entry in both lists.
        dungeonBox->SetLabelDataValues(std::vector<std::string>{std::string(EnumName(DungeonId::CASTLE)),
                                                                std::string(EnumName(DungeonId::PRIMAL))});
        dungeonBox->SetArrowSpacing(80);
        dungeonBox->AllowLabelAutosize();
        // Selected before the handler is connected, so that this first choice cannot reach
        // OnSlctDungeonChanged, which would write to level and area labels that do not exist yet.
        dungeonBox->SetCurLabelByData(std::string(EnumName(dungeon)));
        connections += dungeonBox->EChanged.Connect([this](UISelectionBox& inBox) { OnSlctDungeonChanged(inBox); });
    }

    // A text box is placed by its left edge, so half the width is taken off to centre it: 140 wide
    // at cx - 70.
    Label(col, {.x = cx - 70, .y = 80, .width = 140, .height = 20, .size = 22}).SetText(Texts().Get("WARP_FLOOR"));
    levelValue = &Label(col, {.x = cx - 45, .y = 42, .width = 90, .height = 36, .size = 40, .color = kLevelColor});
    levelValue->gameObject.SetName("Txt Warp Level");

    Button& up = Builder().AddImageButtonTo(col, "btn_arrow_up", cx + 60, 60);
    up.gameObject.SetName("Btn Warp Higher");
    higher = &up;
    Button& down = Builder().AddImageButtonTo(col, "btn_arrow_down", cx - 60, 60);
    down.gameObject.SetName("Btn Warp Lower");
    lower = &down;
    // Held arrows repeat: they answer the press itself, not a finished click.
    higherAdapter = &up.gameObject.AddComponent<CursorDownUpListener>();
    lowerAdapter = &down.gameObject.AddComponent<CursorDownUpListener>();
    connections += higherAdapter->EPointerDown.Connect([this] { MouseDownBtnWarpHigher(); });
    connections += lowerAdapter->EPointerDown.Connect([this] { MouseDownBtnWarpLower(); });
    // Both arrows share one release handler, which ends a hold in either direction.
    connections += higherAdapter->EPointerUp.Connect([this] { MouseUpBtnWarp(); });
    connections += lowerAdapter->EPointerUp.Connect([this] { MouseUpBtnWarp(); });

    Builder().AddImageTo(col, "icon_gold", cx - 40, 22, false);
    costText =
        &Label(col, {.x = cx - 28, .y = 10, .width = 100, .height = 24, .size = 30, .align = TextAlignment::Left});
    costText->gameObject.SetName("Txt Warp Cost");

    // This sprite is only a first filling; the step at the end of Awake puts in the one for the
    // level shown.
    areaPreview = &Builder().AddImageTo(col, "area_preview_caverns", cx, -30, false);
    areaPreview->gameObject.SetName("Img Area Preview");
    areaName = &Label(col, {.x = cx - 75, .y = -85, .width = 150, .height = 22, .size = 22});
    areaName->gameObject.SetName("Txt Area Name");
}

void UIMenuWarp::BuildRightColumn(SaveFile& inFile) {
    // With a single allowed increment there is nothing to cycle through, so the row is left out
    // and incrementButton stays empty.
    const bool showIncrement = increments.size() > 1;
    // The switch is offered only where ads are allowed and the purchase has not already made the
    // boost permanent.
    const bool offerBoost = GameContext::ALLOW_ADS && !boostIsPermanent;
    // Starts half a row higher for each further button so that the rows stay centred on 10. Two
    // rows sit at 35 and -15; with both optional buttons the four sit at 85, 35, -15 and -65.
    float y = 10 + 25 * (1 + (showIncrement ? 1 : 0) + (offerBoost ? 1 : 0));

    if (showIncrement) {
        incrementButton = Builder().AddTextButtonTo(
            gameObject, "",
            {.x = kRightColumnX, .y = y, .width = kRightButtonWidth, .height = kRightButtonHeight, .size = 22});
        incrementButton.ChangePanel(9);
        incrementButton.sceneObject->SetName("Btn Warp Increment");
        connections += incrementButton.button->onClick.Connect([this] { ClickBtnWarpIncrement(); });
        // Besides the text this brings the stored increment into the allowed list, before Awake's
        // first step reads it from the file.
        UpdateWarpIncrementInfo();
        y -= kRightButtonHeight;
    }

    // As wide as the text buttons, which panel 9 widens by ten.
    Button& credits =
        Builder().AddPanelButtonTo(gameObject, 9, kRightColumnX, y, kRightButtonWidth + 10, kRightButtonHeight);
    credits.gameObject.SetName("Btn Battle Credits");
    creditsButton = &credits;
    // The state line and the smaller count under it are children of the button, so their places
    // are counted from its middle.
    creditsState = &Label(credits.gameObject, {.x = -100, .y = 0, .width = 200, .height = 22, .size = 22});
    creditsState->gameObject.SetName("Txt Quick Battle");
    creditsOwned = &Label(credits.gameObject, {.x = -100, .y = -19, .width = 200, .height = 18, .size = 18});
    creditsOwned->gameObject.SetName("Txt Credits Owned");
    connections += credits.onClick.Connect([this] { ClickBtnBattleCredits(); });
    Button& explain = Builder().AddImageButtonTo(gameObject, "icon_question", kRightColumnX + 130, y);
    explain.gameObject.SetName("Btn Explain Battle Credits");
    explainButton = &explain;
    connections += explain.onClick.Connect([this] { ClickBtnExplainBattleCredits(); });
    UpdateBattleCreditInfo();
    y -= kRightButtonHeight;

    TextButton keys = Builder().AddTextButtonTo(
        gameObject, Texts().Get("KEY_SETTINGS"),
        {.x = kRightColumnX, .y = y, .width = kRightButtonWidth, .height = kRightButtonHeight, .size = 22});
    keys.ChangePanel(9);
    keys.sceneObject->SetName("Btn Key Settings");
    keySettingsButton = keys.button;
    connections += keys.button->onClick.Connect([this] { ClickBtnKeySettings(); });
    y -= kRightButtonHeight;

    if (offerBoost) {
        TextButton boost = Builder().AddTextButtonTo(
            gameObject, "",
            {.x = kRightColumnX, .y = y, .width = kRightButtonWidth, .height = kRightButtonHeight, .size = 22});
        boost.ChangePanel(9);
        boost.sceneObject->SetName("Btn Gold Boost");
        goldBoostButton = boost.button;
        goldBoostText = boost.text;
        connections += boost.button->onClick.Connect([this] { ClickBtnGoldBoost(); });
        UpdateGoldBoostInfo();
    } else if (boostIsPermanent) {
        UIImage& panel =
            Builder().AddPanelTo(gameObject, 9, kRightColumnX, y, kRightButtonWidth + 10, kRightButtonHeight);
        panel.gameObject.SetName("Panel Gold Boost Active");
        // No goldBoostButton is set in this case, so UpdateGoldBoostInfo returns early and leaves
        // this fixed text alone.
        goldBoostText = &Label(panel.gameObject, {.x = -100, .y = -11, .width = 200, .height = 22, .size = 22});
        goldBoostText->SetText(Texts().Get("GOLD_BOOST_ACTIVE", {std::to_string(static_cast<int>(kGoldBoostPercent))}));
    }
    (void)inFile;
}

// The limit depends on the chosen dungeon and is asked for afresh on each call; without a file it
// falls back to level 1.
std::int64_t UIMenuWarp::GetHighestWarpLevel() const {
    const SaveFile* file = GameServices::CurrentFile();
    return file ? WarpRules::HighestWarpLevel(*file, dungeon) : 1;
}

// The list belongs to the current dungeon, so it has to be rebuilt whenever dungeon changes.
void UIMenuWarp::RebuildWarpIncrementList() { increments = WarpRules::AllowedIncrements(GetHighestWarpLevel()); }

void UIMenuWarp::UpdateWarpIncrementInfo() {
    if (!incrementButton.sceneObject) return;
    SaveFile* file = GameServices::CurrentFile();
    const Option option = WarpRules::StepOptionFor(dungeon);
    const std::int32_t stored = file->GetOption(option);
    const std::int32_t clamped = WarpRules::ClampIncrement(stored, increments);
    // Written back because StepWarp takes the increment straight from the file; otherwise the
    // arrows could step by another amount than the button shows.
    if (clamped != stored) file->SetOption(option, clamped);
    // The number goes in twice: plain to choose the plural form, and with separators as the text
    // to show.
    incrementButton.text->SetText(Texts().GetPlural("WARP_INCREMENT_X", clamped, {Thousands(clamped)}));
}

void UIMenuWarp::ClickBtnWarpIncrement() {
    SaveFile* file = GameServices::CurrentFile();
    // Each dungeon names its own option through StepOptionFor, so the option must be looked up
    // from the current dungeon and not kept.
    const Option option = WarpRules::StepOptionFor(dungeon);
    const auto next = WarpRules::NextIncrement(file->GetOption(option), increments);
    // An empty result means there is no other increment to go to, and the stored one stays.
    if (!next) return;
    file->SetOption(option, *next);
    UpdateWarpIncrementInfo();
}

// Shared by clicks, held arrows and the first filling. The bounds are left to WarpRules::Step,
// which is given the highest level; nothing here checks the result.
void UIMenuWarp::StepWarp(bool inHigher) {
    const SaveFile* file = GameServices::CurrentFile();
    level = WarpRules::Step(level, file->GetOption(WarpRules::StepOptionFor(dungeon)), GetHighestWarpLevel(), inHigher);
    UpdateLevelAndCost();
}

void UIMenuWarp::ClickBtnWarpHigher() { StepWarp(true); }
void UIMenuWarp::ClickBtnWarpLower() { StepWarp(false); }

// The press itself steps once, then the timers take over in Update: 0.4 s of warm-up and 0.2 s of
// repeat time, so the second step comes about 0.6 s after the press.
void UIMenuWarp::MouseDownBtnWarpHigher() {
    ClickBtnWarpHigher();
    isHoldingWarpHigher = true;
    btnHoldTimer = 0;
    btnHoldWarmupTimer = HOLD_WARMUP;
}

void UIMenuWarp::MouseDownBtnWarpLower() {
    ClickBtnWarpLower();
    isHoldingWarpLower = true;
    btnHoldTimer = 0;
    btnHoldWarmupTimer = HOLD_WARMUP;
}

void UIMenuWarp::MouseUpBtnWarp() {
    isHoldingWarpHigher = false;
    isHoldingWarpLower = false;
}

// Must follow every change of level or dungeon, since area, preview and price are all worked out
// from those two.
void UIMenuWarp::UpdateLevelAndCost() {
    levelValue->SetText(Thousands(level));
    const DungeonData& data = DungeonData::GetDungeon(dungeon);
    const AdventureArea area = data.GetAreaForBattleNum(level);
    const std::string areaId = std::string(EnumName(area));
    areaName->SetText(Texts().Get("AREA_" + areaId + "_NAME"));
    // The locale id takes the enum name as it is while the sprite name takes it in lower case: a
    // name CAVERNS would give AREA_CAVERNS_NAME and area_preview_caverns.
    areaPreview->SetSprite(Builder().GetUISprite("area_preview_" + Lower(areaId)));
    // The size comes from the sprite, so this has to follow SetSprite.
    areaPreview->SetNativeSize();
    // This cost is for display and for warpCost(). ClickBtnGo does not pass it on; CommitStart
    // gets the dungeon, the level and the credit choice.
    cost = freeWarps ? 0 : WarpRules::Cost(*GameServices::CurrentFile(), level);
    costText->SetText(FormatBigInt(BigInteger(cost), Texts(), true, 5));
}

void UIMenuWarp::OnSlctDungeonChanged(UISelectionBox& inBox) {
    // A name that matches no dungeon falls back to the castle.
    dungeon = EnumFromName<DungeonId>(inBox.curData()).value_or(DungeonId::CASTLE);
    level = 1;
    // The order counts: the list is rebuilt for the new dungeon, the stored increment is fitted to
    // it, and only then does the step read that increment.
    RebuildWarpIncrementList();
    UpdateWarpIncrementInfo();
    ClickBtnWarpLower();
    // Stored as the enum's number, which Awake compares with PRIMAL the next time the menu is
    // made.
    GameServices::CurrentFile()->SetGameStat(GameStat::PREFERRED_DUNGEON, static_cast<std::uint64_t>(dungeon));
}

void UIMenuWarp::ClickBtnGo() {
    SaveFile* file = GameServices::CurrentFile();
    UISystem& ui = *GameServices::Get().uiSystem;
    // The warp starts a trip: its commit writes the dungeon and the start into the next trip's order.
    if (const Verdict refused = WarpRules::CommitStart(*file, dungeon, level, usingCredits, GameContext::nextTrip)) {
        // Lack of gold has a dialog of its own; other refusals bring the locale id of their
        // message. Either way the menu stays open with the choice unchanged.
        if (refused->localeId == "NOT_ENOUGH_GOLD")
            ui.RequestDialogNotEnoughGold();
        else
            ui.RequestOkDialogWithLocaleId(refused->localeId);
        return;
    }
    if (usingCredits) {
        // The hook is empty until a menu registers itself, and calling an empty std::function
        // would throw. It runs after the commit because the quick-battle menu reads the hand-off
        // fields.
        if (openQuickBattles) openQuickBattles();
        Withdraw();
        return;
    }
    // The town module begins the trip; the module change that follows takes this menu with it.
    if (GlobalEventQueue* bus = GameServices::Get().globalEventQueue) {
        const std::string params[] = {"warp_into_dungeon"};
        bus->BroadcastEvent(GlobalEvent::TOWN_REQUEST, nullptr, params);
    }
}

void UIMenuWarp::ClickBtnBattleCredits() {
    SaveFile* file = GameServices::CurrentFile();
    const bool wasOn = usingCredits;
    usingCredits = !usingCredits;
    // Switching off is always allowed, while switching on needs at least one credit. With none,
    // the flag flipped above is put back below after the dialog is asked for.
    if (wasOn || file->GetBattleCredits() > 0) {
        if (!file->FlagIsSet(Flag::BATTLE_CREDITS_EXPLAINED)) ShowBattleCreditsExplanation();
        UpdateBattleCreditInfo();
        return;
    }
    UIDialogBox& dialog = GameServices::Get().uiSystem->RequestOkDialogWithLocaleId("NO_CREDITS");
    dialog.AddSprite(Builder().GetUISprite("btn_battle_credits"), 0, -127);
    usingCredits = false;
    UpdateBattleCreditInfo();
}

void UIMenuWarp::ShowBattleCreditsExplanation() {
    // Set here and not in the caller, so that reading the page through the question button also
    // keeps it from popping up at the next switch.
    GameServices::CurrentFile()->SetFlag(Flag::BATTLE_CREDITS_EXPLAINED, true);
    auto& page = GameServices::Get().uiSystem->RequestMenu<UIMenuTextArea>();
    page.SetText(Texts().Get("BATTLE_CREDITS_EXPLANATION_1") + "\n\n" +
                 Texts().Get("BATTLE_CREDITS_EXPLANATION_2", {Thousands(GameContext::MAX_CREDITS_SPENT_AT_ONCE)}));
    page.AddSprite(Builder().GetUISprite("icon_battle_credits"), 0, 110);
}

void UIMenuWarp::ClickBtnKeySettings() {
    // Does nothing until the settings menu has registered its hook.
    if (openKeyAndPathSettings) openKeyAndPathSettings();
}

void UIMenuWarp::ClickBtnGoldBoost() {
    SaveFile* file = GameServices::CurrentFile();
    const bool wasOn = file->GetOption(Option::AD_GOLD_BOOST) == static_cast<int>(OptionValue::ON);
    file->SetOption(Option::AD_GOLD_BOOST, static_cast<int>(wasOn ? OptionValue::OFF : OptionValue::ON));
    UpdateGoldBoostInfo();
    // The description is shown only on switching on; wasOn holds the state from before the change.
    if (!wasOn)
        GameServices::Get().uiSystem->RequestOkDialog(
            Texts().Get("GOLD_BOOST_DESC", {std::to_string(static_cast<int>(kGoldBoostPercent))}));
}

void UIMenuWarp::UpdateBattleCreditInfo() {
    creditsState->SetText(Texts().Get("QUICK_BATTLE_X", {OnOff(usingCredits)}));
    const SaveFile* file = GameServices::CurrentFile();
    const std::int64_t credits = file ? file->GetBattleCredits() : 0;
    creditsOwned->SetText(Texts().GetPlural("HAVE_X_CREDITS", credits, {Thousands(credits)}));
}

void UIMenuWarp::UpdateGoldBoostInfo() {
    // The switch exists only when the boost is offered, so both pointers may be null here.
    if (!goldBoostButton || !goldBoostText) return;
    const SaveFile* file = GameServices::CurrentFile();
    const bool on = file && file->GetOption(Option::AD_GOLD_BOOST) == static_cast<int>(OptionValue::ON);
    goldBoostText->SetText(Texts().Get("GOLD_BOOST", {OnOff(on)}));
}

void UIMenuWarp::Update() {
    UIManager::Update();
    const float dt = GetWorld().Time().deltaTime;
    // Scaled by the frame time so that the speed does not hang on the frame rate: a frame of 0.02
    // s turns it by -0.2. It comes before the early returns below, so the ring turns whether or
    // not an arrow is held.
    portalOuter->transform.SetLocalRotation(portalOuter->transform.LocalRotation() + PORTAL_TURN_PER_SECOND * dt);
    if (!isHoldingWarpHigher && !isHoldingWarpLower) return;
    if (btnHoldWarmupTimer > 0) {
        btnHoldWarmupTimer -= dt;
        // The frame that uses up the warm-up ends here as well; its surplus is not counted towards
        // the first repeat.
        return;
    }
    btnHoldTimer += dt;
    if (btnHoldTimer >= HOLD_REPEAT) {
        // Set to zero, not lowered by HOLD_REPEAT, so a long frame gives one step and no burst:
        // 0.5 s still moves the level once.
        btnHoldTimer = 0;
        // Should both arrows count as held, the higher one wins.
        StepWarp(isHoldingWarpHigher);
    }
}

void UIMenuWarp::Cleanup() {
    UIManager::Cleanup();
    // The adapters are null if Awake threw before building the column. Their listeners capture
    // this menu, so they are dropped with it.
    if (higherAdapter) higherAdapter->ClearListeners();
    if (lowerAdapter) lowerAdapter->ClearListeners();
    portalFade.Kill();
}

}  // namespace brim
