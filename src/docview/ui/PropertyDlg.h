#pragma once

// The "Property" dialog: a document's information text, read only, with the
// icon of the document's kind.

#include <QDialog>

#include <string>

class QLabel;
class QPlainTextEdit;

class CPropertyDlg : public QDialog {
    Q_OBJECT
public:
    explicit CPropertyDlg(QWidget* parent = nullptr);

    void SetText(const std::string& text);
    void SetIconId(int iconId);
    QString Text() const;
    int IconId() const { return iconId_; }

private:
    QPlainTextEdit* text_; // children of the dialog
    QLabel* icon_;
    int iconId_ = 0;
};
