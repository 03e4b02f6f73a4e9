#include "app/ui/AddinFileDialog.h"

#include "controls/FileDialogRules.h"
#include "controls/ui/FileDlg2.h"
#include "platform/app/MessageBox.h"
#include "platform/win/StringTable.h"
#include "strings/StringIds.h"
#include "wave/AddinWrappers.h"

#include <filesystem>

bool GetConvAddinFilters(const WaveAddinTables& tables, std::string& text)
{
    addin::AIWconv converter;
    for (const AIWord* table : tables.converters) {
        converter.SetTable(table);
        if (!converter.Check())
            return false;
        text += converter.CallTableEntry();
    }
    return true;
}

std::string AddinFileFilter(const WaveAddinTables& tables)
{
    std::string filter;
    addin::AIWio reader;
    for (const AIWord* table : tables.readersWriters) {
        reader.SetTable(table);
        if (reader.Check())
            filter += reader.GetDescription() + "|*." + reader.CallTableEntry() + "|";
    }
    GetConvAddinFilters(tables, filter);
    return filter + win::LoadStringText(IDS_ALL_FILES_FILTER);
}

namespace {

int PromptWithFilter(QWidget* parent, const std::string& filter, bool open, const std::string& path,
                     const std::string& initialFolder, std::string& result)
{
    const std::string name = std::filesystem::path(path).filename().string();
    CFileDlg2Ex dialog(open, {}, name, OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_NOCHANGEDIR, filter, parent);
    dialog.SetInitialFolder(initialFolder);
    if (dialog.DoModal() != ui::IDOK)
        return 0;
    const std::vector<std::string> chosen = dialog.GetPaths();
    if (chosen.empty())
        return 0;
    result = chosen.front();
    return 1;
}

} // namespace

int PromptOpenOtherFile(QWidget* parent, const WaveAddinTables& tables, bool open, const std::string& path,
                        const std::string& initialFolder, std::string& result)
{
    return PromptWithFilter(parent, AddinFileFilter(tables), open, path, initialFolder, result);
}
