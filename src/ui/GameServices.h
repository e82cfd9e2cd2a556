#pragma once
// GameServices: the long-lived services of the running game, reached by every screen through
// GameServices::Get(). The shell creates the record empty at start-up and fills it in three stages;
// a member is null until its stage has run (the comment beside it says when), so code that may run
// early checks before use. Everything is a forward declaration: including this header costs nothing,
// and no screen needs to see the shell that owns the services.
//
//   creation      globalEventQueue, bundleManager, transitionController, backend, app, input, screenShaker
//   first frame   mainCamera, uiCamera, captureCamera1, captureTexture1, cursorController,
//                 customInputModule, uiSystem, uiBuilder, moduleLoader, saveManager
//   second stage  storyManager, questAndAchievementManager, audioSystem, locale
//   third stage   charFactory, itemFactory, fxFactory, pools
//
// Tests fill only what they need, inside a ScopedGameServices.

#include <memory>

namespace brim {

class App;
class AdService;
class AudioSystem;
class Backend;
class BundleManager;
class Camera;
class CameraController;
class CharacterFactory;
class CursorController;
class Font;
class GameInputModule;
struct GamePools;
class GlobalEventQueue;
class IModuleLoader;
class Input;
class IScreenShaker;
class ItemSpriteFactory;
class Locale;
class Material;
class QuestAndAchievementManager;
class RenderTexture;
class SaveFile;
class SaveManager;
class ScreenFXFactory;
class StoryManager;
class TransitionController;
class UIBuilder;
class UISystem;

// The current text faces and their materials. The locale sets them when a language is chosen: the
// Latin and Cyrillic face for most languages, the Chinese or Korean one for those two.
struct GameFonts {
    std::shared_ptr<Font> mainFont;
    std::shared_ptr<Font> titleFont;
    // What players type is shown in this face whatever the language: names are Latin or Cyrillic.
    std::shared_ptr<Font> latinAndCyrillic;
    Material* fontMaterialDefault = nullptr;  // outlined
    Material* fontMaterialPlain = nullptr;
};

struct GameServices {
    CameraController* mainCamera = nullptr;  // first frame
    CameraController* uiCamera = nullptr;    // first frame
    AudioSystem* audioSystem = nullptr;      // second stage
    AdService* ads = nullptr;                // first frame, on the phones only
    SaveManager* saveManager = nullptr;      // first frame
    IModuleLoader* moduleLoader = nullptr;   // first frame
    GlobalEventQueue* globalEventQueue = nullptr;
    Locale* locale = nullptr;                      // second stage
    CursorController* cursorController = nullptr;  // first frame; stays null with touch input
    // The pointer input module that a tutorial step can restrict to chosen objects.
    GameInputModule* customInputModule = nullptr;
    TransitionController* transitionController = nullptr;
    UISystem* uiSystem = nullptr;  // first frame
    UIBuilder* uiBuilder = nullptr;
    StoryManager* storyManager = nullptr;  // second stage
    QuestAndAchievementManager* questAndAchievementManager = nullptr;
    CharacterFactory* charFactory = nullptr;  // third stage
    ItemSpriteFactory* itemFactory = nullptr;
    ScreenFXFactory* fxFactory = nullptr;
    Backend* backend = nullptr;
    Camera* captureCamera1 = nullptr;          // first frame
    RenderTexture* captureTexture1 = nullptr;  // 330 by 185, character portraits
    // The shared object pools and their recycler (ui/GamePools.h); third stage.
    GamePools* pools = nullptr;
    BundleManager* bundleManager = nullptr;

    // What the shell's root object offers everyone, kept here so that nothing includes the shell.
    App* app = nullptr;
    // The keys and pointer as this step sees them: the app's own input in the game. A test that needs a
    // held key installs a bare Input of its own and needs no app.
    const Input* input = nullptr;
    IScreenShaker* screenShaker = nullptr;
    GameFonts fonts;
    // True once the application has begun to quit; a menu destroyed then skips its farewell work.
    bool applicationIsQuitting = false;

    // The installed record; throws std::logic_error when none is.
    static GameServices& Get();
    static bool IsInstalled();
    // The file in play: none before one is chosen, nor where no record or no save manager is installed.
    static SaveFile* CurrentFile();
    static std::shared_ptr<SaveFile> SharedCurrentFile();
};

// Installs a record for its lifetime and puts back whatever was installed before.
class ScopedGameServices {
public:
    explicit ScopedGameServices(GameServices& inServices);
    ~ScopedGameServices();
    ScopedGameServices(const ScopedGameServices&) = delete;
    ScopedGameServices& operator=(const ScopedGameServices&) = delete;

private:
    GameServices* previous;
};

}  // namespace brim
