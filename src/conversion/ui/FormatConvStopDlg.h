#pragma once

// "Format conversion interruption": how a running conversion is stopped.
// OK with AbortNow() false stops after the file being written, with true at
// once; Cancel goes on converting.

#include "platform/ui/DialogBase.h"

namespace conversion {

class CFormatConvStopDlg : public ui::DialogBase {
    Q_OBJECT

public:
    static constexpr uint32_t kAbort = 1500;
    static constexpr uint32_t kAbortNow = 1501;

    explicit CFormatConvStopDlg(QWidget* parent = nullptr);
    bool AbortNow() const { return abortNow_; }

private:
    bool abortNow_ = false;
};

} // namespace conversion
