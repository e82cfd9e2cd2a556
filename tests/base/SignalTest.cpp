/*
 * Checks that a signal survives listeners which connect, disconnect, destroy themselves or destroy
 * the signal while it is calling them. The connections are owned by the tests, so dropping one or
 * ending the signal takes effect in the middle of a broadcast.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "base/Signal.h"

namespace brim::test {
namespace {

TEST(Signal, ListenersThatLeaveOrJoinDuringABroadcast) {
    Signal<int> signal;
    std::vector<std::string> calls;
    ScopedConnection second;
    ScopedConnection late;
    auto first = signal.Connect([&](int v) {
        calls.push_back("first " + std::to_string(v));
        second.Disconnect();  // leaves before its turn: not called
        late = signal.Connect([&](int w) { calls.push_back("late " + std::to_string(w)); });
    });
    second = signal.Connect([&](int) { calls.push_back("second"); });
    signal.Emit(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1"}));
    // Drops the newcomer so that the second broadcast starts with the first listener alone, and
    // again adds one that must wait.
    late.Disconnect();
    calls.clear();
    signal.Emit(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 2"}));
}

TEST(Signal, ListenerDyingInANestedBroadcast) {
    Signal<> signal;
    struct Listener {
        ScopedConnection connection;
        int calls = 0;
    };
    auto victim = std::make_unique<Listener>();
    int depth = 0;
    int outerCalls = 0;
    // Connected before the victim, so the nested broadcast reaches the victim while the outer one
    // has yet to get there.
    auto outer = signal.Connect([&] {
        ++outerCalls;
        // Only the first call nests; without this check the handler would broadcast without end.
        if (depth++ == 0) {
            signal.Emit();  // nested: the victim dies in here
            EXPECT_EQ(victim, nullptr);
        }
    });
    victim->connection = signal.Connect([&] {
        // The count has to come first: after the reset the listener is gone and nothing of it may
        // be touched.
        ++victim->calls;
        victim.reset();  // the listener destroys itself inside its own handler
    });
    signal.Emit();
    // One call from the outer broadcast and one from the nested; the outer then has to pass over
    // the dead victim.
    EXPECT_EQ(outerCalls, 2);
    EXPECT_EQ(signal.ListenerCount(), 1u);
}

TEST(Signal, SignalDestroyedByItsOwnListener) {
    auto signal = std::make_unique<Signal<>>();
    int after = 0;
    auto killer = signal->Connect([&] { signal.reset(); });
    auto other = signal->Connect([&] { ++after; });
    signal->Emit();
    EXPECT_EQ(signal, nullptr);
    EXPECT_EQ(after, 0);  // the signal is gone, so its connections are too
    EXPECT_FALSE(other.Connected());
}

TEST(Signal, ConnectionOutlivingTheSignalIsHarmless) {
    ScopedConnection connection;
    {
        Signal<int> signal;
        connection = signal.Connect([](int) {});
        EXPECT_TRUE(connection.Connected());
    }
    EXPECT_FALSE(connection.Connected());
    // Disconnecting after the signal has gone must do nothing.
    connection.Disconnect();
}

}  // namespace
}  // namespace brim::test
