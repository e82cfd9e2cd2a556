/*
 * Builds three waiting screens, each in its Awake on top of UIManager::Awake. Two of them set
 * PresentsOnStart and so show themselves, while the overlay waits for its owner to present it and
 * then only changes its text. The dungeon screen goes further: Update blinks the text until a
 * routine stops it and puts a button in its place. That button and a delayed call both end in
 * StartDungeon, which passes the request to the module loader once.
 */
#include "ui/screens/UILoadScreens.h"

#include "core/context/GameContext.h"
#include "core/ids/ModuleId.h"
#include "core/locale/Locale.h"
#include "engine/assets/BundleManager.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/render/MaterialRegistry.h"
#include "engine/scene/World.h"
#include "presentation/ViewServices.h"
#include "presentation/backdrop/ViewColors.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/input/InputAdapter.h"
#include "ui/modules/IModuleLoader.h"
#include "ui/system/UIFlags.h"
#include "ui/util/SceneColor.h"
#include "ui/widgets/UISpriteAnimator.h"

namespace brim {

namespace {
// Without a locale service the text falls back to the missing-text marker, so a screen can still
// be built.
std::string Text(std::string_view inId) {
    GameServices& services = GameServices::Get();
    return services.locale ? services.locale->Get(inId) : std::string(Locale::MISSING_TEXT);
}
constexpr Color YELLOW = ToColor(GameContext::COLOR_YELLOW);
}  // namespace

// ---- The full load screen

void UILoadScreen::Awake() {
    // UIManager::Start acts on the first flag and FinishWithdrawing on the second, so this screen
    // shows itself and is destroyed as soon as it is withdrawn.
    SetFlags(UIFlags::PresentsOnStart | UIFlags::DestroyOnWithdrawal);
    // This has to come before the first use of Root(), which dereferences the canvas that
    // UIManager::Awake sets.
    UIManager::Awake();
    AddBacking(1.f);
    GameServices& services = GameServices::Get();
    UIBuilder& builder = *services.uiBuilder;
    GameObject& root = Root().gameObject;
    // The order of these calls is the drawing order: the liquid goes in after the back of the
    // bottle and before its front, so that it appears inside.
    builder.AddImageTo(root, "load_bottle_back", 0.f, 0.f, false).SetNativeSize();
    imgLiquid =
        &builder.AddImageTo(root, services.bundleManager->GetNonAtlassedSprite("load_bottle_liquid"), 0.f, 0.f, false);
    imgLiquid->SetNativeSize();
    // The liquid sways in the bottle: a private copy of the bottle material with the screen's own values.
    if (auto bottle = ViewServices::FindMaterial("matBottleFill")) {
        auto own = bottle->Instantiate();
        own->SetFloat("_WaveStrength", 0.02f);
        own->SetFloat("_LiquidOffsetY", 0.6f);
        imgLiquid->SetMaterial(std::move(own));
    }
    builder.AddImageTo(root, "load_bottle", 0.f, 0.f, false).SetNativeSize();
    txtLoading = &builder.AddTextBoxTo(root, {.x = -98.f,
                                              .y = static_cast<float>(GameContext::WINDOW_BOTTOM) + 50.f,
                                              .width = 200.f,
                                              .height = 50.f,
                                              .size = 30});
    txtLoading->SetText(Text("LOADING"));
}

// ---- The dungeon load screen

void UILoadScreenDungeon::Awake() {
    SetFlags(UIFlags::PresentsOnStart);
    UIManager::Awake();
    AddBacking(0.6f);
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    GameObject& root = Root().gameObject;
    txtTips = &builder.AddTextBoxTo(root, {.x = -250.f, .y = 68.f, .width = 500.f, .height = 60.f, .size = 28});
    UIBuilder::AllowAutosize(*txtTips, true);
    // One is added because the upper bound is exclusive: with 12 tips the call is Range(1, 13),
    // and the ids run from GAME_TIP_1 to GAME_TIP_12.
    tipId = "GAME_TIP_" + std::to_string(ViewServices::Dice().Range(1, TIP_COUNT + 1));
    txtTips->SetText(Text(tipId));
    imgGoBacking = &builder.AddPanelTo(root, 15, 0.f, -11.f, 150.f, 150.f);
    // The panel and the swords are built now but stay switched off until WaitForFakeLoadFinish
    // turns both on.
    imgGoBacking->gameObject.SetActive(false);
    txtLoading = &builder.AddTextBoxTo(
        root, {.x = -100.f, .y = -40.f, .width = 200.f, .height = 50.f, .size = 35, .color = YELLOW});
    txtLoading->SetText(Text("LOADING"));
    animSwords = &builder.AddAnimatedSpriteTo(root, 0.f, -15.f);
    animSwords->CreateAnimation("ui", "btn_swords", 6, 1.f / 12.f, AnimLoop::YOYO);
    animSwords->gameObject.SetActive(false);
    blinkTimer = 0.f;
    loadTextIsBlinking = true;
    StartRoutine(WaitForFakeLoadFinish());
}

void UILoadScreenDungeon::Update() {
    UIManager::Update();
    if (!loadTextIsBlinking) return;
    blinkTimer += GetWorld().Time().deltaTime;
    // The test is strict and the timer restarts from 0 without carrying the excess over, so a
    // phase lasts a little more than BLINK_SECONDS. At 0.25 s a frame the text flips at 0.5 s, not
    // at 0.3 s.
    if (blinkTimer > BLINK_SECONDS) {
        blinkTimer = 0.f;
        txtLoading->gameObject.SetActive(!txtLoading->gameObject.ActiveSelf());
    }
}

Routine UILoadScreenDungeon::WaitForFakeLoadFinish() {
    co_await Seconds(FAKE_LOAD_SECONDS);
    // The blinking must stop first, or Update would go on switching the text. The last blink may
    // have left it off, which is why it is set active again below.
    loadTextIsBlinking = false;
    imgGoBacking->gameObject.SetActive(true);
    animSwords->gameObject.SetActive(true);
    txtLoading->SetFontSize(55.f);
    txtLoading->SetColor(Color{0.f, 1.f, 0.f, 1.f});
    txtLoading->SetText("");
    RectTransform& loadingRect = txtLoading->Rect();
    loadingRect.SetAnchoredPosition(loadingRect.AnchoredPosition() - glm::vec2(0.f, 30.f));
    txtLoading->gameObject.SetActive(true);

    UIBuilder& builder = *GameServices::Get().uiBuilder;
    // The button measures 300 each way against the panel's 150, so a press beside the swords
    // counts as well.
    Button& go = builder.AddInvisibleButtonTo(Root().gameObject, 0.f, 0.f, 300.f, 300.f, true);
    go.gameObject.SetName("btnGo");
    connections.Add(go.onClick.Connect([this] { StartDungeon(); }));
    btnGoCursorListener = &go.gameObject.AddComponent<CursorDownUpListener>();
    // Pointer down and up only tint the swords; the start itself hangs on the click above.
    connections.Add(btnGoCursorListener->EPointerDown.Connect([this] {
        if (UIImage* image = animSwords->Image()) image->SetColor(ToColor(GameContext::COLOR_DARKEN));
    }));
    connections.Add(btnGoCursorListener->EPointerUp.Connect([this] {
        if (UIImage* image = animSwords->Image()) image->SetColor(Color::White());
    }));
    // Counted from the moment the button appears, so an untouched screen starts the dungeon about
    // 1 + 3.5 = 4.5 s after it was built.
    twnForceDungeonStart = Tween().DelayedCall(
        AUTO_START_SECONDS, [this] { ForceDungeonStart(); }, true);
}

void UILoadScreenDungeon::ForceDungeonStart() { StartDungeon(); }

// Both the press and the delayed call arrive here. Killing the call keeps it from firing after a
// press, and clickedBtnGo turns away further presses while the module is changing.
void UILoadScreenDungeon::StartDungeon() {
    twnForceDungeonStart.Kill();
    twnForceDungeonStart = {};
    if (clickedBtnGo) return;
    clickedBtnGo = true;
    if (IModuleLoader* loader = GameServices::Get().moduleLoader)
        loader->LoadModule(ModuleId::DUNGEON, LoadScreen::NONE, false);
}

// Both pointers are tested because the screen may go early: the listener does not exist until the
// first second has passed.
void UILoadScreenDungeon::Cleanup() {
    UIManager::Cleanup();
    if (animSwords) animSwords->Cleanup();
    if (btnGoCursorListener) btnGoCursorListener->ClearListeners();
}

// ---- The load overlay

void UILoadScreenOverlay::Awake() {
    // No flag is set here, so the overlay stays hidden after Awake until Present is called on it.
    UIManager::Awake();
    AddBacking(0.9f);
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    txtStatus =
        &builder.AddTextBoxTo(Root().gameObject, {.x = -250.f, .y = -20.f, .width = 500.f, .height = 40.f, .size = 23});
    txtStatus->SetText("");
}

// Valid only after Awake, which creates the text box.
void UILoadScreenOverlay::UpdateStatus(std::string inStatus) { txtStatus->SetText(std::move(inStatus)); }

}  // namespace brim
