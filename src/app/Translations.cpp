#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QStringList TranslationFolders(const QString& programFolder)
{
    return {programFolder + QStringLiteral("/translations"),
            programFolder + QStringLiteral("/../share/tocsin/translations")};
}

bool InstallTranslations(QCoreApplication& app, const QLocale& locale, const QStringList& folders)
{
    // Parented to the application: they must live as long as any text is looked up.
    auto* qt = new QTranslator(&app);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    auto* own = new QTranslator(&app);
    for (const QString& folder : folders) {
        if (own->load(locale, QStringLiteral("tocsin"), QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(own);
            return true;
        }
    }
    delete own;
    return false;
}
