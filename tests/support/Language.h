#pragma once

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>
#include <memory>

// The languages the program ships besides its English source texts.
inline QStringList ShippedLanguages()
{
    return {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es"), QStringLiteral("nl"),
            QStringLiteral("zh_CN")};
}

// Puts the program and Qt's own texts into one language for as long as it lives, from the .qm
// files the build made (TOCSIN_TRANSLATIONS_DIR); "en" loads nothing. Windows made while it lives
// show that language.
class ScopedLanguage {
public:
    explicit ScopedLanguage(const QString& code)
    {
        if (code == u"en")
            return;
        const QLocale locale(code);
        m_qt = std::make_unique<QTranslator>();
        if (m_qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(m_qt.get());
        m_own = std::make_unique<QTranslator>();
        m_loaded =
            m_own->load(QStringLiteral("tocsin_") + code, qEnvironmentVariable("TOCSIN_TRANSLATIONS_DIR")) &&
            !m_own->isEmpty();
        if (m_loaded)
            QCoreApplication::installTranslator(m_own.get());
    }
    ~ScopedLanguage()
    {
        if (m_own)
            QCoreApplication::removeTranslator(m_own.get());
        if (m_qt)
            QCoreApplication::removeTranslator(m_qt.get());
    }
    ScopedLanguage(const ScopedLanguage&) = delete;
    ScopedLanguage& operator=(const ScopedLanguage&) = delete;
    // False when the program's own translation could not be found (English needs none).
    bool loaded() const { return m_loaded || !m_own; }

private:
    std::unique_ptr<QTranslator> m_qt;
    std::unique_ptr<QTranslator> m_own;
    bool m_loaded = false;
};
