#pragma once

// The progress of a long image process (the tracking): a message with the
// frame counter, a progress bar, "Update image view" and "Interruption".
// Interruption asks the process to stop; the dialog closes when the process
// reports its end, so nothing waits on the process after the dialog is gone.

#include <QDialog>

#include <string>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;

class CImageProcessProgressDlg : public QDialog {
    Q_OBJECT
public:
    explicit CImageProcessProgressDlg(QWidget* parent = nullptr);

    void SetRange(int n, bool updateText);
    void SetPos(int i, bool updateText);
    void SetText(const std::string& text, bool updateText);
    // "%s ( Frame: %d / %d )" of the message, position and range.
    void UpdateText();
    bool IsUpdateImageChecked() const;
    void SetUpdateImageCheck(bool on);
    // The process ended: the dialog closes.
    void Done() { done(QDialog::Accepted); }
    QString StaticText() const;

signals:
    void interruptionRequested();
    void updateImageToggled(bool on);

public slots:
    // "Interruption", Escape or the close box.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* text_;
    QProgressBar* bar_;
    QCheckBox* updateImage_;
    QPushButton* interruption_;
    int range_ = 0;
    int pos_ = 0;
    std::string message_;
};
