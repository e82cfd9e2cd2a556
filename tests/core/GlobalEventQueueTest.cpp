#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/events/GlobalEventQueue.h"
#include "core/ids/GlobalEvent.h"

namespace brim {
namespace {

// A listener that writes "<name>:<event>" into a shared log and may react.
class Recorder : public IGlobalEventListener {
public:
    Recorder(std::string inName, std::vector<std::string>& inLog) : name(std::move(inName)), log(inLog) {}
    void ReceiveGlobalEvent(std::string_view inEvent, GameObject*, std::span<const std::string> inParams) override {
        std::string line = name + ":" + std::string(inEvent);
        for (const auto& param : inParams) line += "/" + param;
        log.push_back(line);
        if (react) react(inEvent);
    }
    std::string name;
    std::vector<std::string>& log;
    std::function<void(std::string_view)> react;
};

class GlobalEventQueueTest : public ::testing::Test {
protected:
    Recorder& Make(const std::string& inName) {
        recorders.push_back(std::make_unique<Recorder>(inName, log));
        return *recorders.back();
    }
    GlobalEventQueue bus;
    std::vector<std::string> log;
    std::vector<std::unique_ptr<Recorder>> recorders;
};

TEST_F(GlobalEventQueueTest, EveryListenerHearsEveryEventInOrderOfRegistration) {
    auto& a = Make("a");
    auto& b = Make("b");
    bus.AddListener(a);
    bus.AddListener(b);
    bus.AddListener(a);
    bus.BroadcastEvent(GlobalEvent::TOWN_REQUEST, nullptr, {"open_tavern"});
    bus.BroadcastEvent(GlobalEvent::MENU_WITHDRAWN);
    EXPECT_EQ(log, (std::vector<std::string>{"a:TOWN_REQUEST/open_tavern", "b:TOWN_REQUEST/open_tavern",
                                             "a:TOWN_REQUEST/open_tavern", "a:MENU_WITHDRAWN", "b:MENU_WITHDRAWN",
                                             "a:MENU_WITHDRAWN"}));

    log.clear();
    bus.RemoveListener(a);
    Recorder stranger("stranger", log);
    bus.RemoveListener(stranger);  // not registered: nothing changes
    bus.BroadcastEvent(GlobalEvent::GOLD_EARNED);
    EXPECT_EQ(log, (std::vector<std::string>{"b:GOLD_EARNED", "a:GOLD_EARNED"}));
    EXPECT_EQ(bus.ListenerCount(), 2u);
}

TEST_F(GlobalEventQueueTest, AWalkUsesTheListAsItStoodWhenItBegan) {
    auto& first = Make("first");
    auto& second = Make("second");
    auto& late = Make("late");
    bus.AddListener(first);
    bus.AddListener(second);
    // The first adds a newcomer and removes the second, whose turn has not come yet.
    first.react = [&](std::string_view) {
        bus.AddListener(late);
        bus.RemoveListener(second);
        first.react = nullptr;
    };
    bus.BroadcastEvent("E1");
    EXPECT_EQ(log, (std::vector<std::string>{"first:E1", "second:E1"}));
    log.clear();
    bus.BroadcastEvent("E2");
    EXPECT_EQ(log, (std::vector<std::string>{"first:E2", "late:E2"}));
}

TEST_F(GlobalEventQueueTest, NestedBroadcastsFinishBeforeTheOuterMovesOn) {
    auto& a = Make("a");
    auto& b = Make("b");
    auto& c = Make("c");
    for (auto* r : {&a, &b, &c}) bus.AddListener(*r);
    b.react = [&](std::string_view inEvent) {
        if (inEvent != "OUTER") return;
        bus.BroadcastEvent("INNER1");
        bus.BroadcastEvent("INNER2");
    };
    bus.BroadcastEvent("OUTER");
    EXPECT_EQ(log, (std::vector<std::string>{"a:OUTER", "b:OUTER", "a:INNER1", "b:INNER1", "c:INNER1", "a:INNER2",
                                             "b:INNER2", "c:INNER2", "c:OUTER"}));
    EXPECT_FALSE(bus.IsMidBroadcast());
}

// The copy is shared by nested broadcasts: the first walks the outer one's copy as it is, the second takes
// a fresh copy of the list, and the outer broadcast goes on over that fresh copy from its own place.
TEST_F(GlobalEventQueueTest, ASecondNestedBroadcastRefillsTheCopyUnderTheOuterWalk) {
    auto& a = Make("a");
    auto& b = Make("b");
    auto& c = Make("c");
    auto& d = Make("d");
    for (auto* r : {&a, &b, &c}) bus.AddListener(*r);
    b.react = [&](std::string_view inEvent) {
        if (inEvent != "OUTER") return;
        bus.AddListener(d);
        bus.RemoveListener(c);
        bus.BroadcastEvent("INNER1");  // walks a, b, c: the newcomer is not called, the removed one is
        bus.BroadcastEvent("INNER2");  // the flag is clear: a fresh copy of a, b, d
    };
    bus.BroadcastEvent("OUTER");
    EXPECT_EQ(log, (std::vector<std::string>{"a:OUTER", "b:OUTER", "a:INNER1", "b:INNER1", "c:INNER1", "a:INNER2",
                                             "b:INNER2", "d:INNER2", "d:OUTER"}));
    EXPECT_FALSE(bus.IsMidBroadcast());
}

TEST_F(GlobalEventQueueTest, ADestroyedListenerIsNeverCalled) {
    auto& a = Make("a");
    bus.AddListener(a);
    auto doomed = std::make_unique<Recorder>("doomed", log);
    bus.AddListener(*doomed);
    auto& c = Make("c");
    bus.AddListener(c);
    // a destroys the next listener mid-broadcast without removing it.
    a.react = [&](std::string_view) { doomed.reset(); };
    bus.BroadcastEvent("E");
    EXPECT_EQ(log, (std::vector<std::string>{"a:E", "c:E"}));
    EXPECT_EQ(bus.ListenerCount(), 2u);
}

TEST_F(GlobalEventQueueTest, AThrowingListenerEndsItsBroadcastAndLeavesTheFlagSet) {
    auto& a = Make("a");
    auto& b = Make("b");
    bus.AddListener(a);
    bus.AddListener(b);
    a.react = [&](std::string_view inEvent) {
        if (inEvent == "BAD") throw std::runtime_error("listener failed");
    };
    EXPECT_THROW(bus.BroadcastEvent("BAD"), std::runtime_error);
    EXPECT_EQ(log, std::vector<std::string>{"a:BAD"}) << "the listeners after it are not called";
    EXPECT_TRUE(bus.IsMidBroadcast());
    log.clear();
    // The next broadcast walks the old copy without the newcomer, and clears the flag; the one after
    // takes a fresh copy.
    auto& c = Make("c");
    bus.AddListener(c);
    bus.BroadcastEvent("NEXT");
    EXPECT_FALSE(bus.IsMidBroadcast());
    bus.BroadcastEvent("AFTER");
    EXPECT_EQ(log, (std::vector<std::string>{"a:NEXT", "b:NEXT", "a:AFTER", "b:AFTER", "c:AFTER"}));
}

TEST_F(GlobalEventQueueTest, NoListenersNoBroadcast) {
    bus.BroadcastEvent("E");
    EXPECT_FALSE(bus.IsMidBroadcast());
    EXPECT_EQ(bus.ListenerCount(), 0u);
}

}  // namespace
}  // namespace brim
