#pragma once

// "Format Conversion": the owner's job list reviewed and adjusted before a
// continuous conversion. Each job row, or the "Collective" row for every
// checked job at once, gets its conversion range (with a warning where the
// range does not fit a recording's blocks), its output folder, its file
// name and its check; the total output size follows the checked jobs and
// the compression ratio.
//
// "Conversion start" checks the jobs and then converts the checked ones one
// after the other through the executor the owner gives (without one the
// button stays disabled), following its notifications with the bars and
// each job's status; "Cancel" ends the run after the job in hand or at
// once. "Registration" writes the checked jobs as batch job files into the
// batch folder (hidden without one).

#include "controls/ListNotice.h"
#include "conversion/BatchConv.h"
#include "conversion/FormatConvRows.h"
#include "conversion/FormatConvRun.h"
#include "conversion/JobList.h"
#include "conversion/StartChecks.h"
#include "platform/ui/DialogBase.h"
#include "platform/ui/ModelessDialog.h"
#include "platform/win/Types.h"

#include <QPointer>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <string>

class CCustomMsgDlg;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace conversion {

class CFCRangeDlg;
class CFormatConvExecutor;
class CFormatConvList;
class CFormatConvStopDlg;
class MBRngWarn;

struct FormatConvOptions {
    FcTimeStyle style;
    win::COLORREF listBackground = 0xFFFFFF;
    win::COLORREF collectiveRow = 0xFFFFFF;
    int compRatio = 1;          // 1..100
    std::string defaultFolder;  // for the collective row without a folder
    std::string iniPath;        // the list's column widths
    bool settingsMode = false;  // only edits the jobs
    StartCheckSettings checks;  // its settingsMode follows the one above
    int64_t dloadMargin = 100;  // MiB, SARN "DLOADMARGIN"
    int64_t fsMargin = 100;     // MiB, SARN "FILESYSTEM_MRGN"
    std::string batchFolder;    // where "Registration" writes; empty: none
    // The program's CONVERSION "COMP_RATIO", which a run stores.
    std::function<int()> readRatioSetting;
    std::function<void(int)> writeRatioSetting;
    // Recorded-data documents open in the program.
    std::function<int32_t()> openRecordings;
};

class CFormatConvDlg : public ui::DialogBase {
    Q_OBJECT

public:
    static constexpr uint32_t kTotalSize = 2228;
    static constexpr uint32_t kRatio = 1057;
    static constexpr uint32_t kRegistration = 1384;
    static constexpr uint32_t kCancelNow = 1382;
    static constexpr uint32_t kCancelRun = 1383;

    CFormatConvDlg(std::shared_ptr<ContFCParams> jobs, const FormatConvOptions& options, QWidget* parent = nullptr);
    ~CFormatConvDlg() override;

    // Shows the dialog modeless, kept by `keeper` until it closes; the
    // keeper's open dialog when it has one.
    CFormatConvDlg* CreateModeless(ui::ModelessDialog<CFormatConvDlg>& keeper)
    {
        return keeper.Show([this] { return this; });
    }

    ContFCParams& Jobs() { return *jobs_; }
    CFormatConvList& List() { return *list_; }
    // Indices of the checked jobs, in list order.
    std::vector<size_t> CheckedJobs() const;
    int Ratio() const;

    // The executor the runs go through; the dialog does not own it.
    void SetExecutor(CFormatConvExecutor* executor);
    // The start checks, then the run (in settings mode: closes with OK).
    // False when a check stopped it.
    bool StartConversion();
    void OnRegistration();
    // The job's batch job filled from its open recording, with its ".fcv"
    // written beside the source; false, with that file, when the ".fcv"
    // could not be written.
    static bool FillBatchJob(const FCParam& job, CBatchConvData& batchJob, std::string& failedFile);
    // A converted recording was not opened for the limit of open files: 1
    // has the next notice check tell the user.
    void SetOpenLimitPending(int pending) { openLimitPending_ = pending; }
    void ShowPendingOpenLimitNotice();
    const FormatConvRun& Run() const { return *run_; }
    // "Cancel" during a run, and the hidden "Cancel now".
    void OnCancelConversion();
    void OnCancelNow();
    // The run's notifications, as the executor delivers them.
    void OnConvNotify(int code, qint64 value, qint64 frames);
    void OnNextJobRequest(int what);

    // How the dialog asks the user; tests answer without showing anything.
    std::function<int(CFCRangeDlg&)> runRangeDialog;
    std::function<int(MBRngWarn&)> runRangeWarning;
    std::function<bool(const std::string& start, std::string& chosen)> browseFolder;
    std::function<int(CFormatConvStopDlg&)> runStopDialog;
    // The output type chosen from those offered (codes, in table order), or
    // -1 when the user chose none.
    std::function<int32_t(const std::vector<int32_t>& offered, int32_t current)> chooseType;

    // The handlers of the list's notices, callable as the list would.
    void OnRangeRequest(int row, int column);
    void OnSaveTypeRequest(int row);
    void OnSaveFolderRequest(int row);
    void OnCheckChanged(int row, int state);
    std::string OnToolTipText(int row, int column) const;
    void OnEndLabelEdit(controls::ListNotice& notice);

    void UpdateTotalSize();
    // The output-size check of the checked jobs at the dialog's ratio (true
    // when they all fit, what does not in the lists), and the bytes the
    // total-size text shows. A dialog over other sources reads its sizes
    // its own way.
    virtual bool CheckOutputSizes(SizeCheckLists& lists);
    virtual int64_t EstimateTotalBytes(int32_t ratio);
    const FormatConvOptions& Options() const { return options_; }
    void UpdateRatioEnable();
    void EnableControls(bool idle);

protected:
    void reject() override; // not while a run goes on
    void closeEvent(QCloseEvent* event) override;

private:
    class RunPort;
    void OnNotice(controls::ListNotice& notice);
    void ShowOpenLimitNotice();
    void ApplyBars(const FcRunBars& bars);
    void SetRowCheck(int row, bool on);
    void SetAllChecks(bool on);
    void UpdateRowRange(size_t index);
    void RefreshAllRanges();
    void UpdateRowTypeAndName(size_t index);
    void UpdateRowFolderAndName(size_t index);
    void RefreshAllFolders();
    std::string GetRangeTipText(uint32_t settingsTipId, int32_t state) const;
    void CellColours(int row, int column, win::COLORREF& bk, win::COLORREF& text) const;
    // Seconds of a value typed in the current unit; markers stay.
    double ToSeconds(const FCParam& job, double value) const;

    std::shared_ptr<ContFCParams> jobs_;
    FormatConvOptions options_;
    CFormatConvList* list_ = nullptr;
    QSpinBox* ratio_ = nullptr;
    QLabel* totalSize_ = nullptr;
    QPushButton* start_ = nullptr;
    QPushButton* registration_ = nullptr;
    QPushButton* cancelNow_ = nullptr;
    QPushButton* cancelRun_ = nullptr;
    QPushButton* close_ = nullptr;
    QProgressBar* allProgress_ = nullptr;
    QProgressBar* jobProgress_ = nullptr;
    QLabel* jobName_ = nullptr;
    QLabel* remaining_ = nullptr;
    CFormatConvExecutor* executor_ = nullptr;
    std::unique_ptr<RunPort> runPort_;
    std::unique_ptr<FormatConvRun> run_;
    CCustomMsgDlg* openLimitNotice_ = nullptr;
    QPointer<CFormatConvStopDlg> stopDialog_; // while the user is asked how to stop
    int openLimitPending_ = 0;
    int savedRatio_ = 1;
    bool idle_ = true;
};

} // namespace conversion
