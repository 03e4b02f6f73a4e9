// Before a camera downloads its recording in the automatic recording and
// download: the save folder must exist, its volume must have room for the
// estimate, and no file may pass the file system's single-file limit.

#include "camera/bar/CSarnBar.h"

#include "camera/docs/CDevCtlDoc.h"
#include "conversion/DocSizeCheckDoc.h"
#include "conversion/FileSizeChk.h"
#include "platform/app/MessageBox.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <algorithm>
#include <cstdio>

namespace {

// The recorded-data output type, taken by a camera that offers no other.
constexpr int32_t kRecordedDataType = 5;

} // namespace

// Whether the folder's volume has bytesNeeded free; 0 with the reason
// in message when not, or when the free space cannot be read.
int32_t CSarnBar::CheckDiskFreeSpace(const std::string& folder, uint64_t bytesNeeded, std::string& message) const
{
    const std::optional<uint64_t> available = host_->VolumeProbe().freeBytes(folder);
    if (!available) {
        message = win::LoadStringText(conversion::IDS_DISK_CAPACITY_UNKNOWN) + "\n" + folder;
        return 0;
    }
    if (*available >= bytesNeeded)
        return 1;
    message = win::FormatString(win::LoadStringText(camera::IDS_NO_SPACE_FOR_CAMERA_CONTROL).c_str(),
                                conversion::ByteSizeToMBText(static_cast<int64_t>(bytesNeeded)).c_str(),
                                conversion::ByteSizeToMBText(static_cast<int64_t>(*available)).c_str());
    return 0;
}

// The save folder exists and has room for doc's recording within the
// file system's limits; otherwise the user is told why the automatic
// recording and download stops, and false.
bool CSarnBar::CheckSaveSpaceForDoc(CDevCtlDoc* doc)
{
    std::string message;
    bool result = false;
    const std::string folder = host_->IsOneShotRunning() ? host_->OneShotOutputFolder() : host_->SaveFolder();
    if (doc != nullptr && IsValidFolder(folder)) {
        long width = 0;
        long height = 0;
        if (std::sscanf(doc->GetPlayFrameSizeStr().c_str(), "%ldx%ld", &width, &height) != 2)
            width = height = 0;
        const auto& conv = host_->Settings().conversion;
        const int32_t outType =
            doc->GetSaveFormats().size() < 2 ? kRecordedDataType : static_cast<int32_t>(conv.defConvType);
        const conversion::DocSizeCheckDoc sizeDoc(*doc);
        std::vector<conversion::FileSizeChkItem> items;
        conversion::FileSizeChkItem item;
        if (item.Set(folder, folder, static_cast<uint64_t>(std::max(doc->GetFrameCount(), 0)), outType, conv.compStr,
                     conv.applyAvi2 == 0 ? 1 : 0, static_cast<int32_t>(width), static_cast<int32_t>(height), &sizeDoc,
                     static_cast<int32_t>(doc->GetFrameDataBytes())))
            items.push_back(item);

        const conversion::VolumeProbe probe = host_->VolumeProbe();
        const auto& sarn = host_->Settings().sarn;
        const conversion::CDLFileSizeChk check(sarn.dloadMargin, sarn.fileSystemMrgn, conv.burstWriteTvr, probe);
        const int32_t ratio = conv.compRatio;
        // A refused item leaves nothing to estimate.
        const int64_t needed = items.empty() ? 0 : conversion::EstimateItemSize(check, ratio, items.front());
        if (CheckDiskFreeSpace(folder, static_cast<uint64_t>(needed), message) != 0) {
            conversion::SizeTable files;
            conversion::SizeTable folders;
            conversion::SizeTable avi;
            check.AddItemSizes(ratio, items, files, folders, avi);
            std::string limitText;
            std::vector<std::string> failed;
            if (!conversion::CheckFileSystemLimits(files, probe, limitText, failed)) {
                message = win::FormatString(win::LoadStringText(camera::IDS_FILESYSTEM_SIZE_LIMIT).c_str(),
                                            conversion::ByteSizeToMBText(needed).c_str());
            } else {
                result = true;
            }
        }
    }
    if (result)
        return true;
    message += win::LoadStringText(camera::IDS_AUTO_RECORD_INTERRUPTS);
    ui::MessageBox(message, ui::MB_OK | ui::MB_ICONERROR, "VARIR");
    PostMsg8010();
    return false;
}
