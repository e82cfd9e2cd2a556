#pragma once
// ModuleInterdimensionalArea: the passage between two dimensions, which the town's portal opens. In a
// starry space with light streaming outwards a guide speaks, the player takes a relic from the
// dimension's collection and, early on, a further fixed one, hears a parting word, and the file moves into
// the next dimension, starts that dimension afresh, is saved and returns to the town. Both ways in and out
// are white.

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/GlobalEventQueue.h"
#include "engine/routine/Routines.h"
#include "engine/scene/Handle.h"
#include "progression/story/StoryRuleBook.h"
#include "shell/modules/ModuleBH.h"
#include "shell/modules/SceneTimeline.h"

namespace brim {

class Component;
class SpriteFX;
class SpriteRenderer;

class ModuleInterdimensionalArea : public ModuleBH, public IGlobalEventListener {
public:
    static constexpr int NUM_TWINKLE_STARS = 35;
    static constexpr int PARTING_DIALOGUE = STORY_PARTING_DIALOGUE;
    static constexpr int DIMENSION_WITHOUT_CHOICE_DIALOGUE = 135;

    // The relic menus, plugged in by the shell: the choice of one relic of a set (which announces
    // "MAIN_RELIC_CHOSEN"), and the fixed relic the player must take (which calls inConfirmed).
    static inline std::function<void(std::span<const std::string_view> inRelicIds)> openRelicChoice;
    static inline std::function<void(std::string_view inRelicId, std::function<void()> inConfirmed)> openFixedRelic;

    explicit ModuleInterdimensionalArea(World& inWorld);
    ~ModuleInterdimensionalArea() override;

    SpriteRenderer* imgStars = nullptr;
    std::vector<Handle<SpriteFX>> twinkleStars;
    RoutineHandle routineSpawnParticles;
    std::int32_t particleCount = 0;
    std::span<const std::string_view> currentRelicSet;
    int initialDialogueId = 0;
    int choseRelicDialogueId = 0;
    int partingDialogueId = PARTING_DIALOGUE;
    std::string fixedRelicId;
    bool menuConfirmFinalRelicOpen = false;
    bool travelToNextDimensionUponExit = false;

    void Init() override;
    void Cleanup() override;
    void ReceiveGlobalEvent(GlobalEventName inEvent, GameObject* inSource,
                            std::span<const std::string> inParams) override;

    // The guide's dialogues and the fixed relic of a dimension (the file's, before the move), as the story's
    // rule book has them.
    struct DimensionPassage {
        int initialDialogue;
        int choseRelicDialogue;  // 0: no fixed relic follows
        std::string_view fixedRelic;
    };
    static DimensionPassage PassageFor(int inDimension);

protected:
    void OnSceneLoaded(const std::string& inName) override;

private:
    Routine SpawnParticles();
    void GiveFixedRelic();
    void ExitArea();
    void Finish();
    static void ShowDialogue(int inId);
    Component* Host() const { return timeline.Get(); }
    Handle<SceneTimeline> timeline;
    bool listening = false;
};

}  // namespace brim
