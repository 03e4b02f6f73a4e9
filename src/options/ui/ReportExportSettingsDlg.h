#pragma once

// The "Output settings" tab of the Report dialog: export format, colour,
// grid, the page arrangement of Word and PowerPoint reports and the scale
// of image files. It edits a copy of the store's ReportExport record and
// gives it back to the store whenever it is hidden.

#include "options/ReportSettings.h"

#include <QWidget>

struct _APP_SETTINGS;
class CColorBtn;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

class CReportExportSettingsDlg : public QWidget {
    Q_OBJECT
public:
    explicit CReportExportSettingsDlg(_APP_SETTINGS& store, QWidget* parent = nullptr);

    // Controls into the record, and the record.
    const ReportExportSettings& Record();
    void UpdateControls();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Push();
    void Pull();
    // Focus left a number edit: a positive whole number is kept (as plain
    // digits), anything else gives the field's last accepted value back.
    void CheckNumber(QLineEdit* edit, int32_t& field);

    _APP_SETTINGS& store_;
    ReportExportSettings record_;
    QComboBox* format_;
    QButtonGroup* color_;
    QButtonGroup* grid_;
    CColorBtn* gridColor_;
    QButtonGroup* intervalType_;
    QLineEdit* interval_;
    QLabel* unit_;
    QLineEdit* vertical_;
    QLineEdit* horizontal_;
    QButtonGroup* wrap_;
    QCheckBox* lockAspect_;
    QCheckBox* printNames_;
    QButtonGroup* scale_;
    QLineEdit* width_;
    QLineEdit* height_;
    QCheckBox* customLock_;
};
