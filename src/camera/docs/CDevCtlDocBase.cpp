#include "camera/docs/CDevCtlDoc.h"

#include "common/RelTime.h"

#include <limits>

// The base behaviours of the camera interface that answer from members.

namespace {

// Scene-range times that stand for the start and the end of the recording.
constexpr double kRecordingStartTime = -1073.741824;
constexpr double kRecordingEndTime = 1073.7418235;

int32_t FramesAt(int32_t rate, double seconds)
{
    return static_cast<int32_t>(RelTime::RelTimeFromSeconds(rate, seconds).GetFrameCount());
}

} // namespace

#define CAMDOC_VALUE(ret, name, params, value)
#define CAMDOC_VOID(name, params)
#define CAMDOC_AS(ret, name, params, call)
#define CAMDOC_PURE(ret, name, params)
#define CAMDOC_PURE_DEFAULT(ret, name, params, value) \
    ret CDevCtlDoc::name params { return value; }
#define CAMDOC_BASE(ret, name, params)
#define CAMDOC_ERROR(ret, name, params)
#define CAMDOC_OUT(ret, name, params, body)
#define CAMDOC_CHOICES(name, value)
#define CAMDOC_TEXT(name, value)
#define CAMDOC_FRESH_TEXT(name, value)
#define CAMDOC_SET_TEXT(name, value)
#include "camera/docs/CameraDocOps.def"
#include "camera/docs/CameraDocOpsEnd.h"

bool CDevCtlDoc::HasNewFirmware()
{
    return newFirmware_ != 0;
}

bool CDevCtlDoc::IsSettingRange()
{
    return settingRange_;
}

void CDevCtlDoc::SetStateIconIndex(int32_t index)
{
    SetStateImage(index);
}

int32_t CDevCtlDoc::GetFamilyInteger()
{
    return familyInteger_;
}

void CDevCtlDoc::SetFamilyValueD(int32_t value)
{
    familyValueD_ = value;
}

bool CDevCtlDoc::IsTextValid()
{
    return textValid_ != 0;
}

int32_t CDevCtlDoc::GetFullResCapability()
{
    return fullResCapability_;
}

std::string* CDevCtlDoc::GetRecColorType()
{
    return &recColorType_;
}

ShutterValueTable* CDevCtlDoc::GetShutterValue()
{
    return &shutterValue_;
}

ShutterValueTable* CDevCtlDoc::GetShutterTable()
{
    return &shutterValue_;
}

int CDevCtlDoc::AddSaveFormats()
{
    saveFormats_.push_back({5, "tvr", "tvr", "Tvrs Files (*.tvr)", "|*.tvr|"});
    return 1;
}

// ---- the camera-table entry ----

void CDevCtlDoc::SetCompositeEntry(const CVeltranoKtTblCmpst& entry)
{
    tableEntry_.CompositeOn = entry.CompositeOn;
    tableEntry_.FitByHeight = entry.FitByHeight;
    tableEntry_.ImagePath = entry.ImagePath;
    if (!entry.ImagePath.empty())
        tableEntry_.LoadImage(entry.ImagePath);
    Views().UpdateAllViews();
}

bool CDevCtlDoc::IsBzSeries() { return tableEntry_.IsBz(); }
bool CDevCtlDoc::IsPzSeries() { return tableEntry_.IsPz(); }
bool CDevCtlDoc::IsPz7() { return tableEntry_.IsPz7(); }
bool CDevCtlDoc::IsPz7s() { return tableEntry_.IsPz7s(); }
bool CDevCtlDoc::IsPz7Type() { return tableEntry_.IsPz7Family(); }
bool CDevCtlDoc::IsL1m() { return tableEntry_.IsL1m(); }
bool CDevCtlDoc::IsL1v() { return tableEntry_.IsL1v(); }
bool CDevCtlDoc::IsL5() { return tableEntry_.IsL5(); }
bool CDevCtlDoc::IsLSeries() { return tableEntry_.IsL(); }
bool CDevCtlDoc::IsBz5() { return tableEntry_.IsBz5(); }
bool CDevCtlDoc::IsStandardKind() { return tableEntry_.IsListedCamera(); }
bool CDevCtlDoc::IsN1W1Kind() { return tableEntry_.IsN1W1Head(); }
bool CDevCtlDoc::IsN2W2Kind() { return tableEntry_.IsN2W2Head(); }
bool CDevCtlDoc::IsG1R4Kind() { return tableEntry_.IsG1R4Head(); }
bool CDevCtlDoc::IsTableModelOver9999() { return tableEntry_.IsN1W1HeadFrom10000(); }

// ---- segments, ranges and marks ----

void CDevCtlDoc::SetStoredSegment(int32_t segment)
{
    storedSegment_ = segment;
}

BlockFrame CDevCtlDoc::TimeToBlockFrame(int32_t rate)
{
    return {static_cast<int16_t>(rangeStart_.block), blockList.TimeToFrame(rate, rangeStart_.seconds)};
}

BlockFrame CDevCtlDoc::TimeToBlockFrameEnd(int32_t rate)
{
    return {static_cast<int16_t>(rangeEnd_.block), blockList.TimeToFrame(rate, rangeEnd_.seconds)};
}

