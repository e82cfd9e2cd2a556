/*
 * Gives each test a running server, a client attached to the test's saves, and a pump in the world
 * that serves the client as the game is stepped. The constructor sets this up with default
 * options, and a test may call StartServer again for others. Waiting is done by StepUntil, because
 * answers arrive in real time.
 */
#pragma once
// The file menus against the stand-in server on loopback: the menus fixture with a real gateway in the
// services record, drawn by the game's own backend screens, pumped every step.

#include <chrono>
#include <functional>
#include <thread>

#include "brimhold-server/StandInServer.h"
#include "core/ids/GameStat.h"
#include "core/ids/PurchaseId.h"
#include "menus/MenusFixture.h"
#include "menus/files/BackendScreens.h"
#include "online/backend/Backend.h"
#include "online/backend/BackendPump.h"
#include "ui/dialogs/UIDialogBox.h"

namespace brim::test {

class OnlineMenusFixture : public MenusFixture {
protected:
    OnlineMenusFixture() {
        std::filesystem::create_directories(serverFolder);
        StartServer({});
        GameContext::SetPlatform(Platform::GOOGLE_PLAY);
    }
    ~OnlineMenusFixture() override {
        // The services record outlives this class's members, so its raw pointer is cleared before
        // the backend is destroyed.
        services.backend = nullptr;
        // The platform is global state and would otherwise carry over into later tests.
        GameContext::SetPlatform(Platform::STEAM);
    }

    void StartServer(StandInOptions inOptions) {
        // Taken down from the user to the used: first the shared pointer to the client, then the
        // client, then the server it talks to. The folder is kept, so a restarted server finds the
        // same files.
        services.backend = nullptr;
        backend.reset();
        server.reset();
        inOptions.dir = serverFolder;
        server = std::make_unique<StandInServer>(inOptions);
        ASSERT_GT(server->Start(), 0);
        // A stall of one second ends well within the ten that StepUntil allows.
        backend = std::make_unique<Backend>(Backend::Settings{.serverUrl = server->BaseUrl(),
                                                              .dataFolder = folder.path,
                                                              .platform = Platform::GOOGLE_PLAY,
                                                              .deviceId = "d3v1ce",
                                                              .stallTimeout = std::chrono::seconds(1)});
        backend->Attach(saves.get(), &bus, &locale);
        backend->SetView(&screens);
        services.backend = backend.get();
        // The pump is created once and belongs to the world; on a restart it still refers to the
        // destroyed client and must be pointed at the new one before the next step.
        if (pump)
            pump->Retarget(*backend);
        else
            pump = &world.Create("Backend Pump").AddComponent<BackendPump>(*backend);
    }

    // Steps the game in real time until inDone, for at most ten seconds.
    bool StepUntil(const std::function<bool()>& inDone) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!inDone()) {
            if (std::chrono::steady_clock::now() > until) return false;
            Steps(1);
            // The short sleep leaves the server time to answer between steps.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        Steps(2);
        return true;
    }
    bool DialogShows() const { return uiSystem->GetActiveDialogBox() != nullptr; }
    std::string DialogText() const { return uiSystem->DialogBox().Message(); }
    // A played slot: out of its first minute, with the mailbox bought.
    std::shared_ptr<SaveFile> PlayedFile(int inSlot, int inMinutes = 30) {
        // This is the slot's own file, so the changes show in the slot as well.
        std::shared_ptr<SaveFile> file = saves->GetFile(inSlot);
        file->StartFresh();
        file->AddPurchase(PurchaseId::MAILBOX);
        file->SetGameStat(GameStat::MINUTES_PLAYED, static_cast<std::uint64_t>(inMinutes));
        return file;
    }

    // Members are destroyed in reverse order, so the backend goes before the screens and the
    // server it uses.
    std::filesystem::path serverFolder = folder.path / "server";
    std::unique_ptr<StandInServer> server;
    BackendScreens screens;
    std::unique_ptr<Backend> backend;
    BackendPump* pump = nullptr;
};

}  // namespace brim::test
