#include "wave/ui/WaveEditView.h"

#include "platform/win/StringTable.h"
#include "wave/WaveDataSet.h"

namespace wave {

namespace {

constexpr uint32_t kCommentNotKeptText = 5831; // string table

} // namespace

WaveEditView::WaveEditView(CBNLightDoc* doc, QWidget* parent) : QPlainTextEdit(parent), doc_(doc)
{
    QFont f = font();
    f.setPointSize(11);
    setFont(f);
}

void WaveEditView::SetDataSet(const std::shared_ptr<WaveDataSet>& set)
{
    if (!set)
        return;
    set_ = set;
    // The comment still goes to the other windows of the set; the pane says
    // when no add-in could write it into the file.
    const QString notice =
        set->CanWriteBack() ? QString() : QString::fromStdString(win::LoadStringText(kCommentNotKeptText));
    setToolTip(notice);
    setPlaceholderText(notice);
    RefreshComment();
}

void WaveEditView::RefreshComment()
{
    if (const auto set = set_.lock()) {
        const QString text = QString::fromStdString(set->GetComment()).remove(QLatin1Char('\r'));
        if (toPlainText() != text)
            setPlainText(text);
    }
}

void WaveEditView::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    if (const auto set = set_.lock()) {
        // The files keep CR LF between lines.
        std::string text = toPlainText().toStdString();
        std::string crlf;
        for (char c : text) {
            if (c == '\n')
                crlf += '\r';
            crlf += c;
        }
        set->SetComment(crlf, doc_);
    }
}

} // namespace wave
