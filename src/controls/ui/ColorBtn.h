#pragma once

// Drop-down colour buttons: CColorBtn opens a popup of twenty colours under
// itself, ColorSelBtn the colour dialog. Both show their colour as a swatch
// beside an arrow and report a chosen colour to their parent with the
// message number the owner set (0: no report).

#include "platform/win/Types.h"

#include <QDialog>
#include <QPushButton>

#include <cstdint>

class CColorBtn;

// The palette popup. It closes with the chosen index, or without a choice
// when the user clicks outside it or presses Escape.
class CColorBtnDlg : public QDialog {
    Q_OBJECT
public:
    explicit CColorBtnDlg(CColorBtn* owner);

    // Places the popup under its button, on the button's screen.
    void PlaceUnderOwner();
    QPushButton* PaletteButton(int index) const;

    CColorBtn* m_pColorBtn;
    int m_nSelected = -1;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The popup holds the mouse: a press outside it closes it without a choice.
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

class CColorBtn : public QPushButton {
    Q_OBJECT
public:
    explicit CColorBtn(QWidget* parent = nullptr);

    // Stores the colour, shows its decimal value as the button's text and
    // repaints at once.
    void SetColor(win::COLORREF color);
    win::COLORREF GetColor() const { return m_crColor; }

    win::COLORREF m_crColor = 0xFFFFFF;
    uint32_t m_nNotifyMsg = 0;

signals:
    // msg is m_nNotifyMsg, wParam identifies the button, lParam the colour.
    void Notify(uint32_t msg, quintptr wParam, qintptr lParam);

protected:
    virtual void OnColorChanged() {}
    // Runs the popup; true with the chosen palette index.
    virtual bool RunPalette(int& selected);
    void paintEvent(QPaintEvent* event) override;

private:
    void OnClicked();
};

class ColorSelBtn : public QPushButton {
    Q_OBJECT
public:
    explicit ColorSelBtn(QWidget* parent = nullptr);

    // Stores the colour only; it shows at the next repaint.
    void SetColor(win::COLORREF color) { m_crColor = color; }
    win::COLORREF GetColor() const { return m_crColor; }
    void SetNotify(uint32_t msg, quintptr wParam)
    {
        m_nNotifyMsg = msg;
        m_wNotifyParam = wParam;
    }

    win::COLORREF m_crColor = 0xFFFFFF;
    uint32_t m_nNotifyMsg = 0;
    quintptr m_wNotifyParam = 0;

signals:
    void Notify(uint32_t msg, quintptr wParam, qintptr lParam);

protected:
    virtual void NotifyParent();
    // Runs the colour dialog; true with the chosen colour.
    virtual bool ChooseColor(win::COLORREF& color);
    void paintEvent(QPaintEvent* event) override;

private:
    void OnClicked();
};

// Draws the look both drop-down colour buttons share into rect.
void PaintColorDropButton(QPainter& painter, const QRect& rect, bool pressed, bool disabled, bool focused,
                          win::COLORREF color, const QColor& face);
