/*
 * Builds the heads-up display in one of two variants over a shared base and keeps it up to date.
 * Awake makes the parts both variants use and joins the global event queue; SetupForModule then
 * adds the town's or the dungeon's own parts, so pointers of the other variant stay null and many
 * methods test them first. Changes come in by three paths: global events, the signals of an
 * adventure once AttachToAdventure has run, and Update on each frame. Presses that open menus go
 * out through the HudMenus hooks. Cleanup stops the tweens, leaves the queue and lets go of the
 * adventure.
 */
#include "hud/hud/UIHUD.h"

#include <cmath>
#include <stdexcept>

#include "adventure/adventure/Adventure.h"
#include "adventure/skills/Skill.h"
#include "base/Random.h"
#include "core/context/GameContext.h"
#include "core/ids/ModuleId.h"
#include "core/ids/Option.h"
#include "core/ids/PurchaseId.h"
#include "core/locale/Locale.h"
#include "core/util/NumberFormat.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "hud/hud/HudColors.h"
#include "hud/hud/HudMenus.h"
#include "hud/hud/UIButtonAuto.h"
#include "hud/hud/UIPartyButton.h"
#include "hud/rooms/UIAltPathRoom.h"
#include "hud/rooms/UITreasureRoom.h"
#include "hud/skills/UISkillContainer.h"
#include "persistence/save/SaveFile.h"
#include "persistence/save/SaveManager.h"
#include "presentation/ViewServices.h"
#include "presentation/anim/SpriteAnimator.h"
#include "presentation/characters/CharacterPortraitRenderer.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "presentation/text/TextWrapper.h"
#include "ui/GameServices.h"
#include "ui/screens/TransitionController.h"
#include "ui/system/UIRenderOrder.h"
#include "ui/system/UISound.h"
#include "ui/widgets/UIPanelCurrencyDisplay.h"

