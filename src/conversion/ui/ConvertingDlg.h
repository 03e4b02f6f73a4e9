#pragma once

// The progress window of a conversion: a message, the progress bar, the
// frames still to go, the remaining time and the "Interruption" button. The
// conversion itself runs on a thread of the executor; its callbacks reach
// this window as queued calls, so nothing here is touched off the UI thread.
// A run that gets no thread fails before its first frame. While it
// runs the window is application-modal: the recording being converted can be
// neither stepped nor closed, and the window itself closes only through
// Interruption.

#include "conversion/ConversionRun.h"
#include "platform/win/Executor.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <mutex>
#include <vector>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace conversion {

class ConvertingDlg : public QDialog {
    Q_OBJECT
public:
    // Control ids of the window's template.
    static constexpr int kInterruptionId = 2;
    static constexpr int kProgressId = 1109;
    static constexpr int kMessageId = 1025;
    static constexpr int kUpdateViewId = 1934;
    static constexpr int kTimeTextId = 234;
    static constexpr int kCountTextId = 235;

    // The runs go to `executor`.
    explicit ConvertingDlg(QWidget* parent = nullptr, win::Executor& executor = win::Executor::Shared());
    ~ConvertingDlg() override;

    // Callbacks for the run this window is to show; they post to the window.
    ConversionCallbacks Callbacks();
    // Runs the conversion on a worker while the window shows its progress
    // (a batch run keeps it hidden); returns when the run has ended.
    ConversionOutcome Execute(ConversionRun& run, bool visible = true);
    // The same for any run: `write` on the worker, `cancel` from Interruption.
    ConversionOutcome Execute(const std::function<ConversionOutcome()>& write, std::function<void()> cancel,
                              bool visible = true);
    // A run done in one call that cannot be interrupted (the converter
    // server writing a recording): the bar only shows that it works, with
    // the frames in hand as the count, and Interruption is greyed.
    ConversionOutcome ExecuteWhole(const std::function<ConversionOutcome()>& write, int64_t frames);

    // The texts the run asked to show, in order (frame failures and the like,
    // or why it could not start), and the bar notes it made.
    const std::vector<QString>& Messages() const { return messages_; }

    // The window's caption, its message and the text of the count ("%ld"
    // of the steps still to go); before Execute.
    void SetTexts(const QString& caption, const QString& message, unsigned countTextId);

    QString MessageText() const;
    QString CountText() const;
    QString TimeText() const;
    int Progress() const;
    QPushButton* InterruptionButton() const { return interruption_; }

signals:
    void stepped(qint64 remaining);
    // Work was queued for the window (carries nothing: the work waits in
    // the queue, behind a lock the thread sanitizer sees).
    void workPosted();

protected:
    void reject() override; // Esc interrupts, as the button does
    void closeEvent(QCloseEvent* event) override;
    void Interrupt();

    // Queues work from the run's worker to run on the window's thread.
    void Post(std::function<void()> work);

private:
    void RunPosted();
    // The run's step count: the bar's range and the count shown.
    void CreateProgress(qint64 total);
    // One step done; `remaining` counts it still.
    void StepProgress(qint64 remaining);
    void SetTimeText(const QString& text);
    void EndRun();
    QString CountTextOf(qint64 count) const;

    win::Executor& executor_;
    std::mutex postedLock_;
    std::vector<std::function<void()>> posted_;
    QLabel* message_ = nullptr;
    QCheckBox* updateView_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* timeText_ = nullptr;
    QLabel* countText_ = nullptr;
    QPushButton* interruption_ = nullptr;
    std::function<void()> cancel_;
    bool interrupted_ = false;
    qint64 total_ = 1;
    unsigned countTextId_;
    bool waitCursor_ = false;
    std::vector<QString> messages_;
    std::vector<std::pair<QString, unsigned>> statusNotes_;
};

} // namespace conversion
