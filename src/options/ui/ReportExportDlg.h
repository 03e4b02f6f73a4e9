#pragma once

// The modeless "Report" dialog of a thumbnail layout window: the frame list
// and the output settings on two tabs; "Create" asks for the output, then
// runs the export on a thread of the executor while the dialog shows its
// progress and offers Cancel; a run that gets no thread cannot output its
// file. Close only hides the dialog, so both pages stay as the user left
// them.

#include "filedocs/ui/LayoutReportCommand.h"
#include "options/PagesmithApi.h"
#include "options/ReportRunTypes.h"
#include "options/ReportSettings.h"
#include "options/OptionSettings.h"
#include "platform/win/Executor.h"
#include "platform/win/ExecutorJob.h"

#include <QDialog>

#include <atomic>
#include <functional>
#include <memory>

struct _APP_SETTINGS;
class CReportExportSettingsDlg;
class CReportExportTargetFrameDlg;
class CThumbnailDoc;
class ReportExportRun;
class ReportLayoutSource;
struct ReportRunInput;
class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTimer;

class CReportExportDlg : public QDialog, public LayoutReportDialog {
    Q_OBJECT
public:
    // The runs go to `executor`.
    CReportExportDlg(CThumbnailDoc& layout, _APP_SETTINGS& store, const ReportTestTexts& test,
                     QWidget* parent = nullptr, win::Executor& executor = win::Executor::Shared());
    ~CReportExportDlg() override;

    // Asks for the output of the format; false when the user cancelled.
    // Tests put their own in place of the file dialog.
    using PathChooser = std::function<bool(int32_t format, const std::string& startFolder, std::string& path)>;
    void SetPathChooser(PathChooser chooser) { chooser_ = std::move(chooser); }
    // Called with each finished run's result (tests wait for it).
    void SetFinishedHook(std::function<void(const ReportRunResult&)> hook) { finished_ = std::move(hook); }

    CReportExportTargetFrameDlg* FramePage() const { return framePage_; }
    QTabWidget* Tabs() const { return tabs_; }
    QPushButton* CreateButton() const { return create_; }
    QPushButton* CancelButton() const { return cancel_; }
    // From Create until the run's result is taken.
    bool IsRunning() const { return run_ != nullptr; }
    // The layout window closes: a run ends after its current page and lets
    // go of the layout.
    bool StopRunningExport() override;

    void OnCreate();
    void ShowProgress(int done, int total);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;
    bool event(QEvent* event) override;

private:
    bool ChooseOutputPath(int32_t format, std::string& path);
    void Poll();
    void Finish();

    CThumbnailDoc& layout_;
    _APP_SETTINGS& store_;
    win::Executor& executor_;
    ReportTestTexts test_;
    PagesmithApi api_;
    PathChooser chooser_;
    std::function<void(const ReportRunResult&)> finished_;
    QTabWidget* tabs_ = nullptr;
    CReportExportTargetFrameDlg* framePage_ = nullptr;
    CReportExportSettingsDlg* settingsPage_ = nullptr;
    QPushButton* create_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* close_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* status_ = nullptr;
    QTimer* poll_ = nullptr;

    // The run in progress.
    std::unique_ptr<ReportLayoutSource> source_;
    std::unique_ptr<ReportExportRun> run_;
    std::unique_ptr<ReportRunInput> input_;
    ReportRunResult result_;
    std::atomic<bool> done_{false};
    win::ExecutorJob worker_;
};
