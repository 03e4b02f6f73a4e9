#include "conversion/FileSizeChk.h"

#include "conversion/CodecNames.h"
#include "conversion/OutputTypes.h"
#include "foundation/OutputSizeParams.h"
#include "foundation/SplitPath.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <algorithm>

namespace conversion {
namespace {

constexpr int64_t kMiB = 1048576;

bool IsSingleFileType(int32_t type)
{
    return type == kTypeAvi || type == kTypeRecorded || type == kTypeAviMono;
}

std::string FolderKey(const std::string& path)
{
    std::string drive, folder, name, ext;
    SplitPath(path, drive, folder, name, ext);
    return drive + folder;
}

} // namespace

bool FileSizeChkItem::Set(const std::string& path, const std::string& folder, uint64_t frames, int32_t type,
                          const std::string& codec, int32_t limit, int32_t w, int32_t h, const SizeCheckDoc* doc,
                          int32_t frameBytes)
{
    if (frames == 0 || type < kTypeAvi || type > kTypeAviMono || w <= 0 || h <= 0 || !doc
        || static_cast<int64_t>(frameBytes) < static_cast<int64_t>(w) * h)
        return false;
    outPath = path;
    outFolder = folder;
    frameCount = frames;
    outType = type;
    codecName = codec;
    aviLimit = limit;
    width = w;
    height = h;
    srcDoc = doc;
    srcFrameBytes = frameBytes;
    return true;
}

const std::string& FileSizeChkItem::GetCheckPath() const
{
    return IsSingleFileType(outType) ? outPath : outFolder;
}

CFileSizeChk::CFileSizeChk(int64_t dloadMargin, int64_t fsMargin, VolumeProbe probe)
    : dloadMargin_(dloadMargin), fsMargin_(fsMargin), probe_(std::move(probe))
{
}

int64_t CFileSizeChk::GetFrameBytes(int32_t ratio, int32_t type, int32_t width, int32_t height,
                                    const std::string& codecName)
{
    if (type == kTypeRecorded)
        return -1;
    int header = 0, divisor = 1, bytesPerPixel = 0;
    if (!GetOutputTypeSizeParams(type, header, divisor, bytesPerPixel))
        return 0;
    const bool uncompressed =
        type == kTypeAviMono || (type == kTypeAvi && IsUncompressedName(codecName));
    int64_t by = 1;
    if (!uncompressed)
        by = divisor == -1 ? std::max<int32_t>(ratio, 1) : divisor;
    return static_cast<int64_t>(bytesPerPixel) * width * height / by;
}

int32_t CFileSizeChk::GetHeaderBytes(int32_t type)
{
    return GetOutputTypeHeaderBytes(type);
}

int64_t CFileSizeChk::GetInfoTextBytes(const SizeCheckDoc& doc) const
{
    int64_t bytes = 0;
    const std::string text = doc.GetInfoText();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue; // counted with its '\n'
        bytes += text[i] == '\n' ? 2 : 1;
    }
    return bytes;
}

int64_t CFileSizeChk::EstimateSize(int32_t ratio, int32_t type, int32_t width, int32_t height,
                                   const std::string& codecName, uint64_t frames, const SizeCheckDoc& doc,
                                   int32_t srcFrameBytes) const
{
    const int64_t extra = GetExtraBytes(doc);
    int64_t header = 0, frame = 0, info = 0;
    if (type == kTypeRecorded) {
        header = GetTvrHeaderBytes(doc);
        frame = srcFrameBytes;
    } else {
        info = GetInfoTextBytes(doc);
        frame = GetFrameBytes(ratio, type, width, height, codecName);
        header = GetHeaderBytes(type);
    }
    const auto n = static_cast<int64_t>(frames);
    if (IsSingleFileType(type))
        return n * frame + header + (extra + info);
    return n * header + (extra + info) + n * frame;
}

int64_t EstimateItemSize(const CFileSizeChk& check, int32_t ratio, const FileSizeChkItem& item)
{
    return check.EstimateSize(ratio, item.outType, item.width, item.height, item.codecName, item.frameCount,
                              *item.srcDoc, item.srcFrameBytes);
}

uint64_t CFileSizeChk::GetFramesThatFit(int32_t ratio, const FileSizeChkItem& item) const
{
    if (!item.srcDoc)
        return 0;
    int64_t frame = 0, header = 0, info = 0;
    if (item.outType == kTypeRecorded) {
        frame = GetTvrFrameBytes(*item.srcDoc);
        header = GetTvrHeaderBytes(*item.srcDoc);
    } else {
        info = GetInfoTextBytes(*item.srcDoc);
        frame = GetFrameBytes(ratio, item.outType, item.width, item.height, item.codecName);
        header = GetHeaderBytes(item.outType);
    }
    const std::optional<uint64_t> free = probe_.freeBytes ? probe_.freeBytes(item.GetCheckPath()) : std::nullopt;
    if (!free)
        return 0;
    // Fixed bytes beyond the free space, or frames of no size, fit no frame.
    if (IsSingleFileType(item.outType)) {
        const int64_t fixed = info + header;
        if (frame <= 0 || fixed < 0 || static_cast<uint64_t>(fixed) > *free)
            return 0;
        return (*free - static_cast<uint64_t>(fixed)) / static_cast<uint64_t>(frame);
    }
    const int64_t perFrame = frame + header;
    if (perFrame <= 0 || info < 0 || static_cast<uint64_t>(info) > *free)
        return 0;
    return (*free - static_cast<uint64_t>(info)) / static_cast<uint64_t>(perFrame);
}

