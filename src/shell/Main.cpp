#include "shell/Main.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <random>
#include <stdexcept>
#include <vector>

#include "adventure/adventure/RuleCatalogues.h"
#include "adventure/arena/ArenaChallenge.h"
#include "adventure/battle/SkillResult.h"
#include "adventure/dungeon/DungeonData.h"
#include "adventure/skills/DeviceNetwork.h"
#include "adventure/skills/Skill.h"
#include "adventure/trip/SpawnPattern.h"
#include "adventure/trip/SpawnTable.h"
#include "base/Saturating.h"
#include "base/Trace.h"
#include "core/context/GameContext.h"
#include "core/context/VersionInfo.h"
#include "core/events/GlobalEventQueue.h"
#include "core/ids/GameStat.h"
#include "core/ids/ModuleId.h"
#include "core/ids/Option.h"
#include "core/ids/Tag.h"
#include "core/locale/Locale.h"
#include "core/pools/ObjectPool.h"
#include "core/util/DataFiles.h"
#include "engine/app/App.h"
#include "engine/assets/BundleManager.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/device/Reachability.h"
#include "engine/input/Key.h"
#include "engine/platform/SystemCursor.h"
#include "engine/render/Camera.h"
#include "engine/render/MaterialRegistry.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/text/Font.h"
#include "engine/window/Window.h"
#include "hud/hud/UIHUD.h"
#include "menus/classes/UIMenuCustomizeClass.h"
#include "menus/items/UIMenuLootTooltip.h"
#include "menus/options/UIMenuOptions.h"
#include "menus/quests/UIMenuClaimQuests.h"
#include "menus/quests/UIMenuGiveQuest.h"
#include "menus/services/UIMenuChoosePurchase.h"
#include "model/characters/CharacterData.h"
#include "model/characters/EnemyCharacterData.h"
#include "model/characters/PlayerCharacterData.h"
#include "model/cosmetics/CosmeticItem.h"
#include "model/crafting/CraftingRecipe.h"
#include "model/items/Item.h"
#include "model/items/ItemSet.h"
#include "model/items/PlatingData.h"
#include "model/loot/LootBundle.h"
#include "model/meals/FishData.h"
#include "model/meals/MealData.h"
#include "model/pets/PetData.h"
#include "model/relics/Relic.h"
#include "model/stats/Stats.h"
#include "model/status/StatusEffect.h"
#include "model/structures/StructureData.h"
#include "online/ads/AdService.h"
#include "persistence/save/BattleCreditCollection.h"
#include "persistence/save/LocalTime.h"
#include "persistence/save/SaveFile.h"
#include "persistence/save/SaveManager.h"
#include "presentation/ViewServices.h"
#include "presentation/backdrop/AdventureBackground.h"
#include "presentation/camera/CameraController.h"
#include "presentation/characters/CharacterFactory.h"
#include "presentation/characters/CharacterShadow.h"
#include "presentation/characters/CharacterViews.h"
#include "presentation/characters/HumanSpriteTemplate.h"
#include "presentation/characters/ItemSpriteFactory.h"
#include "presentation/characters/StatContainer.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "progression/dialogue/NPCDialogue.h"
#include "progression/dialogue/NPCDialogueTree.h"
#include "progression/guild/GuildReward.h"
#include "progression/mail/MailMessage.h"
#include "progression/mastery/MasteryReward.h"
#include "progression/purchases/Purchasable.h"
#include "progression/quests/Quest.h"
#include "shell/AdHost.h"
#include "shell/OnlineHooks.h"
#include "shell/modules/ModuleLoader.h"
#include "skill_animation/SkillAnimations.h"
#include "story/Achievement.h"
#include "story/QuestAndAchievementManager.h"
#include "story/StoryManager.h"
#include "ui/GamePools.h"
#include "ui/audio/AudioSystem.h"
#include "ui/builder/UIBuilder.h"
#include "ui/dialogs/UIDialogBox.h"
#include "ui/dialogs/UIDialogueBox.h"
#include "ui/input/CursorController.h"
#include "ui/input/GameInputModule.h"
#include "ui/screens/TransitionController.h"
#include "ui/screens/UILoadScreens.h"
#include "ui/system/UIManager.h"
#include "ui/system/UISystem.h"

