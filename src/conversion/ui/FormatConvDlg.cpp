#include "conversion/ui/FormatConvDlg.h"

#include "common/Truncate.h"
#include "controls/TimeTexts.h"
#include "controls/ui/CustomMsgDlg.h"
#include "controls/ui/FolderDialogs.h"
#include "controls/ui/ListColours.h"
#include "conversion/BatchMakers.h"
#include "conversion/ui/TvrsJobSource.h"
#include "conversion/FileSizeChk.h"
#include "conversion/FormatConvTexts.h"
#include "conversion/JobFrames.h"
#include "conversion/JobSizeCheck.h"
#include "conversion/OutputTypes.h"
#include "conversion/RangeChecks.h"
#include "conversion/ui/FCRangeDlg.h"
#include "conversion/ui/FormatConvExecutorWindow.h"
#include "conversion/ui/FormatConvList.h"
#include "conversion/ui/FormatConvStopDlg.h"
#include "conversion/ui/MBRngWarn.h"
#include "foundation/PathHelpers.h"
#include "platform/app/MessageBox.h"
#include "platform/ui/StringText.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "recdoc/TvrsDoc.h"
#include "strings/StringIds.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace conversion {
namespace {

constexpr uint32_t kNewFolderText = 601;
constexpr uint32_t kFolderTitle = 602;

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

class CFormatConvDlg::RunPort : public FormatConvRunPort {
public:
    explicit RunPort(CFormatConvDlg& dialog) : dialog_(dialog) {}

