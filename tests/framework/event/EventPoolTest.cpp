/*
 * Sends pooled event arguments through an EventPool and checks delivery order, changes to handlers
 * during delivery, and the release of the arguments. Fire holds an event until Update, while
 * FireNow delivers it at once; either way the event pool takes over the arguments and releases
 * them afterwards. Handlers write into one shared list, which the tests compare as a whole.
 * ReferencePool counters and addresses show when the arguments were given back.
 */
#include "framework/event/EventPool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/core/ReferencePool.h"
#include "tests/framework/PoolFixture.h"

namespace framework {
namespace {

constexpr int kClayPressed = 101;
constexpr int kKilnLit = 102;

// Each id makes a type of its own, and so a separate reference pool with separate counters.
// Clear() zeroes the value, which is how a test can see that a release took place.
template <int kId>
struct TestEventArgs : GameEventArgs {
    int Id() const override { return kId; }
    void Clear() override { value = 0; }
    int value = 0;
};
using ClayPressed = TestEventArgs<kClayPressed>;
using KilnLit = TestEventArgs<kKilnLit>;

// The caller holds the arguments until it passes them to Fire or FireNow, and must not release
// them after that.
template <class TArgs>
TArgs* Make(int value) {
    auto* args = ReferencePool::Acquire<TArgs>();
    args->value = value;
    return args;
}

// The id decides the cast, and nothing checks it at run time. Any id other than kClayPressed is
// treated as KilnLit, so a further event type needs its own branch here.
int ValueOf(GameEventArgs& e) {
    return e.Id() == kClayPressed ? static_cast<ClayPressed&>(e).value : static_cast<KilnLit&>(e).value;
}

class EventPoolTest : public testing::PoolFixture {
protected:
    // Each handler notes "<name>:<value>".
    EventToken Note(int id, std::string name) {
        // The name is captured by copy because the handler outlives this call.
        return pool.Subscribe(
            id, [this, name](void*, GameEventArgs& e) { seen.push_back(name + ":" + std::to_string(ValueOf(e))); });
    }

