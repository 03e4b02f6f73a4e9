#pragma once

// "Segment Scan - [camera]": a camera stepped through its memory segments
// on the user-interface thread (its switches go through the bar's
// segment change, which talks to the camera document), with the segments
// still to go and the remaining time shown between two switches. Between
// switches the window's events run, so Cancel, Esc and the close box end
// the scan after the segment in hand.

#include "conversion/SegmentScan.h"

#include <QDialog>

#include <cstdint>
#include <functional>
#include <string>

class QLabel;
class QPushButton;

class SegmentScanStepDlg : public QDialog {
    Q_OBJECT
public:
    SegmentScanStepDlg(conversion::SegmentSwitcher& switcher, const std::string& cameraTitle,
                       QWidget* parent = nullptr);

    // Shows the window modally and scans; the scan's end code
    // (conversion::kScanDone, kScanInterrupted, kScanSwitchFailed).
    int Run();

    QString MessageText() const;
    QString CountText() const;
    QString TimeText() const;
    QPushButton* CancelButton() const { return cancel_; }

    // The scan's clock in milliseconds; the system tick when empty.
    std::function<int64_t()> clockMs;

protected:
    void reject() override; // Esc and the close box cancel as the button does

private:
    void Scan();

    conversion::SegmentSwitcher& switcher_;
    conversion::SegmentScan* scan_ = nullptr; // while Scan runs
    int code_ = conversion::kScanInterrupted;
    QLabel* message_ = nullptr;
    QLabel* countText_ = nullptr;
    QLabel* timeText_ = nullptr;
    QPushButton* cancel_ = nullptr;
};
