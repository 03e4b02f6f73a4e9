#pragma once

// Output-size estimates and checks: how many bytes each planned output will
// take, whether every output folder's volume has room for all outputs
// planned into it, whether a movie passes the 2 GB limit of AVI 1.0, and
// whether a file passes the limit of a FAT volume. The same estimates give
// the size shown to the user and how many frames fit into the free space.

#include "conversion/OutputLimitChecks.h"

#include <cstdint>
#include <string>
#include <vector>

namespace conversion {

// What a size check asks of the document an output is made from.
class SizeCheckDoc {
public:
    virtual ~SizeCheckDoc() = default;
    // The information text written beside every output.
    virtual std::string GetInfoText() const = 0;
    // A recorded-data document answers the first pair, a camera document the
    // second: the header bytes of a recorded-data file of the source's camera
    // type and the bytes of one recorded frame.
    virtual bool IsRecordedData() const { return false; }
    virtual int32_t GetRecordedHeaderBytes() const { return 0; }
    virtual int64_t GetRecordedFrameBytes() const { return 0; }
    virtual int32_t GetDeviceHeaderBytes() const { return 0; }
    virtual int64_t GetDeviceFrameBytes() const { return 0; }
};

// One planned output: a movie, a recorded-data file or an image sequence.
struct FileSizeChkItem {
    std::string outPath;   // the movie or file; for a sequence its base path
    std::string outFolder;
    uint64_t frameCount = 0;
    int32_t outType = 0;
    std::string codecName;
    int32_t aviLimit = 0;  // 1 when the AVI 1.0 limit applies
    int32_t width = 0;
    int32_t height = 0;
    const SizeCheckDoc* srcDoc = nullptr; // not owned
    int32_t srcFrameBytes = 0;

    // Stores nothing and gives false unless frameCount is not 0, the type is
    // 1..11, the size is positive, a document is given and srcFrameBytes is
    // at least width x height.
    bool Set(const std::string& path, const std::string& folder, uint64_t frames, int32_t type,
             const std::string& codec, int32_t limit, int32_t w, int32_t h, const SizeCheckDoc* doc,
             int32_t frameBytes);
    // outPath for movies and recorded-data files, outFolder for sequences.
    const std::string& GetCheckPath() const;
};

// Result bits of a check; 0 when everything fits.
inline constexpr int32_t kSizeFsLimit = 1;
inline constexpr int32_t kSizeNoSpace = 2;
inline constexpr int32_t kSizeAviLimit = 8;

class CFileSizeChk {
public:
    // The margins are MiB: dloadMargin once per output folder, fsMargin on
    // every movie and recorded-data file.
    CFileSizeChk(int64_t dloadMargin, int64_t fsMargin, VolumeProbe probe = SystemVolumeProbe());
    virtual ~CFileSizeChk() = default;

    // The result bits; the explanations are appended to the message.
    int32_t CheckItems(int32_t ratio, const std::vector<FileSizeChkItem>& items, std::string& message) const;
    // The same, appending what failed to the lists instead (the spare list
    // is left as it is).
    int32_t CheckItemsLists(int32_t ratio, const std::vector<FileSizeChkItem>& items,
                            std::vector<std::string>& fsList, std::vector<std::string>& freeList,
                            std::vector<std::string>& spareList, std::vector<std::string>& aviList) const;

    // Bytes of one output frame; -1 for recorded-data output, 0 for a type
    // without a size row. "(Uncompressed)" movies and monochrome movies
    // ignore the ratio.
    static int64_t GetFrameBytes(int32_t ratio, int32_t type, int32_t width, int32_t height,
                                 const std::string& codecName);
    static int32_t GetHeaderBytes(int32_t type);
    int64_t EstimateSize(int32_t ratio, int32_t type, int32_t width, int32_t height, const std::string& codecName,
                         uint64_t frames, const SizeCheckDoc& doc, int32_t srcFrameBytes) const;
    // The frames of the item's kind that fit into the free space at its check
    // path; 0 when the free space cannot be read, is smaller than the fixed
    // bytes, or a frame takes no bytes.
    uint64_t GetFramesThatFit(int32_t ratio, const FileSizeChkItem& item) const;
    void AddItemSizes(int32_t ratio, const std::vector<FileSizeChkItem>& items, SizeTable& files,
                      SizeTable& folders, SizeTable& avi) const;

    virtual int32_t CheckText(std::string& message, const SizeTable& files, const SizeTable& folders,
                              const SizeTable& spare, const SizeTable& avi) const;
    virtual int32_t CheckLists(std::vector<std::string>& fsList, std::vector<std::string>& freeList,
                               std::vector<std::string>& spareList, std::vector<std::string>& aviList,
                               const SizeTable& files, const SizeTable& folders, const SizeTable& spare,
                               const SizeTable& avi) const;
    virtual int32_t GetTvrHeaderBytes(const SizeCheckDoc& doc) const = 0;
    virtual int64_t GetTvrFrameBytes(const SizeCheckDoc& doc) const = 0;
    // Bytes of the document's information text with "\r\n" line ends.
    virtual int64_t GetInfoTextBytes(const SizeCheckDoc& doc) const;
    virtual int64_t GetExtraBytes(const SizeCheckDoc&) const { return 0; }

    const VolumeProbe& Probe() const { return probe_; }

private:
    int64_t dloadMargin_;
    int64_t fsMargin_;
    VolumeProbe probe_;
};

int64_t EstimateItemSize(const CFileSizeChk& check, int32_t ratio, const FileSizeChkItem& item);

// The check of format conversion; pendingFolders are bytes earlier steps
// already planned into folders, added to the totals of the folders this
// check plans into.
class CConvFileSizeChk : public CFileSizeChk {
public:
    CConvFileSizeChk(int64_t dloadMargin, int64_t fsMargin, SizeTable pendingFolders = {},
                     VolumeProbe probe = SystemVolumeProbe());

    int32_t CheckText(std::string& message, const SizeTable& files, const SizeTable& folders, const SizeTable& spare,
                      const SizeTable& avi) const override;
    int32_t CheckLists(std::vector<std::string>& fsList, std::vector<std::string>& freeList,
                       std::vector<std::string>& spareList, std::vector<std::string>& aviList, const SizeTable& files,
                       const SizeTable& folders, const SizeTable& spare, const SizeTable& avi) const override;
    int32_t GetTvrHeaderBytes(const SizeCheckDoc& doc) const override;
    int64_t GetTvrFrameBytes(const SizeCheckDoc& doc) const override;

private:
    SizeTable WithPending(const SizeTable& folders) const;

    SizeTable pendingFolders_;
};

// The check of recording downloads: sizes from the camera document; with
// addTvrHeader every estimate includes a recorded-data file's header.
class CDLFileSizeChk : public CFileSizeChk {
public:
    CDLFileSizeChk(int64_t dloadMargin, int64_t fsMargin, int32_t addTvrHeader,
                   VolumeProbe probe = SystemVolumeProbe());

    int32_t GetTvrHeaderBytes(const SizeCheckDoc& doc) const override;
    int64_t GetTvrFrameBytes(const SizeCheckDoc& doc) const override;
    int64_t GetExtraBytes(const SizeCheckDoc& doc) const override;

private:
    int32_t addTvrHeader_;
};

} // namespace conversion
