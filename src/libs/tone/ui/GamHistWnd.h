#pragma once

// The adjustment dialog's histogram with the LUT curve drawn over it. The
// curve's three handles can be dragged: the start handle moves the lower
// level, the end handle the upper level, the middle handle the coefficient.
// Each change is reported with curveChanged, queued like a posted message.

#include "libs/tone/graph/CustomLut.h"
#include "libs/tone/graph/GammaGraph.h"
#include "libs/tone/ui/HistgramWnd.h"

#include <QPoint>

namespace tone {

class CGamHistWnd : public CHistgramWnd, public GammaGraph {
    Q_OBJECT
public:
    static constexpr int maxLevel = 255;
    static constexpr int maxCoefficient = 800; // hundredths

    explicit CGamHistWnd(QWidget* parent = nullptr);

    int upper = 255;
    int lower = 0;
    float coefficient = 1.0f;
    bool inverted = false;
    bool showCurve = true;

    // Makes the preview from the levels and the coefficient.
    void BuildPreview();
    const CustomLut& Preview() const { return preview_; }

signals:
    void curveChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Changed();

    CustomLut preview_;
    int dragMode_ = None;
    QPoint last_;
};

} // namespace tone
