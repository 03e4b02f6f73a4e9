#include "controls/ui/ColorBtn.h"

#include "controls/ColorPalette.h"
#include "foundation/TextFormat.h"
#include "overlay/ColorRef.h"
#include "platform/ui/StringText.h"
#include "strings/StringIds.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyleOptionButton>

namespace {

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kGrey(0x80, 0x80, 0x80);

// A palette entry: its colour fills the whole button.
class PaletteSwatchButton : public QPushButton {
public:
    PaletteSwatchButton(win::COLORREF color, QWidget* parent) : QPushButton(parent), color_(color)
    {
        setFixedSize(22, 20);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColorOf(color_));
        p.setPen(isDown() ? kBlack : kGrey);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    win::COLORREF color_;
};

void Line(QPainter& p, const QColor& c, std::initializer_list<QPoint> points)
{
    p.setPen(c);
    const QPoint* prev = nullptr;
    for (const QPoint& pt : points) {
        if (prev)
            p.drawLine(*prev, pt);
        prev = &pt;
    }
}

} // namespace

void PaintColorDropButton(QPainter& p, const QRect& rect, bool pressed, bool disabled, bool focused,
                          win::COLORREF color, const QColor& face)
{
    // Right and bottom as exclusive edges, as the drawing rules count them.
    int l = rect.left();
    int t = rect.top();
    int r = rect.right() + 1;
    int b = rect.bottom() + 1;
    p.save();
    p.fillRect(rect, face);
    if (pressed) {
        Line(p, kGrey, {{l, b - 1}, {l, t}, {r - 1, t}});
        Line(p, kWhite, {{r - 1, t - 1}, {r - 1, b - 1}, {l + 1, b - 1}});
        Line(p, kBlack, {{l + 1, b - 2}, {l + 1, t + 1}, {r - 2, t + 1}});
        ++l;
        ++t;
        ++r;
        ++b;
    } else {
        Line(p, kBlack, {{l, b - 1}, {r - 1, b - 1}, {r - 1, t}});
        Line(p, kGrey, {{l + 1, b - 2}, {r - 2, b - 2}, {r - 2, t + 1}});
        Line(p, kWhite, {{r - 2, t + 1}, {l + 1, t + 1}, {l + 1, b - 2}});
    }
    Line(p, kWhite, {{r - 10, t + 4}, {r - 10, b - 4}});
    Line(p, kGrey, {{r - 11, t + 4}, {r - 11, b - 4}});
    const int y = b / 2;
    const QColor arrow = disabled ? kGrey : kBlack;
    Line(p, arrow, {{r - 4, y - 1}, {r - 9, y - 1}});
    Line(p, arrow, {{r - 5, y}, {r - 8, y}});
    p.setPen(disabled ? kWhite : kBlack);
    p.drawPoint(r - 6, y + 1);
    if (disabled) {
        p.drawPoint(r - 4, y - 1);
        p.drawPoint(r - 5, y);
    } else {
        p.setPen(arrow);
        p.setBrush(QColorOf(color));
        p.drawRect(QRect(QPoint(l + 5, t + 4), QPoint(r - 16, b - 5)));
    }
    if (focused) {
        p.setPen(kBlack);
        for (int x = l + 3; x < r - 4; x += 2) {
            p.drawPoint(x, t + 3);
            p.drawPoint(x, b - 4);
        }
        for (int yy = t + 3; yy < b - 4; yy += 2) {
            p.drawPoint(l + 3, yy);
            p.drawPoint(r - 4, yy);
        }
    }
    p.restore();
}

CColorBtnDlg::CColorBtnDlg(CColorBtn* owner) : QDialog(owner, Qt::Popup), m_pColorBtn(owner)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setSpacing(2);
    const auto& palette = ColorBtnPalette();
    for (int i = 0; i < kPaletteCount; ++i) {
        auto* button = new PaletteSwatchButton(palette[i], this);
        button->setObjectName(QString::number(kPaletteFirstId + i));
        connect(button, &QPushButton::clicked, this, [this, i] {
            m_nSelected = i;
            accept();
        });
        grid->addWidget(button, i / 4, i % 4);
    }
    // "Other..." has no use in this popup: it stays hidden and disabled,
    // and the popup has no room for it.
    auto* other = new QPushButton(ui::StringText(uitext::Other), this);
    other->setObjectName(QString::number(kPaletteOtherId));
    other->setEnabled(false);
    other->hide();
}

