#include "controls/ui/ToolTipWidth.h"

#include <QFontMetrics>
#include <QStringList>
#include <QWidget>

#include <atomic>

namespace {

std::atomic<int> g_maxWidth{-1};

} // namespace

int GetToolTipMaxWidth()
{
    return g_maxWidth.load();
}

void SetToolTipWidthFromFont(const QWidget& window)
{
    g_maxWidth = QFontMetrics(window.font()).averageCharWidth() * 512;
}

QString FitToolTipWidth(const QString& text, const QFontMetrics& metrics, int maxWidth)
{
    if (maxWidth < 0)
        return text;
    QStringList lines;
    for (QString line : text.split(QLatin1Char('\n'))) {
        while (metrics.horizontalAdvance(line) > maxWidth) {
            qsizetype cut = line.lastIndexOf(QLatin1Char(' '));
            while (cut > 0 && metrics.horizontalAdvance(line.left(cut)) > maxWidth)
                cut = line.lastIndexOf(QLatin1Char(' '), cut - 1);
            // A word wider than the width takes a line of its own.
            if (cut <= 0)
                cut = line.indexOf(QLatin1Char(' '));
            if (cut <= 0)
                break;
            lines << line.left(cut);
            line = line.mid(cut + 1);
        }
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}
