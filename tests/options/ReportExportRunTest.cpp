#include "BuiltPagesmith.h"
#include "formats/Bitmap.h"
#include "libs/report/OoxmlPackage.h"
#include "options/ReportExportRun.h"
#include "platform/win/StagedFile.h"
#include "support/CloseFailures.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

using testing_support::TempDir;
namespace fs = std::filesystem;

// A layout of small panes at 100 frames per second, frames 0 to 199; each
// pane's picture is a flat colour that names its pane.
class FakeLayout : public ReportLayoutSource {
public:
    explicit FakeLayout(int panes = 2) : panes_(panes) {}
    int PaneCount() const override { return panes_; }
    int32_t Rate() const override { return 100; }
    BlockFrame CurrentPosition() const override { return position; }
    // Block 0 holds frames 0 to 199, block 1 frames -20 to 19; no other block.
    int32_t FirstFrame(int16_t block) const override { return block == 0 ? 0 : block == 1 ? -20 : 0; }
    int32_t LastFrame(int16_t block) const override { return block == 0 ? 199 : block == 1 ? 19 : -1; }
    double FrameToTime(int32_t frame) const override { return frame / 100.0; }
    int32_t TimeToFrame(double seconds) const override { return int32_t(seconds * 100 + 0.5); }
    bool MoveTo(const BlockFrame& p, double) override
    {
        position = p;
        moves.push_back(p.frame);
        blocks.push_back(p.block);
        if (onMove)
            onMove(int(moves.size()));
        return true;
    }
    void ExpectMoves(const std::vector<std::pair<BlockFrame, double>>& next) override { told.push_back(next); }
    bool HasPane(int pane) const override { return pane < panes_; }
    std::shared_ptr<const Bitmap> PaneImage(int pane) const override
    {
        if (missingImage && missingImage(pane, position.frame))
            return nullptr;
        auto image = std::make_shared<Bitmap>(32, 24, 24);
        const uint8_t level = frameLevel ? frameLevel(pane, position.frame) : uint8_t(60 * pane + 40);
        std::fill(image->bits(), image->bits() + image->stride() * 24, level);
        return image;
    }
    std::string PaneTitle(int pane) const override { return pane == 0 ? "A" : "B"; }

    BlockFrame position{0, 7};
    std::vector<int32_t> moves;
    std::vector<int16_t> blocks;
    // What each move told of the moves after it.
    std::vector<std::vector<std::pair<BlockFrame, double>>> told;
    std::function<void(int)> onMove;
    std::function<bool(int, int32_t)> missingImage;
    // The grey level of a pane's picture at a frame, in place of its pane's.
    std::function<uint8_t(int, int32_t)> frameLevel;

private:
    int panes_;
};

ReportRunInput Input(int32_t format, const std::string& output, std::vector<ReportFrameEntry> entries)
{
    ReportRunInput input;
    input.exportSettings.ExportFormat = format;
    input.entries = std::move(entries);
    input.outputPath = output;
    input.test = {"2026/12/18", "7", "Drop test", "Impact", "VARIR", "three frames"};
    return input;
}

