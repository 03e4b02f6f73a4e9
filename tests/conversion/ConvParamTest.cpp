// The conversion parameter file: what a new set writes, how keys read back
// (unset, absent and legacy keys, the range kinds, the typed lookups), the
// side file of a long compressor state, the refusals, and the variants
// with their own keys.

#include "conversion/ConvParam.h"
#include "conversion/ConvParamVariants.h"
#include "foundation/CsdtFile.h"
#include "platform/win/DebugOutput.h"
#include "platform/win/RegularFile.h"
#include "support/CaseName.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include <sys/inotify.h>
#include <unistd.h>

using namespace conversion;

namespace {

// The file's lines in order.
std::vector<std::string> Lines(const std::filesystem::path& path)
{
    std::vector<std::string> lines;
    std::istringstream in(testing_support::TempDir::read(path));
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

bool Holds(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

bool HoldsKey(const std::vector<std::string>& lines, const std::string& key)
{
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(key + "=", 0) == 0; });
}

TEST(ConvParamFile, ANewSetWritesEveryKeyUnsetInOrder)
{
    testing_support::TempDir dir;
    CConvParam param;
    ASSERT_TRUE(param.Write((dir / "new.fcv").string()));
    const auto lines = Lines(dir / "new.fcv");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "[CONV_PARAM]");
    EXPECT_EQ(lines[1], "RESIZE_SEL=-1");
    EXPECT_EQ(lines.back(), "BINNING=-1");
    EXPECT_EQ(lines.size(), 1u + 59u) << "63 keys less SI items, range and T0 keys";
    for (const char* line : {"HUE=-9999", "CUSTOM_LUT_MIN=32767", "CUSTOM_LUT_MAX=-32768", "GAMMA_COEFF=-1.00",
                             "WB_RGAIN=-1.0000000", "AVI_FPS_SCALE=-1", "COMP_KEYFRM=15", "IMAGE_TYPE=RGB",
                             "COMP_STATE=", "FILE_TYPE="})
        EXPECT_TRUE(Holds(lines, line)) << line;
    for (const char* key : {"BEGIN_FRAME", "END_FRAME", "BEGIN_TIME", "T0_OFFSET", "T0_OFFSET1", "SI_ID"})
        EXPECT_FALSE(HoldsKey(lines, key)) << key;
    // Keys follow the table's order.
    const auto at = [&](const std::string& key) {
        return std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(key + "=", 0) == 0; });
    };
    EXPECT_LT(at("CRECT_H"), at("CRECT_W"));
    EXPECT_LT(at("SI_FONTSIZE_TYPE"), at("FILE_TYPE"));
    EXPECT_LT(at("FRAME_RATE"), at("AVI_CONV_TYPE"));
}

