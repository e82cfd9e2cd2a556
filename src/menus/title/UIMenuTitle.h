#pragma once
// UIMenuTitle: the menu over the title scene. From it the player begins (file selection), changes the
// language, switches all sound on or off, reads the version (or, tapped, the build number) and, on
// desktops, quits. Behind it a stream of rising fizz and alternating sparkles keeps the title alive; both
// rise around the title itself, where the title scene's camera looks.

#include <memory>
#include <string>

#include "base/Random.h"
#include "core/events/GlobalEventQueue.h"
#include "engine/scene/Handle.h"
#include "ui/system/UIManager.h"
#include "ui/util/CanvasFader.h"

namespace brim {

class Sprite;
class SpriteRenderer;

class UIMenuTitle : public UIManager, public IGlobalEventListener {
public:
    static constexpr const char* MENU_TYPE_NAME = "UIMenuTitle";

    // What the title scene opens: this menu, or, on the web for a player not logged in on the game's web
    // page, a page that asks him to and cannot be closed. The development environment always gets the title.
    static void OpenTitleOrPortalLogin(bool inPortalLoggedIn);
    // The title as its scene's camera shows it, in world units: the bubbles rise across it and the
    // sparkles glint on the logo above its middle.
    static constexpr float SCENE_CENTRE_X = 0.f;
    static constexpr float FIZZ_HALF_WIDTH = 3.f;
    static constexpr float FIZZ_BOTTOM = -2.5f;
    static constexpr float FIZZ_TOP = 2.5f;
    static constexpr float SPARKLE_CENTRE_Y = 0.5f;
    static constexpr float SPARKLE_WIDTH = 3.2f;
    static constexpr float SPARKLE_HEIGHT = 2.5f;
    // The title scene's logo, found by this name. It and the title's own corner widgets (language,
    // version, sound, exit) make way for whatever stands over the title: a file screen, a dialog or a
    // relic choice is never read across the logo's letters or the version line.
    static constexpr const char* LOGO_OBJECT = "logo_title";
    static constexpr float MAKE_WAY_SECONDS = 0.2f;

    void UpdateLocaleText() override;
    void ForceCloseIfPossible() override;
    void Cleanup() override;
    void ReceiveGlobalEvent(GlobalEventName inEvent, GameObject* inSource,
                            std::span<const std::string> inParams) override;

    void ClickBtnBegin();
    void ClickBtnSetLang();
    void ClickBtnVersion();
    void ClickBtnAudioToggle();
    void AskIfUserWantsToExitGame();

    bool ShowingBuildNumber() const { return showingBuildNumber; }
    int FizzCounter() const { return fizzCounter; }
    const std::string& SparkleType() const { return sparkleType; }
    UIText& txtVersion() const { return *version; }
    UIText& txtBegin() const { return *begin; }
    UIText& txtLanguage() const { return *language; }
    UIImage& AudioToggle() const;
    Button* btnExit = nullptr;

    // What quitting does (the shell's). Without it, Yes only closes the question.
    static inline std::function<void()> quitApplication;
    // The developer menu behind the hidden top-left corner, in development builds only; without it the
    // title has no such corner.
    static inline std::function<void()> openDebugMenu;

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowSaveDataNotice();
    void ShowVersionNumber();
    void ShowBuildNumber();
    void UpdateAudioToggleButton();
    void GenerateFizzBubble(bool inRandomHeight);
    void GenerateSparkle();
    bool Covered() const;
    void MakeWay(bool inCovered, float inDeltaTime);

    UIText* begin = nullptr;
    UIText* version = nullptr;
    UIText* language = nullptr;
    UIImage* imgLang = nullptr;
    Button* btnAudioToggle = nullptr;
    std::shared_ptr<const Sprite> sprBtnAudioOn, sprBtnAudioOff;
    // The corner widgets; the logo, a sprite of the scene, takes the same alpha.
    CanvasFader face{{.seconds = MAKE_WAY_SECONDS, .passPointerWhileOut = true}};
    Handle<SpriteRenderer> logo;
    bool showingBuildNumber = false;
    float fizzTimer = 0;
    float sparkleTimer = 0;
    int fizzCounter = 0;
    std::string sparkleType = "sparkle_big_1";
    bool listening = false;
    Random dice;
};

}  // namespace brim
