#include "camera/docs/CDevCtlDoc.h"

#include "camera/docs/CameraDocHost.h"
#include "camera/docs/CameraDocSource.h"
#include "platform/win/Format.h"

#include <stdexcept>

// The memory-segment caches: recording information per segment, a state
// value per segment and the camera's status byte per segment.

namespace {

constexpr int32_t kSegmentSlots = 64;

CCamSegInfo DefaultEntry(int32_t segment)
{
    // Rate 1, frame data size 1, no play data, not selected.
    return CCamSegInfo(segment, SBILIST(), 1, 1, 0, 0, std::string());
}

bool SameCamera(CDevCtlDoc& a, CDevCtlDoc& b)
{
    return a.GetDevType() == b.GetDevType() && a.GetCameraHead() == b.GetCameraHead();
}

std::vector<std::shared_ptr<CDevCtlDoc>> Twins(CDevCtlDoc& doc)
{
    std::vector<std::shared_ptr<CDevCtlDoc>> twins;
    for (const auto& other : CameraDocs().AllCameraDocs()) {
        if (other && other.get() != &doc && SameCamera(*other, doc))
            twins.push_back(other);
    }
    return twins;
}

} // namespace

void CDevCtlDoc::UpdateCurSegInfo()
{
    const int32_t segment = GetPlaySegment();
    const auto it = segInfo_.find(segment);
    const int noData = IsPlayDataUnavailable() ? 1 : 0;
    if (it == segInfo_.end()) {
        segInfo_.emplace(segment, CCamSegInfo(segment, GetBlockList(), GetRecordRate(), GetPlayFrameDataSize(),
                                              noData ? 0 : 1, 0, GetPlayFrameSizeStr()));
        return;
    }
    CCamSegInfo& entry = it->second;
    entry.blocks = GetBlockList();
    entry.recordRate = GetRecordRate();
    entry.frameSizeText = GetPlayFrameSizeStr();
    entry.playValue = GetPlayFrameDataSize();
    entry.validFlag = noData ? 0 : 1;
    entry.spare = 0;
}

void CDevCtlDoc::ResetSegInfo(int32_t count)
{
    segInfo_.clear();
    for (int32_t segment = 1; segment <= count; ++segment)
        segInfo_.emplace(segment, DefaultEntry(segment));
}

int CDevCtlDoc::SelectSegInfo(int32_t segment)
{
    segInfo_.try_emplace(segment, DefaultEntry(segment));
    return 0;
}

void CDevCtlDoc::ClearSegmentInTwins(int32_t count)
{
    for (const auto& twin : Twins(*this))
        twin->ResetSegInfo(count);
    ResetSegInfo(count);
}

bool CDevCtlDoc::RefreshTwinSegInfo()
{
    const auto refresh = [](CDevCtlDoc& doc) {
        if (static_cast<int32_t>(doc.segInfo_.size()) != doc.GetSegmentCount())
            return false;
        doc.RefreshSegmentStatus({});
        return true;
    };
    for (const auto& twin : Twins(*this))
        refresh(*twin);
    return refresh(*this);
}

std::string CDevCtlDoc::GetSegmentSceneText()
{
    return Host().SegmentSceneText(GetNodeNumber(), GetCurrentSegment());
}

void CDevCtlDoc::SetSegmentState(int32_t value)
{
    segmentState_[GetCurrentSegment()] = value;
}

int32_t CDevCtlDoc::GetSegmentState()
{
    const auto it = segmentState_.find(GetCurrentSegment());
    return it == segmentState_.end() ? 0 : it->second;
}

std::string CDevCtlDoc::GetActiveSegmentsText() const
{
    std::string text;
    for (const auto& [segment, value] : segmentState_) {
        if (value != 0)
            text += win::FormatString("%ld,", static_cast<long>(segment));
    }
    return text;
}

int32_t CDevCtlDoc::GetSegInfoNoData(int32_t segment) const
{
    const auto it = segInfo_.find(segment);
    return it == segInfo_.end() ? 1 : (it->second.validFlag == 0 ? 1 : 0);
}

