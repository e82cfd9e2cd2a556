#include "menus/title/UIMenuTitle.h"

#include "base/Trace.h"
#include "core/context/GameContext.h"
#include "core/locale/Locale.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/input/PointerEvents.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "menus/files/UIMenuFileAndNews.h"
#include "menus/options/UIMenuLanguage.h"
#include "menus/title/UIMenuTextArea.h"
#include "persistence/save/SaveManager.h"
#include "presentation/backdrop/ViewColors.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/dialogs/UIDialogBox.h"
#include "ui/system/UISound.h"
#include "ui/system/UISystem.h"
#include "ui/util/SceneColor.h"

namespace brim {

namespace {

constexpr Color DARKEN = ToColor(GameContext::COLOR_DARKEN);
constexpr Color LANGUAGE_YELLOW = ToColor(GameContext::COLOR_YELLOW);
constexpr int OPENING_BUBBLES = 60;

// Darkens the language icon while the finger is on its button.
class PressTint : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    UIImage* target = nullptr;
    void OnPointerDown(const PointerEventData&) override {
        if (target) target->SetColor(DARKEN);
    }
    void OnPointerUp(const PointerEventData&) override {
        if (target) target->SetColor(Color::White());
    }
};

RectTransform& RectOf(Component& inWidget) { return *inWidget.gameObject.GetComponent<RectTransform>(); }

}  // namespace

void UIMenuTitle::OpenTitleOrPortalLogin(bool inPortalLoggedIn) {
    UISystem& menus = *GameServices::Get().uiSystem;
    if (!GameContext::PlatformIsWeb() || inPortalLoggedIn || Trace::IsEnabled()) {
        menus.RequestMenu<UIMenuTitle>();
        return;
    }
    // The darkest lord keeps the door until the player has logged in on the page around the game.
    UIMenuTextArea& page = menus.RequestMenu<UIMenuTextArea>();
    page.SetText(GameServices::Get().locale->Get("LOG_INTO_KW"));
    page.DisableClose();
    page.SetTextAlign(TextVerticalAlign::TOP);
    page.SetTextPosition(-240, -160);
    page.AddSprite(GameServices::Get().uiBuilder->GetSprite("enemy", "darkest_lord_large_0"), 0, -25);
}

void UIMenuTitle::Awake() {
    UIManager::Awake();
    UIBuilder& builder = *GameServices::Get().uiBuilder;

    begin = &builder.AddTextBoxTo(gameObject, {.x = -150, .y = -115, .width = 300, .height = 250, .size = 45});
    begin->gameObject.SetName("Txt Begin");
    begin->SetVerticalAlignment(TextVerticalAlign::BOTTOM);
    UIBuilder::AllowAutosize(*begin, true);
    Button& btnBegin = builder.AddInvisibleButtonTo(begin->gameObject, 150, 40, 300, 80, true);
    btnBegin.gameObject.SetName("Btn Begin");
    connections += btnBegin.onClick.Connect([this] { ClickBtnBegin(); });

    version = &builder.AddTextBoxTo(gameObject,
                                    {.x = 0, .y = 0, .width = 150, .height = 30, .size = 25, .allowRaycast = true});
    version->gameObject.SetName("Txt Version");
    UIBuilder::AllowAutosize(*version);
    builder.AnchorElementTo(version->Rect(), AnchorPos::BOTTOM_MIDDLE, {-75, 5});
    Button& btnVersion = builder.AddButtonComponentTo(version->gameObject, false);
    connections += btnVersion.onClick.Connect([this] { ClickBtnVersion(); });

    imgLang = &builder.AddImageTo(gameObject, "icon_language", 0, 0, false);
    builder.AnchorElementTo(imgLang->Rect(), AnchorPos::BOTTOM_LEFT, {35, 35});
    language = &builder.AddTextBoxTo(gameObject, {.x = 0,
                                                  .y = 0,
                                                  .width = 150,
                                                  .height = 30,
                                                  .size = 30,
                                                  .align = TextAlignment::Left,
                                                  .color = LANGUAGE_YELLOW});
    language->gameObject.SetName("Txt Language");
    UIBuilder::AllowAutosize(*language);
    builder.AnchorElementTo(language->Rect(), AnchorPos::BOTTOM_LEFT, {63, 5});
    Button& btnLang = builder.AddInvisibleButtonTo(gameObject, 0, 0, 150, 80, true);
    btnLang.gameObject.SetName("Btn Language");
    builder.AnchorElementTo(RectOf(btnLang), AnchorPos::BOTTOM_LEFT, {75, 40});
    connections += btnLang.onClick.Connect([this] { ClickBtnSetLang(); });
    btnLang.gameObject.AddComponent<PressTint>().target = imgLang;

    sprBtnAudioOn = builder.GetUISprite("btn_audio_on");
    sprBtnAudioOff = builder.GetUISprite("btn_audio_off");
    btnAudioToggle = &builder.AddImageButtonTo(gameObject, "btn_audio_on", 0, 0);
    btnAudioToggle->gameObject.SetName("Btn Audio");
    connections += btnAudioToggle->onClick.Connect([this] { ClickBtnAudioToggle(); });
    if (GameContext::isDesktop) {
        btnExit = &builder.AddImageButtonTo(gameObject, "btn_exit", 0, 0);
        btnExit->gameObject.SetName("Btn Exit");
        builder.AnchorElementToBottomRight(RectOf(*btnExit), {0, 0});
        connections += btnExit->onClick.Connect([this] { AskIfUserWantsToExitGame(); });
        builder.AnchorElementToBottomRight(RectOf(*btnAudioToggle), {0, 40});
    } else {
        builder.AnchorElementToBottomRight(RectOf(*btnAudioToggle), {0, 0});
    }
    UpdateAudioToggleButton();
    for (Component* widget :
         std::initializer_list<Component*>{version, imgLang, language, &btnLang, btnAudioToggle, btnExit})
        if (widget) face.Add(widget->gameObject);
    if (GameObject* found = GetWorld().Find(LOGO_OBJECT)) logo = found->GetComponent<SpriteRenderer>();

    // The developer menu's hidden corner: only a development build has it, and only where the shell
    // gave it the menu to open, so that it never becomes a button that leads nowhere.
    if constexpr (GameContext::ALLOW_DEBUG) {
        if (openDebugMenu) {
            Button& btnDebug = builder.AddInvisibleButtonTo(gameObject, 0, 0, 60, 60, false);
            btnDebug.gameObject.SetName("Btn Debug");
            builder.AnchorElementTo(RectOf(btnDebug), AnchorPos::TOP_LEFT, {30, -30});
            connections += btnDebug.onClick.Connect([] {
                if (openDebugMenu) openDebugMenu();
            });
        }
    }

    for (int i = 0; i < OPENING_BUBBLES; ++i) GenerateFizzBubble(true);
    if (GameServices::Get().globalEventQueue) {
        GameServices::Get().globalEventQueue->AddListener(*this);
        listening = true;
    }
    // The title has the notification layer too, so that a save that fails on the way here, or here, is
    // told on it.
    if (UISystem* ui = GameServices::Get().uiSystem) ui->RequestNotificationSystem();
    ShowSaveDataNotice();
}

