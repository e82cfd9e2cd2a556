#include "shell/MenuHooks.h"

#include "base/Trace.h"
#include "core/context/GameContext.h"
#include "core/util/DataFiles.h"
#include "engine/device/UrlOpener.h"
#include "hud/hud/HudMenus.h"
#include "menus/arena/UIMenuArena.h"
#include "menus/arena/UIMenuArenaRank.h"
#include "menus/classes/UIMenuClassData.h"
#include "menus/common/MenuFonts.h"
#include "menus/debug/UIMenuDebug.h"
#include "menus/info/UIMenuCredits.h"
#include "menus/info/UIMenuGameInfo.h"
#include "menus/items/UIMenuItemCompendium.h"
#include "menus/items/UIMenuLootTooltip.h"
#include "menus/mail/UIMenuMail.h"
#include "menus/options/UIMenuOptions.h"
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
#include "shell/Main.h"
#include "shell/StoryHooks.h"
#include "shell/modules/ModuleInterdimensionalArea.h"
#include "shell/modules/ModuleTown.h"
#include "shell/modules/SceneModules.h"
#include "story/Achievement.h"
#include "story/QuestAndAchievementManager.h"
#include "story/StoryScreens.h"
#include "town/TownMenus.h"
#include "ui/GameServices.h"
#include "ui/builder/UIBuilder.h"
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
    std::function<void()> hire;
    void AttemptToHire(GameObject*, const std::shared_ptr<PlayerCharacterData>&, bool) override {
        if (hire) hire();
    }
};
TownHireHost townHireHost;
}  // namespace

