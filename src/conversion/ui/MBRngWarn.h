#pragma once

// "Warning": the blocks that a conversion range does not cover completely,
// scene by scene, with the begin and end the conversion would use coloured
// by their state (orange moved to the block's edge, red not converted). OK
// sets the range as shown; Cancel does not.

#include "conversion/RangeChecks.h"
#include "conversion/FormatConvRows.h"
#include "platform/ui/DialogBase.h"

#include <vector>

class QLabel;

namespace conversion {

class RangeWarnTable;

class MBRngWarn : public ui::DialogBase {
    Q_OBJECT

public:
    MBRngWarn(const std::vector<SceneRangeSts>& ranges, const FcTimeStyle& style, QWidget* parent = nullptr);

    void SetShowName(bool on);
    // The range named in the first line, in the unit of the dialog's style.
    void SetRange(double start, double end);

    // The table's lines as painted: [name,] block, top, bottom, begin, end.
    std::vector<std::vector<QString>> TableLines() const;
    int LineCount() const;

private:
    const std::vector<SceneRangeSts>& ranges_; // the caller's, outliving the dialog
    FcTimeStyle style_;
    bool showName_ = false;
    RangeWarnTable* table_ = nullptr;
    QLabel* firstLine_ = nullptr;
};

} // namespace conversion
