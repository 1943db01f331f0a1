/*
 * Turns a server reason code into a sentence for the signed-out page, in the language passed with
 * each call. Because the language is an argument, a QML binding that passes it is evaluated again
 * when it changes.
 */
#include "signed_out_texts.h"

#include "ui/kit_language.h"

namespace qv {

namespace {

QString textOf(const QString &language, const char *source)
{
    // The context must equal the one in the QT_TRANSLATE_NOOP marks below, or the lookup finds no
    // translation.
    return textIn(languageNamed(language), "SignedOutScreen", source);
}

} // namespace

QString SignedOutTexts::reason(const QString &signedOut, const QString &language)
{
    if (signedOut == QLatin1String("LIMIT"))
        return textOf(language,
            QT_TRANSLATE_NOOP(
                "SignedOutScreen", "You were signed out because your account was opened on another phone."));
    if (signedOut == QLatin1String("STAFF") || signedOut == QLatin1String("ALL_DEVICES"))
        return textOf(
            language, QT_TRANSLATE_NOOP("SignedOutScreen", "Your coaching signed you out on this phone."));
    if (signedOut == QLatin1String("STUDENT"))
        return textOf(language,
            QT_TRANSLATE_NOOP("SignedOutScreen", "This phone was signed out from your other device."));
    // An unlisted code, an empty one or "limit" in lower case ends here.
    return textOf(language, QT_TRANSLATE_NOOP("SignedOutScreen", "You are signed out on this phone."));
}

QString SignedOutTexts::coachingLine(const QString &coachingLabel, const QString &language)
{
    //: %1 is the coaching's name or code.
    return textOf(language, QT_TRANSLATE_NOOP("SignedOutScreen", "At %1")).arg(coachingLabel);
}

} // namespace qv
