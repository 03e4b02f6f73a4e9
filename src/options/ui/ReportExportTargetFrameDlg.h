#pragma once

// The "Output target frames" tab of the Report dialog: the test texts the
// report carries, each with an output check, and the list of frames to
// export, added one by one at the current position or as a batch. It edits
// a copy of the store's ReportFrame record and gives it back to the store
// whenever it is hidden; the frame list lives as long as the page.

#include "options/ReportFrameBatch.h"
#include "options/ReportRunTypes.h"

#include <QWidget>

#include <memory>

struct _APP_SETTINGS;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class CReportExportTargetFrameDlg : public QWidget {
    Q_OBJECT
public:
    CReportExportTargetFrameDlg(_APP_SETTINGS& store, std::unique_ptr<ReportTimeAxis> axis, const ReportTestTexts& test,
                                QWidget* parent = nullptr);
    ~CReportExportTargetFrameDlg() override;

    const ReportFrameSettings& Record();
    std::vector<ReportFrameEntry> GetFrameEntries() const;
    int FrameCount() const;
    // The play range or the document changed: begin and count follow it.
    bool UpdateFrameFields();

    void AddFrameRow(int32_t kind, double value, int16_t block = 0);
    void OnAddCurrentFrame();
    void OnAddFrames();
    void OnDeleteSelected();
    void OnDeleteAll();
    void OnSetCurrentFrameToBegin();

    QTableWidget* FrameList() const { return frames_; }
    QTableWidget* InfoList() const { return info_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Push();
    void Pull();
    void UpdateButtons();
    void UpdateUnitLabels();
    // Focus left a value edit: a number (above 0 unless `anyNumber`) is
    // kept, anything else gives the field back.
    void CheckValue(QLineEdit* edit, double& field, bool anyNumber);

    _APP_SETTINGS& store_;
    std::unique_ptr<ReportTimeAxis> axis_;
    ReportFrameSettings record_;
    QTableWidget* info_;
    QTableWidget* frames_;
    QPushButton* deleteSelected_;
    QPushButton* deleteAll_;
    QPushButton* setBegin_;
    QPushButton* follow_;
    QButtonGroup* startType_;
    QButtonGroup* intervalType_;
    QButtonGroup* countType_;
    QLineEdit* begin_;
    QLineEdit* interval_;
    QLineEdit* count_;
    QLabel* beginUnit_;
    QLabel* intervalUnit_;
    QLabel* countUnit_;
};