std::vector<std::string> Names(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

const std::vector<ReportFrameEntry> kThree = {{0, 10}, {1, 0.25}, {0, 30}};

TEST(ReportImageNames, PaneTitlesThenFrameOrTime)
{
    EXPECT_EQ(MakeImageFileName(0, 0, 1000, {0, 25}, {"A", "B"}), "A_B_00000025.bmp");
    EXPECT_EQ(MakeImageFileName(1, 1, 1000, {0, -250}, {"A"}), "A_-0.250000.jpg");
    EXPECT_EQ(MakeImageFileName(1, 1, 3, {0, 1}, {"A"}), "A_0.333333.jpg");
    // The same frame of two blocks: two files.
    EXPECT_EQ(MakeImageFileName(0, 1, 1000, {1, 0}, {"A", "B"}), "A_B_Block2_0.000000.bmp");
    EXPECT_EQ(MakeImageFileName(0, 0, 1000, {3, -5}, {"A"}), "A_Block4_-0000005.bmp");
}

TEST(ReportRange, AFrameOutsideTheRecordingIsNamed)
{
    FakeLayout layout;
    EXPECT_EQ(CheckEntriesInRange(kThree, layout), "");
    const std::string message = CheckEntriesInRange({{0, 5}, {1, 2.5}}, layout);
    EXPECT_NE(message.find("2.5"), std::string::npos) << message;
    EXPECT_NE(message.find("199"), std::string::npos) << message;
    // Each entry against its own block's frames.
    EXPECT_EQ(CheckEntriesInRange({{0, -20, 1}, {1, 0.19, 1}}, layout), "");
    const std::string second = CheckEntriesInRange({{0, 30, 1}}, layout);
    EXPECT_NE(second.find("19"), std::string::npos) << second;
    EXPECT_NE(CheckEntriesInRange({{0, 0, 2}}, layout), "") << "a block the layout lacks";
}

TEST(ReportRun, EachPageGoesToItsEntrysBlock)
{
    TempDir dir;
    FakeLayout layout;
    const PagesmithApi api = BuiltPagesmith();
    const fs::path target = dir / "report.docx";
    const std::vector<ReportFrameEntry> entries = {{1, 0.0, 0}, {1, 0.0, 1}, {0, 5, 1}, {0, 5, 0}};
    ReportExportRun run(api, layout, Input(2, target.string(), entries));
    ASSERT_EQ(run.Run().outcome, ReportExportRun::Outcome::Written);
    EXPECT_EQ(layout.moves, (std::vector<int32_t>{0, 0, 5, 5, 7}));
    EXPECT_EQ(layout.blocks, (std::vector<int16_t>{0, 1, 1, 0, 0}));
    // A block change ends what a move tells of the next ones.
    ASSERT_EQ(layout.told.size(), 4u);
    EXPECT_TRUE(layout.told[0].empty());
    ASSERT_EQ(layout.told[1].size(), 1u);
    EXPECT_EQ(layout.told[1][0].first, BlockFrame(1, 5));
    EXPECT_TRUE(layout.told[2].empty());
    report::OoxmlParts parts = report::OoxmlParts::Read(target.string());
    const std::string text = parts.Bytes("word/document.xml");
    EXPECT_NE(text.find("RelTime: 0.000000 [sec]  Block 2"), std::string::npos);
    EXPECT_NE(text.find("Frame: 5 [F]  Block 2"), std::string::npos);
}

TEST(ReportRun, WordReportHasOnePagePerFrameAndTheLayoutGoesBack)
{
    TempDir dir;
    FakeLayout layout;
    const PagesmithApi api = BuiltPagesmith();
    const fs::path target = dir / "report.docx";
    ReportExportRun run(api, layout, Input(2, target.string(), kThree));
    const ReportExportRun::Result result = run.Run();
    EXPECT_EQ(result.outcome, ReportExportRun::Outcome::Written) << result.message;
    EXPECT_EQ(result.pagesFailed, 0);
    EXPECT_EQ(run.Done(), 3);
    EXPECT_EQ(layout.moves, (std::vector<int32_t>{10, 25, 30, 7}));
    EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"report.docx"}));
    report::OoxmlParts parts = report::OoxmlParts::Read(target.string());
    const size_t pictures = parts.Xml("word/document.xml").select_nodes("//*[local-name()='drawing']").size();
    EXPECT_EQ(pictures, 3u); // each page's two panes composed into one picture
}

// Each move tells the layout the next moves, up to three, that go on one way
// from it (up or down), frames or times as the entries give them: a turn,
// or the same frame again, ends what it tells.
TEST(ReportRun, EachMoveTellsTheMovesThatGoOnOneWayFromIt)
{
    TempDir dir;
    FakeLayout layout;
    const PagesmithApi api = BuiltPagesmith();
    const std::vector<ReportFrameEntry> entries = {{0, 0}, {0, 1}, {1, 0.02}, {0, 3}, {0, 4}, {0, 0},
                                                   {0, 1}, {0, 1}, {1, 0.25}, {0, 20}, {0, 10}};
    ReportExportRun run(api, layout, Input(1, (dir / "pages").string(), entries));
    ASSERT_EQ(run.Run().outcome, ReportExportRun::Outcome::Written);
    using Told = std::vector<std::pair<BlockFrame, double>>;
    const auto at = [](int32_t frame) { return std::make_pair(BlockFrame(0, frame), frame / 100.0); };
    const std::vector<Told> expected = {
        {at(1), {BlockFrame(0, 2), 0.02}, at(3)},
        {{BlockFrame(0, 2), 0.02}, at(3), at(4)},
        {at(3), at(4)},
        {at(4)},
        {at(0)}, // back down: a run of its own
        {at(1)},
        {},
        {{BlockFrame(0, 25), 0.25}},
        {at(20), at(10)},
        {at(10)},
        {},
    };
    ASSERT_EQ(layout.told.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        ASSERT_EQ(layout.told[i].size(), expected[i].size()) << "move " << i;
        for (size_t k = 0; k < expected[i].size(); ++k) {
            EXPECT_EQ(layout.told[i][k].first.frame, expected[i][k].first.frame) << "move " << i;
            EXPECT_DOUBLE_EQ(layout.told[i][k].second, expected[i][k].second) << "move " << i;
        }
    }
}

