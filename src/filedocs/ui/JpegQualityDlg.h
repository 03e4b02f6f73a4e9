#pragma once

// The small modal dialog where the user picks the JPEG (Motion-JPEG) quality
// of a conversion on a slider from 1 to 100; a read-only field shows the
// number. JpegQualityDlg has the fixed caption (or "MJPEG Quality Setting"
// with caption flag 0); JpegQualityDlg2 takes its caption from the caller.
// After exec() returns Accepted the caller reads quality().

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;
class QSlider;

class JpegQualityDlg : public QDialog {
    Q_OBJECT

public:
    JpegQualityDlg(int quality, int captionFlag, QWidget* parent = nullptr);

    int quality() const { return quality_; }
    QSlider* slider() const { return slider_; }
    QLineEdit* edit() const { return edit_; }
    QPushButton* okButton() const { return ok_; }

protected:
    virtual void SetCaption();
    void showEvent(QShowEvent* event) override;

    int captionFlag_;

private:
    void InitDialog();
    void OnSliderMoved(int position);

    int quality_;
    bool initialised_ = false;
    QSlider* slider_;
    QLineEdit* edit_;
    QPushButton* ok_;
};

class JpegQualityDlg2 : public JpegQualityDlg {
    Q_OBJECT

public:
    JpegQualityDlg2(const QString& caption, int quality, QWidget* parent = nullptr);

protected:
    void SetCaption() override;

private:
    QString caption_;
};
