#include "camera/docs/CSarnV5Doc.h"

#include "camera/docs/CameraDocHost.h"
#include "foundation/DebugTrace.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <algorithm>
#include <cstdlib>

// The save of a camera recording into a recorded-data file: the save range
// to the camera, the free-space check in one-shot control, live output
// off, and the save start inside the busy dialog. Every save sends the
// whole range list again, so a list that a camera took only in part is
// rewritten before the next save starts.

namespace {

constexpr int32_t kRecordingInfoParam = 3015;
constexpr int32_t kSaveRangesParam = 3516;
constexpr int32_t kRecordModeParam = 3038;
constexpr const char* kSaveFunction = "CSarnV5Doc::Save2";
constexpr const char* kSourceName = "SarnV5Doc";

} // namespace

// The busy dialog's range step: live output off, then one frame range
// in every block (OPTION/TVRS_DOWNLOAD_RANGE) or the range from start
// to end; live output on again when the range fails. 1 for a range set.
int CSarnV5Doc::RunSaveRangeStep(const BlockFrame& start, const BlockFrame& end)
{
    if (StopLiveForSave() == 0)
        return 0;
    const bool set = saveBar_->DownloadRangeSameFrames() ? SetSaveRangeSameFrames(start, end)
                                                         : SetSaveRangeByBlockFrame(start, end);
    // Without a range nothing is saved: the live images come back.
    if (!set)
        SetLiveSwitch(true);
    return set ? 1 : 0;
}

// Save range, free-space check (one-shot control only), live output
// off, then the save start in the busy dialog: 1 only when the dialog
// ends with exactly 1; the first failure writes its error-log line.
int CSarnV5Doc::Save2(const SaveScene& scene, bool showMessage)
{
    const auto writeErrorLine = [this](const char* what, int line) {
        saveBar_->WriteErrorLog(win::FormatString("%s() %s: %s %s(%d)\n", kSaveFunction,
                                                  GetCameraDisplayName().c_str(), what, kSourceName, line));
    };
    if (!SetSaveRangeForScene(scene, showMessage)) {
        writeErrorLine("SaveRange setting error.", __LINE__);
        return 0;
    }
    if (saveBar_->IsOneShotControl() && !saveBar_->CheckSaveSpaceForDoc(*this)) {
        writeErrorLine("storage capacity error.", __LINE__);
        return 0;
    }
    if (StopLiveForSave() == 0) {
        writeErrorLine("LiveStop error.", __LINE__);
        return 0;
    }
    SetSaveFilePath(scene.outputBase);
    const std::string text =
        win::FormatString(win::LoadStringText(camera::IDS_SAVE_CHECKING_CORRECTION).c_str(), GetCameraDisplayName().c_str());
    NullTrace("%s() call DoSaveStart() [%s:%s:%s:%s] Time[%lu]\n", kSaveFunction, GetDevType().c_str(),
              GetCameraHead().c_str(), GetTitle().c_str(), std::to_string(GetPlaySegment()).c_str(),
              static_cast<unsigned long>(GetWaitContext().now()));
    if (busyDialog_->RunSave(*this, text) == 1)
        return 1;
    writeErrorLine("DoSaveStart error.", __LINE__);
    return 0;
}

bool CSarnV5Doc::SetSaveRangeForScene(const SaveScene& scene, bool showMessage)
{
    if (!IsConnected())
        return false;
    double t0 = 0;
    double t1 = 0;
    saveBar_->ChooseSaveTimes(*this, scene, t0, t1);
    const SBILIST list = GetBlockList();
    if (showMessage)
        Host().ShowMessageWindow(win::FormatString(win::LoadStringText(camera::IDS_SAVE_RANGE_SETTING).c_str(),
                                                   scene.cameraName.c_str()));
    const int32_t rate = GetRecordRate();
    bool result = false;
    if (list.IsBurstMode()) {
        int32_t first = -1;
        int32_t last = 0;
        if (saveBar_->FrameCounterMode()) {
            const int16_t firstBlock = list.blocks.empty() ? 0 : list.blocks.front().number;
            list.GetFramesInTimeRange(rate, firstBlock, t0, t1, first, last);
        } else if (std::any_of(list.blocks.begin(), list.blocks.end(),
                               [](const SbiBlock& block) { return block.IsValid(); })) {
            first = scene.startFrame;
            last = scene.endFrame;
            int32_t f0 = 0;
            int32_t f1 = -1;
            list.GetTotalRange(f0, f1);
            if (t0 == SaveScene::kFromStart)
                first = f0;
            if (t1 == SaveScene::kToEnd)
                last = f1;
        }
        result = SetSaveRangeByBlockFrame(BlockFrame(0, first), BlockFrame(0, last));
    } else {
        result = ranges_.SendSaveRanges(SarnV5BlockRanges::EntriesInTime(list, rate, t0, t1));
    }
    if (showMessage)
        Host().CloseMessageWindow();
    return result;
}

