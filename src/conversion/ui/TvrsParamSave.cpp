#include "conversion/ui/TvrsParamSave.h"

#include "controls/FileDialogRules.h"
#include "platform/ui/StringText.h"
#include "strings/StringIds.h"

#include <QCheckBox>

namespace conversion {

CTvrsParamSave::CTvrsParamSave(int checkState, const std::string& initialFileName, QWidget* parent)
    : CFileDlg2(false, "fcv", initialFileName, OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_NOCHANGEDIR,
                "Conversion Parameter File (*.fcv)|*.fcv||", parent),
      checkState_(checkState != 0 ? 1 : 0)
{
    rangeBox_ = AddCheckBox(ui::StringText(uitext::SaveToConversionRange), checkState_ != 0);
    rangeBox_->setObjectName(QString::number(kRangeBoxId));
}

int CTvrsParamSave::DoModal()
{
    const int result = CFileDlg2::DoModal();
    checkState_ = rangeBox_->isChecked() ? 1 : 0;
    return result;
}

} // namespace conversion
