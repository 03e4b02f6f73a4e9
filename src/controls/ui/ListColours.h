#pragma once

// Colours of list painting: the settings' COLORREF values (0x00BBGGRR) and
// the system colours of the widget's palette.

#include "platform/win/Types.h"

#include <QColor>
#include <QPalette>

namespace controls {

inline QColor ToQColor(win::COLORREF c)
{
    return QColor(win::GetRValue(c), win::GetGValue(c), win::GetBValue(c));
}

inline win::COLORREF ToColorRef(const QColor& c)
{
    return win::RGB(static_cast<win::BYTE>(c.red()), static_cast<win::BYTE>(c.green()),
                    static_cast<win::BYTE>(c.blue()));
}

// The system colours lists paint with, taken from a palette.
struct SystemColours {
    explicit SystemColours(const QPalette& p)
        : window(ToColorRef(p.color(QPalette::Base))), windowText(ToColorRef(p.color(QPalette::Text))),
          highlight(ToColorRef(p.color(QPalette::Highlight))),
          highlightText(ToColorRef(p.color(QPalette::HighlightedText))),
          buttonFace(ToColorRef(p.color(QPalette::Button))), buttonShadow(ToColorRef(p.color(QPalette::Mid))),
          buttonHighlight(ToColorRef(p.color(QPalette::Light))), darkShadow(ToColorRef(p.color(QPalette::Shadow)))
    {
    }
    win::COLORREF window;
    win::COLORREF windowText;
    win::COLORREF highlight;
    win::COLORREF highlightText;
    win::COLORREF buttonFace;
    win::COLORREF buttonShadow;
    win::COLORREF buttonHighlight;
    win::COLORREF darkShadow;
};

} // namespace controls
