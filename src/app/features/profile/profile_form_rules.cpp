/*
 * Holds the profile form's rules as functions without shared state: what a phone number looks like
 * on screen, which input is refused, and how a profile becomes form fields and then an update.
 * entryOf() and updateOf() are a pair, both using shownPhone(), so a phone number the student did
 * not touch goes back exactly as it was stored. The checks return codes, which errorText() words
 * in the language asked for.
 */
#include "features/profile/profile_form_rules.h"

#include <QRegularExpression>

#include <algorithm>

namespace qv::profileForm {

namespace {

// The context must equal the one in the QT_TRANSLATE_NOOP marks below, or the translations are not
// found.
QString profileText(Language language, const char *source)
{
    return textIn(language, "ProfileTexts", source);
}

} // namespace

QString shownPhone(const std::optional<QString> &stored)
{
    if (!stored || stored->isEmpty())
        return {};
    const QString &text = *stored;
    if (text.startsWith(u'+'))
        return text;
    // "911234567890" is shown as "1234567890". Another twelve-digit number, such as
    // "441234567890", falls through and gets a "+" in front.
    if (text.size() == 12 && text.startsWith(QLatin1String("91")))
        return text.mid(2);
    const bool tenDigits = text.size() == 10
        && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (tenDigits)
        return text;
    return u'+' + text;
}

// Unlike shownPhone(), this never drops a prefix: "911234567890" becomes "+911234567890".
QString signInPhoneShown(const QString &phone)
{
    if (phone.isEmpty() || phone.startsWith(u'+'))
        return phone;
    return u'+' + phone;
}

int digitCount(const QString &text)
{
    // Compares with '0' to '9' because QChar::isDigit() would also accept the digits of other
    // scripts.
    return int(std::count_if(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }));
}

// Filters without reordering or trimming: "+91 (123) 45" becomes "+91 123 45".
QString typedPhone(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        if ((c >= u'0' && c <= u'9') || c == u'+' || c == u' ')
            kept.append(c);
    }
    return kept;
}

FieldError requiredError(const QString &text)
{
    return text.trimmed().isEmpty() ? FieldError::Required : FieldError::None;
}

FieldError phoneError(const QString &text)
{
    if (requiredError(text) != FieldError::None)
        return FieldError::Required;
    // Only digits count towards the length, so "+91 12345 67890" has 12 and passes, while "12345
    // 6789" has 9 and is refused.
    const int digits = digitCount(text);
    return digits >= 10 && digits <= 15 ? FieldError::None : FieldError::Phone;
}

FieldError emailError(const QString &text)
{
    if (requiredError(text) != FieldError::None)
        return FieldError::Required;
    static const QRegularExpression pattern(QStringLiteral("^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"));
    return pattern.match(text.trimmed()).hasMatch() ? FieldError::None : FieldError::Email;
}

QString errorText(FieldError error, Language language)
{
    switch (error) {
    case FieldError::None:
        return {};
    case FieldError::Required:
        return profileText(language, QT_TRANSLATE_NOOP("ProfileTexts", "This is required."));
    case FieldError::Phone:
        return profileText(language, QT_TRANSLATE_NOOP("ProfileTexts", "Enter a valid phone number"));
    case FieldError::Email:
        return profileText(language, QT_TRANSLATE_NOOP("ProfileTexts", "Enter a valid email address."));
    }
    return {};
}

// A name awaiting approval is preferred to the current one. Otherwise, saving the form for another
// field would send the old name again.
Entry entryOf(const MyProfile &profile)
{
    return {.name = profile.pendingName.value_or(profile.name),
        .email = profile.email.value_or(QString()),
        .father = profile.parentName.value_or(QString()),
        .fatherPhone = shownPhone(profile.parentPhone)};
}

Update updateOf(const Entry &entry, const MyProfile &first)
{
    // The field may show a shortened number. With "911234567890" stored and "1234567890" shown, an
    // untouched field sends the stored form, not the short one.
    const bool phoneUntouched = first.parentPhone && entry.fatherPhone == shownPhone(first.parentPhone);
    return {.email = entry.email.trimmed(),
        .name = entry.name.trimmed(),
        .parentName = entry.father.trimmed(),
        .parentPhone = phoneUntouched ? *first.parentPhone : entry.fatherPhone.trimmed()};
}

// The name is appended directly, so the translated text has to end with its own blank.
QString waitingText(const QString &pendingName, Language language)
{
    return profileText(language, QT_TRANSLATE_NOOP("ProfileTexts", "Waiting for approval: ")) + pendingName;
}

// Both values go into a single arg() call, so a "%2" inside the name is not mistaken for the place
// of the reason.
QString refusalText(const QString &requestedName, const std::optional<QString> &reason, Language language)
{
    //: %1 is the name the coaching refused, %2 its reason (may be empty).
    return profileText(language, QT_TRANSLATE_NOOP("ProfileTexts", "Your coaching did not approve “%1”. %2"))
        .arg(requestedName, reason.value_or(QString()));
}

QString savedText(const MyProfile &answer, Language language)
{
    if (answer.pendingName)
        return profileText(language,
            QT_TRANSLATE_NOOP(
                "ProfileTexts", "Profile saved. Your new name will show once your coaching approves it."));
    return profileText(language, QT_TRANSLATE_NOOP("ProfileTexts", "Profile saved"));
}

// Without a profile there is no card, since nothing is known to be missing yet.
bool cardShown(const std::optional<MyProfile> &profile)
{
    return profile && !profile->complete;
}

QString missingText(qsizetype count, Language language)
{
    // Only exactly one takes the singular; zero would read "0 details are missing".
    if (count == 1)
        return profileText(language, QT_TRANSLATE_NOOP("ProfileTexts", "1 detail is missing"));
    //: %1 is the number of missing details (not one).
    return profileText(language, QT_TRANSLATE_NOOP("ProfileTexts", "%1 details are missing")).arg(count);
}

} // namespace qv::profileForm
