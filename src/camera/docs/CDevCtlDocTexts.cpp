#include "camera/docs/CDevCtlDoc.h"
#include "camera/docs/CameraWordHelpers.h"

#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "recfile/SbiList.h"

#include <algorithm>

// Texts of the camera document: the frame span of a range, the warning
// log, the guide text, and the live-rate evaluation.

std::string OnOffCodeText(int32_t code)
{
    switch (code & 0xFFFF) {
    case 0: return "OFF";
    case 1: return "ON";
    default: return "---";
    }
}

int64_t CDevCtlDoc::GetFrameSpan(const BlockFrame& from, const BlockFrame& to)
{
    const std::string text = GetBlockListInfoText();
    const bool reversed = to.block < from.block || (to.block == from.block && to.frame < from.frame);
    if (text.empty() || text == "0" || reversed)
        return -1;
    // Burst and linear recordings number their frames straight through.
    if (trigMode == 4 || trigMode == 5)
        return static_cast<int64_t>(to.frame) - from.frame + 1;
    int64_t span = 0;
    const BlockRangeList blocks = ParseBlockRangeList(text, trigTextFormat);
    for (size_t i = 0; i < blocks.size(); ++i) {
        const int64_t first = blocks[i].start;
        const int64_t last = blocks[i].end;
        const auto clamp = [&](int64_t frame) { return std::clamp(frame, first, std::max(first, last)); };
        const int64_t block = static_cast<int64_t>(i);
        if (block == from.block && block == to.block)
            span += clamp(to.frame) - clamp(from.frame) + 1;
        else if (block == from.block)
            span += last - clamp(from.frame) + 1;
        else if (block == to.block)
            span += clamp(to.frame) - first + 1;
        else if (from.block < block && block < to.block)
            span += last - first + 1;
    }
    return span;
}

void CDevCtlDoc::LogCameraMessage(const std::string& text)
{
    const std::string line = win::FormatString("[%s]%s\n", GetCameraDisplayName().c_str(), text.c_str());
    if (line == lastWarning_)
        return;
    host_->AddWarningLine(line);
    lastWarning_ = line;
    if (host_->WarningsShownAtOnce() && host_->ShouldShowWarnings(1) != 0)
        host_->EnableWarningDisplay();
}

void CDevCtlDoc::SetGuideText(uint32_t stringId)
{
    saving_.stateText.clear();
    win::LoadStringText(stringId, saving_.stateText);
}

bool CDevCtlDoc::EvaluateLiveRate()
{
    const CameraDocHost::LiveRateSettings settings = host_->LiveRate();
    if (static_cast<int64_t>(liveTime_.Samples.size()) != settings.sampleCount)
        return false;
    const uint32_t interval = liveTime_.AveragePeriod();
    uint32_t rate = interval * static_cast<uint32_t>(settings.coefficient) / 100u;
    if (settings.appRate >= rate)
        rate = settings.appRate;
    if (settings.adjust)
        host_->SetLivePollingRate(std::max<uint32_t>(rate, 1));
    liveTime_.Restart();
    return true;
}

int CDevCtlDoc::SelectPartitionByText(const std::string& text)
{
    const size_t x = text.find('x');
    if (x == std::string::npos)
        return 0;
    const std::string count = text.substr(0, x);
    std::vector<std::string> partitions;
    GetKind30List(partitions);
    for (const std::string& entry : partitions) {
        if (entry.find(count) == std::string::npos)
            continue;
        // A capacity text ("8.5GBx2") names its count after the x.
        const int32_t named = PartitionSegmentCount(text);
        const auto segments = named > 0 ? named : static_cast<int32_t>(win::ParseLeadingInt(count));
        const int result = SetSegmentCount(segments);
        host_->ApplySegmentCount(*this, segments);
        return result;
    }
    return 0;
}
