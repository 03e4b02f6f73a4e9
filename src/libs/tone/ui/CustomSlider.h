#pragma once

// A slider with any number of icon thumbs, each with its own range, and tick
// lines. Thumbs hang below the track. While a thumb is dragged the slider
// reports each move (thumbMoved) and the end of the drag (dragEnded) to its
// owner at once, before the mouse event returns.

#include "platform/win/Types.h"

#include <QPixmap>
#include <QWidget>

#include <vector>

namespace tone {

class CCustomSlider : public QWidget {
    Q_OBJECT
public:
    class CThum {
    public:
        virtual ~CThum() = default;
        QPixmap icon;
        int width = 0;
        int height = 0;
        int minimum = 0;
        int maximum = 0;
        int position = 0;
    };

    explicit CCustomSlider(QWidget* parent = nullptr);

    // The owner sets the slider's range before adding thumbs.
    int sliderMin = 0;
    int sliderMax = 100;

    int AddThumb(int minimum, int maximum, const QPixmap& icon, int position);
    void AddTick(int value);
    // Stores the position as given (no clamping) and redraws.
    void SetThumbPos(int index, int value);
    int GetThumbPos(int index) const;
    int ThumbCount() const { return static_cast<int>(thumbs_.size()); }

    // Geometry in client pixels (right and bottom of rectangles exclusive).
    win::RECT TrackRect() const;
    int XOfValue(int value) const;
    int ValueOfX(int x) const;
    win::RECT ThumbRect(int index) const;
    int WidestThumb() const;

signals:
    void thumbMoved(int index, int position);
    void dragEnded();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    float Scale() const;

    std::vector<CThum> thumbs_;
    std::vector<int> ticks_;
    int dragged_ = -1;
};

} // namespace tone