    EventPool pool;
    std::vector<std::string> seen;
};

TEST_F(EventPoolTest, QueuedEventsWaitForUpdateAndArriveInFiringOrder) {
    Note(kClayPressed, "clay");
    Note(kKilnLit, "kiln");
    Note(kClayPressed, "clay2");
    pool.Fire(this, Make<ClayPressed>(1));
    pool.Fire(this, Make<KilnLit>(2));
    pool.Fire(this, Make<ClayPressed>(3));
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(pool.QueuedCount(), 3);

    pool.Update();
    // Delivery goes event by event and, within an event, in subscription order. That is why clay2
    // receives 1 before kiln receives 2.
    EXPECT_EQ(seen, (std::vector<std::string>{"clay:1", "clay2:1", "kiln:2", "clay:3", "clay2:3"}));
    EXPECT_EQ(pool.QueuedCount(), 0);
}

TEST_F(EventPoolTest, EventFiredByAHandlerIsServedAtTheFollowingUpdate) {
    pool.Subscribe(kClayPressed, [&](void*, GameEventArgs& e) {
        int value = static_cast<ClayPressed&>(e).value;
        seen.push_back(std::to_string(value));
        // Fires while Update is serving the queue. An Update that ran until the queue was empty
        // would deliver 1, 2 and 3 in a single call.
        if (value < 3) pool.Fire(nullptr, Make<ClayPressed>(value + 1));
    });
    pool.Fire(nullptr, Make<ClayPressed>(1));

    pool.Update();
    EXPECT_EQ(seen, std::vector<std::string>{"1"});
    EXPECT_EQ(pool.QueuedCount(), 1);
    pool.Update();
    pool.Update();
    // Finds an empty queue, since the handler fires nothing more once the value is 3.
    pool.Update();
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(EventPoolTest, ArgsAreReleasedAfterTheLastHandler) {
    ClayPressed* args = Make<ClayPressed>(5);
    int seenBySecond = -1;
    void* sender = nullptr;
    pool.Subscribe(kClayPressed, [](void*, GameEventArgs&) {});
    pool.Subscribe(kClayPressed, [&](void* s, GameEventArgs& e) {
        seenBySecond = static_cast<ClayPressed&>(e).value;
        sender = s;
    });
    pool.Fire(this, args);
    pool.Update();

    EXPECT_EQ(seenBySecond, 5);
    EXPECT_EQ(sender, this);
    // Reading through the pointer still works because a released object stays alive in the
    // reference pool until ClearAll.
    EXPECT_EQ(args->value, 0);  // cleared by the pool
    EXPECT_EQ(ReferencePool::GetInfo<ClayPressed>().releaseCount, 1);
    // The same address proves the arguments went back. They are now in use again, so the test
    // releases them itself.
    EXPECT_EQ(ReferencePool::Acquire<ClayPressed>(), args);
    ReferencePool::Release(args);
}

TEST_F(EventPoolTest, HandlersChangedDuringDeliveryTakeEffectForTheNextEvent) {
    EventToken second = 0;
    EventToken added = 0;
    pool.Subscribe(kClayPressed, [&](void*, GameEventArgs& e) {
        seen.push_back("first:" + std::to_string(ValueOf(e)));
        // Zero means there is nothing left to swap, so the change happens once, during the first
        // event.
        if (second != 0) {
            pool.Unsubscribe(second);
            second = 0;
            added = Note(kClayPressed, "added");
        }
    });
    second = Note(kClayPressed, "second");
    EventToken self = 0;
    // Captured by reference because the token is known only once Subscribe has returned; a copy
    // would still hold 0.
    self = pool.Subscribe(kClayPressed, [&](void*, GameEventArgs&) {
        seen.push_back("once");
        pool.Unsubscribe(self);  // removes the handler that is running
    });

    pool.FireNow(nullptr, Make<ClayPressed>(1));
    pool.FireNow(nullptr, Make<ClayPressed>(2));
    // During event 1 the first handler removes "second" before its turn, so it is skipped, and
    // "added" has to wait. Event 2 reaches the first handler and "added", the two that remain.
    EXPECT_EQ(seen, (std::vector<std::string>{"first:1", "once", "first:2", "added:2"}));
    EXPECT_TRUE(pool.IsSubscribed(added));
    EXPECT_EQ(pool.HandlerCount(kClayPressed), 2);
}

TEST_F(EventPoolTest, UnsubscribeChecksTheEventId) {
    engine::LogCapture log;
    EventToken token = Note(kClayPressed, "clay");
    // The id acts as a cross-check on the token: a mismatch logs an error and leaves the
    // subscription in place.
    EXPECT_FALSE(pool.Unsubscribe(kKilnLit, token));
    EXPECT_TRUE(log.HasLevel(engine::LogLevel::Error));
    EXPECT_TRUE(pool.IsSubscribed(token));
    EXPECT_TRUE(pool.Unsubscribe(kClayPressed, token));
    EXPECT_FALSE(pool.Unsubscribe(token));
    EXPECT_EQ(pool.HandlerCount(kClayPressed), 0);
}

TEST_F(EventPoolTest, UnhandledEventsGoToTheDefaultHandlerOrAreReleasedQuietly) {
    engine::LogCapture log;
    pool.Fire(nullptr, Make<KilnLit>(1));
    pool.Update();
    EXPECT_TRUE(log.Records().empty());
    // Arguments that nobody handles must still be released, or they would count as in use from
    // then on.
    EXPECT_EQ(ReferencePool::GetInfo<KilnLit>().releaseCount, 1);

    Note(kClayPressed, "clay");
    pool.SetDefaultHandler([&](void*, GameEventArgs& e) { seen.push_back("default:" + std::to_string(ValueOf(e))); });
    pool.Fire(nullptr, Make<KilnLit>(2));
    pool.Fire(nullptr, Make<ClayPressed>(3));
    pool.Update();
    // The default handler receives the event that has no handler of its own and is passed over for
    // the other.
    EXPECT_EQ(seen, (std::vector<std::string>{"default:2", "clay:3"}));
}

TEST_F(EventPoolTest, FireNowDeliversAtOnceAheadOfTheQueue) {
    Note(kClayPressed, "clay");
    pool.Fire(nullptr, Make<ClayPressed>(1));
    pool.FireNow(nullptr, Make<ClayPressed>(2));
    EXPECT_EQ(seen, std::vector<std::string>{"clay:2"});
    // One release so far: the queued event still holds its arguments until Update.
    EXPECT_EQ(ReferencePool::GetInfo<ClayPressed>().releaseCount, 1);
    pool.Update();
    EXPECT_EQ(seen, (std::vector<std::string>{"clay:2", "clay:1"}));
}

TEST_F(EventPoolTest, ShutdownReleasesQueuedEventsUndelivered) {
    Note(kClayPressed, "clay");
    pool.Fire(nullptr, Make<ClayPressed>(1));
    pool.Fire(nullptr, Make<KilnLit>(2));
    pool.Shutdown();
    // An Update after Shutdown would deliver anything left in the queue, so the empty list shows
    // that it was dropped.
    pool.Update();

    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(ReferencePool::GetInfo<ClayPressed>().unusedCount, 1);
    EXPECT_EQ(ReferencePool::GetInfo<KilnLit>().unusedCount, 1);
    EXPECT_EQ(pool.HandlerCount(kClayPressed), 0);
}

}  // namespace
}  // namespace framework