bool CSarnV5Doc::SetSaveRangeByBlockFrame(const BlockFrame& start, const BlockFrame& end)
{
    return ranges_.SendSaveRanges(SarnV5BlockRanges::EntriesBetween(GetBlockList(), start, end));
}

bool CSarnV5Doc::SetSaveRangeSameFrames(const BlockFrame& start, const BlockFrame& end)
{
    const SBILIST list = GetBlockList();
    if (list.IsBurstMode() || list.GetBlockCount() == 1)
        return SetSaveRangeByBlockFrame(start, end);
    const bool sent = ranges_.SendSaveRanges(SarnV5BlockRanges::SameFrameEntries(list, start.frame, end.frame));
    if (sent) {
        const auto rate = static_cast<int32_t>(std::strtol(GetPlayFrameRateStr().c_str(), nullptr, 10));
        SetRangeStart(list.FrameToTime(rate, start.block, start.frame), start.block);
        SetRangeEnd(list.FrameToTime(rate, end.block, end.frame), end.block);
    }
    return sent;
}

// The range step in the busy dialog, then the space check and the save
// start; the save dialog's end code, or 0.
int CSarnV5Doc::SaveFrameRange(const std::string& path, const BlockFrame& start, const BlockFrame& end)
{
    const std::string rangeText =
        win::FormatString(win::LoadStringText(camera::IDS_SAVE_RANGE_SETTING).c_str(), GetCameraDisplayName().c_str());
    const bool ranged = saveBar_->AreAllConnectedDocsAdvanced() ? RunSaveRangeBusy(rangeText, start, end)
                                                                : busyDialog_->RunSaveRange(*this, rangeText, start, end) == 1;
    // The range alone was asked for.
    if (start == BlockFrame(0, 0) && end == BlockFrame(0, -1))
        return 0;
    if (!ranged)
        return 0;
    if (saveBar_->IsOneShotControl() && !saveBar_->CheckSaveSpaceForDoc(*this))
        return 0;
    SetSaveFilePath(path);
    const std::string text =
        win::FormatString(win::LoadStringText(camera::IDS_SAVE_CHECKING_CORRECTION).c_str(), GetCameraDisplayName().c_str());
    return busyDialog_->RunSave(*this, text);
}

bool CSarnV5Doc::RunSaveRangeBusy(const std::string& text, const BlockFrame& start, const BlockFrame& end)
{
    return busyDialog_->RunSaveRange(*this, text, start, end) == 1;
}

// The block list with the camera's recording information (3015, 3038)
// and save ranges (3516).
SBILIST CSarnV5Doc::GetCurrentBlockList()
{
    SBILIST list = GetBlockList();
    const std::string mode = GetParamText(kRecordModeParam);
    const int32_t code = mode.find("BURST") != std::string::npos   ? 1
                         : mode.find("MULTI") != std::string::npos ? 2
                         : mode == "LINEAR"                        ? 3
                                                                   : 0;
    const std::string info = GetParamText(kRecordingInfoParam);
    if (!info.empty())
        list.Parse(code, info, trigTextFormat);
    const std::string ranges = GetParamText(kSaveRangesParam);
    if (!ranges.empty() && ranges != "0") {
        const BlockRangeList records = ParseBlockRangeList(ranges, trigTextFormat);
        if (!records.empty())
            list.SetRanges(records);
    }
    return list;
}
