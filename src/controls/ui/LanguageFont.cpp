#include "controls/ui/LanguageFont.h"

#include "platform/win/StringTable.h"

#include <QApplication>
#include <QFontDatabase>

namespace controls {

QFont LanguageFont(int pixelSize, int pointSize)
{
    QFont font = QApplication::font();
    if (pixelSize > 0)
        font.setPixelSize(pixelSize);
    else if (pointSize > 0)
        font.setPointSize(pointSize);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    if (win::GetStringLanguage() == win::LANG_JAPANESE) {
        const QStringList japanese = QFontDatabase::families(QFontDatabase::Japanese);
        if (!japanese.isEmpty()) {
            QStringList families = font.families();
            families.removeAll(japanese.front());
            families.prepend(japanese.front());
            font.setFamilies(families);
        }
    }
    return font;
}

} // namespace controls
