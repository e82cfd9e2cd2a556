#pragma once
// Signal<Args...>: a typed broadcast whose listeners may leave, join or die while it is being sent,
// and whose broadcasts may nest. A listener holds a ScopedConnection; when that goes out of scope the
// listener is gone, even in the middle of a broadcast. Listeners that join during a broadcast are first
// called by the next one.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace brim {

namespace detail {
struct SlotState {
    bool connected = true;
};
}  // namespace detail

// Owns one listener's place in a signal. Move-only; disconnects on destruction.
class ScopedConnection {
public:
    ScopedConnection() = default;
    explicit ScopedConnection(std::shared_ptr<detail::SlotState> inState) : state(std::move(inState)) {}
    ScopedConnection(ScopedConnection&& inOther) noexcept = default;
    ScopedConnection& operator=(ScopedConnection&& inOther) noexcept {
        if (this != &inOther) {
            Disconnect();
            state = std::move(inOther.state);
        }
        return *this;
    }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ~ScopedConnection() { Disconnect(); }

    void Disconnect() {
        if (state) state->connected = false;
        state.reset();
    }
    bool Connected() const { return state && state->connected; }
    // Lets the connection live as long as the signal: for listeners that never leave.
    void Release() { state.reset(); }

private:
    std::shared_ptr<detail::SlotState> state;
};

// Keeps many connections of one owner together.
class ConnectionSet {
public:
    void Add(ScopedConnection inConnection) { connections.push_back(std::move(inConnection)); }
    ConnectionSet& operator+=(ScopedConnection inConnection) {
        Add(std::move(inConnection));
        return *this;
    }
    void Clear() { connections.clear(); }
    std::size_t Size() const { return connections.size(); }

private:
    std::vector<ScopedConnection> connections;
};

template <typename... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    Signal(Signal&&) noexcept = default;
    Signal& operator=(Signal&&) noexcept = default;
    ~Signal() {
        for (auto& slot : *slots) slot.state->connected = false;
    }

    [[nodiscard]] ScopedConnection Connect(Handler inHandler) {
        auto state = std::make_shared<detail::SlotState>();
        CompactIfIdle();
        slots->push_back(Slot{std::make_shared<Handler>(std::move(inHandler)), state});
        return ScopedConnection(state);
    }

    // Calls every listener connected when the broadcast starts and still connected when its turn
    // comes. Safe against the signal itself being destroyed by a listener.
    void Emit(Args... inArgs) {
        auto keepAlive = slots;
        const std::size_t count = keepAlive->size();
        ++keepAlive->depth;
        struct DepthGuard {
            SlotList& list;
            ~DepthGuard() { --list.depth; }
        } guard{*keepAlive};
        for (std::size_t i = 0; i < count; ++i) {
            // Copy what we need: the vector may grow while the handler runs.
            auto state = (*keepAlive)[i].state;
            auto handler = (*keepAlive)[i].handler;
            if (state->connected) (*handler)(inArgs...);
        }
    }
    void operator()(Args... inArgs) { Emit(inArgs...); }

    std::size_t ListenerCount() const {
        std::size_t n = 0;
        for (auto& slot : *slots) n += slot.state->connected ? 1 : 0;
        return n;
    }
    void DisconnectAll() {
        for (auto& slot : *slots) slot.state->connected = false;
        CompactIfIdle();
    }

private:
    struct Slot {
        std::shared_ptr<Handler> handler;
        std::shared_ptr<detail::SlotState> state;
    };
    struct SlotList : std::vector<Slot> {
        int depth = 0;
    };

    void CompactIfIdle() {
        if (slots->depth != 0) return;
        std::erase_if(*slots, [](const Slot& inSlot) { return !inSlot.state->connected; });
    }

    std::shared_ptr<SlotList> slots = std::make_shared<SlotList>();
};

}  // namespace brim
