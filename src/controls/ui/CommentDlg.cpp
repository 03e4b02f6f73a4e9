#include "controls/ui/CommentDlg.h"

#include "controls/CameraDocPort.h"
#include "controls/CommentFilter.h"
#include "platform/app/MessageBox.h"
#include "platform/ui/StringText.h"
#include "strings/StringIds.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QVBoxLayout>

CCommentEdit::CCommentEdit(QWidget* parent) : QLineEdit(parent)
{
    setMaxLength(controls::kCommentMaxChars);
    setAcceptDrops(false);
}

win::BOOL CCommentEdit::Attach(int nID, QWidget* parent)
{
    auto* dialog = qobject_cast<ui::DialogBase*>(parent);
    if (nID == 0 || !dialog)
        return win::FALSE;
    dialog->SetControlId(static_cast<uint32_t>(nID), this);
    attached_ = true;
    setMaxLength(controls::kCommentMaxChars);
    return win::TRUE;
}

void CCommentEdit::OnBadInput()
{
    QApplication::beep();
}

void CCommentEdit::Paste()
{
    if (isReadOnly())
        return;
    const QString pasted = QApplication::clipboard()->text();
    if (pasted.isEmpty())
        return;
    setText(QString::fromStdString(controls::FilterPastedComment(pasted.toStdString())));
}

void CCommentEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste)) {
        Paste();
        return;
    }
    const QString text = event->text();
    if (text.isEmpty() || event->modifiers() & Qt::ControlModifier) {
        QLineEdit::keyPressEvent(event); // navigation, copy, cut, undo
        return;
    }
    for (const char32_t ch : text.toUcs4())
        if (!controls::AcceptCommentKey(ch)) {
            OnBadInput();
            return;
        }
    QLineEdit::keyPressEvent(event);
}

void CCommentEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    // The menu's Paste would bypass the filter.
    for (QAction* action : menu->actions())
        if (action->objectName() == QLatin1String("edit-paste")) {
            action->disconnect();
            connect(action, &QAction::triggered, this, &CCommentEdit::Paste);
        }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

CCommentDlg::CCommentDlg(int id, std::vector<CameraDocPort*> documents, QWidget* parent)
    : CCameraSetupDlg(375, win::FALSE, ui::StringText(uitext::CommentLabel), parent), docs(std::move(documents)), paramId(id),
      commentEdit(new CCommentEdit(this))
{
    for (const CameraDocPort* doc : docs)
        docTexts.push_back(doc->GetParamText(paramId));
    if (docs.size() == 1)
        comment = QString::fromStdString(docTexts.front());
    heading = RangeHeadingText(docs.size());
    title = groupLabel = ui::StringText(IDS_COMMENT_CAPTION);
    GroupLayout()->addWidget(commentEdit);
}

void CCommentDlg::SetComment(const QString& text)
{
    comment = text;
    commentEdit->setText(text);
}

win::BOOL CCommentDlg::OnInitDialog()
{
    CCameraSetupDlg::OnInitDialog();
    commentEdit->Attach(1144, this);
    commentEdit->setAttribute(Qt::WA_InputMethodEnabled, false);
    SetComment(comment);
    AddLockId(1144);
    return win::TRUE;
}

win::BOOL CCommentDlg::OnLockedOK()
{
    comment = commentEdit->text();
    return win::TRUE;
}
