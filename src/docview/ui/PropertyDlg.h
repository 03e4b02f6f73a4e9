#pragma once

// The "Property" dialog: a document's information text, read only, with the
// icon of the document's kind. It opens at the size of its text, as far as
// the screen allows. The text box follows every edge of the
// dialog as it is resized and the OK button stays centred at the same
// distance from the bottom.

#include "docview/ui/ControlLayout.h"

#include <QDialog>

#include <string>

class QPlainTextEdit;
class QPushButton;

class CPropertyDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kTextId = 1163;
    static constexpr int kOkId = 1;

    explicit CPropertyDlg(QWidget* parent = nullptr);

    // Kept with line feeds only ("\r\n" read as "\n").
    void SetText(const std::string& text);
    void SetIconId(int iconId);
    QString Text() const;
    int IconId() const { return iconId_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The dialog sized to its text, within the screen, as it is shown.
    void FitText();

    QPlainTextEdit* text_; // children of the dialog
    QPushButton* ok_;
    int iconId_ = 0;
    ControlLayout layout_;
};