TEST(ConvParamFile, EverySettingRoundTrips)
{
    testing_support::TempDir dir;
    CConvParam out(1);
    out.resizeSel = 2;
    out.cutSel = 1;
    out.cRectX = 8;
    out.cRectY = 12;
    out.cRectW = 640;
    out.cRectH = 480;
    out.siType = 3;
    const int hidden = 0;
    out.spiParam.SetItem(CSpiParam::kShutter, &hidden);
    out.fileType = "AVI";
    out.videoCodec = "MJPEG";
    out.fccHandler = 0x47504A4D;
    out.quality = 7500;
    out.compKeyFrm = 3;
    out.compBps = 1000;
    out.compState = "00A1FF";
    out.hue = -20;
    out.gammaCoeff = 1.25f;
    out.convertType = 2;
    out.wbSel = 5;
    out.wbRGain = 1.2345678;
    out.convertAngle = 90;
    out.tbRevers = 1;
    out.lrRevers = 0;
    out.aviFpsScale = 1001;
    out.aviFpsRate = 30000;
    out.frameRate = 2000;
    out.imageType = "BW";
    out.binning = 2;
    out.SetLutSel(3);
    out.SetBlockT0Offset(0, 25);
    out.SetBlockT0Offset(4, -7);
    const std::string path = (dir / "all.fcv").string();
    ASSERT_TRUE(out.Write(path));

    CConvParam in(1);
    in.convertType = 2; // not read back: kept
    ASSERT_TRUE(in.Read(path));
    EXPECT_TRUE(in.Loaded());
    EXPECT_EQ(in.resizeSel, 2);
    EXPECT_EQ(in.cRectW, 640);
    CSpiParam items;
    ASSERT_TRUE(in.GetSpiParam(items));
    EXPECT_EQ(items.GetItem(CSpiParam::kShutter), 0);
    EXPECT_EQ(items.GetItem(CSpiParam::kId), 1);
    EXPECT_EQ(in.compState, "00A1FF");
    float gamma = 0;
    ASSERT_TRUE(in.GetGammaCoeff(gamma));
    EXPECT_FLOAT_EQ(gamma, 1.25f);
    double gain = 0;
    ASSERT_TRUE(in.GetWbRGain(gain));
    EXPECT_DOUBLE_EQ(gain, 1.2345678);
    EXPECT_EQ(in.wbSel, 5) << "kept while the conversion type is not 1";
    int16_t lut = 0;
    ASSERT_TRUE(in.GetLutSel(lut));
    EXPECT_EQ(lut, 3);
    int32_t t0 = 0;
    ASSERT_TRUE(in.GetBlockT0Offset(4, t0));
    EXPECT_EQ(t0, -7);
    EXPECT_EQ(in.t0Offset, 25);
    CConvParam again(1);
    again.convertType = 2;
    ASSERT_TRUE(again.Read(path));
    EXPECT_TRUE(in.IsEqual(again));
    ASSERT_TRUE(in.Read(path)); // a second read changes nothing
    EXPECT_TRUE(in.IsEqual(again));
}

struct ReadCase {
    const char* name;
    const char* keys; // lines of the section
    int32_t kind;
    int32_t block0First, block0Last;
};

class RangeKinds : public testing::TestWithParam<ReadCase> {};

TEST_P(RangeKinds, FollowTheRangeKeysFound)
{
    const ReadCase& c = GetParam();
    testing_support::TempDir dir;
    const auto path = dir.write("r.fcv", std::string("[CONV_PARAM]\n") + c.keys);
    CConvParam param;
    ASSERT_TRUE(param.Read(path.string()));
    EXPECT_EQ(param.RangeKind(), c.kind);
    int32_t first = -12345, last = -12345;
    param.GetBlockBeginFrame(0, first);
    param.GetBlockEndFrame(0, last);
    EXPECT_EQ(first, c.block0First);
    EXPECT_EQ(last, c.block0Last);
}

INSTANTIATE_TEST_SUITE_P(
    ConvParamFile, RangeKinds,
    testing::Values(ReadCase {"single frame range", "BEGIN_FRAME=10\nEND_FRAME=20\n", 2, 10, 20},
                    ReadCase {"single range backwards", "BEGIN_FRAME=20\nEND_FRAME=10\n", -1, -12345, -12345},
                    ReadCase {"across blocks", "BEGIN_FRAME3=100\nEND_FRAME5=200\n", 0, -12345, -12345},
                    ReadCase {"first after last block", "BEGIN_FRAME5=100\nEND_FRAME3=200\n", -1, -12345, -12345},
                    ReadCase {"within one block", "BEGIN_FRAME2=5\nEND_FRAME2=9\n", 2, -12345, -12345},
                    ReadCase {"per block times", "BEGIN_TIME4=+1.500000\n", 1, -12345, -12345},
                    ReadCase {"legacy start time", "BEG_TIME=+0.250000\n", 3, -12345, -12345},
                    ReadCase {"no range", "QUALITY=5\n", -1, -12345, -12345}),
    [](const testing::TestParamInfo<ReadCase>& info) { return testing_support::CaseName(info.param.name); });