namespace brim {

namespace {

using hudcolors::GREEN;
using hudcolors::SPARKLE_YELLOW;
constexpr float DISABLED_ALPHA = 0.3f;
// In seconds. UpdateTownFrame emits at most one sparkle a frame, so this is the shortest gap
// between two and not a fixed rate.
constexpr float SPARKLE_INTERVAL = 1.f / 30.f;

// The widget's object must carry a RectTransform, as the pointer found is dereferenced directly.
RectTransform& RectOf(Component& inWidget) { return *inWidget.gameObject.GetComponent<RectTransform>(); }

std::string Grouped(double inValue) {
    const auto whole = static_cast<long long>(std::llround(inValue));
    return CommaFormatStringNumber(std::to_string(whole), *GameServices::Get().locale);
}

std::string Text(std::string_view inId, std::initializer_list<std::string> inParams = {}) {
    return GameServices::Get().locale->Get(inId, inParams);
}

}  // namespace

UIHUD::UIHUD() = default;
UIHUD::~UIHUD() {
    // A HUD that goes without its clean-up goes with the whole world, its figures with it: they are
    // past returning to their pool.
    if (portraitRenderer) portraitRenderer->charactersBeingRendered.clear();
}

// The button is made at (0, 0) and gets its real place from the anchoring step, so inOffset counts
// from the chosen anchor. An empty name leaves the one the builder gave.
Button& UIHUD::AnchoredImageButton(std::string_view inSprite, AnchorPos inAnchor, glm::vec2 inOffset,
                                   std::string inName) {
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    Button& button = builder.AddImageButtonTo(gameObject, inSprite, 0, 0);
    if (!inName.empty()) button.gameObject.SetName(std::move(inName));
    builder.AnchorElementTo(RectOf(button), inAnchor, inOffset);
    return button;
}

// Both setups use the currency strip and the party button made here, so this has to run before
// SetupForModule.
void UIHUD::Awake() {
    UIManager::Awake();
    UIBuilder& builder = *GameServices::Get().uiBuilder;

    // The shade along the bottom edge that the counters and buttons stand on.
    UIImage& shadow = builder.AddImageTo(gameObject, "window_shadow", 0, 0, false);
    shadow.gameObject.SetName("Bottom Shadow");
    shadow.SetPreserveAspect(false);
    // The anchors run from x 0 to x 1, so the shade stretches with its parent's width and the 1 in
    // the size delta is only added to it; both sit at y 0, so the 46 is the full height.
    RectOf(shadow).SetAnchors({0, 0}, {1, 0});
    RectOf(shadow).SetSizeDelta({1, 46});
    RectOf(shadow).SetAnchoredPosition({0, 22});
    // Turns the sprite upside down for the bottom edge. SetupForDungeon lays the same sprite along
    // the top edge without the flip.
    shadow.transform.SetLocalScale(glm::vec3(1, -1, 1));
    shadow.SetAlpha(0.9f);

    RectTransform& strip = builder.AddElementTo(gameObject, "bottom_notification", 0, 0);
    // This is the strip's resting height: ShowBottomNotification lifts it from here and its tween
    // brings it back to the same y.
    builder.AnchorElementTo(strip, AnchorPos::BOTTOM_MIDDLE, {0, BOTTOM_NOTIFICATION_ORIGIN_Y});
    bottomNotification = &strip.gameObject;
    bottomRect = &strip;
    bottomText = &builder.AddTextBoxTo(strip.gameObject, {.x = -200, .y = -23, .width = 400, .height = 30, .size = 30});

    options = &builder.AddImageButtonTo(gameObject, "btn_options", 0, 0);
    options->gameObject.SetName("Btn Options");
    builder.AnchorElementToBottomRight(RectOf(*options), {0, 0});
    connections += options->onClick.Connect([this] { ClickBtnOptions(); });

    RectTransform& currencyRect = builder.AddElementTo(gameObject, "Currency Display", 0, 0);
    currency = &currencyRect.gameObject.AddComponent<UIPanelCurrencyDisplay>();
    if (SaveManager* saves = GameServices::Get().saveManager) currency->SetTargetFile(saves->GetCurrentFile());
    PlaceCurrencyDisplay();

    RectTransform& partyRect = builder.AddElementTo(gameObject, "Btn Party", 0, 0);
    partyButton = &partyRect.gameObject.AddComponent<UIPartyButton>();
    // Hidden until ShowPartyButton or PresentPartyButton is called; on a trip the event handler
    // leaves it so.
    partyButton->Hide();
    builder.AnchorElementTo(partyRect, AnchorPos::BOTTOM_MIDDLE, {85, 33});
    // Read after the anchoring so that it holds the final resting place, which PresentPartyButton
    // slides back to.
    partyOrigin = partyRect.AnchoredPosition();

    if (GlobalEventQueue* bus = GameServices::Get().globalEventQueue) {
        bus->AddListener(*this);
        // Records that the listener really was added, so that Cleanup removes it once and does not
        // try when there was no queue.
        listening = true;
    }
    // A global slot with a raw pointer to this HUD: the last HUD to wake holds it, and Cleanup
    // must empty it before the HUD goes.
    ViewServices::lootDestinations = this;
}

// ---- The two variants

void UIHUD::SetupForModule(const std::string& inModuleId) {
    // Stored before the setup because the frame update, the event handling and the options hook
    // all go by it later. An id that is neither town nor dungeon adds nothing to the shared parts.
    // Call it once for each HUD: nothing here removes earlier widgets, so a second call would
    // build another set over the first.
    moduleId = inModuleId;
    if (inModuleId == ModuleId::TOWN) SetupForTown();
    if (inModuleId == ModuleId::DUNGEON) SetupForDungeon();
}

void UIHUD::SetupForTown() {
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    SaveFile* file = GameServices::CurrentFile();

    // The HUD owns the renderer and the party button only borrows it. Having one also marks the
    // town variant: the party events stop early when it is null.
    portraitRenderer = std::make_unique<CharacterPortraitRenderer>();
    partyButton->SetPortraitRenderer(portraitRenderer.get());
    // Switched on along with the renderer and off again in Cleanup under the test for that
    // renderer, so the two go together.
    if (Camera* capture = GameServices::Get().captureCamera1) capture->SetEnabled(true);

    playerIcon = &AnchoredImageButton("player_book", AnchorPos::TOP_LEFT, {86, -41}, "Btn Player Book");
    townCorners.Add(playerIcon->gameObject);
    // The hook is looked up at the press and not here, so one connected or cleared after the HUD
    // was built still counts.
    connections += playerIcon->onClick.Connect([] {
        if (HudMenus::openGameInfo) HudMenus::openGameInfo();
    });
    collectCredits = &AnchoredImageButton("btn_battle_credits", AnchorPos::BOTTOM_LEFT, {40, 61}, "Btn Battle Credits");
    connections += collectCredits->onClick.Connect([] {
        if (HudMenus::openPremiumPurchases) HudMenus::openPremiumPurchases();
    });
    // Sets the state for the first frame; from then on UpdateTownFrame follows the save file.
    collectCredits->gameObject.SetActive(file && file->HasUncollectedBattleCredits());

    dimension = &builder.AddTextBoxTo(
        gameObject, {.x = 0, .y = 0, .width = 180, .height = 20, .size = 25, .align = TextAlignment::Left});
    dimension->gameObject.SetName("Txt Dimension");
    dimension->SetOutline(true);  // the default face: it must read on the pale skies of the later dimensions
    UIBuilder::AllowAutosize(*dimension);
    builder.AnchorElementTo(RectOf(*dimension), AnchorPos::TOP_LEFT, {122, -30});
    townCorners.Add(dimension->gameObject);
    // With no save file the dimension counts as 1, which leaves the caption without a text and
    // adds no relics button further down. 11 and 10 have texts of their own, tested before the
    // general case; 4, for example, gives DIMENSION_X with "4".
    const int d = file ? file->GetCurDimension() : 1;
    if (d == 11)
        dimension->SetText(Text("WARRIORS_DIMENSION"));
    else if (d == 10)
        dimension->SetText(Text("RUIN"));
    else if (d > 1)
        dimension->SetText(Text("DIMENSION_X", {std::to_string(d)}));

    currency->SetClickBehavior(UIPanelCurrencyDisplay::SHOW_PREMIUM_PURCHASES);

    questLog = &AnchoredImageButton("icon_quest_log_pack", AnchorPos::TOP_RIGHT, {-41, -28}, "Btn Questlog");
    connections += questLog->onClick.Connect([this] { ClickBtnQuestLog(); });
    townCorners.Add(questLog->gameObject);
    // Kept alive after it finishes so that PopQuestBag can restart it for each accepted quest, and
    // paused at once so that it does not play while the town is being set up.
    twnQuestBag = Tween().Scale(questLog->gameObject, 1.f, 0.5f).Ease(Ease::OUT_EXPO).SetAutoKill(false);
    twnQuestBag.Pause();

    // The bag and its count are children of the HUD and not of the button, so their places are
    // worked out from the button's. With the button at (x, y) the bag stands at (x + 25, y - 15)
    // and the count at (x + 14, y - 27). Moving the button moves both, but scaling it in
    // PopQuestBag leaves them alone.
    const glm::vec2 questAt = RectOf(*questLog).AnchoredPosition();
    UIImage& bagImage = builder.AddImageTo(gameObject, builder.InvisibleSprite(), 0, 0, false);
    bagImage.gameObject.SetName("Quest Bag");
    RectOf(bagImage).SetAnchor(builder.anchorPositions.at(AnchorPos::TOP_RIGHT));
    RectOf(bagImage).SetAnchoredPosition(questAt + glm::vec2(25, -15));
    townCorners.Add(bagImage.gameObject);
    animQuestNotificationBag = &bagImage.gameObject.AddComponent<SpriteAnimator>();
    animQuestNotificationBag->CreateAnimation("quest_notification_bag", "ui", 8, 0.125f, AnimationLoop::YOYO, false);
    questCount = &builder.AddTextBoxTo(gameObject, {.x = 0, .y = 0, .width = 21, .height = 21, .size = 30});
    questCount->gameObject.SetName("Txt Quest Count");
    UIBuilder::AllowAutosize(*questCount);
    townCorners.Add(questCount->gameObject);
    RectOf(*questCount).SetAnchor(builder.anchorPositions.at(AnchorPos::TOP_RIGHT));
    RectOf(*questCount).SetAnchoredPosition(RectOf(bagImage).AnchoredPosition() + glm::vec2(-11, -12));

    // Covers a mailbox already owned on arrival; one built during the stay gets its button from
    // the STRUCTURE_BUILT event.
    if (file && file->HasPurchase(PurchaseId::MAILBOX)) AddMailButton();
    if (d > 1) {
        relics = &AnchoredImageButton("btn_relics", AnchorPos::TOP_RIGHT, {-145, -30}, "Btn Relics");
        connections += relics->onClick.Connect([] {
            if (HudMenus::openRelics) HudMenus::openRelics();
        });
        townCorners.Add(relics->gameObject);
    }
    // These come after the widgets they fill. The mail refresh returns at once when no mail button
    // was made.
    RefreshQuestNotifications();
    RefreshMailNotifications();
    GiveCurrencyDisplayToSelf();
}

void UIHUD::AddMailButton() {
    // Set-up and the STRUCTURE_BUILT event can both get here. Without this test a second call
    // would lay another button over the first and point mail, mailBubble and mailCount at the new
    // set.
    if (mail) return;
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    mail = &AnchoredImageButton("btn_mail", AnchorPos::TOP_RIGHT, {-98, -30}, "Btn Mail");
    connections += mail->onClick.Connect([] {
        if (HudMenus::openMail) HudMenus::openMail();
    });
    mailBubble = &builder.AddImageTo(gameObject, "notification_bubble_2", 0, 0, false);
    RectOf(*mailBubble).SetAnchor(builder.anchorPositions.at(AnchorPos::TOP_RIGHT));
    RectOf(*mailBubble).SetAnchoredPosition(RectOf(*mail).AnchoredPosition() + glm::vec2(17, -17));
    mailCount =
        &builder.AddTextBoxTo(mailBubble->gameObject, {.x = -11.2f, .y = -8.8f, .width = 21, .height = 21, .size = 30});
    UIBuilder::AllowAutosize(*mailCount);
    townCorners.Add(mail->gameObject);
    townCorners.Add(mailBubble->gameObject);
}

void UIHUD::SetupForDungeon() {
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    SaveFile* file = GameServices::CurrentFile();

    UIImage& shadow = builder.AddImageTo(gameObject, "window_shadow", 0, 0, false);
    shadow.gameObject.SetName("Top Shadow");
    shadow.SetPreserveAspect(false);
    RectOf(shadow).SetAnchors({0, 1}, {1, 1});
    RectOf(shadow).SetSizeDelta({1, 46});
    RectOf(shadow).SetAnchoredPosition({0, -22});

    RectTransform& bar = builder.AddElementTo(gameObject, "Skill Container", 0, 0);
    skills = &bar.gameObject.AddComponent<UISkillContainer>();
    builder.AnchorElementTo(bar, AnchorPos::TOP_LEFT, {35, -60});
    // Stays hidden until DisplaySkillsForCharacter shows it, and the number keys are ignored for
    // as long.
    skills->Hide();

    level = &builder.AddTextBoxTo(
        gameObject, {.x = 0, .y = 0, .width = 100, .height = 20, .size = 27, .align = TextAlignment::Right});
    level->gameObject.SetName("Txt Level");
    level->SetOutline(true);  // the floor reads over the pale skies and the sunlit sand of the later areas
    UIBuilder::AllowAutosize(*level);
    builder.AnchorElementTo(RectOf(*level), AnchorPos::TOP_RIGHT, {-105, -30});
    tripCorner.Add(level->gameObject);

    // This purchase and the adventure log below are looked up only during set-up, so a change in
    // either shows on the next HUD and not on this one.
    if (file && file->PurchaseIsActive("ODDITY_FPH")) {
        showFPH = true;
        rate = &builder.AddTextBoxTo(gameObject, {.x = 0,
                                                  .y = 0,
                                                  .width = 100,
                                                  .height = 20,
                                                  .size = 27,
                                                  .align = TextAlignment::Right,
                                                  .allowRaycast = true});
        rate->gameObject.SetName("Txt FPH");
        rate->SetOutline(true);  // under the floor, over the same skies
        UIBuilder::AllowAutosize(*rate);
        builder.AnchorElementTo(RectOf(*rate), AnchorPos::TOP_RIGHT, {-105, -50});
        tripCorner.Add(rate->gameObject);
        // The readout is its own switch: the text box accepts raycasts so that this button can
        // take the press. Each press swaps between the rate for all floors and the one that leaves
        // warped floors out, and redraws at once instead of waiting for the next battle.
        Button& flip = builder.AddButtonComponentTo(rate->gameObject, true);
        connections += flip.onClick.Connect([this] {
            showFPHIgnoringWarpedLevels = !showFPHIgnoringWarpedLevels;
            RefreshCaptions();
        });
    }
    if (file && file->PurchaseIsActive("ADVENTURE_LOG")) {
        // The rate line stands at y -50, so when it is shown the log button moves down by 17, from
        // -53 to -70, to make room.
        logButton = &AnchoredImageButton("btn_log", AnchorPos::TOP_RIGHT,
                                         showFPH ? glm::vec2(-30, -70) : glm::vec2(-30, -53), "Btn Log");
        tripCorner.Add(logButton->gameObject);
        // Needs an attached adventure as well as a hook: until AttachToAdventure has run, a press
        // does nothing.
        connections += logButton->onClick.Connect([this] {
            if (adventure && HudMenus::openAdventureLog) HudMenus::openAdventureLog(*adventure);
        });
    }

    activeSkillName = &builder.AddTextBoxTo(
        gameObject, {.x = -200, .y = 143, .width = 400, .height = 35, .size = 40, .color = hudcolors::WHITE_INVIS});
    activeSkillName->gameObject.SetName("Txt Active Skill Name");
    TextWrapper(*activeSkillName).AddOutline();
    // Takes the name from invisible to white in a quarter of a second. It is kept alive and
    // paused, because the SHOW_SKILL_NAME_REQUESTED event rewinds and replays this one tween for
    // each name.
    twnShowActiveSkillName = Tween().Tint(*activeSkillName, Color::White(), 0.25f).SetAutoKill(false);
    twnShowActiveSkillName.Pause();

    currency->SetClickBehavior(UIPanelCurrencyDisplay::SHOW_LOOT_SCREEN);
    currency->ShowKeysInPlaceOfCaps();
    currency->ReduceClickableAreaForDungeon();

    RectTransform& autoRect = builder.AddElementTo(gameObject, "btn_auto", 0, 0);
    autoButton = &autoRect.gameObject.AddComponent<UIButtonAuto>();
    builder.AnchorElementToBottomRight(autoRect, {0, 0});
    // Shares the options button's corner and then moves 45 to the left, to stand beside it.
    autoRect.SetAnchoredPosition(autoRect.AnchoredPosition() - glm::vec2(45, 0));
    connections += autoButton->button().onClick.Connect([this] { ClickBtnAuto(); });

    // Automatic combat may already be on in the save file; then the caption says so and the
    // options button starts disabled.
    RefreshAutoAndOptions();
    GiveCurrencyDisplayToSelf();
}

// ---- The trip

void UIHUD::AttachToAdventure(Adventure& inAdventure) {
    // The adventure is borrowed, so it has to live until Cleanup or the next attachment. Dropping
    // the old connections first lets a second call move the HUD over, where otherwise two
    // adventures would drive the same captions.
    adventure = &inAdventure;
    adventureConnections.clear();
    auto captions = [this](Adventure&, auto&&...) { RefreshCaptions(); };
    adventureConnections.emplace_back(inAdventure.EBattleStarted.Connect(captions));
    adventureConnections.emplace_back(inAdventure.EAltPathsEncountered.Connect(
        [this](Adventure&, const std::array<AltPathPortal, 3>&) { RefreshCaptions(); }));
    adventureConnections.emplace_back(
        inAdventure.EAdventureKeyUsed.Connect([this](Adventure& a) { currency->UpdateKeys(a.keys); }));
    // The options button comes back when a player's character becomes active, with two exceptions:
    // automatic combat is on, or the active character is a chef with a teammate. The ESkillUsed
    // handler below disables it again, so it stays dead from one chosen skill to the next such
    // turn.
    adventureConnections.emplace_back(inAdventure.ECharacterActivated.Connect([this](Adventure& a, CharacterData& c) {
        SaveFile* file = GameServices::CurrentFile();
        const bool autoOn = file && file->OptionSetTo(Option::AUTO_COMBAT, static_cast<int>(OptionValue::ON));
        if (c.curFaction() == Faction::PLAYER && !autoOn && !a.battle().ActiveCharacterIsChefWithAtLeastOneTeammate())
            EnableOptionsButton();
        RefreshCaptions();
    }));
    adventureConnections.emplace_back(
        inAdventure.ESkillUsed.Connect([this](Adventure&, const SkillCommand&) { DisableOptionsButton(); }));
    adventureConnections.emplace_back(inAdventure.EAreaSet.Connect([this](Adventure&, AdventureArea inArea) {
        // Kept for whoever wants to show it; the HUD itself announces areas nowhere.
        areaText = Text("ENTERING_AREA", {Text("AREA_" + std::string(EnumName(inArea)) + "_NAME")});
    }));
    // The signal above only reports keys being used, so the count at the start has to be set here.
    currency->UpdateKeys(inAdventure.keys);
}

// Does nothing before an adventure is attached, and skips a readout whose widget was not built, so
// it may be called at any stage of the set-up.
void UIHUD::RefreshCaptions() {
    if (!adventure) return;
    if (level) {
        std::string text = Text("DUNGEON_LEVEL_X", {Grouped(static_cast<double>(adventure->battleNum))});
        // The text is built anew each time, so the star goes away at the first refresh after the
        // flag is cleared.
        if (adventure->trip.forceWarpAtNextPaths) text += "*";
        level->SetText(text);
    }
    if (showFPH && rate) {
        // The plural form is chosen from the rounded rate and the printed number is rounded the
        // same way, so the two agree: 1.4 takes the form for 1 and prints "1".
        rate->SetText(showFPHIgnoringWarpedLevels
                          ? Text("FPH_NO_WARPS", {Grouped(adventure->fphIgnoringWarpedLevels)})
                          : GameServices::Get().locale->GetPlural("FPH", std::llround(adventure->fph),
                                                                  {Grouped(adventure->fph)}));
        // Latches at one full hour: 59 minutes leave the colour as it is. The time is looked at
        // only when the captions refresh, so the change shows at the first refresh after the hour
        // and not on the stroke.
        if (!rateTurnedGreen && adventure->elapsedTime >= std::chrono::hours(1)) rateTurnedGreen = true;
        if (rateTurnedGreen) rate->SetColor(GREEN);
    }
}

void UIHUD::DisplaySkillsForCharacter(CharacterData& inCharacter) {
    // Asking for skills in a HUD without the dungeon parts is a caller's mistake and throws.
    // HideSkillContainer accepts the same state quietly, since there is nothing to hide.
    if (!skills) throw std::logic_error("Asked HUD to display skills with a null skill container");
    skills->Show();
    skills->DisplaySkillsForCharacter(inCharacter);
    // Comes after the new character's skills are in place, as it picks the first of those.
    skills->HighlightFirstSkill();
}

void UIHUD::HideSkillContainer() {
    if (skills) skills->Hide();
}

Skill* UIHUD::GetLastChosenSkill() {
    if (!skills) throw std::logic_error("Asked HUD for last chosen skill with a null skill container");
    return skills->chosenSkill;
}

// ---- Automatic combat and the options button

void UIHUD::ClickBtnAuto() {
    // With no save file nothing is toggled, and the refresh below shows the off state.
    if (SaveFile* file = GameServices::CurrentFile()) file->ToggleOption(Option::AUTO_COMBAT);
    RefreshAutoAndOptions();
}

void UIHUD::RefreshAutoAndOptions() {
    if (!autoButton) return;
    SaveFile* file = GameServices::CurrentFile();
    if (file && file->OptionSetTo(Option::AUTO_COMBAT, static_cast<int>(OptionValue::ON))) {
        autoButton->ShowAutoOn();
        DisableOptionsButton();
    } else {
        // Leaves the options button as it is: after switching automatic combat off during a fight,
        // it becomes usable again when the next player's character is activated.
        autoButton->ShowAutoOff();
    }
}

void UIHUD::TurnOffAutocombat() {
    SaveFile* file = GameServices::CurrentFile();
    // The option is checked first because the click toggles: called with automatic combat already
    // off, it would turn it on.
    if (file && file->OptionSetTo(Option::AUTO_COMBAT, static_cast<int>(OptionValue::ON))) ClickBtnAuto();
}

void UIHUD::ForceToggleAutoIfPossible() {
    // Asks for what a real press would need, a button both on show and interactable, so a caller
    // cannot get past a hidden or disabled one. ForceOpenOptionsIfPossible keeps the same rule.
    if (autoButton && autoButton->gameObject.ActiveInHierarchy() && autoButton->button().Interactable()) ClickBtnAuto();
}

void UIHUD::ForceOpenOptionsIfPossible() {
    if (options->gameObject.ActiveInHierarchy() && options->Interactable()) ClickBtnOptions();
}

void UIHUD::ClickBtnOptions() {
    if (HudMenus::openOptions) HudMenus::openOptions(moduleId);
}

void UIHUD::DisableOptionsButton() {
    options->SetInteractable(false);
    if (auto* image = options->gameObject.GetComponent<UIImage>()) image->SetAlpha(DISABLED_ALPHA);
}

void UIHUD::EnableOptionsButton() {
    options->SetInteractable(true);
    if (auto* image = options->gameObject.GetComponent<UIImage>()) image->SetAlpha(1);
}

// Hiding is separate from disabling: a button that was disabled when hidden is still disabled and
// faded when shown again.
void UIHUD::HideOptionsButton() { options->gameObject.SetActive(false); }

void UIHUD::ShowOptionsButton() { options->gameObject.SetActive(true); }

// ---- Overlays

IAltPathRoom& UIHUD::RequestAltPathRoom() {
    UIAltPathRoom& room = GameServices::Get().uiSystem->RequestMenu<UIAltPathRoom>();
    // CoveredByAMenu compares render orders, so this value decides whether an open room counts as
    // covering the HUD's corners.
    room.SetStaticRenderOrder(UIRenderOrder::ROOM_OVERLAY);
    return room;
}

ITreasureRoom& UIHUD::RequestTreasureRoom() {
    UITreasureRoom& room = GameServices::Get().uiSystem->RequestMenu<UITreasureRoom>();
    room.SetStaticRenderOrder(UIRenderOrder::ROOM_OVERLAY);
    return room;
}

void UIHUD::DisplayAdventureResults(Adventure& inAdventure) {
    if (HudMenus::displayAdventureResults) HudMenus::displayAdventureResults(inAdventure);
}

// ---- Each frame

void UIHUD::Update() {
    UIManager::Update();
    const Input* input = CanvasSystem::For(GetWorld()).GetInput();
    if (input) ReadSkillKeys(*input);
    if (moduleId == ModuleId::TOWN) UpdateTownFrame(GetWorld().Time().deltaTime);
    if (level) {
        tripCorner.Step(CoveredByAMenu(), GetWorld().Time().deltaTime);
    }
}

// Only a menu drawn above the HUD can cover its corners: the trip's rooms stand beneath it.
bool UIHUD::CoveredByAMenu() const {
    const UISystem* ui = GameServices::Get().uiSystem;
    const UIManager* top = ui ? ui->GetTopMenu() : nullptr;
    // Strictly above: a menu with the same order as the HUD does not cover it, and neither does
    // having no menu or no UI system.
    return top && top->GetRenderOrder() > GetRenderOrder();
}

void UIHUD::ReadSkillKeys(const Input& inInput) {
    if (!skills || !skills->IsVisible()) return;
    UISystem* ui = GameServices::Get().uiSystem;
    // A number pressed while a menu or dialog is up belongs to that, and must not pick a skill
    // behind it.
    if (ui && ui->AnyMenuOrDialogIsActive()) return;
    constexpr Key KEYS[] = {Key::NUM_1, Key::NUM_2, Key::NUM_3, Key::NUM_4, Key::NUM_5, Key::NUM_6};
    // At most one icon is clicked per frame; if several keys go down together, the lowest number
    // wins. Icons count from 1, so i = 0 stands for key 1 and icon 1.
    for (int i = 0; i < 6; ++i) {
        if (inInput.KeyPressed(KEYS[i])) {
            skills->ForceClickIcon(i + 1);
            return;
        }
    }
}

void UIHUD::UpdateTownFrame(float inDeltaTime) {
    UISystem* ui = GameServices::Get().uiSystem;
    // Done before the save file is needed, so the corners still move without one. The icon is made
    // in SetupForTown, so the test also tells whether that has run.
    if (playerIcon) townCorners.Step(CoveredByAMenu(), inDeltaTime);
    SaveFile* file = GameServices::CurrentFile();
    if (!file) return;
    const bool credits = file->HasUncollectedBattleCredits();
    const bool refill = GameContext::ALLOW_ADS && file->FreeRefillIsAvailable();
    if ((credits || refill) && !(ui && ui->GetNumActiveMenus() > 0)) {
        refillSparkleTimer += inDeltaTime;
        if (refillSparkleTimer > SPARKLE_INTERVAL) {
            // Set back to zero instead of reduced by the interval, so the rate depends on the
            // frame time. At 0.02 s a frame, 0.02 is too little and 0.04 fires, which gives 25 a
            // second; a single long frame still gives one sparkle.
            refillSparkleTimer = 0;
            if (ScreenFXFactory* fx = GameServices::Get().fxFactory) {
                SpriteFX& sparkle = fx->RequestSpriteFX("sparkle");
                sparkle.ChangeAnimationType(AnimationLoop::FORWARD);
                const glm::vec3 at = currency->transform.Position();
                // Scatters the sparkles up to 1.5 units to the right of the strip's own position,
                // so they do not all rise from one point.
                sparkle.SetPosition(glm::vec2(at) + glm::vec2(ViewServices::Dice().Range(0.f, 1.5f), 0.f));
                sparkle.RenderAboveCanvas(*canvas);
                sparkle.SetTint(SPARKLE_YELLOW);
                sparkle.SetScale(2);
                if (ViewServices::Dice().Range(0, 100) < 50) sparkle.SetAlpha(0.6f);
                sparkle.SetFade(1);
                sparkle.SetVelocity(0, 1);
            }
        }
    }
    // Compared first so that the object is switched only when the state changes and not on every
    // frame.
    if (collectCredits && collectCredits->gameObject.ActiveSelf() != credits)
        collectCredits->gameObject.SetActive(credits);
}

// ---- Town buttons and counters

void UIHUD::ClickBtnQuestLog() {
    SaveFile* file = GameServices::CurrentFile();
    // Without a save file or unclaimed quests the press opens the log. With one or more it goes to
    // the completed quests instead, and if that hook is empty it does nothing: it does not fall
    // back to the log.
    if (!file || file->GetNumUnclaimedQuests() == 0) {
        if (HudMenus::openQuestLog) HudMenus::openQuestLog();
    } else if (HudMenus::displayCompletedQuests) {
        HudMenus::displayCompletedQuests();
    }
}

void UIHUD::RefreshQuestNotifications() {
    // The count is made after the bag in SetupForTown, so this one test covers both; in a dungeon
    // it ends here.
    if (!questCount) return;
    SaveFile* file = GameServices::CurrentFile();
    const int n = file ? file->GetNumUnclaimedQuests() : 0;
    animQuestNotificationBag->gameObject.SetActive(n > 0);
    // The count is not a child of the bag, so hiding the bag does not hide it: at zero it is
    // blanked with an empty text.
    questCount->SetText(n > 0 ? std::to_string(n) : std::string());
}

void UIHUD::RefreshMailNotifications() {
    if (!mailCount) return;
    SaveFile* file = GameServices::CurrentFile();
    const int n = file ? file->GetNumUnreadMessages() : 0;
    // This switches off the bubble's image and not its object, so the count beneath it has to be
    // blanked as well.
    mailBubble->SetEnabled(n > 0);
    mailCount->SetText(n > 0 ? std::to_string(n) : std::string());
}

void UIHUD::PopQuestBag() {
    // The tween and the quest log button are made together in SetupForTown, so an active tween
    // also means questLog is set.
    if (!twnQuestBag.IsActive()) return;
    PlayUISfx("clasp");
    // Jumps to 1.15 before the restart, so that the tween has a larger size to ease back from to
    // 1.
    questLog->transform.SetLocalScale(1.15f);
    twnQuestBag.Restart();
}

// Adds to temporaryIcons without clearing it, so a rebuild has to call DestroyTempIcons first or
// the icons would be doubled.
void UIHUD::BuildTavernIcons() {
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    Button& exit = builder.AddImageButtonTo(gameObject, "btn_exit", 0, 0);
    exit.gameObject.SetName("Btn Exit");
    builder.AnchorElementToBottomRight(RectOf(exit), {0, 0});
    connections += exit.onClick.Connect([] {
        if (GlobalEventQueue* bus = GameServices::Get().globalEventQueue)
            bus->BroadcastEvent(GlobalEvent::TOWN_REQUEST, nullptr, {"close_tavern"});
    });
    temporaryIcons.emplace_back(&exit.gameObject);
    SaveFile* file = GameServices::CurrentFile();
    if (file && file->HasPurchase(PurchaseId::BEDS)) {
        Button& beds = builder.AddImageButtonTo(gameObject, "btn_beds", 0, 0);
        beds.gameObject.SetName("Btn Beds");
        builder.AnchorElementToBottomRight(RectOf(beds), {0, 0});
        // Both icons are anchored to the same corner, so this one is raised by 45 to stand above
        // the exit button.
        RectOf(beds).SetAnchoredPosition(RectOf(beds).AnchoredPosition() + glm::vec2(0, 45));
        connections += beds.onClick.Connect([] {
            if (GlobalEventQueue* bus = GameServices::Get().globalEventQueue)
                bus->BroadcastEvent(GlobalEvent::TOWN_REQUEST, nullptr, {"refresh_tavern"});
        });
        temporaryIcons.emplace_back(&beds.gameObject);
    }
}

void UIHUD::DestroyTempIcons() {
    // The icons are held by handle: one that is already gone tests false and is passed over.
    for (Handle<GameObject>& each : temporaryIcons)
        if (each) each->Destroy();
    temporaryIcons.clear();
}

// ---- The party strip

void UIHUD::ShowPartyButton() {
    if (partyButton) partyButton->Show();
}

void UIHUD::HidePartyButton() {
    if (partyButton) partyButton->Hide();
}

void UIHUD::RefreshPartyButton() {
    // The strip takes its pictures from the renderer, so without one, as on a trip, there is
    // nothing to refresh.
    if (partyButton && portraitRenderer) partyButton->RefreshCharacters();
}

bool UIHUD::PartyButtonIsHidden() const { return !partyButton || partyButton->IsHidden(); }

void UIHUD::PresentPartyButton() {
    if (!partyButton) return;
    partyButton->Show();
    RectTransform* rect = &RectOf(*partyButton);
    // Drops the strip 50 below its resting place at once; the tween then brings it up in half a
    // second. Since partyOrigin never changes here, calling this again during a slide still ends
    // in the right place.
    rect->SetAnchoredPosition(partyOrigin - glm::vec2(0, 50));
    GameObject* hud = &gameObject;
    Tween()
        .Value<float>([rect] { return rect->AnchoredPosition().y; },
                      [rect](float inY) {
                          // Only y is driven; x is read back at each step, so a change made to it
                          // meanwhile is kept.
                          rect->SetAnchoredPosition({rect->AnchoredPosition().x, inY});
                      },
                      partyOrigin.y, 0.5f, &partyButton->gameObject)
        .Ease(Ease::OUT_EXPO)
        .OnComplete([hud] {
            // Sent only when the slide has finished, so listeners can count on the strip standing
            // in its final place.
            if (GlobalEventQueue* bus = GameServices::Get().globalEventQueue)
                bus->BroadcastEvent(GlobalEvent::PARTY_BUTTON_PRESENTED, hud, {});
        });
}

void UIHUD::RerenderPortraits() {
    if (portraitRenderer) portraitRenderer->RefreshCharacters();
}

// ---- The bottom strip

void UIHUD::ShowBottomNotification(const std::string& inText) {
    bottomRect->SetAnchoredPosition({0, BOTTOM_NOTIFICATION_DISPLAY_Y});
    bottomText->SetText(inText);
    // An earlier message may still have its hiding tween waiting or running; left alive, it would
    // pull the new text down too soon. The new tween waits 1.5 s and takes 0.6 s, so a message is
    // gone 2.1 s after the call unless another replaces it.
    twnHideBottomNotification.Kill();
    GameObject& strip = *bottomNotification;
    RectTransform* rect = bottomRect;
    twnHideBottomNotification = Tween()
                                    .Value<float>([rect] { return rect->AnchoredPosition().y; },
                                                  [rect](float inY) {
                                                      rect->SetAnchoredPosition({rect->AnchoredPosition().x, inY});
                                                  },
                                                  BOTTOM_NOTIFICATION_ORIGIN_Y, 0.6f, &strip)
                                    .Ease(Ease::OUT_EXPO)
                                    .SetDelay(1.5f);
}

// ---- The currency strip

void UIHUD::GiveCurrencyDisplayToSelf() {
    if (!currency) return;
    currency->gameObject.SetParent(&gameObject, false);
    // First among the siblings here, so the HUD's other parts are drawn over the strip; the
    // transition layer takes it as the last one, so that it shows above the cover.
    currency->gameObject.SetAsFirstSibling();
    PlaceCurrencyDisplay();
}

void UIHUD::GiveCurrencyDisplayToTransitionController() {
    TransitionController* cover = GameServices::Get().transitionController;
    // With no transition controller the strip simply stays where it is.
    if (!currency || !cover) return;
    currency->gameObject.SetParent(&cover->gameObject, false);
    currency->gameObject.SetAsLastSibling();
    PlaceCurrencyDisplay();
}

// The strip keeps its corner in whichever layer holds it: handed over, it is placed anew in that layer's
// frame, which may have been resized since it last stood there.
void UIHUD::PlaceCurrencyDisplay() {
    GameServices::Get().uiBuilder->AnchorElementTo(*currency->gameObject.GetComponent<RectTransform>(),
                                                   AnchorPos::BOTTOM_LEFT, UIPanelCurrencyDisplay::HUD_CORNER);
}

// This and the two getters below read through the strip directly, so they hold from Awake until
// Cleanup, which destroys it.
glm::vec2 UIHUD::GetGoldBagPosition() const { return glm::vec2(currency->GetGoldBagPosition()); }

glm::vec2 UIHUD::GetEssenceBottlePosition() const { return glm::vec2(currency->GetEssenceBottlePosition()); }

glm::vec2 UIHUD::GetCurrencyDisplayPosition() const { return glm::vec2(currency->transform.Position()); }

// ---- Global events

void UIHUD::SharedRefresh(GlobalEventName inEvent, std::span<const std::string> inParams) {
    // On a trip the gold and essence counters do not move when the amount is earned: they wait for
    // LOOT_ENTERED_BAG and ESSENCE_ENTERED_BAG, so that the number changes as the loot arrives.
    if (moduleId != ModuleId::DUNGEON) {
        currency->UpdateGold();
        currency->UpdateEssence();
    }
    RefreshQuestNotifications();
    if (inEvent == GlobalEvent::PURCHASE_MADE && !inParams.empty() && inParams[0] == PurchaseId::BEDS) {
        // The new beds button needs a fresh set of icons, and the old ones have to go first or a
        // second exit button would lie over the first.
        DestroyTempIcons();
        BuildTavernIcons();
    }
    if (inEvent == GlobalEvent::ITEM_PLATED) {
        // Portraits first, then the strip that shows them; the other handlers that do both keep
        // this order.
        RerenderPortraits();
        RefreshPartyButton();
    }
}

void UIHUD::ReceiveGlobalEvent(GlobalEventName inEvent, GameObject*, std::span<const std::string> inParams) {
    // Events that arrive under the lock are dropped and not queued, so the counters keep their old
    // values until a later event or call refreshes them.
    if (lockGlobalEventUpdates) return;
    using E = GlobalEvent;
    // An event listed here returns right after SharedRefresh, so a branch for it further down
    // would never run. Whatever one of them needs beyond the common part goes into SharedRefresh,
    // as for ITEM_PLATED.
    static constexpr GlobalEventName SHARED[] = {E::GOLD_EARNED,   E::GOLD_SPENT,        E::ESSENCE_EARNED,
                                                 E::ESSENCE_SPENT, E::ITEM_BOUGHT,       E::ITEM_SOLD,
                                                 E::ITEM_CRAFTED,  E::ITEM_PLATED,       E::QUEST_COMPLETE,
                                                 E::QUEST_CLAIMED, E::MAIL_GIFT_CLAIMED, E::NECTAR_PACK_COLLECTED,
                                                 E::PURCHASE_MADE};
    for (GlobalEventName each : SHARED) {
        if (inEvent == each) {
            SharedRefresh(inEvent, inParams);
            return;
        }
    }
    if (inEvent == GlobalEvent::MAIL_READ) {
        RefreshMailNotifications();
    } else if (inEvent == GlobalEvent::STRUCTURE_BUILT) {
        // The button is added before the refresh so that a new bubble gets its count straight
        // away. On a trip no button is made, and the refresh finds no count and returns.
        if (!inParams.empty() && inParams[0] == PurchaseId::MAILBOX && moduleId == ModuleId::TOWN) AddMailButton();
        RefreshMailNotifications();
    } else if (inEvent == GlobalEvent::ESSENCE_ENTERED_BAG) {
        currency->AnimateEssenceBag();
        currency->UpdateEssence();
    } else if (inEvent == GlobalEvent::LOOT_ENTERED_BAG) {
        currency->AnimateGoldBag();
        currency->UpdateGold();
        // Keys are counted on the adventure, so they are refreshed only while one is attached.
        if (adventure) currency->UpdateKeys(adventure->keys);
    } else if (inEvent == GlobalEvent::CHEST_OPENED) {
        currency->UpdateGold();
    } else if (inEvent == GlobalEvent::CAPS_EARNED || inEvent == GlobalEvent::CAPS_SPENT) {
        currency->UpdateCaps();
    } else if (inEvent == GlobalEvent::FINISHED_BATTLE_CREDITS_ADVENTURE) {
        RerenderPortraits();
        RefreshPartyButton();
        currency->UpdateGold();
        currency->UpdateEssence();
    } else if (inEvent == GlobalEvent::CHAR_COSMETIC_CHANGED) {
        RerenderPortraits();
    } else if (inEvent == GlobalEvent::CHAR_HIRED || inEvent == GlobalEvent::CHAR_FIRED ||
               inEvent == GlobalEvent::CHAR_EQUIPMENT_CHANGED || inEvent == GlobalEvent::PARTY_ORDER_CHANGED) {
        // The strip stays hidden on a trip, where there are no portraits to show.
        if (!portraitRenderer) return;
        // Only a hidden strip slides in, for example at the first hire; one already on show just
        // has its contents refreshed.
        if (PartyButtonIsHidden()) PresentPartyButton();
        RerenderPortraits();
        RefreshPartyButton();
    } else if (inEvent == GlobalEvent::ENTERED_TAVERN) {
        // The exit button made next stands in the very same corner, so the options button has to
        // make way until EXITED_TAVERN.
        options->gameObject.SetActive(false);
        BuildTavernIcons();
    } else if (inEvent == GlobalEvent::EXITED_TAVERN) {
        options->gameObject.SetActive(true);
        DestroyTempIcons();
    } else if (inEvent == GlobalEvent::QUEST_ACCEPTED) {
        if (moduleId == ModuleId::TOWN) Tween().DelayedCall(0.22f, [this] { PopQuestBag(); });
    } else if (inEvent == GlobalEvent::SHOW_SKILL_NAME_REQUESTED) {
        if (activeSkillName && !inParams.empty() && Skill::Exists(inParams[0])) {
            // Rewinding and clearing the colour before playing makes a name that follows closely
            // on another fade in from invisible again. An unknown skill id never gets here, as the
            // test above asks Exists before GetSkill is used.
            twnShowActiveSkillName.Rewind();
            activeSkillName->SetColor(hudcolors::WHITE_INVIS);
            twnShowActiveSkillName.Play();
            activeSkillName->SetText(Skill::GetSkill(inParams[0]).name());
        }
    } else if (inEvent == GlobalEvent::HIDE_SKILL_NAME_REQUESTED) {
        if (activeSkillName) {
            activeSkillName->SetColor(hudcolors::WHITE_INVIS);
            // With the text emptied as well as the colour cleared, a tint still running has
            // nothing to show.
            activeSkillName->SetText("");
        }
    }
}

// ---- Clean-up

void UIHUD::Cleanup() {
    UIManager::Cleanup();
    // This tween writes through a raw pointer to the strip's rectangle, so it is stopped before
    // things are taken down.
    twnHideBottomNotification.Kill();
    if (currency) {
        currency->Cleanup();
        // Destroyed by name because the strip may be under the transition controller at this
        // moment, where it would not go along with the HUD's own children.
        currency->gameObject.Destroy();
    }
    twnQuestBag.Kill();
    twnShowActiveSkillName.Kill();
    if (skills) skills->Cleanup();
    if (animQuestNotificationBag) animQuestNotificationBag->Cleanup();
    DestroyTempIcons();
    if (portraitRenderer) {
        portraitRenderer->Cleanup();
        if (Camera* capture = GameServices::Get().captureCamera1) capture->SetEnabled(false);
    }
    if (partyButton) partyButton->Cleanup();
    // The services may already be gone at shutdown, so their presence is tested before the queue
    // is asked for.
    if (listening && GameServices::IsInstalled() && GameServices::Get().globalEventQueue)
        GameServices::Get().globalEventQueue->RemoveListener(*this);
    // Makes a second Cleanup skip the removal.
    listening = false;
    adventureConnections.clear();
    adventure = nullptr;
    // Cleared only while it still points here: a newer HUD may have taken the slot in its Awake,
    // and its entry must stay.
    if (ViewServices::lootDestinations == this) ViewServices::lootDestinations = nullptr;
}

}  // namespace brim
