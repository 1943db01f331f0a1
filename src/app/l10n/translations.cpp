/*
 * Swaps the installed translator and the default locale together, then notifies, so listeners that
 * read texts again get the new language.
 */
#include "l10n/translations.h"

#include "l10n/language_notifier.h"

#include <QCoreApplication>
#include <QLocale>
#include <QLoggingCategory>

namespace qv {

namespace {
Q_LOGGING_CATEGORY(lcL10n, "qv.l10n", QtInfoMsg)
}

Translations::Translations(QString directory, QString prefix, QObject *parent)
    : QObject(parent), m_directory(std::move(directory)), m_prefix(std::move(prefix))
{ }

Translations::~Translations()
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
}

void Translations::apply(const QString &language)
{
    if (language == m_language)
        return;
    if (m_translator) {
        // The old translator must go first, or its texts would still answer where the new language
        // has none.
        QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
    }
    // Set before loading, so a language whose file is missing counts as applied and is not tried
    // again on a repeated call.
    m_language = language;
    QLocale::setDefault(QLocale(language));
    // English is the source language: it needs no translation file.
    if (language != QLatin1String("en")) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(m_prefix + language, m_directory)) {
            QCoreApplication::installTranslator(translator.get());
            // Qt does not take ownership of an installed translator; this member keeps it alive.
            m_translator = std::move(translator);
        } else {
            qCDebug(lcL10n) << "No translation for" << language;
        }
    }
    LanguageNotifier::instance().notify();
}

} // namespace qv