TEST(ConvParamFile, LegacyAndAbsentKeysReadAsTheRulesSay)
{
    testing_support::TempDir dir;
    const auto path = dir.write("old.fcv", "[CONV_PARAM]\nCUT_SEL=0\nRESIZE_SEL=2\nBEG_TIME=+0.250000\n"
                                           "T0_OFFSET=25\nWB_SEL=5\nGAMMA_COEFF=\nAVI_FPS_RATE=30abc\n");
    CConvParam param;
    param.compKeyFrm = 7;
    param.frameRate = 500;
    ASSERT_TRUE(param.Read(path.string()));
    EXPECT_EQ(param.resizeSel, 100) << "no cut-out";
    double start = 0;
    ASSERT_TRUE(param.GetBeginTime(start));
    EXPECT_DOUBLE_EQ(start, 0.25);
    int32_t t0 = 0;
    EXPECT_FALSE(param.GetBlockT0Offset(0, t0)) << "T0_OFFSET without T0_OFFSET1 is unset";
    EXPECT_EQ(param.wbSel, 0) << "white balance 5 reads as 0 with conversion type 1";
    EXPECT_EQ(param.convertAngle, 0) << "a missing angle is 0";
    EXPECT_EQ(param.compKeyFrm, 7);
    EXPECT_EQ(param.frameRate, 500);
    EXPECT_EQ(param.gammaCoeff, -1.0f);
    EXPECT_EQ(param.aviFpsRate, 30);
    EXPECT_EQ(param.imageType, "RGB");

    const auto with = dir.write("t0.fcv", "[CONV_PARAM]\nT0_OFFSET=25\nT0_OFFSET1=25\n");
    CConvParam second;
    ASSERT_TRUE(second.Read(with.string()));
    ASSERT_TRUE(second.GetBlockT0Offset(0, t0));
    EXPECT_EQ(t0, 25);
    EXPECT_EQ(second.t0Offset, 25);
}

TEST(ConvParamFile, TheSavedRangeWritesFramesAndTimes)
{
    testing_support::TempDir dir;
    CConvParam param;
    param.saveRange = 1;
    param.beginFrame = 0;
    param.endFrame = 499;
    param.SetBlockBeginTime(0, 0.0);
    param.SetBlockEndTime(0, 0.5);
    param.frameRate = 1000;
    ASSERT_TRUE(param.Write((dir / "a.fcv").string()));
    auto lines = Lines(dir / "a.fcv");
    for (const char* line : {"BEGIN_FRAME=0", "END_FRAME=499", "BEGIN_TIME=+0.000000", "END_TIME=+0.500000"})
        EXPECT_TRUE(Holds(lines, line)) << line;
    EXPECT_FALSE(HoldsKey(lines, "BEGIN_FRAME1"));
    param.frameRate = 2000000;
    ASSERT_TRUE(param.Write((dir / "b.fcv").string()));
    lines = Lines(dir / "b.fcv");
    EXPECT_TRUE(Holds(lines, "BEGIN_TIME=+0.0000000"));
    EXPECT_TRUE(Holds(lines, "END_TIME=+0.5000000"));
}

struct StateCase {
    const char* name;
    size_t length;
    int sideFileFlag;
    bool sideFile;
};

class LongCompressorState : public testing::TestWithParam<StateCase> {};

TEST_P(LongCompressorState, GoesToTheSideFileAboveFiveHundredTenCharacters)
{
    const StateCase& c = GetParam();
    testing_support::TempDir dir;
    std::string state;
    for (size_t i = 0; i < c.length; ++i)
        state += "0123456789ABCDEF"[i % 16];
    CConvParam param(c.sideFileFlag);
    param.compState = state;
    const std::string path = (dir / "run1.fcv").string();
    ASSERT_TRUE(param.Write(path));
    const auto lines = Lines(dir / "run1.fcv");
    EXPECT_EQ(std::filesystem::exists(dir / "run1.csdt"), c.sideFile);
    EXPECT_EQ(Holds(lines, "COMP_STATE_EX=run1.csdt"), c.sideFile);
    EXPECT_EQ(HoldsKey(lines, "COMP_STATE"), !c.sideFile);
    CConvParam back;
    ASSERT_TRUE(back.Read(path));
    EXPECT_EQ(back.compState, state);
}

INSTANTIATE_TEST_SUITE_P(ConvParamFile, LongCompressorState,
                         testing::Values(StateCase {"512 characters", 512, 1, true},
                                         StateCase {"510 characters", 510, 1, false},
                                         StateCase {"512 characters without side files", 512, 0, false}),
                         [](const testing::TestParamInfo<StateCase>& info) {
                             return testing_support::CaseName(info.param.name);
                         });

