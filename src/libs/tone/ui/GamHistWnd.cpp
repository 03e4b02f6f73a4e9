#include "libs/tone/ui/GamHistWnd.h"

#include "libs/tone/ToneSettings.h"
#include "common/Truncate.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace tone {

CGamHistWnd::CGamHistWnd(QWidget* parent) : CHistgramWnd(parent)
{
    const ToneSettings s = CurrentToneSettings();
    curveColour = s.gamLine;
    handleColour = s.gamMark;
    Layout({0, 0, width(), height()}, {}, 0, maxLevel);
    BuildPreview();
}

void CGamHistWnd::BuildPreview()
{
    preview_.whiteInput = inverted ? lower : upper;
    preview_.blackInput = inverted ? upper : lower;
    preview_.gamma = TruncTo<int>(coefficient * 100.0);
    preview_.wide = false;
    preview_.Build();
}

void CGamHistWnd::resizeEvent(QResizeEvent* event)
{
    Layout({0, 0, width(), height()}, {}, 0, maxLevel);
    CHistgramWnd::resizeEvent(event);
}

void CGamHistWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintHistogram(painter);
    if (showCurve)
        Paint(painter, preview_);
}

void CGamHistWnd::Changed()
{
    BuildPreview();
    update();
    emit curveChanged();
}

void CGamHistWnd::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const QPoint p = event->position().toPoint();
        dragMode_ = HitTest({p.x(), p.y()}, true);
        if (dragMode_ != None) {
            last_ = p;
            grabMouse();
        }
    }
    CHistgramWnd::mousePressEvent(event);
}

void CGamHistWnd::mouseMoveEvent(QMouseEvent* event)
{
    if (dragMode_ == None || !(event->buttons() & Qt::LeftButton))
        return;
    const QPoint p = event->position().toPoint();
    const int dx = p.x() - last_.x();
    const int plotWidth = std::max(Inner().right - Inner().left, 1);
    if (dragMode_ == Middle) {
        const int change = (dx / 2) * 10;
        if (change == 0)
            return;
        int hundredths = TruncTo<int>(coefficient * 100.0) + change;
        hundredths = std::min(hundredths, maxCoefficient);
        if (hundredths <= 0)
            hundredths = 1;
        coefficient = hundredths / 100.0f;
    } else {
        const int change = dx * maxLevel / plotWidth;
        if (change == 0)
            return;
        if (dragMode_ == Start) {
            lower += change;
            if (lower >= maxLevel + 1 || lower >= upper)
                lower = upper - 1;
            lower = std::max(lower, 0);
        } else {
            upper += change;
            if (upper <= lower || upper < 0)
                upper = lower + 1;
            if (upper >= maxLevel + 1)
                upper = maxLevel;
        }
    }
    last_ = p;
    Changed();
}

void CGamHistWnd::mouseReleaseEvent(QMouseEvent* event)
{
    if (dragMode_ != None && event->button() == Qt::LeftButton) {
        dragMode_ = None;
        releaseMouse();
        Changed();
    }
    CHistgramWnd::mouseReleaseEvent(event);
}

} // namespace tone
