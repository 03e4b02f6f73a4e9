#include "platform/ui/DesktopViewers.h"

#include "platform/win/RegularFile.h"

#include <QDirIterator>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <string>

namespace ui {

namespace {

// Far more than any application entry holds, with all its translations.
constexpr uint64_t kMaxDesktopEntryBytes = 1 << 20;

bool EntryListsType(const QString& path, const QString& mimeType)
{
    std::string text;
    if (!win::ReadBoundedFile(path.toStdString(), text, kMaxDesktopEntryBytes, "application entry"))
        return false;
    for (const QString& raw : QString::fromStdString(text).split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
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
