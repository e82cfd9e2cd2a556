#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/events/GlobalEventQueue.h"
#include "core/ids/GlobalEvent.h"

namespace brim::test {
namespace {

// Only the list's names reach the bus: a text, spelt right or not, is no event to broadcast, to compare a
// heard event with, or to make one of. These hold at compile time; a change that let text through fails here.
template <typename Bus>
concept BroadcastsText = requires(Bus& inBus) {
    inBus.BroadcastEvent("TOWN_REQUEST");
};
template <typename Name>
concept ComparesWithText = requires(Name inName) {
    inName == "TOWN_REQUEST";
};
template <typename Name>
concept ComparesWithName = requires(Name inName) {
    inName == GlobalEvent::TOWN_REQUEST;
};
static_assert(!BroadcastsText<GlobalEventQueue>);
static_assert(!ComparesWithText<GlobalEventName>);
static_assert(ComparesWithName<GlobalEventName>);
static_assert(!std::is_constructible_v<GlobalEventName, const char*>);
static_assert(!std::is_constructible_v<GlobalEventName, std::string_view>);
static_assert(GlobalEvent::TOWN_REQUEST.text() == "TOWN_REQUEST" &&
              GlobalEvent::TOWN_REQUEST != GlobalEvent::MENU_PRESENTED);

// A listener that writes "<name>:<event>" into a shared log and may react.
class Recorder : public IGlobalEventListener {
public:
    Recorder(std::string inName, std::vector<std::string>& inLog) : name(std::move(inName)), log(inLog) {}
    void ReceiveGlobalEvent(GlobalEventName inEvent, GameObject*, std::span<const std::string> inParams) override {
        std::string line = name + ":" + std::string(inEvent);
        for (const auto& param : inParams) line += "/" + param;
        log.push_back(line);
        if (react) react(inEvent);
    }
    std::string name;
    std::vector<std::string>& log;
    std::function<void(GlobalEventName)> react;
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
    first.react = [&](GlobalEventName) {
        bus.AddListener(late);
        bus.RemoveListener(second);
        first.react = nullptr;
    };
    bus.BroadcastEvent(GlobalEvent::GOLD_EARNED);
    EXPECT_EQ(log, (std::vector<std::string>{"first:GOLD_EARNED", "second:GOLD_EARNED"}));
    log.clear();
    bus.BroadcastEvent(GlobalEvent::GOLD_SPENT);
    EXPECT_EQ(log, (std::vector<std::string>{"first:GOLD_SPENT", "late:GOLD_SPENT"}));
}

TEST_F(GlobalEventQueueTest, NestedBroadcastsFinishBeforeTheOuterMovesOn) {
    auto& a = Make("a");
    auto& b = Make("b");
    auto& c = Make("c");
    for (auto* r : {&a, &b, &c}) bus.AddListener(*r);
    b.react = [&](GlobalEventName inEvent) {
        if (inEvent != GlobalEvent::TOWN_REQUEST) return;
        bus.BroadcastEvent(GlobalEvent::MENU_PRESENTED);
        bus.BroadcastEvent(GlobalEvent::MENU_WITHDRAWN);
    };
    bus.BroadcastEvent(GlobalEvent::TOWN_REQUEST);
    EXPECT_EQ(log, (std::vector<std::string>{"a:TOWN_REQUEST", "b:TOWN_REQUEST", "a:MENU_PRESENTED", "b:MENU_PRESENTED",
                                             "c:MENU_PRESENTED", "a:MENU_WITHDRAWN", "b:MENU_WITHDRAWN",
                                             "c:MENU_WITHDRAWN", "c:TOWN_REQUEST"}));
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
    b.react = [&](GlobalEventName inEvent) {
        if (inEvent != GlobalEvent::TOWN_REQUEST) return;
        bus.AddListener(d);
        bus.RemoveListener(c);
        bus.BroadcastEvent(
            GlobalEvent::MENU_PRESENTED);  // walks a, b, c: the newcomer is not called, the removed one is
        bus.BroadcastEvent(GlobalEvent::MENU_WITHDRAWN);  // the flag is clear: a fresh copy of a, b, d
    };
    bus.BroadcastEvent(GlobalEvent::TOWN_REQUEST);
    EXPECT_EQ(log, (std::vector<std::string>{"a:TOWN_REQUEST", "b:TOWN_REQUEST", "a:MENU_PRESENTED", "b:MENU_PRESENTED",
                                             "c:MENU_PRESENTED", "a:MENU_WITHDRAWN", "b:MENU_WITHDRAWN",
                                             "d:MENU_WITHDRAWN", "d:TOWN_REQUEST"}));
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
    a.react = [&](GlobalEventName) { doomed.reset(); };
    bus.BroadcastEvent(GlobalEvent::CHEST_OPENED);
    EXPECT_EQ(log, (std::vector<std::string>{"a:CHEST_OPENED", "c:CHEST_OPENED"}));
    EXPECT_EQ(bus.ListenerCount(), 2u);
}

TEST_F(GlobalEventQueueTest, AThrowingListenerEndsItsBroadcastAndLeavesTheFlagSet) {
    auto& a = Make("a");
    auto& b = Make("b");
    bus.AddListener(a);
    bus.AddListener(b);
    a.react = [&](GlobalEventName inEvent) {
        if (inEvent == GlobalEvent::QUEST_FAILED) throw std::runtime_error("listener failed");
    };
    EXPECT_THROW(bus.BroadcastEvent(GlobalEvent::QUEST_FAILED), std::runtime_error);
    EXPECT_EQ(log, std::vector<std::string>{"a:QUEST_FAILED"}) << "the listeners after it are not called";
    EXPECT_TRUE(bus.IsMidBroadcast());
    log.clear();
    // The next broadcast walks the old copy without the newcomer, and clears the flag; the one after
    // takes a fresh copy.
    auto& c = Make("c");
    bus.AddListener(c);
    bus.BroadcastEvent(GlobalEvent::MAIL_READ);
    EXPECT_FALSE(bus.IsMidBroadcast());
    bus.BroadcastEvent(GlobalEvent::MAIL_DELETED);
    EXPECT_EQ(log, (std::vector<std::string>{"a:MAIL_READ", "b:MAIL_READ", "a:MAIL_DELETED", "b:MAIL_DELETED",
                                             "c:MAIL_DELETED"}));
}

TEST_F(GlobalEventQueueTest, NoListenersNoBroadcast) {
    bus.BroadcastEvent(GlobalEvent::CHEST_OPENED);
    EXPECT_FALSE(bus.IsMidBroadcast());
    EXPECT_EQ(bus.ListenerCount(), 0u);
}

}  // namespace
}  // namespace brim::test
