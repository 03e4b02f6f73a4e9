// Before a download starts, or before the automatic download's settings are
// kept, the user confirms the first scene in the save-file dialog; a
// download converted afterwards is sized and its conversion chosen in the
// scene's camera frame. Every cancel after the dialog's OK leaves the
// document, the list and the remembered choice as they were.

#include "camera/bar/CSarnBar.h"

#include "camera/docs/CDevCtlDoc.h"
#include "camera/docs/CameraFrameEvents.h"
#include "conversion/DocSizeCheckDoc.h"
#include "conversion/FileSizeChk.h"
#include "foundation/PathHelpers.h"
#include "platform/app/MessageBox.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <algorithm>
#include <cstdio>
#include <strings.h>

namespace {

constexpr int32_t kRecordedDataType = 5;

// What the set-up puts back: the range of the mode (times and blocks) and
// the document's selected positions.
struct DocRangeBackup {
    double startTime = 0;
    double endTime = 0;
    int32_t startBlock = 0;
    int32_t endBlock = 0;
    BlockFrame startPos;
    BlockFrame endPos;
};

DocRangeBackup BackUpRange(CDevCtlDoc& doc, int32_t mode)
{
    DocRangeBackup backup;
    if (mode == 1) {
        backup = {doc.GetAutoDloadStartTime(), doc.GetAutoDloadEndTime(), doc.GetAutoDloadStartBlock(),
                  doc.GetAutoDloadEndBlock(), {}, {}};
    } else {
        backup = {doc.GetRangeStartTime(), doc.GetRangeEndTime(), doc.GetRangeStartBlock(), doc.GetRangeEndBlock(),
                  {}, {}};
    }
    backup.startPos = doc.GetStartFrame();
    backup.endPos = doc.GetEndFrame();
    return backup;
}

void RestoreTimes(CDevCtlDoc& doc, int32_t mode, const DocRangeBackup& backup)
{
    if (mode == 1) {
        doc.SetAutoDloadStart(backup.startTime, backup.startBlock);
        doc.SetAutoDloadEnd(backup.endTime, backup.endBlock);
    } else {
        doc.SetRangeStart(backup.startTime, backup.startBlock);
        doc.SetRangeEnd(backup.endTime, backup.endBlock);
    }
}

void RestorePositions(CDevCtlDoc& doc, const DocRangeBackup& backup)
{
    doc.SetStartFrame(backup.startPos);
    doc.SetEndFrame(backup.endPos);
}

// The extension after the last "." of the file name; empty without one.
std::string ExtensionOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    return path.substr(dot + 1);
}

bool AskYesNo(const std::string& text)
{
    return ui::MessageBox(text, ui::MB_YESNO) != ui::IDNO;
}

} // namespace

