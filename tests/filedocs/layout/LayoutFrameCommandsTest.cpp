#include "filedocs/AviDoc.h"
#include "filedocs/LayoutFrameCommands.h"
#include "filedocs/ThumbnailDoc.h"
#include "outside/OutsideClasses.h"

#include "SampleRecordings.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// A four-pane layout of small movies.
struct MovieLayout {
    MovieLayout()
    {
        outside::RegisterOutsideClasses();
        for (int n = 0; n < 4; ++n) {
            const std::string path = (dir / ("m" + std::to_string(n) + ".avi")).string();
            sample::AviOptions options;
            options.width = 32;
            options.height = 16;
            options.frames = 4;
            EXPECT_TRUE(sample::WriteAvi(path, options));
            docs[static_cast<size_t>(n)] = std::make_unique<CAviDoc>();
            EXPECT_TRUE(docs[static_cast<size_t>(n)]->OnOpenDocument(path));
            layout.Panes()->SetPaneDoc(n, docs[static_cast<size_t>(n)].get());
        }
        layout.Panes()->SetLayoutCount(4);
        layout.UpdateLayoutBar();
        layout.SetSynchronising(false);
    }
    testing_support::TempDir dir;
    std::array<std::unique_ptr<CAviDoc>, 4> docs;
    std::unique_ptr<CThumbnailDoc> owned = std::make_unique<CThumbnailDoc>();
    CThumbnailDoc& layout = *owned;
};

TEST(LayoutFrameCommandsTest, RotatingTurnsEveryPaneAndTheMarkFollows)
{
    MovieLayout m;
    m.docs[1]->SetRotation(90);
    EXPECT_FALSE(AllPanesAtAngle(m.layout, 90));
    RotateAllPanes(m.layout, 90);
    EXPECT_TRUE(AllPanesAtAngle(m.layout, 90));
    EXPECT_FALSE(AllPanesAtAngle(m.layout, 0));
    for (const auto& doc : m.docs)
        EXPECT_EQ(doc->GetDisplayAngle(), 90);
}

TEST(LayoutFrameCommandsTest, MirroringFlipsEachPaneSoMixedStatesStayMixed)
{
    MovieLayout m;
    m.docs[2]->SetFlipTopBottom(1);
    FlipAllPanes(m.layout, true);
    EXPECT_EQ(m.docs[0]->GetFlipTopBottom(), 1);
    EXPECT_EQ(m.docs[2]->GetFlipTopBottom(), 0);
    EXPECT_FALSE(AllPanesFlipped(m.layout, true));
    m.docs[2]->SetFlipTopBottom(1);
    EXPECT_TRUE(AllPanesFlipped(m.layout, true));
    EXPECT_FALSE(AllPanesFlipped(m.layout, false));
}

TEST(LayoutFrameCommandsTest, TheTitleOptionTurnsTheTitleStripOff)
{
    MovieLayout m;
    m.layout.SetViewRect({0, 0, 400, 300});
    m.layout.DrawAllPanes();
    EXPECT_EQ(m.layout.GetImageLayout().showTitles, 1);
    ToggleLayoutTitles(m.layout);
    m.layout.DrawAllPanes();
    EXPECT_EQ(m.layout.GetImageLayout().showTitles, 0);
}

TEST(LayoutFrameCommandsTest, ExportNeedsSynchronisedPlay)
{
    MovieLayout m;
    EXPECT_TRUE(CanExportVideo(m.layout));
    m.layout.Panes()->SetIndependentPlay(true);
    EXPECT_FALSE(CanExportVideo(m.layout));
}

TEST(LayoutFrameCommandsTest, ThePlayersSeekMovesEveryPane)
{
    MovieLayout m;
    EXPECT_TRUE(SeekPanes(m.layout, BlockFrame(0, 2)));
    for (const auto& doc : m.docs)
        EXPECT_EQ(doc->GetCurFrame(), BlockFrame(0, 2));
}

} // namespace
