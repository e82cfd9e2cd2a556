/*
 * Plays short scenes as timed routines over a text box that Awake builds, so Awake must run before
 * any Show method. The opening and the exit run straight through to LoadModule. The primal scenes
 * instead end their first routine by asking StoryManager for a dialogue; when it closes,
 * ReceiveGlobalEvent starts AfterDialogue with its id, which carries the scene on. They must
 * therefore be listening before the dialogue starts. Story changes are committed before the next
 * module is loaded.
 */
#include "story/cutscene/UICutsceneBookend.h"

#include "core/context/GameContext.h"
#include "core/ids/ModuleId.h"
#include "core/locale/Locale.h"
#include "core/pools/IPoolable.h"
#include "engine/assets/BundleManager.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "model/items/Item.h"
#include "persistence/save/SaveFile.h"
#include "presentation/ViewServices.h"
#include "presentation/characters/Character.h"
#include "presentation/characters/CharacterFactory.h"
#include "presentation/fx/ScreenFXFactory.h"
#include "presentation/fx/SpriteFX.h"
#include "progression/story/StoryRuleBook.h"
#include "story/StoryManager.h"
#include "story/StoryScreens.h"
#include "ui/GameServices.h"
#include "ui/audio/AudioSystem.h"
#include "ui/builder/UIBuilder.h"
#include "ui/modules/IModuleLoader.h"
#include "ui/screens/TransitionController.h"
#include "ui/system/UIFlags.h"
#include "ui/system/UISystem.h"

