#pragma once
// UICutsceneBookend: the four short scenes that stand either side of the scripted first trip and of the
// primal land. The opening commits what the story hands a new file (its six fallen heroes) and sends
// them to the castle; the exit, after the town's ruin is shown, warps to the tavern; the primal intro
// shows the old land and its guide; the conclusion has the dark lord and the guide face each other over
// the dark lord's sword, which the guide takes away. Each scene ends by loading the next module. The two
// primal scenes listen for the ends of their dialogues, and only while they run.

#include <span>
#include <string>
#include <string_view>

#include "core/events/GlobalEventQueue.h"
#include "engine/routine/Routines.h"
#include "engine/tween/Tweens.h"
#include "ui/system/UIManager.h"

namespace brim {

class Character;
class SpriteRenderer;
class UIImage;
class UIText;

class UICutsceneBookend : public UIManager, public IGlobalEventListener {
public:
    static constexpr const char* MENU_TYPE_NAME = "UICutsceneBookend";

    void ShowIntroCutsceneStart();
    void ShowIntroCutsceneExit();
    void ShowPrimalIntroCutscene();
    void ShowPrimalConclusionCutscene();

    void ReceiveGlobalEvent(GlobalEventName inEvent, GameObject* inSource,
                            std::span<const std::string> inParams) override;
    void Cleanup() override;

    UIText& Message() const { return *txtMessage; }
    UIImage* Vista() const { return imgVista; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Routine IntroStart();
    Routine IntroExit();
    Routine PrimalIntro();
    Routine PrimalConclusion();
    Routine AfterDialogue(int inDialogue);
    Routine GenerateDust();
    void FadeTextIn(const std::string& inLocaleId, float inSeconds);
    void FadeTextOut(float inSeconds);
    void PrimalIntro8();
    void ShowConclusionCharacters();
    void ReturnConclusionCharacters();
    void StartListening();
    void StopListening();
    static void LoadModule(std::string_view inModuleId);

    UIText* txtMessage = nullptr;
    UIImage* imgVista = nullptr;
    RoutineHandle routineSpawnFX;
    RoutineHandle sequence;
    // Pooled figures, given back when the scene ends.
    Character* charDarkLord = nullptr;
    Character* charPrimalGuy = nullptr;
    SpriteRenderer* rendrSword = nullptr;
    GameObject* swordObject = nullptr;
    TweenRef twnSword;
    bool listening = false;
};

}  // namespace brim
