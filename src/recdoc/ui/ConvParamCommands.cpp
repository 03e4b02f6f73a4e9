#include "recdoc/ui/ConvParamCommands.h"

#include "controls/ui/FileDlg2.h"
#include "conversion/ui/TvrsParamSave.h"
#include "foundation/PathHelpers.h"
#include "platform/app/MessageBox.h"
#include "platform/win/Format.h"
#include "platform/win/StringTable.h"
#include "recdoc/TvrsDoc.h"
#include "strings/StringIds.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>

namespace {

constexpr char kFcvFilter[] = "Conversion Parameter File (*.fcv)|*.fcv||";

// The chosen file to open, from the application's ".fcv" folder; empty
// when cancelled.
std::string AskOpenPath(QWidget* parent)
{
    CFileDlg2 dialog(true, "fcv", "*.fcv", OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_FILEMUSTEXIST, kFcvFilter,
                     parent);
    dialog.SetInitialFolder(CTvrsDoc::OpenHost().FcvFolder());
    if (dialog.DoModal() != ui::IDOK)
        return {};
    const std::vector<std::string> paths = dialog.GetPaths();
    return paths.empty() ? std::string() : paths.front();
}

// The wait cursor while the converter works.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

bool SaveConvParamWithDialog(CTvrsDoc& doc, QWidget* parent)
{
    TvrsOpenHost& app = CTvrsDoc::OpenHost();
    conversion::CTvrsParamSave dialog(app.SaveRangeSetting(), doc.GetDisplayName(), parent);
    dialog.SetInitialFolder(app.FcvFolder());
    if (dialog.DoModal() != ui::IDOK)
        return false;
    const std::vector<std::string> paths = dialog.GetPaths();
    if (paths.empty())
        return false;
    const std::string& path = paths.front();
    app.SetFcvFolder(GetPathFolder(path));
    app.SetSaveRangeSetting(dialog.RangeBox()->isChecked() ? 1 : 0);
    bool saved = false;
    {
        WaitCursor wait;
        saved = doc.SaveConvParamFile(path, 0, static_cast<int16_t>(app.ApplyAvi2Setting() != 0 ? 2 : 1));
    }
    if (!saved)
        ui::MessageBox(win::FormatString(win::LoadStringText(IDS_LUT_WRITE_FAILED).c_str(), path.c_str()), ui::MB_OK);
    return saved;
}

bool LoadConvParamWithDialog(CTvrsDoc& doc, QWidget* parent)
{
    const std::string path = AskOpenPath(parent);
    if (path.empty())
        return false;
    bool loaded = false;
    {
        WaitCursor wait;
        loaded = doc.LoadConvParamFile(path);
    }
    if (!loaded) {
        ui::MessageBox(win::LoadStringText(IDS_FILE_OPEN_FAILED) + "\n" + path, ui::MB_OK);
        return false;
    }
    CTvrsDoc::OpenHost().SetFcvFolder(GetPathFolder(path));
    BlockRangeList selected;
    if (doc.GetSelectedFrames(selected) <= 0)
        ui::MessageBox(win::LoadStringText(conversion::IDS_STATUS_BAD_RANGE), ui::MB_OK);
    return true;
}
