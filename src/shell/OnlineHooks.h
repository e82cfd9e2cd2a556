#pragma once
// OnlineHooks: the online parts joined to the running game. It makes the gateway when the root object is
// created (offline when the launch names no server), pumps it every step, gives it the save data and the
// texts as they come, starts the news and title data at the second stage, and connects the screens that
// call it: file management from the file panel, the achievements and analytics of the story, the player
// id of the advanced options.

#include <filesystem>
#include <memory>

#include "shell/StartSceneAssets.h"

namespace brim {

class Backend;
class BackendScreens;
class GameObject;
class Locale;
class SaveManager;
struct GameServices;

class OnlineHooks {
public:
    OnlineHooks(const LaunchSettings& inLaunch, const std::filesystem::path& inDataFolder, GameServices& ioRecord,
                GameObject& inRoot);
    ~OnlineHooks();
    OnlineHooks(const OnlineHooks&) = delete;
    OnlineHooks& operator=(const OnlineHooks&) = delete;

    void AtFirstFrame(SaveManager& inSaves);
    void AtSecondStage(const Locale& inLocale);
    Backend& backend() { return *gateway; }

private:
    GameServices& record;
    std::unique_ptr<Backend> gateway;
    std::unique_ptr<BackendScreens> screens;
};

}  // namespace brim
