#pragma once
// The global event bus: announcements whose audience is open. The save file says gold was earned, a menu
// says it was withdrawn, a town button asks the town to open the tavern. Every listener receives every
// event, by name (a GlobalEventName of the GlobalEvent list, the only thing the bus takes), with an
// optional source object and a list of text parameters, and ignores what it does not handle. Objects with
// one known audience use typed signals instead.
//
// Delivery is immediate, on the calling thread, in order of registration; a listener registered twice is
// called twice. A broadcast walks one reusable copy of the list, taken when it began: a listener added
// during it is first called by the next one, and one removed during it is still called by it. A listener
// that is destroyed is never called again, even in the middle of a broadcast.
//
// Broadcasts may nest, and the copy is shared: a broadcast made while another runs takes no copy of its
// own. It calls every entry of the current copy from the first and then clears the broadcasting flag, so
// that a second nested broadcast within the same outer one takes a fresh copy of the list, over which
// the outer broadcast then goes on from where it stood. A listener that throws ends the broadcast there
// and leaves the flag set: the next broadcast walks the same copy again, without taking a new one, and
// clears the flag when it ends.

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/ids/GlobalEvent.h"

namespace brim {

class GameObject;
class GlobalEventQueue;

class IGlobalEventListener {
public:
    // inParams is never absent; events without parameters pass an empty list. Numbers travel as decimal text.
    virtual void ReceiveGlobalEvent(GlobalEventName inEvent, GameObject* inSource,
                                    std::span<const std::string> inParams) = 0;

protected:
    IGlobalEventListener() = default;
    // A copy is a listener of its own: it is not registered, and its life is its own.
    IGlobalEventListener(const IGlobalEventListener&) {}
    IGlobalEventListener& operator=(const IGlobalEventListener&) { return *this; }
    virtual ~IGlobalEventListener() { *alive = false; }

private:
    friend class GlobalEventQueue;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

class GlobalEventQueue {
public:
    GlobalEventQueue() = default;
    GlobalEventQueue(const GlobalEventQueue&) = delete;
    GlobalEventQueue& operator=(const GlobalEventQueue&) = delete;

    // Appends the listener, with no check for duplicates.
    void AddListener(IGlobalEventListener& inListener);
    // Removes its first registration; a listener that is not registered is ignored.
    void RemoveListener(IGlobalEventListener& inListener);

    // Returns when every listener has returned. A listener that throws ends this broadcast at that
    // listener, and the exception reaches the caller.
    void BroadcastEvent(GlobalEventName inEvent, GameObject* inSource = nullptr,
                        std::span<const std::string> inParams = {});
    void BroadcastEvent(GlobalEventName inEvent, GameObject* inSource, std::initializer_list<std::string> inParams);

    bool IsMidBroadcast() const { return isMidBroadcast; }
    // Registrations of living listeners.
    std::size_t ListenerCount() const;

private:
    struct Entry {
        IGlobalEventListener* listener;
        std::shared_ptr<bool> alive;
    };
    void ForgetTheDead();

    std::vector<Entry> listeners;
    // The list a broadcast walks: emptied and refilled, never replaced, so that a broadcast allocates
    // nothing once warm. It keeps the listeners of the last broadcast that filled it until the next one.
    std::vector<Entry> listenersCopy;
    bool isMidBroadcast = false;
};

}  // namespace brim
