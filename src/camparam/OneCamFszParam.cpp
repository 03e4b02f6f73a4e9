#include "camparam/OneCamFszParam.h"

#include "camparam/CameraDocQuery.h"
#include "platform/win/Format.h"

#include <algorithm>

namespace {

constexpr int32_t kCustomSizeParameter = 2054;

std::string WithoutStars(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), '*'), text.end());
    return text;
}

} // namespace

bool OneCamFszParam::NeedsStraddlingFit(bool savedCustom) const
{
    return m_doc->HasFrameStraddling() && m_doc->IsFrameStraddlingOn() && !savedCustom;
}

void OneCamFszParam_Bz::Save()
{
    m_size = CamFszParam_Ex();
    m_size.ReadDetails(m_doc);
    m_customSize = CamFszParamCustom();
    m_customSize.ReadDetails(m_doc);
    m_savedParam2006 = m_doc->GetRecParam2006();
}

int OneCamFszParam_Bz::Restore()
{
    // A custom size that ran goes back through the "*" texts of the listed size.
    if (!WasCustomSize())
        m_customSize.ApplyToDoc(m_doc);
    m_size.ApplyToDoc(m_doc);
    m_size.ApplyShutterToDoc(m_doc);
    return m_doc->SetRecParam2006(m_savedParam2006);
}

bool OneCamFszParam_Bz::IsChanged() const
{
    const std::string rateNow = m_doc->GetRecFrameRateStr();
    const std::string sizeNow = m_doc->GetRecFrameSizeStr();
    if (m_doc->IsCustomFrameSize())
        return WithoutStars(sizeNow) != m_size.m_sizeText || WithoutStars(rateNow) != m_size.m_rateText;
    int32_t rate = 0;
    int32_t width = 0;
    int32_t height = 0;
    m_doc->GetCustomFrameSize(rate, width, height);
    return win::FormatString("%d", rate) != m_customSize.m_rateText ||
           win::FormatString("%dx%d", width, height) != m_customSize.m_sizeText || rateNow != m_size.m_rateText ||
           sizeNow != m_size.m_sizeText;
}

bool OneCamFszParam_Bz::IsSpecialSizeChanged() const
{
    if (!m_doc->IsSpecialSizeModel())
        return false;
    if (m_size.m_sizeText != "640x210" && m_size.m_sizeText != "640x416")
        return false;
    return m_doc->GetRecFrameSizeStr() != m_size.m_sizeText;
}

int OneCamFszParam_Bz::RoundCustomSize()
{
    if (!NeedsStraddlingFit(WasCustomSize()))
        return 1;
    int32_t rate = m_size.m_rate;
    int32_t width = m_size.m_width;
    int32_t height = m_size.m_height;
    if (m_doc->RoundFrameSizeEx(rate, width, height, m_fratePriority) == 0)
        return 1;
    rate = m_customSize.m_rate;
    width = m_customSize.m_width;
    height = m_customSize.m_height;
    const int result = m_doc->RoundFrameSize(rate, width, height);
    m_doc->SetCustomFrameSize(rate, width, height, 1);
    return result | 1;
}

void OneCamFszParam_Pz::Save()
{
    m_windowSize = CamFszParamWm();
    m_windowSize.ReadDetails(m_doc);
    m_savedParam2006 = m_doc->GetRecParam2006();
}

bool OneCamFszParam_Pz::IsWindowListChanged() const
{
    CIFSZWParam2 now;
    m_doc->GetWindowSizeList(now);
    return !now.IsSame(m_windowSize.m_windows);
}

int OneCamFszParam_Pz::Restore()
{
    if (IsWindowListChanged())
        m_windowSize.ApplyToDoc(m_doc);
    m_windowSize.ApplyShutterToDoc(m_doc);
    return m_doc->SetRecParam2006(m_savedParam2006);
}

bool OneCamFszParam_Pz::IsChanged() const
{
    return m_doc->GetParamText(kCustomSizeParameter) != m_windowSize.m_customParamText || IsWindowListChanged();
}

int OneCamFszParam_Pz::RoundCustomSize()
{
    if (!NeedsStraddlingFit(m_windowSize.IsCustomSize()))
        return 1;
    int32_t rate = m_windowSize.m_rate;
    int32_t width = m_windowSize.m_width;
    int32_t height = m_windowSize.m_height;
    const int result = m_doc->RoundFrameSize(rate, width, height);
    if (Pz1DocQuery* pz = m_doc->AsPz1())
        pz->SetRoundedWindowSize(rate, width, height, m_windowSize.m_windows.Flag1);
    return result | 1;
}
