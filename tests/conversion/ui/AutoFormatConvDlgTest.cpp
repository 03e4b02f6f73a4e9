// "Format Conversion" over the jobs of a camera's download scenes: the rows
// list the scenes, the sizes come from the camera document, and the
// dialog's own size check, which counts the bytes already planned into the
// folders, can refuse what the camera alone would fit.

#include "conversion/OutputTypes.h"
#include "conversion/ui/AutoFormatConvDlg.h"
#include "conversion/ui/FormatConvList.h"
#include "platform/app/MessageBoxAnswers.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QLabel>

#include <map>
#include <memory>

using namespace conversion;

namespace {

struct CameraSizeDoc : SizeCheckDoc {
    std::string GetInfoText() const override { return "camera"; }
};

// A camera's documents by segment: the play frame size text, the size the
// conversion writes and the bytes of a frame.
struct ScriptedCameras : CameraJobDocs {
    struct Camera {
        std::string playSize;
        int32_t convWidth, convHeight;
        int32_t frameBytes;
    };
    std::map<int32_t, Camera> bySegment;
    CameraSizeDoc doc;
    mutable std::vector<bool> settingsModes;
    const Camera& Of(const FCParam& job) const { return bySegment.at(job.segment); }
    const SizeCheckDoc* SizeDoc(const FCParam&) const override { return &doc; }
    std::string PlayFrameSizeText(const FCParam& job) const override { return Of(job).playSize; }
    void ConvFrameSize(const FCParam& job, bool settingsMode, int32_t& width, int32_t& height) const override
    {
        settingsModes.push_back(settingsMode);
        width = Of(job).convWidth;
        height = Of(job).convHeight;
    }
    int32_t FrameByteCount(const FCParam& job) const override { return Of(job).frameBytes; }
};

// Scene `segment` of camera "HEAD" 1: 100 frames into an uncompressed AVI.
FCParam SceneJob(const std::string& folder, int32_t segment)
{
    FCParam job;
    job.SetSrcFile("/dl/HEAD_1_" + std::to_string(segment) + ".tvr");
    job.recRate = 100;
    job.blocks.SetSingleBlock(0, 99, "", 0);
    job.typeParam.type = kTypeAvi;
    job.typeParam.compStr = win::LoadStringText(IDS_UNCOMPRESSED);
    job.SetFirstFrame(0);
    job.SetLastFrame(99);
    job.SetBeginFrame(0);
    job.SetEndFrame(99);
    job.SetDstFolder(folder);
    job.dstName = "scene" + std::to_string(segment) + ".avi";
    job.cameraHead = "HEAD";
    job.cameraNumber = "1";
    job.segment = segment;
    return job;
}

constexpr uint64_t kFrame = 640 * 480;

class AutoFormatConv : public testing::Test {
protected:
    void SetUp() override
    {
        win::SetStringLanguage(win::LANG_ENGLISH_US);
        cameras.bySegment = {{1, {"640x480", 320, 240, kFrame}},
                             {2, {"640x480", 320, 240, kFrame}},
                             {3, {"---", 320, 240, kFrame}}};
        jobs = std::make_shared<ContFCParams>();
        jobs->jobs = {SceneJob(dir.path().string(), 1), SceneJob(dir.path().string(), 2),
                      SceneJob(dir.path().string(), 3)};
        options.iniPath = (dir / "VARIR.ini").string();
        options.settingsMode = true;
        options.dloadMargin = 0;
        options.fsMargin = 0;
    }
    std::unique_ptr<CAutoFormatConvDlg> Dialog(SizeTable pending)
    {
        VolumeProbe probe{[this](const std::string&) { return std::optional<uint64_t>(freeBytes); },
                          [](const std::string&) { return VolumeKind::Other; }};
        return std::make_unique<CAutoFormatConvDlg>(jobs, options, cameras, std::move(pending), probe);
    }

    testing_support::TempDir dir;
    ScriptedCameras cameras;
    std::shared_ptr<ContFCParams> jobs;
    FormatConvOptions options;
    uint64_t freeBytes = uint64_t {1} << 40;
};

TEST_F(AutoFormatConv, ListsTheCamerasScenesWithTheTotalAtTheConversionSize)
{
    auto dialog = Dialog({});
    CFormatConvList& list = dialog->List();
    ASSERT_EQ(list.GetItemCount(), 4) << "the collective row and one row per scene";
    for (int row = 1; row <= 3; ++row)
        EXPECT_EQ(list.GetItemText(row, 0).toStdString(), "HEAD_1_" + std::to_string(row));

    // Every scene at 320x240, the one whose play size does not read too.
    const CConvFileSizeChk check(0, 0);
    const int64_t expected = EstimateCameraJobBytes(*jobs, cameras, true, check, 1);
    FileSizeChkItem one;
    ASSERT_TRUE(one.Set("x", "y", 100, kTypeAvi, win::LoadStringText(IDS_UNCOMPRESSED), 1, 320, 240, &cameras.doc,
                        kFrame));
    EXPECT_EQ(expected, 3 * EstimateItemSize(check, 1, one));
    EXPECT_EQ(dialog->findChild<QLabel*>("totalSize")->text().toStdString(),
              win::FormatString("%.1lf", static_cast<double>(expected) / 1000000.0));
    EXPECT_FALSE(cameras.settingsModes.empty());
    for (bool mode : cameras.settingsModes)
        EXPECT_TRUE(mode) << "the conversion size asks in the dialog's settings mode";
}

// What the scenes write at the camera's play size, and whether they fit:
// alone they do; with the bytes an earlier download planned into the same
// folder the dialog's checker refuses, and the start asks first.
TEST_F(AutoFormatConv, ItsCheckerCountsThePlannedBytesAndRefusesWhatNoLongerFits)
{
    const std::vector<FileSizeChkItem> items = CameraJobCheckItems(*jobs, cameras);
    ASSERT_EQ(items.size(), 2u) << "a play size of \"---\" gives no item";
    const CConvFileSizeChk plain(0, 0);
    const int64_t scenes = EstimateItemSize(plain, 1, items[0]) + EstimateItemSize(plain, 1, items[1]);
    freeBytes = static_cast<uint64_t>(scenes) + 1000;

    struct Case {
        const char* what;
        int64_t planned;
        bool fits;
    };
    const Case cases[] = {
        {"nothing planned before", 0, true},
        {"an earlier download in the folder", 2000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SizeTable pending;
        if (c.planned != 0)
            pending[dir.path().string() + "/"] = c.planned;
        auto dialog = Dialog(pending);
        SizeCheckLists lists;
        EXPECT_EQ(dialog->CheckOutputSizes(lists), c.fits);
        EXPECT_EQ(lists.freeSpace.empty(), c.fits);

        ui::MessageBoxAnswers boxes{ui::IDNO};
        EXPECT_EQ(dialog->StartConversion(), c.fits);
        ASSERT_EQ(boxes.Asked().size(), c.fits ? 0u : 1u);
        if (!c.fits) {
            EXPECT_EQ(boxes.Asked()[0].type & 0xF, ui::MB_YESNO);
        }
    }
}

} // namespace
