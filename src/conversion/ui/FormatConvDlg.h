#pragma once

// "Format Conversion": the owner's job list reviewed and adjusted before a
// continuous conversion. Each job row, or the "Collective" row for every
// checked job at once, gets its conversion range (with a warning where the
// range does not fit a recording's blocks), its output folder, its file
// name and its check; the total output size follows the checked jobs and
// the compression ratio.
//
// The dialog does not convert: "Conversion start" and "Registration" call
// the handlers their owner installs (the continuous run, the batch job
// files); without one the button stays disabled or hidden.

#include "controls/ListNotice.h"
#include "conversion/FormatConvRows.h"
#include "conversion/JobList.h"
#include "platform/ui/DialogBase.h"
#include "platform/win/Types.h"

#include <functional>
#include <memory>
#include <string>

class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace conversion {

class CFCRangeDlg;
class CFormatConvList;
class MBRngWarn;

struct FormatConvOptions {
    FcTimeStyle style;
    win::COLORREF listBackground = 0xFFFFFF;
    win::COLORREF collectiveRow = 0xFFFFFF;
    int compRatio = 1;          // 1..100
    std::string defaultFolder;  // for the collective row without a folder
    std::string iniPath;        // the list's column widths
    bool settingsMode = false;  // only edits the jobs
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

    ContFCParams& Jobs() { return *jobs_; }
    CFormatConvList& List() { return *list_; }
    // Indices of the checked jobs, in list order.
    std::vector<size_t> CheckedJobs() const;
    int Ratio() const;

    // Seams for the continuous run and for batch registration.
    using Handler = std::function<void(CFormatConvDlg&)>;
    void SetStartHandler(Handler start);
    void SetRegistrationHandler(Handler registration);

    // How the dialog asks the user; tests answer without showing anything.
    std::function<int(CFCRangeDlg&)> runRangeDialog;
    std::function<int(MBRngWarn&)> runRangeWarning;
    std::function<bool(const std::string& start, std::string& chosen)> browseFolder;

    // The handlers of the list's notices, callable as the list would.
    void OnRangeRequest(int row, int column);
    void OnSaveFolderRequest(int row);
    void OnCheckChanged(int row, int state);
    std::string OnToolTipText(int row, int column) const;
    void OnEndLabelEdit(controls::ListNotice& notice);

    void UpdateTotalSize();
    void UpdateRatioEnable();
    void EnableControls(bool idle);

private:
    void OnNotice(controls::ListNotice& notice);
    void SetRowCheck(int row, bool on);
    void SetAllChecks(bool on);
    void UpdateRowRange(size_t index);
    void RefreshAllRanges();
    void UpdateRowFolderAndName(size_t index);
    void RefreshAllFolders();
    std::string RangeTipText(uint32_t settingsTipId, int32_t state) const;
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
    Handler startHandler_;
    Handler registrationHandler_;
    int savedRatio_ = 1;
    bool idle_ = true;
};

} // namespace conversion
