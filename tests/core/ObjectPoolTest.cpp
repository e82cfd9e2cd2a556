#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/pools/ObjectPool.h"

namespace brim::test {
namespace {

struct Member : Poolable {
    std::string name;
    int payload = 0;
    void DeactivateForPool() override {
        Poolable::DeactivateForPool();
        payload = 0;
    }
};

// Active only while it holds a payload, like a skill result without its skill.
struct Picky : IPoolable {
    int payload = 0;
    bool IsActiveInPool() const override { return payload != 0; }
    void InitForPool() override { payload = 0; }
    void ActivateForPool() override {}
    void DeactivateForPool() override { payload = 0; }
};

std::string NameOf(const PoolRef<Member>& inRef) { return inRef->name; }

ObjectPool<Member>::Maker Named() {
    return [](const std::string& inName) {
        auto member = std::make_shared<Member>();
        member->name = inName;
        return member;
    };
}

TEST(ObjectPool, HandsOutTheLowestFreeMemberAndThrowsWhenExhausted) {
    ObjectPool<Member> pool(false);
    pool.CreatePool(20);
    ObjectPoolRecycler recycler;
    std::vector<PoolRef<Member>> out;
    for (int i = 0; i < 20; ++i) out.push_back(pool.GetNext());
    try {
        pool.GetNext();
        ADD_FAILURE() << "a 21st member";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Pool has no inactive members to distribute");
    }
    Member* third = out[3].Get();
    Member* seventh = out[7].Get();
    recycler.Recycle(*out[7]);
    recycler.Recycle(*out[3]);
    EXPECT_EQ(pool.GetNext().Get(), third);
    EXPECT_EQ(pool.GetNext().Get(), seventh);
    EXPECT_EQ(pool.ActiveCount(), 20u);
}

TEST(ObjectPool, RecyclingTwiceIsAnError) {
    ObjectPool<Member> pool(false);
    pool.CreatePool(2);
    ObjectPoolRecycler recycler;
    auto member = pool.GetNext();
    Member& raw = *member;
    recycler.Recycle(raw);
    try {
        recycler.Recycle(raw);
        ADD_FAILURE() << "recycled twice";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "tried to recycle an object that was already deactivated");
    }
    EXPECT_FALSE(raw.IsActiveInPool());
}

TEST(ObjectPool, AReferenceLastsOneGeneration) {
    ObjectPool<Member> pool(false);
    pool.CreatePool(1);
    ObjectPoolRecycler recycler;
    auto first = pool.GetNext();
    first->payload = 7;
    recycler.Recycle(*first);
    EXPECT_FALSE(first) << "returned: the old holder must not reach it";
    auto second = pool.GetNext();
    ASSERT_TRUE(second);
    EXPECT_FALSE(first) << "handed out again: still not the old holder's";
    EXPECT_THROW(*first, std::logic_error);
    pool.DeactivateAll();
    EXPECT_FALSE(second);
}

TEST(ObjectPool, AGrowingPoolMakesSingleUseMembers) {
    ObjectPool<Member> pool(true);
    pool.CreateComponentPool(3, "SpriteFX", Named());
    EXPECT_EQ(pool.GetPool()[0]->name, "pooled_SpriteFX_0");
    EXPECT_EQ(pool.GetPool()[2]->name, "pooled_SpriteFX_2");
    ObjectPoolRecycler recycler;
    std::vector<PoolRef<Member>> out;
    for (int i = 0; i < 3; ++i) out.push_back(pool.GetNext());
    auto extra0 = pool.GetNext();
    auto extra1 = pool.GetNext();
    EXPECT_EQ(NameOf(extra0), "pooled_SpriteFX_overflow_0");
    EXPECT_EQ(NameOf(extra1), "pooled_SpriteFX_overflow_1");

    // A grown member that comes back is not handed out again: the next request grows the pool anew.
    Member* spent = extra0.Get();
    recycler.Recycle(*extra0);
    auto extra2 = pool.GetNext();
    EXPECT_NE(extra2.Get(), spent);
    EXPECT_EQ(NameOf(extra2), "pooled_SpriteFX_overflow_2");
    EXPECT_EQ(pool.GetOverflow().size(), 3u);
    // A fixed member freed meanwhile is handed out first.
    recycler.Recycle(*out[1]);
    EXPECT_EQ(NameOf(pool.GetNext()), "pooled_SpriteFX_1");

    // Deactivating all leaves the grown members to their owner.
    pool.DeactivateAll();
    EXPECT_FALSE(out[0]);
    EXPECT_TRUE(extra1);
    EXPECT_EQ(pool.ActiveCount(), 2u);

    // Letting go of idle grown members: references to them read empty, and once all are gone the next
    // grown member counts from 0 again.
    recycler.Recycle(*extra1);
    PoolRef<Member> stale = extra1;
    EXPECT_EQ(pool.ReleaseIdleOverflow(), 2u);
    EXPECT_FALSE(stale);
    recycler.Recycle(*extra2);
    EXPECT_EQ(pool.ReleaseIdleOverflow(), 1u);
    EXPECT_EQ(NameOf(pool.GetNext()), "pooled_SpriteFX_0");
    for (int i = 0; i < 2; ++i) pool.GetNext();
    EXPECT_EQ(NameOf(pool.GetNext()), "pooled_SpriteFX_overflow_0");
}

// A pool that keeps its grown members hands them out again once they are back, after its fixed array;
// past the kept number they serve once, and a let-go of the idle ones spares the kept.
TEST(ObjectPool, KeptGrownMembersComeBackAndServeAgain) {
    ObjectPool<Member> pool(true);
    pool.CreateComponentPool(2, "SpriteFX", Named());
    pool.KeepGrownMembers(2);
    ObjectPoolRecycler recycler;
    std::vector<PoolRef<Member>> fixed = {pool.GetNext(), pool.GetNext()};
    std::vector<PoolRef<Member>> grown = {pool.GetNext(), pool.GetNext(), pool.GetNext()};
    std::vector<Member*> made;
    for (const auto& each : grown) made.push_back(each.Get());

    recycler.Recycle(*grown[0]);
    recycler.Recycle(*grown[2]);
    recycler.Recycle(*fixed[1]);
    EXPECT_EQ(NameOf(pool.GetNext()), "pooled_SpriteFX_1") << "the fixed array first";
    auto again = pool.GetNext();
    EXPECT_EQ(again.Get(), made[0]) << "a kept grown member comes back";
    EXPECT_FALSE(grown[0]) << "in a new generation";
    EXPECT_EQ(NameOf(pool.GetNext()), "pooled_SpriteFX_overflow_3") << "the third grown one served once";
    EXPECT_EQ(pool.GetOverflow().size(), 4u);

    recycler.Recycle(*again);
    recycler.Recycle(*grown[1]);
    EXPECT_EQ(pool.ReleaseIdleOverflow(), 1u) << "only the idle one past the kept two";
    EXPECT_EQ(pool.GetOverflow().size(), 3u);
    EXPECT_EQ(pool.GetOverflow()[0].get(), made[0]);
    EXPECT_EQ(pool.GetOverflow()[1].get(), made[1]);
    std::vector<Member*> reused = {pool.GetNext().Get(), pool.GetNext().Get()};
    std::sort(reused.begin(), reused.end());
    std::vector<Member*> kept = {made[0], made[1]};
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(reused, kept);
}

// A member destroyed along with the holder it was lent to leaves the pool; a pool that may not grow makes
// another in its place when it runs short, so it is never smaller, nor larger, than it was made.
TEST(ObjectPool, AFixedPoolMakesALostMemberAnew) {
    ObjectPool<Member> pool(false);
    pool.CreateComponentPool(2, "UIIconLoot", Named());
    auto lost = pool.GetNext();
    auto kept = pool.GetNext();
    EXPECT_TRUE(pool.Forget(lost.Get()));
    EXPECT_FALSE(pool.Forget(lost.Get()));
    auto anew = pool.GetNext();
    EXPECT_EQ(NameOf(anew), "pooled_UIIconLoot_2");
    EXPECT_EQ(pool.GetPool().size(), 2u);
    EXPECT_THROW(pool.GetNext(), std::logic_error);
}

TEST(ObjectPool, AMemberThatStaysInactiveIsHandedOutAgain) {
    ObjectPool<Picky> pool(false);
    pool.CreatePool(2);
    Picky* first = pool.GetNext().Get();
    auto second = pool.GetNext();
    EXPECT_EQ(second.Get(), first);
    second->payload = 1;
    EXPECT_NE(pool.GetNext().Get(), first);
}

TEST(ObjectPool, MembersFromATemplateCarryItsContent) {
    ObjectPool<Member> pool(false);
    pool.CreateComponentPool(2, "CustomHumanSprite", [](const std::string& inName) {
        auto clone = std::make_shared<Member>();
        clone->payload = 99;  // what the template holds
        clone->name = inName;
        return clone;
    });
    auto member = pool.GetNext();
    EXPECT_EQ(member->payload, 99);
    EXPECT_EQ(member->name, "pooled_CustomHumanSprite_0");
    EXPECT_THROW(pool.CreatePool(1), std::logic_error) << "a pool is filled once";
}

}  // namespace
}  // namespace brim::test
