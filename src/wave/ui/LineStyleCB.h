#pragma once

// The line-style combo: the ten styles drawn as black sample lines, one
// entry per style in the table's order, each as large as the cell it edits.

#include <QComboBox>

class QPainter;

namespace wave {

// A cell showing a style: white, with the style's sample line from 5
// pixels inside either edge at mid height (unknown codes solid, one pixel).
void PaintLineSample(QPainter& painter, const QRect& cell, int code);

} // namespace wave

class CLineStyleCB : public QComboBox {
    Q_OBJECT
public:
    // Opens on the entry of `code` (entry 0 for a code the table lacks).
    CLineStyleCB(QWidget* parent, int code, QSize itemSize);

    // The code of the selected entry as text.
    QString CodeText() const;

protected:
    // The closed combo shows the chosen style's sample too.
    void paintEvent(QPaintEvent* event) override;

private:
    int initialCode_;
};
