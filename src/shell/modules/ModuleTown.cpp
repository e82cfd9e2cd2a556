/*
 * Runs the town while its module is current. OnSceneLoaded brings the file up to date, finds the
 * Town, makes the Tavern and starts listening to the global event queue; from then on
 * ReceiveGlobalEvent passes town commands to HandleTownRequest, which opens a menu, asks a
 * question or sets out on a trip. A trip saves the file first, fills in GameContext::nextTrip and
 * ends in BeginAdventure, which asks the module loader for the dungeon loader. Town, tavern and
 * stables are raw pointers to objects of the scene, so Cleanup lets go of them before the scene is
 * left.
 */
#include "shell/modules/ModuleTown.h"

#include <array>

#include "adventure/arena/ArenaChallenge.h"
#include "core/context/GameContext.h"
#include "core/ids/DungeonId.h"
#include "core/ids/Flag.h"
#include "core/ids/GameStat.h"
#include "core/ids/ModuleId.h"
#include "core/ids/PurchaseId.h"
#include "core/ids/SceneName.h"
#include "core/locale/Locale.h"
#include "core/util/NumberFormat.h"
#include "engine/input/WorldRaycaster.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "hud/hud/UIHUD.h"
#include "model/crafting/CraftingRecipe.h"
#include "persistence/save/LocalTime.h"
#include "persistence/save/SaveFile.h"
#include "persistence/save/SaveManager.h"
#include "presentation/camera/CameraController.h"
#include "progression/dialogue/NPCDialogue.h"
#include "progression/mail/MailMessage.h"
#include "progression/story/StoryRuleBook.h"
#include "progression/story/StorySegment.h"
#include "progression/story/TownArrival.h"
#include "progression/tavern/Hiring.h"
#include "shell/Main.h"
#include "story/StoryManager.h"
#include "town/Stables.h"
#include "town/Tavern.h"
#include "town/Town.h"
#include "town/TownArt.h"
#include "town/TownMenus.h"
#include "town/TownScenes.h"
#include "ui/GameServices.h"
#include "ui/audio/AudioSystem.h"
#include "ui/input/CursorController.h"
#include "ui/modules/IModuleLoader.h"
#include "ui/notifications/UINotificationSystem.h"
#include "ui/system/UISystem.h"