namespace brim {

Main* Main::instance = nullptr;
GameServices* Main::services = nullptr;
bool Main::applicationIsQutting = false;

namespace {
constexpr int CAPTURE_WIDTH = 330;
constexpr int CAPTURE_HEIGHT = 185;
constexpr float LOOPED_AUDIO_FADE_SPEED = 0.85f;

const char* const ATLAS_ORDER[] = {"core",   "ui",  "town",      "tavern", "character", "enemy",
                                   "enemy2", "ore", "adventure", "items",  "relics"};

std::uint64_t FreshSeed() {
    std::random_device device;
    return (std::uint64_t{device()} << 32) | device();
}
}  // namespace

Main::Main(App& inApp, AudioMixer& inMixer, StartSceneAssets inAssets, LaunchSettings inLaunch)
    : app(inApp), mixer(inMixer), assets(std::move(inAssets)), launch(std::move(inLaunch)) {}

Main::~Main() {
    CustomHumanSprite::UnloadPieces();
    if (instance == this) instance = nullptr;
    if (services == record.get()) services = nullptr;
}

// ---- Creation stage

void Main::Awake() {
    if (!assets.fontLatinAndCyrillic)
        throw std::runtime_error("No font has been specified for the latin/cyrillic character sets.");
    if (!assets.fontChinese)
        throw std::runtime_error("No font has been specified for the simplified chinese character set.");

    instance = this;
    // Numbers are read and written with "." everywhere, whatever the player's system says.
    std::locale::global(std::locale::classic());
    std::setlocale(LC_NUMERIC, "C");
    gameObject.DontDestroyOnLoad();

    app.SetTargetFrameRate(60);
    gameTimer = 0.f;

    GameContext::SetMinAndMaxAspectRatios(1.3333f, 2.1666f);
    GameContext::SetNativeSizeAndFPS(660, 371, 60);
    GameContext::SetGameAnimationSpeed(1.f);

    dataFiles = std::make_unique<DataFiles>(std::vector<std::filesystem::path>{assets.dataRoot});
    const BuildVersion build = ParseVersionAsset(dataFiles->Read("data/VERSION"));
    GameContext::SetVersion(build.version);
    GameContext::SetFileVersion(build.fileVersion);
    UpdateCanvasScaleFactor();

    GameContext::SetInteractionMode(InteractMode::MOUSE);
    GameContext::SetPlatform(launch.platform);
    GameContext::SetInteractionMode(GameContext::PlatformIsGooglePlayOrIOS() ? InteractMode::TOUCH
                                                                             : InteractMode::MOUSE);
    // On the phone platforms the desktop's mouse stands in for the finger.
    app.GetInput().SetMouseActsAsTouch(GameContext::curInteractionMode == InteractMode::TOUCH);

    record = std::make_unique<GameServices>();
    services = record.get();
    recordInstallation = std::make_unique<ScopedGameServices>(*record);
    record->app = &app;
    record->input = &app.GetInput();
    record->screenShaker = this;
    globalEventQueue = std::make_unique<GlobalEventQueue>();
    record->globalEventQueue = globalEventQueue.get();
    online = std::make_unique<OnlineHooks>(launch, assets.saveFolder, *record, gameObject);

    dice.Seed(launch.seed ? *launch.seed : FreshSeed());
    ViewServices::Dice().Seed(dice.NextU64());
    ruleServices.dice = &dice;
    ruleServices.clock = &wallClock;
    ruleServices.bus = globalEventQueue.get();
    ruleInstallation = std::make_unique<ScopedRuleServices>(ruleServices);

    bundleManager = std::make_unique<BundleManager>(assets.bundleFolder.string());
    bundleManager->LoadBundle(BundleManager::AUDIO);
    bundleManager->LoadBundle(BundleManager::NOT_ATLASSED);
    for (const char* id : ATLAS_ORDER) {
        auto found = assets.atlases.find(id);
        if (found != assets.atlases.end()) bundleManager->LinkAtlas(id, found->second);
    }
    // The interface's sprites are wanted on every screen: no change of module drops them.
    bundleManager->KeepAcrossFlushes("ui");
    record->bundleManager = bundleManager.get();

    ViewServices::materials = assets.materials;
    CanvasSystem& canvases = CanvasSystem::For(GetWorld());
    canvases.SetInput(&app.GetInput());
    if (assets.materials) {
        if (auto sprite = assets.materials->Find("matUnlitSprite"))
            canvases.SetDefaultMaterial(Graphic::Kind::SPRITE, sprite);
        if (auto plain = assets.materials->Find("fontPlain"))
            canvases.SetDefaultMaterial(Graphic::Kind::TEXT_PLAIN, plain);
        if (auto outlined = assets.materials->Find("fontDefault"))
            canvases.SetDefaultMaterial(Graphic::Kind::TEXT_OUTLINED, outlined);
    }
    // Texts show the interface's icons, and items by their picture names ("i9", a plated item's material).
    canvases.SetInlineSprites([bundles = bundleManager.get()](std::string_view inName) {
        const bool item = inName.size() > 1 && inName[0] == 'i' && inName[1] >= '0' && inName[1] <= '9';
        return bundles->Get(item ? "items" : "ui", inName);
    });
    record->fonts.mainFont = assets.fontLatinAndCyrillic;
    record->fonts.titleFont = assets.fontLatinAndCyrillic;
    record->fonts.latinAndCyrillic = assets.fontLatinAndCyrillic;
    if (assets.materials) {
        record->fonts.fontMaterialDefault = assets.materials->Find("fontDefault").get();
        record->fonts.fontMaterialPlain = assets.materials->Find("fontPlain").get();
    }

    BuildStartSceneObjects();
    transitionController->Init();
    transitionController->Show();
    transitionController->gameObject.DontDestroyOnLoad();
    record->transitionController = transitionController;

    Awake2();
}

void Main::BuildStartSceneObjects() {
    World& world = GetWorld();
    auto camera = [&](const char* inName, std::uint32_t inMask, int inDepth) -> GameObject& {
        GameObject& object = world.Create(inName);
        object.transform.SetLocalPosition(glm::vec3(0.f, 0.f, -10.f));
        auto& view = object.AddComponent<Camera>();
        view.SetCullingMask(inMask);
        view.SetDepth(inDepth);
        return object;
    };
    const std::uint32_t uiBit = 1u << GameContext::LAYER_UI;
    camera("Main Camera", ~uiBit & ~(1u << CanvasSystem::OVERLAY_LAYER), 0);
    camera("UI Camera", uiBit, 10).GetComponent<Camera>()->SetClear(CameraClear::DEPTH_ONLY);
    GameObject& capture = camera("Capture Camera 1", ~uiBit & ~(1u << CanvasSystem::OVERLAY_LAYER), -20);
    capture.GetComponent<Camera>()->SetEnabled(false);
    world.Create("Main Light");
    GameObject& cursorCanvas = world.Create("Canvas Cursor");
    cursorCanvas.SetLayer(GameContext::LAYER_UI);
    CursorController::Create(cursorCanvas, app.GetInput(), bundleManager->Get("ui", "cursor"),
                             bundleManager->Get("ui", "cursor_hover"));
    GameObject& overlay = world.Create("Transition");
    overlay.SetLayer(GameContext::LAYER_UI);
    transitionController = &TransitionController::Create(overlay, bundleManager->Get("core", "tex_black"),
                                                         bundleManager->Get("core", "tex_white"));
}

// The catalogues, built exactly as the simulator and the whole-trip tests build them.
void Main::Awake2() {
    BuildRuleCatalogues(*dataFiles);
    // The phone's call rings at full strength only while the device has some network to call over.
    SetNetworkProbe([] { return Reachability::NetworkIsReachable(); });
    // Plated items find their colours in the map the platings were just built with.
    if (assets.materials)
        if (auto plated = assets.materials->Find(CharacterViews::MAT_ENHANCED_ITEM))
            CharacterViews::ApplyPlatingColorMap(*plated);
    Achievement::CreateAchievements();
    RegisterSkillAnimations();
    if (assets.materials)
        if (auto sprite = assets.materials->Find("matUnlitSprite")) sprite->SetFloat("_FlashStrength", 0.f);
}

// ---- First frame

void Main::Start() { FirstFrame(); }

void Main::FirstFrame() {
    World& world = GetWorld();
    auto find = [&](const char* inName) -> GameObject& {
        GameObject* object = world.Find(inName);
        if (!object) throw std::runtime_error(std::string("The start scene has no object \"") + inName + "\"");
        return *object;
    };
    GameObject& mainCameraObject = find("Main Camera");
    mainCameraObject.GetComponent<Camera>()->SetClear(CameraClear::DEPTH_ONLY);
    GameObject& uiCameraObject = find("UI Camera");
    for (GameObject* each : {&mainCameraObject, &uiCameraObject}) {
        each->DontDestroyOnLoad();
        auto& controller = each->AddComponent<CameraController>();
        controller.cam = each->GetComponent<Camera>();
        controller.origin = each->transform.LocalPosition();
    }
    record->mainCamera = mainCameraObject.GetComponent<CameraController>();
    record->uiCamera = uiCameraObject.GetComponent<CameraController>();
    GameObject& captureObject = find("Capture Camera 1");
    captureObject.DontDestroyOnLoad();
    // The portrait figures stand before it far from any scene, drawn 100 pixels to the unit into a
    // clear texture; the town's HUD switches it on while there are portraits to show.
    captureObject.transform.SetLocalPosition(glm::vec3(0.f, -100.f, -10.f));
    record->captureCamera1 = captureObject.GetComponent<Camera>();
    record->captureCamera1->SetOrthographicSize(static_cast<float>(CAPTURE_HEIGHT) / 200.f);
    record->captureCamera1->SetClear(CameraClear::SOLID_COLOR, Color{0.f, 0.f, 0.f, 0.f});

    GameObject& background = world.Create("BackgroundCam");
    auto& backgroundCamera = background.AddComponent<Camera>();
    backgroundCamera.SetDepth(-10);
    backgroundCamera.SetClear(CameraClear::SOLID_COLOR, Color{0.f, 0.f, 0.f, 1.f});
    backgroundCamera.SetCullingMask(0);
    background.DontDestroyOnLoad();
    find("Main Light").DontDestroyOnLoad();

    inputModule = std::make_unique<GameInputModule>(app.GetEventSystem());
    record->customInputModule = inputModule.get();

    GameObject& cursorCanvas = find("Canvas Cursor");
    SystemCursor::SetVisible(false);
    if (GameContext::curInteractionMode != InteractMode::TOUCH) {
        record->cursorController = find("Cursor").GetComponent<CursorController>();
        cursorCanvas.DontDestroyOnLoad();
    } else {
        record->cursorController = nullptr;
        SystemCursor::SetVisible(true);
        cursorCanvas.Destroy();
    }

    uiBuilder = std::make_unique<UIBuilder>(*bundleManager);
    record->uiBuilder = uiBuilder.get();
    GameObject& uiObject = world.Create("UISystem");
    uiObject.DontDestroyOnLoad();
    record->uiSystem = &uiObject.AddComponent<UISystem>();
    record->uiSystem->LoadSharedResources();
    record->uiSystem->SetupMenuBackingBridge();
    record->uiSystem->SetHUDFactory([](GameObject& inObject) -> UIManager& { return inObject.AddComponent<UIHUD>(); });

    // Portraits are drawn into a texture; without a renderer (a run with no drawing) there is nothing to
    // draw them with, and the capture camera keeps no target.
    if (Renderer::Current()) {
        captureTexture1 = std::make_unique<RenderTexture>(CAPTURE_WIDTH, CAPTURE_HEIGHT, 24, TextureFilter::CRISP);
        record->captureCamera1->SetTarget(captureTexture1.get());
        record->captureTexture1 = captureTexture1.get();
    }

    moduleLoader = std::make_unique<ModuleLoader>(*this, transitionController, bundleManager.get());
    moduleLoader->requestLoadScreen = [this]() -> UIManager* { return &record->uiSystem->RequestMenu<UILoadScreen>(); };
    record->moduleLoader = moduleLoader.get();
    newModuleConnection = moduleLoader->OnNewModuleRequested.Connect([this] { OnNewModuleRequested(); });

    saveManager = std::make_unique<SaveManager>(assets.saveFolder);
    // A slot entered for play has its skills adapted to it: what one slot's claimed quests made of a
    // skill must not carry over into another, nor be forgotten when the game is started again.
    saveManager->adaptSkillsToFile = [](SaveFile& inFile) { Skill::AugmentAllSkillsBasedOnSaveFile(inFile); };
    record->saveManager = saveManager.get();
    saveManager->LoadGameData();
    saveManager->MarkAllFilesWithPlatformVisited(GameContext::platform);
    online->AtFirstFrame(*saveManager);

    if (GameContext::isDesktop) {
        ApplyPreferredResolution();
        UpdateVsync(!saveManager->GetPreferredDisableVysnc());
    }

    // The phones' adverts, once the menus and the save data they lean on stand.
    if (GameContext::ALLOW_ADS) gameObject.AddComponent<AdHost>();

    sceneLoadedConnection = world.sceneLoaded.Connect([this](const std::string& inName) { OnSceneLoaded(inName); });
    firstFrameDone = true;

    if (GameContext::SHOW_SPLASH) {
        moduleLoader->LoadModule(ModuleId::SPLASH_SCREEN, LoadScreen::NONE, false);
    } else {
        Start2();
        Start3();
        moduleLoader->LoadModule(ModuleId::TITLE_SCREEN, LoadScreen::NONE, false);
    }
}

void Main::ApplyPreferredResolution() {
    auto [width, height] = saveManager->GetPreferredResolution();
    const bool fullScreen = saveManager->GetPreferredFullscreen();
    if (width == 0.f || height == 0.f) return;
    int displayWidth = 0, displayHeight = 0;
    Window::DisplaySize(displayWidth, displayHeight);
    if (fullScreen && displayWidth > 0) {
        width = static_cast<float>(displayWidth);
        height = static_cast<float>(displayHeight);
    } else if (displayWidth > 0 &&
               (width > static_cast<float>(displayWidth) || height > static_cast<float>(displayHeight))) {
        width = 1280.f;
        height = 720.f;
    }
    saveManager->SetPreferredResolution(static_cast<std::int32_t>(width), static_cast<std::int32_t>(height));
    if (applyResolution) applyResolution(static_cast<int>(width), static_cast<int>(height), fullScreen);
}

// ---- Second and third stages

void Main::Start2() {
    if (stage2Done) return;
    stage2Done = true;
    GameObject& audioObject = GetWorld().Create("AudioSystem");
    audioObject.DontDestroyOnLoad();
    AudioSystem& audio = audioObject.AddComponent<AudioSystem>(mixer, *bundleManager);
    audio.UpdateMusicVolumeLevel(saveManager->GetGlobalMusicVolume());
    audio.UpdateSfxVolumeLevel(saveManager->GetGlobalSfxVolume());
    audio.UpdateGlobalVolumeLevel(saveManager->GetGlobalVolume());
    record->audioSystem = &audio;
    app.SetRunInBackground(saveManager->GetRunInBackground());

    // The story director and then the quest keeper, each on its own object for the whole run.
    GameObject& storyObject = GetWorld().Create("StoryManager");
    storyObject.DontDestroyOnLoad();
    record->storyManager = &storyObject.AddComponent<StoryManager>();
    GameObject& questObject = GetWorld().Create("QuestAndAchievementManager");
    questObject.DontDestroyOnLoad();
    record->questAndAchievementManager = &questObject.AddComponent<QuestAndAchievementManager>();

    locale = std::make_unique<Locale>([this](std::string_view inPath) { return dataFiles->Read(inPath); },
                                      globalEventQueue.get(),
                                      [this](std::string_view inDir) { return dataFiles->List(inDir); });
    // Listeners of "LOCALE_SET" read the texts through the record: it holds the locale before the news.
    record->locale = locale.get();
    ruleServices.locale = locale.get();
    // Each language's fonts are in place before its "LOCALE_SET", at start-up and at every later switch.
    locale->SetFontApplier([this](FontFamily inFamily) {
        record->fonts.mainFont = FontFor(inFamily);
        record->fonts.titleFont = record->fonts.mainFont;
    });
    locale->SetLanguage(launch.language ? *launch.language : saveManager->GetPreferredLanguage());
    online->AtSecondStage(*locale);
    CustomHumanSprite::LoadPieces();
}

void Main::Start3() {
    if (stage3Done) return;
    stage3Done = true;
    charFactory = std::make_unique<CharacterFactory>(GetWorld(), HumanSpriteTemplate::Default());
    record->charFactory = charFactory.get();
    itemFactory = std::make_unique<ItemSpriteFactory>(GetWorld());
    record->itemFactory = itemFactory.get();
    fxFactory = std::make_unique<ScreenFXFactory>(GetWorld());
    record->fxFactory = fxFactory.get();
    pools = std::make_unique<GamePools>();
    pools->poolSkillResults = std::make_unique<SkillResultPool>(20);
    pools->poolLootBundles = std::make_unique<ObjectPool<LootBundle>>(false);
    pools->poolLootBundles->CreatePool(20);
    pools->poolStats = std::make_unique<ObjectPool<Stats>>(false);
    pools->poolStats->CreatePool(20);
    pools->poolStatContainers = CreateStatContainerPool(GetWorld());
    pools->poolShadows = CreateShadowPool(GetWorld());
    pools->poolRecycler = std::make_unique<ObjectPoolRecycler>();
    pools->poolUILootIcons = CreateLootIconPool(GetWorld());
    record->pools = pools.get();
}

std::shared_ptr<Font> Main::FontFor(FontFamily inFamily) const {
    if (inFamily == FontFamily::CHINESE && assets.fontChinese) {
        if (!chineseFont) chineseFont = assets.fontChinese();
        return chineseFont;
    }
    if (inFamily == FontFamily::KOREAN && assets.fontKorean) {
        if (!koreanFont) koreanFont = assets.fontKorean();
        return koreanFont;
    }
    return assets.fontLatinAndCyrillic;
}

// ---- Hooks

void Main::OnNewModuleRequested() {
    if (record->uiSystem) record->uiSystem->DestroyAllMenus();
    if (record->audioSystem) record->audioSystem->FadeOutAllLoopedAudio(LOOPED_AUDIO_FADE_SPEED);
}

void Main::OnSceneLoaded(const std::string& inName) {
    for (GameObject* each : GetWorld().FindAllWithTag(Tag::TEST_CAMERA)) each->Destroy();
    moduleLoader->OnSceneLoaded(inName);
}

// ---- Frame upkeep

void Main::SetScreenSize(int inWidth, int inHeight) {
    screenWidth = std::max(1, inWidth);
    screenHeight = std::max(1, inHeight);
}

void Main::UpdateCanvasScaleFactor() {
    const float aspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    GameContext::canvasScaleFactor =
        GameContext::NATIVE_ASPECT_RATIO > aspect
            ? static_cast<float>(screenWidth) / static_cast<float>(GameContext::NATIVE_WIDTH)
            : static_cast<float>(screenHeight) / static_cast<float>(GameContext::NATIVE_HEIGHT);
}

void Main::UpdateVsync(bool inUseVsync) {
    app.SetTargetFrameRate(inUseVsync ? 60 : GameContext::MAX_FPS_ALLOWED);
    if (applyVsync) applyVsync(inUseVsync);
}

// Every shake of the game comes through here, so low power mode holds the screen still for all of them
// alike; a cancel still goes through and puts the camera back.
void Main::ShakeScreen(float inStrength, float inReduceAmount, float inReduceInterval) {
    if (inStrength > 0.f && LowPowerModeEnabled()) return;
    if (record->mainCamera) record->mainCamera->SetShake(inStrength, inReduceAmount, inReduceInterval);
}

void Main::CancelScreenShake() { ShakeScreen(0.f, 0.f, 0.f); }

void Main::CheckForBattleCredits() {
    if (!saveManager || !saveManager->CurrentSaveFileIsSet()) return;
    AccrueBattleCredits(*saveManager->GetCurrentFile(), LocalNow());
}

void Main::Update() {
    curAspectRatio = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    const float size = curAspectRatio < GameContext::NATIVE_ASPECT_RATIO
                           ? static_cast<float>(GameContext::HALF_NATIVE_WIDTH) / 100.f / curAspectRatio
                           : GameContext::NATIVE_ORTHOGRAPHIC_CAM_SIZE;
    for (CameraController* each : {record->mainCamera, record->uiCamera})
        if (each && each->cam) each->cam->SetOrthographicSize(size);
    UpdateCanvasScaleFactor();

    // Played minutes and the credit check follow the wall clock: a machine too slow for the step rate
    // runs the game slow, but the player's time goes by all the same.
    const float step = GetWorld().Time().wallDeltaTime;
    gameTimer += step;
    if (gameTimer >= 60.f) {
        gameTimer -= 60.f;
        if (saveManager && saveManager->CurrentSaveFileIsSet())
            saveManager->GetCurrentFile()->AugmentGameStat(GameStat::MINUTES_PLAYED, 1);
    }
    activeFileCheckTimer += step;
    if (activeFileCheckTimer > 60.f) {
        activeFileCheckTimer = 0.f;
        CheckForBattleCredits();
    }
    if (app.GetInput().KeyPressed(Key::ESCAPE)) HandleBackKey();
}

// ---- The back key

void Main::HandleBackKey() {
    // A change of module under way owns the screen until the new module is ready.
    if (!moduleLoader || moduleLoader->IsSwitching()) return;
    UISystem* ui = record->uiSystem;
    if (!ui || ui->UIBackingBridgeIsVisible()) return;
    // An advert asked for or showing keeps the key until it has answered.
    if (record->ads && record->ads->attemptingToShowAd()) return;
    if (UIDialogueBox* dialogue = ui->GetActiveDialogueBox()) {
        dialogue->ForceOkIfPossible();
        return;
    }
    if (UIDialogBox* dialog = ui->GetActiveDialogBox()) {
        dialog->ForceDefaultChoiceIfPossible();
        return;
    }
    if (inputModule && inputModule->PointerHitsAreRestricted()) return;
    // A loot card goes first: it stands over whatever opened it, and a quest card under it would
    // otherwise take the key and accept or claim a quest its reward was only being looked at for.
    if (UIMenuLootTooltip* tooltip = ui->GetActiveMenu<UIMenuLootTooltip>(); tooltip && !tooltip->WithdrawRequested()) {
        tooltip->Withdraw();
        return;
    }
    // A quest handed over must be accepted, and a finished one claimed: the key presses the seal.
    if (UIMenuGiveQuest* give = ui->GetActiveMenu<UIMenuGiveQuest>()) {
        give->ClaimOrAcceptCurQuest();
        return;
    }
    if (UIMenuClaimQuests* claim = ui->GetActiveMenu<UIMenuClaimQuests>()) {
        claim->ClaimOrAcceptCurQuest();
        return;
    }
    if (UIManager* top = ui->GetTopMenu()) {
        top->ForceCloseIfPossible();
        return;
    }
    // The module's own answer first (the town closes its tavern), then the head-up display's.
    if (ModuleBH* module = moduleLoader->curModule(); module && module->HandleBackKey()) return;
    // The head-up display's own answers: on a trip a playing party is first switched to manual play;
    // otherwise the options open (the town's tavern hides the options button and keeps the key).
    if (auto* hud = dynamic_cast<UIHUD*>(ui->GetHUD())) {
        const bool autoOn =
            saveManager && saveManager->GetCurrentFile() &&
            saveManager->GetCurrentFile()->OptionSetTo(Option::AUTO_COMBAT, static_cast<int>(OptionValue::ON));
        if (hud->moduleIdSetupFor() == ModuleId::DUNGEON && autoOn)
            hud->ForceToggleAutoIfPossible();
        else
            hud->ForceOpenOptionsIfPossible();
    }
}

// ---- Quitting

bool Main::QuitWouldSave() const {
    if (!saveManager || !saveManager->GameDataHasBeenLoaded() || !moduleLoader || moduleLoader->IsSwitching())
        return false;
    const std::string_view module = moduleLoader->CurModuleId();
    // In town whatever the rules have committed is kept, whatever stands on screen: purchases, hires and
    // the blacksmith's work commit whole, so a shop, an item screen, a dialog, a dialogue, a chain or the
    // tutorial's hold left open keeps what was paid for, and the story offers again what was being said
    // from its own conditions (the town's first visit goes on from where the file stands). A look being
    // tried on is taken off first and a quest card waiting is sealed (OnApplicationQuit); the carpenter's
    // restyling writes a look to the file only once it is owned, and a relic is the file's only once it
    // is chosen. The passage between dimensions keeps nothing of its own: the town's progress was written
    // as the party entered it, and the passage is walked again.
    return module == ModuleId::TITLE_SCREEN || module == ModuleId::TOWN;
}

void Main::PutBackTriedOnLooks() {
    UISystem* ui = record->uiSystem;
    if (!ui) return;
    if (auto* wardrobe = ui->GetActiveMenu<UIMenuCustomizeClass>()) wardrobe->PutBackUnpaidPiece();
    if (auto* restyle = ui->GetActiveMenu<UIMenuChoosePurchase>()) restyle->PutBackUnpaidPiece();
}

// A quest card stands until its seal is pressed, and the story goes on from the seal (the first
// equipment is handed over, the blacksmith's steel thrown into the bag): each card waiting is sealed as
// the back key seals it, and a card that a seal hands over in turn is sealed too.
void Main::SealWaitingQuestCards() {
    UISystem* ui = record->uiSystem;
    if (!ui) return;
    std::vector<const UIMenuGiveQuest*> sealed;
    for (;;) {
        UIMenuGiveQuest* waiting = nullptr;
        for (UIManager* menu : ui->ActiveMenus()) {
            auto* card = dynamic_cast<UIMenuGiveQuest*>(menu);
            if (card && !card->WithdrawRequested() && std::find(sealed.begin(), sealed.end(), card) == sealed.end())
                waiting = card;
        }
        if (!waiting) return;
        sealed.push_back(waiting);
        waiting->ClaimOrAcceptCurQuest();
    }
}

void Main::OnApplicationQuit() {
    if (quitHandled) return;
    quitHandled = true;
    PutBackTriedOnLooks();
    if (QuitWouldSave()) {
        SealWaitingQuestCards();
        const FileResult saved = saveManager->SaveGameData(false);
        if (!saved.ok) Trace::Format("The save data could not be written on quitting: {}", saved.error);
    } else if (record->uiSystem) {
        // Volumes moved in the options are kept even when the window closes over the open menu.
        if (auto* options = record->uiSystem->GetActiveMenu<UIMenuOptions>()) options->SaveVolumesIfMoved();
    }
    applicationIsQutting = true;
    record->applicationIsQuitting = true;
}

void Main::Quit() {
    OnApplicationQuit();
    if (requestQuit) requestQuit();
}

void Main::Trace(std::string_view inMessage) { brim::Trace::Write(inMessage); }

}  // namespace brim
