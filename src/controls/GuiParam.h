#pragma once

// The position record of one control of a bar or dialog layout, with its
// text form "id,x,y,width,height,flag1,flag2".

#include <string>

class CGuiParam {
public:
    CGuiParam(int id, int x, int y, int width, int height, int flag1, int flag2, int kind);
    // Fields missing from the text (or unreadable) stay 0; the kind is 2.
    explicit CGuiParam(const std::string& text);
    virtual ~CGuiParam() = default;
    CGuiParam(const CGuiParam&) = default;
    CGuiParam& operator=(const CGuiParam&) = default;

    std::string ToString() const;

    int m_nID = 0;
    int m_nX = 0;
    int m_nY = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nFlag1 = 0;
    int m_nFlag2 = 0;
    int m_nKind = 0;
};
