#include "docview/ui/BarControls.h"

#include "controls/ui/FrameNoEdit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QIconEngine>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

#include <algorithm>
#include <vector>

QWidget* BarControl(const QWidget* window, int id)
{
    if (!window)
        return nullptr;
    return window->findChild<QWidget*>(QString::number(id));
}

void SetBarControlId(QWidget* control, int id)
{
    control->setObjectName(QString::number(id));
}

void EnableBarControl(const QWidget* window, int id, bool enable)
{
    if (QWidget* control = BarControl(window, id))
        control->setEnabled(enable);
}

bool CheckBarControl(const QWidget* window, int id, bool checked)
{
    auto* button = BarControlAs<QAbstractButton>(window, id);
    if (!button)
        return false;
    button->setChecked(checked);
    return true;
}

void SetBarControlText(const QWidget* window, int id, const QString& text)
{
    QWidget* control = BarControl(window, id);
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
}

QRect DialogUnitRect(int x, int y, int width, int height)
{
    // The usual dialog base units of an 8-point face: 6 x 13 pixels per 4 x 8 units.
    const auto px = [](int units) { return units * 3 / 2; };
    const auto py = [](int units) { return units * 13 / 8; };
    return {px(x), py(y), px(width), py(height)};
}

void UseBarFont(QWidget* bar)
{
    // Arial's metrics (a metric-compatible face where Arial itself is
    // missing); other scripts fall back to a face that has them.
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    bar->setFont(font);
}

void FitLabelToText(QLabel* label)
{
    if (!label)
        return;
    const QFontMetrics metrics = label->fontMetrics();
    QRect place = label->geometry();
    const int width = metrics.horizontalAdvance(label->text()) + 1;
    if (width > place.width()) {
        if (label->alignment() & Qt::AlignRight)
            place.setLeft(place.right() - width + 1);
        else
            place.setWidth(width);
    }
    if (metrics.height() > place.height())
        place.setHeight(metrics.height());
    label->setGeometry(place);
}

namespace {

QIcon Lamp(const QColor& colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::darkGray);
    p.setBrush(colour);
    p.drawEllipse(2, 2, 12, 12);
    return QIcon(pixmap);
}

// A style's standard picture asked for only when the icon is first drawn
// or measured: every bar's buttons get their icons as the windows are built,
// at the program's start, long before most of them are shown.
class StyleIconEngine : public QIconEngine {
public:
    explicit StyleIconEngine(QStyle::StandardPixmap which) : which_(which) {}
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().availableSizes(mode, state);
    }
    QIconEngine* clone() const override { return new StyleIconEngine(*this); }

private:
    const QIcon& Icon()
    {
        if (!made_) {
            icon_ = QApplication::style()->standardIcon(which_);
            made_ = true;
        }
        return icon_;
    }

    QStyle::StandardPixmap which_;
    bool made_ = false;
    QIcon icon_;
};

QIcon StyleIcon(QStyle::StandardPixmap which)
{
    return QIcon(new StyleIconEngine(which));
}

} // namespace

QIcon BarIcon(int iconId)
{
    switch (iconId) {
    case 203: // jump to start
        return StyleIcon(QStyle::SP_MediaSkipBackward);
    case 189: // step back
        return StyleIcon(QStyle::SP_MediaSeekBackward);
    case 198: // stop
        return StyleIcon(QStyle::SP_MediaStop);
    case 199: // play
        return StyleIcon(QStyle::SP_MediaPlay);
    case 209: // reverse play
        return StyleIcon(QStyle::SP_ArrowBack);
    case 197: // step forward
        return StyleIcon(QStyle::SP_MediaSeekForward);
    case 194: // jump to end
        return StyleIcon(QStyle::SP_MediaSkipForward);
    case 205: // trigger
        return StyleIcon(QStyle::SP_ArrowDown);
    case 211: // set start
        return StyleIcon(QStyle::SP_ArrowRight);
    case 210: // set end
        return StyleIcon(QStyle::SP_ArrowLeft);
    case 284: // playing without dropped frames
        return Lamp(Qt::green);
    case 285: // playing with dropped frames
        return Lamp(Qt::yellow);
    case 202: // drop-frame warning off
        return Lamp(Qt::black);
    case 407: // full screen
        return StyleIcon(QStyle::SP_TitleBarMaxButton);
    default:
        return StyleIcon(QStyle::SP_FileDialogDetailedView);
    }
}

int WidenFrameEdits(QWidget& bar, const QString& longest, int rowBottom)
{
    std::vector<CFrameNoEdit*> edits;
    for (auto* edit : bar.findChildren<CFrameNoEdit*>(QString(), Qt::FindDirectChildrenOnly))
        edits.push_back(edit);
    std::sort(edits.begin(), edits.end(), [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
    const auto controls = bar.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    // Moves every control of the row centred right of the edit's centre.
    const auto shiftRightOf = [&](const QWidget* edit, int by) {
        const int centre = edit->geometry().center().x();
        for (QWidget* other : controls)
            if (other != edit && other->y() < rowBottom && other->geometry().center().x() > centre)
                other->move(other->x() + by, other->y());
    };
    int gained = 0;
    for (CFrameNoEdit* edit : edits) {
        // A shown control on its left that reaches into the edit (a button
        // of the two-pane bar's right half does by its place) keeps its
        // room: the edit and what follows it move right.
        int push = 0;
        for (QWidget* other : controls) {
            const QRect place = other->geometry();
            if (other != edit && !other->isHidden() && other->y() < rowBottom &&
                place.center().x() < edit->geometry().center().x() && place.top() <= edit->geometry().bottom() &&
                place.bottom() >= edit->geometry().top())
                push = std::max(push, place.right() + 1 - edit->x());
        }
        if (push > 0) {
            shiftRightOf(edit, push);
            edit->move(edit->x() + push, edit->y());
            gained += push;
        }
        const int grow = edit->WidthToShow(longest) - edit->width();
        if (grow > 0) {
            shiftRightOf(edit, grow);
            edit->resize(edit->width() + grow, edit->height());
            gained += grow;
        }
    }
    return gained;
}
