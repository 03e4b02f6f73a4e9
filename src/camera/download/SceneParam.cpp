#include "camera/download/SceneParam.h"

#include "app/DownloadStateTexts.h"
#include "foundation/DebugTrace.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Save-progress texts of the scene list.
constexpr unsigned kIdsSaved = 633;
constexpr unsigned kIdsUnsaved = 552;
constexpr unsigned kIdsInterrupt = 273;
constexpr unsigned kIdsError = 274;

constexpr const char* kSourceName = "SceneParam";

int32_t DecimalOf(const std::string& text)
{
    return static_cast<int32_t>(std::strtol(text.c_str(), nullptr, 10));
}

} // namespace

int32_t CameraNumberOf(const std::string& text)
{
    return DecimalOf(text);
}

SceneParam::SceneParam(SceneCamera* camera, bool recording, const std::string& outFolder,
                       const conversion::FCTypeParam& convType)
    : m_pDoc(camera)
    , m_bRecording(recording ? 1 : 0)
    , m_strFrameNo()
{
    SetFromDocument(camera, recording);
    SetOutputPath(outFolder);
    SetConvType(convType);
    m_iRecStartFrame = 0;
    m_iRecEndFrame = -1;
    m_iSaveStartFrame = 0;
    m_iSaveEndFrame = -1;
    m_bFromStart = 0;
    m_bToEnd = 0;
    m_bRangeSet = true;
    AddRange(kSceneFromStart, kSceneToEnd);
    CombineTimeRange(kSceneFromStart, kSceneToEnd);
}

void SceneParam::SetFromDocument(SceneCamera* camera, bool recording)
{
    if (!camera)
        return;
    m_pDoc = camera;
    m_strTblLine = camera->GetTableLine();
    m_strCamName = camera->GetCameraName();
    m_strModel = camera->GetModelText();
    if (recording) {
        m_iRecRate = DecimalOf(camera->GetRecFrameRateStr());
        m_strFrameSize = camera->GetRecFrameSizeStr();
    } else {
        m_iRecRate = camera->GetRecordRate();
        m_strFrameSize = camera->GetPlayFrameSizeStr();
    }
    m_nFrameBytes = camera->GetFrameBytes();
    m_iCamNo = CameraNumberOf(camera->GetCameraNoText());
    m_iSegCount = std::max(camera->GetSegmentCount(), 1);
    m_iSegNo = camera->GetCurrentSegment();
    if (camera->GetSaveFormatCount() < 2)
        m_ConvType.type = 5;
}

void SceneParam::SetConvType(const conversion::FCTypeParam& type)
{
    m_ConvType = type;
    if (m_pDoc && m_pDoc->GetSaveFormatCount() < 2)
        m_ConvType.type = 5;
}

void SceneParam::SetOutputType(int32_t type)
{
    m_ConvType.type = (m_pDoc && m_pDoc->GetSaveFormatCount() < 2) ? 5 : type;
}

namespace {

// The camera shows the scene's segment as being downloaded, unless its
// capability flag keeps segment states to itself.
void NotifySegmentState(SceneCamera* camera)
{
    if (!camera || camera->GetCapabilityFlag() != 0)
        return;
    camera->UpdateSegmentStates({{camera->GetCurrentSegment(), 1}});
}

} // namespace

void SceneParam::SetDlState(int32_t state)
{
    m_iDlState = state;
    NotifySegmentState(m_pDoc);
}

void SceneParam::SetAuxState(int32_t value)
{
    m_iAuxState = value;
    NotifySegmentState(m_pDoc);
}

std::string SceneParam::GetDlStateText() const
{
    const std::vector<std::string>& texts = DownloadStateTexts();
    if (m_iDlState < 0 || static_cast<size_t>(m_iDlState) >= texts.size())
        return {};
    return texts[static_cast<size_t>(m_iDlState)];
}

std::string SceneParam::GetSaveProgressText() const
{
    switch (m_iProgress) {
    case 100: return win::LoadStringText(kIdsSaved);
    case 0: return win::LoadStringText(kIdsUnsaved);
    case -1: return win::LoadStringText(kIdsInterrupt);
    case -2: return win::LoadStringText(kIdsError);
    default: return win::FormatString("%d %%", m_iProgress);
    }
}

std::string SceneParam::GetFrameTimeText() const
{
    if (!m_pDoc)
        return {};
    const double ms = m_pDoc->FrameToTime(DecimalOf(m_strFrameNo), m_iRecRate);
    return win::FormatString("%f", ms / 1000.0);
}

int32_t SceneParam::SetCheck(int32_t check)
{
    const int32_t old = m_bCheck;
    m_bCheck = check;
    NullTrace("%s( bCheck=%d) pScene=%08llx => Check=%d<-%d  %s(%d)\n", "SceneParam::SetCheck", check,
              static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(this)), m_bCheck, old, kSourceName, __LINE__);
    return old;
}

void SceneParam::SetSaveStarted(int32_t started)
{
    NullTrace("%s(bSaveStarted=%d) [before:%d]   %s(%d)\n", "SceneParam::SetSaveStarted", started, m_bSaveStarted,
              kSourceName, __LINE__);
    m_bSaveStarted = started;
}

bool SceneParam::IsSaveStarted() const
{
    NullTrace("%s()=%d(BOOL)   %s(%d)\n", "SceneParam::IsSaveStarted", m_bSaveStarted, kSourceName, __LINE__);
    return m_bSaveStarted != 0;
}
