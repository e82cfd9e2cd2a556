/*
 * Joins screens, town, story and presentation code, which ask for things through static function
 * slots, to the code that answers them. ConnectMenuHooks fills its slots with small lambdas that
 * find the running services when they are called. DisconnectMenuHooks empties them again, and has
 * to run while the root still stands, since some lambdas keep a pointer to it. The check at the
 * end walks one table of hooks, including those filled elsewhere, so RequireMenuHooks belongs
 * after every start-up step that fills one. The slots and the single hire host are shared state,
 * so a second connection replaces the first.
 */
#include "shell/MenuHooks.h"

#include <stdexcept>
#include <string>

#include "adventure/adventure/TripEndReports.h"
#include "base/Trace.h"
#include "core/context/GameContext.h"
#include "core/ids/ModuleId.h"
#include "core/util/DataFiles.h"
#include "engine/device/UrlOpener.h"
#include "hud/hud/HudMenus.h"
#include "menus/arena/UIMenuArena.h"
#include "menus/arena/UIMenuArenaRank.h"
#include "menus/classes/UIMenuClassData.h"
#include "menus/common/MenuFonts.h"
#include "menus/debug/UIMenuDebug.h"
#include "menus/files/UIMenuViewNewsItem.h"
#include "menus/files/UIPanelFileInfo.h"
#include "menus/info/UIMenuAchievements.h"
#include "menus/info/UIMenuCredits.h"
#include "menus/info/UIMenuGameInfo.h"
#include "menus/items/UIMenuItemCompendium.h"
#include "menus/items/UIMenuLootTooltip.h"
#include "menus/mail/UIMenuMail.h"
#include "menus/options/UIMenuOptions.h"
#include "menus/options/UIMenuOptionsAdvanced.h"
#include "menus/party/IHireHost.h"
#include "menus/party/UIMenuHire.h"
#include "menus/party/UIMenuParty.h"
#include "menus/premium/UIMenuPremiumPurchases.h"
#include "menus/quests/UIMenuClaimQuests.h"
#include "menus/quests/UIMenuGiveQuest.h"
#include "menus/quests/UIMenuQuestLog.h"
#include "menus/recruiter/UIMenuRecruiter.h"
#include "menus/relics/UIMenuChooseRelic.h"
#include "menus/relics/UIMenuRelic.h"
#include "menus/relics/UIMenuRelics.h"
#include "menus/results/UIMenuAdventureLog.h"
#include "menus/results/UIMenuAdventureResults.h"
#include "menus/scripts/ScriptAnalytics.h"
#include "menus/services/UIMenuChoices.h"
#include "menus/services/UIMenuEssenceConversion.h"
#include "menus/shop/UIMenuMakePurchaseNew.h"
#include "menus/stables/UIMenuStables.h"
#include "menus/title/UIMenuTitle.h"
#include "menus/trips/UIMenuKeyAndPathSettings.h"
#include "menus/trips/UIMenuSpendBattleCredits.h"
#include "menus/warp/UIMenuWarp.h"
#include "model/relics/Relic.h"
#include "online/backend/Backend.h"
#include "presentation/ViewServices.h"
#include "presentation/characters/Character.h"
#include "presentation/characters/PetSprite.h"
#include "presentation/observer/CharacterDeathSequence.h"
#include "presentation/observer/ObserverServices.h"
#include "presentation/observer/VisualAdventureObserver.h"
#include "shell/Main.h"
#include "shell/StoryHooks.h"
#include "shell/modules/ModuleInterdimensionalArea.h"
#include "shell/modules/ModuleTown.h"
#include "shell/modules/SceneModules.h"
#include "skill_animation/SkillAnimator.h"
#include "story/Achievement.h"
#include "story/QuestAndAchievementManager.h"
#include "story/StoryScreens.h"
#include "town/Stables.h"
#include "town/TownMenus.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
#include "ui/modules/IModuleLoader.h"
#include "ui/notifications/UINotificationSystem.h"
#include "ui/system/UISystem.h"
#include "ui/widgets/UIIconLoot.h"
#include "ui/widgets/UIItemSprite.h"
#include "ui/widgets/UIPanelCurrencyDisplay.h"