// One file per frame, whatever the writers, and the same pages whether each
// is composed ahead of its encode or as it is saved (a library without the
// composition of its own).
TEST(ReportRun, ImageReportWritesOneFilePerFrame)
{
    struct Case {
        const char* name;
        int writers;
        bool composeAhead;
    };
    std::vector<std::string> first;
    for (const Case c : {Case{"composed as saved", 1, false}, Case{"one writer", 1, true},
                         Case{"three writers", 3, true}, Case{"as the cores allow", 0, true}}) {
        TempDir dir;
        FakeLayout layout;
        PagesmithApi api = BuiltPagesmith();
        if (!c.composeAhead)
            api.LayoutCompose = nullptr;
        const fs::path folder = dir / "Run1";
        fs::create_directory(folder);
        ReportRunInput input = Input(0, folder.string(), kThree);
        input.imageWriters = c.writers;
        ReportExportRun run(api, layout, input);
        EXPECT_EQ(run.Run().outcome, ReportExportRun::Outcome::Written) << c.name;
        const std::vector<std::string> names = Names(folder);
        EXPECT_EQ(names, (std::vector<std::string>{"A_B_0.250000.bmp", "A_B_00000010.bmp", "A_B_00000030.bmp"}))
            << c.name;
        std::vector<std::string> pages;
        for (const std::string& name : names) {
            std::ifstream in(folder / name, std::ios::binary);
            pages.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            EXPECT_FALSE(pages.back().empty()) << c.name << ": " << name;
        }
        if (first.empty())
            first = pages;
        else
            EXPECT_EQ(pages, first) << c.name;
    }
}

// The layout moves on while earlier pages wait to be filled and written:
// every page still shows the pictures of its own frame, under its own name.
TEST(ReportRun, EveryPageShowsThePicturesOfItsOwnFrame)
{
    for (const int writers : {1, 3}) {
        TempDir dir;
        FakeLayout layout;
        layout.frameLevel = [](int pane, int32_t frame) { return uint8_t(2 * frame + 100 * pane); };
        const fs::path folder = dir / "Run1";
        fs::create_directory(folder);
        std::vector<ReportFrameEntry> entries;
        for (int f = 1; f <= 40; ++f)
            entries.push_back({0, double(f)});
        ReportRunInput input = Input(0, folder.string(), entries);
        input.imageWriters = writers;
        const PagesmithApi api = BuiltPagesmith();
        ReportExportRun run(api, layout, input);
        ASSERT_EQ(run.Run().outcome, ReportExportRun::Outcome::Written) << writers;
        for (int f = 1; f <= 40; ++f) {
            const QImage page(QString::fromStdString((folder / MakeImageFileName(0, 0, 100, {0, f}, {"A", "B"})).string()));
            ASSERT_FALSE(page.isNull()) << writers << " writers, frame " << f;
            // Pane 0 from the page's left, pane 1 from its right.
            EXPECT_EQ(qRed(page.pixel(2, 2)), 2 * f) << writers << " writers, frame " << f;
            EXPECT_EQ(qRed(page.pixel(page.width() - 3, 2)), 2 * f + 100) << writers << " writers, frame " << f;
        }
    }
}

