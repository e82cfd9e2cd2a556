#pragma once
// The global event bus: announcements whose audience is open. The save file says gold was earned, a menu
// says it was withdrawn, a town button asks the town to open the tavern. Every listener receives every
// event, by name (GlobalEvent), with an optional source object and a list of text parameters, and ignores
// what it does not handle. Objects with one known audience use typed signals instead.
//
// Delivery is immediate, on the calling thread, in order of registration; a listener registered twice is
// called twice. Each broadcast walks the list as it stood when that broadcast began: a listener added
// during it is first called by the next one, and one removed during it is still called by it. A listener
// that is destroyed is never called again, even in the middle of a broadcast, and broadcasts may nest.

#include <deque>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brim {

class GameObject;
class GlobalEventQueue;

class IGlobalEventListener {
public:
    // inParams is never absent; events without parameters pass an empty list. Numbers travel as decimal text.
    virtual void ReceiveGlobalEvent(std::string_view inEvent, GameObject* inSource,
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
    // listener; the exception reaches the caller and the bus stays sound for the next one.
    void BroadcastEvent(std::string_view inEvent, GameObject* inSource = nullptr,
                        std::span<const std::string> inParams = {});
    void BroadcastEvent(std::string_view inEvent, GameObject* inSource, std::initializer_list<std::string> inParams);

    bool IsMidBroadcast() const { return depth > 0; }
    // Registrations of living listeners.
    std::size_t ListenerCount() const;

private:
    struct Entry {
        IGlobalEventListener* listener;
        std::shared_ptr<bool> alive;
    };
    void ForgetTheDead();

    std::vector<Entry> listeners;
    // One reusable copy per depth of nesting, so that a broadcast allocates nothing once warm. A deque,
    // because a nested broadcast may add a level while an outer one holds a reference to its own.
    std::deque<std::vector<Entry>> copies;
    std::size_t depth = 0;
};

}  // namespace brim