TEST(ConvParamFile, ASideFileNamedOutsideTheFolderIsNotRead)
{
    testing_support::TempDir dir;
    std::filesystem::create_directories(dir / "sub");
    ASSERT_TRUE(WriteCsdtFile("ABCDEF", (dir / "secret.csdt").string()));
    for (const std::string& name :
         std::vector<std::string> {"../secret.csdt", (dir / "secret.csdt").string(), "..\\secret.csdt"}) {
        const auto path = dir.write("sub/x.fcv", "[CONV_PARAM]\nCOMP_STATE=11\nCOMP_STATE_EX=" + name + "\n");
        CConvParam param;
        ASSERT_TRUE(param.Read(path.string()));
        EXPECT_EQ(param.compState, "11") << name;
    }
}

// How often each file of the folder is opened while `work` runs, told by
// inotify; empty where inotify is not available.
std::map<std::string, int> FileOpens(const std::string& folder, const std::function<void()>& work)
{
    std::map<std::string, int> opens;
    const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd < 0)
        return opens;
    if (::inotify_add_watch(fd, folder.c_str(), IN_OPEN) < 0) {
        ::close(fd);
        return opens;
    }
    work();
    alignas(inotify_event) char buffer[65536];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) {
        for (ssize_t at = 0; at < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if ((event->mask & IN_OPEN) && event->len > 0)
                ++opens[event->name];
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    ::close(fd);
    return opens;
}

// A file of many thousand keys costs one read and one parse, whatever the
// keys: the range, the long texts and every setting come from that parse.
TEST(ConvParamFile, ALargeFileIsReadOnce)
{
    testing_support::TempDir dir;
    CConvParam param(1);
    param.compState = std::string(600, 'C'); // to the side file
    param.resizeSel = 1;
    const std::string path = (dir / "big.fcv").string();
    ASSERT_TRUE(param.Write(path));
    {
        std::ofstream more(path, std::ios::app);
        for (int i = 0; i < 20000; ++i)
            more << "EXTRA_KEY_" << i << "=" << i << "\r\n";
    }
    CConvParam back;
    const std::map<std::string, int> opens = FileOpens(dir.path().string(), [&] { ASSERT_TRUE(back.Read(path)); });
    if (opens.empty())
        GTEST_SKIP() << "no inotify";
    EXPECT_EQ(opens.at("big.fcv"), 1);
    EXPECT_EQ(opens.at("big.csdt"), 1);
    EXPECT_EQ(back.compState, param.compState);
    int16_t resize = 0;
    EXPECT_TRUE(back.GetResizeSel(resize));
    EXPECT_EQ(resize, 1);
}

// A parameter file or a side file past its bound (a valid first section,
// then a sparse run of NULs) is refused before it is read, and the debug
// output names it with the bound; the bound itself is read.
TEST(ConvParamFile, FilesPastTheirBoundAreRefusedUnread)
{
    testing_support::TempDir dir;
    struct Case {
        const char* name;
        uint64_t fcvSize;  // the parameter file's size
        uint64_t sideSize; // the side file's size, 0 for none
        bool read;
        std::string compState; // read back
    };
    const Case cases[] = {
        {"sparse 2 GiB parameter file", uint64_t{2} << 30, 0, false, ""},
        {"parameter file one byte over", kMaxConvParamFileBytes + 1, 0, false, ""},
        {"parameter file at the bound", kMaxConvParamFileBytes, 0, true, "11"},
        {"side file past its bound", 0, kMaxCsdtFileBytes + 1, true, "11"},
    };
    for (const Case& c : cases) {
        const std::string fcv = dir.write("p.fcv", "[CONV_PARAM]\nCOMP_STATE=11\nCOMP_STATE_EX=s.csdt\n").string();
        if (c.fcvSize > 0)
            ASSERT_EQ(::truncate(fcv.c_str(), static_cast<off_t>(c.fcvSize)), 0) << c.name;
        const std::string side = (dir / "s.csdt").string();
        std::filesystem::remove(side);
        if (c.sideSize > 0) {
            ASSERT_TRUE(WriteCsdtFile("ABCDEF", side));
            ASSERT_EQ(::truncate(side.c_str(), static_cast<off_t>(c.sideSize)), 0) << c.name;
        }
        std::vector<std::string> traced;
        win::InstallDebugSink([&traced](const std::string& text) { traced.push_back(text); });
        CConvParam param;
        const bool read = param.Read(fcv);
        win::RemoveDebugSink();
        EXPECT_EQ(read, c.read) << c.name;
        EXPECT_EQ(param.compState, c.compState) << c.name;
        const std::string named =
            c.sideSize > 0 ? win::FileTooLargeText(side, kMaxCsdtFileBytes, "setting side file")
                           : win::FileTooLargeText(fcv, kMaxConvParamFileBytes, "conversion parameter file");
        EXPECT_EQ(std::count(traced.begin(), traced.end(), named), c.read && c.sideSize == 0 ? 0 : 1) << c.name;
    }
}

TEST(ConvParamFile, TypedLookups)
{
    CConvParam p;
    int16_t step = -1;
    p.gainSel = "+6db";
    EXPECT_TRUE(p.GetGainSel(step, "xjcam2"));
    EXPECT_EQ(step, 6);
    EXPECT_FALSE(p.GetGainSel(step, "bz100"));
    p.gainSel = "0";
    EXPECT_TRUE(p.GetGainSel(step, "kt7"));
    EXPECT_EQ(step, 0);
    p.gainSel = "abc";
    EXPECT_FALSE(p.GetGainSel(step, "kt7"));
    p.gainSel = "HIGH";
    EXPECT_FALSE(p.GetGainSel(step, "other"));
    p.SetGainSel(12, "pz3");
    EXPECT_EQ(p.gainSel, "HIGH");
    p.SetGainSel(7, "pz3");
    EXPECT_EQ(p.gainSel, "HIGH") << "no such step in that family";

    int16_t code = 9;
    p.lutSel = "table";
    EXPECT_FALSE(p.GetLutSel(code));
    EXPECT_EQ(code, -1);
    p.SetLutSel(-1);
    EXPECT_EQ(p.lutSel, "");
    EXPECT_FALSE(p.GetLutSel(code));
}

TEST(ConvParamFile, RefusalsChangeNothing)
{
    testing_support::TempDir dir;
    CConvParam param;
    param.quality = 42;
    EXPECT_FALSE(param.Write(""));
    EXPECT_FALSE(param.Write((dir / "missing" / "x.fcv").string()));
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
    EXPECT_FALSE(param.Read((dir / "none.fcv").string()));
    EXPECT_FALSE(param.Read(""));
    EXPECT_EQ(param.quality, 42);
    EXPECT_FALSE(param.Loaded());

    // A write that fails leaves the earlier file as it was.
    const auto path = dir.write("keep.fcv", "[CONV_PARAM]\nQUALITY=5\n");
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const bool written = param.Write(path.string());
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all);
    if (!written) { // root may write anyway
        EXPECT_EQ(testing_support::TempDir::read(path), "[CONV_PARAM]\nQUALITY=5\n");
    }
}

} // namespace

