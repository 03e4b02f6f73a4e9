#include "camera/bar/ui/SegmentScanStepDlg.h"

#include "platform/ui/StringText.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QString RemainingSegmentsText(int64_t count)
{
    return QString::fromStdString(win::FormatString(
        win::LoadStringText(conversion::IDS_SEGMENTS_REMAINING).c_str(), static_cast<long>(count)));
}

} // namespace

SegmentScanStepDlg::SegmentScanStepDlg(conversion::SegmentSwitcher& switcher, const std::string& cameraTitle,
                                       QWidget* parent)
    : QDialog(parent), switcher_(switcher)
{
    setWindowTitle(ui::StringText(conversion::IDS_SEGMENT_SCAN) + QStringLiteral(" - [") +
                   QString::fromStdString(cameraTitle) + QStringLiteral("]"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    message_ = new QLabel(ui::StringText(conversion::IDS_SEGMENT_SCAN_MESSAGE), this);
    countText_ = new QLabel(this);
    timeText_ = new QLabel(this);
    cancel_ = new QPushButton(ui::StringText(uitext::Cancel), this);
    layout->addWidget(message_);
    layout->addWidget(countText_);
    layout->addWidget(timeText_);
    layout->addWidget(cancel_, 0, Qt::AlignRight);
    connect(cancel_, &QPushButton::clicked, this, &SegmentScanStepDlg::reject);
}

int SegmentScanStepDlg::Run()
{
    // The scan starts once the window shows, inside its own modal loop.
    QTimer::singleShot(0, this, &SegmentScanStepDlg::Scan);
    exec();
    return code_;
}

void SegmentScanStepDlg::Scan()
{
    conversion::ConversionCallbacks callbacks;
    callbacks.started = [this](int64_t total) { countText_->setText(RemainingSegmentsText(total)); };
    callbacks.timeText = [this](const std::string& text) { timeText_->setText(QString::fromStdString(text)); };
    callbacks.stepped = [this](int64_t remaining) {
        countText_->setText(RemainingSegmentsText(remaining));
        // The user's Cancel arrives here, between two switches.
        QCoreApplication::processEvents();
    };
    conversion::SegmentScan scan(switcher_, callbacks);
    scan.clockMs = clockMs;
    scan_ = &scan;
    code_ = scan.Run();
    scan_ = nullptr;
    done(code_ == conversion::kScanDone ? QDialog::Accepted : QDialog::Rejected);
}

void SegmentScanStepDlg::reject()
{
    if (scan_ != nullptr)
        scan_->Cancel();
    else
        QDialog::reject();
}

QString SegmentScanStepDlg::MessageText() const
{
    return message_->text();
}

QString SegmentScanStepDlg::CountText() const
{
    return countText_->text();
}

QString SegmentScanStepDlg::TimeText() const
{
    return timeText_->text();
}
