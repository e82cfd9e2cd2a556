/*
 * Keeps a world's drawables and cameras as raw pointers that join once and leave again. Leaving
 * during a drawing pass only nulls the slot, so loops over these lists keep their positions, and
 * the nulls are swept out when the outermost pass ends. Cameras are filtered and sorted into a
 * separate list on request.
 */
#include "engine/render/DrawRegistry.h"

#include <algorithm>
#include <map>
#include <memory>

namespace brim {

namespace {

template <typename T>
void Compact(std::vector<T*>& ioList) {
    ioList.erase(std::remove(ioList.begin(), ioList.end(), nullptr), ioList.end());
}

template <typename T>
void Join(std::vector<T*>& ioList, T* inItem) {
    if (std::find(ioList.begin(), ioList.end(), inItem) == ioList.end()) ioList.push_back(inItem);
}

// An item that was never in the list is ignored. One that leaves and rejoins during a pass goes to
// the end, its old slot staying null.
template <typename T>
void Leave(std::vector<T*>& ioList, T* inItem, bool inIterating) {
    auto found = std::find(ioList.begin(), ioList.end(), inItem);
    if (found == ioList.end()) return;
    if (inIterating) {
        *found = nullptr;
    } else {
        ioList.erase(found);
    }
}

}  // namespace

// Entries are keyed by the world's address and not erased here, so the returned reference stays
// valid while other worlds are added.
DrawRegistry& DrawRegistry::ForWorld(const World& inWorld) {
    static std::map<const World*, std::unique_ptr<DrawRegistry>> registries;
    auto& registry = registries[&inWorld];
    if (!registry) registry = std::make_unique<DrawRegistry>();
    return *registry;
}

void DrawRegistry::Add(IDrawable* inDrawable) { Join(drawables, inDrawable); }
void DrawRegistry::Remove(IDrawable* inDrawable) { Leave(drawables, inDrawable, iterating > 0); }
void DrawRegistry::Add(CameraView* inCamera) { Join(cameras, inCamera); }

// The sorted list is cleared too, since a frame may be walking it at this moment.
void DrawRegistry::Remove(CameraView* inCamera) {
    Leave(cameras, inCamera, iterating > 0);
    Leave(cameraOrder, inCamera, iterating > 0);
}

// Rebuilds the shared list on each call. That is why SetIterating need not compact it.
const std::vector<CameraView*>& DrawRegistry::CamerasInOrder() {
    cameraOrder.clear();
    for (CameraView* camera : cameras) {
        if (camera && camera->enabled) cameraOrder.push_back(camera);
    }
    // Insertion: stable, and a handful of cameras needs no scratch memory (stable_sort would take some).
    for (std::size_t i = 1; i < cameraOrder.size(); ++i) {
        // The strict comparison keeps equal depths in joining order. Depths 2, 0, 1 become 0, 2, 1
        // and then 0, 1, 2.
        for (std::size_t j = i; j > 0 && cameraOrder[j - 1]->depth > cameraOrder[j]->depth; --j) {
            std::swap(cameraOrder[j - 1], cameraOrder[j]);
        }
    }
    return cameraOrder;
}

std::size_t DrawRegistry::DrawableCount() const {
    return static_cast<std::size_t>(std::count_if(drawables.begin(), drawables.end(), [](auto* d) { return d; }));
}

// A count rather than a flag: nested passes go 1, 2, 1, 0 and compact only at 0, so calls must
// come in pairs.
void DrawRegistry::SetIterating(bool inIterating) {
    iterating += inIterating ? 1 : -1;
    if (iterating == 0) {
        Compact(drawables);
        Compact(cameras);
    }
}

}  // namespace brim
