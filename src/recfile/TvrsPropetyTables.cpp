// The recording table of the property text: its kind, its header and its
// rows, the time tables of the recording as a conversion's file information
// carries them.

#include "recfile/TvrsPropetyBase.h"

#include "common/AbsTime.h"
#include "platform/win/DebugOutput.h"
#include "recfile/BlockTimeTable.h"
#include "recfile/FileInformationText.h"
#include "recfile/FrameTimeTable.h"
#include "recfile/RecordFileSet.h"
#include "recfile/TvrsConverter.h"

#include <stdexcept>

namespace {

// The document's answers as the time tables ask them.
class DocumentTiming : public TimingDocument {
public:
    explicit DocumentTiming(PropertyDocument& doc) : doc_(doc) {}
    bool IsModelFrameSizeOk() override { return doc_.PropertyModelFrameSizeOk(); }
    bool GetValidFrameTimeText(int16_t block, int32_t frame, std::string& text) override
    {
        return doc_.PropertyValidFrameTimeText(block, frame, text);
    }
    std::pair<int16_t, int32_t> FrameToBlockOffset(int32_t frame) override
    {
        return doc_.PropertyFrameToBlockOffset(frame);
    }
    int32_t MapFrameForRateSwitch(int32_t frame) override { return doc_.PropertyMapFrameForRateSwitch(frame); }
    bool TimeUnitMicroseconds() override { return doc_.PropertyListTimeFormat() == 1; }

private:
    PropertyDocument& doc_;
};

} // namespace

std::string CTvrsPropetyBase::InfoValue(const std::string& label)
{
    std::string value = doc_.PropertyInfoValue(label);
    return value.empty() ? ValueOf(label) : value;
}

void CTvrsPropetyBase::DropRows()
{
    win::OutputDebugString("recording table: a time text does not read as a time\n");
    recordingBody_.Hide();
}

void CTvrsPropetyBase::ReadRecordingTable()
{
    if (doc_.PropertyEffectiveRecordRate() == 0 && GetRecordRateValue() == 0)
        return;
    const int32_t timeFormat = doc_.PropertyListTimeFormat();
    std::string info = timeFormat ? InfoValue("BlockInfoUS:") : std::string();
    if (info.empty())
        info = InfoValue("BlockInfo:");
    const SBILIST list(doc_.PropertyBlockList().mode, info, timeFormat);
    if (!list.IsValid()) {
        recordingBody_.Hide();
        return;
    }
    const RecordingKind kind = RecordingKindOf(list.mode, files_.GetRecModeText());
    recordingMode_.Set(kind.kind);
    recordingHeader_.Set(kind.header);
    try {
        recordingBody_.Set(list.mode != 0 ? GetBlockTimeTable() : GetFrameTimeTable());
    } catch (const AbsTime::Invalid_arg&) {
        // A time text the converter gave that does not read as a time costs
        // the rows, not the whole property text.
        DropRows();
    } catch (const std::out_of_range&) {
        DropRows();
    }
}

bool CTvrsPropetyBase::LoadBlockListFromInfo(SBILIST& list)
{
    std::string info = InfoValue("BlockInfo_NS:");
    if (info.empty())
        info = InfoValue("BlockInfo:");
    list = SBILIST(doc_.PropertyBlockList().mode, info, doc_.PropertyListTimeFormat());
    if (!list.IsValid())
        return false;
    doc_.PropertyApplyT0Offsets(list);
    return true;
}

std::string CTvrsPropetyBase::GetFrameTimeTable()
{
    DocumentTiming timing(doc_);
    FrameTimeTableInput in;
    in.document = &timing;
    in.estMode = files_.GetEstMode();
    in.rate = GetRecordRateValue();
    in.absLayout = absoluteLayout_;
    in.relLayout = frameRelativeLayout_;
    in.timeTextFormat = doc_.PropertyTimeTextLayout();
    in.recModeText = files_.GetRecModeText();
    LoadBlockListFromInfo(in.list);
    int32_t trigFrame = 0;
    in.trigFrame = doc_.PropertyTrigFrame(0, trigFrame) ? trigFrame : 0;
    in.triggers = doc_.GetTrigTimeList();
    in.events = doc_.GetEventTimeList();
    in.eventFrames = Converter().GetText73();
    return FrameTimeTable(in);
}

std::string CTvrsPropetyBase::GetBlockTimeTable()
{
    std::string info = GetBlockInfoTextNs().text;
    if (info.empty())
        info = GetBlockInfoText().text;
    const SBILIST list(doc_.PropertyBlockList().mode, info, doc_.PropertyListTimeFormat());
    DocumentTiming timing(doc_);
    BlockTimeTableInput in;
    in.document = &timing;
    in.estMode = files_.GetEstMode();
    in.rate = GetRecordRateValue();
    in.absLayout = absoluteLayout_;
    in.blockRelLayout = eventRelativeLayout_;
    in.timeTextFormat = doc_.PropertyTimeTextLayout();
    in.triggerRelative = files_.GetValue119() != 0 && doc_.PropertyRelativeTimeSetting() == 1;
    in.triggers = doc_.GetTrigTimeList();
    for (const SbiBlock& block : list.blocks) {
        if (block.number < 0)
            continue;
        if (in.trigFrames.size() <= static_cast<size_t>(block.number))
            in.trigFrames.resize(static_cast<size_t>(block.number) + 1, 0);
        int32_t frame = 0;
        if (doc_.PropertyTrigFrame(block.number, frame))
            in.trigFrames[static_cast<size_t>(block.number)] = frame;
    }
    return BlockTimeTable(in, list);
}
