#include "camera/docs/CSarnDoc.h"

#include "camera/docs/FcDisplayRecord.h"
#include "camera/docs/SarnV3FcParams.h"
#include "camera/docs/SarnV3RangeCheck.h"
#include "platform/app/MessageBox.h"
#include "platform/win/DebugOutput.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <algorithm>

// The save of the recording a camera holds into a file: the save range of
// each block, the free-space check in one-shot control, live output off,
// the output path, and the save start inside the busy dialog, always in
// that order. The writes move the shown position; it is put back before the
// save starts.

namespace {

constexpr int32_t kBlockNumberParam = 3044;
constexpr int32_t kBlockSaveRangeParam = 3037;

std::string StringWithName(uint32_t id, const std::string& name)
{
    return win::FormatString(win::LoadStringText(id).c_str(), name.c_str());
}

// The document's own range writes, redrawing the shown position or not.
SarnV3RangeEnds RangeEnds(CSarnDoc& doc, bool redraw)
{
    return {[&doc, redraw](const BlockFrame& p) { return doc.SetRangeStartOnCamera(p, redraw); },
            [&doc, redraw](const BlockFrame& p) { return doc.SetRangeEndOnCamera(p, redraw); },
            [&doc](BlockFrame& s, BlockFrame& e) { return doc.GetPlayRangeFromCamera(s, e); }};
}

} // namespace

int CSarnDoc::Save2(const SaveScene& scene, bool showMessage)
{
    if (!IsConnected())
        return 0;
    const bool oneShot = saveBar_->IsOneShotControl();
    double t0 = 0;
    double t1 = 0;
    saveBar_->ChooseSaveTimes(*this, scene, t0, t1);
    const BlockFrame cur = GetCurFrame();
    const SBILIST list = blockList;
    const size_t count = list.mode == 1 ? std::min<size_t>(1, list.blocks.size()) : list.blocks.size();
    const bool byTime = saveBar_->FrameCounterMode() || oneShot;
    const int32_t rate = GetRecordRate();
    bool found = false;
    bool whole = true;
    for (size_t i = 0; i < count; ++i) {
        const SbiBlock& block = list.blocks[i];
        int32_t s = -1;
        int32_t e = 0;
        if (byTime) {
            found = list.GetFramesInTimeRange(rate, block.number, t0, t1, s, e) || found;
        } else {
            if (block.IsValid()) {
                int32_t f0 = block.first;
                int32_t f1 = block.last;
                if (scene.blockListMode == 1)
                    list.GetValidFrameSpan(f0, f1);
                s = std::max(scene.startFrame, f0);
                e = std::min(scene.endFrame, f1);
            }
            found = true;
        }
        if (showMessage)
            Host().ShowMessageWindow(StringWithName(camera::IDS_SAVE_RANGE_SETTING, scene.cameraName));
        if (SetParamLong(kBlockNumberParam, block.number) != 0)
            SetParamRange(kBlockSaveRangeParam, s, e);
        if (showMessage)
            Host().CloseMessageWindow();
        whole = whole && s == 0 && e == -1;
    }
    if (!found) {
        SetCurFrame(cur);
        return 0;
    }
    if (oneShot && !saveBar_->CheckSaveSpaceForDoc(*this))
        return 0;
    if (SetLiveOn(false) == 0) {
        SetCurFrame(cur);
        return 0;
    }
    SetCurFrame(cur);
    if (whole)
        return 0;
    SetSaveFilePath(scene.outputBase);
    return busyDialog_->RunSave(*this, StringWithName(camera::IDS_SAVE_CHECKING_CORRECTION, GetCameraDisplayName()));
}

int CSarnDoc::SaveFrameRange(const std::string& path, const BlockFrame& start, const BlockFrame& end)
{
    const BlockFrame cur = GetCurFrame();
    const std::string name = GetCameraDisplayName();
    const bool ranged =
        busyDialog_->RunSaveRange(*this, StringWithName(camera::IDS_SAVE_RANGE_SETTING, name), start, end) == 1;
    SetCurFrame(cur);
    if (!ranged) {
        ui::MessageBox(StringWithName(camera::IDS_SAVE_DOWNLOAD_FAILED, name), ui::MB_OK | ui::MB_ICONERROR);
        return 0;
    }
    if (saveBar_->IsOneShotControl() && !saveBar_->CheckSaveSpaceForDoc(*this))
        return 0;
    SetSaveFilePath(path);
    return busyDialog_->RunSave(*this, StringWithName(camera::IDS_SAVE_CHECKING_CORRECTION, name));
}

int CSarnDoc::SaveRange(const BlockFrame& start, const BlockFrame& end)
{
    if (SetLiveOn(false) == 0)
        return 0;
    const int set = saveBar_->DownloadRangeSameFrames() ? SetSaveRangeDirect(start, end)
                                                        : SetRangeAndCheck(RangeEnds(*this, true), start, end);
    // Without a range nothing is saved: the live images come back.
    if (set != 1) {
        SetLiveOn(true);
        return 0;
    }
    return 1;
}

int CSarnDoc::SetSaveRangeDirect(const BlockFrame& start, const BlockFrame& end)
{
    return SetRangeOnCamera(start, end, true) == 1 ? 1 : 0;
}

int CSarnDoc::SetPlayRange(int32_t block, int32_t startFrame, int32_t endFrame)
{
    const auto b = static_cast<int16_t>(block);
    return SetRangeAndCheck(RangeEnds(*this, true), BlockFrame(b, startFrame), BlockFrame(b, endFrame));
}

int CSarnDoc::SetSaveRangeChecked(const BlockFrame& start, const BlockFrame& end)
{
    return SetRangeAndCheck(RangeEnds(*this, false), start, end);
}

int CSarnDoc::ApplyDisplayRecord(const CFcParams& record)
{
    if (!access_.Control())
        return 0;
    return ApplyFcParams(*access_.Control(), access_.Node(), MakeDisplayRecord(record), Host().RgbMatrixSetting());
}

int CSarnDoc::FCSaveStart()
{
    win::OutputDebugString(win::FormatString("CSarnDoc::FCSaveStart()--->>Camera[%s]CID[%s]Time[%d]\n",
                                             GetDevType().c_str(), GetCameraHead().c_str(),
                                             static_cast<int>(GetWaitContext().now())));
    if (!access_.Control())
        return 0;
    std::string folder;
    std::string name;
    GetSaveFolderAndName(folder, name);
    return access_.Control()->RunCmd179(access_.Node(), folder, name);
}
