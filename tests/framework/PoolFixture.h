#pragma once
#include <gtest/gtest.h>

#include "framework/core/ReferencePool.h"

namespace framework::testing {

// Starts and ends every test with an empty reference pool, so counters belong to the test.
class PoolFixture : public ::testing::Test {
protected:
    void SetUp() override { ReferencePool::ClearAll(); }
    void TearDown() override { ReferencePool::ClearAll(); }
};

}  // namespace framework::testing