TEST(ReportRun, CancelLeavesNothingUnderTheTargetsName)
{
    for (const int32_t format : {0, 2}) {
        TempDir dir;
        FakeLayout layout;
        const PagesmithApi api = BuiltPagesmith();
        const fs::path target = dir / (format == 0 ? "Run1" : "report.docx");
        if (format == 0)
            fs::create_directory(target);
        ReportExportRun run(api, layout, Input(format, target.string(), kThree));
        layout.onMove = [&run](int moves) {
            if (moves == 2)
                run.Cancel();
        };
        const ReportExportRun::Result result = run.Run();
        EXPECT_EQ(result.outcome, ReportExportRun::Outcome::Cancelled) << format;
        EXPECT_TRUE(Names(dir.path()).empty()) << format;
        EXPECT_EQ(layout.position.frame, 7) << format;
    }
}

// A run killed while it wrote its JPEG pages left their temporary files in
// the folder: the next run into it removes them, but not the temporary file
// of a write still under way beside it, nor files of other names.
TEST(ReportRun, ThePagesTemporaryFilesAKilledRunLeftGoWithTheNextRun)
{
    TempDir dir;
    FakeLayout layout;
    const PagesmithApi api = BuiltPagesmith();
    const fs::path folder = dir / "Run1";
    fs::create_directory(folder);
    for (const char* left : {"A_B_00000010.jpg.Ab12Cd", "A_B_00000099.jpg.zz9ZZ9", "A_B_0.250000.bmp.QQ00qq"})
        std::ofstream(folder / left) << "half a page";
    std::ofstream(folder / "notes.txt.Ab12Cd") << "not a page";
    win::StagedFile live((folder / "other.jpg").string());
    ASSERT_TRUE(live.IsOpen());
    const std::string liveName = fs::path(live.TemporaryPath()).filename().string();
    ReportExportRun run(api, layout, Input(1, folder.string(), kThree));
    EXPECT_EQ(run.Run().outcome, ReportExportRun::Outcome::Written);
    std::vector<std::string> expected{"A_B_0.250000.jpg", "A_B_00000010.jpg", "A_B_00000030.jpg", "notes.txt.Ab12Cd",
                                      liveName};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(folder), expected);
    ASSERT_TRUE(live.Write("page", 4));
    EXPECT_TRUE(live.Commit()) << "the live write lost its file";
}

TEST(ReportRun, FailedPagesAreCountedAndReported)
{
    TempDir dir;
    FakeLayout layout;
    layout.missingImage = [](int pane, int32_t frame) { return pane == 1 && frame == 25; };
    const PagesmithApi api = BuiltPagesmith();
    const fs::path target = dir / "report.docx";
    const ReportExportRun::Result result = ReportExportRun(api, layout, Input(2, target.string(), kThree)).Run();
    EXPECT_EQ(result.outcome, ReportExportRun::Outcome::Written);
    EXPECT_EQ(result.pagesFailed, 1);
    EXPECT_NE(result.message.find("1 of 3"), std::string::npos) << result.message;
    EXPECT_NE(result.message.find(target.string()), std::string::npos) << result.message;
}

// A page's file whose write fails only at its close (a network file
// system writing back then) is a failed page, and no file has its name.
TEST(ReportRun, APageWhoseFileFailsAtItsCloseIsCountedAndNotNamed)
{
    TempDir dir;
    FakeLayout layout;
    const PagesmithApi api = BuiltPagesmith();
    const fs::path folder = dir / "Run1";
    fs::create_directory(folder);
    ReportExportRun::Result result;
    {
        const std::shared_ptr<void> failing = testing_support::FailClosesOf("A_B_00000010.jpg.");
        result = ReportExportRun(api, layout, Input(1, folder.string(), kThree)).Run();
    }
    EXPECT_EQ(result.outcome, ReportExportRun::Outcome::Written);
    EXPECT_EQ(result.pagesFailed, 1);
    EXPECT_NE(result.message.find("1 of 3"), std::string::npos) << result.message;
    EXPECT_EQ(Names(folder), (std::vector<std::string>{"A_B_0.250000.jpg", "A_B_00000030.jpg"}));
}

TEST(ReportRun, AnUnwritableFolderFailsWithoutAFile)
{
    // A folder that is a file refuses every writer, root included.
    TempDir dir;
    const fs::path notFolder = dir.write("plain.txt", "x");
    FakeLayout layout;
    const PagesmithApi api = BuiltPagesmith();
    const ReportExportRun::Result result =
        ReportExportRun(api, layout, Input(2, (notFolder / "report.docx").string(), kThree)).Run();
    EXPECT_EQ(result.outcome, ReportExportRun::Outcome::Failed);
    EXPECT_FALSE(result.message.empty());
    EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"plain.txt"}));
}

