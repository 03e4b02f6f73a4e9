#include "camera/download/AutoConvSetup.h"

#include "FakeSceneCamera.h"
#include "camera/download/SceneJob.h"
#include "camera/download/SceneParam.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

using conversion::CConvParam;
using conversion::ContFCParams;

namespace {

AutoConvInputs MakeInputs(int32_t kind)
{
    AutoConvInputs in;
    in.kind = kind;
    in.recColorType = "RGB";
    in.colorType = "BAYER";
    in.recChroma = "100%";
    in.playChroma = "100%";
    in.sizeFactor = 2;
    in.saveFilePath = "/rec/cam1.tvr";
    in.sceneJob.SetDstFolder("/data/out");
    in.recWidth = 1024;
    in.recHeight = 512;
    in.blocks.mode = 2;
    in.first = BlockFrame(1, -100);
    in.last = BlockFrame(3, 400);
    in.playFrameSizeNumber = 5;
    in.recordRate = 2000;
    in.recFrameRate = 5000;
    in.recMethod = "START";
    in.cameraHead = "0012";
    in.headNumber = "2";
    in.segment = 3;
    in.docCompStr = "doc codec";
    in.docQuality = 40;
    in.docFourcc = 0x47504A4D;
    in.docKeyFrame = 3;
    in.docBitRate = 900;
    in.docCompState = "0A0B";
    in.appSoftMjpeg = 1;
    in.appAviConvType = 2;
    in.appFpsScale = 1;
    in.appFpsRate = 25;
    in.defConvTypeExt = "avi";
    in.convFrameRate = 1000;
    in.convImgWave = 1;
    return in;
}

TEST(AutoConvSetup, ColourTypeFollowsTheChromaOfTheSide)
{
    struct Case {
        int32_t kind;
        std::string recChroma, playChroma, colour;
    };
    const Case cases[] = {
        {1, "0%", "100%", "BW"},     {1, "10%", "0%", "RGB"},  {0, " 0 %", "100%", "BAYER"},
        {0, "100%", " 0 %", "BW"},   {0, "100%", "0", "BW"},   {0, "100%", "10%", "BAYER"},
        {0, "100%", "", "BAYER"},
    };
    for (const Case& c : cases) {
        AutoConvInputs in = MakeInputs(c.kind);
        in.recChroma = c.recChroma;
        in.playChroma = c.playChroma;
        EXPECT_EQ(BuildAutoConvFields(in, CConvParam()).colorType, c.colour)
            << c.kind << " '" << c.recChroma << "' '" << c.playChroma << "'";
    }
}

TEST(AutoConvSetup, RecordingSideDropsTheBurstModeOfTheBlockCopy)
{
    struct Case {
        int32_t kind;
        int32_t mode;
        bool unavailable;
        int32_t expected;
    };
    const Case cases[] = {
        {1, 1, false, 0}, {1, 3, false, 0}, {1, 2, true, 0}, {1, 2, false, 2}, {0, 1, false, 1}, {0, 3, true, 3},
    };
    for (const Case& c : cases) {
        AutoConvInputs in = MakeInputs(c.kind);
        in.blocks.mode = c.mode;
        in.playDataUnavailable = c.unavailable;
        EXPECT_EQ(BuildAutoConvFields(in, CConvParam()).blocks.mode, c.expected) << c.kind << " " << c.mode;
        EXPECT_EQ(in.blocks.mode, c.mode);
    }
}

TEST(AutoConvSetup, SourceNamesAndRatesOfTheDialog)
{
    struct Case {
        int32_t kind;
        bool barActive;
        int32_t recordRate, convFrameRate;
        int32_t dialogRate, frameRate;
        std::string defaultFile;
    };
    const Case cases[] = {
        {0, false, 2000, 1000, 2000, 1000, ""},
        {0, true, 2000, 2000, 2000, 2000, "/data/out/cam1.mp4"},
        {0, false, 500, 1000, 500, 0, ""},
        {1, true, 500, 1000, 5000, 0, "/data/out/cam1.mp4"},
    };
    for (const Case& c : cases) {
        AutoConvInputs in = MakeInputs(c.kind);
        in.recordRate = c.recordRate;
        in.convFrameRate = c.convFrameRate;
        in.barHasActiveItem = c.barActive;
        in.barSaveExtension = "mp4";
        const AutoConvDialogFields f = BuildAutoConvFields(in, CConvParam());
        EXPECT_EQ(f.source.srcPath, "/rec/cam1.tvr");
        EXPECT_EQ(f.source.srcName, "cam1");
        EXPECT_EQ(f.initialFolder, "/data/out");
        EXPECT_EQ(f.fileName, "/data/out/cam1");
        EXPECT_EQ(f.defaultFile, c.defaultFile);
        EXPECT_EQ(f.recordRate, c.dialogRate);
        EXPECT_EQ(f.frameRate, c.frameRate);
        EXPECT_EQ(f.sizeFactor, 2);
        EXPECT_EQ(f.kind, c.kind);
        EXPECT_EQ(f.fullFirst, BlockFrame(1, -100));
        EXPECT_EQ(f.fullLast, BlockFrame(3, 400));
        EXPECT_EQ(f.defaultFormatExt, "avi");
        EXPECT_EQ(f.imgWave, 1);
    }
}

// The job of a download scene: frames on a valid block list, else the save
// times with the open ends kept; the scene's output base names it, the
// camera's texts and the scene's segment tie it to the download.
TEST(AutoConvSetup, SceneJobTakesTheScenesRangeAndCamera)
{
    struct Case {
        const char* words;
        bool blocks;
        double startTime, endTime;
        int32_t startFrame, endFrame;
        int32_t beginFrame, endFrameOut;
        double firstTime, lastTime;
    };
    const Case cases[] = {
        {"frames on a block list", true, 0.5, 1.5, 10, 19, 10, 19, 0, 0},
        {"times with both ends open", false, kSceneFromStart, kSceneToEnd, 10, 19, INT_MIN, INT_MAX,
         conversion::kNoBeginTime, conversion::kNoEndTime},
        {"times with both ends set", false, 0.5, 1.5, 500, 1500, 500, 1500, conversion::kNoBeginTime,
         conversion::kNoEndTime},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        FakeSceneCamera camera;
        camera.head = "0012";
        camera.headNumberText = "2";
        camera.recModeText = "START";
        camera.recordRate = 1000;
        camera.segment = 3;
        conversion::FCTypeParam avi;
        avi.type = 1;
        SceneParam scene(&camera, false, "/no/such/scene", avi);
        scene.SetOutputBase("take_3");
        if (c.blocks) {
            scene.m_BlockList.mode = 0;
            scene.m_BlockList.count = 1;
            scene.m_BlockList.blocks.resize(1);
            scene.m_BlockList.blocks[0].first = 0;
            scene.m_BlockList.blocks[0].last = 99;
        }
        scene.m_dSaveStart = c.startTime;
        scene.m_dSaveEnd = c.endTime;
        scene.m_iSaveStartFrame = c.startFrame;
        scene.m_iSaveEndFrame = c.endFrame;

        conversion::FCParam job;
        FillFromScene(job, scene, avi, "/no/such/out/");
        EXPECT_EQ(job.srcName, "take_3");
        EXPECT_EQ(job.recRate, 1000);
        EXPECT_EQ(job.beginFrame, c.beginFrame);
        EXPECT_EQ(job.endFrame, c.endFrameOut);
        // A set end is timed by its frame.
        EXPECT_DOUBLE_EQ(job.beginTime, c.startTime == kSceneFromStart ? c.startTime : job.FrameToTime(c.startFrame));
        EXPECT_DOUBLE_EQ(job.endTime, c.endTime == kSceneToEnd ? c.endTime : job.FrameToTime(c.endFrame));
        EXPECT_DOUBLE_EQ(job.firstTime, c.blocks ? job.FrameToTime(c.startFrame) : c.firstTime);
        EXPECT_DOUBLE_EQ(job.lastTime, c.blocks ? job.FrameToTime(c.endFrame) : c.lastTime);
        if (c.blocks) {
            EXPECT_EQ(job.firstFrame, c.startFrame);
            EXPECT_EQ(job.lastFrame, c.endFrame);
        }
        EXPECT_EQ(job.dstFolder, "/no/such/out");
        EXPECT_EQ(job.dstName, "take_3.avi");
        EXPECT_EQ(job.typeParam.type, 1);
        EXPECT_EQ(job.cameraHead, "0012");
        EXPECT_EQ(job.cameraNumber, "2");
        EXPECT_EQ(job.segment, 3);
        EXPECT_EQ(job.recModeText, "START");
        EXPECT_FALSE(job.source);
    }
}

TEST(AutoConvSetup, LongFileNameIsCutToTheDialogLimit)
{
    AutoConvInputs in = MakeInputs(0);
    in.sceneJob.SetDstFolder("/" + std::string(300, 'd'));
    const AutoConvDialogFields f = BuildAutoConvFields(in, CConvParam());
    EXPECT_EQ(f.fileName.size(), kAutoConvNameMax);
    EXPECT_EQ(f.fileName, in.sceneJob.dstFolder.substr(0, kAutoConvNameMax));
}

TEST(AutoConvSetup, StoredRangeEntriesGiveTheSelection)
{
    struct Entry {
        int16_t block;
        int32_t first, last;
    };
    struct Case {
        std::vector<Entry> entries;
        BlockFrame start, end;
    };
    const BlockFrame first(1, -100), last(3, 400);
    const Case cases[] = {
        {{}, first, last},
        {{{2, 10, 50}}, BlockFrame(2, 10), BlockFrame(2, 50)},
        // The last entry with a start and the last with an end.
        {{{1, 5, INT_MIN}, {2, 7, INT_MIN}, {3, INT_MAX, 90}}, BlockFrame(2, 7), BlockFrame(3, 90)},
        // Only a start, or only an end: none.
        {{{2, 10, INT_MIN}}, first, last},
        {{{2, INT_MAX, 10}}, first, last},
        // A start after the end is no selection.
        {{{2, 60, 50}}, first, last},
        {{{1, INT_MAX, 300}, {2, 7, INT_MIN}}, first, last},
        {{{2, 50, 50}}, BlockFrame(2, 50), BlockFrame(2, 50)},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        CConvParam settings;
        for (const Entry& e : cases[i].entries) {
            settings.SetBlockBeginFrame(e.block, e.first);
            settings.SetBlockEndFrame(e.block, e.last);
        }
        const AutoConvDialogFields f = BuildAutoConvFields(MakeInputs(0), settings);
        EXPECT_EQ(f.selStart, cases[i].start) << i;
        EXPECT_EQ(f.selEnd, cases[i].end) << i;
    }
}

TEST(AutoConvSetup, CodecValuesComeFromTheSettingsOrTheDocument)
{
    const AutoConvInputs in = MakeInputs(0);
    {
        const AutoConvDialogFields f = BuildAutoConvFields(in, CConvParam());
        EXPECT_EQ(f.compStr, "doc codec");
        EXPECT_EQ(f.quality, 40);
        EXPECT_EQ(f.fourcc, 0x47504A4Du);
        EXPECT_EQ(f.keyFrame, 3);
        EXPECT_EQ(f.bitRate, 900);
        EXPECT_EQ(f.compState, "0A0B");
        EXPECT_EQ(f.softMjpeg, 1);
        EXPECT_EQ(f.aviConvType, 3);
        EXPECT_EQ(f.fpsScale, 1);
        EXPECT_EQ(f.fpsRate, 25);
    }
    {
        CConvParam settings;
        settings.videoCodec = "set codec";
        settings.quality = 0;
        settings.fccHandler = 0x20424944;
        settings.compKeyFrm = 1;
        settings.compBps = 7;
        settings.compState = "FF";
        settings.softMjpeg = 0;
        settings.aviConvType = 0;
        settings.aviFpsScale = 2;
        settings.aviFpsRate = 60;
        const AutoConvDialogFields f = BuildAutoConvFields(in, settings);
        EXPECT_EQ(f.compStr, "set codec");
        EXPECT_EQ(f.quality, 0);
        EXPECT_EQ(f.fourcc, 0x20424944u);
        EXPECT_EQ(f.keyFrame, 1);
        EXPECT_EQ(f.bitRate, 7);
        EXPECT_EQ(f.compState, "FF");
        EXPECT_EQ(f.softMjpeg, 0);
        EXPECT_EQ(f.aviConvType, 0);
        EXPECT_EQ(f.fpsScale, 2);
        EXPECT_EQ(f.fpsRate, 60);
    }
    // Scale and rate go together: one of them alone is not taken.
    for (const auto& [scale, rate] : {std::pair{2, -1}, std::pair{-1, 60}}) {
        CConvParam settings;
        settings.aviFpsScale = scale;
        settings.aviFpsRate = rate;
        const AutoConvDialogFields f = BuildAutoConvFields(in, settings);
        EXPECT_EQ(f.fpsScale, 1);
        EXPECT_EQ(f.fpsRate, 25);
    }
}

// ---- the run ----

struct ScriptedDialog : AutoConvDialogPort {
    int result = 1;
    AutoConvChoice answer;
    std::vector<AutoConvDialogFields> shown;
    // The marks while the dialog is up.
    AutoConvDocumentPort* doc = nullptr;
    BlockFrame marksSeen[2];

