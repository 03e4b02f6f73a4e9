#pragma once

// The camera information bar (dialog bar 1403): the layout buttons "1", "2"
// and "4", "Close All Tests", "Snapshot" and "Export Video", the test
// information of the open test and the text about its cameras. The buttons
// run their command ids through the owner's hook; the edits are read-only
// and their ids are their object names ("1770").

#include "app/TestInformation.h"

#include <QWidget>

#include <cstdint>
#include <functional>

class QLineEdit;
class QPlainTextEdit;

class CCamInfoDlg : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTestName = 1770, kDate = 1766, kTestNo = 1765, kTestType = 1767, kProject = 1768,
                         kComment = 1769, kCameraText = 2596;

    explicit CCamInfoDlg(std::function<void(uint32_t id)> command, QWidget* parent = nullptr);

    QLineEdit* Edit(int id) const;
    QPlainTextEdit* CameraText() const { return cameras_; }
    // The test's texts and its named cameras, with their rates and ranges.
    void ShowTestInformation(const TestInformation& info);
    void Clear();

private:
    std::function<void(uint32_t id)> command_;
    QPlainTextEdit* cameras_ = nullptr;
};