TEST(ReportRun, ATargetInUseAtSaveTimeIsNamedAndKept)
{
    TempDir dir;
    const fs::path target = dir.write("report.docx", "old report");
    const int holder = ::open(target.c_str(), O_RDWR);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0); // another program holds it open
    FakeLayout layout;
    const PagesmithApi api = BuiltPagesmith();
    const ReportExportRun::Result result = ReportExportRun(api, layout, Input(2, target.string(), kThree)).Run();
    ::close(holder);
    EXPECT_EQ(result.outcome, ReportExportRun::Outcome::Failed);
    EXPECT_NE(result.message.find("open in other process"), std::string::npos) << result.message;
    EXPECT_NE(result.message.find(target.string()), std::string::npos) << result.message;
    EXPECT_EQ(TempDir::read(target), "old report");
    EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"report.docx"}));
}

// A library whose pages fail from the second on and that records the calls
// the setting receives.
namespace fake {
std::vector<std::string> calls;
int pushes = 0;
std::string staging;
int marker;
PGS_HANDLE Handle() { return &marker; }
}

PagesmithApi FakeLibrary()
{
    PagesmithApi api = BuiltPagesmith();
    api.SettingCreate = [] { return fake::Handle(); };
    api.SettingDelete = [](PGS_HANDLE) { fake::calls.push_back("SettingDelete"); };
    api.SettingSetLayout = [](PGS_HANDLE, int32_t code) {
        fake::calls.push_back("Layout " + std::to_string(code));
        return PGS_S_OK;
    };
    api.SettingPageSetArrangeMode = [](PGS_HANDLE, int32_t c, int32_t r, int32_t o) {
        fake::calls.push_back("Arrange " + std::to_string(c) + "x" + std::to_string(r) + " " + std::to_string(o));
        return PGS_S_OK;
    };
    api.SettingSetResize = [](PGS_HANDLE, int32_t) {
        fake::calls.push_back("Resize");
        return PGS_S_OK;
    };
    api.LayoutCreate = [](PGS_HANDLE) { return fake::Handle(); };
    api.LayoutWriteImage = [](PGS_HANDLE, int32_t, const Bitmap*) { return PGS_S_OK; };
    // A library that copies every picture.
    api.LayoutWriteSharedImage = nullptr;
    api.LayoutWriteTitleA = [](PGS_HANDLE, int32_t, const char*) { return PGS_S_OK; };
    api.CloseLayout = [](PGS_HANDLE) { return PGS_S_OK; };
    api.BeginExportA = [](PGS_HANDLE, const char* path) {
        fake::staging = path;
        return fake::Handle();
    };
    api.PushLayoutA = [](PGS_HANDLE, PGS_HANDLE, const char* caption) {
        fake::calls.push_back(std::string("Push ") + caption);
        return ++fake::pushes == 1 ? PGS_S_OK : PGS_S_FALSE;
    };
    api.FinishExport = [](PGS_HANDLE) {
        std::ofstream(fake::staging) << "report";
        return PGS_S_OK;
    };
    return api;
}

TEST(ReportRun, ScriptedRunOverAFakeLibrary)
{
    TempDir dir;
    fake::calls.clear();
    fake::pushes = 0;
    FakeLayout layout(4);
    ReportRunInput input = Input(2, (dir / "r.docx").string(), kThree);
    input.exportSettings.LayoutHorizontalCount = 2;
    input.exportSettings.LayoutVerticalCount = 3;
    input.exportSettings.LayoutWrapDirection = 0;
    const PagesmithApi api = FakeLibrary();
    const ReportExportRun::Result result = ReportExportRun(api, layout, input).Run();
    EXPECT_EQ(fake::calls, (std::vector<std::string>{"Layout 2", "Arrange 2x3 0", "Push Frame: 10 [F]",
                                                     "Push RelTime: 0.250000 [sec]", "Push Frame: 30 [F]",
                                                     "SettingDelete"}));
    EXPECT_EQ(result.pagesFailed, 2);
    EXPECT_EQ(TempDir::read(dir / "r.docx"), "report");
    EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"r.docx"}));
}

} // namespace
