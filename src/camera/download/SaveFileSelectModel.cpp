#include "camera/download/SaveFileSelectModel.h"

#include "camera/download/SceneNaming.h"
#include "controls/TimeTexts.h"
#include "conversion/ConvSaveChecks.h"
#include "conversion/RateTables.h"
#include "foundation/SplitPath.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "recfile/ComboBoxPort.h"
#include "strings/StringIds.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int32_t kRecordedType = 5;
constexpr int32_t kFromStartFrame = INT_MIN;
constexpr int32_t kToEndFrame = INT_MAX;
// A typed time is moved away from zero by this much before it becomes a
// frame, so that a time that stands for a frame is not read as the one
// before it.
constexpr double kTimeNudge = 9.999999960041972e-12;

bool IsDash(const std::string& text) { return text == "---"; }
bool BeginsWithDash(const std::string& text) { return text.rfind("---", 0) == 0; }

std::string MegabytesText(uint64_t bytes)
{
    return win::FormatString("%.1lf", std::max(0.0, static_cast<double>(bytes) / 1000000.0));
}

} // namespace

std::string BuildSaveFileFilter(const std::vector<SaveFileFormat>& formats)
{
    std::string filter;
    for (const SaveFileFormat& format : formats)
        filter += format.description + format.pattern;
    if (!filter.empty())
        filter += "|";
    return filter;
}

int32_t SaveFileTypeOfFilter(const std::vector<SaveFileFormat>& formats, int filterIndex)
{
    if (filterIndex <= 0 || filterIndex > static_cast<int>(formats.size()))
        return kRecordedType;
    return formats[static_cast<size_t>(filterIndex - 1)].type;
}

int SaveFileFilterOfType(const std::vector<SaveFileFormat>& formats, int32_t type)
{
    for (size_t i = 0; i < formats.size(); ++i) {
        if (formats[i].type == type)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

std::string WaveAllFileName(const std::string& name)
{
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos)
        return "_all" + name;
    return name.substr(0, dot) + "_all" + name.substr(dot);
}

int32_t ClampSpinValue(int64_t value, int32_t low, int32_t high)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, low, high));
}

// ---- SaveFileSelectModel ------------------------------------------------------

SaveFileSelectModel::SaveFileSelectModel(SaveFileSelectSetup setup) : setup_(std::move(setup))
{
    range_.start = setup_.startPos;
    range_.end = setup_.endPos;
    range_.startTime = setup_.startTime;
    range_.endTime = setup_.endTime;
    storedRatio_ = std::clamp(setup_.compRatio, 1, 100);
}

std::string SaveFileSelectModel::TimeText(double seconds) const
{
    return setup_.time100ns ? controls::FormatSecondsText100ns(seconds) : controls::FormatSecondsText(seconds);
}

std::string SaveFileSelectModel::StartText() const
{
    if (setup_.autoDloadSetup && setup_.startTime == kSceneFromStart)
        return "---";
    return setup_.rangeInSeconds ? TimeText(setup_.startTime) : win::FormatString("%d", setup_.startPos.frame);
}

std::string SaveFileSelectModel::EndText() const
{
    if (setup_.autoDloadSetup && setup_.endTime == kSceneToEnd)
        return "---";
    return setup_.rangeInSeconds ? TimeText(setup_.endTime) : win::FormatString("%d", setup_.endPos.frame);
}

std::string SaveFileSelectModel::UnitText() const
{
    return setup_.rangeInSeconds ? "sec" : win::LoadStringText(uitext::Frame2);
}

std::string SaveFileSelectModel::RateText(const std::string& label) const
{
    return label + win::FormatString("   %ld pps", static_cast<long>(setup_.rate));
}

std::string SaveFileSelectModel::TopBlockText() const { return win::FormatString("%d", setup_.topPos.block + 1); }
std::string SaveFileSelectModel::BottomBlockText() const
{
    return win::FormatString("%d", setup_.bottomPos.block + 1);
}

