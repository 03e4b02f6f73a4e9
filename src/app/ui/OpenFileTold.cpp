#include "app/ui/OpenFileTold.h"

#include "app/OpenPort.h"
#include "docview/LoadCancels.h"
#include "foundation/TextFormat.h"
#include "platform/app/MessageBox.h"
#include "platform/app/MessageBoxCount.h"
#include "strings/StringIds.h"

bool OpenFileTold(OpenPort& documents, const std::string& path)
{
    const uint64_t boxes = ui::MessageBoxesAsked();
    const uint64_t cancels = CancelledLoads();
    if (documents.OpenDocumentFile(path))
        return true;
    if (ui::MessageBoxesAsked() == boxes && CancelledLoads() == cancels)
        ui::MessageBox(LoadResString(IDS_FILE_OPEN_FAILED) + "\n" + path, ui::MB_OK);
    return false;
}
