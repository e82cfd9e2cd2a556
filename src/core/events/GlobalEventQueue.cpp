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

void GlobalEventQueue::BroadcastEvent(GlobalEventName inEvent, GameObject* inSource,
                                      std::span<const std::string> inParams) {
    if (!isMidBroadcast) {
        ForgetTheDead();
        listenersCopy.assign(listeners.begin(), listeners.end());
    }
    isMidBroadcast = true;
    // By index, against the count of the moment: a nested broadcast may refill the copy under this walk.
    for (std::size_t i = 0; i < listenersCopy.size(); ++i) {
        // Still alive when its turn comes: a listener destroyed by an earlier one is skipped.
        const Entry& entry = listenersCopy[i];
        if (*entry.alive) entry.listener->ReceiveGlobalEvent(inEvent, inSource, inParams);
    }
    isMidBroadcast = false;
}

void GlobalEventQueue::BroadcastEvent(GlobalEventName inEvent, GameObject* inSource,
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
