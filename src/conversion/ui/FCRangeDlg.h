#pragma once

// "Conversion Range": the conversion start and end of one job or of all
// checked jobs, typed in seconds or frame numbers; "---" stands for the
// recording's own start or end. OK stays open on a refused entry.

#include "conversion/FormatConvRows.h"
#include "platform/ui/DialogBase.h"

class QLabel;
class QLineEdit;

namespace conversion {

class CFCRangeDlg : public ui::DialogBase {
    Q_OBJECT

public:
    static constexpr uint32_t kStartEdit = 1385;
    static constexpr uint32_t kEndEdit = 1386;
    static constexpr uint32_t kRangeText = 1387;

    CFCRangeDlg(double start, double end, double recStart, double recEnd, bool showValues, const FcTimeStyle& style,
                QWidget* parent = nullptr);

    // 3 or 7 put the caret into the start, 4 or 8 into the end.
    void SetFocusColumn(int column) { focusColumn_ = column; }
    double GetStart() const { return start_; }
    double GetEnd() const { return end_; }

public slots:
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    FcTimeStyle style_;
    double start_;
    double end_;
    double recStart_;
    double recEnd_;
    int focusColumn_ = 0;
    QLineEdit* startEdit_ = nullptr;
    QLineEdit* endEdit_ = nullptr;
};

} // namespace conversion
