#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace qv {

// The language code of a locale name ("hi_IN", "hi-IN", "HI" -> "hi"), with a
// deprecated code replaced by its current one ("iw" -> "he", "in" -> "id").
QString canonicalLanguage(const QString &localeName);

// The languages the app speaks, in order: "en", "hi".
QStringList supportedLanguages();
bool isSupportedLanguage(const QString &localeName);

// The app's localisation: which of its two languages texts are shown in.
// Screens read the texts through Qt's translator; code that must choose by
// language (word order in built texts, formats) asks `isHindi`.
struct L10n
{
    // "en" or "hi".
    QString localeName;

    bool isHindi() const { return localeName == QLatin1String("hi"); }

    // The localisation of a supported locale; throws std::invalid_argument
    // naming the locale otherwise.
    static L10n lookup(const QString &localeName);
};

// Which language the app shows: the chosen one when it is supported (English
// when it is not); with no choice, the first of the system's preferred
// languages that the app speaks; else English.
QString shownLanguage(const std::optional<QString> &choice, const QStringList &systemLanguages);

} // namespace qv
