#include "camparam/CamFszParam.h"

#include "camparam/CameraDocQuery.h"
#include "camparam/NumberConvert.h"
#include "foundation/TextFormat.h"
#include "platform/win/Format.h"

namespace {

constexpr int32_t kCustomSizeParameter = 2054;

} // namespace

CamFszParam::CamFszParam(int32_t custom, const std::string& rateText, const std::string& sizeText,
                         const std::string& shutterText)
{
    SetTexts(custom, rateText, sizeText, shutterText);
}

CamFszParam::CamFszParam(int32_t custom, int32_t rate, int32_t width, int32_t height, const std::string& shutterText)
{
    SetNumbers(custom, rate, width, height, shutterText);
}

bool CamFszParam::ParseNumbers()
{
    m_rate = CStringToLong(m_rateText);
    camparam::ScanCount(m_sizeText, "%dx%d", {&m_width, &m_height});
    return true;
}

bool CamFszParam::FormatTexts()
{
    m_rateText = win::FormatString("%d", m_rate);
    m_sizeText = win::FormatString("%dx%d", m_width, m_height);
    return true;
}

bool CamFszParam::SetTexts(int32_t custom, const std::string& rateText, const std::string& sizeText,
                           const std::string& shutterText)
{
    m_custom = custom;
    m_rateText = rateText;
    m_sizeText = sizeText;
    m_shutterText = shutterText;
    return ParseNumbers();
}

bool CamFszParam::SetNumbers(int32_t custom, int32_t rate, int32_t width, int32_t height,
                             const std::string& shutterText)
{
    m_custom = custom;
    m_rate = rate;
    m_width = width;
    m_height = height;
    m_shutterText = shutterText;
    return FormatTexts();
}

void CamFszParam::SetRateText(const std::string& text)
{
    m_rateText = text;
    ParseNumbers();
}

void CamFszParam::SetSizeText(const std::string& text)
{
    m_sizeText = text;
    ParseNumbers();
}

bool CamFszParam::ReadCustomFromDoc(const CameraDocQuery* doc)
{
    if (doc == nullptr)
        return false;
    const std::string shutter = doc->GetRecShutterSpeed();
    int32_t rate = 0;
    int32_t width = 0;
    int32_t height = 0;
    doc->GetCustomFrameSize(rate, width, height);
    SetNumbers(1, rate, width, height, shutter);
    return true;
}

void CamFszParam::SetNumbersAll(std::vector<CamFszParam*>& values, int32_t custom, int32_t rate, int32_t width,
                                int32_t height, const std::string& shutterText)
{
    for (CamFszParam* v : values)
        v->SetNumbers(custom, rate, width, height, shutterText);
}

bool CamFszParam::IsEqual(const CamFszParam& other) const
{
    return m_custom == other.m_custom && m_rateText == other.m_rateText && m_sizeText == other.m_sizeText &&
           m_shutterText == other.m_shutterText && m_rate == other.m_rate && m_width == other.m_width &&
           m_height == other.m_height;
}

bool CamFszParam::ReadFromDoc(const CameraDocQuery* doc)
{
    if (doc == nullptr)
        return false;
    const std::string shutter = doc->GetRecShutterSpeed();
    if (doc->IsCustomFrameSize()) {
        int32_t rate = 0;
        int32_t width = 0;
        int32_t height = 0;
        doc->GetCustomFrameSize(rate, width, height);
        SetNumbers(1, rate, width, height, shutter);
    } else {
        SetTexts(0, doc->GetRecFrameRateStr(), doc->GetRecFrameSizeStr(), shutter);
    }
    return true;
}

bool CamFszParam::ApplyToDoc(CameraDocQuery* doc) const
{
    if (doc == nullptr)
        return false;
    CamFszParam current;
    current.ReadFromDoc(doc);
    if (current.IsEqual(*this))
        return true;
    if (m_custom != 0)
        return doc->SetCustomFrameSize(m_rate, m_width, m_height, 1) != 0;
    return doc->SetRecFrameRateSize(m_rateText, m_sizeText) != 0;
}

bool CamFszParam::ApplyShutterToDoc(CameraDocQuery* doc) const
{
    if (doc != nullptr)
        doc->SetRecShutterSpeed(m_shutterText);
    return true;
}

bool CamFszParam_Ex::ReadFromDoc(const CameraDocQuery* doc)
{
    if (doc == nullptr)
        return false;
    m_shutterText = doc->GetRecShutterSpeed();
    m_rateText = doc->GetRecFrameRateStr();
    m_sizeText = doc->GetRecFrameSizeStr();
    ParseNumbers();
    if (doc->IsCustomFrameSize())
        m_sizeMode = 0;
    return true;
}

