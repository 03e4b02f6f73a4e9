#pragma once

// The comment of one camera document or of several: at most 100 plain ASCII
// characters without quotes or backslash. CCommentEdit refuses every other
// character, typed or pasted; a paste keeps only the allowed characters and
// replaces the whole comment.

#include "controls/ui/CameraSetupDlg.h"

#include <QLineEdit>
#include <QString>

#include <string>
#include <vector>

class CameraDocPort;

class CCommentEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CCommentEdit(QWidget* parent = nullptr);

    // Binds the edit to its dialog under the id: refused for id 0 or no dialog.
    win::BOOL Attach(int nID, QWidget* parent);
    virtual void OnBadInput();
    void Paste();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    bool attached_ = false;
};

class CCommentDlg : public CCameraSetupDlg {
    Q_OBJECT
public:
    CCommentDlg(int paramId, std::vector<CameraDocPort*> docs, QWidget* parent = nullptr);

    void SetComment(const QString& text);
    QString Comment() const { return comment; }
    const std::vector<std::string>& DocTexts() const { return docTexts; }
    CCommentEdit* Edit() const { return commentEdit; }

protected:
    win::BOOL OnInitDialog() override;
    win::BOOL OnLockedOK() override;
    win::BOOL OnLockedCancel() override { return win::TRUE; }

private:
    QString comment;
    std::vector<CameraDocPort*> docs;
    std::vector<std::string> docTexts;
    int paramId;
    CCommentEdit* commentEdit;
};
