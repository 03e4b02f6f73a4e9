// The layout's picture lock is held while panes load and draw: no modal wait
// may run under it.

#include "filedocs/ThumbnailDoc.h"
#include "platform/win/HeldLocks.h"

#include <gtest/gtest.h>

namespace {

TEST(LayoutPictureLock, BarsModalWaitsWhileHeld)
{
    CThumbnailDoc layout;
    {
        auto lock = layout.LockPicture();
        auto again = layout.LockPicture();
        EXPECT_EQ(win::WaitBarringLocksHeldByThisThread(), 2);
    }
    EXPECT_EQ(win::WaitBarringLocksHeldByThisThread(), 0);
}

} // namespace
