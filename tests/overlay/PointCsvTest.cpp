#include "overlay/PointCsvFiles.h"

#include "overlay/IMAnalysisList.h"
#include "overlay/IMTrackList.h"

#include "FakeMeasureDocument.h"
#include "support/CaseName.h"
#include "support/HostileFiles.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <vector>

namespace {

using testing_support::TempDir;

constexpr int32_t kHeight = 100;

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// A turned, scaled coordinate system and points whose texts hold every
// character the file format must protect.
void FillPoints(IMTrackList& list)
{
    list.SetOrigin(5, 90, 30);
    list.SetReference(0, 90, 10, 90, 5.0);
    list.SetUnit("mm");
    list.SetTestName("drop, test 2");
    list.AddPoint("0.5", 12.25, 40.5, 0x0000FF)->name = "left, upper";
    list.AddPoint("0.5", 60, 20, 0x00FF00)->name = "two\nlines";
    list.AddPoint("0.5", 70, 80, 0xFF0000)->name = "say \"hi\"";
    IMTrackData* shown = list.AddTrack("0.5", 33, 44, 0x123456, {11, 11}, {22, 22}, 0.8, QImage());
    shown->name = "found";
    IMTrackData* lost = list.AddTrack("0.5", 1, 2, 0x654321, {11, 11}, {22, 22}, 0.8, QImage());
    lost->ResetFrames(1);
    lost->SelectFrame(0);
}

TEST(PointCsv, ExportThenImportRestoresPointsAndSystem)
{
    TempDir dir;
    const std::string path = (dir / "points.csv").string();
    IMTrackList source;
    FillPoints(source);
    ASSERT_TRUE(ExportCsv(&source, kHeight, path));

    IMTrackList read;
    read.AddPoint("0", 0, 0, 0);
    IMAnalysisList analyses;
    IMAnalysisData* before = analyses.Add(IMAnalysisDistance, 0);
    ASSERT_TRUE(ApplyAnalysisPoints(*before, read, {0, 0}));
    PointCsvError error;
    ASSERT_TRUE(ImportCsv(&read, &analyses, kHeight, path, error)) << error.text;

    // The point without a position in the shown frame is not read back.
    ASSERT_EQ(read.GetCount(), 4);
    for (int i = 0; i < 4; ++i) {
        const IMPointData* want = source.GetAt(i);
        const IMPointData* got = read.GetAt(i);
        EXPECT_EQ(got->id, want->id);
        EXPECT_EQ(got->name, want->name);
        EXPECT_EQ(got->color, want->color);
        EXPECT_EQ(got->relTimeText, "0.5");
        EXPECT_EQ(got->type, IMPointFixed);
        EXPECT_NEAR(got->x, want->x, 1e-5) << got->name;
        EXPECT_NEAR(got->y, want->y, 1e-5) << got->name;
    }
    double ox = 0, oy = 0, angle = 0;
    read.GetOrigin(ox, oy, angle);
    EXPECT_EQ(ox, 5);
    EXPECT_EQ(oy, 90);
    EXPECT_EQ(angle, 30);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, length = 0;
    read.GetReference(x1, y1, x2, y2, length);
    EXPECT_EQ(x2, 10);
    EXPECT_EQ(y2, 90);
    EXPECT_EQ(length, 5);
    EXPECT_EQ(read.GetUnit(), "mm");
    EXPECT_EQ(read.NextId(), 5);

    // The analysis of the replaced points is invalid; a new one over the
    // imported points answers.
    FakeMeasureDocument doc;
    EXPECT_EQ(before->GetValueText(&doc, &read, nullptr), "(Invalid)");
    IMAnalysisData* after = analyses.Add(IMAnalysisDistance, 0);
    ASSERT_TRUE(ApplyAnalysisPoints(*after, read, {0, 1}));
    EXPECT_EQ(after->name, "Distance(left, upper,two\nlines)");
    double value = 0;
    ASSERT_TRUE(after->GetValue(&read, value));
    const ActualPoint a = source.PointToActual(*source.GetAt(0));
    const ActualPoint b = source.PointToActual(*source.GetAt(1));
    EXPECT_NEAR(value, std::hypot(a.x - b.x, a.y - b.y), 1e-5);
}

TEST(PointCsv, ExportWritesTheHeaderAndDashesForAPointWithoutPosition)
{
    TempDir dir;
    const std::string path = (dir / "points.csv").string();
    IMTrackList list;
    InitTrackListForImage(list, kHeight, "px");
    list.AddPoint("0.25", 10, 80, 0xFFFF00);
    IMTrackData* lost = list.AddTrack("0.5", 1, 2, 0x0000FF, {11, 11}, {22, 22}, 0.8, QImage());
    lost->ResetFrames(1);
    lost->SelectFrame(0);
    ASSERT_TRUE(ExportCsv(&list, kHeight, path));
    const std::vector<std::string> lines = Lines(TempDir::read(path));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].rfind("No.,Name,X[px],Y[px],Angle[deg],RelativeTime[sec],TestName,", 0), 0u) << lines[0];
    // Written in text mode: every line ends in CR LF; the coordinate
    // system's Y counts up from the bottom of the image.
    EXPECT_EQ(lines[1], "1,Point1,10.000000,20.000000,63.434949,0.25,,16776960,0.000000,0.000000,0.000000,0.000000,"
                        "0.000000,1.000000,0.000000,1.000000,px\r");
    EXPECT_EQ(lines[2].substr(0, 16), "2,Track2,-,-,-,-");

    IMTrackList empty;
    ASSERT_TRUE(ExportCsv(&empty, kHeight, path));
    EXPECT_EQ(TempDir::read(path), "");
    EXPECT_FALSE(ExportCsv(nullptr, kHeight, path));
    EXPECT_FALSE(ExportCsv(&list, kHeight, (dir / "missing" / "points.csv").string()));
}

