// A wave window's popup is the stored-file one: a wave file is a stored
// file, so a right click offers "Close" and the file's other items, not the
// recorded-data menu.

#include "docview/DocTestPorts.h"
#include "wave/MWaveDoc.h"

#include <gtest/gtest.h>

namespace {

TEST(WaveDocMenu, TheWaveDocumentShowsTheStoredFilePopup)
{
    CMWaveDoc doc;
    FakeMainFrame frame;
    doc.SetMainFramePorts(frame.Ports());
    doc.ShowContextMenu({10, 20, 110, 40});
    EXPECT_EQ(frame.log, (std::vector<std::string>{"Track 10 40"}));
    const PopupMenu& shown = frame.trackedMenu;
    const PopupMenu stored = LoadDocContextMenu(kMenuStoredFile);
    ASSERT_EQ(shown.size(), stored.size());
    ASSERT_FALSE(shown.empty());
    for (size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i].id, stored[i].id) << i;
    EXPECT_EQ(shown[0].text, "&Close");
}

} // namespace
