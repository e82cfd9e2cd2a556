#pragma once
// Main: the one root object of the game. It lives in the start scene, survives every scene load and
// starts the game in three stages. Created, it fixes the configuration, makes the first services and
// builds every catalogue; on its first frame it finds the cameras, makes the menu system, the module
// loader and the save manager and asks for the splash; the second and third stages run while the splash
// shows and make the rest (sound, texts, effects, pools). Through GameServices everyone reaches what it
// made. Every frame it fits cameras and canvases to the window, counts played minutes, checks the battle
// credits once a minute and turns the back key into the one action that fits the screen.
//
// Quitting saves: at the title, and in town when the file is at rest (no switch under way, no story or
// choice half told, nothing tried on that is not paid for), the save data is written before the game
// ends; nowhere else, since a state reached mid-trip or mid-scene is one the story could not go on from.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/Clock.h"
#include "base/Random.h"
#include "base/Signal.h"
#include "core/locale/Language.h"
#include "core/services/RuleServices.h"
#include "engine/scene/Component.h"
#include "shell/StartSceneAssets.h"
#include "ui/GameServices.h"
#include "ui/IScreenShaker.h"

namespace brim {

class App;
class CharacterFactory;
class ItemSpriteFactory;
class AudioMixer;
class BundleManager;
class DataFiles;
class Font;
class GameInputModule;
class GlobalEventQueue;
class Locale;
class ModuleLoader;
class OnlineHooks;
class RenderTexture;
class SaveManager;
class ScreenFXFactory;
class TransitionController;
class UIBuilder;
struct GamePools;

class Main : public Component, public IScreenShaker {
public:
    Main(App& inApp, AudioMixer& inMixer, StartSceneAssets inAssets, LaunchSettings inLaunch);
    ~Main() override;

    static Main* instance;
    static GameServices* services;
    static bool applicationIsQutting;

    TransitionController* transitionController = nullptr;
    float gameTimer = 0.f;
    float activeFileCheckTimer = 0.f;
    float curAspectRatio = 1.f;

    // The second and third start-up stages; each runs once, from the splash screen.
    void Start2();
    void Start3();
    bool Stage2HasRun() const { return stage2Done; }
    bool Stage3HasRun() const { return stage3Done; }
    bool FirstFrameHasRun() const { return firstFrameDone; }

    static void Trace(std::string_view inMessage);

    void UpdateVsync(bool inUseVsync);
    void UpdateCanvasScaleFactor();
    float GetCurAspectRatio() const { return curAspectRatio; }
    void CheckForBattleCredits();
    void ShakeScreen(float inStrength, float inReduceAmount, float inReduceInterval) override;
    void CancelScreenShake() override;
    // The back key's chain: the first step that fits acts.
    void HandleBackKey();

    // Called once when the game is about to end (window closed, exit button, termination signal):
    // writes the save data where that is safe, then marks the application as quitting.
    void OnApplicationQuit();
    // Whether quitting now would write the save data (a look being tried on is taken off first, and a
    // quest card waiting is sealed).
    bool QuitWouldSave() const;

    ModuleLoader& GetModuleLoader() { return *moduleLoader; }
    SaveManager* GetSaveManager() { return saveManager.get(); }
    BundleManager& GetBundles() { return *bundleManager; }
    Locale* GetLocale() { return locale.get(); }
    const DataFiles& GetDataFiles() const { return *dataFiles; }
    // The text face of a script; the Latin and Cyrillic one where the build has no other.
    std::shared_ptr<Font> FontFor(FontFamily inFamily) const;
    // The screen size the cameras and canvases are fitted to (the window's, or the headless one).
    void SetScreenSize(int inWidth, int inHeight);
    // Applies a window size: the desktop's preferred resolution. The host plugs in the window.
    std::function<void(int inWidth, int inHeight, bool inFullScreen)> applyResolution;
    std::function<void(bool inVsync)> applyVsync;
    // The window was closed or the exit button pressed: the host ends the run after the quit save.
    std::function<void()> requestQuit;
    void Quit();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Awake2();
    void FirstFrame();
    void OnNewModuleRequested();
    void OnSceneLoaded(const std::string& inName);
    void ApplyPreferredResolution();
    void BuildStartSceneObjects();
    void PutBackTriedOnLooks();
    void SealWaitingQuestCards();

    App& app;
    AudioMixer& mixer;
    StartSceneAssets assets;
    // Loaded on first use (see StartSceneAssets).
    mutable std::shared_ptr<Font> chineseFont;
    mutable std::shared_ptr<Font> koreanFont;
    LaunchSettings launch;
    SystemClock wallClock;
    Random dice;
    RuleServices ruleServices;
    std::unique_ptr<ScopedRuleServices> ruleInstallation;
    std::unique_ptr<GameServices> record;
    std::unique_ptr<ScopedGameServices> recordInstallation;
    std::unique_ptr<DataFiles> dataFiles;
    std::unique_ptr<GlobalEventQueue> globalEventQueue;
    std::unique_ptr<BundleManager> bundleManager;
    std::unique_ptr<ModuleLoader> moduleLoader;
    std::unique_ptr<SaveManager> saveManager;
    std::unique_ptr<Locale> locale;
    std::unique_ptr<UIBuilder> uiBuilder;
    std::unique_ptr<GameInputModule> inputModule;
    std::unique_ptr<RenderTexture> captureTexture1;
    std::unique_ptr<CharacterFactory> charFactory;
    std::unique_ptr<ItemSpriteFactory> itemFactory;
    std::unique_ptr<ScreenFXFactory> fxFactory;
    std::unique_ptr<GamePools> pools;
    // Last, so that the gateway goes first and its listeners leave the bus while it stands.
    std::unique_ptr<OnlineHooks> online;
    ScopedConnection newModuleConnection;
    ScopedConnection sceneLoadedConnection;
    bool firstFrameDone = false;
    bool stage2Done = false;
    bool stage3Done = false;
    bool quitHandled = false;
    int screenWidth = 1320;
    int screenHeight = 742;
};

}  // namespace brim
