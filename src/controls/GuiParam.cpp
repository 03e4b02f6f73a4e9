#include "controls/GuiParam.h"

#include "platform/win/Format.h"

#include <cstdio>

CGuiParam::CGuiParam(int id, int x, int y, int width, int height, int flag1, int flag2, int kind)
    : m_nID(id), m_nX(x), m_nY(y), m_nWidth(width), m_nHeight(height), m_nFlag1(flag1), m_nFlag2(flag2),
      m_nKind(kind)
{
}

CGuiParam::CGuiParam(const std::string& text) : m_nKind(2)
{
    // sscanf stops at the first field it cannot read; the ones before it stay.
    std::sscanf(text.c_str(), "%d,%d,%d,%d,%d,%d,%d", &m_nID, &m_nX, &m_nY, &m_nWidth, &m_nHeight, &m_nFlag1,
                &m_nFlag2);
}

std::string CGuiParam::ToString() const
{
    return win::FormatString("%d,%d,%d,%d,%d,%d,%d", m_nID, m_nX, m_nY, m_nWidth, m_nHeight, m_nFlag1, m_nFlag2);
}
