#include "docview/ZoomViewSettings.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>


namespace {

TEST(ZoomViewSettings, ReadsTheZoomSectionWithDefaults)
{
    testing_support::TempDir dir;
    const std::string path = (dir / "VARIR.ini").string();
    EXPECT_EQ(LoadZoomViewSettings(path), ZoomViewSettings{});
    dir.write("VARIR.ini", "[ZOOM]\nRECTMODE_X=3\nINTERVAL=0\n");
    EXPECT_EQ(LoadZoomViewSettings(path), (ZoomViewSettings{.rectModeX = 3, .rectModeY = 8, .interval = 0}));
}

} // namespace
