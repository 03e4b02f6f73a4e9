#include "app/ui/ExposureBars.h"

#include "platform/ui/StringText.h"
#include "strings/StringIds.h"


#include <QDockWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace {

constexpr int kOverExposureBarId = 486;
constexpr int kExposureColorBarId = 485;

template <typename Bar>
Bar* BarInDock(const QMainWindow& frame, int id)
{
    auto* dock = frame.findChild<QDockWidget*>(QStringLiteral("Bar%1").arg(id), Qt::FindDirectChildrenOnly);
    return dock ? qobject_cast<Bar*>(dock->widget()) : nullptr;
}

QLabel* BarLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent); // owned by the bar
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    return label;
}

} // namespace

// ---- CBaseImageStatic --------------------------------------------------------

CBaseImageStatic::CBaseImageStatic(QWidget* parent, QPoint tipOffset) : QWidget(parent), tipOffset_(tipOffset)
{
    setMouseTracking(true);
    setMinimumHeight(14);
}

CBaseImageStatic::~CBaseImageStatic()
{
    HideTip();
}

void CBaseImageStatic::DrawCell(QPainter& painter, const QRect& rect, const QColor& outline, const QColor& fill)
{
    // The inside starts one pixel in from the outline's left and top.
    painter.fillRect(QRect(QPoint(rect.left() + 1, rect.top() + 1), QPoint(rect.right() - 1, rect.bottom() - 1)), fill);
    painter.setPen(QPen(outline, 1));
    painter.setBrush(Qt::NoBrush);
    const QPoint corners[4] = {rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft()};
    painter.drawPolygon(corners, 4);
}

void CBaseImageStatic::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DrawImage(painter);
}

void CBaseImageStatic::mouseMoveEvent(QMouseEvent* event)
{
    UpdateTip(event->position().toPoint());
    QWidget::mouseMoveEvent(event);
}

void CBaseImageStatic::leaveEvent(QEvent* event)
{
    HideTip();
    QWidget::leaveEvent(event);
}

void CBaseImageStatic::UpdateTip(QPoint point)
{
    QString text;
    if (!GetTipText(point, text)) {
        HideTip();
        return;
    }
    if (!tipShown_) {
        ShowTip(point, text);
        return;
    }
    MoveTip(point, text);
}

void CBaseImageStatic::MoveTip(QPoint point, const QString& text)
{
    // Moving the tooltip on every pointer move makes it flicker.
    if (++moveCounter_ % 3 != 0)
        return;
    moveCounter_ = 0;
    ShowTip(point, text);
}

void CBaseImageStatic::UpdateTipNow(QPoint point)
{
    moveCounter_ = 2;
    UpdateTip(point);
}

void CBaseImageStatic::ShowTip(QPoint point, const QString& text)
{
    tipText_ = text;
    tipShown_ = true;
    QToolTip::showText(mapToGlobal(point + tipOffset_), text, this);
}

void CBaseImageStatic::HideTip()
{
    if (!tipShown_)
        return;
    tipShown_ = false;
    tipText_.clear();
    QToolTip::hideText();
}

// ---- COverExpoImageStatic ----------------------------------------------------

COverExpoImageStatic::COverExpoImageStatic(QWidget* parent) : CBaseImageStatic(parent, QPoint(0, 20))
{
    // Wide enough for a step of at least one pixel per value.
    setMinimumWidth(255);
}

void COverExpoImageStatic::SetThreshold(uint32_t value)
{
    threshold_->store(std::min<uint32_t>(value, 255), std::memory_order_relaxed);
    update();
}

OverExposureScale COverExpoImageStatic::Scale() const
{
    return {.width = width(), .maximum = 255, .threshold = Threshold()};
}

void COverExpoImageStatic::DrawImage(QPainter& painter)
{
    const OverExposureScale scale = Scale();
    const int right = scale.XOf(scale.maximum);
    const int bottom = height() - 1;
    DrawCell(painter, QRect(QPoint(0, 0), QPoint(right, bottom)), Qt::black, Qt::white);
    if (scale.threshold != scale.maximum)
        DrawCell(painter, QRect(QPoint(scale.XOf(scale.threshold), 0), QPoint(right, bottom)), Qt::black, Qt::red);
    painter.setPen(Qt::black);
    painter.setFont(font());
    const QRect box(QPoint(scale.NumberLeft(), 0), QPoint(scale.NumberLeft() + 30, height() + 2));
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip,
                     QString::number(scale.threshold));
}

bool COverExpoImageStatic::GetTipText(QPoint, QString& text) const
{
    text = QString::number(Threshold());
    return true;
}

void COverExpoImageStatic::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !EditAllowed())
        return;
    const OverExposureScale scale = Scale();
    switch (scale.HitTest(event->position().toPoint().x())) {
    case 1:
        dragging_ = true;
        grabMouse();
        break;
    case 2:
        if (scale.threshold > 0)
            SetThreshold(scale.threshold - 1);
        stepping_ = true;
        break;
    case 3:
        stepping_ = true;
        if (scale.threshold < scale.maximum)
            SetThreshold(scale.threshold + 1);
        break;
    default: break;
    }
    UpdateCursor();
}

