// The information text of converted files, as the documents show it and as
// they keep it beside the file: from the text an AVI file carries and from an
// image sequence's sidecar, completed with the sections they lack, and
// rewritten whole after a T=0 change.

#include "filedocs/AviDoc.h"
#include "filedocs/BmpDoc.h"

#include "FileDocFixtures.h"
#include "SampleRecordings.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using filedocs_test::Opened;

constexpr int32_t kWidth = 48;
constexpr int32_t kHeight = 32;

const std::string kConvertedLines = "; Recording Information -------------------\n"
                                    "Recording Mode: SINGLE\n"
                                    "Field, First Frame, Last Frame, Frames, Trigger Time\n"
                                    "Block(1), 0, 7, 8, 2026/12/17 12:00:00.000\n"
                                    "; File Information ------------------------\n"
                                    "File Type : AVI\n"
                                    "Frame_Rate: 250\n"
                                    "Conversion Range : 0  -> 7\n"
                                    "File T0 : 0\n"
                                    "BlockInfoUS: 1/0 261217 120000 000 000 0.7\n"
                                    "Video codec : DIB\n";

// What the document shows: a blank line before each section head, the fine
// block times left out, one more line end at the end.
const std::string kConvertedText = "\n; Recording Information -------------------\n"
                                   "Recording Mode: SINGLE\n"
                                   "Field, First Frame, Last Frame, Frames, Trigger Time\n"
                                   "Block(1), 0, 7, 8, 2026/12/17 12:00:00.000\n"
                                   "\n; File Information ------------------------\n"
                                   "File Type : AVI\n"
                                   "Frame_Rate: 250\n"
                                   "Conversion Range : 0  -> 7\n"
                                   "File T0 : 0\n"
                                   "Video codec : DIB\n"
                                   "\n";

std::string WriteMovie(const testing_support::TempDir& dir, const std::string& name, const std::string& text)
{
    sample::AviOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.frames = 8;
    options.rate = 250;
    options.text = text;
    const std::string path = (dir / name).string();
    EXPECT_TRUE(sample::WriteAvi(path, options));
    return path;
}

TEST(InfoTextGolden, AnAvisRecordingTextIsShownWithItsSections)
{
    testing_support::TempDir dir;
    const std::string path = WriteMovie(dir, "Shot.avi", kConvertedLines);
    Opened<CAviDoc> avi;
    ASSERT_TRUE(avi.Open(path));
    EXPECT_EQ(avi.doc->GetInfoText(), kConvertedText);
    const std::string summary = avi.doc->WriteInfoText();
    const std::string head = "Title:Shot.avi\nType:" + avi.doc->GetPropertyText().substr(0, 15) +
                             "\nFilePath:" + path + "\nDisplayImageSize:48x32\nFrameRate:250\n\n";
    EXPECT_EQ(summary, head + kConvertedText + "\n");
}

TEST(InfoTextGolden, AT0ChangeRewritesTheLinesAndTheSidecarWhole)
{
    testing_support::TempDir dir;
    Opened<CAviDoc> avi;
    ASSERT_TRUE(avi.Open(WriteMovie(dir, "Shot.avi", kConvertedLines)));
    avi.doc->SetBlockFrameOffset(0, 3, true);
    avi.doc->RefreshT0(false);
    EXPECT_NE(avi.doc->GetInfoText().find("\nFile T0 : -3\n"), std::string::npos);
    const std::string sidecar = testing_support::TempDir::read(dir / "Shot_avi.txt");
    EXPECT_NE(sidecar.find("\nFile T0 : -3\n"), std::string::npos);
    // The fine block times stay in the sidecar the sequences read back.
    EXPECT_NE(sidecar.find("BlockInfoUS: 1/0"), std::string::npos);
    // Nothing but the movie and its sidecar: no temporary file left over.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);
    EXPECT_TRUE(avi.errors->Errors().empty());
}

TEST(InfoTextGolden, TheLinesGiveTheTriggerModeAndTheMarks)
{
    testing_support::TempDir dir;
    const std::string lines = kConvertedLines + "TriggerSelect: END\nTriggerFrameList: 0\nEventFrameList: 3 5\n";
    Opened<CAviDoc> avi;
    ASSERT_TRUE(avi.Open(WriteMovie(dir, "Marked.avi", lines)));
    // The trigger frame at the range start is no mark of its own.
    EXPECT_EQ(avi.doc->GetFrameMarkText(), "3 5 ");
    int32_t trigger = -1;
    EXPECT_TRUE(avi.doc->GetTrigFrame(0, trigger));
    EXPECT_EQ(trigger, 0);
}

TEST(InfoTextGolden, AnUnwritableSidecarIsReportedAndTheOldOneKept)
{
    testing_support::TempDir dir;
    Opened<CAviDoc> avi;
    ASSERT_TRUE(avi.Open(WriteMovie(dir, "Shot.avi", kConvertedLines)));
    // A folder under the sidecar's name cannot be replaced by a file.
    std::filesystem::create_directory(dir / "Shot_avi.txt");
    avi.doc->SetBlockFrameOffset(0, 3, true);
    avi.doc->RefreshT0(false);
    EXPECT_EQ(avi.errors->Errors(), std::vector<uint32_t>{64501});
    EXPECT_TRUE(std::filesystem::is_directory(dir / "Shot_avi.txt"));
}

TEST(InfoTextGolden, ASequencesSidecarGetsTheSectionsItLacks)
{
    testing_support::TempDir dir;
    ASSERT_TRUE(sample::WriteSequence(dir.path().string(), "Test_", "bmp", kWidth, kHeight, 0, 3, 3));
    dir.write("Test_bmp.txt", "Type: CAM\r\nFrame_Rate: 500\r\n\r\nFile Type : BMP\r\nVideo codec : none\r\n");
    Opened<CBmpDoc> seq;
    ASSERT_TRUE(seq.Open((dir / "Test_000.bmp").string()));
    // The recording table of the sequence's one block stands before
    // "File Type" with the file header after it; the conversion-range table
    // before the codec line.
    const std::string expected = "Type: CAM\nFrame_Rate: 500\n"
                                 "\n; Recording Information -------------------\n"
                                 "Recording Mode: SINGLE\n"
                                 "Field, First Frame, Last Frame, Frames, Trigger Time\n"
                                 "Block(1), 0, 2, 3, 00/00/00 00:00:00.000000\n"
                                 "\n; File Information ------------------------\n"
                                 "File Type : BMP\n"
                                 "Recording Mode: SINGLE\n"
                                 "Field, Range Start, Range End, Frames, Trigger Time\n"
                                 "Block(1), 0, 2, 3, 00/00/00 00:00:00.000000\n"
                                 "Video codec : none\n\n";
    EXPECT_EQ(seq.doc->GetInfoText(), expected);
}

} // namespace
