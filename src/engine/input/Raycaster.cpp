/*
 * Keeps a list of enabled raycasters in the world's shared storage, extended by OnEnable,
 * shortened by OnDisable and handed out by reference through All.
 */
#include "engine/input/Raycaster.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace brim {

namespace {
struct RaycasterList {
    std::vector<Raycaster*> list;
};
}  // namespace

const std::vector<Raycaster*>& Raycaster::All(World& inWorld) { return inWorld.Shared<RaycasterList>().list; }

void Raycaster::OnEnable() { GetWorld().Shared<RaycasterList>().list.push_back(this); }

void Raycaster::OnDisable() { std::erase(GetWorld().Shared<RaycasterList>().list, this); }

}  // namespace brim
