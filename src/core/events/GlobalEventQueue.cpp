#include "core/events/GlobalEventQueue.h"

#include <algorithm>

namespace brim {

void GlobalEventQueue::AddListener(IGlobalEventListener& inListener) {
    ForgetTheDead();
    listeners.push_back({&inListener, inListener.alive});
}

void GlobalEventQueue::RemoveListener(IGlobalEventListener& inListener) {
    const auto found = std::find_if(listeners.begin(), listeners.end(), [&](const Entry& inEntry) {
        return inEntry.listener == &inListener && *inEntry.alive;
    });
    if (found != listeners.end()) listeners.erase(found);
}

void GlobalEventQueue::BroadcastEvent(std::string_view inEvent, GameObject* inSource,
                                      std::span<const std::string> inParams) {
    if (listeners.empty()) return;
    ForgetTheDead();
    if (copies.size() <= depth) copies.emplace_back();
    std::vector<Entry>& copy = copies[depth];
    copy.assign(listeners.begin(), listeners.end());

    ++depth;
    struct Unwind {
        GlobalEventQueue& queue;
        std::vector<Entry>& copy;
        ~Unwind() {
            // Let go of the listeners' lives now rather than at the next broadcast of this depth.
            copy.clear();
            --queue.depth;
        }
    } unwind{*this, copy};

    for (std::size_t i = 0; i < copy.size(); ++i) {
        // Still alive when its turn comes: a listener destroyed by an earlier one is skipped.
        if (*copy[i].alive) copy[i].listener->ReceiveGlobalEvent(inEvent, inSource, inParams);
    }
}

void GlobalEventQueue::BroadcastEvent(std::string_view inEvent, GameObject* inSource,
                                      std::initializer_list<std::string> inParams) {
    BroadcastEvent(inEvent, inSource, std::span<const std::string>(inParams.begin(), inParams.size()));
}

std::size_t GlobalEventQueue::ListenerCount() const {
    return static_cast<std::size_t>(
        std::count_if(listeners.begin(), listeners.end(), [](const Entry& inEntry) { return *inEntry.alive; }));
}

void GlobalEventQueue::ForgetTheDead() {
    std::erase_if(listeners, [](const Entry& inEntry) { return !*inEntry.alive; });
}

}  // namespace brim