std::string SaveFileSelectModel::PositionText(const BlockFrame& position) const
{
    if (!setup_.rangeInSeconds)
        return win::FormatString("%d", position.frame);
    return TimeText(setup_.blocks.FrameToTime(setup_.rate, position.block, position.frame));
}

std::string SaveFileSelectModel::TopPositionText() const { return PositionText(setup_.topPos); }
std::string SaveFileSelectModel::BottomPositionText() const { return PositionText(setup_.bottomPos); }

bool SaveFileSelectModel::FillBlockCombos(ComboBoxPort& start, ComboBoxPort& end) const
{
    if (setup_.blocks.IsValid() && !setup_.autoDloadSetup) {
        SBILIST blocks = setup_.blocks;
        blocks.FillBlockCombos(nullptr, &start, &end);
        if (!setup_.keepDownloadRange)
            return true;
        if (start.GetCount() > 0)
            start.SetCurSel(0);
        if (end.GetCount() > 0)
            end.SetCurSel(end.GetCount() - 1);
        start.Enable(false);
        end.Enable(false);
        return false;
    }
    start.ResetContent();
    end.ResetContent();
    if (setup_.blockCount > 0) {
        for (int32_t i = 1; i <= setup_.blockCount; ++i) {
            start.AddString(win::FormatString("%d", i));
            end.AddString(win::FormatString("%d", i));
        }
        // A block the combo lacks selects nothing.
        auto select = [](ComboBoxPort& combo, int16_t block) {
            combo.SetCurSel(block >= 0 && block < combo.GetCount() ? block : -1);
        };
        select(start, setup_.downloadStartBlock);
        select(end, setup_.downloadEndBlock);
    } else {
        start.AddString("0");
        end.AddString("0");
        start.SetCurSel(0);
        end.SetCurSel(0);
    }
    const bool changeable = !setup_.keepDownloadRange && setup_.blockCount > 1;
    start.Enable(changeable);
    end.Enable(changeable);
    return changeable;
}

bool SaveFileSelectModel::WaveAllEnabled() const
{
    return setup_.hasCameraAddins && !setup_.autoDloadSetup && setup_.activeCameraAddins && !setup_.noActiveItem;
}

void SaveFileSelectModel::ReadEnd(const std::string& text, int blockShown, bool start)
{
    const auto block = static_cast<int16_t>(blockShown > 0 ? blockShown - 1 : 0);
    const double marker = start ? kSceneFromStart : kSceneToEnd;
    const int32_t markerFrame = start ? kFromStartFrame : kToEndFrame;
    BlockFrame& position = start ? range_.start : range_.end;
    double& time = start ? range_.startTime : range_.endTime;
    if (IsDash(text)) {
        position = BlockFrame(block, markerFrame);
        time = marker;
        return;
    }
    if (setup_.rangeInSeconds) {
        double seconds = std::strtod(text.c_str(), nullptr);
        if (seconds != marker)
            seconds += seconds < 0 ? -kTimeNudge : kTimeNudge;
        position = BlockFrame(block, setup_.blocks.TimeToFrame(setup_.rate, seconds));
        time = seconds;
        return;
    }
    const auto frame = static_cast<int32_t>(std::clamp<long long>(win::ParseLeadingInt(text), INT_MIN, INT_MAX));
    position = BlockFrame(block, frame);
    time = setup_.autoDloadSetup ? ::FrameToTime(setup_.rate, frame)
                                 : setup_.blocks.FrameToTime(setup_.rate, block, frame);
}

void SaveFileSelectModel::ReadRange(const std::string& startText, int startBlockShown, const std::string& endText,
                                    int endBlockShown)
{
    ReadEnd(startText, startBlockShown, true);
    ReadEnd(endText, endBlockShown, false);
}

int64_t SaveFileSelectModel::GetFrameCount() const
{
    // An open end leaves the count unknown.
    if (range_.start.frame == kFromStartFrame || range_.end.frame == kToEndFrame)
        return 0;
    const std::string& mode = setup_.recModeText;
    const bool simple = setup_.autoDloadSetup ? mode.find("BURST") != std::string::npos || mode == "LINEAR"
                                              : setup_.blocks.IsBurstMode();
    if (simple)
        return static_cast<int64_t>(range_.end.frame) - range_.start.frame + 1;
    return conversion::CountConvFrames(range_.start, range_.end, setup_.blocks, setup_.rate, 0);
}

