#include "docview/ui/PropertyDlg.h"

#include "docview/ui/BarControls.h"
#include "platform/ui/StringText.h"
#include "strings/StringIds.h"

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QTextBlock>

#include <algorithm>
#include <QPushButton>

namespace {

// The text box follows the dialog's four edges; the OK button's left edge
// follows the dialog's horizontal centre and its top the dialog's bottom,
// keeping its width and height.
constexpr LayoutItem kLayout[] = {
    {CPropertyDlg::kTextId, {1, 0, 1}, {1, 0, 2}, {1, 0, 3}, {1, 0, 4}},
    {CPropertyDlg::kOkId, {1, 0, 5}, {1, 0, 4}, {3, 0, 0}, {4, 0, 0}},
};

} // namespace

CPropertyDlg::CPropertyDlg(QWidget* parent)
    : QDialog(parent), text_(new QPlainTextEdit(this)), ok_(new QPushButton(QStringLiteral("OK"), this))
{
    setWindowTitle(ui::StringText(uitext::Property));
    setSizeGripEnabled(true);
    text_->setReadOnly(true);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    SetBarControlId(text_, kTextId);
    SetBarControlId(ok_, kOkId);
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    text_->setGeometry(DialogUnitRect(4, 0, 169, 250));
    ok_->setGeometry(DialogUnitRect(64, 255, 50, 14));
    resize(DialogUnitRect(0, 0, 178, 273).size());
    layout_.Init(this, nullptr, kLayout);
}

void CPropertyDlg::SetText(const std::string& text)
{
    std::string kept;
    kept.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            kept += text[i];
    text_->setPlainText(QString::fromStdString(kept));
}

void CPropertyDlg::FitText()
{
    // Wide enough for the longest line (the recording table's rows are the
    // widest) and high enough for every line, within the screen: the
    // template's size shows a few columns of the table behind scroll bars.
    // Measured as shown: the font is the one the style gives when polished.
    ensurePolished();
    text_->ensurePolished();
    const QFontMetrics metrics(text_->document()->defaultFont());
    int longest = 0;
    int lines = 0;
    for (QTextBlock block = text_->document()->begin(); block.isValid(); block = block.next(), ++lines)
        longest = std::max(longest, metrics.horizontalAdvance(block.text()));
    const int frame = 2 * text_->frameWidth() + 2 * int(text_->document()->documentMargin()) +
                      text_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * metrics.averageCharWidth();
    const QSize around = size() - text_->size();
    QSize wanted(longest + frame + around.width(), lines * metrics.lineSpacing() + frame + around.height());
    if (const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen())
        wanted = wanted.boundedTo(shown->availableGeometry().size() * 9 / 10);
    resize(wanted.expandedTo(DialogUnitRect(0, 0, 178, 273).size()));
}

void CPropertyDlg::SetIconId(int iconId)
{
    iconId_ = iconId;
    setWindowIcon(BarIcon(iconId));
}

QString CPropertyDlg::Text() const { return text_->toPlainText(); }

void CPropertyDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    layout_.Layout();
}

void CPropertyDlg::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        FitText();
    QDialog::showEvent(event);
    ok_->setFocus();
}
