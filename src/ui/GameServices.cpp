#include "ui/GameServices.h"

#include <stdexcept>

namespace brim {

namespace {
GameServices* installed = nullptr;
}

GameServices& GameServices::Get() {
    if (!installed) throw std::logic_error("No game services are installed");
    return *installed;
}

bool GameServices::IsInstalled() { return installed != nullptr; }

ScopedGameServices::ScopedGameServices(GameServices& inServices) : previous(installed) { installed = &inServices; }

ScopedGameServices::~ScopedGameServices() { installed = previous; }

}  // namespace brim