bool SaveFileSelectModel::SpinLimits(int blockShown, int32_t& low, int32_t& high) const
{
    if (blockShown <= 0)
        return false;
    if (setup_.autoDloadSetup) {
        low = INT_MIN;
        high = INT_MAX;
        return true;
    }
    SbiBlock block;
    if (setup_.blocks.IsBurstMode())
        return setup_.blocks.GetTotalRange(low, high);
    if (!setup_.blocks.FindBlock(static_cast<int16_t>(blockShown - 1), block))
        return false;
    low = block.first;
    high = block.last;
    return true;
}

std::string SaveFileSelectModel::UpdateFileName()
{
    std::string error;
    if (!setup_.scene.ApplyNumberedName("", error))
        return {};
    return GetFileNameText();
}

std::string SaveFileSelectModel::GetFileNameText() const
{
    std::string drive, folder, name, extension;
    SplitPath(setup_.scene.GetOutputName(), drive, folder, name, extension);
    return name + extension;
}

std::string SaveFileSelectModel::NameForFolder(const std::string& folder)
{
    setup_.scene.SetOutputPath(folder);
    return MakeSceneOutputName(setup_.scene, setup_.scene.m_strOutFolder, "", true, false);
}

CompRatioView SaveFileSelectModel::UpdateCompRatio(int32_t type, const std::string& codecName, int32_t shownRatio)
{
    CompRatioView view;
    if (setup_.formats.size() < 2) {
        view = {1, false};
    } else if (conversion::RatioApplies(type, codecName)) {
        view = {storedRatio_, true};
    } else {
        // Leaving a type that used the ratio keeps the number typed for it.
        if (prevType_ != -1 && conversion::RatioApplies(prevType_, prevComp_))
            storedRatio_ = std::clamp(shownRatio, 1, 100);
        view = {1, false};
    }
    prevType_ = type;
    prevComp_ = codecName;
    return view;
}

SaveFileSizeRows SaveFileSelectModel::ComputeSizeRows(const std::string& folder, const std::string& startText,
                                                     const std::string& endText, int32_t ratio,
                                                     const conversion::VolumeProbe& probe) const
{
    SaveFileSizeRows rows;
    const int64_t frames = GetFrameCount();
    long width = 0;
    long height = 0;
    if (std::sscanf(setup_.frameSizeText.c_str(), "%ldx%ld", &width, &height) != 2)
        width = height = 0;
    const SceneParam& scene = setup_.scene;
    const conversion::CDLFileSizeChk check(setup_.dloadMargin, setup_.fsMargin, setup_.addTvrHeader, probe);
    conversion::FileSizeChkItem item;
    const bool accepted =
        item.Set(folder, folder, frames > 0 ? static_cast<uint64_t>(frames) : 1, scene.m_ConvType.type,
                 scene.m_ConvType.GetCompStr(), scene.m_ConvType.avi2 == 0 ? 1 : 0, static_cast<int32_t>(width),
                 static_cast<int32_t>(height), setup_.sizeDoc, static_cast<int32_t>(scene.m_nFrameBytes));
    if (folder.empty() || !accepted)
        return rows;
    const std::optional<uint64_t> free = probe.freeBytes ? probe.freeBytes(folder) : std::nullopt;
    if (free) {
        rows.available = MegabytesText(*free);
        const uint64_t fit = check.GetFramesThatFit(ratio, item);
        if (fit != 0)
            rows.framesThatFit = win::FormatString("%llu", static_cast<unsigned long long>(fit));
    }
    if (!BeginsWithDash(startText) && !BeginsWithDash(endText) && frames > 0) {
        const int64_t bytes = conversion::EstimateItemSize(check, ratio, item);
        rows.downloaded = MegabytesText(static_cast<uint64_t>(std::max<int64_t>(bytes, 0)));
    }
    return rows;
}