double CDevCtlDoc::GetRangeStartTime() { return rangeStart_.seconds; }
double CDevCtlDoc::GetRangeEndTime() { return rangeEnd_.seconds; }
int32_t CDevCtlDoc::GetRangeStartBlock() { return rangeStart_.block; }
int32_t CDevCtlDoc::GetRangeEndBlock() { return rangeEnd_.block; }
void CDevCtlDoc::SetRangeStart(double seconds, int32_t block) { rangeStart_ = {block, seconds}; }
void CDevCtlDoc::SetRangeEnd(double seconds, int32_t block) { rangeEnd_ = {block, seconds}; }
void CDevCtlDoc::SetSceneStart(double seconds, int32_t block) { sceneStart_ = {block, seconds}; }
void CDevCtlDoc::SetSceneEnd(double seconds, int32_t block) { sceneEnd_ = {block, seconds}; }

// The scene getters of times and blocks answer the download range: every
// caller sets the two ranges equal.
double CDevCtlDoc::GetSceneStartTime() { return rangeStart_.seconds; }
double CDevCtlDoc::GetSceneEndTime() { return rangeEnd_.seconds; }
int32_t CDevCtlDoc::GetSceneStartBlock() { return rangeStart_.block; }
int32_t CDevCtlDoc::GetSceneEndBlock() { return rangeEnd_.block; }

BlockFrame CDevCtlDoc::GetSceneStartFrame(int32_t rate, bool limit)
{
    const auto block = static_cast<int16_t>(sceneStart_.block);
    if (limit && sceneStart_.seconds == kRecordingStartTime)
        return {block, std::numeric_limits<int32_t>::min()};
    return {block, FramesAt(rate, sceneStart_.seconds)};
}

BlockFrame CDevCtlDoc::GetSceneEndFrame(int32_t rate, bool limit)
{
    const auto block = static_cast<int16_t>(sceneEnd_.block);
    if (limit && sceneEnd_.seconds == kRecordingEndTime)
        return {block, std::numeric_limits<int32_t>::max()};
    return {block, FramesAt(rate, sceneEnd_.seconds)};
}

BlockFrame CDevCtlDoc::GetFirstMark() { return firstMark_; }
BlockFrame CDevCtlDoc::GetSecondMark() { return secondMark_; }
void CDevCtlDoc::SetFirstMark(const BlockFrame& position) { firstMark_ = position; }
void CDevCtlDoc::SetSecondMark(const BlockFrame& position) { secondMark_ = position; }

BlockFrame CDevCtlDoc::GetSaveStartFrame()
{
    return GetStartFrame();
}

BlockFrame CDevCtlDoc::GetSaveEndFrame()
{
    return GetEndFrame();
}

std::string CDevCtlDoc::GetNickname() { return tableEntry_.Nickname; }
std::string CDevCtlDoc::GetIpAddress() { return tableEntry_.IpAddress; }
std::string CDevCtlDoc::GetCameraHead() { return tableEntry_.Cid; }
std::string CDevCtlDoc::GetTableExtraText() { return tableEntry_.Extra; }
void CDevCtlDoc::SetTableExtraText(const std::string& text) { tableEntry_.Extra = text; }
void CDevCtlDoc::SetTableKind(int32_t kind) { tableEntry_.SetKind(kind); }

int CDevCtlDoc::GetNumberList(std::vector<std::string>& list)
{
    for (int32_t i = 1; i <= numberedListLength_; ++i)
        list.push_back(std::to_string(i));
    return numberedListLength_;
}

// ---- composite display of the camera-table entry ----

void CDevCtlDoc::SetCompositeOn(bool on) { tableEntry_.CompositeOn = on; }
void CDevCtlDoc::SetCompositeFitHeight(bool fitHeight) { tableEntry_.FitByHeight = fitHeight; }
bool CDevCtlDoc::IsCompositeOn() { return tableEntry_.CompositeOn; }
bool CDevCtlDoc::IsCompositeFitHeight() { return tableEntry_.FitByHeight; }
std::string CDevCtlDoc::GetCompositePath() { return tableEntry_.ImagePath; }

// ---- tests of member texts ----

bool CDevCtlDoc::HoldsValue(const std::string& text)
{
    return !text.empty() && text != "---";
}

int CDevCtlDoc::RefreshTextValidFlag()
{
    textValid_ = IsTableModelOver9999() && HoldsValue(GetChipTextA()) ? 1 : 0;
    return textValid_;
}

bool CDevCtlDoc::IsN2W2TextValid()
{
    return IsTableModelOver9999() && IsTextValid();
}

bool CDevCtlDoc::IsRecParam2403Set()
{
    return HoldsValue(GetRecParam2403Text());
}

bool CDevCtlDoc::IsSaveBlocked()
{
    return host_->IsOperationRunning() || IsPlayDataUnavailable();
}

int CDevCtlDoc::CheckBlockFrameIntervals(int32_t /*segment*/, SBILIST& list)
{
    for (SbiBlock& block : list.blocks)
        block.reserved = kIntervalUnknown;
    return kIntervalUnknown;
}