namespace brim {

namespace {
// The hire card's host while the town stands: the town's own hire, which the card's button runs.
class TownHireHost final : public IHireHost {
public:
    // Holds the hire of the card opened last. Each new card overwrites it, and an empty one turns
    // the button into a no-op.
    std::function<void()> hire;
    // The arguments are ignored because the stored callback is already bound to the patron the
    // card was opened for.
    void AttemptToHire(GameObject*, const std::shared_ptr<PlayerCharacterData>&, bool) override {
        if (hire) hire();
    }
};
// One object for the whole program: the hire card is given its address, so it must not be a local
// of the lambda that opens the card.
TownHireHost townHireHost;
}  // namespace

// Fills slots only; no menu is opened here. The lambdas call GameServices::Get() at the moment of
// use, so the UI system, backend and quest manager may be made or replaced after this runs. A hook
// added here also needs a line in DisconnectMenuHooks and an entry in the table of Hooks(), or its
// absence goes unreported.
void ConnectMenuHooks(Main& inRoot) {
    // A plain pointer that the quit, font and credits hooks capture by value. It owns nothing, so
    // those three must be emptied before the root is destroyed.
    Main* root = &inRoot;
    UIMenuTitle::quitApplication = [root] { root->Quit(); };
    // The same condition guards this hook's entry in Hooks(). The two must stay alike: an entry
    // without the assignment would make every start of a normal build fail the check. The body
    // must compile in both kinds of build, since this is not a template.
    if constexpr (GameContext::ALLOW_DEBUG) {
        UIMenuTitle::openDebugMenu = [] { GameServices::Get().uiSystem->RequestMenu<UIMenuDebug>(); };
    }
    // The arena's GO: the town starts the challenge that the open rank screen shows, as a copy of its own.
    ModuleTown::currentArenaChallenge = []() -> std::shared_ptr<const ArenaChallenge> {
        // The answer is null both when no rank screen is active and when the screen has no
        // challenge chosen, so a caller has to test it before starting a fight. The copy is made
        // anew on each call and stays as it was if the screen moves on to another challenge.
        auto* rank = GameServices::Get().uiSystem->GetActiveMenu<UIMenuArenaRank>();
        if (!rank || !rank->curChallenge) return nullptr;
        return std::make_shared<const ArenaChallenge>(*rank->curChallenge);
    };
    // The premium hub: from the HUD's collect button and from a tap on the currency strip.
    HudMenus::openPremiumPurchases = [] { GameServices::Get().uiSystem->RequestMenu<UIMenuPremiumPurchases>(); };
    // Copies the function assigned just above, so the order matters: placed earlier it would copy
    // an empty hook. Later changes to the HUD's hook do not reach this copy.
    UIPanelCurrencyDisplay::openPremiumPurchases = HudMenus::openPremiumPurchases;
    UIMenuOptions::openUrl = [](const std::string& inUrl) { UrlOpener().Open(inUrl); };
    // The corner card names the achievement earned, not its number.
    UINotificationSystem::achievementName = [](int inId) {
        const Achievement* found = Achievement::GetAchievement(inId);
        // An id without an achievement still gives readable text: an unknown 57 is shown as "57"
        // and no null is followed.
        return found ? found->name() : std::to_string(inId);
    };
    // ...and shows the achievement's own icon, the one the achievement book draws.
    UINotificationSystem::achievementSprite = [](int inId) -> std::shared_ptr<const Sprite> {
        const Achievement* found = Achievement::GetAchievement(inId);
        UIBuilder* builder = GameServices::Get().uiBuilder;
        // Null when the achievement is unknown or the UI builder does not exist yet, so whoever
        // draws the card must cope with having no icon.
        return found && builder ? builder->GetUISprite(found->SpriteName()) : nullptr;
    };
    // Asks the root at every lookup and does not keep a font here, so a script's face that the
    // root loads on first use is loaded only once some text wants it.
    MenuFonts::lookup = [root](FontFamily inFamily) { return root->FontFor(inFamily); };
    UIItemSprite::findMaterial = [](std::string_view inName) { return ViewServices::FindMaterial(inName); };
    UIIconLoot::openTooltip = [](const Loot& inLoot) { UIMenuLootTooltip::OpenFor(inLoot); };
    ModuleTitleScreen::requestTitleMenu = [] {
        // Without a backend the player counts as not logged in to the portal: the && yields false
        // before the pointer is followed.
        const Backend* backend = GameServices::Get().backend;
        UIMenuTitle::OpenTitleOrPortalLogin(backend && backend->WebPortalUserLoggedIn());
    };
    HudMenus::openOptions = [](const std::string& inModuleId) {
        GameServices::Get().uiSystem->RequestMenu<UIMenuOptions>(true).SetupForModule(inModuleId);
    };
    HudMenus::openParty = [](CharacterPortraitRenderer* inRenderer) {
        // The renderer is set before the refresh, so that the characters are refreshed with the
        // caller's renderer in place and not with the one left from an earlier opening.
        UIMenuParty& menu = GameServices::Get().uiSystem->RequestMenu<UIMenuParty>(true);
        menu.portraitRenderer = inRenderer;
        menu.RefreshCharacters();
    };
    HudMenus::openRelics = [] {
        GameServices::Get().uiSystem->RequestMenu<UIMenuRelics>().ShowRelicsFromCollection(1);
    };
    HudMenus::openGameInfo = [] { GameServices::Get().uiSystem->RequestMenu<UIMenuGameInfo>(); };
    UIMenuGameInfo::openClassData = [] { GameServices::Get().uiSystem->RequestMenu<UIMenuClassData>(); };
    UIMenuGameInfo::openItemCompendium = [] { GameServices::Get().uiSystem->RequestMenu<UIMenuItemCompendium>(); };
    // The file is read through the root at each call, so nothing is loaded until the credits ask
    // for their text.
    UIMenuCredits::readCreditsText = [root] { return root->GetDataFiles().Read("data/CREDITS"); };
    // The adventure comes by reference and nothing here keeps it alive. This hook and the results
    // hook below it rely on the caller to hold it for as long as the menu uses it.
    HudMenus::openAdventureLog = [](Adventure& inAdventure) {
        GameServices::Get().uiSystem->RequestMenu<UIMenuAdventureLog>().DisplayForAdventure(inAdventure);
    };
    HudMenus::displayAdventureResults = [](Adventure& inAdventure) {
        GameServices::Get().uiSystem->RequestMenu<UIMenuAdventureResults>().DisplayForAdventure(inAdventure);
    };
    TownMenus::openHireCard = [](Character* inCharacter, PlayerCharacterData& inData, std::function<void()> inHire) {
        // Stored before the card is requested, so the button already has its callback when the
        // card appears. The callback belongs to the host and not to the card, and so outlives the
        // card until the next one replaces it or the hooks are disconnected.
        townHireHost.hire = std::move(inHire);
        // The card reads the patron's own record, which the tavern keeps while the patron sits there.
        std::shared_ptr<PlayerCharacterData> shown(&inData, [](PlayerCharacterData*) {});
        // The shared pointer has a deleter that does nothing: letting go of the card's last copy
        // does not free the patron's record, but holding a copy does not keep the record alive
        // either. A missing character is passed on as a null game object, while the record is
        // required, being a reference.
        GameServices::Get().uiSystem->RequestMenu<UIMenuHire>().LinkToTownCharacterData(
            &townHireHost, inCharacter ? &inCharacter->gameObject : nullptr, std::move(shown));
    };
    // The town's menus that are built so far; the rest trace their absence when asked for.
    TownMenus::openMenu = [](std::string_view inMenuType) {
        // The menu's type is fixed at compile time while the town asks by name, hence one
        // comparison per menu. A new town menu needs its own branch here; until then its name
        // falls through to the trace, nothing opens and the caller is not told.
        UISystem& menus = *GameServices::Get().uiSystem;
        if (inMenuType == UIMenuWarp::MENU_TYPE_NAME)
            menus.RequestMenu<UIMenuWarp>();
        else if (inMenuType == UIMenuOptions::MENU_TYPE_NAME)
            menus.RequestMenu<UIMenuOptions>();
        else if (inMenuType == UIMenuMail::MENU_TYPE_NAME)
            menus.RequestMenu<UIMenuMail>();
        else if (inMenuType == UIMenuStables::MENU_TYPE_NAME)
            menus.RequestMenu<UIMenuStables>();
        else if (inMenuType == UIMenuRecruiter::MENU_TYPE_NAME)
            menus.RequestMenu<UIMenuRecruiter>();
        else if (inMenuType == UIMenuArena::MENU_TYPE_NAME)
            menus.RequestMenu<UIMenuArena>();
        else if (inMenuType == UIMenuEssenceConversion::MENU_TYPE_NAME)
            menus.RequestMenu<UIMenuEssenceConversion>();
        else
            Trace::Format("town: no menu {} to open", inMenuType);
    };
    // A structure's services, named after the structure so that the tutorial can tell them apart.
    TownMenus::openStructureChoices = [](std::string_view inStructureId) {
        // The view is copied into a string that serves twice: as the name under which the menu is
        // requested and as the structure whose choices are generated. Both must be the same id for
        // the tutorial to find the right menu.
        const std::string id(inStructureId);
        GameServices::Get().uiSystem->RequestMenu<UIMenuChoices>(false, id).GenerateChoicesForStructure(id);
    };
    // The story opens structure services through the same function as the town. It is a copy, so
    // this line must stay below the assignment above it, and it has to be cleared separately.
    StoryScreens::Get().openStructureChoices = TownMenus::openStructureChoices;
    TownMenus::openPetShop = [](std::string_view inPetId) {
        auto& shop = GameServices::Get().uiSystem->RequestMenu<UIMenuMakePurchaseNew>();
        // The shop is turned to the pet category first and the requested pet is featured after
        // that. The id is copied into a string, as the view only borrows the caller's text.
        shop.DisplayPurchaseCategory("PET", false);
        shop.SetFeaturedPurchase(std::string(inPetId));
    };
    ModuleInterdimensionalArea::openRelicChoice = [](std::span<const std::string_view> inRelicIds) {
        // The span and the ids in it are only borrowed from the caller, who must keep them for the
        // length of this call.
        GameServices::Get().uiSystem->RequestMenu<UIMenuChooseRelic>().DisplayRelicChoicesFromSet(inRelicIds);
    };
    // The last relic of a dimension: shown with an "OK!" that cannot be declined; the menu's own
    // confirmation signal ends with the menu, so the one-shot listener needs no keeping.
    ModuleInterdimensionalArea::openFixedRelic = [](std::string_view inRelicId, std::function<void()> inConfirmed) {
        UIMenuRelic& menu = GameServices::Get().uiSystem->RequestMenu<UIMenuRelic>();
        // The relic is set before the choose button is added and the choice is forced, because
        // forcing applies to the relic the menu currently shows.
        menu.SetRelic(Relic::GetRelic(inRelicId));
        menu.AddChooseButton();
        menu.ForceUserToChooseCurrentRelic();
        // The callback is moved into the listener because the confirmation comes long after this
        // hook has returned and its parameters are gone.
        menu.ERelicConfirmed
            .Connect([confirmed = std::move(inConfirmed)](const Relic&) {
                // The caller may pass no callback; calling an empty std::function would throw in
                // the middle of the signal.
                if (confirmed) confirmed();
            })
            .Release();
    };
    StoryScreens& story = StoryScreens::Get();
    // The caller's share of the quest is moved on to the menu, so the quest cannot vanish between
    // the request and the display.
    story.openGiveQuest = [](std::shared_ptr<Quest> inQuest) {
        GameServices::Get().uiSystem->RequestMenu<UIMenuGiveQuest>().SetQuest(std::move(inQuest));
    };
    story.openClaimQuests = [] {
        GameServices::Get().uiSystem->RequestMenu<UIMenuClaimQuests>().ShowAllCompletedQuests();
    };
    story.openClaimQuest = [](std::shared_ptr<Quest> inQuest) {
        GameServices::Get().uiSystem->RequestMenu<UIMenuClaimQuests>().ShowSingleQuest(std::move(inQuest));
    };
    HudMenus::openQuestLog = [] { GameServices::Get().uiSystem->RequestMenu<UIMenuQuestLog>(); };
    HudMenus::displayCompletedQuests = [] {
        // Does nothing while there is no quest manager, so the HUD may call this at any stage of
        // the start.
        if (auto* quests = GameServices::Get().questAndAchievementManager) quests->DisplayCompletedQuests();
    };
    HudMenus::openMail = [] { GameServices::Get().uiSystem->RequestMenu<UIMenuMail>(); };
    HudMenus::openRelics = [] {
        GameServices::Get().uiSystem->RequestMenu<UIMenuRelics>().ShowRelicsFromCollection(1);
    };
    // The story's own share of the hooks. DisconnectStoryHooks is its counterpart and is called
    // from DisconnectMenuHooks, so the two sets come and go together.
    ConnectStoryHooks();
    UIMenuWarp::openKeyAndPathSettings = [] { GameServices::Get().uiSystem->RequestMenu<UIMenuKeyAndPathSettings>(); };
    UIMenuWarp::openQuickBattles = [] { GameServices::Get().uiSystem->RequestMenu<UIMenuSpendBattleCredits>(); };
    // The fighters' falls, the pets' wanderings and the end of the intro's playable cutscene.
    CharacterDeathSequence::Install();
    PetSprite::randomPetPosition = [] { return Stables::GetRandomPetPosition(); };
    VisualAdventureObserver::onInteractiveCutsceneEnded = [] {
        // With no module loader the end of the cutscene leads nowhere. Otherwise the town's intro
        // follows directly, without a load screen.
        if (IModuleLoader* loader = GameServices::Get().moduleLoader)
            loader->LoadModule(ModuleId::TOWN_INTRO, LoadScreen::NONE, false);
    };
}

// Mirrors ConnectMenuHooks, and also clears a few slots that are filled elsewhere. Hooks of the
// splash screen, the display options and the online side are not touched here, though the table
// below lists them. Run the check only before this, since afterwards it would name the emptied
// hooks as missing.
void DisconnectMenuHooks() {
    UIMenuTitle::quitApplication = nullptr;
    UIMenuTitle::openDebugMenu = nullptr;
    ModuleTown::currentArenaChallenge = nullptr;
    // A separate copy of the HUD's function: clearing the HUD's own hook would leave this one
    // filled.
    UIPanelCurrencyDisplay::openPremiumPurchases = nullptr;
    UIMenuOptions::openUrl = nullptr;
    UINotificationSystem::achievementName = nullptr;
    UINotificationSystem::achievementSprite = nullptr;
    MenuFonts::lookup = nullptr;
    UIItemSprite::findMaterial = nullptr;
    UIIconLoot::openTooltip = nullptr;
    ModuleTitleScreen::requestTitleMenu = nullptr;
    // Stands for all the HUD's hooks, which is why none of them is set to null by name in this
    // function.
    HudMenus::Clear();
    UIMenuCredits::readCreditsText = nullptr;
    UIMenuGameInfo::openClassData = nullptr;
    UIMenuGameInfo::openItemCompendium = nullptr;
    TownMenus::openMenu = nullptr;
    TownMenus::openHireCard = nullptr;
    TownMenus::openStructureChoices = nullptr;
    TownMenus::openPetShop = nullptr;
    StoryScreens::Get().openStructureChoices = nullptr;
    ModuleInterdimensionalArea::openRelicChoice = nullptr;
    ModuleInterdimensionalArea::openFixedRelic = nullptr;
    // Drops the last card's callback along with whatever it captured. Nothing else empties it, so
    // it would otherwise last as long as the program.
    townHireHost.hire = nullptr;
    StoryScreens& story = StoryScreens::Get();
    story.openGiveQuest = nullptr;
    story.openClaimQuests = nullptr;
    story.openClaimQuest = nullptr;
    DisconnectStoryHooks();
    UIMenuWarp::openKeyAndPathSettings = nullptr;
    UIMenuWarp::openQuickBattles = nullptr;
    Character::playDeathSequence = nullptr;
    PetSprite::randomPetPosition = nullptr;
    VisualAdventureObserver::onInteractiveCutsceneEnded = nullptr;
    // Filled with the skill animations' table as the root wakes.
    SkillAnimator::critFlash = nullptr;
    SkillAnimator::flashBackground = nullptr;
}

// ---- The check

namespace {

// One row of the check. The name is a view of a string literal, so it stays valid after the table
// is gone and can be handed out in reports. The need comes last with a default, which lets
// BRIM_HOOK leave it out and makes a hook required unless it says otherwise.
struct HookEntry {
    std::string_view name;
    // A plain function pointer, made from a lambda without captures. It looks at the hook when
    // called, so the answer is the state at that moment and not the one when the row was built.
    bool (*filled)();
    HookNeed need = HookNeed::REQUIRED;
};

// A hook by its own spelling, so that the name in a report is the one to search for.
#define BRIM_HOOK(hook)                               \
    HookEntry {                                       \
#hook, [] { return static_cast<bool>(hook); } \
    }
// As BRIM_HOOK, but an empty hook does not stop the start.
// BRIM_OPTIONAL_HOOK(UIMenuViewNewsItem::openUrl) gives a row named "UIMenuViewNewsItem::openUrl"
// that MenuHookStates lists and MissingMenuHooks passes over.
#define BRIM_OPTIONAL_HOOK(hook)                                          \
    HookEntry {                                                           \
#hook, [] { return static_cast<bool>(hook); }, HookNeed::OPTIONAL \
    }

// Every hook the shell fills while the game starts: the creation stage's online ones, the window's,
// then these and the story's; the developer menu's in a development build only.
std::vector<HookEntry> Hooks() {
    // The table is built anew on each call and holds no hook itself, only names and tests. Its
    // order is the order in which missing hooks are reported.
    std::vector<HookEntry> hooks = {
        BRIM_HOOK(ModuleSplashScreen::runStage2),
        BRIM_HOOK(ModuleSplashScreen::runStage3),
        BRIM_HOOK(ModuleTitleScreen::routineHost),
        BRIM_HOOK(ObserverServices::applyScreenSleep),
        BRIM_HOOK(ObserverServices::applyVsync),
        BRIM_HOOK(UIMenuOptionsAdvanced::display.windowSize),
        BRIM_HOOK(UIMenuOptionsAdvanced::display.displaySize),
        BRIM_HOOK(UIMenuOptionsAdvanced::display.isFullscreen),
        BRIM_HOOK(UIMenuOptionsAdvanced::display.vsyncIsOn),
        BRIM_HOOK(UIMenuOptionsAdvanced::display.apply),
        BRIM_HOOK(UIPanelFileInfo::openFileManagement),
        BRIM_HOOK(UIMenuOptionsAdvanced::backendPlayerId),
        BRIM_HOOK(StoryScreens::Get().reportAchievement),
        BRIM_HOOK(StoryScreens::Get().reportTutorialProgress),
        BRIM_HOOK(UIMenuAchievements::reportAllUnlockedAchievements),
        BRIM_HOOK(ModuleTown::presentStoreReviewPrompt),
        BRIM_HOOK(TripEndHooks::reportCustomEvent),
        BRIM_HOOK(TripEndHooks::backUpCurrentFile),
        BRIM_HOOK(ScriptAnalytics::reportScriptUse),
        BRIM_HOOK(UIMenuTitle::quitApplication),
        BRIM_HOOK(ModuleTown::currentArenaChallenge),
        BRIM_HOOK(HudMenus::openPremiumPurchases),
        BRIM_HOOK(UIPanelCurrencyDisplay::openPremiumPurchases),
        BRIM_HOOK(UIMenuOptions::openUrl),
        BRIM_HOOK(UINotificationSystem::achievementName),
        BRIM_HOOK(UINotificationSystem::achievementSprite),
        BRIM_HOOK(MenuFonts::lookup),
        BRIM_HOOK(UIItemSprite::findMaterial),
        BRIM_HOOK(UIIconLoot::openTooltip),
        BRIM_HOOK(ModuleTitleScreen::requestTitleMenu),
        BRIM_HOOK(HudMenus::openOptions),
        BRIM_HOOK(HudMenus::openParty),
        BRIM_HOOK(HudMenus::openRelics),
        BRIM_HOOK(HudMenus::openGameInfo),
        BRIM_HOOK(UIMenuGameInfo::openClassData),
        BRIM_HOOK(UIMenuGameInfo::openItemCompendium),
        BRIM_HOOK(UIMenuCredits::readCreditsText),
        BRIM_HOOK(HudMenus::openAdventureLog),
        BRIM_HOOK(HudMenus::displayAdventureResults),
        BRIM_HOOK(TownMenus::openHireCard),
        BRIM_HOOK(TownMenus::openMenu),
        BRIM_HOOK(TownMenus::openStructureChoices),
        BRIM_HOOK(TownMenus::openPetShop),
        BRIM_HOOK(ModuleInterdimensionalArea::openRelicChoice),
        BRIM_HOOK(ModuleInterdimensionalArea::openFixedRelic),
        BRIM_HOOK(StoryScreens::Get().openGiveQuest),
        BRIM_HOOK(StoryScreens::Get().openClaimQuests),
        BRIM_HOOK(StoryScreens::Get().openClaimQuest),
        BRIM_HOOK(HudMenus::openQuestLog),
        BRIM_HOOK(HudMenus::displayCompletedQuests),
        BRIM_HOOK(HudMenus::openMail),
        BRIM_HOOK(StoryScreens::Get().openShopOnCategory),
        BRIM_HOOK(StoryScreens::Get().shopCategory),
        BRIM_HOOK(StoryScreens::Get().featurePurchase),
        BRIM_HOOK(StoryScreens::Get().openStructureChoices),
        BRIM_HOOK(StoryScreens::Get().itemMenuMode),
        BRIM_HOOK(StoryScreens::Get().partyMenuIsOpen),
        BRIM_HOOK(StoryScreens::Get().partyMenuFirstActiveGemSlot),
        BRIM_HOOK(ObserverServices::displayDialogue),
        BRIM_HOOK(UIMenuWarp::openKeyAndPathSettings),
        BRIM_HOOK(UIMenuWarp::openQuickBattles),
        BRIM_HOOK(Character::playDeathSequence),
        BRIM_HOOK(Character::npcHasActiveDialogue),
        BRIM_HOOK(PetSprite::randomPetPosition),
        BRIM_HOOK(VisualAdventureObserver::onInteractiveCutsceneEnded),
        BRIM_HOOK(SkillAnimator::critFlash),
        BRIM_HOOK(SkillAnimator::flashBackground),
        // The adverts' host fills these on the platforms with adverts, from the first frame; without
        // them the results show no advert, the recruiter no advert's hire and the revive no offer.
        BRIM_OPTIONAL_HOOK(UIMenuAdventureResults::requestInterstitial),
        BRIM_OPTIONAL_HOOK(UIMenuRecruiter::requestRecruiterHireAd),
        BRIM_OPTIONAL_HOOK(VisualAdventureObserver::ads.showBanner),
        BRIM_OPTIONAL_HOOK(VisualAdventureObserver::ads.hideBanner),
        BRIM_OPTIONAL_HOOK(VisualAdventureObserver::ads.destroyBanner),
        BRIM_OPTIONAL_HOOK(VisualAdventureObserver::ads.bannerIsVisible),
        BRIM_OPTIONAL_HOOK(VisualAdventureObserver::ads.requestTeamReviveAd),
        // A test's stand-in for the system's browser; the news link opens the address itself without it.
        BRIM_OPTIONAL_HOOK(UIMenuViewNewsItem::openUrl),
    };
    // Added only where ConnectMenuHooks fills it, under the same constant, so a build without the
    // developer menu is not blamed for lacking it.
    if constexpr (GameContext::ALLOW_DEBUG) hooks.push_back(BRIM_HOOK(UIMenuTitle::openDebugMenu));
    return hooks;
}

#undef BRIM_OPTIONAL_HOOK
#undef BRIM_HOOK

}  // namespace

// A snapshot of every row, filled or not, required or optional. A caller who wants the current
// state has to ask again.
std::vector<MenuHookState> MenuHookStates() {
    std::vector<MenuHookState> states;
    for (const HookEntry& each : Hooks()) states.push_back({each.name, each.filled(), each.need});
    return states;
}

// Tells only of required hooks. An empty result therefore does not mean that every hook is filled,
// just that none the game insists on is absent.
std::vector<std::string_view> MissingMenuHooks() {
    std::vector<std::string_view> missing;
    for (const HookEntry& each : Hooks())
        if (each.need == HookNeed::REQUIRED && !each.filled()) missing.push_back(each.name);
    return missing;
}

// Turns a forgotten connection into a failure at start-up, where otherwise it would show only when
// a player reaches the menu concerned. It gathers all the missing names before throwing, so one
// run reveals the whole list.
void RequireMenuHooks() {
    const std::vector<std::string_view> missing = MissingMenuHooks();
    if (missing.empty()) return;
    std::string names;
    // The separator is chosen while the text is still as it was before this name, so the first
    // name gets none. With MenuFonts::lookup and HudMenus::openMail empty the text grows from
    // "MenuFonts::lookup" to "MenuFonts::lookup, HudMenus::openMail".
    for (std::string_view each : missing) names += (names.empty() ? "" : ", ") + std::string(each);
    throw std::logic_error("hooks left empty at start-up: " + names);
}

}  // namespace brim