// What the save data must tell the player before anything else, once: that this copy may not use the
// data folder, because another running copy holds it or it cannot be written to (this copy then only
// closes, having loaded and saved nothing), or that the save data could not be read, found or written.
void UIMenuTitle::ShowSaveDataNotice() {
    SaveManager* saves = GameServices::Get().saveManager;
    UISystem* ui = GameServices::Get().uiSystem;
    if (!saves || !ui || !GameServices::Get().locale) return;
    if (!saves->refusal().empty()) {
        ui->RequestOkDialogWithLocaleId(saves->refusalNotice(), [] {
            if (quitApplication) quitApplication();
        });
        return;
    }
    if (const auto notice = saves->TakeTitleNotice()) ui->RequestOkDialogWithLocaleId(*notice);
}

UIImage& UIMenuTitle::AudioToggle() const { return *btnAudioToggle->gameObject.GetComponent<UIImage>(); }

void UIMenuTitle::UpdateLocaleText() {
    const GameServices& services = GameServices::Get();
    Locale& locale = *services.locale;
    for (UIText* text : {begin, version, language}) text->SetFont(services.fonts.mainFont);
    begin->SetText(locale.Get("BEGIN_GAME"));
    language->SetText(locale.curLang() ? std::string(EnumName(*locale.curLang())) : "EN");
    ShowVersionNumber();
}

void UIMenuTitle::ShowVersionNumber() {
    try {
        version->SetText(GameContext::VERSION().ToFormattedString(false, GameServices::Get().locale));
    } catch (const std::logic_error&) {
        version->SetText("");
    }
    showingBuildNumber = false;
}

void UIMenuTitle::ShowBuildNumber() {
    try {
        version->SetText(GameServices::Get().locale->Get("BUILD_X", {std::to_string(GameContext::VERSION().build())}));
    } catch (const std::logic_error&) {
        version->SetText("");
    }
    showingBuildNumber = true;
}

void UIMenuTitle::ClickBtnVersion() {
    if (showingBuildNumber)
        ShowVersionNumber();
    else
        ShowBuildNumber();
}

void UIMenuTitle::ClickBtnBegin() {
    UISystem& system = *GameServices::Get().uiSystem;
    // A copy refused its data folder has no slots to offer: it can only say why again.
    if (const SaveManager* saves = GameServices::Get().saveManager; saves && !saves->refusal().empty())
        return ShowSaveDataNotice();
    if (!system.GetActiveMenu<UIMenuFileAndNews>()) system.RequestMenu<UIMenuFileAndNews>();
}

void UIMenuTitle::ClickBtnSetLang() { GameServices::Get().uiSystem->RequestMenu<UIMenuLanguage>(); }

