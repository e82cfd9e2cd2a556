#include "shell/MenuHooks.h"

#include "base/Trace.h"
#include "engine/device/UrlOpener.h"
#include "hud/hud/HudMenus.h"
#include "menus/common/MenuFonts.h"
#include "menus/options/UIMenuOptions.h"
#include "menus/mail/UIMenuMail.h"
#include "menus/quests/UIMenuClaimQuests.h"
#include "menus/quests/UIMenuGiveQuest.h"
#include "menus/quests/UIMenuQuestLog.h"
#include "menus/results/UIMenuAdventureLog.h"
#include "menus/results/UIMenuAdventureResults.h"
#include "menus/party/IHireHost.h"
#include "menus/party/UIMenuHire.h"
#include "story/QuestAndAchievementManager.h"
#include "menus/title/UIMenuTitle.h"
#include "menus/warp/UIMenuWarp.h"
#include "presentation/ViewServices.h"
#include "shell/Main.h"
#include "shell/modules/SceneModules.h"
#include "presentation/characters/Character.h"
#include "town/TownMenus.h"
#include "story/StoryScreens.h"
#include "ui/GameServices.h"
#include "ui/system/UISystem.h"
#include "ui/widgets/UIItemSprite.h"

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
    UIMenuOptions::openUrl = [](const std::string& inUrl) { UrlOpener().Open(inUrl); };
    MenuFonts::lookup = [root](FontFamily inFamily) { return root->FontFor(inFamily); };
    UIItemSprite::findMaterial = [](std::string_view inName) { return ViewServices::FindMaterial(inName); };
    ModuleTitleScreen::requestTitleMenu = [] { GameServices::Get().uiSystem->RequestMenu<UIMenuTitle>(); };
    HudMenus::openOptions = [](const std::string& inModuleId) {
        GameServices::Get().uiSystem->RequestMenu<UIMenuOptions>(true).SetupForModule(inModuleId);
    };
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
        if (inMenuType == UIMenuWarp::MENU_TYPE_NAME) menus.RequestMenu<UIMenuWarp>();
        else if (inMenuType == UIMenuOptions::MENU_TYPE_NAME) menus.RequestMenu<UIMenuOptions>();
        else Trace::Format("town: no menu {} to open", inMenuType);
    };
    StoryScreens& story = StoryScreens::Get();
    story.openGiveQuest = [](std::shared_ptr<Quest> inQuest) {
        GameServices::Get().uiSystem->RequestMenu<UIMenuGiveQuest>().SetQuest(std::move(inQuest));
    };
    story.openClaimQuests = [] { GameServices::Get().uiSystem->RequestMenu<UIMenuClaimQuests>().ShowAllCompletedQuests(); };
    story.openClaimQuest = [](std::shared_ptr<Quest> inQuest) {
        GameServices::Get().uiSystem->RequestMenu<UIMenuClaimQuests>().ShowSingleQuest(std::move(inQuest));
    };
    HudMenus::openQuestLog = [] { GameServices::Get().uiSystem->RequestMenu<UIMenuQuestLog>(); };
    HudMenus::displayCompletedQuests = [] {
        if (auto* quests = GameServices::Get().questAndAchievementManager) quests->DisplayCompletedQuests();
    };
    HudMenus::openMail = [] { GameServices::Get().uiSystem->RequestMenu<UIMenuMail>(); };
}

void DisconnectMenuHooks() {
    UIMenuTitle::quitApplication = nullptr;
    UIMenuOptions::openUrl = nullptr;
    MenuFonts::lookup = nullptr;
    UIItemSprite::findMaterial = nullptr;
    ModuleTitleScreen::requestTitleMenu = nullptr;
    HudMenus::Clear();
    TownMenus::openMenu = nullptr;
    TownMenus::openHireCard = nullptr;
    townHireHost.hire = nullptr;
    StoryScreens& story = StoryScreens::Get();
    story.openGiveQuest = nullptr;
    story.openClaimQuests = nullptr;
    story.openClaimQuest = nullptr;
}

}  // namespace brim