namespace brim {

namespace {

// These ids are the links of the primal scenes: 179 leads to the vista dialog and then the town,
// 203 brings in the sword, and 204 takes it away and ends the conclusion.
constexpr int PRIMAL_GUY_VISTA = 179;
constexpr int DARK_LORD_PRIMAL_CONCLUSION_1 = 203;
constexpr int DARK_LORD_PRIMAL_CONCLUSION_2 = 204;

AudioSystem* Audio() { return GameServices::Get().audioSystem; }

}  // namespace

void UICutsceneBookend::Awake() {
    SetFlags(UIFlags::PresentsOnStart);
    UIManager::Awake();
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    txtMessage = &builder.AddTextBoxTo(
        gameObject, {.x = -250, .y = -200, .width = 500, .height = 400, .size = 25, .allowRaycast = true});
    txtMessage->SetVerticalAlignment(TextVerticalAlign::MIDDLE);
    UIBuilder::AllowAutosize(*txtMessage, true);
    // Starts fully transparent, so nothing shows until FadeTextIn.
    txtMessage->SetColor({1, 1, 1, 0});
}

// Leaves the event queue before the base class tears down, so the queue does not keep a listener
// that no longer exists.
void UICutsceneBookend::OnDestroy() {
    StopListening();
    UIManager::OnDestroy();
}

// Also covers a scene cut short: the dust routine and the sword's tween have no end of their own,
// and the figures belong to a pool.
void UICutsceneBookend::Cleanup() {
    UIManager::Cleanup();
    routineSpawnFX.Stop();
    // The tween goes first because it moves the object destroyed next.
    if (twnSword.IsActive()) twnSword.Kill();
    if (swordObject) swordObject->Destroy();
    swordObject = nullptr;
    ReturnConclusionCharacters();
}

// The flag prevents a second registration. It stays false when there is no event queue, so a later
// call can try again.
void UICutsceneBookend::StartListening() {
    if (listening) return;
    if (GlobalEventQueue* bus = GameServices::Get().globalEventQueue) {
        bus->AddListener(*this);
        listening = true;
    }
}

void UICutsceneBookend::StopListening() {
    if (!listening) return;
    if (GlobalEventQueue* bus = GameServices::Get().globalEventQueue) bus->RemoveListener(*this);
    listening = false;
}

void UICutsceneBookend::LoadModule(std::string_view inModuleId) {
    if (IModuleLoader* loader = GameServices::Get().moduleLoader)
        loader->LoadModule(inModuleId, LoadScreen::NONE, false);
}

// The alpha returns to zero before the text changes, so the new words cannot flash up at the old
// opacity.
void UICutsceneBookend::FadeTextIn(const std::string& inLocaleId, float inSeconds) {
    txtMessage->SetColor({1, 1, 1, 0});
    txtMessage->SetText(GameServices::Get().locale->Get(inLocaleId));
    Tween().Fade(*txtMessage, 1.f, inSeconds);
}

void UICutsceneBookend::FadeTextOut(float inSeconds) { Tween().Fade(*txtMessage, 0.f, inSeconds); }

// ---- The opening

void UICutsceneBookend::ShowIntroCutsceneStart() { sequence = StartRoutine(IntroStart()); }

// The text starts to appear at 0.5 s, begins to fade at 5 s and is gone at 6.5 s, when the castle
// is loaded.
Routine UICutsceneBookend::IntroStart() {
    co_await Seconds(0.5f);
    FadeTextIn("INTRO_TEXT_1", 1.f);
    co_await Seconds(4.5f);
    FadeTextOut(1.5f);
    co_await Seconds(1.5f);
    if (SaveFile* file = GameServices::CurrentFile()) CommitStory(*file, StoryAtTheOpening());
    TripOrder& order = GameContext::nextTrip;
    order.dungeon = DungeonId::CASTLE;
    // Battle 98 is the first of the three for which StoryRules::BattleStart has scripted words, 98
    // to 100.
    order.startBattle = BigInteger(std::int64_t{98});
    order.interactiveIntro = true;
    LoadModule(ModuleId::DUNGEON);
}

// ---- The way back to the tavern

void UICutsceneBookend::ShowIntroCutsceneExit() { sequence = StartRoutine(IntroExit()); }

// The two first waits add up to 4 s, with the warp sound near their start. The text then holds
// until 10 s, and the town loads at 11 s.
Routine UICutsceneBookend::IntroExit() {
    co_await Seconds(0.03f);
    if (AudioSystem* audio = Audio()) audio->PlaySFX("warp");
    co_await Seconds(3.97f);
    FadeTextIn("INTRO_TEXT_2", 1.f);
    co_await Seconds(6.f);
    FadeTextOut(1.f);
    co_await Seconds(1.f);
    LoadModule(ModuleId::TOWN);
}

// ---- The primal land

void UICutsceneBookend::ShowPrimalIntroCutscene() {
    StartListening();
    sequence = StartRoutine(PrimalIntro());
}

// Wind and text come in at 4 s and the vista starts to appear at 6 s. The guide speaks at 10 s,
// once the picture's 4 s fade is complete. The routine ends there, and the rest waits for the
// dialogue to close.
Routine UICutsceneBookend::PrimalIntro() {
    co_await Seconds(0.03f);
    if (AudioSystem* audio = Audio()) audio->PlaySFX("warp");
    co_await Seconds(3.97f);
    if (AudioSystem* audio = Audio()) audio->PlayMusic("wind");
    FadeTextIn("PRIMAL_INTRO_TEXT_1", 1.f);
    co_await Seconds(2.f);
    UIBuilder& builder = *GameServices::Get().uiBuilder;
    auto vista = GameServices::Get().bundleManager->GetNonAtlassedSprite("primal_vista");
    imgVista = &builder.AddImageTo(gameObject, vista, 0, 0, true);
    imgVista->SetColor({1, 1, 1, 0});
    Tween().Fade(*imgVista, 1.f, 4.f);
    // The handle is kept because GenerateDust loops until it is stopped, by PrimalIntro8 or by
    // Cleanup.
    routineSpawnFX = StartRoutine(GenerateDust());
    co_await Seconds(4.f);
    if (StoryManager* story = GameServices::Get().storyManager) story->DisplayDialogueById(PRIMAL_GUY_VISTA);
}

Routine UICutsceneBookend::GenerateDust() {
    // Dark grit blowing in from the right across the vista, thirty motes a second.
    ScreenFXFactory* factory = GameServices::Get().fxFactory;
    Random& dice = ViewServices::Dice();
    while (factory) {
        SpriteFX& mote = factory->RequestSpriteFX("particle");
        mote.SetTint({0, 0, 0, 1});
        // Motes start at x = 4 and move left at 2.5 to 4 units a second. Over their 4 s timeout
        // they cover 10 to 16 units, and about 120 are alive at once.
        mote.SetPosition({4.f, dice.Range(-1.5f, 1.5f)});
        mote.SetVelocity(dice.Range(-4.f, -2.5f), dice.Range(-0.5f, 0.5f));
        mote.SetTimeout(4.f);
        if (canvas) mote.RenderAboveCanvas(*canvas);
        co_await Seconds(1.f / 30.f);
    }
}

// Runs when the player confirms the vista dialog. Dust and wind, which would otherwise go on, are
// stopped before the town is loaded.
void UICutsceneBookend::PrimalIntro8() {
    routineSpawnFX.Stop();
    if (AudioSystem* audio = Audio()) audio->StopMusic("wind");
    if (SaveFile* file = GameServices::CurrentFile())
        CommitStory(*file, StoryAtCutsceneEnd(STORY_PRIMAL_INTRO_CUTSCENE));
    StopListening();
    LoadModule(ModuleId::TOWN);
}

void UICutsceneBookend::ShowPrimalConclusionCutscene() {
    StartListening();
    sequence = StartRoutine(PrimalConclusion());
}

Routine UICutsceneBookend::PrimalConclusion() {
    // The figures are placed before the black cover lifts, so they are not seen popping in.
    ShowConclusionCharacters();
    if (TransitionController* cover = GameServices::Get().transitionController) cover->FadeFromBlack(true, 2.f, 1.f);
    co_await Seconds(2.5f);
    if (StoryManager* story = GameServices::Get().storyManager)
        story->DisplayDialogueById(DARK_LORD_PRIMAL_CONCLUSION_1);
}

// Continues a primal scene from the dialogue that has just ended. Each step may open the next
// dialogue, whose end starts this routine again with a new id.
Routine UICutsceneBookend::AfterDialogue(int inDialogue) {
    if (inDialogue == PRIMAL_GUY_VISTA) {
        co_await Seconds(1.f);
        // The callback holds this object, which must still exist when the player presses OK.
        GameServices::Get().uiSystem->RequestOkDialogWithLocaleId("DIALOG_PRIMAL_VISTA", [this] { PrimalIntro8(); });
    } else if (inDialogue == DARK_LORD_PRIMAL_CONCLUSION_1) {
        // The sword hangs between them, bobbing, as if it could not decide whose it was.
        swordObject = &GetWorld().Create("Sword");
        swordObject->transform.SetPosition(glm::vec3(0.f, -1.f, 0.f));
        swordObject->transform.SetLocalScale(2.f);
        rendrSword = &swordObject->AddComponent<SpriteRenderer>();
        if (SaveFile* file = GameServices::CurrentFile())
            rendrSword->SetSprite(
                ViewServices::Bundles().Get("items", Item::GetItem("99").GetBaseSprite(Gender::MALE, file)));
        // Swings without end between -1 and -1.1, 1.5 s each way, until it is killed.
        twnSword = Tween().LocalMoveY(*swordObject, -1.1f, 1.5f).SetLoops(-1, LoopType::YOYO);
        co_await Seconds(1.f);
        if (StoryManager* story = GameServices::Get().storyManager)
            story->DisplayDialogueById(DARK_LORD_PRIMAL_CONCLUSION_2);
    } else if (inDialogue == DARK_LORD_PRIMAL_CONCLUSION_2) {
        if (twnSword.IsActive()) twnSword.Kill();
        if (swordObject) swordObject->Destroy();
        swordObject = nullptr;
        rendrSword = nullptr;
        co_await Seconds(1.f);
        if (SaveFile* file = GameServices::CurrentFile()) CommitStory(*file, StoryAtTheSwordsReturn());
        // The figures go back to the pool before the town is loaded, and the pointers are cleared,
        // so a later Cleanup finds nothing to return.
        ReturnConclusionCharacters();
        StopListening();
        LoadModule(ModuleId::TOWN);
    }
}

// The dark lord on the left and the primal guide on the right, at twice their size, face each other.
void UICutsceneBookend::ShowConclusionCharacters() {
    CharacterFactory* factory = GameServices::Get().charFactory;
    // Without a factory the scene plays on with no figures; both pointers stay null, which
    // ReturnConclusionCharacters accepts.
    if (!factory) return;
    auto place = [factory](std::string_view inId, float inX) {
        Character& figure = factory->RequestCharacterPrototype(inId);
        figure.transform.SetPosition(glm::vec3(inX, -1.4f, 0.f));
        figure.transform.SetLocalScale(2.f);
        figure.RecordOrigin();
        figure.PlayAnim(CharacterAnimation::IDLE);
        return &figure;
    };
    charDarkLord = place("dark_lord", -2.f);
    charPrimalGuy = place("primal_guy", 2.f);
    charPrimalGuy->FlipDirection();
}

void UICutsceneBookend::ReturnConclusionCharacters() {
    // Loops over the addresses of the members so that the members themselves are cleared. The pool
    // test avoids returning a figure that has already gone back, and repeated calls do nothing.
    for (Character** figure : {&charDarkLord, &charPrimalGuy}) {
        if (*figure && (*figure)->IsActiveInPool()) ObjectPoolRecycler{}.Recycle(**figure);
        *figure = nullptr;
    }
}

void UICutsceneBookend::ReceiveGlobalEvent(GlobalEventName inEvent, GameObject*,
                                           std::span<const std::string> inParams) {
    // The event is checked before the number is parsed, since other events may carry text that
    // std::stoi would throw on.
    if (inEvent != GlobalEvent::NPC_DIALOGUE_FINISHED || inParams.empty()) return;
    const int id = std::stoi(inParams.front());
    // Other dialogues that end while this is listening are ignored.
    if (id == PRIMAL_GUY_VISTA || id == DARK_LORD_PRIMAL_CONCLUSION_1 || id == DARK_LORD_PRIMAL_CONCLUSION_2)
        StartRoutine(AfterDialogue(id));
}

}  // namespace brim