namespace brim {

namespace {

UISystem& UI() { return *GameServices::Get().uiSystem; }

void Broadcast(GlobalEventName inEvent, GameObject* inSource = nullptr) {
    if (GlobalEventQueue* events = GameServices::Get().globalEventQueue) events->BroadcastEvent(inEvent, inSource, {});
}

// The menus opened with a structure's services, by town command.
struct StructureCommand {
    std::string_view command;
    std::string_view structure;
};
// A further structure menu needs only a row here, as HandleTownRequest searches this table for
// commands its own branches do not know.
constexpr std::array<StructureCommand, 4> kStructureMenus = {{
    {.command = "open_carpenter_shop", .structure = "CARPENTER_SHOP"},
    {.command = "open_blacksmith_shop", .structure = "BLACKSMITH_SHOP"},
    {.command = "open_wizard_shop", .structure = "WIZARD_SHOP"},
    {.command = "open_adventure_guild", .structure = "ADVENTURE_GUILD"},
}};

constexpr int STORE_REVIEW_CASTLE_LEVEL = 50;

void ResetCursor() {
    if (CursorController* cursor = GameServices::Get().cursorController) cursor->SwitchToNormalState();
}

}  // namespace

ModuleTown::ModuleTown(World& inWorld) : ModuleBH(inWorld, ModuleId::TOWN, SceneName::TOWN) {}

// Takes the listener off the queue if Cleanup never ran; after Cleanup listening is false and
// nothing happens. The services may already be gone by then, hence the check on IsInstalled.
ModuleTown::~ModuleTown() {
    if (listening && GameServices::IsInstalled())
        if (GlobalEventQueue* events = GameServices::Get().globalEventQueue) events->RemoveListener(*this);
}

void ModuleTown::Init() {
    GetWorld().SetSceneBuilder(std::string(SceneName::TOWN), TownScenes::BuildTown);
    ModuleBH::Init();
}

void ModuleTown::OnSceneLoaded(const std::string&) {
    GameServices& services = GameServices::Get();
    auto file = GameServices::SharedCurrentFile();
    // Without a file there is no town to set up, but readiness is still reported: the module
    // loader refuses further switches until it hears it.
    if (!file) return DispatchInitComplete();
    // Read before ArriveInTown, which may move the file into the next dimension, so the boss rush
    // notice below goes by the dimension the file arrived with.
    const int d = file->GetCurDimension();
    ArriveInTown(*file);

    // The town's buildings and townsfolk are picked from the main camera.
    if (services.mainCamera && !services.mainCamera->gameObject.GetComponent<WorldRaycaster>())
        services.mainCamera->gameObject.AddComponent<WorldRaycaster>();
    if (GameObject* object = GetWorld().Find("Town")) town = object->GetComponent<Town>();
    GameObject& tavernObject = GetWorld().Create("Tavern");
    tavern = &tavernObject.AddComponent<Tavern>();
    if (town) tavern->LinkToTown(*town);
    tavern->Close();

    if (services.uiSystem) {
        if (services.uiSystem->HasHUDFactory())
            if (auto* hud = dynamic_cast<UIHUD*>(&services.uiSystem->RequestHUD())) {
                hud->SetupForModule(std::string(ModuleId::TOWN));
                // The party strip joins the town once the opening is over.
                if (file->HasCompletedStorySegment(StorySegment::INTRO)) {
                    hud->ShowPartyButton();
                    hud->RefreshPartyButton();
                }
            }
        services.uiSystem->RequestNotificationSystem();
    }
    if (Main::instance) Main::instance->CheckForBattleCredits();
    if (services.globalEventQueue && !listening) {
        services.globalEventQueue->AddListener(*this);
        listening = true;
    }
    // Readiness is reported first: the module loader ignores requests until then, and ENTERED_TOWN
    // and the dialogs below may lead to some.
    DispatchInitComplete();

    file->AugmentGameStat(GameStat::TIMES_ENTERED_TOWN, 1);
    Broadcast(GlobalEvent::ENTERED_TOWN);
    if (d > GameContext::DARKEST_LORD_DIMENSION && !file->FlagIsSet(Flag::HAS_BEEN_NOTIFIED_OF_BOSS_RUSH)) {
        // Set before the dialog is requested, so the notice comes once per file however often the
        // player returns.
        file->SetFlag(Flag::HAS_BEEN_NOTIFIED_OF_BOSS_RUSH, true);
        if (services.uiSystem) UI().RequestOkDialogWithLocaleId("DIALOG_BOSS_RUSH_NOTIFICATION");
    }
    CheckForNewCraftingRecipes();
    if (presentStoreReviewPrompt && ShouldAskForAStoreReview(*file)) presentStoreReviewPrompt();
}

bool ModuleTown::ShouldAskForAStoreReview(const SaveFile& inFile) {
    return GameContext::PlatformIsGooglePlayOrIOS() && !GameContext::adShownAfterLastTrip &&
           inFile.GetHighestLevelCompleted(DungeonId::CASTLE) >= BigInteger(STORE_REVIEW_CASTLE_LEVEL);
}

// Compares the number of recipes the file can craft now with the number stored on it. With 4
// stored and 6 craftable, 6 is stored and one notification queued; the next call finds 6 against 6
// and stays quiet. A drop in the number changes nothing, so recipes that come back are not
// announced twice.
void ModuleTown::CheckForNewCraftingRecipes() {
    auto file = GameServices::SharedCurrentFile();
    if (!file || !file->HasPurchase(PurchaseId::BLACKSMITH_SHOP)) return;
    const auto recipes = static_cast<std::int32_t>(CraftingRecipe::GetCraftableRecipesForFile(*file).size());
    if (file->craftingRecipesCollected >= recipes) return;
    file->craftingRecipesCollected = recipes;
    UISystem* ui = GameServices::Get().uiSystem;
    Locale* locale = GameServices::Get().locale;
    if (ui && locale)
        ui->RequestNotificationSystem().QueueNotification(NotificationType::NEW_CRAFTING_RECIPES,
                                                          locale->Get("NEW_CRAFTING_RECIPES"));
}

void ModuleTown::ReceiveGlobalEvent(GlobalEventName inEvent, GameObject*, std::span<const std::string> inParams) {
    const std::string p = inParams.empty() ? std::string() : inParams[0];
    if (inEvent == GlobalEvent::FINISHED_BATTLE_CREDITS_ADVENTURE) {
        if (tavern) tavern->RefreshPatronsOnOpen();
    } else if (inEvent == GlobalEvent::PURCHASE_MADE) {
        CheckForNewCraftingRecipes();
    } else if (inEvent == GlobalEvent::MENU_WITHDRAWN) {
        if (UISystem::IsMenuName("Stables", p)) CloseStables();
    } else if (inEvent == GlobalEvent::TOWN_REQUEST) {
        // Requests are dropped, not queued, while the town takes no input. The check on town also
        // covers HandleTownRequest, which uses the pointer without asking.
        if (town && town->interactionAllowed) HandleTownRequest(p);
    }
}

// Settles what is asked for in a fixed order: a waiting high-priority dialogue comes first and can
// hold back the request, then a requested dialogue is shown, and only then are the menu and trip
// commands compared. A command that matches nothing is ignored.
void ModuleTown::HandleTownRequest(const std::string& inCommand) {
    auto file = GameServices::SharedCurrentFile();
    GameServices& services = GameServices::Get();
    if (!file || !services.uiSystem) return;
    const NPCDialogue* requested = nullptr;
    if (inCommand.find("show_dialogue") != std::string::npos) {
        // With "show_dialogue_167" the pieces are show, dialogue and 167, so the third is the id.
        // A command without a numeric third piece makes at or stoi throw.
        const std::vector<std::string> pieces = TownArt::Split(inCommand, '_');
        requested = &NPCDialogue::GetDialogue(std::stoi(pieces.at(2)));
    }
    if (const NPCDialogue* waiting = town->GetFirstHighPriorityDialogueIfExists()) {
        // Only a dialogue that itself prohibits other town requests gets past the waiting one;
        // everything else ends in the must-speak message.
        if (!requested || !requested->prohibitsOtherTownRequests()) {
            const std::string name = services.locale
                                         ? services.locale->Get("CHARACTER_" + waiting->targetNPC() + "_NAME")
                                         : waiting->targetNPC();
            UI().RequestOkDialog(services.locale ? services.locale->Get("MUST_SPEAK_TO_NPC", {name})
                                                 : "MUST_SPEAK_TO_NPC");
            return;
        }
    }
    if (requested) {
        if (services.storyManager) services.storyManager->DisplayDialogue(*requested);
        return;
    }

    if (inCommand == "open_tavern") {
        // Town and tavern take turns: the town is deactivated before the tavern opens, and
        // close_tavern reverses this, closing the tavern before the town is activated.
        town->Deactivate();
        ResetCursor();
        tavern->Open();
        if (services.globalEventQueue)
            services.globalEventQueue->BroadcastEvent(GlobalEvent::ENTERED_TAVERN, &tavern->gameObject, {});
    } else if (inCommand == "close_tavern") {
        // The story can refuse the way out; the tavern then stays open and no EXITED_TAVERN is
        // sent.
        if (StoryKeepsThePartylessInTheTavern(*file)) {
            UI().RequestOkDialogWithLocaleId("NEED_TO_HIRE_PARTY_MEMBER");
            return;
        }
        tavern->Close();
        town->Activate();
        if (services.globalEventQueue)
            services.globalEventQueue->BroadcastEvent(GlobalEvent::EXITED_TAVERN, &tavern->gameObject, {});
    } else if (inCommand == "refresh_tavern") {
        const std::string cost =
            CommaFormatStringNumber(file->GetTavernRefreshCostForCurParty().ToString(), *services.locale) + "g";
        UI().RequestYesNoDialog(services.locale->Get("REFRESH_TAVERN", {cost}), [this] { RefreshTavernOnYes(); });
    } else if (inCommand == "open_arena") {
        TownMenus::OpenMenu("UIMenuArena");
    } else if (inCommand == "open_mailbox") {
        TownMenus::OpenMenu("UIMenuMail");
    } else if (inCommand == "open_magic_fountain") {
        TownMenus::OpenMenu("UIMenuEssenceConversion");
    } else if (inCommand == "open_portal") {
        if (!file->FlagIsSet(Flag::PORTAL_IS_ACTIVE))
            UI().RequestOkDialogWithLocaleId("DIALOG_INACTIVE_PORTAL");
        else
            AskPortalQuestions();
    } else if (inCommand == "enter_dungeon") {
        if (file->GetPartySize() == 0) {
            UI().RequestOkDialogWithLocaleId("NOT_ENOUGH_PARTY_MEMBERS");
            return;
        }
        SaveBeforeTrip();
        // The destination is set before the menu opens, because warp_into_dungeon goes straight to
        // BeginAdventure and relies on the order left here.
        GameContext::nextTrip.dungeon = DungeonId::CASTLE;
        if (file->HasPurchase(PurchaseId::WIZARD_SHOP))
            TownMenus::OpenMenu("UIMenuWarp");
        else
            BeginAdventure();
    } else if (inCommand == "warp_into_dungeon") {
        BeginAdventure();
    } else if (inCommand == "enter_arena") {
        EnterArena();
    } else if (inCommand == "open_stables") {
        OpenStables();
    } else {
        for (const StructureCommand& each : kStructureMenus)
            if (inCommand == each.command) TownMenus::OpenStructureChoices(each.structure);
    }
}

void ModuleTown::RefreshTavernOnYes() {
    auto file = GameServices::SharedCurrentFile();
    GameServices& services = GameServices::Get();
    if (!file) return;
    // A true result means the refresh was refused for lack of gold, so the sound and the new
    // patrons belong to false.
    if (RefreshTavern(*file)) {
        UI().RequestDialogNotEnoughGold();
        return;
    }
    if (services.audioSystem) services.audioSystem->PlaySFX("cash", 1.f);
    if (tavern) tavern->RefreshPatrons();
}

// Asks a yes or no question, shows three warnings to be confirmed in turn, then asks a last time
// before the portal is used. Each step is started by the answer to the one before, and only the
// yes answers have a callback here, so a no at either question leaves the portal unused.
void ModuleTown::AskPortalQuestions() {
    UI().RequestYesNoDialogWithLocaleId("DIALOG_USE_PORTAL_1", [this] {
        std::vector<std::string> warnings = {"DIALOG_USE_PORTAL_2", "DIALOG_USE_PORTAL_3", "DIALOG_USE_PORTAL_4"};
        UI().RequestOkChainWithLocaleIds(
            [this] {
                UI().RequestYesNoDialogWithLocaleId("DIALOG_USE_PORTAL_5", [this] {
                    if (town) town->UsePortal();
                });
            },
            warnings);
    });
}

// The town's progress is written as the party sets out, before anything of the trip (a warp's price,
// the arena's day, its trimmed party, the trip's own mark) is put on the file: the trip keeps nothing of
// its own until its results are left, so a game ended on the way out of town, on the load screen or on
// a floor comes back in town as it stood, with what was bought and hired kept.
void ModuleTown::SaveBeforeTrip() {
    if (SaveManager* saves = GameServices::Get().saveManager) saves->SaveGameData(false);
}

void ModuleTown::BeginAdventure() {
    if (IModuleLoader* loader = GameServices::Get().moduleLoader)
        loader->LoadModule(ModuleId::DUNGEON_LOADER, LoadScreen::NONE, false);
}

void ModuleTown::EnterArena() {
    auto file = GameServices::SharedCurrentFile();
    std::shared_ptr<const ArenaChallenge> challenge = currentArenaChallenge ? currentArenaChallenge() : nullptr;
    if (!file || !challenge) return;
    SaveBeforeTrip();
    file->arenaLastEnteredAt = LocalNow();
    file->TrimPartyForArena(challenge->maxTeamSize());
    TripOrder& order = GameContext::nextTrip;
    order.dungeon = DungeonId::ARENA;
    order.arenaChallenge = challenge;
    // The boss rush is fought on the members' own strength.
    order.relicsOff = challenge->isBossRush();
    BeginAdventure();
}

// Creates the stables for this one visit and hides the party button; both are reversed by
// CloseStables when the menu reports MENU_WITHDRAWN.
void ModuleTown::OpenStables() {
    if (town) town->Deactivate();
    ResetCursor();
    stables = &GetWorld().Create("Stables").AddComponent<Stables>();
    TownMenus::OpenMenu("UIMenuStables");
    if (auto* hud = dynamic_cast<UIHUD*>(GameServices::Get().uiSystem->GetHUD())) hud->HidePartyButton();
}

// Called on the menu's withdrawal and also from Cleanup, so a call without stables has to find
// nothing to do.
void ModuleTown::CloseStables() {
    if (!stables) return;
    stables->Cleanup();
    stables->gameObject.Destroy();
    stables = nullptr;
    if (town) town->Activate();
    if (auto* hud = dynamic_cast<UIHUD*>(GameServices::Get().uiSystem->GetHUD())) hud->ShowPartyButton();
}

bool ModuleTown::HandleBackKey() {
    if (tavern && tavern->IsOpen()) {
        // The key sends the same close_tavern request that HandleTownRequest answers, so the
        // story's hold on a player without a party applies here too.
        if (GlobalEventQueue* events = GameServices::Get().globalEventQueue)
            events->BroadcastEvent(GlobalEvent::TOWN_REQUEST, nullptr, {std::string("close_tavern")});
        return true;
    }
    // While the town takes no input (a scene plays, a menu's way in is under way) the key opens nothing.
    return town && !town->interactionAllowed;
}

// The listener comes off first, so that nothing below can bring a town request back in. The
// stables close while the town still exists, because CloseStables activates it again; the pointers
// are emptied last.
void ModuleTown::Cleanup() {
    GameServices& services = GameServices::Get();
    if (listening && services.globalEventQueue) services.globalEventQueue->RemoveListener(*this);
    listening = false;
    if (services.uiSystem) {
        services.uiSystem->DestroyHUD();
        services.uiSystem->DestroyNotificationSystem();
    }
    if (services.storyManager) services.storyManager->DestroyTutorialArrow();
    if (stables) CloseStables();
    if (town) town->Cleanup();
    if (tavern) tavern->Cleanup();
    town = nullptr;
    tavern = nullptr;
}

}  // namespace brim