// The first scene of list is confirmed in the save-file dialog (mode 0:
// a download that starts now; 1: the automatic download's settings),
// and a download converted afterwards is sized and its conversion
// chosen in the scene's camera frame. 1 when confirmed and every check
// passed; 0 when cancelled. A cancel after the dialog's OK puts the
// document's range, the list and the remembered "Auto Format
// Conversion" choice back as they were before the dialog.
int32_t CSarnBar::PrepareDownload(ContDownloadParam& list, int32_t mode)
{
    SceneParam* first = list.GetScene(0);
    CDevCtlDoc* doc = first != nullptr ? sceneCameras_.DocOf(first->m_pDoc) : nullptr;
    if (doc == nullptr)
        return 0;
    const bool allCameras = downloads_.SingleDownloadDoc() == nullptr;
    int32_t choice = host_->GetAutoConvChoice(allCameras);
    const DocRangeBackup backup = BackUpRange(*doc, mode);
    ContDownloadParam listBackup(std::string(), 1);
    listBackup = list;
    const int32_t choiceBackup = choice;

    int32_t filter = 0;
    int64_t frames = 0;
    if (ShowSceneSaveDialog(*first, mode, filter, frames, &choice) != 1) {
        downloads_.SetSingleDownloadDoc(nullptr);
        return 0;
    }
    doc->SetAutoMode(0);
    int32_t result = 1;

    if (choice != 0 && first->m_ConvType.type == kRecordedDataType) {
        long width = 0;
        long height = 0;
        if (std::sscanf(doc->GetPlayFrameSizeStr().c_str(), "%ldx%ld", &width, &height) != 2)
            width = height = 0;
        const conversion::DocSizeCheckDoc sizeDoc(*doc);
        std::vector<conversion::FileSizeChkItem> items;
        conversion::FileSizeChkItem item;
        if (item.Set(first->GetOutputBase(), first->m_strOutFolder, static_cast<uint64_t>(std::max<int64_t>(frames, 0)),
                     first->m_ConvType.type, first->m_ConvType.GetCompStr(), first->m_ConvType.avi2 == 0 ? 1 : 0,
                     static_cast<int32_t>(width), static_cast<int32_t>(height), &sizeDoc,
                     static_cast<int32_t>(first->m_nFrameBytes)))
            items.push_back(item);
        const auto& sarn = host_->Settings().sarn;
        const auto& conv = host_->Settings().conversion;
        const conversion::CDLFileSizeChk check(sarn.dloadMargin, sarn.fileSystemMrgn, conv.burstWriteTvr,
                                               host_->VolumeProbe());
        conversion::SizeTable files;
        conversion::SizeTable folders;
        conversion::SizeTable avi;
        check.AddItemSizes(conv.compRatio, items, files, folders, avi);

        const DocPlace place = PlaceOf(doc);
        CameraFrameEvents* frame = place.entry != nullptr ? place.entry->FrameCalls : nullptr;
        const int answer =
            frame != nullptr ? frame->PrepareAutoConversion(mode, allCameras ? 0 : 1, folders, conv.burstWriteTvr != 0)
                             : 2;
        if (answer != 1) {
            downloads_.SetSingleDownloadDoc(nullptr);
            result = 0;
            RestoreTimes(*doc, mode, backup);
            list = listBackup;
            choice = choiceBackup;
        }
    } else {
        host_->ClearContConvLists();
    }
    host_->SetAutoConvChoice(allCameras, choice);
    if (result == 0)
        return 0;

    if (mode == 0) {
        ClearStatusTexts();
    } else if (host_->AnyCameraParam1083On()
               && ui::MessageBox(camera::IDS_AUTO_DOWNLOAD_AUTO_VIEW, ui::MB_OKCANCEL) == ui::IDCANCEL) {
        downloads_.SetSingleDownloadDoc(nullptr);
        RestoreTimes(*doc, mode, backup);
        RestorePositions(*doc, backup);
        host_->SetAutoConvChoice(allCameras, choiceBackup);
        list = listBackup;
        result = 0;
    }
    if (result == 1) {
        // The positions of the range the dialog left, at the document's
        // recording rate (automatic download) or play rate.
        const int32_t rate = static_cast<int32_t>(
            win::ParseLeadingInt(mode == 1 ? doc->GetRecFrameRateStr() : doc->GetPlayFrameRateStr()));
        const BlockFrame start = mode == 1 ? doc->GetAutoDloadStartPos(rate) : doc->TimeToBlockFrame(rate);
        const BlockFrame end = mode == 1 ? doc->GetAutoDloadEndPos(rate) : doc->TimeToBlockFrameEnd(rate);
        ApplyDownloadRange(start, end, list, mode);
    }
    return result;
}

// Yes/No before a download overwrites the wave file saved beside
// outputPath / the file the download list names; 1 to go on. Asked only
// with active camera add-ins and a current item, the second also only
// while the add-ins are armed.
int32_t CSarnBar::ConfirmWaveFileOverwrite(const std::string& outputPath) const
{
    if (HasActiveCameraAddins() == 0 || HasNoActiveItem() != 0)
        return 1;
    const std::string extension = ExtensionOf(outputPath);
    const std::string wavePath =
        !extension.empty() && strcasecmp(extension.c_str(), "tvr") == 0
            ? outputPath.substr(0, outputPath.size() - extension.size()) + downloads_.SaveExtension()
            : win::FormatString("%s.%s", outputPath.c_str(), downloads_.SaveExtension().c_str());
    if (IsExistingFile(wavePath)
        && !AskYesNo(win::FormatString(win::LoadStringText(camera::IDS_WAVE_FILE_EXISTS).c_str(), wavePath.c_str())
                     + win::LoadStringText(camera::IDS_MAY_OVERWRITE)))
        return 0;
    return 1;
}

int32_t CSarnBar::ConfirmOutputOverwrite() const
{
    if (HasActiveCameraAddins() == 0 || !addins_.IsArmed() || HasNoActiveItem() != 0)
        return 1;
    const std::string& path = downloads_.SaveList().m_strOutFile;
    if (IsExistingFile(path)
        && !AskYesNo(win::FormatString(win::LoadStringText(IDS_FILE_OVERWRITE).c_str(), path.c_str())))
        return 0;
    return 1;
}
