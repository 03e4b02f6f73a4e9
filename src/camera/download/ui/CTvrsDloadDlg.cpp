#include "camera/download/ui/CTvrsDloadDlg.h"

#include "camera/download/SceneParam.h"
#include "conversion/OutputLimitChecks.h"
#include "platform/ui/StringText.h"
#include "strings/StringIds.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>

#include <algorithm>

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

CTvrsDloadDlg::Clock SystemClock()
{
    return [] {
        static QElapsedTimer timer = [] {
            QElapsedTimer t;
            t.start();
            return t;
        }();
        return static_cast<uint32_t>(timer.elapsed());
    };
}

} // namespace

CTvrsDloadDlg::CTvrsDloadDlg(const SceneParam* scene, QWidget* parent, Clock clock)
    : CTvrsDloadDlg(scene, parent, std::move(clock), false)
{
}

CTvrsDloadDlg::CTvrsDloadDlg(const SceneParam* scene, QWidget* parent, Clock clock, bool frames)
    : ui::DialogBase(parent), progress_(frames), scene_(scene), clock_(clock ? std::move(clock) : SystemClock())
{
    setObjectName(QStringLiteral("CTvrsDloadDlg"));
    setWindowTitle(ui::StringText(uitext::Saving));
    setModal(false);
    // No close box: the owner ends the window.
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    Build();
}

CTvrsDloadDlg::~CTvrsDloadDlg()
{
    if (waitCursor_)
        QApplication::restoreOverrideCursor();
}

void CTvrsDloadDlg::Build()
{
    auto* grid = new QGridLayout(this); // owned by the dialog
    auto add = [this](QWidget* widget, uint32_t id) {
        SetControlId(id, widget);
        return widget;
    };
    auto* caption = new QLabel(ui::StringText(uitext::TheImageDataIsBeingDownloaded), this);
    bar_ = new QProgressBar(this);
    percent_ = new QLabel(this);
    percent_->setAlignment(Qt::AlignCenter);
    done_ = new QLabel(this);
    done_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    total_ = new QLabel(this);
    doneBytes_ = new QLabel(this);
    doneBytes_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    timeLeft_ = new QLabel(this);
    timeLeft_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    identity_ = new QLabel(this);
    identity_->setVisible(false);
    range_ = new QLabel(this);
    range_->setVisible(false);
    overwrite_ = new QLabel(ui::StringText(uitext::OverwriteSave), this);
    cancelButton_ = new QPushButton(ui::StringText(uitext::Cancel), this);
    allCancelButton_ = new QPushButton(ui::StringText(uitext::AllCancel), this);
    grid->addWidget(caption, 0, 0, 1, 4);
    grid->addWidget(add(bar_, kIdProgress), 1, 0, 1, 4);
    grid->addWidget(add(percent_, kIdPercent), 2, 0, 1, 4);
    grid->addWidget(add(done_, kIdDone), 3, 0);
    grid->addWidget(new QLabel(QStringLiteral("/"), this), 3, 1);
    grid->addWidget(add(total_, kIdTotal), 3, 2);
    grid->addWidget(add(doneBytes_, kIdDoneBytes), 3, 3);
    grid->addWidget(add(timeLeft_, kIdTimeLeft), 4, 0, 1, 4);
    grid->addWidget(add(identity_, kIdIdentity), 5, 0, 1, 4);
    grid->addWidget(add(range_, kIdRange), 6, 0, 1, 4);
    grid->addWidget(add(overwrite_, kIdOverwrite), 7, 0, 1, 2);
    grid->addWidget(add(cancelButton_, kIdCancel), 8, 2);
    grid->addWidget(add(allCancelButton_, kIdAllCancel), 8, 3);
    connect(cancelButton_, &QPushButton::clicked, this, &CTvrsDloadDlg::reject);
    connect(allCancelButton_, &QPushButton::clicked, this, &CTvrsDloadDlg::OnAllCancel);
}

bool CTvrsDloadDlg::Create(int32_t lower, int32_t upper, const std::string& title, const std::string& identity)
{
    lower_ = lower;
    upper_ = upper;
    bar_->setRange(lower_, upper_);
    cancel_ = false;
    allCancel_ = false;
    if (!title.empty())
        setWindowTitle(Text(title));
    if (!identity.empty())
        identity_->setText(Text(identity));
    doneBytes_->clear();
    allCancelButton_->setVisible(!hideAllCancel_);
    overwrite_->setVisible(scene_ != nullptr && scene_->m_bOverwrite != 0);
    show();
    return true;
}

void CTvrsDloadDlg::StartProgress(const std::string& totalText)
{
    progress_.Start(totalText, clock_());
    done_->clear();
    Refresh();
}

void CTvrsDloadDlg::UpdateProgress(const std::string& doneText)
{
    progress_.Update(doneText, clock_());
    ShowDone(doneText);
    if (progress_.Total() - progress_.Done() <= 0)
        EnableCancel(false);
    Refresh();
}

void CTvrsDloadDlg::ShowDone(const std::string& doneText)
{
    done_->setText(Text(progress_.AmountText(ReadAmountText(doneText))));
}

void CTvrsDloadDlg::SetPos(int32_t position)
{
    bar_->setValue(std::clamp(position, lower_, upper_));
}

void CTvrsDloadDlg::StepIt()
{
    const int32_t next = bar_->value() + 1;
    bar_->setValue(next > upper_ ? lower_ : next);
}

void CTvrsDloadDlg::ShowDoneBytes(const std::string& /*bytesText*/) {}

void CTvrsDloadDlg::Refresh()
{
    bar_->setValue(std::max(lower_, progress_.Percent(upper_)));
    percent_->setText(Text(progress_.PercentText(upper_)));
    total_->setText(Text(progress_.TotalText()));
    timeLeft_->setText(Text(progress_.TimeLeftText()));
}

void CTvrsDloadDlg::SetRangeText(const std::string& text) { range_->setText(Text(text)); }

void CTvrsDloadDlg::EnableCancel(bool enable) { cancelButton_->setEnabled(enable); }

void CTvrsDloadDlg::reject()
{
    // Esc and Cancel ask once; the window stays until its owner ends it.
    if (cancelPosted_)
        return;
    // The wait lasts until the owner ends the window, with the save.
    if (!waitCursor_) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        waitCursor_ = true;
    }
    allCancelButton_->setEnabled(false);
    cancelButton_->setEnabled(false);
    cancel_ = true;
    cancelPosted_ = true;
    if (postCancel_)
        postCancel_();
}

void CTvrsDloadDlg::OnAllCancel()
{
    cancelButton_->setEnabled(false);
    allCancel_ = true;
    reject();
}

void CTvrsDloadDlg::showEvent(QShowEvent* event)
{
    ui::DialogBase::showEvent(event);
    raise();
    activateWindow();
}

void CTvrsDloadDlg::closeEvent(QCloseEvent* event)
{
    // The system menu's close is off.
    event->ignore();
}

CFcDloadDlg::CFcDloadDlg(const SceneParam* scene, QWidget* parent, Clock clock)
    : CTvrsDloadDlg(scene, parent, std::move(clock), true)
{
    setObjectName(QStringLiteral("CFcDloadDlg"));
}

void CFcDloadDlg::ShowDoneBytes(const std::string& bytesText)
{
    doneBytes_->setText(Text(conversion::ByteSizeToMBText(ReadAmountText(bytesText))));
}
