// Output-size estimates and the three checks on them: free space per folder
// (with margins and bytes planned by earlier steps), the AVI 1.0 limit and
// the FAT limits, through a probe that gives any free space and file system.

#include "conversion/FileSizeChk.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <gtest/gtest.h>

#include <map>

using namespace conversion;

namespace {

constexpr int64_t kMiB = 1048576;

class InfoDoc : public SizeCheckDoc {
public:
    explicit InfoDoc(std::string info = {}) : info_(std::move(info)) {}
    std::string GetInfoText() const override { return info_; }
    bool IsRecordedData() const override { return recorded; }
    int32_t GetRecordedHeaderBytes() const override { return 4096; }
    int64_t GetRecordedFrameBytes() const override { return recordedFrame; }
    int32_t GetDeviceHeaderBytes() const override { return 8192; }
    int64_t GetDeviceFrameBytes() const override { return 1000; }

    bool recorded = false;
    int64_t recordedFrame = 640 * 480;

private:
    std::string info_;
};

// Free bytes and file systems by folder prefix; unknown paths have plenty
// of room on an unlimited file system.
struct FakeVolumes {
    std::map<std::string, std::optional<uint64_t>> free;
    std::map<std::string, VolumeKind> kinds;

    VolumeProbe Probe() const
    {
        VolumeProbe probe;
        probe.freeBytes = [this](const std::string& path) -> std::optional<uint64_t> {
            for (const auto& [prefix, bytes] : free)
                if (path.rfind(prefix, 0) == 0)
                    return bytes;
            return uint64_t {1} << 50;
        };
        probe.kind = [this](const std::string& path) {
            for (const auto& [prefix, kind] : kinds)
                if (path.rfind(prefix, 0) == 0)
                    return kind;
            return VolumeKind::Other;
        };
        return probe;
    }
};

FileSizeChkItem Item(const std::string& path, const std::string& folder, uint64_t frames, int32_t type,
                     const SizeCheckDoc& doc, int32_t aviLimit = 1, const std::string& codec = "MJPEG",
                     int32_t w = 640, int32_t h = 480)
{
    FileSizeChkItem item;
    EXPECT_TRUE(item.Set(path, folder, frames, type, codec, aviLimit, w, h, &doc, w * h * 3));
    return item;
}

class SizeChecks : public ::testing::Test {
protected:
    void SetUp() override { win::SetStringLanguage(win::LANG_ENGLISH_US); }
};

// ---- estimates ----------------------------------------------------------------

struct FrameBytesCase {
    const char* name;
    int32_t ratio;
    int32_t type;
    const char* codec;
    int64_t expected;
};

class FrameBytes : public SizeChecks, public ::testing::WithParamInterface<FrameBytesCase> {};

TEST_P(FrameBytes, FollowTheTypeRowAndTheRatio)
{
    const FrameBytesCase& c = GetParam();
    EXPECT_EQ(CFileSizeChk::GetFrameBytes(c.ratio, c.type, 640, 480, c.codec), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Types, FrameBytes,
    ::testing::Values(FrameBytesCase {"UncompressedAviIgnoresTheRatio", 10, 1, "(Uncompressed)", 921600},
                      // The stored name stays in the language it was chosen in.
                      FrameBytesCase {"JapaneseUncompressedNameIgnoresTheRatio", 10, 1, "全フレーム(未圧縮)", 921600},
                      FrameBytesCase {"CompressedAviDividesByTheRatio", 10, 1, "MJPEG", 92160},
                      FrameBytesCase {"RatioTruncatesTowardZero", 7, 1, "MJPEG", 131657},
                      FrameBytesCase {"MonochromeAviIsAlwaysUncompressed", 10, 11, "MJPEG", 307200},
                      FrameBytesCase {"JpegDividesByTheRatio", 4, 4, "", 230400},
                      FrameBytesCase {"BmpIgnoresTheRatio", 10, 3, "", 921600},
                      FrameBytesCase {"GreyBmpOneBytePerPixel", 10, 6, "", 307200},
                      FrameBytesCase {"Tiff48SixBytesPerPixel", 10, 10, "", 1843200},
                      FrameBytesCase {"RecordedDataUsesTheSourceFrames", 10, 5, "", -1},
                      FrameBytesCase {"ARatioBelowOneCountsAsOne", 0, 4, "", 921600}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SizeChecks, ABmpSequenceCountsAHeaderPerFrame)
{
    InfoDoc doc;
    CConvFileSizeChk check(100, 100);
    EXPECT_EQ(check.EstimateSize(1, 3, 640, 480, "", 1000, doc, 640 * 480 * 3), 1000 * 14 + 1000LL * 921600);
}

TEST_F(SizeChecks, AMovieCountsOneHeaderAndTheInfoTextWithCrLfLineEnds)
{
    InfoDoc doc("a\nb\r\nc"); // 5 letters and line ends, each end two bytes
    CConvFileSizeChk check(100, 100);
    EXPECT_EQ(check.GetInfoTextBytes(doc), 7);
    EXPECT_EQ(check.EstimateSize(10, 1, 640, 480, "MJPEG", 100, doc, 0), 100 * 92160 + 1048576 + 7);
}

TEST_F(SizeChecks, RecordedDataUsesTheItemsFrameBytesAndTheDocumentsHeader)
{
    InfoDoc doc("ignored for recorded data");
    doc.recorded = true;
    CConvFileSizeChk check(100, 100);
    EXPECT_EQ(check.EstimateSize(10, 5, 640, 480, "", 10, doc, 500000), 10 * 500000 + 4096);
    // Not a recorded-data document: the camera document's header.
    doc.recorded = false;
    EXPECT_EQ(check.EstimateSize(10, 5, 640, 480, "", 10, doc, 500000), 10 * 500000 + 8192);
}

TEST_F(SizeChecks, TheDownloadCheckAddsTheRecordedHeaderOnlyWhenAsked)
{
    InfoDoc doc;
    EXPECT_EQ(CDLFileSizeChk(100, 100, 1).EstimateSize(1, 3, 640, 480, "", 1, doc, 0), 14 + 921600 + 8192);
    EXPECT_EQ(CDLFileSizeChk(100, 100, 0).EstimateSize(1, 3, 640, 480, "", 1, doc, 0), 14 + 921600);
}

struct RefusedItem {
    const char* name;
    uint64_t frames;
    int32_t type;
    int32_t width;
    int32_t frameBytes;
    bool withDoc;
};

class ItemSet : public SizeChecks, public ::testing::WithParamInterface<RefusedItem> {};

TEST_P(ItemSet, RefusesAndStoresNothing)
{
    const RefusedItem& c = GetParam();
    InfoDoc doc;
    FileSizeChkItem item;
    EXPECT_FALSE(item.Set("/o/a.avi", "/o/", c.frames, c.type, "x", 1, c.width, 10, c.withDoc ? &doc : nullptr,
                          c.frameBytes));
    EXPECT_TRUE(item.outPath.empty());
    EXPECT_EQ(item.srcDoc, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Items, ItemSet,
                         ::testing::Values(RefusedItem {"NoFrames", 0, 1, 10, 100, true},
                                           RefusedItem {"TypeZero", 1, 0, 10, 100, true},
                                           RefusedItem {"TypeTwelve", 1, 12, 10, 100, true},
                                           RefusedItem {"NoWidth", 1, 1, 0, 100, true},
                                           RefusedItem {"NoDocument", 1, 1, 10, 100, false},
                                           RefusedItem {"SourceFrameSmallerThanTheImage", 1, 1, 10, 99, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the checks ----------------------------------------------------------------

TEST_F(SizeChecks, TheFolderMarginCountsOncePerFolderAndTheFileTableKeepsTheFirstEntry)
{
    InfoDoc doc;
    CConvFileSizeChk check(100, 50);
    const auto a = Item("/out/a.avi", "/out/", 10, 1, doc);
    const auto sameFile = Item("/out/a.avi", "/out/", 20, 1, doc);
    SizeTable files, folders, avi;
    check.AddItemSizes(10, {a, sameFile}, files, folders, avi);
    const int64_t s1 = EstimateItemSize(check, 10, a);
    const int64_t s2 = EstimateItemSize(check, 10, sameFile);
    EXPECT_EQ(folders.at("/out/"), 100 * kMiB + s1 + s2);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files.at("/out/a.avi"), 50 * kMiB + s1);
    EXPECT_EQ(avi.at("/out/a.avi"), 50 * kMiB + s1);
}

TEST_F(SizeChecks, SequencesAndMonochromeOrAvi2MoviesStayOutOfTheFileAndAviTables)
{
    InfoDoc doc;
    CConvFileSizeChk check(100, 100);
    SizeTable files, folders, avi;
    check.AddItemSizes(10,
                       {Item("/seq/run", "/seq/", 10, 4, doc), Item("/m/mono.avi", "/m/", 10, 11, doc),
                        Item("/m/two.avi", "/m/", 10, 1, doc, 0)},
                       files, folders, avi);
    EXPECT_EQ(folders.count("/seq/"), 1u);
    EXPECT_EQ(files.count("/seq/run"), 0u);
    EXPECT_EQ(files.size(), 2u);
    EXPECT_TRUE(avi.empty());
}

struct CheckCase {
    const char* name;
    uint64_t frames;
    int32_t type;
    int32_t aviLimit;
    std::optional<uint64_t> freeBytes;
    VolumeKind kind;
    int32_t expected;
    unsigned messageId; // a string the explanation must hold; 0 for none
};

class CheckItems : public SizeChecks, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(CheckItems, GiveTheirFlagAndExplanation)
{
    const CheckCase& c = GetParam();
    InfoDoc doc;
    FakeVolumes volumes;
    volumes.free["/out"] = c.freeBytes;
    volumes.kinds["/out"] = c.kind;
    const std::string path = c.type == 4 ? "/out/run" : "/out/movie.avi";
    CConvFileSizeChk check(100, 100, {}, volumes.Probe());
    std::string message = "before:";
    // Uncompressed 640 x 480 frames: 921600 bytes each.
    const int32_t flags = check.CheckItems(
        1, {Item(path, "/out/", c.frames, c.type, doc, c.aviLimit, "(Uncompressed)")}, message);
    EXPECT_EQ(flags, c.expected);
    EXPECT_EQ(message.rfind("before:", 0), 0u);
    if (c.messageId)
        EXPECT_NE(message.find(win::LoadStringText(c.messageId)), std::string::npos) << message;
    else
        EXPECT_EQ(message, "before:");
}

constexpr uint64_t kPlenty = uint64_t {1} << 45;

INSTANTIATE_TEST_SUITE_P(
    Outputs, CheckItems,
    ::testing::Values(
        CheckCase {"EverythingFits", 100, 1, 1, kPlenty, VolumeKind::Other, 0, 0},
        CheckCase {"TooLittleFreeSpace", 100, 1, 1, 100 * kMiB, VolumeKind::Other, kSizeNoSpace, IDS_DISK_FULL},
        CheckCase {"FreeSpaceUnreadable", 100, 1, 1, std::nullopt, VolumeKind::Other, kSizeNoSpace,
                   IDS_DISK_CAPACITY_UNKNOWN},
        // 2300 frames: about 2.12 GB with the margin.
        CheckCase {"Avi1PassesTwoGigabytes", 2300, 1, 1, kPlenty, VolumeKind::Other, kSizeAviLimit,
                   IDS_AVI_ONE_LIMIT},
        CheckCase {"Avi2HasNoTwoGigabyteLimit", 2300, 1, 0, kPlenty, VolumeKind::Other, 0, 0},
        CheckCase {"FatStopsAtTwoGigabytes", 2300, 1, 0, kPlenty, VolumeKind::Fat, kSizeFsLimit, IDS_FAT_LIMIT},
        CheckCase {"Fat32TakesTwoGigabytes", 2300, 1, 0, kPlenty, VolumeKind::Fat32, 0, 0},
        // 4600 frames: about 4.34 GB.
        CheckCase {"Fat32StopsAtFourGigabytes", 4600, 1, 0, kPlenty, VolumeKind::Fat32, kSizeFsLimit,
                   IDS_FAT32_LIMIT},
        CheckCase {"VolumeNotFound", 10, 1, 0, kPlenty, VolumeKind::NotFound, kSizeFsLimit, IDS_PATH_NOT_FOUND},
        CheckCase {"BothLimitsOfABigAvi1OnFat", 2300, 1, 1, kPlenty, VolumeKind::Fat, kSizeFsLimit | kSizeAviLimit,
                   IDS_FS_LIMIT_EXCEEDED},
        CheckCase {"SequencesHaveNoFileLimit", 5000, 4, 1, kPlenty, VolumeKind::Fat, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SizeChecks, PendingBytesCountOnlyForFoldersThisCheckPlansInto)
{
    InfoDoc doc;
    FakeVolumes volumes;
    const auto item = Item("/out/a.avi", "/out/", 10, 1, doc, 1, "(Uncompressed)");
    CConvFileSizeChk bare(0, 0, {}, volumes.Probe());
    const int64_t need = EstimateItemSize(bare, 1, item);
    volumes.free["/out"] = static_cast<uint64_t>(need) + 1000;
    std::string message;
    EXPECT_EQ(bare.CheckItems(1, {item}, message), 0);
    CConvFileSizeChk elsewhere(0, 0, {{"/other/", int64_t {1} << 40}}, volumes.Probe());
    EXPECT_EQ(elsewhere.CheckItems(1, {item}, message), 0);
    CConvFileSizeChk here(0, 0, {{"/out/", 2000}}, volumes.Probe());
    EXPECT_EQ(here.CheckItems(1, {item}, message), kSizeNoSpace);
}

TEST_F(SizeChecks, TheListFormNamesWhatFailedAndLeavesTheSpareListAlone)
{
    InfoDoc doc;
    FakeVolumes volumes;
    volumes.free["/full"] = 0;
    volumes.kinds["/fat"] = VolumeKind::Fat;
    CConvFileSizeChk check(0, 0, {}, volumes.Probe());
    std::vector<std::string> fs, free, spare {"kept"}, avi;
    const int32_t flags =
        check.CheckItemsLists(1,
                              {Item("/full/a.avi", "/full/", 10, 1, doc, 0, "(Uncompressed)"),
                               Item("/fat/b.avi", "/fat/", 2400, 1, doc, 1, "(Uncompressed)")},
                              fs, free, spare, avi);
    EXPECT_EQ(flags, kSizeFsLimit | kSizeNoSpace | kSizeAviLimit);
    EXPECT_EQ(free, std::vector<std::string> {"/full/"});
    EXPECT_EQ(avi, std::vector<std::string> {"/fat/b.avi"});
    EXPECT_EQ(fs, std::vector<std::string> {"/fat/b.avi"});
    EXPECT_EQ(spare, std::vector<std::string> {"kept"});
}

// ---- frames that fit ------------------------------------------------------------

struct FitCase {
    const char* name;
    int32_t type;
    std::optional<uint64_t> freeBytes;
    uint64_t expected;
};

class FramesThatFit : public SizeChecks, public ::testing::WithParamInterface<FitCase> {};

TEST_P(FramesThatFit, DivideTheFreeSpace)
{
    const FitCase& c = GetParam();
    InfoDoc doc;
    doc.recorded = true;
    doc.recordedFrame = 1000;
    FakeVolumes volumes;
    volumes.free["/out"] = c.freeBytes;
    CConvFileSizeChk check(0, 0, {}, volumes.Probe());
    FileSizeChkItem item;
    // The item's own frame bytes are far larger: frames that fit use the
    // document's recorded frame size.
    ASSERT_TRUE(item.Set("/out/a.tvr", "/out/", 1, c.type, "(Uncompressed)", 0, 100, 10, &doc, 1000000));
    EXPECT_EQ(check.GetFramesThatFit(1, item), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Space, FramesThatFit,
    ::testing::Values(FitCase {"RecordedDataByTheDocumentsFrames", 5, 4096 + 10500, 10},
                      FitCase {"MovieAfterItsHeader", 1, 1048576 + 3000 * 5, 5},
                      FitCase {"SequenceWithAHeaderPerFrame", 3, (3000 + 14) * 7 + 3013, 7},
                      FitCase {"FreeSpaceBelowTheHeaderFitsNothing", 1, 1000, 0},
                      FitCase {"UnreadableFreeSpaceFitsNothing", 1, std::nullopt, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SizeChecks, FramesOfNoSizeFitNothing)
{
    InfoDoc doc;
    doc.recorded = true;
    doc.recordedFrame = 0;
    const FakeVolumes volumes;
    CConvFileSizeChk check(0, 0, {}, volumes.Probe());
    FileSizeChkItem item;
    ASSERT_TRUE(item.Set("/out/a.tvr", "/out/", 1, 5, "", 0, 10, 10, &doc, 100));
    EXPECT_EQ(check.GetFramesThatFit(1, item), 0u);
}

TEST_F(SizeChecks, TheExplanationsListWhatFailedWithItsSizes)
{
    FakeVolumes volumes;
    volumes.free["/a/"] = 1048576;
    volumes.kinds["/f/"] = VolumeKind::Fat32;
    std::string message;
    std::vector<std::string> failed;
    EXPECT_FALSE(CheckFreeSpace({{"/a/", 3 * 1048576}, {"/b/", 1}}, volumes.Probe(), message, failed));
    EXPECT_EQ(message, "Disk Full\nDownload Size : 3.0 MB. Space : 1.0 MB. Folder : /a/\n");
    EXPECT_EQ(failed, std::vector<std::string> {"/a/"});
    message.clear();
    failed.clear();
    EXPECT_FALSE(CheckFileSystemLimits({{"/f/big.avi", 5000000000}, {"/f/small.avi", 10}}, volumes.Probe(), message,
                                       failed));
    EXPECT_EQ(message, win::LoadStringText(IDS_FS_LIMIT_EXCEEDED) + "\n" + win::LoadStringText(IDS_FAT32_LIMIT)
                           + "\n\t/f/big.avi\t5.000 GB\n\n" + win::LoadStringText(IDS_FS_LIMIT_ADVICE));
    EXPECT_EQ(failed, std::vector<std::string> {"/f/big.avi"});
}

// ---- the limits, byte for byte -------------------------------------------------

struct LimitCase {
    int64_t bytes;
    VolumeKind kind;
    bool fileSystemPasses;
    bool aviPasses;
};

TEST_F(SizeChecks, EachLimitFailsAtItsValueAndPassesOneByteBelow)
{
    const LimitCase cases[] = {
        {4294967295, VolumeKind::Fat32, false, false},
        {4294967294, VolumeKind::Fat32, true, false},
        {2147483647, VolumeKind::Fat, false, false},
        {2147483646, VolumeKind::Fat, true, true},
        // Each FAT kind is held to its own limit only.
        {2147483647, VolumeKind::Fat32, true, false},
        {4294967295, VolumeKind::Other, true, false},
        {10, VolumeKind::NotFound, false, true},
    };
    for (const LimitCase& c : cases) {
        FakeVolumes volumes;
        volumes.kinds["/v/"] = c.kind;
        const SizeTable files {{"/v/out.avi", c.bytes}};
        std::string message;
        std::vector<std::string> failed;
        EXPECT_EQ(CheckFileSystemLimits(files, volumes.Probe(), message, failed), c.fileSystemPasses)
            << c.bytes << " on kind " << static_cast<int>(c.kind);
        EXPECT_EQ(failed.empty(), c.fileSystemPasses) << c.bytes;
        if (c.kind == VolumeKind::NotFound) {
            EXPECT_NE(message.find("The path was not found."), std::string::npos) << message;
        }
        message.clear();
        failed.clear();
        EXPECT_EQ(CheckAvi1Limit(files, message, failed), c.aviPasses) << c.bytes;
        EXPECT_EQ(failed.empty(), c.aviPasses) << c.bytes;
    }
}

TEST_F(SizeChecks, FreeSpaceEqualToTheTotalFitsAndOneByteLessDoesNot)
{
    for (const auto& [free, passes] : {std::pair<uint64_t, bool> {5000, true}, {4999, false}}) {
        FakeVolumes volumes;
        volumes.free["/d/"] = free;
        std::string message;
        std::vector<std::string> failed;
        EXPECT_EQ(CheckFreeSpace({{"/d/", 5000}}, volumes.Probe(), message, failed), passes) << free;
    }
}

TEST_F(SizeChecks, EveryShortFolderIsListedInOneDiskFullMessageInKeyOrder)
{
    FakeVolumes volumes;
    volumes.free["/b/"] = 0;
    volumes.free["/a/"] = 0;
    volumes.free["/c/"] = uint64_t {1} << 40;
    std::string message = "earlier text";
    std::vector<std::string> failed;
    EXPECT_FALSE(CheckFreeSpace({{"/b/", kMiB}, {"/c/", kMiB}, {"/a/", 2 * kMiB}}, volumes.Probe(), message, failed));
    EXPECT_EQ(message, "Disk Full\n"
                       "Download Size : 2.0 MB. Space : 0.0 MB. Folder : /a/\n"
                       "Download Size : 1.0 MB. Space : 0.0 MB. Folder : /b/\n");
    EXPECT_EQ(failed, (std::vector<std::string> {"/a/", "/b/"}));
}

TEST_F(SizeChecks, AnUnreadableVolumeIsAFailureThatStopsTheFreeSpaceWalk)
{
    FakeVolumes volumes;
    volumes.free["/b/"] = std::nullopt;
    volumes.free["/c/"] = 0;
    std::string message;
    std::vector<std::string> failed;
    EXPECT_FALSE(CheckFreeSpace({{"/a/", 1}, {"/b/", 1}, {"/c/", 1}}, volumes.Probe(), message, failed));
    EXPECT_EQ(message, win::LoadStringText(IDS_DISK_CAPACITY_UNKNOWN) + "\n/b/");
    EXPECT_EQ(failed, std::vector<std::string> {"/b/"}) << "/c/ is never examined";
}

TEST_F(SizeChecks, TheFileSystemMessageGroupsFat32ThenFatThenMissingWhileFailuresKeepKeyOrder)
{
    FakeVolumes volumes;
    volumes.kinds["/fat/"] = VolumeKind::Fat;
    volumes.kinds["/gone/"] = VolumeKind::NotFound;
    volumes.kinds["/z32/"] = VolumeKind::Fat32;
    std::string message;
    std::vector<std::string> failed;
    EXPECT_FALSE(CheckFileSystemLimits({{"/fat/a", 3000000000}, {"/gone/b", 1}, {"/z32/c", 5000000000}},
                                       volumes.Probe(), message, failed));
    EXPECT_EQ(message, win::LoadStringText(IDS_FS_LIMIT_EXCEEDED) + "\n" + win::LoadStringText(IDS_FAT32_LIMIT)
                           + "\n\t/z32/c\t5.000 GB\n\n" + win::LoadStringText(IDS_FAT_LIMIT) + "\n\t/fat/a\t3.000 GB\n\n"
                           + win::LoadStringText(IDS_PATH_NOT_FOUND) + "\n\t/gone/b\t0.000 GB\n\n"
                           + win::LoadStringText(IDS_FS_LIMIT_ADVICE));
    EXPECT_EQ(failed, (std::vector<std::string> {"/fat/a", "/gone/b", "/z32/c"}));
}

} // namespace
