/*
 * Installs Qt's Korean base texts on the application once; later calls return true at once, while
 * a failed attempt leaves nothing installed and can be repeated.
 */
#include "framework/QtKorean.h"
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool installQtKoreanTranslation() {
    static QTranslator* installed = nullptr;
    if (installed) return true;
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_ko"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    installed = translator;
    return true;
}
