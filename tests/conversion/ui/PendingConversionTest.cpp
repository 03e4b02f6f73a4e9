// A recording marked for its kept conversion converts without asking: the
// whole recording into the kept output with the kept bit depth, turned as
// the document shows it, with no message box whatever goes wrong and
// nothing left under the output's names when nothing could be written.

#include "TvrsFixtures.h"
#include "conversion/OutputNaming.h"
#include "conversion/ui/DocConvertCommand.h"
#include "outside/tvrs/ConverterClass.h"
#include "platform/app/MessageBoxAnswers.h"
#include "recdoc/TvrsDoc.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The files in the folder whose names start with `stem`.
std::vector<std::string> FilesNamed(const fs::path& folder, const std::string& stem)
{
    std::vector<std::string> names;
    std::error_code gone;
    for (const auto& entry : fs::directory_iterator(folder, gone))
        if (entry.path().filename().string().rfind(stem, 0) == 0)
            names.push_back(entry.path().filename().string());
    return names;
}

class PendingConversionTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(tvrs::RegisterConverterClass(), com::S_OK); }
    static void TearDownTestSuite() { tvrs::UnregisterConverterClass(); }

    // A recording of three frames, 64 x 48.
    void Open(tvrs::PixelFormat format)
    {
        tvrsfix::Options options;
        options.format = format;
        options.blockFrames = {3};
        const std::string path = (dir_ / "rec.tvr").string();
        ASSERT_FALSE(tvrsfix::WriteRecording(path, options).empty());
        ASSERT_TRUE(doc_.OpenFiles(path));
    }

    void Keep(const std::string& outPath, int32_t bitDepth, const std::string& colourText)
    {
        TvrsConversionSettings kept = doc_.GetConversionSettings();
        kept.outPath = outPath;
        kept.bitDepth = bitDepth;
        kept.colourMode = bitDepth == 8 ? 1 : 3;
        kept.colourText = colourText;
        doc_.SetConversionSettings(kept);
        doc_.SetConversionPending(true);
    }

    bool Run() { return conversion::RunPendingConversion(doc_, conversion::ConvSaveSettings{}, nullptr); }

    testing_support::TempDir dir_;
    ui::MessageBoxAnswers boxes_;
    CTvrsDoc doc_;
};

TEST_F(PendingConversionTest, TheWholeRecordingBecomesTheKeptImagesInTheirDepthAndTurn)
{
    struct Case {
        const char* name;
        tvrs::PixelFormat format;
        bool chromaZero; // as a monochrome one-shot asks of a colour recording
        int32_t bitDepth;
        const char* colourText;
        uint16_t rotation;
    };
    const Case cases[] = {
        {"grey", tvrs::PixelFormat::Mono8, false, 8, "BW", 0},
        {"colour", tvrs::PixelFormat::Bgr24, false, 24, "RGB", 0},
        {"colour-as-grey", tvrs::PixelFormat::Bgr24, true, 8, "BW", 0},
        {"turned", tvrs::PixelFormat::Bgr24, false, 24, "RGB", 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.format);
        doc_.SetRotation(c.rotation);
        if (c.chromaZero)
            doc_.FileSet().SetChroma(0);
        const std::string out = (dir_ / (std::string(c.name) + ".bmp")).string();
        Keep(out, c.bitDepth, c.colourText);

        ASSERT_TRUE(Run());
        EXPECT_FALSE(doc_.IsConversionPending());
        EXPECT_TRUE(boxes_.Asked().empty());
        // Every frame, and the information text beside them.
        EXPECT_EQ(FilesNamed(dir_.path(), std::string(c.name) + "_").size(), 4u);
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(fs::exists(conversion::OutputNaming(out, false).MakeFrameFileName(i))) << i;

        const std::string first = conversion::OutputNaming(out, false).MakeFrameFileName(0);
        const std::string bytes = testing_support::TempDir::read(first);
        ASSERT_GT(bytes.size(), 30u);
        EXPECT_EQ(static_cast<uint8_t>(bytes[28]), c.bitDepth) << "the file's bit count";
        const QImage written(QString::fromStdString(first));
        ASSERT_FALSE(written.isNull());
        EXPECT_EQ(written.size(), c.rotation == 90 ? QSize(48, 64) : QSize(64, 48));
        int coloured = 0;
        for (int y = 0; y < written.height(); ++y)
            for (int x = 0; x < written.width(); ++x)
                coloured += qRed(written.pixel(x, y)) != qBlue(written.pixel(x, y)) ? 1 : 0;
        if (c.bitDepth == 8)
            EXPECT_EQ(coloured, 0) << "grey";
        else
            EXPECT_GT(coloured, 0) << "in colour";
        doc_.CloseMedia();
    }
}

TEST_F(PendingConversionTest, WhatCannotBeConvertedIsFalseWithoutABoxAndLeavesNoOutput)
{
    dir_.write("file", "not a folder");
    struct Case {
        const char* name;
        bool open;    // the recording's files are open
        bool pending; // the conversion is asked for
        std::string out;
    };
    const Case cases[] = {
        {"folder missing", true, true, (dir_ / "missing" / "shot.bmp").string()},
        {"folder is a file", true, true, (dir_ / "file" / "shot.bmp").string()},
        {"unknown type", true, true, (dir_ / "shot.xyz").string()},
        {"recording not open", false, true, (dir_ / "shot.bmp").string()},
        {"not asked for", true, false, (dir_ / "shot.bmp").string()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.open)
            Open(tvrs::PixelFormat::Mono8);
        Keep(c.out, 8, "BW");
        doc_.SetConversionPending(c.pending);

        EXPECT_FALSE(Run());
        EXPECT_FALSE(doc_.IsConversionPending());
        EXPECT_TRUE(boxes_.Asked().empty());
        EXPECT_TRUE(FilesNamed(dir_.path(), "shot").empty());
        EXPECT_FALSE(fs::exists(dir_ / "missing"));
        doc_.CloseMedia();
    }
}

} // namespace
