/*
 * Turns a KitText value into its text in the language asked for. kitText() picks the source entry,
 * and textIn() returns it as it stands for English or looks up its translation for Hindi; a %1
 * stays in the result for the caller to fill.
 */
#include "kit_texts.h"

#include <QCoreApplication>
#include <QLocale>

namespace qv {

namespace {

// Hindi counts differ from English ones: an hour is "घंटा" on its own and
// "घंटे" from two on, so one hour has its own entry.
constexpr SourceText kSources[] = {
    QT_TRANSLATE_NOOP3("qv::Kit", "Your sign-in has ended. Please sign in again.", "error text"),
    QT_TRANSLATE_NOOP3("qv::Kit", "No connection. Check your internet and try again.", "error text"),
    QT_TRANSLATE_NOOP3("qv::Kit", "Something went wrong.", "error text"),
    QT_TRANSLATE_NOOP3("qv::Kit", "just now", "relative time"),
    QT_TRANSLATE_NOOP3("qv::Kit", "%1 min ago", "relative time, minutes"),
    QT_TRANSLATE_NOOP3("qv::Kit", "%1 h ago", "relative time, two hours or more"),
    QT_TRANSLATE_NOOP3("qv::Kit", "%1 h ago", "relative time, exactly one hour"),
    QT_TRANSLATE_NOOP3("qv::Kit", "1 day ago", "relative time, exactly one day"),
    QT_TRANSLATE_NOOP3("qv::Kit", "%1 days ago", "relative time, two to six days"),
};

} // namespace

// Any locale language other than Hindi counts as English.
Language currentLanguage()
{
    return QLocale().language() == QLocale::Hindi ? Language::Hindi : Language::English;
}

Language languageNamed(const QString &code)
{
    return code == QLatin1String("hi") ? Language::Hindi : Language::English;
}

QString languageCode(Language language)
{
    return language == Language::Hindi ? QStringLiteral("hi") : QStringLiteral("en");
}

QString textIn(Language language, const char *context, const char *source, const char *comment)
{
    if (language == Language::English)
        return QString::fromUtf8(source);
    // The comment is part of the lookup key: "%1 h ago" is listed twice, and only the comment
    // separates one hour from several. Without a translation, Qt returns the source text.
    return QCoreApplication::translate(context, source, comment);
}

QString textIn(Language language, const char *context, const SourceText &source)
{
    return textIn(language, context, source.text, source.comment);
}

QString kitText(KitText text, Language language)
{
    // The enum value is the index, so kSources must keep KitText's order: OneHourAgo is 6 and
    // picks the "exactly one hour" entry.
    const SourceText &source = kSources[static_cast<int>(text)];
    return textIn(language, "qv::Kit", source);
}

} // namespace qv