struct BadLineCase {
    const char* name;
    const char* line;
};

class PointCsvBadLine : public testing::TestWithParam<BadLineCase> {};

// A good line, then the bad one on line 3: the import stops there, names the
// file and the line, and keeps the point read before it.
TEST_P(PointCsvBadLine, StopsTheImportAndKeepsWhatWasRead)
{
    TempDir dir;
    const std::string good = "4,kept,1,2,0,0.1,t,255,0,0,0,0,0,1,0,1,px\n";
    const std::string path = dir.write("bad.csv", std::string("header\n") + good + GetParam().line + "\n" + good).string();
    IMTrackList list;
    PointCsvError error;
    EXPECT_FALSE(ImportCsv(&list, nullptr, kHeight, path, error));
    EXPECT_EQ(error.line, 3);
    EXPECT_NE(error.text.find(path), std::string::npos) << error.text;
    EXPECT_NE(error.text.find("line 3"), std::string::npos) << error.text;
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetAt(0)->name, "kept");
    EXPECT_EQ(list.GetAt(0)->y, kHeight - 2);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, PointCsvBadLine,
    testing::Values(BadLineCase{"sixteen fields", "5,p,1,2,0,0.1,t,255,0,0,0,0,0,1,0,1"},
                    BadLineCase{"eighteen fields", "5,p,1,2,0,0.1,t,255,0,0,0,0,0,1,0,1,px,x"},
                    BadLineCase{"empty line", ""},
                    BadLineCase{"position not a number", "5,p,nan,2,0,0.1,t,255,0,0,0,0,0,1,0,1,px"},
                    BadLineCase{"colour out of range", "5,p,1,2,0,0.1,t,16777216,0,0,0,0,0,1,0,1,px"},
                    // Finite, but no picture's position: it would not be drawn or written back.
                    BadLineCase{"position beyond any picture", "5,p,1e308,2,0,0.1,t,255,0,0,0,0,0,1,0,1,px"},
                    BadLineCase{"origin beyond any picture", "5,p,1,2,0,0.1,t,255,1e308,0,0,0,0,1,0,1,px"},
                    BadLineCase{"quote never closed", "5,\"p,1,2,0,0.1,t,255,0,0,0,0,0,1,0,1,px"}),
    [](const testing::TestParamInfo<BadLineCase>& info) { return testing_support::CaseName(info.param.name); });

