#include "platform/ui/DesktopViewers.h"

#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>

namespace ui {

namespace {

bool EntryListsType(const QString& path, const QString& mimeType)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (!line.startsWith(QLatin1String("MimeType=")))
            continue;
        const QStringList types = line.mid(9).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        return types.contains(mimeType);
    }
    return false;
}

} // namespace

bool DesktopHasViewerFor(const std::string& mimeType)
{
    const QString type = QString::fromStdString(mimeType);
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)) {
        QDirIterator entries(folder, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
        while (entries.hasNext())
            if (EntryListsType(entries.next(), type))
                return true;
    }
    return false;
}

} // namespace ui
