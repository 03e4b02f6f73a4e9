#include "conversion/ui/TvrsParamSave.h"

#include "platform/app/MessageBox.h"
#include "support/TempDir.h"

#include <QCheckBox>
#include <QTimer>
#include <gtest/gtest.h>

using namespace conversion;

namespace {

// Runs the dialog, ticks or clears the option, and ends it with OK or Cancel.
int RunAndEnd(CTvrsParamSave& dialog, bool tick, bool ok)
{
    QTimer::singleShot(0, &dialog, [&dialog, tick, ok] {
        dialog.RangeBox()->setChecked(tick);
        static_cast<QDialog&>(dialog).done(ok ? QDialog::Accepted : QDialog::Rejected);
    });
    return dialog.DoModal();
}

TEST(TvrsParamSave, TheRangeOptionSurvivesTheDialogAndShowsNextTime)
{
    testing_support::TempDir dir;
    int stored = 0;
    {
        CTvrsParamSave dialog(stored, "run1.fcv");
        dialog.SetInitialFolder(dir.path().string());
        EXPECT_FALSE(dialog.RangeBox()->isChecked());
        EXPECT_EQ(dialog.RangeBox()->text(), "save to conversion range");
        EXPECT_EQ(RunAndEnd(dialog, true, true), ui::IDOK);
        stored = dialog.CheckState();
    }
    EXPECT_EQ(stored, 1);
    CTvrsParamSave again(stored, "run1.fcv");
    again.SetInitialFolder(dir.path().string());
    EXPECT_TRUE(again.RangeBox()->isChecked());
    EXPECT_EQ(RunAndEnd(again, false, false), ui::IDCANCEL);
    EXPECT_EQ(again.CheckState(), 0) << "read after the dialog, whatever ended it";
}

TEST(TvrsParamSave, OffersParameterFilesOnly)
{
    CTvrsParamSave dialog(0, "x.fcv");
    EXPECT_EQ(dialog.defaultSuffix(), "fcv");
    ASSERT_EQ(dialog.nameFilters().size(), 1);
    EXPECT_EQ(dialog.nameFilters().front(), "Conversion Parameter File (*.fcv)");
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
}

} // namespace
