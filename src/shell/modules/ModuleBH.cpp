/*
 * Turns a module id into a new module object and passes a module's scene request on to the world.
 * Making a module loads nothing: the loading begins when its Init is called.
 */
#include "shell/modules/ModuleBH.h"

#include <stdexcept>

#include "core/ids/ModuleId.h"
#include "engine/scene/World.h"
#include "shell/modules/ModuleInterdimensionalArea.h"
#include "shell/modules/ModuleTown.h"
#include "shell/modules/ModuleTownIntro.h"
#include "shell/modules/SceneModules.h"

namespace brim {

void ModuleBH::LoadScene(const std::string& inName, bool) { world.LoadScene(inName); }

// The caller owns the result, which keeps a reference to the world, so the world must outlive it.
// A new module needs its own line here, since an unmatched id ends in the throw and null is never
// returned.
std::unique_ptr<ModuleBH> MakeModule(World& inWorld, std::string_view inModuleId) {
    if (inModuleId == ModuleId::SPLASH_SCREEN) return std::make_unique<ModuleSplashScreen>(inWorld);
    if (inModuleId == ModuleId::TITLE_SCREEN) return std::make_unique<ModuleTitleScreen>(inWorld);
    if (inModuleId == ModuleId::DUNGEON_LOADER) return std::make_unique<ModuleDungeonLoader>(inWorld);
    if (inModuleId == ModuleId::DUNGEON) return std::make_unique<ModuleDungeon>(inWorld);
    if (inModuleId == ModuleId::TOWN) return std::make_unique<ModuleTown>(inWorld);
    if (inModuleId == ModuleId::TOWN_INTRO) return std::make_unique<ModuleTownIntro>(inWorld);
    if (inModuleId == ModuleId::INTERDIMENSIONAL_AREA) return std::make_unique<ModuleInterdimensionalArea>(inWorld);
    if (inModuleId == ModuleId::CUTSCENE_BOOKEND) return std::make_unique<ModuleCutsceneBookend>(inWorld);
    throw std::invalid_argument("The game has no module \"" + std::string(inModuleId) + "\" yet");
}

}  // namespace brim