bool CamFszParam_Ex::ApplyToDoc(CameraDocQuery* doc) const
{
    if (doc == nullptr)
        return false;
    CamFszParam_Ex current;
    current.CamFszParam_Ex::ReadFromDoc(doc);
    if (!current.IsDifferent(*this))
        return true;
    return doc->SetRecFrameRateSize(m_rateText, m_sizeText) != 0;
}

void CamFszParamCustom::ReadDetails(const CameraDocQuery* doc)
{
    if (doc == nullptr)
        return;
    m_shutterText = doc->GetRecShutterSpeed();
    int32_t rate = 0;
    int32_t width = 0;
    int32_t height = 0;
    doc->GetCustomFrameSize(rate, width, height);
    m_rateText = win::FormatString("%d*", rate);
    m_sizeText = win::FormatString("%dx%d*", width, height);
    ParseNumbers();
}

bool CamFszParamCustom::ApplyToDoc(CameraDocQuery* doc) const
{
    if (doc == nullptr)
        return true;
    CamFszParamCustom current;
    current.CamFszParam_Ex::ReadFromDoc(doc);
    if (!current.IsDifferent(*this))
        return true;
    return doc->SetCustomFrameSize(m_rate, m_width, m_height, m_sizeMode == 0 ? 1 : 0) != 0;
}

void CamFszParamWm::ReadDetails(const CameraDocQuery* doc)
{
    if (doc == nullptr)
        return;
    m_shutterText = doc->GetRecShutterSpeed();
    m_customParamText = doc->GetParamText(kCustomSizeParameter);
    std::vector<std::string> texts;
    const Pz1DocQuery* pz = doc->AsPz1();
    const int32_t source = pz != nullptr ? pz->GetWindowSizeSource(texts) : 1;
    if (source == 0 && pz != nullptr) {
        m_windows = pz->ComputeWindowSizeList();
    } else if (source == 2 && pz != nullptr) {
        m_windows = pz->ComputeWindowSizeListFromTexts(texts);
    } else {
        m_windows = CIFSZWParam2();
        doc->GetWindowSizeList(m_windows);
    }
    // Without a first window the size is 0x0.
    uint32_t width = 0;
    uint32_t height = 0;
    m_windows.GetWidth(width, 0);
    m_windows.GetHeight(height, 0);
    m_rateText = win::FormatString("%d*", m_windows.FrameRate);
    m_sizeText = win::FormatString("%ux%u*", width, height);
    ParseNumbers();
}

bool CamFszParamWm::IsEqual(const CamFszParamWm& other) const
{
    return CamFszParam::IsEqual(other) && m_windows.IsSame(other.m_windows) &&
           m_customParamText == other.m_customParamText;
}

bool CamFszParamWm::ApplyToDoc(CameraDocQuery* doc) const
{
    if (doc == nullptr)
        return false;
    CamFszParamWm current;
    current.CamFszParam_Ex::ReadFromDoc(doc);
    if (current.IsEqual(*this))
        return true;
    const int result = doc->SetWindowSizeList(m_windows);
    doc->SetParamText(kCustomSizeParameter, m_customParamText);
    return result != 0;
}

bool CamFszChangeList::IsChanged(int i) const
{
    return IsValidIndex(i) && entries_[static_cast<size_t>(i)].m_current.IsDifferent(entries_[static_cast<size_t>(i)].m_new);
}

CameraDocQuery* CamFszChangeList::GetDoc(int i) const
{
    return IsValidIndex(i) ? entries_[static_cast<size_t>(i)].doc : nullptr;
}

const CamFszParam* CamFszChangeList::GetCurrent(int i) const
{
    return IsValidIndex(i) ? &entries_[static_cast<size_t>(i)].m_current : nullptr;
}

const CamFszParam* CamFszChangeList::GetNew(int i) const
{
    return IsValidIndex(i) ? &entries_[static_cast<size_t>(i)].m_new : nullptr;
}

bool CamFszChangeList::Add(CameraDocQuery* doc, const CamFszParam& current, const CamFszParam& next)
{
    entries_.push_back({doc, current, next});
    return true;
}

std::vector<CameraDocQuery*> CamFszChangeList::ApplyChanged() const
{
    std::vector<CameraDocQuery*> applied;
    for (int i = 0; i < GetCount(); ++i) {
        if (!IsChanged(i))
            continue;
        const CamFszChange& e = entries_[static_cast<size_t>(i)];
        std::string rateText = e.m_new.GetRateText();
        std::string sizeText = e.m_new.GetSizeText();
        if (e.m_new.IsCustomSize()) {
            if (rateText.find('*') == std::string::npos)
                rateText += "*";
            if (sizeText.find('*') == std::string::npos)
                sizeText += "*";
        }
        if (e.doc != nullptr && e.doc->SetRecFrameRateSize(rateText, sizeText) != 0)
            applied.push_back(e.doc);
    }
    return applied;
}