    int Run(const AutoConvDialogFields& fields, AutoConvChoice& choice) override
    {
        shown.push_back(fields);
        if (doc) {
            marksSeen[0] = doc->GetFirstMark();
            marksSeen[1] = doc->GetSecondMark();
        }
        if (result == 1)
            choice = answer;
        return result;
    }
};

struct FakeDocument : AutoConvDocumentPort {
    BlockFrame first{0, 12};
    BlockFrame second{2, 34};
    int32_t outputType = -1;
    BlockFrame GetFirstMark() const override { return first; }
    BlockFrame GetSecondMark() const override { return second; }
    void SetFirstMark(const BlockFrame& mark) override { first = mark; }
    void SetSecondMark(const BlockFrame& mark) override { second = mark; }
    void SetConvOutputType(int32_t type) override { outputType = type; }
};

struct RecordingLists : AutoConvJobListsPort {
    std::vector<std::string> calls;
    ContFCParams stored;
    void ClearContConvList1() override { calls.push_back("clear1"); }
    void ClearContConvList2() override { calls.push_back("clear2"); }
    void SetContConvList1(const ContFCParams& jobs) override
    {
        calls.push_back("set1");
        stored = jobs;
    }
    void SetContConvList2(const ContFCParams& jobs) override
    {
        calls.push_back("set2");
        stored = jobs;
    }
};

AutoConvChoice MakeChoice()
{
    AutoConvChoice c;
    c.path = "/picked/dir/result.avi";
    c.selStart = BlockFrame(2, 5);
    c.selEnd = BlockFrame(3, 80);
    c.type.type = 4;
    c.type.compStr = "chosen";
    c.type.fpsRate = 50;
    return c;
}

TEST(AutoConvRun, OkStoresOneJobInTheListOfKindAndSecond)
{
    struct Case {
        int32_t kind, second;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {0, 0, {"clear1", "set1"}}, {0, 1, {"clear2", "set2"}}, {0, 2, {"clear2", "set1"}},
        {1, 0, {"clear1", "set1"}}, {1, 1, {"clear2", "set1"}}, {2, 1, {"clear2", "set1"}},
    };
    for (const Case& c : cases) {
        ScriptedDialog dialog;
        dialog.answer = MakeChoice();
        FakeDocument doc;
        RecordingLists lists;
        const AutoConvInputs in = MakeInputs(c.kind);
        EXPECT_EQ(RunAutoConversion(in, c.second, CConvParam(), dialog, doc, lists), 1);
        EXPECT_EQ(lists.calls, c.calls) << c.kind << " " << c.second;
        ASSERT_EQ(lists.stored.jobs.size(), 1u);
        const conversion::FCParam& job = lists.stored.jobs[0];
        EXPECT_EQ(job.srcPath, "/rec/cam1.tvr");
        EXPECT_EQ(job.srcName, "cam1");
        EXPECT_EQ(job.recRate, 2000);
        EXPECT_EQ(job.dstFolder, "/picked/dir");
        EXPECT_EQ(job.dstFolderName, "dir");
        EXPECT_EQ(job.dstName, "result.avi");
        EXPECT_EQ(job.cameraHead, "0012");
        EXPECT_EQ(job.cameraNumber, "2");
        EXPECT_EQ(job.segment, 3);
        EXPECT_EQ(job.typeParam.type, 4);
        EXPECT_EQ(job.typeParam.compStr, "chosen");
        EXPECT_EQ(job.typeParam.fpsRate, 50);
        EXPECT_EQ(doc.first, BlockFrame(2, 5));
        EXPECT_EQ(doc.second, BlockFrame(3, 80));
        EXPECT_EQ(doc.outputType, 4);
    }
}

TEST(AutoConvRun, MarksSpanTheSideWhileTheDialogRunsAndCancelRestoresThem)
{
    for (const int result : {2, 0, -1}) {
        ScriptedDialog dialog;
        dialog.result = result;
        FakeDocument doc;
        dialog.doc = &doc;
        RecordingLists lists;
        EXPECT_EQ(RunAutoConversion(MakeInputs(0), 1, CConvParam(), dialog, doc, lists), result);
        ASSERT_EQ(dialog.shown.size(), 1u);
        EXPECT_EQ(dialog.marksSeen[0], BlockFrame(1, -100));
        EXPECT_EQ(dialog.marksSeen[1], BlockFrame(3, 400));
        EXPECT_EQ(doc.first, BlockFrame(0, 12));
        EXPECT_EQ(doc.second, BlockFrame(2, 34));
        EXPECT_EQ(doc.outputType, -1);
        EXPECT_TRUE(lists.calls.empty());
    }
}

TEST(AutoConvRun, UnavailablePlayDataKeepsTheBlocksOfTheSpan)
{
    for (const bool unavailable : {false, true}) {
        ScriptedDialog dialog;
        dialog.answer = MakeChoice();
        FakeDocument doc;
        RecordingLists lists;
        AutoConvInputs in = MakeInputs(0);
        in.playDataUnavailable = unavailable;
        ASSERT_EQ(RunAutoConversion(in, 0, CConvParam(), dialog, doc, lists), 1);
        EXPECT_EQ(doc.first, unavailable ? BlockFrame(1, 5) : BlockFrame(2, 5));
        EXPECT_EQ(doc.second, BlockFrame(3, 80));
    }
}

} // namespace
