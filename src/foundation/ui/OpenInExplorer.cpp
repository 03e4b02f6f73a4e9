#include "foundation/ui/OpenInExplorer.h"

#include "foundation/PathHelpers.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

bool OpenInExplorer(const std::string& path, bool select)
{
    const std::string target = select ? GetPathFolder(path) : path;
    if (target.empty())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(target)));
}
