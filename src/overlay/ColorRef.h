#pragma once

// Colours kept as COLORREF (0x00BBGGRR, as settings and overlays store them)
// for Qt drawing; the high byte is not a colour and is ignored.

#include "platform/win/Types.h"

#include <QColor>

inline QColor QColorOf(win::COLORREF c) { return QColor(win::GetRValue(c), win::GetGValue(c), win::GetBValue(c)); }

inline win::COLORREF ColorRefOf(const QColor& c)
{
    return win::RGB(static_cast<win::BYTE>(c.red()), static_cast<win::BYTE>(c.green()), static_cast<win::BYTE>(c.blue()));
}