void ConnectMenuHooks(Main& inRoot) {
    Main* root = &inRoot;
    UIMenuTitle::quitApplication = [root] { root->Quit(); };
    if constexpr (GameContext::ALLOW_DEBUG) {
        UIMenuTitle::openDebugMenu = [] { GameServices::Get().uiSystem->RequestMenu<UIMenuDebug>(); };
    }
    // The arena's GO: the town starts the challenge that the open rank screen shows, as a copy of its own.
    ModuleTown::currentArenaChallenge = []() -> std::shared_ptr<const ArenaChallenge> {
        auto* rank = GameServices::Get().uiSystem->GetActiveMenu<UIMenuArenaRank>();
        if (!rank || !rank->curChallenge) return nullptr;
        return std::make_shared<const ArenaChallenge>(*rank->curChallenge);
    };
    // The premium hub: from the HUD's collect button and from a tap on the currency strip.
    HudMenus::openPremiumPurchases = [] { GameServices::Get().uiSystem->RequestMenu<UIMenuPremiumPurchases>(); };
    UIPanelCurrencyDisplay::openPremiumPurchases = HudMenus::openPremiumPurchases;
    UIMenuOptions::openUrl = [](const std::string& inUrl) { UrlOpener().Open(inUrl); };
    // The corner card names the achievement earned, not its number.
    UINotificationSystem::achievementName = [](int inId) {
        const Achievement* found = Achievement::GetAchievement(inId);
        return found ? found->name() : std::to_string(inId);
    };
    // ...and shows the achievement's own icon, the one the achievement book draws.
    UINotificationSystem::achievementSprite = [](int inId) -> std::shared_ptr<const Sprite> {
        const Achievement* found = Achievement::GetAchievement(inId);
        UIBuilder* builder = GameServices::Get().uiBuilder;
        return found && builder ? builder->GetUISprite(found->SpriteName()) : nullptr;
    };
    MenuFonts::lookup = [root](FontFamily inFamily) { return root->FontFor(inFamily); };
    UIItemSprite::findMaterial = [](std::string_view inName) { return ViewServices::FindMaterial(inName); };
    UIIconLoot::openTooltip = [](const Loot& inLoot) { UIMenuLootTooltip::OpenFor(inLoot); };
    ModuleTitleScreen::requestTitleMenu = [] {
        const Backend* backend = GameServices::Get().backend;
        UIMenuTitle::OpenTitleOrPortalLogin(backend && backend->WebPortalUserLoggedIn());
    };
    HudMenus::openOptions = [](const std::string& inModuleId) {
        GameServices::Get().uiSystem->RequestMenu<UIMenuOptions>(true).SetupForModule(inModuleId);
    };
    HudMenus::openParty = [](CharacterPortraitRenderer* inRenderer) {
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
    UIMenuCredits::readCreditsText = [root] { return root->GetDataFiles().Read("data/CREDITS"); };
    HudMenus::openAdventureLog = [](Adventure& inAdventure) {
        GameServices::Get().uiSystem->RequestMenu<UIMenuAdventureLog>().DisplayForAdventure(inAdventure);
    };
    HudMenus::displayAdventureResults = [](Adventure& inAdventure) {
        GameServices::Get().uiSystem->RequestMenu<UIMenuAdventureResults>().DisplayForAdventure(inAdventure);
    };
    TownMenus::openHireCard = [](Character* inCharacter, PlayerCharacterData& inData, std::function<void()> inHire) {
        townHireHost.hire = std::move(inHire);
        // The card reads the patron's own record, which the tavern keeps while the patron sits there.
        std::shared_ptr<PlayerCharacterData> shown(&inData, [](PlayerCharacterData*) {});
        GameServices::Get().uiSystem->RequestMenu<UIMenuHire>().LinkToTownCharacterData(
            &townHireHost, inCharacter ? &inCharacter->gameObject : nullptr, std::move(shown));
    };
    // The town's menus that are built so far; the rest trace their absence when asked for.
    TownMenus::openMenu = [](std::string_view inMenuType) {
        UISystem& menus = *GameServices::Get().uiSystem;
        if (inMenuType == UIMenuWarp::MENU_TYPE_NAME)
            menus.RequestMenu<UIMenuWarp>();
        else if (inMenuType == UIMenuOptions::MENU_TYPE_NAME)
            menus.RequestMenu<UIMenuOptions>();
        else if (inMenuType == "UIMenuMail")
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
        const std::string id(inStructureId);
        GameServices::Get().uiSystem->RequestMenu<UIMenuChoices>(false, id).GenerateChoicesForStructure(id);
    };
    StoryScreens::Get().openStructureChoices = TownMenus::openStructureChoices;
    TownMenus::openPetShop = [](std::string_view inPetId) {
        auto& shop = GameServices::Get().uiSystem->RequestMenu<UIMenuMakePurchaseNew>();
        shop.DisplayPurchaseCategory("PET", false);
        shop.SetFeaturedPurchase(std::string(inPetId));
    };
    ModuleInterdimensionalArea::openRelicChoice = [](std::span<const std::string_view> inRelicIds) {
        GameServices::Get().uiSystem->RequestMenu<UIMenuChooseRelic>().DisplayRelicChoicesFromSet(inRelicIds);
    };
    // The last relic of a dimension: shown with an "OK!" that cannot be declined; the menu's own
    // confirmation signal ends with the menu, so the one-shot listener needs no keeping.
    ModuleInterdimensionalArea::openFixedRelic = [](std::string_view inRelicId, std::function<void()> inConfirmed) {
        UIMenuRelic& menu = GameServices::Get().uiSystem->RequestMenu<UIMenuRelic>();
        menu.SetRelic(Relic::GetRelic(inRelicId));
        menu.AddChooseButton();
        menu.ForceUserToChooseCurrentRelic();
        menu.ERelicConfirmed
            .Connect([confirmed = std::move(inConfirmed)](const Relic&) {
                if (confirmed) confirmed();
            })
            .Release();
    };
    StoryScreens& story = StoryScreens::Get();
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
        if (auto* quests = GameServices::Get().questAndAchievementManager) quests->DisplayCompletedQuests();
    };
    HudMenus::openMail = [] { GameServices::Get().uiSystem->RequestMenu<UIMenuMail>(); };
    HudMenus::openRelics = [] {
        GameServices::Get().uiSystem->RequestMenu<UIMenuRelics>().ShowRelicsFromCollection(1);
    };
    ConnectStoryHooks();
    UIMenuWarp::openKeyAndPathSettings = [] { GameServices::Get().uiSystem->RequestMenu<UIMenuKeyAndPathSettings>(); };
    UIMenuWarp::openQuickBattles = [] { GameServices::Get().uiSystem->RequestMenu<UIMenuSpendBattleCredits>(); };
}

void DisconnectMenuHooks() {
    UIMenuTitle::quitApplication = nullptr;
    UIMenuTitle::openDebugMenu = nullptr;
    ModuleTown::currentArenaChallenge = nullptr;
    UIPanelCurrencyDisplay::openPremiumPurchases = nullptr;
    UIMenuOptions::openUrl = nullptr;
    UINotificationSystem::achievementName = nullptr;
    UINotificationSystem::achievementSprite = nullptr;
    MenuFonts::lookup = nullptr;
    UIItemSprite::findMaterial = nullptr;
    UIIconLoot::openTooltip = nullptr;
    ModuleTitleScreen::requestTitleMenu = nullptr;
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
    townHireHost.hire = nullptr;
    StoryScreens& story = StoryScreens::Get();
    story.openGiveQuest = nullptr;
    story.openClaimQuests = nullptr;
    story.openClaimQuest = nullptr;
    DisconnectStoryHooks();
    UIMenuWarp::openKeyAndPathSettings = nullptr;
    UIMenuWarp::openQuickBattles = nullptr;
}

}  // namespace brim