// ---- The variants ----

namespace {

TEST(ConvParamVariants, JpegSequenceQualityIsWrittenInPercent)
{
    testing_support::TempDir dir;
    CConvPeldParam out;
    out.jpegSeqQuality = 7500;
    const std::string path = (dir / "p.fcv").string();
    ASSERT_TRUE(out.Write(path));
    EXPECT_TRUE(Holds(Lines(dir / "p.fcv"), "JPEGSEQ_QUALITY=75"));
    CConvPeldParam in;
    ASSERT_TRUE(in.Read(path));
    int32_t q = 0;
    ASSERT_TRUE(in.GetJpegSeqQuality(q));
    EXPECT_EQ(q, 7500);

    const auto full = dir.write("f.fcv", "[CONV_PARAM]\nJPEGSEQ_QUALITY=100\n");
    ASSERT_TRUE(in.Read(full.string()));
    ASSERT_TRUE(in.GetJpegSeqQuality(q));
    EXPECT_EQ(q, 10000);
    const auto fromQuality = dir.write("q.fcv", "[CONV_PARAM]\nQUALITY=80\nNODE_TITLE=\nSPI_IMG_SET=5\n");
    ASSERT_TRUE(in.Read(fromQuality.string()));
    ASSERT_TRUE(in.GetJpegSeqQuality(q));
    EXPECT_EQ(q, 8000);
    EXPECT_EQ(in.nodeTitle, " ");
    EXPECT_EQ(in.spiImgSet, 1);
}

TEST(ConvParamVariants, AnUnsetQualityIsLeftOutNotWrittenAsAHugeNumber)
{
    testing_support::TempDir dir;
    CConvPeldParam out;
    ASSERT_TRUE(out.Write((dir / "u.fcv").string()));
    EXPECT_FALSE(HoldsKey(Lines(dir / "u.fcv"), "JPEGSEQ_QUALITY"));
    CConvPeldParam in;
    ASSERT_TRUE(in.Read((dir / "u.fcv").string()));
    int32_t q = 0;
    EXPECT_FALSE(in.GetJpegSeqQuality(q));
}

TEST(ConvParamVariants, TheVariantsOwnT0OffsetReplacesThePlainOneInPlace)
{
    testing_support::TempDir dir;
    CConvPeldParam out;
    out.SetBlockT0Offset(0, 25);
    const std::string path = (dir / "t.fcv").string();
    ASSERT_TRUE(out.Write(path));
    const auto lines = Lines(dir / "t.fcv");
    EXPECT_TRUE(Holds(lines, "T0_OFFSET=0"));
    EXPECT_TRUE(Holds(lines, "T0_OFFSET1=25"));
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("T0_OFFSET=", 0) == 0; }),
              1);
    CConvPeldParam in;
    ASSERT_TRUE(in.Read(path));
    EXPECT_EQ(in.ownT0Offset, 0);
    int32_t t0 = 0;
    ASSERT_TRUE(in.GetBlockT0Offset(0, t0));
    EXPECT_EQ(t0, 25);
}

