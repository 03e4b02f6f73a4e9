#pragma once

// A static text with its own background colour, text colour and font. The
// text's alignment follows the label's alignment.

#include "platform/win/Types.h"

#include <QLabel>

class CColorStatic : public QLabel {
    Q_OBJECT
public:
    explicit CColorStatic(QWidget* parent = nullptr);

    void SetBackColor(win::COLORREF color);
    void SetTextColor(win::COLORREF color);
    // The current font with a new pixel height, weight (100..900) and italic flag.
    void SetFont(int height, int weight, win::BYTE italic);

    win::COLORREF m_crBack;
    win::COLORREF m_crText;

protected:
    void paintEvent(QPaintEvent* event) override;
};
