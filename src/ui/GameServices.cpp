/*
 * One file-level pointer holds the installed record, and the static getters read through it.
 * ScopedGameServices swaps it and puts the former one back, so nested scopes must end in the
 * reverse order of their creation.
 */
#include "ui/GameServices.h"

#include <stdexcept>

#include "persistence/save/SaveManager.h"

namespace brim {

namespace {
GameServices* installed = nullptr;
}

GameServices& GameServices::Get() {
    if (!installed) throw std::logic_error("No game services are installed");
    return *installed;
}

bool GameServices::IsInstalled() { return installed != nullptr; }

SaveFile* GameServices::CurrentFile() {
    SaveManager* saves = installed ? installed->saveManager : nullptr;
    return saves ? saves->GetCurrentFile().get() : nullptr;
}

// The caller shares ownership, so the file stays alive while the pointer is held.
std::shared_ptr<SaveFile> GameServices::SharedCurrentFile() {
    SaveManager* saves = installed ? installed->saveManager : nullptr;
    return saves ? saves->GetCurrentFile() : nullptr;
}

ScopedGameServices::ScopedGameServices(GameServices& inServices) : previous(installed) { installed = &inServices; }

ScopedGameServices::~ScopedGameServices() { installed = previous; }

}  // namespace brim