void COverExpoImageStatic::mouseMoveEvent(QMouseEvent* event)
{
    const int x = event->position().toPoint().x();
    if (dragging_) {
        SetThreshold(Scale().ValueAt(x));
        emit ThresholdDragged();
    }
    hover_ = EditAllowed() && Scale().HitTest(x) == 1;
    UpdateCursor();
    CBaseImageStatic::mouseMoveEvent(event);
}

void COverExpoImageStatic::mouseReleaseEvent(QMouseEvent* event)
{
    const bool wasDragging = dragging_;
    dragging_ = false;
    stepping_ = false;
    if (wasDragging)
        releaseMouse();
    UpdateCursor();
    if (EditAllowed()) {
        update();
        emit Released();
    }
    // A click that stepped the value shows the new one.
    UpdateTipNow(event->position().toPoint());
}

void COverExpoImageStatic::UpdateCursor()
{
    setCursor((dragging_ || hover_) && !stepping_ ? Qt::SizeHorCursor : Qt::ArrowCursor);
}

// ---- CExposureImageStatic ----------------------------------------------------

CExposureImageStatic::CExposureImageStatic(QWidget* parent) : CBaseImageStatic(parent, QPoint(-15, 20))
{
    setMinimumWidth(128);
}

void CExposureImageStatic::SetBands(const CExposureColorParam& param)
{
    param_ = &param;
    cells_ = LayoutLegend(param, width());
    update();
}

void CExposureImageStatic::resizeEvent(QResizeEvent* event)
{
    CBaseImageStatic::resizeEvent(event);
    if (param_)
        cells_ = LayoutLegend(*param_, width());
}

void CExposureImageStatic::DrawImage(QPainter& painter)
{
    int left = 0;
    for (const LegendCell& cell : cells_) {
        const QColor colour(static_cast<int>(cell.colour & 0xFF), static_cast<int>((cell.colour >> 8) & 0xFF),
                            static_cast<int>((cell.colour >> 16) & 0xFF));
        DrawCell(painter, QRect(QPoint(left, 0), QPoint(cell.right, height() - 1)), Qt::black, colour);
        left = cell.right;
    }
}

bool CExposureImageStatic::GetTipText(QPoint point, QString& text) const
{
    std::string range;
    if (!LegendTipText(cells_, point.x(), range))
        return false;
    text = QString::fromStdString(range);
    return true;
}

// ---- the bars ----------------------------------------------------------------

COverExposureBar::COverExposureBar(const std::string& iniPath, QWidget* parent)
    : QWidget(parent), iniPath_(iniPath), scale_(new COverExpoImageStatic(this))
{
    setObjectName(QStringLiteral("OverExposureBar"));
    auto* row = new QHBoxLayout(this); // owned by this bar
    row->setContentsMargins(4, 2, 4, 2);
    row->addWidget(BarLabel(QStringLiteral("Over exposure  0"), this));
    row->addWidget(scale_, 1);
    row->addWidget(BarLabel(QStringLiteral("255"), this));
    scale_->SetThreshold(ReadOverExposureThreshold(iniPath_, scale_->Threshold()));
    connect(scale_, &COverExpoImageStatic::ThresholdDragged, this, [this] {
        emit ThresholdChanged();
        scale_->repaint();
    });
    connect(scale_, &COverExpoImageStatic::Released, this, [this] { scale_->repaint(); });
}

COverExposureBar::~COverExposureBar()
{
    if (!iniPath_.empty())
        WriteOverExposureThreshold(iniPath_, scale_->Threshold());
}

CExposureColorBar::CExposureColorBar(const std::string& iniPath, QWidget* parent)
    : QWidget(parent), legend_(new CExposureImageStatic(this))
{
    setObjectName(QStringLiteral("ExposureColorBar"));
    auto* row = new QHBoxLayout(this); // owned by this bar
    row->setContentsMargins(4, 2, 4, 2);
    row->addWidget(BarLabel(ui::StringText(uitext::ExposureColor), this));
    row->addWidget(legend_, 1);
    param_->ReadIniFile(iniPath);
    legend_->SetBands(*param_);
}

COverExposureBar* OverExposureBarOf(const QMainWindow& frame)
{
    return BarInDock<COverExposureBar>(frame, kOverExposureBarId);
}

CExposureColorBar* ExposureColorBarOf(const QMainWindow& frame)
{
    return BarInDock<CExposureColorBar>(frame, kExposureColorBarId);
}

const CExposureColorParam* ExposureColorParamOf(const QMainWindow& frame)
{
    const CExposureColorBar* bar = ExposureColorBarOf(frame);
    return bar ? &bar->Param() : nullptr;
}

uint32_t OverExposureThresholdOf(const QMainWindow& frame)
{
    const COverExposureBar* bar = OverExposureBarOf(frame);
    return bar ? bar->Threshold() : kDefaultOverExposureThreshold;
}
