#include "app/ui/FileDropFilter.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace {

std::vector<std::string> LocalPaths(const QMimeData* data)
{
    std::vector<std::string> paths;
    if (!data)
        return paths;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            paths.push_back(url.toLocalFile().toStdString());
    return paths;
}

} // namespace

FileDropFilter::FileDropFilter(QWidget* window, PaneAt paneAt, Receiver receiver)
    : QObject(window), window_(window), paneAt_(std::move(paneAt)), receiver_(std::move(receiver))
{
    window_->setAcceptDrops(true);
    window_->installEventFilter(this);
}

bool FileDropFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != window_)
        return false;
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (LocalPaths(drag->mimeData()).empty())
            return false;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const std::vector<std::string> paths = LocalPaths(drop->mimeData());
        if (paths.empty())
            return false;
        drop->acceptProposedAction();
        const int pane = paneAt_ ? paneAt_(window_, window_->mapToGlobal(drop->position().toPoint())) : -1;
        receiver_(paths, pane);
        return true;
    }
    default:
        return false;
    }
}
