/*
 * Acquires and releases small test objects and checks their reuse, the counters kept per concrete
 * type, and when memory is really freed. The pool is static, so the fixture empties it around each
 * test and counts start from zero. Reuse is proved by comparing addresses, and freeing by a count
 * of live objects. What a test acquires it also gives back, because ClearAll frees released
 * objects only.
 */
#include "framework/core/ReferencePool.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/framework/PoolFixture.h"

namespace framework {
namespace {

// Moves only in Clod's constructor and destructor, so WetClod objects count too, and an object
// resting in the pool still counts as alive.
int liveClods = 0;

struct Clod : IReference {
    Clod() { ++liveClods; }
    ~Clod() override { --liveClods; }
    void Clear() override {
        weight = 0;
        ++clears;
    }
    int weight = 0;
    // Clear() does not reset this, so it tells how often the object was cleared over its whole
    // life.
    int clears = 0;
};

// Differs from Clod in type alone, which is enough to need a pool of its own.
struct WetClod : Clod {};

struct Glaze : IReference {
    void Clear() override {}
};

// Clear() releasing what the object holds reaches the pool from inside a release.
struct Kiln : IReference {
    void Clear() override {
        // Nulling the pointer afterwards matters: the Clod now belongs to the pool, and a reused
        // Kiln must not release it again.
        ReferencePool::Release(load);
        load = nullptr;
    }
    Clod* load = nullptr;
};

using ReferencePoolTest = testing::PoolFixture;

TEST_F(ReferencePoolTest, ReleasedObjectIsClearedAndHandedOutAgain) {
    Clod* first = ReferencePool::Acquire<Clod>();
    Clod* second = ReferencePool::Acquire<Clod>();
    EXPECT_NE(first, second);
    first->weight = 7;

    ReferencePool::Release(first);
    EXPECT_EQ(first->weight, 0);
    EXPECT_EQ(first->clears, 1);
    ReferencePoolInfo info = ReferencePool::GetInfo<Clod>();
    EXPECT_EQ(info.unusedCount, 1);
    EXPECT_EQ(info.usingCount, 1);

    Clod* again = ReferencePool::Acquire<Clod>();
    EXPECT_EQ(again, first);
    info = ReferencePool::GetInfo<Clod>();
    // Three acquires needed two creations, because the third was served by the object released in
    // between.
    EXPECT_EQ(info.acquireCount, 3);
    EXPECT_EQ(info.createCount, 2);
    EXPECT_EQ(info.releaseCount, 1);
    EXPECT_EQ(info.unusedCount, 0);
    EXPECT_EQ(info.usingCount, 2);
    EXPECT_NE(info.typeName.find("Clod"), std::string::npos);

    ReferencePool::Release(again);
    ReferencePool::Release(second);
}

TEST_F(ReferencePoolTest, PoolsAreKeptPerConcreteType) {
    WetClod* wet = ReferencePool::Acquire<WetClod>();
    // Released through the base pointer, so the pool has to go by the object's dynamic type. The
    // checks below expect it back under WetClod.
    ReferencePool::Release(static_cast<IReference*>(wet));
    ReferencePool::Release(ReferencePool::Acquire<Glaze>());

    Clod* plain = ReferencePool::Acquire<Clod>();
    EXPECT_NE(plain, wet);
    EXPECT_EQ(ReferencePool::GetInfo<WetClod>().unusedCount, 1);
    EXPECT_EQ(ReferencePool::Acquire<WetClod>(), wet);

    ReferencePool::Release(plain);
    ReferencePool::Release(wet);
}

TEST_F(ReferencePoolTest, SecondReleaseAndNullAreLoggedAndIgnored) {
    engine::LogCapture log;
    Clod* clod = ReferencePool::Acquire<Clod>();
    ReferencePool::Release(clod);
    ReferencePool::Release(clod);
    ReferencePool::Release(nullptr);

    EXPECT_TRUE(log.Contains("was released twice"));
    EXPECT_TRUE(log.Has("ReferencePool: cannot release a null reference."));
    // The second release is dropped before Clear() runs, so the count stays at one.
    EXPECT_EQ(clod->clears, 1);
    EXPECT_EQ(ReferencePool::GetInfo<Clod>().unusedCount, 1);
    // Kept once, so two acquires cannot share it.
    Clod* a = ReferencePool::Acquire<Clod>();
    Clod* b = ReferencePool::Acquire<Clod>();
    EXPECT_NE(a, b);
    ReferencePool::Release(a);
    ReferencePool::Release(b);
}

TEST_F(ReferencePoolTest, ClearAllFreesReleasedObjectsOnly) {
    const int before = liveClods;
    Clod* kept = ReferencePool::Acquire<Clod>();
    ReferencePool::Release(ReferencePool::Acquire<Clod>());
    ReferencePool::Release(ReferencePool::Acquire<WetClod>());
    // The three are kept, one pooled Clod and one pooled WetClod. ClearAll frees the two pooled
    // ones, which leaves before + 1.
    EXPECT_EQ(liveClods, before + 3);

    ReferencePool::ClearAll();
    EXPECT_EQ(liveClods, before + 1);
    EXPECT_EQ(ReferencePool::GetInfo<Clod>().acquireCount, 0);
    // Asking GetInfo for Clod just above must not bring back an entry for it.
    EXPECT_TRUE(ReferencePool::GetAllInfos().empty());

    // The acquirer still owns it and can give it back afterwards.
    ReferencePool::Release(kept);
    EXPECT_EQ(ReferencePool::GetInfo<Clod>().unusedCount, 1);
}

TEST_F(ReferencePoolTest, ClearMayReleaseHeldReferences) {
    Kiln* kiln = ReferencePool::Acquire<Kiln>();
    kiln->load = ReferencePool::Acquire<Clod>();
    ReferencePool::Release(kiln);

    // One Release call filled both pools, the inner release happening while the outer one was
    // still under way.
    EXPECT_EQ(ReferencePool::GetInfo<Kiln>().unusedCount, 1);
    EXPECT_EQ(ReferencePool::GetInfo<Clod>().unusedCount, 1);
}

}  // namespace
}  // namespace framework