void CFileSizeChk::AddItemSizes(int32_t ratio, const std::vector<FileSizeChkItem>& items, SizeTable& files,
                                SizeTable& folders, SizeTable& avi) const
{
    for (const FileSizeChkItem& item : items) {
        const int64_t size = EstimateItemSize(*this, ratio, item);
        const std::string key = FolderKey(item.GetCheckPath());
        if (auto found = folders.find(key); found != folders.end())
            found->second += size;
        else
            folders.emplace(key, dloadMargin_ * kMiB + size);
        if (IsSingleFileType(item.outType))
            files.emplace(item.outPath, fsMargin_ * kMiB + size);
        if (item.outType == kTypeAvi && item.aviLimit)
            avi.emplace(item.outPath, fsMargin_ * kMiB + size);
    }
}

int32_t CFileSizeChk::CheckItems(int32_t ratio, const std::vector<FileSizeChkItem>& items,
                                 std::string& message) const
{
    SizeTable files, folders, spare, avi;
    AddItemSizes(ratio, items, files, folders, avi);
    return CheckText(message, files, folders, spare, avi);
}

int32_t CFileSizeChk::CheckItemsLists(int32_t ratio, const std::vector<FileSizeChkItem>& items,
                                      std::vector<std::string>& fsList, std::vector<std::string>& freeList,
                                      std::vector<std::string>& spareList, std::vector<std::string>& aviList) const
{
    SizeTable files, folders, spare, avi;
    AddItemSizes(ratio, items, files, folders, avi);
    return CheckLists(fsList, freeList, spareList, aviList, files, folders, spare, avi);
}

int32_t CFileSizeChk::CheckText(std::string& message, const SizeTable& files, const SizeTable& folders,
                                const SizeTable&, const SizeTable& avi) const
{
    int32_t result = 0;
    std::vector<std::string> unused;
    std::string text;
    if (!CheckFreeSpace(folders, probe_, text, unused)) {
        message += text;
        result |= kSizeNoSpace;
    }
    text.clear();
    if (!CheckAviFileLimit(avi, text, unused)) {
        message += text;
        result |= kSizeAviLimit;
    }
    text.clear();
    if (!CheckFileSystemLimits(files, probe_, text, unused)) {
        message += text;
        result |= kSizeFsLimit;
    }
    return result;
}

int32_t CFileSizeChk::CheckLists(std::vector<std::string>& fsList, std::vector<std::string>& freeList,
                                 std::vector<std::string>&, std::vector<std::string>& aviList,
                                 const SizeTable& files, const SizeTable& folders, const SizeTable&,
                                 const SizeTable& avi) const
{
    int32_t result = 0;
    std::string dropped;
    if (!CheckFreeSpace(folders, probe_, dropped, freeList))
        result |= kSizeNoSpace;
    if (!CheckAviFileLimit(avi, dropped, aviList))
        result |= kSizeAviLimit;
    if (!CheckFileSystemLimits(files, probe_, dropped, fsList))
        result |= kSizeFsLimit;
    return result;
}

// ---- CConvFileSizeChk --------------------------------------------------------

CConvFileSizeChk::CConvFileSizeChk(int64_t dloadMargin, int64_t fsMargin, SizeTable pendingFolders,
                                   VolumeProbe probe)
    : CFileSizeChk(dloadMargin, fsMargin, std::move(probe)), pendingFolders_(std::move(pendingFolders))
{
}

SizeTable CConvFileSizeChk::WithPending(const SizeTable& folders) const
{
    SizeTable copy = folders;
    for (const auto& [folder, bytes] : pendingFolders_)
        if (auto found = copy.find(folder); found != copy.end())
            found->second += bytes;
    return copy;
}

int32_t CConvFileSizeChk::CheckText(std::string& message, const SizeTable& files, const SizeTable& folders,
                                    const SizeTable& spare, const SizeTable& avi) const
{
    return CFileSizeChk::CheckText(message, files, WithPending(folders), spare, avi);
}

int32_t CConvFileSizeChk::CheckLists(std::vector<std::string>& fsList, std::vector<std::string>& freeList,
                                     std::vector<std::string>& spareList, std::vector<std::string>& aviList,
                                     const SizeTable& files, const SizeTable& folders, const SizeTable& spare,
                                     const SizeTable& avi) const
{
    return CFileSizeChk::CheckLists(fsList, freeList, spareList, aviList, files, WithPending(folders), spare, avi);
}

int32_t CConvFileSizeChk::GetTvrHeaderBytes(const SizeCheckDoc& doc) const
{
    return doc.IsRecordedData() ? doc.GetRecordedHeaderBytes() : doc.GetDeviceHeaderBytes();
}

int64_t CConvFileSizeChk::GetTvrFrameBytes(const SizeCheckDoc& doc) const
{
    return doc.IsRecordedData() ? doc.GetRecordedFrameBytes() : doc.GetDeviceFrameBytes();
}

// ---- CDLFileSizeChk --------------------------------------------------------------

CDLFileSizeChk::CDLFileSizeChk(int64_t dloadMargin, int64_t fsMargin, int32_t addTvrHeader, VolumeProbe probe)
    : CFileSizeChk(dloadMargin, fsMargin, std::move(probe)), addTvrHeader_(addTvrHeader)
{
}

int32_t CDLFileSizeChk::GetTvrHeaderBytes(const SizeCheckDoc& doc) const
{
    return doc.GetDeviceHeaderBytes();
}

int64_t CDLFileSizeChk::GetTvrFrameBytes(const SizeCheckDoc& doc) const
{
    return doc.GetDeviceFrameBytes();
}

int64_t CDLFileSizeChk::GetExtraBytes(const SizeCheckDoc& doc) const
{
    return addTvrHeader_ ? GetTvrHeaderBytes(doc) : 0;
}

} // namespace conversion
