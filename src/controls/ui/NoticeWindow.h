#pragma once

// What the program's notices and waiting boxes share: they stand centred on
// their owner and then one own height higher, the whole face drags the
// window, and they may only appear on the user-interface thread while no
// document lock is held (a worker posts to the notice's owner instead).

#include <QObject>
#include <QPoint>

class QWidget;

namespace controls {

// Centres the window on its owner (the screen when it has none), then
// raises it by its own height, keeping its size.
void PlaceAboveOwnerCentre(QWidget* window);

// Debug builds stop the program when a notice is about to show off the
// user-interface thread or under a document lock: either would freeze a run.
void CheckNoticeMayShow(const char* what);

// Lets the left button drag the watched window by any point of its face.
class BodyDrag : public QObject {
public:
    explicit BodyDrag(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    QPoint grab_;
    bool dragging_ = false;
};

} // namespace controls
