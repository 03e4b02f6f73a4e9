// The wave data the acquisition add-ins recorded beside the cameras: after
// a recording each device's block is fetched, stamped with the recording's
// date-time, EST state and fastest rate, and the blocks become one wave data
// set that every connected camera document of the recording shows.

#include "camera/bar/CSarnBar.h"

#include "camera/docs/CDevCtlDoc.h"
#include "wave/WaveBlock.h"
#include "wave/WaveDataSet.h"

#include <algorithm>

namespace {

// 0 Sunday .. 6 Saturday.
int DayOfWeek(int year, int month, int day)
{
    static const int kOffsets[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    if (month < 1 || month > 12)
        return 0;
    if (month < 3)
        --year;
    return (year + year / 4 - year / 100 + year / 400 + kOffsets[month - 1] + day) % 7;
}

// The eight calendar fields, each cut to 16 bits, into the block's time.
void SetAddinBlockTime(uint8_t* block, const AbsTime& time)
{
    const YMDhms& d = time.date;
    const int32_t fields[8] = {d.year, d.month, DayOfWeek(d.year, d.month, d.day), d.day,
                               d.hour, d.minute, d.second, time.ms};
    for (int i = 0; i < 8; ++i)
        wave::Put<uint16_t>(block + wave::kHdrTrigger + 2 * i, static_cast<uint16_t>(fields[i]));
}

} // namespace

// After a recording of the documents, with the add-ins armed: every
// device's block in one wave data set for each connected document.
void CSarnBar::CollectAddinWaveData(const CameraDocList& docs)
{
    if (HasActiveCameraAddins() == 0 || !addins_.IsArmed() || docs.empty())
        return;
    int32_t rate = 0;
    AbsTime time;
    bool est = false;
    for (CDevCtlDoc* doc : docs) {
        if (doc == nullptr || !doc->IsConnected())
            continue;
        rate = std::max(rate, doc->GetRecordRate());
        time = GetBlockTriggerTime(0, doc);
        est = est || IsEstSyncOn(doc->GetEstMode());
    }
    std::vector<WaveBuffer> blocks;
    for (const AddinCallbackEntry& entry : AddinCallbacks) {
        if (!entry.Wrapper || entry.Kind == 0)
            continue;
        const int64_t size = entry.Wrapper->GetDataSize(entry.Context);
        // A block too small for its own header is no block.
        if (size < static_cast<int64_t>(wave::kBlockFixedSize))
            continue;
        WaveBuffer block = WaveBuffer::Allocate(static_cast<uint64_t>(size));
        if (!block.bytes)
            continue;
        entry.Wrapper->GetData(entry.Context, block.bytes.get());
        SetAddinBlockTime(block.bytes.get(), time);
        block.bytes.get()[wave::kHdrFlags] = est ? 1 : 0;
        wave::Put<uint32_t>(block.bytes.get() + wave::kPrmCameraRate, static_cast<uint32_t>(rate));
        blocks.push_back(std::move(block));
    }
    if (blocks.empty())
        return;
    const WaveDataPtr created = host_->CreateWaveData();
    auto* set = dynamic_cast<WaveDataSet*>(created.get());
    if (set == nullptr || !set->AdoptBlocks(std::move(blocks)))
        return;
    for (CDevCtlDoc* doc : docs) {
        if (doc != nullptr && doc->IsConnected())
            doc->ReleaseWaveData();
    }
    for (CDevCtlDoc* doc : docs) {
        if (doc != nullptr && doc->IsConnected())
            doc->AttachWaveDataToDoc(created);
    }
    // A set no document took goes with the last holder here.
}
