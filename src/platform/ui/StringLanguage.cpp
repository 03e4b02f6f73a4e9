#include "platform/ui/StringLanguage.h"

#include "platform/win/StringTable.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace ui {

namespace {

// Qt's own texts (file dialogs, standard buttons) in the language of the
// string tables; none for English, Qt's own language.
void InstallQtTranslation(const QLocale& locale)
{
    static std::unique_ptr<QTranslator> installed; // user-interface thread only
    QCoreApplication* app = QCoreApplication::instance();
    if (installed) {
        if (app)
            QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    if (!app || locale.language() == QLocale::English)
        return;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return; // without the translations package Qt's texts stay English
    QCoreApplication::installTranslator(translator.get());
    installed = std::move(translator);
}

} // namespace

void InstallStringLanguage(win::WORD language)
{
    win::SetStringLanguage(language);
    const bool japanese = win::GetStringLanguage() == win::LANG_JAPANESE;
    const QLocale locale(japanese ? QLocale::Japanese : QLocale::English,
                         japanese ? QLocale::Japan : QLocale::UnitedStates);
    QLocale::setDefault(locale);
    InstallQtTranslation(locale);
}

} // namespace ui
