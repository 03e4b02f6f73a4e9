// T=0 of a recording: the trigger frames written into its files through the
// converter's writing mode, then the recording opened again, its frames
// numbered from the new T=0.

#include "recdoc/TvrsDoc.h"

#include "conversion/ConvParamVariants.h"
#include "overlay/AngleGeometry.h"
#include "outside/tvrs/ConverterError.h"
#include "platform/com/ComException.h"
#include "platform/win/Format.h"
#include "recfile/ConvFcOpenErr2Str.h"

#include <algorithm>
#include <climits>
#include <map>

namespace {

constexpr int16_t kOpenModeWriteTriggers = 2;

} // namespace

int32_t CTvrsDoc::SetT0Frame(int16_t block, int32_t frame, bool absolute, int32_t positionFrame)
{
    const BlockFrame position(GetCurFrame().block, positionFrame);
    if (!RewriteTrigFrames({{block, frame}}, position, !absolute))
        return frame;
    if (absolute)
        return frame;
    int32_t trigger = 0;
    ReadTrigFrame(block, trigger);
    return SaturateToInt32(int64_t{frame} + trigger);
}

int32_t CTvrsDoc::SetT0FrameAll(int16_t block, int32_t frame, int32_t positionFrame)
{
    const int32_t t = GetTrigFrameValue(block);
    T0Request request;
    for (const SbiBlock& b : GetBlockList().blocks) {
        if (b.IsValid())
            request.emplace_back(b.number, SaturateToInt32(int64_t{frame} + t));
    }
    RewriteTrigFrames(request, BlockFrame(GetCurFrame().block, positionFrame), false);
    return SaturateToInt32(int64_t{frame} + t + frame);
}

void CTvrsDoc::ResetT0(int16_t block)
{
    blockFrameOffsets.erase(block);
    RewriteTrigFrames({{block, 0}}, BlockFrame(GetCurFrame().block, 0), false);
}

void CTvrsDoc::ResetT0All()
{
    blockFrameOffsets.clear();
    T0Request request;
    for (const SbiBlock& b : GetBlockList().blocks)
        request.emplace_back(b.number, 0);
    RewriteTrigFrames(request, BlockFrame(GetCurFrame().block, 0), false);
}

std::string CTvrsDoc::OpenedPath() const
{
    std::lock_guard lock(converterLock_);
    return fileSet_.Files().empty() ? std::string() : fileSet_.Files().front().path;
}

bool CTvrsDoc::ReopenFiles(const std::string& path)
{
    CloseMedia();
    std::string error;
    if (OpenFiles(path, error, 0))
        return true;
    if (!error.empty())
        OpenErrors().push_back(error);
    return false;
}

void CTvrsDoc::ShiftAwbSampleFrame(const BlockFrame& delta)
{
    if (awbSample_.frame != INT32_MIN && awbSample_.block == delta.block)
        awbSample_.frame = SaturateToInt32(int64_t{awbSample_.frame} + delta.frame);
}

