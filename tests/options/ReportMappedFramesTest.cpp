// A report over recordings whose frames are stored as the panes show them:
// each page reads its panes' frames straight from the mapped files, the
// panes' documents read nothing, and the pages are those the panes'
// pictures make.

#include "BuiltPagesmith.h"
#include "SampleRecordings.h"

#include "filedocs/AviDoc.h"
#include "filedocs/ThumbnailDoc.h"
#include "formats/Bitmap.h"
#include "options/ReportExportRun.h"
#include "options/ThumbnailReportSource.h"
#include "outside/OutsideClasses.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

std::atomic<int> rowsWritten{0};

int32_t CountedRows(PGS_HANDLE page, int32_t cell, const std::shared_ptr<const FrameRows>* rows)
{
    ++rowsWritten;
    return BuiltPagesmith().LayoutWriteSharedRows(page, cell, rows);
}

// Every file of a folder, by name.
std::map<std::string, std::string> Files(const std::filesystem::path& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files[entry.path().filename().string()] = testing_support::TempDir::read(entry.path());
    return files;
}

struct MappedCase {
    const char* what;
    std::vector<bool> motionJpeg; // a pane's recording, one a pane
    bool flipFirst;               // the first pane shown upside down
    bool byRows;
};

TEST(ReportMappedFrames, PagesOfStoredFramesAreThePagesOfThePanesPictures)
{
    outside::RegisterOutsideClasses();
    const MappedCase cases[] = {
        {"four stored recordings", {false, false, false, false}, false, true},
        {"two stored recordings", {false, false}, false, true},
        {"one pane of Motion-JPEG frames", {false, true}, false, false},
        {"one pane shown upside down", {false, false}, true, false},
    };
    for (const MappedCase& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempDir dir;
        std::vector<std::unique_ptr<CAviDoc>> docs;
        CThumbnailDoc layout;
        for (size_t n = 0; n < c.motionJpeg.size(); ++n) {
            sample::AviOptions options;
            options.width = 61;
            options.height = 23;
            options.frames = 6;
            options.rate = 100;
            options.motionJpeg = c.motionJpeg[n];
            const std::string path = (dir / ("pane" + std::to_string(n) + ".avi")).string();
            ASSERT_TRUE(sample::WriteAvi(path, options));
            docs.push_back(std::make_unique<CAviDoc>());
            ASSERT_TRUE(docs.back()->OnOpenDocument(path));
            layout.Panes()->SetPaneDoc(int(n), docs.back().get());
        }
        if (c.flipFirst)
            docs[0]->SetFlipTopBottom(1);
        layout.Panes()->SetLayoutCount(int(docs.size()));
        layout.SetViewRect({0, 0, 400, 300});
        layout.UpdateLayoutBar();
        layout.SetSynchronising(false);
        layout.SetCurFrame(BlockFrame(0, 2));

        ReportRunInput input;
        input.exportSettings.ExportFormat = 0;
        input.entries = {{0, 3}, {0, 1}, {0, 4}, {0, 5}, {0, 0}};
        input.imageWriters = 2;
        const auto run = [&](const PagesmithApi& api, const std::string& folder) {
            input.outputPath = (dir / folder).string();
            std::filesystem::create_directories(input.outputPath);
            ThumbnailReportSource source(layout);
            const ReportRunResult result = ReportExportRun(api, source, input).Run();
            EXPECT_EQ(result.outcome, ReportRunResult::Outcome::Written);
            EXPECT_EQ(result.pagesFailed, 0);
        };
        std::vector<std::shared_ptr<const Bitmap>> shownBefore;
        for (const auto& doc : docs)
            shownBefore.push_back(doc->GetBitmap());
        const std::shared_ptr<const Bitmap> layoutBefore = layout.GetBitmap();
        PagesmithApi counted = BuiltPagesmith();
        counted.LayoutWriteSharedRows = CountedRows;
        rowsWritten = 0;
        run(counted, "mapped");
        EXPECT_EQ(rowsWritten.load(), c.byRows ? int(input.entries.size() * docs.size()) : 0);
        // Back where it was, the layout shows what it showed: pages of rows
        // left its panes alone, so nothing was read or drawn to go back;
        // pages of the panes' pictures moved them, and they are drawn again.
        EXPECT_EQ(layout.GetCurFrame(), BlockFrame(0, 2));
        EXPECT_EQ(layout.GetBitmap() == layoutBefore, c.byRows);
        for (size_t n = 0; n < docs.size(); ++n) {
            EXPECT_EQ(docs[n]->GetCurFrame().frame, 2) << "pane " << n;
            EXPECT_EQ(docs[n]->GetBitmap() == shownBefore[n], c.byRows) << "pane " << n;
        }
        // A library that takes pictures only gets them made of the rows.
        PagesmithApi pictures = BuiltPagesmith();
        pictures.LayoutWriteSharedRows = nullptr;
        run(pictures, "pictures");
        const auto mapped = Files(dir / "mapped");
        EXPECT_EQ(mapped.size(), input.entries.size());
        EXPECT_TRUE(mapped == Files(dir / "pictures")) << "the pages differ";
        // Each page as the panes' documents show the frame, composed alone.
        const PagesmithApi api = BuiltPagesmith();
        const PGS_HANDLE setting = api.SettingCreate();
        FillReportSetting(api, setting, input, int(docs.size()));
        std::vector<std::string> titles;
        for (size_t n = 0; n < docs.size(); ++n)
            titles.push_back("pane" + std::to_string(n));
        for (const ReportFrameEntry& entry : input.entries) {
            const auto frame = static_cast<int32_t>(entry.value);
            SCOPED_TRACE(frame);
            const PGS_HANDLE page = api.LayoutCreate(setting);
            for (size_t n = 0; n < docs.size(); ++n) {
                docs[n]->SetCurFrame(BlockFrame(0, frame));
                const Bitmap picture = *docs[n]->GetBitmap();
                ASSERT_EQ(api.LayoutWriteImage(page, int32_t(n), &picture), PGS_S_OK);
                api.LayoutWriteTitleA(page, int32_t(n), titles[n].c_str());
            }
            const std::string name = MakeImageFileName(0, 0, layout.GetRecordRate(), BlockFrame(0, frame), titles);
            ASSERT_EQ(api.LayoutSaveFileA(page, (dir / name).string().c_str()), PGS_S_OK);
            api.CloseLayout(page);
            EXPECT_TRUE(mapped.count(name) == 1 && mapped.at(name) == testing_support::TempDir::read(dir / name))
                << name << " is not the page of the panes' pictures";
        }
        api.SettingDelete(setting);
        for (const auto& doc : docs)
            doc->SetCurFrame(BlockFrame(0, 2));
        // The layout is back where it was, its panes with it.
        EXPECT_EQ(layout.GetCurFrame(), BlockFrame(0, 2));
        for (const auto& doc : docs)
            EXPECT_EQ(doc->GetCurFrame().frame, 2);
    }
}

} // namespace
