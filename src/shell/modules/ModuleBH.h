#pragma once
// ModuleBH: the base of the scene modules. The game is always in exactly one: splash, title, town, town
// intro, dungeon loader, dungeon, interdimensional area or cutscene bookend. Each owns one scene; its
// Init loads that scene (a step later), its OnSceneLoaded sets it up and raises InitComplete, and its
// Cleanup takes down what it made when the module loader moves on.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/Signal.h"

namespace brim {

class World;

class ModuleBH {
public:
    explicit ModuleBH(World& inWorld, std::string_view inId, std::string_view inScene)
        : id(inId), scene(inScene), world(inWorld) {}
    virtual ~ModuleBH() = default;
    ModuleBH(const ModuleBH&) = delete;
    ModuleBH& operator=(const ModuleBH&) = delete;

    const std::string id;
    const std::string scene;
    Signal<> InitComplete;

    virtual void Init() { LoadScene(scene, true); }
    // Every loaded scene's name comes here; a module acts only on its own.
    void SceneLoaded(const std::string& inLoadedSceneName) {
        if (inLoadedSceneName == scene) OnSceneLoaded(inLoadedSceneName);
    }
    virtual void Cleanup() {}
    // The module's own answer to the back key once no dialog or menu took it; false when it has none.
    virtual bool HandleBackKey() { return false; }

    void DispatchInitComplete() { InitComplete.Emit(); }

protected:
    virtual void OnSceneLoaded(const std::string&) { DispatchInitComplete(); }
    // The engine always loads a scene at the start of the next step; asAsync says nothing more here.
    void LoadScene(const std::string& inName, bool inAsAsync);
    World& GetWorld() const { return world; }

private:
    World& world;
};

// The module of that id, new; throws std::invalid_argument for an id that is no module.
std::unique_ptr<ModuleBH> MakeModule(World& inWorld, std::string_view inModuleId);

}  // namespace brim
