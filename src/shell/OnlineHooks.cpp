/*
 * The constructor builds the gateway and its view, publishes the gateway in the shared services
 * record, and fills static hooks whose lambdas hold a plain pointer to it. The gateway is attached
 * three times, each time with more of the game: first the event queue alone, then the save manager
 * at the first frame, then the locale at the second stage, when the downloads also begin. The
 * destructor empties the same hooks before the gateway goes, since a hook outlives this object.
 */
#include "shell/OnlineHooks.h"

#include "adventure/adventure/TripEndReports.h"
#include "base/Trace.h"
#include "core/context/GameContext.h"
#include "core/ids/FunnelId.h"
#include "core/locale/Locale.h"
#include "engine/device/DeviceId.h"
#include "engine/scene/GameObject.h"
#include "menus/files/BackendScreens.h"
#include "menus/files/UIMenuFileManagement.h"
#include "menus/files/UIPanelFileInfo.h"
#include "menus/info/UIMenuAchievements.h"
#include "menus/options/UIMenuOptionsAdvanced.h"
#include "menus/scripts/ScriptAnalytics.h"
#include "online/backend/Backend.h"
#include "online/backend/BackendPump.h"
#include "persistence/save/LocalTime.h"
#include "persistence/save/SaveFile.h"
#include "shell/modules/ModuleTown.h"
#include "story/Achievement.h"
#include "story/StoryScreens.h"
#include "ui/GameServices.h"
#include "ui/system/UISystem.h"

namespace brim {

OnlineHooks::OnlineHooks(const LaunchSettings& inLaunch, const std::filesystem::path& inDataFolder,
                         GameServices& ioRecord, GameObject& inRoot)
    : record(ioRecord) {
    gateway = std::make_unique<Backend>(Backend::Settings{.serverUrl = inLaunch.serverUrl,
                                                          .dataFolder = inDataFolder,
                                                          .platform = inLaunch.platform,
                                                          .deviceId = DeviceId::LoadOrCreate(inDataFolder)});
    screens = std::make_unique<BackendScreens>();
    gateway->SetView(screens.get());
    // The save manager and the locale are still null here; AtFirstFrame and AtSecondStage attach
    // again once these exist.
    gateway->Attach(nullptr, record.globalEventQueue, nullptr);
    record.backend = gateway.get();
    inRoot.AddComponent<BackendPump>(*gateway);

    // The hooks below capture this plain pointer, which keeps nothing alive, so they may be called
    // only while this object lives.
    Backend* backend = gateway.get();
    UIPanelFileInfo::openFileManagement = [](std::shared_ptr<SaveFile> inFile) {
        GameServices::Get().uiSystem->RequestMenu<UIMenuFileManagement>().SetTargetFile(std::move(inFile));
    };
    UIMenuOptionsAdvanced::backendPlayerId = [backend] { return backend->GetBackendPlayerId(); };
    StoryScreens& story = StoryScreens::Get();
    story.reportAchievement = [backend](std::string_view inPluginId) { backend->ReportAchievement(inPluginId); };
    story.reportTutorialProgress = [backend](std::string_view inValue) {
        backend->UpdateCustomEvent("tutorial_progress", inValue, false, false);
    };
    // Sent only where the platform's services are signed in, and said to be sent only when every report
    // of the file's unlocked achievements went out.
    UIMenuAchievements::reportAllUnlockedAchievements = [backend](const SaveFile& inFile) {
        LocalPlatformServices& kit = backend->PlatformServices();
        // Returning false before the loop means that nothing was sent.
        if (!kit.GameServicesAvailable() || !kit.SignedIn()) return false;
        bool allSent = true;
        // A failed report does not stop the loop. With three unlocked achievements and the second
        // one refused, the first and third are still sent and the result is false; a file with
        // none unlocked gives true.
        for (const Achievement& each : Achievement::achievements()) {
            if (!inFile.HasUnlockedAchievement(each.id())) continue;
            const std::string error = kit.ReportAchievement(each.pluginId());
            // An empty string is the success answer; any other text is the error, which is traced.
            if (error.empty()) continue;
            Trace::Format("achievement {} not reported: {}", each.pluginId(), error);
            allSent = false;
        }
        return allSent;
    };
    ModuleTown::presentStoreReviewPrompt = [backend] { backend->PlatformServices().PresentStoreReviewPrompt(); };
    TripEndHooks::reportCustomEvent = [backend](const TripEndCustomEvent& inEvent) {
        backend->UpdateCustomEvent(inEvent.name, inEvent.progress, inEvent.includeGold, inEvent.includeDimension);
    };
    TripEndHooks::backUpCurrentFile = [backend] { backend->AtTripEnd(false, LocalNow()); };
    ScriptAnalytics::reportScriptUse = [backend](const std::string& inProgress) {
        backend->UpdateCustomEvent(FunnelId::NECTAR_SCRIPT_USE, inProgress, false, false);
    };
}

// Every hook the constructor filled is emptied here, so a hook added there needs its line here
// too, or it would keep a pointer to a destroyed gateway.
OnlineHooks::~OnlineHooks() {
    UIPanelFileInfo::openFileManagement = nullptr;
    UIMenuOptionsAdvanced::backendPlayerId = nullptr;
    StoryScreens::Get().reportAchievement = nullptr;
    StoryScreens::Get().reportTutorialProgress = nullptr;
    UIMenuAchievements::reportAllUnlockedAchievements = nullptr;
    TripEndHooks::reportCustomEvent = nullptr;
    ModuleTown::presentStoreReviewPrompt = nullptr;
    TripEndHooks::backUpCurrentFile = nullptr;
    ScriptAnalytics::reportScriptUse = nullptr;
    // The record is cleared only if it still names this gateway, so another one put there since is
    // left alone.
    if (record.backend == gateway.get()) record.backend = nullptr;
    // Members are destroyed in reverse order, so the screens go before the gateway; the view is
    // taken away first so that the gateway is not left pointing at them.
    gateway->SetView(nullptr);
    gateway->Cleanup();
}

void OnlineHooks::AtFirstFrame(SaveManager& inSaves) { gateway->Attach(&inSaves, record.globalEventQueue, nullptr); }

void OnlineHooks::AtSecondStage(const Locale& inLocale) {
    gateway->Attach(record.saveManager, record.globalEventQueue, &inLocale);
    // The news is asked for in a language, so it is skipped while the locale has none; the title
    // data needs no language.
    if (inLocale.curLang()) gateway->DownloadTitleNews(*inLocale.curLang());
    gateway->DownloadTitleData();
    if (GameContext::PlatformIsGooglePlayOrIOS()) gateway->InitGameServices();
}

}  // namespace brim
