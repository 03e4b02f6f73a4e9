#pragma once

// Files and folders dropped on the main window from the desktop: the
// window accepts any drop of local paths and hands the paths, with the
// layout pane under the drop point (-1 for none), to the receiver.

#include <QObject>

#include <functional>
#include <string>
#include <vector>

class QWidget;

class FileDropFilter : public QObject {
public:
    using PaneAt = std::function<int(QWidget* window, const QPoint& globalPoint)>;
    using Receiver = std::function<void(const std::vector<std::string>& paths, int pane)>;
    // Owned by window, which starts accepting drops.
    FileDropFilter(QWidget* window, PaneAt paneAt, Receiver receiver);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    PaneAt paneAt_;
    Receiver receiver_;
};
