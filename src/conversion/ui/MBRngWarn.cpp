#include "conversion/ui/MBRngWarn.h"

#include "controls/ui/ListColours.h"
#include "platform/ui/StringText.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace conversion {

// The painted table; one line per block, the first the headings.
class RangeWarnTable : public QWidget {
public:
    RangeWarnTable(const MBRngWarn& owner, QWidget* parent) : QWidget(parent), owner_(owner) {}

    QSize sizeHint() const override
    {
        const QFontMetrics m(font());
        const auto widths = Widths();
        int w = 0;
        for (int x : widths)
            w += x + m.averageCharWidth();
        return {w, m.height() * (owner_.LineCount() + 1)};
    }

    void Reset(bool showName, std::vector<std::vector<QString>> lines, std::vector<int> states)
    {
        showName_ = showName;
        lines_ = std::move(lines);
        states_ = std::move(states);
        updateGeometry();
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setFont(font());
        const QFontMetrics m(font());
        const auto widths = Widths();
        const int gap = m.averageCharWidth();
        const QStringList headings = Headings();
        for (size_t line = 0; line <= lines_.size(); ++line) {
            int x = 0;
            const int y = static_cast<int>(line) * m.height();
            for (int c = 0; c < 6; ++c) {
                const int width = widths[static_cast<size_t>(c)];
                QString text;
                if (line == 0)
                    text = c > 0 || showName_ ? headings[c] : QString();
                else if (c > 0 || showName_)
                    text = lines_[line - 1][static_cast<size_t>(c)];
                QColor colour = Qt::black;
                if (line > 0 && c >= 4) {
                    win::COLORREF ref = 0;
                    if (RangeStateColour(states_[(line - 1) * 2 + static_cast<size_t>(c - 4)], ref))
                        colour = controls::ToQColor(ref);
                }
                painter.setPen(colour);
                painter.drawText(QRect(x, y, width, m.height()), Qt::AlignLeft | Qt::AlignVCenter, text);
                x += width + gap;
            }
        }
    }

private:
    static QStringList Headings()
    {
        QStringList h;
        for (uint32_t id : {651u, 678u, 652u, 653u, 654u, 655u})
            h << QString::fromStdString(win::LoadStringText(id));
        return h;
    }

    std::vector<int> Widths() const
    {
        const QFontMetrics m(font());
        const QStringList headings = Headings();
        std::vector<int> widths;
        for (int c = 0; c < 6; ++c) {
            int w = m.horizontalAdvance(headings[c]);
            if (c >= 2)
                w = std::max(w, m.horizontalAdvance(QStringLiteral("+0000.000000")));
            for (const auto& line : lines_)
                w = std::max(w, m.horizontalAdvance(line[static_cast<size_t>(c)]));
            widths.push_back(w);
        }
        return widths;
    }

    const MBRngWarn& owner_;
    bool showName_ = false;
    std::vector<std::vector<QString>> lines_;
    std::vector<int> states_;
};

MBRngWarn::MBRngWarn(const std::vector<SceneRangeSts>& ranges, const FcTimeStyle& style, QWidget* parent)
    : ui::DialogBase(parent), ranges_(ranges), style_(style)
{
    setWindowTitle(ui::StringText(uitext::Warning));
    auto* layout = new QVBoxLayout(this);
    firstLine_ = new QLabel(this);
    firstLine_->setObjectName(QStringLiteral("firstLine"));
    SetControlId(1422, firstLine_);
    auto* redLine = new QLabel(ui::StringText(uitext::SinceItIsNotContainedInTheSpecifiedRange),
                               this);
    redLine->setWordWrap(true);
    table_ = new RangeWarnTable(*this, this);
    table_->setObjectName(QStringLiteral("rangeTable"));
    auto* okLine = new QLabel(ui::StringText(uitext::PressOKToSetsUpTheConversionRangeCurrent),
                              this);
    layout->addWidget(firstLine_);
    layout->addWidget(redLine);
    layout->addWidget(table_);
    layout->addWidget(okLine);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    SetShowName(false);
}

int MBRngWarn::LineCount() const
{
    int lines = 0;
    for (const SceneRangeSts& scene : ranges_)
        lines += static_cast<int>(scene.entries.size());
    return lines;
}

std::vector<std::vector<QString>> MBRngWarn::TableLines() const
{
    // The warning always shows seconds: its headings say so.
    const FcTimeStyle seconds{true, style_.fine100ns};
    std::vector<std::vector<QString>> lines;
    for (const SceneRangeSts& scene : ranges_)
        for (const RangeChkSts& e : scene.entries)
            lines.push_back({showName_ ? QString::fromStdString(scene.name) : QString(),
                             QString::number(e.blockNo + 1),
                             QString::fromStdString(RangeCellText(e.blockBegin, seconds)),
                             QString::fromStdString(RangeCellText(e.blockEnd, seconds)),
                             QString::fromStdString(RangeCellText(e.beginCheck.value, seconds)),
                             QString::fromStdString(RangeCellText(e.endCheck.value, seconds))});
    return lines;
}

void MBRngWarn::SetShowName(bool on)
{
    showName_ = on;
    std::vector<int> states;
    for (const SceneRangeSts& scene : ranges_)
        for (const RangeChkSts& e : scene.entries) {
            states.push_back(e.beginCheck.state);
            states.push_back(e.endCheck.state);
        }
    table_->Reset(on, TableLines(), std::move(states));
}

void MBRngWarn::SetRange(double start, double end)
{
    // The range as the user typed it: in frame numbers when the program
    // counts in frames.
    firstLine_->setText(QString::fromStdString(win::FormatString(win::LoadStringText(IDS_RANGE_WARN_LINE).c_str(),
                                                                 RangeCellText(start, style_).c_str(),
                                                                 RangeCellText(end, style_).c_str())));
}

} // namespace conversion
