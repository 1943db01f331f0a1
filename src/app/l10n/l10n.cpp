/*
 * Reduces locale names to bare language codes and picks the language to show from them. Every
 * check goes through `canonicalLanguage`, so region, script and letter case never decide whether a
 * language is supported. The first entry of `supportedLanguages` doubles as the fallback, so its
 * order matters.
 */
#include "l10n/l10n.h"

#include <QRegularExpression>

#include <stdexcept>

namespace qv {

QString canonicalLanguage(const QString &localeName)
{
    static const QRegularExpression separator(QStringLiteral("[-_.@]"));
    // Cuts at the first separator: "HI_IN.UTF-8" gives "HI", then "hi". A name without one is
    // taken whole.
    const QString code = localeName.section(separator, 0, 0).toLower();
    // Language subtags the IANA registry marks deprecated, with their
    // replacements.
    static const QHash<QString, QString> replaced{
        {QStringLiteral("in"), QStringLiteral("id")},
        {QStringLiteral("iw"), QStringLiteral("he")},
        {QStringLiteral("ji"), QStringLiteral("yi")},
        {QStringLiteral("jw"), QStringLiteral("jv")},
        {QStringLiteral("mo"), QStringLiteral("ro")},
    };
    // A code without an entry comes back unchanged.
    return replaced.value(code, code);
}

QStringList supportedLanguages()
{
    return {QStringLiteral("en"), QStringLiteral("hi")};
}

bool isSupportedLanguage(const QString &localeName)
{
    return supportedLanguages().contains(canonicalLanguage(localeName));
}

L10n L10n::lookup(const QString &localeName)
{
    const QString language = canonicalLanguage(localeName);
    if (!supportedLanguages().contains(language))
        throw std::invalid_argument("unsupported locale: " + localeName.toStdString());
    return L10n{language};
}

QString shownLanguage(const std::optional<QString> &choice, const QStringList &systemLanguages)
{
    // An unsupported choice such as "fr" gives "en" at once, without a look at the system's
    // languages.
    if (choice)
        return isSupportedLanguage(*choice) ? canonicalLanguage(*choice) : supportedLanguages().first();
    for (const QString &preferred : systemLanguages) {
        // With "fr-FR" before "hi-IN", the first is passed over and the result is "hi".
        if (isSupportedLanguage(preferred))
            return canonicalLanguage(preferred);
    }
    return supportedLanguages().first();
}

} // namespace qv
