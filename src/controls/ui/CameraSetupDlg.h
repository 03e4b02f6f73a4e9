#pragma once

// What the camera layer's entry dialogs share: a heading over a labelled
// group that holds the entry, OK and Cancel guarded, and the texts shown
// once the dialog opens.

#include "controls/ui/ButtonLockDlg.h"

#include <QString>

class QGroupBox;
class QLabel;
class QVBoxLayout;

// "%sSetup(%s)": online setup of one document or of several.
QString RangeHeadingText(size_t documentCount);

class CCameraSetupDlg : public CButtonLockDlg {
    Q_OBJECT
public:
    CCameraSetupDlg(int templateId, win::BOOL showCloseBox, const QString& groupText, QWidget* parent = nullptr);

    void SetTitle(const QString& text);
    void SetHeading(const QString& text);
    void SetGroupLabel(const QString& text);

protected:
    // Where the entry controls go.
    QVBoxLayout* GroupLayout() const { return groupLayout_; }
    win::BOOL OnInitDialog() override;

    QString title;
    QString heading;
    QString groupLabel;

private:
    QLabel* heading_;
    QGroupBox* group_;
    QVBoxLayout* groupLayout_;
};
