// The layout's picture lock is held while panes load and draw: no modal wait
// or message box may run under it, so it counts as a document lock.

#include "filedocs/ThumbnailDoc.h"
#include "platform/win/HeldLocks.h"

#include <gtest/gtest.h>

namespace {

TEST(LayoutPictureLock, CountsAsADocumentLockWhileHeld)
{
    CThumbnailDoc layout;
    {
        auto lock = layout.LockPicture();
        auto again = layout.LockPicture();
        EXPECT_EQ(win::LocksHeldByThisThread(), 2);
    }
    EXPECT_EQ(win::LocksHeldByThisThread(), 0);
}

} // namespace
