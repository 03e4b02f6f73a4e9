#include "conversion/ui/ConvertingDlg.h"

#include "platform/ui/StringText.h"
#include "platform/win/ExecutorJob.h"
#include "platform/win/Format.h"
#include "strings/StringIds.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace conversion {
ConvertingDlg::ConvertingDlg(QWidget* parent, win::Executor& executor)
    : QDialog(parent), executor_(executor), countTextId_(IDS_FRAMES_REMAINING)
{
    setWindowTitle(ui::StringText(IDS_CONVERT));
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint & ~Qt::WindowContextHelpButtonHint);
    message_ = new QLabel(ui::StringText(uitext::PleaseWaitForAWhile), this);
    message_->setAlignment(Qt::AlignCenter);
    updateView_ = new QCheckBox(ui::StringText(uitext::UpdateImageView), this);
    progress_ = new QProgressBar(this);
    progress_->setTextVisible(false);
    timeText_ = new QLabel(this);
    countText_ = new QLabel(this);
    interruption_ = new QPushButton(ui::StringText(uitext::Interruption), this);
    const std::pair<QWidget*, int> ids[] = {{message_, kMessageId},   {updateView_, kUpdateViewId},
                                            {progress_, kProgressId}, {timeText_, kTimeTextId},
                                            {countText_, kCountTextId}, {interruption_, kInterruptionId}};
    for (const auto& [widget, id] : ids)
        widget->setObjectName(QStringLiteral("control%1").arg(id));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(message_);
    layout->addWidget(updateView_);
    layout->addWidget(progress_);
    auto* texts = new QHBoxLayout;
    texts->addWidget(timeText_);
    texts->addStretch();
    texts->addWidget(countText_);
    layout->addLayout(texts);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(interruption_);
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(interruption_, &QPushButton::clicked, this, &ConvertingDlg::Interrupt);
    connect(this, &ConvertingDlg::workPosted, this, &ConvertingDlg::RunPosted, Qt::QueuedConnection);
    CreateProgress(1);
}

ConvertingDlg::~ConvertingDlg() = default;

ConversionCallbacks ConvertingDlg::Callbacks()
{
    ConversionCallbacks callbacks;
    callbacks.started = [this](int64_t total) { Post([this, total] { CreateProgress(total); }); };
    callbacks.stepped = [this](int64_t remaining) { Post([this, remaining] { StepProgress(remaining); }); };
    callbacks.timeText = [this](const std::string& text) {
        Post([this, text = QString::fromStdString(text)] { SetTimeText(text); });
    };
    callbacks.message = [this](const std::string& text) {
        Post([this, text = QString::fromStdString(text)] { messages_.push_back(text); });
    };
    callbacks.status = [this](const std::string& text, win::UINT id) {
        Post([this, text = QString::fromStdString(text), id] { statusNotes_.emplace_back(text, id); });
    };
    return callbacks;
}

void ConvertingDlg::Post(std::function<void()> work)
{
    {
        std::lock_guard lock(postedLock_);
        posted_.push_back(std::move(work));
    }
    emit workPosted();
}

void ConvertingDlg::RunPosted()
{
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(postedLock_);
        work.swap(posted_);
    }
    for (const std::function<void()>& w : work)
        w();
}

ConversionOutcome ConvertingDlg::Execute(ConversionRun& run, bool visible)
{
    return Execute([&run] { return run.Write(); }, [&run] { run.Cancel(); }, visible);
}

ConversionOutcome ConvertingDlg::ExecuteWhole(const std::function<ConversionOutcome()>& write, int64_t frames)
{
    CreateProgress(frames);
    progress_->setRange(0, 0);
    interruption_->setEnabled(false);
    const ConversionOutcome outcome = Execute(write, {}, true);
    interruption_->setEnabled(true);
    return outcome;
}

ConversionOutcome ConvertingDlg::Execute(const std::function<ConversionOutcome()>& write,
                                         std::function<void()> cancel, bool visible)
{
    cancel_ = std::move(cancel);
    interrupted_ = false;
    if (visible) {
        setWindowModality(Qt::ApplicationModal);
        show();
        raise();
    }
    ConversionOutcome outcome;
    QEventLoop loop;
    win::ExecutorJob worker;
    const std::error_code error = worker.Start(
        [&] {
            outcome = write();
            Post([&loop] { loop.quit(); });
        },
        executor_);
    if (error) {
        // Nothing ran: the run fails, telling why as it tells what stopped
        // a frame.
        messages_.push_back(QString::fromStdString(error.message()));
    } else {
        loop.exec();
    }
    worker.Wait();
    EndRun();
    return outcome;
}

void ConvertingDlg::EndRun()
{
    // Updates the run posted before it ended arrive before the window hides.
    QCoreApplication::sendPostedEvents(this);
    cancel_ = nullptr;
    hide();
    if (waitCursor_)
        QApplication::restoreOverrideCursor();
    waitCursor_ = false;
}

void ConvertingDlg::SetTexts(const QString& caption, const QString& message, unsigned countTextId)
{
    setWindowTitle(caption);
    message_->setText(message);
    countTextId_ = countTextId;
    countText_->setText(CountTextOf(total_));
}

QString ConvertingDlg::CountTextOf(qint64 count) const
{
    return QString::fromStdString(win::FormatString(win::LoadStringText(countTextId_).c_str(),
                                                    static_cast<long>(count)));
}

QString ConvertingDlg::MessageText() const
{
    return message_->text();
}

QString ConvertingDlg::CountText() const
{
    return countText_->text();
}

QString ConvertingDlg::TimeText() const
{
    return timeText_->text();
}

int ConvertingDlg::Progress() const
{
    return progress_->value();
}

void ConvertingDlg::CreateProgress(qint64 total)
{
    total_ = total;
    progress_->setRange(0, static_cast<int>(std::min<qint64>(total, INT32_MAX)));
    progress_->setValue(0);
    countText_->setText(CountTextOf(total));
}

void ConvertingDlg::StepProgress(qint64 remaining)
{
    countText_->setText(CountTextOf(remaining));
    progress_->setValue(std::min(progress_->maximum(), progress_->value() + 1));
    emit stepped(remaining);
}

void ConvertingDlg::SetTimeText(const QString& text)
{
    timeText_->setText(text);
}

void ConvertingDlg::Interrupt()
{
    if (!cancel_ || interrupted_)
        return;
    interrupted_ = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    waitCursor_ = true;
    cancel_();
}

void ConvertingDlg::reject()
{
    Interrupt();
}

void ConvertingDlg::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

} // namespace conversion
