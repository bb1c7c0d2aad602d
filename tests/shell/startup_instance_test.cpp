/*
 * Checks that one start holds the instance, that each later start is refused and calls the first
 * one's handler, and that the claim ends with its guard.
 */
#include <gtest/gtest.h>

#include "platform/local_channel.h"
#include "platform/test_support.h"
#include "simulator/shell/single_instance.h"
#include "tests/platform/qt_app.h"

namespace {

class StartupInstance : public ::testing::Test {
protected:
    void SetUp() override { ensure_qt_app(); }
    platform::testing::ScopedSuiteFolders folders;  // the channel's name depends on it
};

TEST_F(StartupInstance, LaterStartsAskTheFirstToComeForward) {
    int first_forward = 0, later_forward = 0;
    shell::Channel_Instance_Guard first([&] { ++first_forward; });
    ASSERT_TRUE(first.claim());
    EXPECT_TRUE(platform::local_channel::is_running("Tesselt Strovan", "instance"));

    // Each later guard is destroyed before the next is made. The first one's count is 1 and then
    // 2, one call for each refused claim.
    for (int start = 1; start <= 2; ++start) {
        shell::Channel_Instance_Guard later([&] { ++later_forward; });
        EXPECT_FALSE(later.claim());
        EXPECT_EQ(first_forward, start);
    }
    EXPECT_EQ(later_forward, 0);
}

TEST_F(StartupInstance, TheNextStartRunsOnceTheFirstHasEnded) {
    {
        // Leaving this block destroys the guard, which gives up the claim.
        shell::Channel_Instance_Guard first(nullptr);
        ASSERT_TRUE(first.claim());
    }
    shell::Channel_Instance_Guard next(nullptr);
    EXPECT_TRUE(next.claim());
}

}  // namespace