TEST(PointCsv, AnEmptyOrHeaderOnlyFileClearsThePoints)
{
    TempDir dir;
    for (const char* text : {"", "No.,Name\n"}) {
        const std::string path = dir.write("points.csv", text).string();
        IMTrackList list;
        list.AddPoint("0", 1, 1, 0);
        PointCsvError error;
        EXPECT_TRUE(ImportCsv(&list, nullptr, kHeight, path, error));
        EXPECT_EQ(list.GetCount(), 0);
    }
    IMTrackList list;
    PointCsvError error;
    EXPECT_FALSE(ImportCsv(&list, nullptr, kHeight, (dir / "none.csv").string(), error));
    EXPECT_FALSE(ImportCsv(nullptr, nullptr, kHeight, (dir / "points.csv").string(), error));
}

// No regular file, or one past what a point file can be: refused unread,
// the points in hand kept, the size named in the message.
TEST(PointCsv, HostileFilesAreRefusedUnread)
{
    TempDir dir;
    for (const testing_support::HostileFile& file : testing_support::MakeHostileFiles(dir, 64ull << 20)) {
        if (file.atLimit)
            continue; // read whole, then judged as any other file
        SCOPED_TRACE(file.kind);
        IMTrackList list;
        list.AddPoint("0", 1, 1, 0);
        PointCsvError error;
        EXPECT_FALSE(ImportCsv(&list, nullptr, kHeight, file.path.string(), error));
        EXPECT_EQ(list.GetCount(), 1);
        const bool past = std::string(file.kind) == "SparsePastTheLimit";
        EXPECT_EQ(error.text.find("larger than a point file can be (64 MB)") != std::string::npos, past)
            << error.text;
    }
}

TEST(PointTimeline, OneLinePerFrameWithEmptyFieldsWhereATrackWasNotFound)
{
    TempDir dir;
    const std::string path = (dir / "timeline.csv").string();
    IMTrackList list;
    InitTrackListForImage(list, kHeight, "px");
    list.AddPoint("0", 10, 80, 0)->name = "fixed";
    IMTrackData* track = list.AddTrack("0", 0, 0, 0, {11, 11}, {22, 22}, 0.8, QImage());
    track->ResetFrames(3);
    track->SetFrameResult(0, "0", IMTrackFound, 1, 99, 1);
    track->SetFrameResult(1, "0.01", IMTrackFailed, 2, 98, 0.1);
    track->SetFrameResult(2, "0.02", IMTrackFound, 3, 97, 0.9);
    track->tracked = 1;
    IMTrackData* untracked = list.AddTrack("0", 5, 5, 0, {11, 11}, {22, 22}, 0.8, QImage());
    untracked->name = "new, untracked";
    FakeMeasureDocument doc;
    doc.frameCount = 3;
    ASSERT_TRUE(SaveTimeline(&list, &doc, path));
    const std::vector<std::string> lines = Lines(TempDir::read(path));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Time[sec],fixed(X)[px],fixed(Y)[px],fixed(Angle)[deg],Track2(X)[px],Track2(Y)[px],"
                        "Track2(Angle)[deg],\"new, untracked(X)[px]\",\"new, untracked(Y)[px]\","
                        "\"new, untracked(Angle)[deg]\"\r");
    EXPECT_EQ(lines[1], "0,10,20,63.434949,1,1,45,,,\r");
    EXPECT_EQ(lines[2], "0.01,10,20,63.434949,,,,,,\r");
    EXPECT_EQ(lines[3], "0.02,10,20,63.434949,3,3,45,,,\r");
    // The tracks hold the range's last frame afterwards.
    EXPECT_EQ(track->x, 3);
    EXPECT_FALSE(SaveTimeline(&list, nullptr, path));
}

} // namespace