void UIMenuTitle::UpdateAudioToggleButton() {
    SaveManager* saves = GameServices::Get().saveManager;
    const bool on = !saves || saves->GetGlobalVolume() != 0;
    UIImage& face = AudioToggle();
    face.SetSprite(on ? sprBtnAudioOn : sprBtnAudioOff);
}

void UIMenuTitle::ClickBtnAudioToggle() {
    SaveManager* saves = GameServices::Get().saveManager;
    if (!saves) return;
    const int volume = saves->GetGlobalVolume() == 0 ? 100 : 0;
    ApplyGlobalVolume(volume);
    saves->SetGlobalVolume(volume);
    UpdateAudioToggleButton();
}

void UIMenuTitle::AskIfUserWantsToExitGame() {
    GameServices::Get().uiSystem->RequestYesNoDialogWithLocaleId("EXIT_GAME", [] {
        if (quitApplication) quitApplication();
    });
}

void UIMenuTitle::ForceCloseIfPossible() { AskIfUserWantsToExitGame(); }

void UIMenuTitle::GenerateFizzBubble(bool inRandomHeight) {
    ScreenFXFactory* factory = GameServices::Get().fxFactory;
    fizzCounter += 1;
    const int kind = dice.Range(1, 4);
    const float x = dice.Range(SCENE_CENTRE_X - FIZZ_HALF_WIDTH, SCENE_CENTRE_X + FIZZ_HALF_WIDTH);
    const float y = inRandomHeight ? dice.Range(FIZZ_BOTTOM, 2.f) : FIZZ_BOTTOM;
    const float speed = dice.Range(0.5f, 1.f);
    if (factory) {
        SpriteFX& bubble = factory->RequestSpriteFX("fizz_bubble_" + std::to_string(kind));
        bubble.SetPosition({x, y});
        bubble.SetAlpha(0.15f);
        bubble.SetVelocity(0, speed);
        bubble.SetOrderInLayer(1);
        // Most burst at the top of the picture; every fourth drifts off and fades on a timer instead.
        if (fizzCounter % 4 != 0)
            bubble.RemoveAfterDistanceTraveled(FIZZ_TOP - y);
        else
            bubble.SetTimeout(4.f);
        if (fizzCounter % 2 == 0) bubble.AddSineWaveToX(1, 3);
    }
    if (fizzCounter >= 10000) fizzCounter = 0;
}

void UIMenuTitle::GenerateSparkle() {
    if (ScreenFXFactory* factory = GameServices::Get().fxFactory) {
        SpriteFX& sparkle = factory->RequestSpriteFX(sparkleType);
        sparkle.SetPositionRandomInsideOf({SCENE_CENTRE_X, SPARKLE_CENTRE_Y}, SPARKLE_WIDTH, SPARKLE_HEIGHT);
    }
    sparkleType = sparkleType == "sparkle_big_1" ? "sparkle_big_2" : "sparkle_big_1";
}

bool UIMenuTitle::Covered() const {
    const UISystem* system = GameServices::Get().uiSystem;
    if (!system) return false;
    const UIManager* top = system->GetTopMenu();
    return (top && top != this) || system->GetActiveDialogBox() || system->GetActiveDialogueBox();
}

void UIMenuTitle::MakeWay(bool inCovered, float inDeltaTime) {
    // The prompt speaks to a player looking at the title alone. With a menu over it (the file screen,
    // whose news box lets the cave show through, or the languages) it steps aside at once until the
    // title is on top again; its button stays where it is, under whatever covers it.
    Color prompt = begin->GetColor();
    prompt.a = inCovered ? 0.f : 1.f;
    begin->SetColor(prompt);
    // The logo and the corner widgets fade out of the way of the covering card's edges and back in;
    // out of sight, the corner buttons let the pointer through to whatever stands there.
    const float faceAlpha = face.Step(inCovered, inDeltaTime);
    if (logo) {
        Color shown = logo->GetColor();
        shown.a = faceAlpha;
        logo->SetColor(shown);
    }
}

void UIMenuTitle::Update() {
    UIManager::Update();
    const float dt = GetWorld().Time().deltaTime;
    MakeWay(Covered(), dt);
    fizzTimer += dt;
    if (fizzTimer > 0.04f) {
        fizzTimer = 0;
        GenerateFizzBubble(false);
    }
    sparkleTimer += dt;
    if (sparkleTimer > 0.1f) {
        sparkleTimer = 0;
        GenerateSparkle();
    }
}

void UIMenuTitle::ReceiveGlobalEvent(GlobalEventName inEvent, GameObject*, std::span<const std::string>) {
    if (inEvent == GlobalEvent::LOCALE_SET) UpdateLocaleText();
}

void UIMenuTitle::Cleanup() {
    UIManager::Cleanup();
    if (listening && GameServices::Get().globalEventQueue) GameServices::Get().globalEventQueue->RemoveListener(*this);
    listening = false;
}

}  // namespace brim