TEST(ConvParamVariants, ABatchSetSwitchesResizeRotationAndMirroringOff)
{
    testing_support::TempDir dir;
    CConvBatParam batch;
    CConvPeldParam plain;
    ASSERT_TRUE(batch.Write((dir / "b.fcv").string()));
    ASSERT_TRUE(plain.Write((dir / "p.fcv").string()));
    for (const char* key : {"RESIZE_SEL", "CONVERT_ANGLE", "TB_REVERS", "LR_REVERS"}) {
        EXPECT_TRUE(Holds(Lines(dir / "b.fcv"), std::string(key) + "=0")) << key;
        EXPECT_TRUE(Holds(Lines(dir / "p.fcv"), std::string(key) + "=-1")) << key;
    }
    EXPECT_FALSE(batch.IsEqual(plain));
    plain.AssignIfDifferent(batch);
    EXPECT_TRUE(plain.IsEqual(batch));
}

TEST(ConvParamVariants, AutomaticWhiteBalanceGains)
{
    testing_support::TempDir dir;
    CTmpConvParam in;
    const auto none = dir.write("n.fcv", "[CONV_PARAM]\nQUALITY=1\n");
    ASSERT_TRUE(in.Read(none.string()));
    double gain = 0;
    EXPECT_FALSE(in.GetWbAutoRGain(gain));
    EXPECT_FALSE(in.GetWbAutoYGGain(gain));
    const auto some = dir.write("s.fcv", "[CONV_PARAM]\nWB_AUTO_BGAIN=1.2500000\n");
    ASSERT_TRUE(in.Read(some.string()));
    ASSERT_TRUE(in.GetWbAutoBGain(gain));
    EXPECT_DOUBLE_EQ(gain, 1.25);
    CTmpConvParam out;
    out.wbAutoYRGain = 0.5;
    out.compState = std::string(600, 'A'); // variants keep long states beside the file
    ASSERT_TRUE(out.Write((dir / "w.fcv").string()));
    EXPECT_TRUE(Holds(Lines(dir / "w.fcv"), "WB_AUTO_YRGAIN=0.5000000"));
    EXPECT_TRUE(std::filesystem::exists(dir / "w.csdt"));
    EXPECT_FALSE(out.Write(""));
}

} // namespace
