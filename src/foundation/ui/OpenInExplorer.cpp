#include "foundation/ui/OpenInExplorer.h"

#include "foundation/PathHelpers.h"
#include "platform/ui/DesktopViewers.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

bool OpenInExplorer(const std::string& path, bool select)
{
    const std::string target = select ? GetPathFolder(path) : path;
    if (target.empty())
        return false;
    // The opener runs detached and tells nobody when no file manager takes
    // the folder, so the desktop is asked first, as for the manual.
    if (!ui::DesktopHasViewerFor("inode/directory"))
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(target)));
}
