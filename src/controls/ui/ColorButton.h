#pragma once

// A push button whose text, face and disabled-text colours its owner sets.

#include "platform/win/Types.h"

#include <QPushButton>

class CColorButton : public QPushButton {
    Q_OBJECT
public:
    explicit CColorButton(QWidget* parent = nullptr) : QPushButton(parent) {}

    win::COLORREF m_crText = 0x000000;
    win::COLORREF m_crFace = 0xF0F0F0;
    win::COLORREF m_crDisabledText = 0xA0A0A0;

protected:
    void paintEvent(QPaintEvent* event) override;
};
