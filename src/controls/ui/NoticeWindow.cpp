#include "controls/ui/NoticeWindow.h"

#include "platform/app/MessageBox.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace controls {

void PlaceAboveOwnerCentre(QWidget* window)
{
    QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    QRect area;
    if (owner && owner != window)
        area = owner->frameGeometry();
    else if (QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    const QSize size = window->size();
    const QPoint centred(area.center().x() - size.width() / 2, area.center().y() - size.height() / 2);
    window->move(centred.x(), centred.y() - size.height());
}

void CheckNoticeMayShow([[maybe_unused]] const char* what)
{
#ifndef NDEBUG
    const std::string misuse = ui::MessageBoxMisuse();
    if (!misuse.empty()) {
        std::fprintf(stderr, "%s shown %s\n", what, misuse.c_str());
        std::abort();
    }
#endif
}

BodyDrag::BodyDrag(QWidget* window) : QObject(window), window_(window)
{
    window->installEventFilter(this);
}

bool BodyDrag::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != window_)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        dragging_ = true;
        grab_ = mouse->globalPosition().toPoint() - window_->pos();
        return true;
    }
    case QEvent::MouseMove:
        if (dragging_) {
            window_->move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - grab_);
            return true;
        }
        return false;
    case QEvent::MouseButtonRelease:
        if (dragging_ && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            dragging_ = false;
            return true;
        }
        return false;
    default: return false;
    }
}

} // namespace controls
