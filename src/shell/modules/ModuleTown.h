#pragma once
// ModuleTown: the town's module, scene "scene_town". When the scene has loaded it brings the file up to
// date (the dimension's mail, the story's gate into the next dimension, the dark lord's class in the last
// one, the janitor), sets up the town view, the tavern, the head-up display and the notifications, and
// announces the arrival. While it is current it is the one listener that carries out town requests: every
// building, townsperson and button of the town asks for what it wants by broadcasting "TOWN_REQUEST" with
// a command, and the module opens the menu, asks the question or starts the trip. It also counts new
// crafting recipes and takes the stables down when their menu closes.

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "core/events/GlobalEventQueue.h"
#include "shell/modules/ModuleBH.h"

namespace brim {

class ArenaChallenge;
class SaveFile;
class Stables;
class Tavern;
class Town;

class ModuleTown : public ModuleBH, public IGlobalEventListener {
public:
    explicit ModuleTown(World& inWorld);
    ~ModuleTown() override;

    Town* town = nullptr;
    Tavern* tavern = nullptr;
    Stables* stables = nullptr;

    // The arena-rank menu's challenge when the player enters the arena; plugged in by the shell.
    static inline std::function<std::shared_ptr<const ArenaChallenge>()> currentArenaChallenge;
    // Presents the store's review prompt at once, without a question of its own; plugged in by the shell.
    static inline std::function<void()> presentStoreReviewPrompt;
    // On the phones, a player well on his way (castle level 50) who was not just shown an advert.
    static bool ShouldAskForAStoreReview(const SaveFile& inFile);

    void Init() override;
    void Cleanup() override;
    bool HandleBackKey() override;
    void ReceiveGlobalEvent(GlobalEventName inEvent, GameObject* inSource,
                            std::span<const std::string> inParams) override;

    void HandleTownRequest(const std::string& inCommand);
    void CheckForNewCraftingRecipes();

protected:
    void OnSceneLoaded(const std::string& inName) override;

private:
    void RefreshTavernOnYes();
    void AskPortalQuestions();
    void SaveBeforeTrip();
    void BeginAdventure();
    void EnterArena();
    void OpenStables();
    void CloseStables();
    bool listening = false;
};

}  // namespace brim