int CDevCtlDoc::SetSegInfoNoData(int32_t segment)
{
    const auto it = segInfo_.find(segment);
    if (it == segInfo_.end())
        return 0;
    it->second.validFlag = IsPlayDataUnavailable() ? 0 : 1;
    return 1;
}

int CDevCtlDoc::SetSegInfoSelected(int32_t segment, int32_t value)
{
    const auto it = segInfo_.find(segment);
    if (it == segInfo_.end())
        return 0;
    it->second.spare = value;
    return 1;
}

uint8_t& CDevCtlDoc::GetSegStatusRecord(int32_t segment)
{
    if (segment < 1 || segment > kSegmentSlots)
        throw std::out_of_range("out of range GetSegStatus");
    return segStatus_[static_cast<size_t>(segment - 1)];
}

bool CDevCtlDoc::IsSegStatusBit4(int32_t segment)
{
    return (GetSegStatusRecord(segment) & 0x10) != 0;
}

bool CDevCtlDoc::IsSegmentValid(int32_t segment)
{
    if (capabilityFlag_ == 0)
        return !IsPlayDataUnavailable();
    const uint8_t status = GetSegStatusRecord(segment);
    return (status & 0x0F) == 1 && (status & 0xA0) == 0;
}

bool CDevCtlDoc::IsSegmentValidStrict(int32_t segment)
{
    if (capabilityFlag_ == 0)
        return !IsPlayDataUnavailable();
    const uint8_t status = GetSegStatusRecord(segment);
    return (status & 0x0F) == 1 && status < 64;
}

bool CDevCtlDoc::IsSegmentValidForKind(int32_t segment, int32_t kind)
{
    return kind == 32 ? IsSegmentValidStrict(segment) : IsSegmentValid(segment);
}

bool CDevCtlDoc::SelectSegment(int32_t segment)
{
    if (host_->IsOperationRunning())
        return false;
    if (segment == savedSegment_)
        return true;
    if (segment > GetSegmentCount())
        return false;
    segmentChanging_ = true;
    SelectSegInfo(savedSegment_);
    savedPlayData_ = IsPlayDataUnavailable() ? 1 : 0;
    savedSegment_ = GetCurrentSegment();
    AfterSegmentChange();
    segmentChanging_ = false;
    return true;
}

int CDevCtlDoc::CollectSegmentScenes()
{
    const int32_t count = GetSegmentCount();
    for (int32_t segment = 1; segment <= count; ++segment) {
        auto entry = segInfo_.find(segment);
        if (entry == segInfo_.end() || entry->second.spare == 0)
            continue;
        const bool taken = host_->AddSegmentToDownloads(*this, segment);
        // The entry may have gone while the bar worked.
        entry = segInfo_.find(segment);
        if (entry != segInfo_.end())
            entry->second.spare = taken ? 0 : 1;
    }
    return host_->AddSegmentToDownloads(*this, GetPlaySegment()) ? 1 : 0;
}

int32_t CDevCtlDoc::GetSegmentStateText(int32_t segment)
{
    const bool current = segment == GetCurrentSegment();
    // A pair holds its two segment numbers in the low and high halves.
    const auto inPair = [segment](int32_t pair) { return segment == (pair & 0xFFFF) || segment == (pair >> 16); };
    const bool recording = IsArm() || IsRec();
    const bool paired = (IsDualRecMode() && recording && inPair(GetRecParam2118())) ||
                        (IsDualPlayMode() && IsReady() && inPair(GetPlayParam3118()));
    const bool noData = current || paired ? IsPlayDataUnavailable() : GetSegInfoNoData(segment) != 0;
    int32_t state = 0;
    if (current && host_->IsSegmentDownloading(*this, segment))
        state = 5;
    else if (current && host_->IsSegmentSaving(*this, segment))
        state = 4;
    else if (recording && (current || paired))
        state = 2;
    else if ((IsPlay() || IsLoop()) && current)
        state = 3;
    else if (!noData)
        state = 1;
    return host_->GetSegmentStatus(state * 1000 + (current ? 10 : 0));
}
