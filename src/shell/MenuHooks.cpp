#include "shell/MenuHooks.h"

#include "engine/device/UrlOpener.h"
#include "hud/hud/HudMenus.h"
#include "menus/common/MenuFonts.h"
#include "menus/options/UIMenuOptions.h"
#include "menus/party/UIMenuParty.h"
#include "menus/mail/UIMenuMail.h"
#include "menus/quests/UIMenuClaimQuests.h"
#include "menus/quests/UIMenuGiveQuest.h"
#include "menus/quests/UIMenuQuestLog.h"
#include "menus/relics/UIMenuRelics.h"
#include "menus/results/UIMenuAdventureLog.h"
#include "menus/results/UIMenuAdventureResults.h"
#include "story/QuestAndAchievementManager.h"
#include "menus/title/UIMenuTitle.h"
#include "presentation/ViewServices.h"
#include "shell/Main.h"
#include "shell/modules/SceneModules.h"
#include "story/StoryScreens.h"
#include "ui/GameServices.h"
#include "ui/system/UISystem.h"
#include "ui/widgets/UIItemSprite.h"

namespace brim {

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
    HudMenus::openParty = [](CharacterPortraitRenderer* inRenderer) {
        UIMenuParty& menu = GameServices::Get().uiSystem->RequestMenu<UIMenuParty>(true);
        menu.portraitRenderer = inRenderer;
        menu.RefreshCharacters();
    };
    HudMenus::openRelics = [] { GameServices::Get().uiSystem->RequestMenu<UIMenuRelics>().ShowRelicsFromCollection(1); };
    HudMenus::openAdventureLog = [](Adventure& inAdventure) {
        GameServices::Get().uiSystem->RequestMenu<UIMenuAdventureLog>().DisplayForAdventure(inAdventure);
    };
    HudMenus::displayAdventureResults = [](Adventure& inAdventure) {
        GameServices::Get().uiSystem->RequestMenu<UIMenuAdventureResults>().DisplayForAdventure(inAdventure);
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
    StoryScreens& story = StoryScreens::Get();
    story.openGiveQuest = nullptr;
    story.openClaimQuests = nullptr;
    story.openClaimQuest = nullptr;
}

}  // namespace brim