bool CTvrsDoc::RewriteTrigFrames(const T0Request& request, std::optional<BlockFrame> position, bool relative)
{
    if (!HasTrigFrameList())
        return false;
    const std::string path = OpenedPath();
    const BlockFrame before = GetCurFrame();
    std::map<int16_t, int32_t> triggersBefore;
    for (const auto& [block, frame] : request)
        triggersBefore[block] = GetTrigFrameValue(block);
    bool written = false;
    std::string message;
    // The settings of the files opened again are those the user had.
    const std::unique_ptr<conversion::CTmpConvParam> settings = SaveImageSettingsTemp();
    {
        std::lock_guard lock(converterLock_);
        try {
            fileSet_.CloseAll();
            fileSet_.OpenAllWithMode(kOpenModeWriteTriggers);
            bool all = true;
            for (const auto& [block, frame] : request) {
                int32_t t = 0;
                const bool hasTrigger = ReadTrigFrame(block, t);
                all = SetTrigFrame(block, relative && hasTrigger ? SaturateToInt32(int64_t{frame} + t) : frame) && all;
            }
            // The files are written when they close.
            fileSet_.CloseAll();
            written = all;
            if (!all)
                message = win::FormatString("Trigger Frame Error Exception( %s )", path.c_str());
        } catch (const tvrs::ConverterError& e) {
            const ConverterErrorRecord record{e.nErr_, e.osErr_, e.detailNumber, e.detailText};
            CConvFcOpenErr2Str messages;
            message = e.kind == tvrs::ErrorKind::UtilityWithDetail
                          ? messages.GetMessageOfRecord(path, record)
                          : messages.GetMessageOf(path, record, conversionMethod_);
        } catch (const obrException& e) {
            message = CConvFcOpenErr2Str().GetMessageOf(path, ConverterErrorRecord{e.nErr_, e.osErr_, 0, {}},
                                                         conversionMethod_);
        } catch (const com::Exception& e) {
            message = win::FormatString("Trigger Frame Error Exception( %s )", e.what());
        } catch (const std::exception& e) {
            message = win::FormatString("Trigger Frame Error Exception( %s )", e.what());
        } catch (...) {
            message = "Trigger Frame Error Exception( ... )";
        }
    }
    if (!message.empty())
        OpenErrors().push_back(message);

    if (!ReopenFiles(path))
        return false;
    FinishReopen(triggersBefore, settings.get(), written && position ? *position : before);
    return written;
}

bool CTvrsDoc::ReloadRecording()
{
    const std::string path = OpenedPath();
    if (path.empty())
        return false;
    BlockFrame shown = GetCurFrame();
    std::map<int16_t, int32_t> triggersBefore;
    for (const SbiBlock& b : GetBlockList().blocks)
        triggersBefore[b.number] = GetTrigFrameValue(b.number);
    const std::unique_ptr<conversion::CTmpConvParam> settings = SaveImageSettingsTemp();
    if (!ReopenFiles(path))
        return false;
    // The shown picture keeps its place under its block's new numbers.
    if (const auto before = triggersBefore.find(shown.block); before != triggersBefore.end())
        shown.frame = static_cast<int32_t>(std::clamp<int64_t>(
            int64_t{shown.frame} + before->second - GetTrigFrameValue(shown.block), INT32_MIN, INT32_MAX));
    FinishReopen(triggersBefore, settings.get(), shown);
    return true;
}

void CTvrsDoc::FinishReopen(const std::map<int16_t, int32_t>& triggersBefore, const conversion::CTmpConvParam* settings,
                            BlockFrame shown)
{
    // The converter numbers a block from its T=0: a sample taken in a block
    // whose trigger frame moved by d now lies d frames lower.
    for (const auto& [block, trigger] : triggersBefore)
        ShiftAwbSampleFrame(BlockFrame(block, SaturateToInt32(int64_t{trigger} - GetTrigFrameValue(block))));
    RefreshRecordingInformation();
    BuildPropertyLines();
    SetPositionsFromBlocks();
    // Playback stops at the marks the new trigger frames give.
    RebuildMarkSet();

    if (shown.block < 0)
        shown.block = 0;
    SbiBlock b;
    if (GetBlockList().FindBlock(shown.block, b) && (shown.frame < b.first || shown.frame > b.last))
        shown.frame = b.first;
    {
        std::lock_guard lock(settingsLock_);
        ++settingsVersion_;
    }
    if (settings) {
        // The image settings show the current frame again as each is
        // applied: by then it is the frame of the new numbering, not the
        // number it had before (which may lie outside its block now and
        // read as a frame without image data).
        CBNLightDoc::SetCurFrame(shown);
        ApplyImageQualityToFiles(ApplyConvParam(shown, *settings), *settings, 0);
    } else {
        SetCurFrame(shown);
    }
}

void CTvrsDoc::RebuildMarkSet()
{
    const SBILIST list = GetBlockList();
    if (!list.IsValid())
        return;
    if (list.IsBurstMode())
        frameMarks.ParseList(GetBlockFrameText());
    else if (list.mode == 2)
        InitFrameMarks(list);
    else
        frameMarks.ParseList(BuildMarkText());
    PublishFrameMarks();
}
