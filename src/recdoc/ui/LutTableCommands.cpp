#include "recdoc/ui/LutTableCommands.h"

#include "controls/ui/FileDlg2.h"
#include "platform/app/MessageBox.h"
#include "platform/win/Format.h"
#include "recdoc/TvrsDoc.h"
#include "strings/StringIds.h"

namespace {

constexpr char kLutFilter[] = "LUT TABLE File (*.txt)|*.txt|All Files (*.*)|*.*||";

// The chosen path; empty when cancelled.
std::string AskPath(bool open, QWidget* parent)
{
    // The save dialog does not ask about an existing file itself: the
    // question comes once the table is ready to be written.
    CFileDlg2 dialog(open, "txt", "", OFN_HIDEREADONLY | OFN_NOCHANGEDIR, kLutFilter, parent);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const std::vector<std::string> paths = dialog.GetPaths();
    return paths.empty() ? std::string() : paths.front();
}

} // namespace

bool SaveLutTableWithDialog(CTvrsDoc& doc, QWidget* parent)
{
    const std::string path = AskPath(false, parent);
    if (path.empty())
        return false;
    const auto confirm = [](const std::string& existing) {
        const std::string text = win::FormatString(win::LoadStringText(IDS_FILE_OVERWRITE).c_str(), existing.c_str());
        return ui::MessageBox(text, ui::MB_YESNO | ui::MB_ICONQUESTION) == ui::IDYES;
    };
    std::string message;
    const LutSaveResult result = doc.SaveLutTable(path, confirm, message);
    if (result == LutSaveResult::WriteFailed)
        ui::MessageBox(message, ui::MB_OK);
    return result == LutSaveResult::Saved;
}

bool LoadLutTableWithDialog(CTvrsDoc& doc, QWidget* parent)
{
    const std::string path = AskPath(true, parent);
    if (path.empty())
        return false;
    std::string message;
    if (doc.LoadLutTable(path, message))
        return true;
    if (!message.empty())
        ui::MessageBox(message, ui::MB_OK);
    return false;
}
