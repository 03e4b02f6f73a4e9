#pragma once

// The trackbar controls: a slider whose channel shows a coloured band, the
// part from a start value to the thumb, and an optional red mark; and a
// slider that jumps to the clicked point and shows its signed position in
// an attached window.

#include "controls/SliderMath.h"
#include "platform/win/Types.h"

#include <QPointer>
#include <QSlider>

class CColorSlider : public QSlider {
    Q_OBJECT
public:
    explicit CColorSlider(QWidget* parent = nullptr);

    void SetRange(int min, int max);
    // Returns the previous position.
    int SetPos(int pos);
    int SetRangeAndPos(int selStart, int pos);
    int GetPos() const { return m_nPos; }
    // The position under a point of the control, not clamped.
    int PositionFromPoint(QPoint p) const;
    // What the channel shows now, in the control's coordinates.
    ColorSliderPaint ChannelPaint() const;

    win::COLORREF m_crBand = 0xFFFFFF;
    win::COLORREF m_crSelection = 0xFF0000;
    int m_nRangeMin = 0;
    int m_nRangeMax = 0;
    int m_nSelStart = 0;
    int m_nPos = 0;
    int m_nMarkPos = -1;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect Groove() const;
};

class CAttachSliderCtl : public QSlider {
    Q_OBJECT
public:
    explicit CAttachSliderCtl(QWidget* parent = nullptr);

    // The window whose text shows the position ("%+ld"); false for null.
    win::BOOL SetAttachWnd(QWidget* pWnd);
    // -1 when the point lies beside the channel or above or below the thumb.
    int PositionFromPoint(QPoint p) const;

    win::BOOL m_bDragging = win::FALSE;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPointer<QWidget> m_pAttachWnd;
};

// The trackbar geometry of a horizontal slider as the point rules need it.
TrackbarMetrics SliderMetrics(const QSlider& slider);
