#pragma once

// Where a conversion parameter file (".fcv") is saved, with one option:
// "save to conversion range", whether the file holds the conversion range.
// The option's state is kept when the dialog ends, so the caller reads it
// after DoModal.

#include "controls/ui/FileDlg2.h"

class QCheckBox;

namespace conversion {

class CTvrsParamSave : public CFileDlg2 {
    Q_OBJECT
public:
    static constexpr int kRangeBoxId = 1211;

    CTvrsParamSave(int checkState, const std::string& initialFileName, QWidget* parent = nullptr);

    // IDOK or IDCANCEL; the check state is stored either way.
    int DoModal() override;
    int CheckState() const { return checkState_; }
    QCheckBox* RangeBox() const { return rangeBox_; }

private:
    QCheckBox* rangeBox_ = nullptr;
    int checkState_ = 0;
};

} // namespace conversion
