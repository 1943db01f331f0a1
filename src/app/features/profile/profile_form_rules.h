#pragma once

#include "api/profile_models.h"
#include "ui/kit_language.h"

#include <QString>

#include <optional>

namespace qv::profileForm {

// The name fields take at most this many characters.
inline constexpr int maxNameLength = 120;

// What the four editable fields hold.
struct Entry
{
    QString name;
    QString email;
    QString father;
    QString fatherPhone;
};

// What a save sends.
struct Update
{
    QString email;
    QString name;
    QString parentName;
    QString parentPhone;
};

// Why a field is refused; checked only when the student saves.
enum class FieldError { None, Required, Phone, Email };

// How a stored phone number is put into its field: none or empty gives "";
// a number with its "+" stays as it is; "91" and ten more characters give
// the ten; ten digits stay as they are; any other text gets "+" in front.
QString shownPhone(const std::optional<QString> &stored);
// The sign-in number as its read-only field shows it: "+" in front, unless
// it already has one.
QString signInPhoneShown(const QString &phone);
// The number of decimal digits in `text`.
int digitCount(const QString &text);
// What typing leaves in a phone field: digits, "+" and blanks.
QString typedPhone(const QString &text);

// Required: blank after trimming.
FieldError requiredError(const QString &text);
// Required, then 10 to 15 digits.
FieldError phoneError(const QString &text);
// Required, then one "@", no blanks and a dot after the "@" (trimmed).
FieldError emailError(const QString &text);
// "" for None.
QString errorText(FieldError error, Language language);

// The fields as a profile first fills them: the waiting name when there is
// one, else the name; the father's number as `shownPhone` shows it.
Entry entryOf(const MyProfile &profile);
// What a save sends of `entry`, each text trimmed. The father's number goes
// as typed, blanks inside and a leading "+" kept; left as `first` showed it,
// the stored number goes back exactly as stored, so what the field shows
// never replaces it.
Update updateOf(const Entry &entry, const MyProfile &first);

// The pill under the name while a change waits: "Waiting for approval: "
// and the waiting name.
QString waitingText(const QString &pendingName, Language language);
// The line under the name after a refusal: the refused name quoted, then
// the reason (nothing when none).
QString refusalText(const QString &requestedName, const std::optional<QString> &reason, Language language);
// The message after a save, by whether the answer still waits on a name.
QString savedText(const MyProfile &answer, Language language);

// The home card shows only with a profile that is not complete.
bool cardShown(const std::optional<MyProfile> &profile);
// "1 detail is missing", else "<n> details are missing". Both languages
// take the one-form for exactly one: it names the number itself.
QString missingText(qsizetype count, Language language);

} // namespace qv::profileForm