    void PostRequest(int32_t code, int64_t index) override
    {
        QPointer<CFormatConvExecutor> executor = dialog_.executor_;
        if (executor)
            QMetaObject::invokeMethod(
                executor, [executor, code, index] {
                    if (executor)
                        executor->Request(code, index);
                },
                Qt::QueuedConnection);
    }
    void SendRequest(int32_t code) override
    {
        if (dialog_.executor_)
            dialog_.executor_->Request(code, 0);
    }
    void JobChanged(size_t index, bool select) override
    {
        const FCParam& job = dialog_.jobs_->jobs.at(index);
        const int row = static_cast<int>(index) + 1;
        CFormatConvList& list = *dialog_.list_;
        list.SetStatusText(row, job.GetStatusText());
        list.SetCheck(row, job.enabled != 0);
        if (select) {
            list.SetSelectedCell(row, 0);
            list.SetFocusRow(row);
        }
        list.RedrawRow(row);
    }
    void BarsChanged(const FcRunBars& bars) override { dialog_.ApplyBars(bars); }
    void RunEnded() override
    {
        // A run that ended while the user was asked how to stop it needs
        // no answer any more.
        if (dialog_.stopDialog_)
            dialog_.stopDialog_->done(ui::IDCANCEL);
        dialog_.EnableControls(true);
        dialog_.UpdateRatioEnable();
        dialog_.UpdateTotalSize();
    }
    void ShowMessage(uint32_t stringId) override { ui::MessageBox(stringId, ui::MB_OK); }
    void ShowPendingOpenLimitNotice() override { dialog_.ShowPendingOpenLimitNotice(); }
    // Every notification is an event of its own, so the user's clicks are
    // handled between any two of them already.
    void Pump() override {}

private:
    CFormatConvDlg& dialog_;
};

CFormatConvDlg::CFormatConvDlg(std::shared_ptr<ContFCParams> jobs, const FormatConvOptions& options,
                               QWidget* parent)
    : ui::DialogBase(parent), jobs_(std::move(jobs)), options_(options)
{
    setWindowTitle(ui::StringText(uitext::FormatConversion));
    setObjectName(QStringLiteral("formatConversionDialog"));
    runRangeDialog = [](CFCRangeDlg& dialog) { return dialog.exec(); };
    runRangeWarning = [](MBRngWarn& dialog) { return dialog.exec(); };
    chooseType = [this](const std::vector<int32_t>& offered, int32_t current) {
        QMenu menu(this);
        for (const OutputTypeRow& row : OutputTypeTable()) {
            if (std::find(offered.begin(), offered.end(), row.code) == offered.end())
                continue;
            QAction* action = menu.addAction(QString::fromUtf8(row.filterText));
            action->setData(row.code);
            action->setCheckable(true);
            action->setChecked(row.code == current);
            if (row.code == current)
                menu.setActiveAction(action);
        }
        const QRect cell = list_->GetCellRect(std::max(list_->GetFocusRow(), 0), kColType);
        QAction* chosen = menu.exec(list_->viewport()->mapToGlobal(cell.bottomLeft()));
        return chosen ? chosen->data().toInt() : -1;
    };
    browseFolder = [this](const std::string& start, std::string& chosen) {
        CSHBFolder::SetNewFolderCaption(win::LoadStringText(kNewFolderText).c_str());
        CSHBFolder folder(BrowseStartFolder(start));
        return folder.Browse(win::LoadStringText(kFolderTitle), chosen, this);
    };

    auto* layout = new QVBoxLayout(this);
    list_ = new CFormatConvList(this, options_.style, options_.iniPath);
    SetControlId(CFormatConvList::kListId, list_);
    layout->addWidget(list_, 1);

    auto* progress = new QGridLayout;
    allProgress_ = new QProgressBar(this);
    jobProgress_ = new QProgressBar(this);
    jobName_ = new QLabel(this);
    remaining_ = new QLabel(this);
    jobName_->setObjectName(QStringLiteral("jobName"));
    remaining_->setObjectName(QStringLiteral("remainingTime"));
    allProgress_->setObjectName(QStringLiteral("allProgress"));
    jobProgress_->setObjectName(QStringLiteral("jobProgress"));
    SetControlId(1378, allProgress_);
    SetControlId(1109, jobProgress_);
    SetControlId(1379, jobName_);
    SetControlId(1381, remaining_);
    progress->addWidget(new QLabel(ui::StringText(uitext::ConversionTime), this), 0, 0);
    progress->addWidget(new QLabel(ui::StringText(uitext::All), this), 0, 1);
    progress->addWidget(allProgress_, 0, 2);
    progress->addWidget(new QLabel(ui::StringText(uitext::ConversionTime), this), 1, 0);
    progress->addWidget(jobName_, 1, 1);
    progress->addWidget(jobProgress_, 1, 2);
    progress->addWidget(remaining_, 1, 3);
    layout->addLayout(progress);

    auto* size = new QHBoxLayout;
    totalSize_ = new QLabel(QStringLiteral("0.0"), this);
    totalSize_->setObjectName(QStringLiteral("totalSize"));
    totalSize_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    totalSize_->setMinimumWidth(80);
    SetControlId(kTotalSize, totalSize_);
    ratio_ = new QSpinBox(this);
    ratio_->setObjectName(QStringLiteral("compRatio"));
    ratio_->setRange(1, 100);
    SetControlId(kRatio, ratio_);
    auto* ratioLabel = new QLabel(ui::StringText(uitext::CompRatio), this);
    ratioLabel->setBuddy(ratio_);
    size->addWidget(new QLabel(ui::StringText(uitext::TotalSize), this));
    size->addWidget(totalSize_);
    size->addWidget(new QLabel(tr("[MB]"), this));
    size->addStretch(1);
    size->addWidget(ratioLabel);
    size->addWidget(ratio_);
    layout->addLayout(size);

    auto* buttons = new QHBoxLayout;
    start_ = new QPushButton(options_.settingsMode ? Text(win::LoadStringText(camparam::IDS_FSZ_BUTTON_OK)) : ui::StringText(uitext::ConversionStart), this);
    registration_ = new QPushButton(ui::StringText(uitext::Registration), this);
    cancelNow_ = new QPushButton(ui::StringText(uitext::CancelNow), this);
    cancelRun_ = new QPushButton(ui::StringText(uitext::Cancel), this);
    close_ = new QPushButton(options_.settingsMode ? Text(win::LoadStringText(camparam::IDS_FSZ_BUTTON_CANCEL)) : ui::StringText(uitext::Close), this);
    SetControlId(ui::IDOK, start_);
    SetControlId(kRegistration, registration_);
    SetControlId(kCancelNow, cancelNow_);
    SetControlId(kCancelRun, cancelRun_);
    SetControlId(ui::IDCANCEL, close_);
    start_->setDefault(true);
    start_->setAutoDefault(false);
    cancelNow_->hide();
    registration_->setVisible(!options_.batchFolder.empty() && !options_.settingsMode);
    buttons->addWidget(start_);
    buttons->addWidget(registration_);
    buttons->addStretch(1);
    buttons->addWidget(cancelNow_);
    buttons->addWidget(cancelRun_);
    buttons->addWidget(close_);
    layout->addLayout(buttons);

    runPort_ = std::make_unique<RunPort>(*this);
    run_ = std::make_unique<FormatConvRun>(*jobs_, *runPort_);
    runStopDialog = [](CFormatConvStopDlg& stop) { return stop.exec(); };
    connect(start_, &QPushButton::clicked, this, [this] { StartConversion(); });
    connect(registration_, &QPushButton::clicked, this, &CFormatConvDlg::OnRegistration);
    connect(cancelRun_, &QPushButton::clicked, this, &CFormatConvDlg::OnCancelConversion);
    connect(cancelNow_, &QPushButton::clicked, this, &CFormatConvDlg::OnCancelNow);
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
    connect(list_, &ListCtrl::listNotice, this, &CFormatConvDlg::OnNotice);
    connect(ratio_, &QSpinBox::editingFinished, this, &CFormatConvDlg::UpdateTotalSize);
    connect(ratio_, &QSpinBox::valueChanged, this, [this] {
        if (ratio_->isEnabled())
            UpdateTotalSize();
    });

    list_->FillRows(jobs_->jobs);
    list_->SetOwnerColours([this](int row, int column, win::COLORREF& bk, win::COLORREF& text) {
        CellColours(row, column, bk, text);
    });
    list_->SetRowBkColor(options_.listBackground);
    list_->SetCollectiveRowColour(options_.collectiveRow);
    list_->SetSelectedCell(0, 0);
    list_->SetFocusRow(0);
    EnableControls(true);
    savedRatio_ = std::clamp(options_.compRatio, 1, 100);
    ratio_->setValue(savedRatio_);
    UpdateRatioEnable();
    UpdateTotalSize();
    // Wide enough for the columns as their texts made them, within the screen.
    int columns = 0;
    for (int c = 0; c < list_->GetColumnCount(); ++c)
        columns += list_->GetColumnWidth(c);
    int width = std::max(900, columns + 60);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        width = std::min(width, std::max(900, screen->availableGeometry().width() - 40));
    resize(width, 460);
}

CFormatConvDlg::~CFormatConvDlg()
{
    delete openLimitNotice_;
}

std::vector<size_t> CFormatConvDlg::CheckedJobs() const
{
    std::vector<size_t> checked;
    for (size_t i = 0; i < jobs_->jobs.size(); ++i)
        if (jobs_->jobs[i].enabled != 0)
            checked.push_back(i);
    return checked;
}

int CFormatConvDlg::Ratio() const
{
    return ratio_->value();
}

void CFormatConvDlg::SetExecutor(CFormatConvExecutor* executor)
{
    if (executor_)
        disconnect(executor_, nullptr, this, nullptr);
    executor_ = executor;
    if (executor_) {
        connect(executor_, &CFormatConvExecutor::notify, this, &CFormatConvDlg::OnConvNotify, Qt::QueuedConnection);
        connect(executor_, &CFormatConvExecutor::nextJob, this, &CFormatConvDlg::OnNextJobRequest,
                Qt::QueuedConnection);
        connect(executor_, &CFormatConvExecutor::message, this,
                [](const QString& text) { ui::MessageBox(text.toStdString(), ui::MB_OK | ui::MB_ICONEXCLAMATION); },
                Qt::QueuedConnection);
    }
    EnableControls(idle_);
}

void CFormatConvDlg::EnableControls(bool idle)
{
    idle_ = idle;
    start_->setEnabled(idle && (executor_ || options_.settingsMode));
    registration_->setEnabled(idle && !options_.batchFolder.empty());
    close_->setEnabled(idle);
    cancelNow_->setEnabled(!idle);
    cancelRun_->setEnabled(!idle);
}

void CFormatConvDlg::OnNotice(controls::ListNotice& notice)
{
    switch (notice.message) {
    case kFcListRange:
        OnRangeRequest(notice.row, notice.column);
        break;
    case kFcListSaveType:
        OnSaveTypeRequest(notice.row);
        break;
    case kFcListSaveFolder:
        OnSaveFolderRequest(notice.row);
        break;
    case kFcListCheck:
        OnCheckChanged(notice.row, notice.value);
        break;
    case kFcListTipText:
        notice.text = OnToolTipText(notice.row, notice.column);
        break;
    case controls::kBeginLabelEdit: {
        const bool atCell = notice.value == CFormatConvList::kEditAtCell && notice.row > 0;
        if (atCell || list_->HitEditableCell(notice)) {
            list_->BeginCellEdit(notice);
            notice.result = 0;
        } else {
            notice.result = 1;
        }
        break;
    }
    case controls::kEndLabelEdit:
        OnEndLabelEdit(notice);
        break;
    default:
        break;
    }
}

double CFormatConvDlg::ToSeconds(const FCParam& job, double value) const
{
    if (options_.style.timeDisplay || value == kNoBeginTime || value == kNoEndTime)
        return value;
    return job.FrameToTime(TruncTo<int32_t>(value));
}

void CFormatConvDlg::OnRangeRequest(int row, int column)
{
    const bool t = options_.style.timeDisplay;
    double b = kNoBeginTime, e = kNoEndTime, f = kNoBeginTime, l = kNoEndTime;
    bool show = true;
    if (row > 0) {
        if (static_cast<size_t>(row) > jobs_->jobs.size())
            return;
        const FCParam& job = jobs_->jobs[static_cast<size_t>(row - 1)];
        b = job.beginTime, e = job.endTime, f = job.firstTime, l = job.lastTime;
        if (!t) {
            const auto frame = [](double time, double marker, int32_t n) { return time == marker ? time : n; };
            b = frame(b, kNoBeginTime, job.beginFrame);
            e = frame(e, kNoEndTime, job.endFrame);
            f = frame(f, kNoBeginTime, job.firstFrame);
            l = frame(l, kNoEndTime, job.lastFrame);
        }
    } else {
        show = jobs_->GetCommonRange(b, e);
        jobs_->GetJobsSpan(f, l, t);
    }
    CFCRangeDlg range(b, e, f, l, show, options_.style, this);
    range.SetFocusColumn(column);
    if (runRangeDialog(range) != ui::IDOK)
        return;
    const double start = range.GetStart(), end = range.GetEnd();
    if (row > 0) {
        FCParam& job = jobs_->jobs[static_cast<size_t>(row - 1)];
        SceneRangeSts state;
        if (!job.CheckRange(ToSeconds(job, start), ToSeconds(job, end), state, t)) {
            const std::vector<SceneRangeSts> states{state};
            MBRngWarn warning(states, options_.style, this);
            warning.SetRange(start, end);
            if (runRangeWarning(warning) != ui::IDOK)
                return;
        }
        TimePair fittedBegin{start, end}, fittedEnd{start, end};
        const bool beginStays = job.FitRangeToBlocks(fittedBegin, t, 1);
        const bool endStays = job.FitRangeToBlocks(fittedEnd, t, 2);
        const double begin = ToSeconds(job, fittedBegin.begin), finish = ToSeconds(job, fittedEnd.end);
        job.rangeBegin = begin;
        job.rangeEnd = finish;
        job.SetBeginTime(begin, beginStays ? 0 : 1);
        job.SetEndTime(finish, endStays ? 0 : 1);
        job.rangeSet = 1;
        UpdateRowRange(static_cast<size_t>(row - 1));
    } else {
        std::vector<SceneRangeSts> states;
        bool apply = jobs_->CheckRanges(start, end, states, t);
        if (!apply) {
            MBRngWarn warning(states, options_.style, this);
            warning.SetShowName(true);
            warning.SetRange(start, end);
            apply = runRangeWarning(warning) == ui::IDOK;
        }
        if (apply) {
            jobs_->ApplyRange(start, end, t);
            RefreshAllRanges();
        }
    }
    list_->viewport()->update();
    UpdateTotalSize();
}

void CFormatConvDlg::OnSaveTypeRequest(int row)
{
    if (!idle_ || row < 0 || static_cast<size_t>(row) > jobs_->jobs.size())
        return;
    // A job row offers what its source can write; the collective row what
    // every checked job can.
    std::vector<const FCParam*> concerned;
    if (row > 0)
        concerned.push_back(&jobs_->jobs[static_cast<size_t>(row - 1)]);
    else
        for (const FCParam& job : jobs_->jobs)
            if (job.enabled != 0)
                concerned.push_back(&job);
    if (concerned.empty())
        return;
    std::vector<int32_t> offered;
    for (const OutputTypeRow& type : OutputTypeTable()) {
        if (type.code == kTypeTableEnd)
            break;
        if (std::all_of(concerned.begin(), concerned.end(),
                        [&](const FCParam* job) { return job->CanWrite(type.code); }))
            offered.push_back(type.code);
    }
    int32_t current = -1;
    FCTypeParam common;
    if (row > 0)
        current = concerned[0]->typeParam.type;
    else if (jobs_->GetCommonType(common))
        current = common.type;
    const int32_t chosen = chooseType(offered, current);
    if (std::find(offered.begin(), offered.end(), chosen) == offered.end())
        return;
    if (row > 0) {
        FCParam& job = jobs_->jobs[static_cast<size_t>(row - 1)];
        const std::string before = job.GetFileExt();
        job.typeParam.type = chosen;
        if (job.GetFileExt() != before)
            job.SetDstName(job.MakeDstName());
        UpdateRowTypeAndName(static_cast<size_t>(row - 1));
    } else {
        // The checked jobs keep the codec settings they share.
        FCTypeParam type = concerned[0]->typeParam;
        type.type = chosen;
        jobs_->ApplyType(type);
        list_->SetSaveTypeText(0, type.GetFileExt());
        for (size_t i = 0; i < jobs_->jobs.size(); ++i)
            UpdateRowTypeAndName(i);
    }
    list_->viewport()->update();
    UpdateRatioEnable();
    UpdateTotalSize();
}

void CFormatConvDlg::OnSaveFolderRequest(int row)
{
    std::string start;
    if (row > 0) {
        if (static_cast<size_t>(row) > jobs_->jobs.size())
            return;
        start = jobs_->jobs[static_cast<size_t>(row - 1)].dstFolder;
    } else if (!jobs_->GetCommonFolder(start)) {
        start = options_.defaultFolder;
    }
    std::string chosen;
    if (!browseFolder(start, chosen) || chosen.empty())
        return;
    if (row > 0) {
        FCParam& job = jobs_->jobs[static_cast<size_t>(row - 1)];
        if (chosen != job.dstFolder) {
            job.SetDstFolder(chosen);
            job.SetDstName(job.MakeDstName());
            UpdateRowFolderAndName(static_cast<size_t>(row - 1));
        }
    } else {
        jobs_->ApplyFolder(chosen);
        RefreshAllFolders();
    }
    UpdateTotalSize();
}

void CFormatConvDlg::SetRowCheck(int row, bool on)
{
    list_->SetCheck(row, on);
    if (row > 0 && static_cast<size_t>(row) <= jobs_->jobs.size())
        jobs_->jobs[static_cast<size_t>(row - 1)].enabled = on ? 1 : 0;
    list_->RedrawRow(row);
}

void CFormatConvDlg::SetAllChecks(bool on)
{
    list_->SetCheck(0, on);
    list_->RedrawRow(0);
    for (int row = 1; row < list_->GetItemCount(); ++row)
        SetRowCheck(row, on);
}

void CFormatConvDlg::OnCheckChanged(int row, int state)
{
    if (row < 0 || row >= list_->GetItemCount())
        return;
    if (state == 0 || options_.settingsMode) {
        if (row == 0)
            SetAllChecks(state != 0);
        else
            SetRowCheck(row, state != 0);
    } else {
        // A recording closed since the list was made cannot be converted:
        // its row stays unchecked and the user is told which it is.
        std::string closed;
        const auto check = [&](size_t index) {
            const FCParam& job = jobs_->jobs[index];
            if (job.HasOpenRecording())
                SetRowCheck(static_cast<int>(index) + 1, true);
            else
                closed += "\n\t" + job.srcPath;
        };
        if (row == 0) {
            list_->SetCheck(0, true);
            list_->RedrawRow(0);
            for (size_t i = 0; i < jobs_->jobs.size(); ++i)
                check(i);
        } else {
            check(static_cast<size_t>(row - 1));
        }
        if (!closed.empty())
            ui::MessageBox(win::FormatString(win::LoadStringText(IDS_FILES_CLOSED).c_str(), closed.c_str()),
                           ui::MB_OK);
    }
    UpdateRatioEnable();
    UpdateTotalSize();
}

std::string CFormatConvDlg::GetRangeTipText(uint32_t settingsTipId, int32_t state) const
{
    if (options_.settingsMode)
        return win::LoadStringText(settingsTipId);
    if (state == 1)
        return win::LoadStringText(IDS_TIP_SHORTER);
    if (state == 2)
        return win::LoadStringText(IDS_TIP_NO_OVERLAP);
    return {};
}

namespace {

std::string WithWrittenFrames(const std::string& tip, const FCParam& job)
{
    const std::string written = JobWrittenFramesText(job);
    return tip.empty() ? written : tip + "\n" + written;
}

} // namespace

std::string CFormatConvDlg::OnToolTipText(int row, int column) const
{
    if (row == 0) {
        FCTypeParam type;
        std::string folder;
        if (column == kColType && jobs_->GetCommonType(type))
            return GetOutputTypeText(type);
        if (column == kColFolder && jobs_->GetCommonFolder(folder))
            return folder;
        return {};
    }
    if (row < 0 || static_cast<size_t>(row) > jobs_->jobs.size())
        return {};
    const FCParam& job = jobs_->jobs[static_cast<size_t>(row - 1)];
    switch (column) {
    case kColName: return job.srcName + "  :  " + job.srcPath;
    case kColTop: return controls::FormatTimeTipText(job.firstTime, job.firstFrame, {});
    case kColBottom: return controls::FormatTimeTipText(job.lastTime, job.lastFrame, {});
    // The range cells also tell which frames of which blocks a run writes.
    case kColStart:
        return controls::FormatTimeTipText(job.beginTime, job.beginFrame,
                                           WithWrittenFrames(GetRangeTipText(IDS_TIP_BEGIN_TOP, job.beginState), job));
    case kColEnd:
        return controls::FormatTimeTipText(job.endTime, job.endFrame,
                                           WithWrittenFrames(GetRangeTipText(IDS_TIP_END_BOTTOM, job.endState), job));
    case kColType: return GetOutputTypeText(job.typeParam);
    case kColFileName: return job.dstName;
    case kColFolder: return job.dstFolder;
    case kColStatus: return job.GetStatusText();
    default: return "---";
    }
}

void CFormatConvDlg::OnEndLabelEdit(controls::ListNotice& notice)
{
    notice.result = 0; // the list never takes the text itself
    const int row = notice.row;
    if (notice.text.empty() || notice.column != kColFileName || row <= 0
        || static_cast<size_t>(row) > jobs_->jobs.size())
        return;
    FCParam& job = jobs_->jobs[static_cast<size_t>(row - 1)];
    const NameEntry entry = CheckConvFileNameEntry(notice.text, job.GetFileExt());
    if (!entry.ok) {
        ui::MessageBox(entry.message, ui::MB_OK);
        return;
    }
    std::vector<std::string> names;
    for (int r = 1; r < list_->GetItemCount(); ++r)
        names.push_back(list_->GetItemText(r, kColFileName).toStdString());
    if (!IsFileNameUnique(names, static_cast<size_t>(row - 1), entry.name)) {
        ui::MessageBox(IDS_SAME_BASE_NAME, ui::MB_OK);
        return;
    }
    job.SetDstName(entry.name);
    list_->SetFileNameText(row, entry.name);
}

void CFormatConvDlg::CellColours(int row, int column, win::COLORREF& bk, win::COLORREF& text) const
{
    if (row <= 0 || static_cast<size_t>(row) > jobs_->jobs.size() || !list_->GetCheck(row))
        return;
    const FCParam& job = jobs_->jobs[static_cast<size_t>(row - 1)];
    bk = controls::SystemColours(list_->palette()).window;
    win::COLORREF colour = 0;
    if (RangeStateColour(column == kColStart ? job.beginState : job.endState, colour))
        text = colour;
    else
        text = controls::SystemColours(list_->palette()).windowText;
}

void CFormatConvDlg::UpdateRowRange(size_t index)
{
    const FCParam& job = jobs_->jobs[index];
    const int row = static_cast<int>(index) + 1;
    if (options_.style.timeDisplay)
        list_->SetConvRangeText(row, job.beginTime, job.endTime);
    else
        list_->SetConvRangeText(row, job.beginTime == kNoBeginTime ? kNoBeginTime : job.beginFrame,
                                job.endTime == kNoEndTime ? kNoEndTime : job.endFrame);
}

void CFormatConvDlg::RefreshAllRanges()
{
    double begin = 0, end = 0;
    if (jobs_->GetCommonRange(begin, end))
        list_->SetConvRangeText(0, begin, end);
    for (size_t i = 0; i < jobs_->jobs.size(); ++i)
        UpdateRowRange(i);
}

void CFormatConvDlg::UpdateRowTypeAndName(size_t index)
{
    const FCParam& job = jobs_->jobs[index];
    list_->SetSaveTypeText(static_cast<int>(index) + 1, job.GetFileExt());
    list_->SetFileNameText(static_cast<int>(index) + 1, job.dstName);
}

void CFormatConvDlg::UpdateRowFolderAndName(size_t index)
{
    const FCParam& job = jobs_->jobs[index];
    list_->SetSaveFolderText(static_cast<int>(index) + 1, job.dstFolderName);
    list_->SetFileNameText(static_cast<int>(index) + 1, job.dstName);
}

void CFormatConvDlg::RefreshAllFolders()
{
    std::string name;
    if (jobs_->GetCommonFolderName(name))
        list_->SetSaveFolderText(0, name);
    for (size_t i = 0; i < jobs_->jobs.size(); ++i)
        UpdateRowFolderAndName(i);
}

void CFormatConvDlg::UpdateRatioEnable()
{
    if (!NeedsCompressionRatio(jobs_->jobs)) {
        if (ratio_->isEnabled()) {
            savedRatio_ = ratio_->value();
            ratio_->setEnabled(false);
            ratio_->setValue(1);
        }
    } else if (!ratio_->isEnabled()) {
        ratio_->setValue(savedRatio_);
        ratio_->setEnabled(true);
    }
}

void CFormatConvDlg::UpdateTotalSize()
{
    totalSize_->setText(Text(TotalSizeText(EstimateTotalBytes(ratio_->value()))));
}

int64_t CFormatConvDlg::EstimateTotalBytes(int32_t ratio)
{
    return EstimateCheckedBytes(jobs_->jobs, ratio);
}

bool CFormatConvDlg::CheckOutputSizes(SizeCheckLists& lists)
{
    const CConvFileSizeChk check(options_.dloadMargin, options_.fsMargin);
    return CheckJobOutputSizes(*jobs_, ratio_->value(), check, lists);
}


namespace {

class DialogStartPort : public StartCheckPort {
public:
    explicit DialogStartPort(CFormatConvDlg& dialog) : dialog_(dialog) {}
    int Ask(const std::string& text, uint32_t type) override { return ui::MessageBox(text, type); }
    int32_t OpenRecordingCount() const override
    {
        const FormatConvOptions& options = dialog_.Options();
        return options.openRecordings ? options.openRecordings() : 0;
    }
    bool CheckOutputSizes(SizeCheckLists& lists) override { return dialog_.CheckOutputSizes(lists); }

private:
    CFormatConvDlg& dialog_;
};

} // namespace

bool CFormatConvDlg::StartConversion()
{
    if (!idle_ || (!executor_ && !options_.settingsMode))
        return false;
    StartCheckSettings settings = options_.checks;
    settings.settingsMode = options_.settingsMode;
    DialogStartPort port(*this);
    if (!RunStartChecks(*jobs_, settings, port))
        return false;
    if (options_.settingsMode) {
        done(ui::IDOK);
        return true;
    }
    if (options_.writeRatioSetting) {
        const int stored = options_.readRatioSetting ? options_.readRatioSetting() : 1;
        options_.writeRatioSetting(stored == 0 ? 1 : static_cast<uint16_t>(ratio_->value()));
    }
    EnableControls(false);
    run_->BeginRun();
    return true;
}

void CFormatConvDlg::OnConvNotify(int code, qint64 value, qint64 frames)
{
    run_->OnNotify(code, value, frames);
}

void CFormatConvDlg::OnNextJobRequest(int what)
{
    run_->OnNextJobRequest(what);
}

void CFormatConvDlg::OnCancelConversion()
{
    if (!run_->Converting())
        return;
    CFormatConvStopDlg stop(this);
    stopDialog_ = &stop;
    run_->HoldJob();
    const int answer = runStopDialog(stop);
    stopDialog_ = nullptr;
    if (answer == ui::IDOK && run_->Converting()) {
        if (stop.AbortNow())
            run_->AbortNow();
        else
            run_->AbortAfterFile();
    }
    run_->ReleaseJob();
}

void CFormatConvDlg::OnCancelNow()
{
    run_->AbortNow();
}

void CFormatConvDlg::ApplyBars(const FcRunBars& bars)
{
    allProgress_->setRange(0, std::max(bars.allMax, 1));
    allProgress_->setValue(std::min(bars.allPos, std::max(bars.allMax, 1)));
    jobProgress_->setRange(0, std::max(bars.jobMax, 1));
    jobProgress_->setValue(std::min(bars.jobPos, std::max(bars.jobMax, 1)));
    jobName_->setText(Text(bars.sourceName));
    remaining_->setText(Text(bars.remaining));
}

void CFormatConvDlg::reject()
{
    if (run_ && run_->Converting())
        return;
    ui::DialogBase::reject();
}

void CFormatConvDlg::closeEvent(QCloseEvent* event)
{
    if (run_ && run_->Converting()) {
        event->ignore();
        return;
    }
    ui::DialogBase::closeEvent(event);
}

void CFormatConvDlg::ShowPendingOpenLimitNotice()
{
    if (openLimitPending_ == 1)
        ShowOpenLimitNotice();
}

void CFormatConvDlg::ShowOpenLimitNotice()
{
    // One notice in the dialog's life: later limits find it shown already.
    if (openLimitNotice_)
        return;
    const std::string text = win::FormatString(win::LoadStringText(IDS_OPEN_LIMIT_NOTICE).c_str(),
                                               options_.checks.openLimit);
    openLimitNotice_ = new CCustomMsgDlg(nullptr, "VARIR", text.c_str(), 1, "OK");
    openLimitNotice_->setObjectName(QStringLiteral("openLimitNotice"));
    openLimitNotice_->setModal(false);
    openLimitNotice_->show();
}

void CFormatConvDlg::OnRegistration()
{
    if (!idle_)
        return;
    const RegistrationOutcome outcome = RegisterBatchJobs(*jobs_, options_.batchFolder, &FillBatchJob, CBatchConvList::LocalNow());
    if (outcome.refusal != 0) {
        ui::MessageBox(outcome.refusalText, ui::MB_OK);
        return;
    }
    if (const std::string report = RegistrationReportText(outcome); !report.empty())
        ui::MessageBox(report, ui::MB_OK | (outcome.failedFiles.empty() ? ui::MB_ICONINFORMATION
                                                                         : ui::MB_ICONEXCLAMATION));
}

bool CFormatConvDlg::FillBatchJob(const FCParam& job, CBatchConvData& batchJob, std::string& failedFile)
{
    batchJob.SrcFileName = job.srcPath;
    batchJob.DstFileName = CombinePath(job.dstFolder, job.dstName);
    batchJob.SrcFileType = kBatchRecorded;
    batchJob.DstFileType = BatchFileTypeOfOutput(job.typeParam.type, kBatchUnknown);
    const std::string path = CombinePath(GetPathFolder(job.srcPath), job.dstName.substr(0, job.dstName.find('.')) + ".fcv");
    failedFile = path;
    const std::shared_ptr<CTvrsDoc> recording = GetTvrsDoc(job);
    if (!recording)
        return false;
    // The ".fcv" carries the document's range and settings: the job's are
    // lent to it for the write, the document's own given back afterwards.
    const BlockFrame start = recording->GetStartFrame(), end = recording->GetEndFrame();
    recording->SetStartFrame(BlockFrame(0, job.beginFrame));
    recording->SetEndFrame(BlockFrame(0, job.endFrame));
    const FCTypeParam& type = job.typeParam;
    const TvrsConversionSettings own = recording->GetConversionSettings();
    TvrsConversionSettings settings = own;
    settings.outputTypeText = job.GetFileExt();
    settings.codecName = type.compStr;
    settings.fourcc = type.fourcc;
    settings.quality = type.quality;
    settings.keyFrame = type.keyFrame;
    settings.bitRate = type.bitRate;
    settings.codecState = type.compState;
    settings.aviFpsScale = type.fpsScale;
    settings.aviFpsRate = type.fpsRate;
    settings.softMjpeg = type.softMjpeg;
    settings.avi2 = type.avi2;
    recording->SetConversionSettings(settings);
    const bool written = recording->SaveConvParamFile(path, 1);
    recording->SetConversionSettings(own);
    recording->SetStartFrame(start);
    recording->SetEndFrame(end);
    if (!written)
        return false;
    batchJob.FcvFileName = path;
    failedFile.clear();
    return true;
}

} // namespace conversion
