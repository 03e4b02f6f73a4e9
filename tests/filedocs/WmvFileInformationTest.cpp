// A WMV movie converted from a recording: the file information beside it
// ("name_wmv.txt") gives the recording's rate, while the stream keeps
// playing at its own.

#include "filedocs/WmvDoc.h"

#include "FileDocFixtures.h"
#include "SampleRecordings.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

TEST(WmvFileInformation, ConvertedRecordingsRateComesFromItsFileInformation)
{
    if (!testing_support::ToolAvailable("ffmpeg"))
        GTEST_SKIP() << "ffmpeg is not installed";
    testing_support::TempDir dir;
    sample::AviOptions options;
    options.width = 64;
    options.height = 48;
    options.frames = 12;
    const std::string source = (dir / "source.avi").string();
    ASSERT_TRUE(sample::WriteAvi(source, options));
    const std::string movie = (dir / "Take.wmv").string();
    ASSERT_TRUE(avitest::RunFfmpeg({"-r", "30", "-i", source, "-c:v", "wmv2", "-r", "30", movie}));

    filedocs_test::Opened<CWmvDoc> plain;
    ASSERT_TRUE(plain.Open(movie));
    EXPECT_EQ(plain.doc->GetRecordRate(), 30) << "without information the stream's rate";

    std::ofstream((dir / "Take_wmv.txt").string()) << "; File Information ------------------------\n"
                                                       "File Type : WMV\n"
                                                       "Frame_Rate: 500\n"
                                                       "Recording Mode: Normal\n";
    filedocs_test::Opened<CWmvDoc> wmv;
    ASSERT_TRUE(wmv.Open(movie));
    EXPECT_EQ(wmv.doc->GetRecordRate(), 500);
    EXPECT_NEAR(wmv.doc->GetFrameRate(), 30.0, 1e-9) << "the stream still plays at its own rate";
}

} // namespace