QPushButton* CColorBtnDlg::PaletteButton(int index) const
{
    return findChild<QPushButton*>(QString::number(kPaletteFirstId + index));
}

void CColorBtnDlg::PlaceUnderOwner()
{
    adjustSize();
    const QRect button(m_pColorBtn->mapToGlobal(QPoint(0, 0)), m_pColorBtn->size());
    QScreen* screen = m_pColorBtn->screen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1 << 20, 1 << 20);
    const win::POINT origin =
        PalettePopupOrigin({button.left(), button.top(), button.right() + 1, button.bottom() + 1},
                           {width(), height()}, {area.left(), area.top(), area.right() + 1, area.bottom() + 1});
    move(origin.x, origin.y);
}

void CColorBtnDlg::showEvent(QShowEvent* event)
{
    m_nSelected = -1;
    PlaceUnderOwner();
    QDialog::showEvent(event);
}

void CColorBtnDlg::mousePressEvent(QMouseEvent* event)
{
    if (!rect().contains(event->position().toPoint())) {
        reject();
        return;
    }
    QDialog::mousePressEvent(event);
}

void CColorBtnDlg::keyPressEvent(QKeyEvent* event)
{
    // Enter chooses nothing; Escape closes without a choice.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    QDialog::keyPressEvent(event);
}

CColorBtn::CColorBtn(QWidget* parent) : QPushButton(parent)
{
    connect(this, &QPushButton::clicked, this, &CColorBtn::OnClicked);
}

void CColorBtn::SetColor(win::COLORREF color)
{
    m_crColor = color;
    setText(QString::fromStdString(ULongToCString(color)));
    repaint();
}

bool CColorBtn::RunPalette(int& selected)
{
    CColorBtnDlg dlg(this);
    if (dlg.exec() != QDialog::Accepted || dlg.m_nSelected < 0)
        return false;
    selected = dlg.m_nSelected;
    return true;
}

void CColorBtn::OnClicked()
{
    int selected = -1;
    if (!RunPalette(selected) || selected < 0 || selected >= kPaletteCount)
        return;
    m_crColor = ColorBtnPalette()[selected];
    setText(QString::fromStdString(ULongToCString(m_crColor)));
    update();
    OnColorChanged();
    if (m_nNotifyMsg != 0 && parentWidget())
        emit Notify(m_nNotifyMsg, reinterpret_cast<quintptr>(this), static_cast<qintptr>(m_crColor));
}

void CColorBtn::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    PaintColorDropButton(p, rect(), isDown(), !isEnabled(), hasFocus(), m_crColor, palette().color(QPalette::Button));
}

ColorSelBtn::ColorSelBtn(QWidget* parent) : QPushButton(parent)
{
    connect(this, &QPushButton::clicked, this, &ColorSelBtn::OnClicked);
}

bool ColorSelBtn::ChooseColor(win::COLORREF& color)
{
    const QColor chosen = QColorDialog::getColor(QColorOf(color), this);
    if (!chosen.isValid())
        return false;
    color = ColorRefOf(chosen);
    return true;
}

void ColorSelBtn::OnClicked()
{
    win::COLORREF color = m_crColor;
    if (!ChooseColor(color))
        return;
    m_crColor = color;
    update();
    NotifyParent();
}

void ColorSelBtn::NotifyParent()
{
    if (m_nNotifyMsg != 0 && parentWidget())
        emit Notify(m_nNotifyMsg, m_wNotifyParam, static_cast<qintptr>(m_crColor));
}

void ColorSelBtn::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    PaintColorDropButton(p, rect(), isDown(), !isEnabled(), hasFocus(), m_crColor, palette().color(QPalette::Button));
}
