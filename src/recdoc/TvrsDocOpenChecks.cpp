// What the document checks once a recording is open: frame times of the
// models that record them, the linearity-correction parameters, the split
// check's report, and the frame numbers of a rate switch.

#include "recdoc/TvrsDoc.h"

#include "foundation/TextLists.h"
#include "recfile/SbiList.h"
#include "platform/app/MessageBox.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "recfile/ConverterGuard.h"
#include "strings/StringIds.h"

#include <cstdlib>

bool CTvrsDoc::HasFrameTimeInfo()
{
    int16_t count = 0;
    std::lock_guard lock(converterLock_);
    if (!family_.FrameTimeModel() || !filesOpen_)
        return false;
    GuardConverterCall(ConverterCatch::E5, "HasFrameTimeInfo", [&] { count = fileSet_.GetValue167(); });
    return count >= 1;
}

bool CTvrsDoc::IsModelFrameSizeOk()
{
    if (!HasFrameTimeInfo())
        return false;
    std::string modes;
    int32_t size = 0;
    std::string type;
    {
        std::lock_guard lock(converterLock_);
        if (!family_.pz)
            return true;
        if (!GuardConverterCall(ConverterCatch::E5, "IsModelFrameSizeOk", [&] {
                modes = fileSet_.GetText205();
                size = FileImageSizeLocked();
                type = CurrentCameraType();
            }))
            return false;
    }
    const std::vector<int> values = ParseColonHexList(modes);
    if (values.size() < 2)
        return true;
    return CheckModelFrameSize(values[1], (size >> 16) & 0xFFFF, size & 0xFFFF, type);
}

int32_t CTvrsDoc::MapFrameForRateSwitch(int32_t frame)
{
    std::string text;
    {
        std::lock_guard lock(converterLock_);
        if (filesOpen_)
            GuardConverterCall(ConverterCatch::E5, "MapFrameForRateSwitch", [&] { text = fileSet_.GetText189(); });
    }
    return MapFrameByRateSwitchText(text, frame);
}

void CTvrsDoc::WarnNoFrameTime()
{
    if (!family_.FrameTimeModel())
        return;
    std::string perFrame;
    int16_t count = 0;
    {
        std::lock_guard lock(converterLock_);
        if (!filesOpen_)
            return;
        GuardConverterCall(ConverterCatch::E5, "WarnNoFrameTime", [&] { perFrame = fileSet_.GetText145(); });
        GuardConverterCall(ConverterCatch::E5, "WarnNoFrameTime", [&] { count = fileSet_.GetValue167(); });
    }
    if ((IsModelFrameSizeOk() || !IsEstSyncOn(GetEstMode())) && perFrame == "ON" && count == 0)
        ui::MessageBox(IDS_NO_FRAME_TIME_INFO, ui::MB_OK);
}

void CTvrsDoc::CheckIrigWarning()
{
    if (!GetOpenOptions().irigLockEvent2)
        return;
    const std::string text = win::FormatString(win::LoadStringText(IDS_IRIG_NO_TIMESTAMP).c_str(),
                                               (GetFileTitle() + dotExtension).c_str());
    if (family_.FrameTimeModel() && !IsModelFrameSizeOk() && text != GetWarningText())
        SetWarningText(text);
}

void CTvrsDoc::CheckLinearityParams()
{
    uint16_t flags = 0;
    int32_t value = 0;
    {
        std::lock_guard lock(converterLock_);
        if (!filesOpen_)
            return;
        if (!GuardConverterCall(ConverterCatch::E5, "CheckLinearityParams", [&] {
                flags = fileSet_.GetValue192();
                value = fileSet_.GetValue8();
            }))
            return;
    }
    const LinearityWarning warning = CheckLinearity(flags, value);
    if (warning == LinearityWarning::BreakPoint)
        UpdateWarningText(win::LoadStringText(IDS_LINEARITY_BREAK_POINT));
    else if (warning == LinearityWarning::Gain)
        UpdateWarningText(win::LoadStringText(IDS_LINEARITY_GAIN));
}

void CTvrsDoc::ShowOpenFilesMessage(const std::string& fileList, int kind)
{
    std::string text;
    if (kind == RecordFileSet::kSplitOverLimit)
        text = win::FormatString(win::LoadStringText(IDS_OPEN_LIMIT_FILES).c_str(), kOpenFileLimit);
    else if (kind == RecordFileSet::kSplitDiscontinuous)
        text = win::LoadStringText(IDS_SPLIT_DISCONTINUOUS);
    else if (kind == RecordFileSet::kSplitOtherRecording)
        text = win::LoadStringText(IDS_SPLIT_DIFFERENT);
    else
        return;
    ui::MessageBox(text + "\n\t" + fileList, ui::MB_OK);
}
