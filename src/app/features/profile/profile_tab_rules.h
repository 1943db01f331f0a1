#pragma once

#include "api/profile_models.h"
#include "data/data_providers.h"
#include "session/sign_in.h"
#include "ui/kit_language.h"

#include <QList>
#include <QString>

#include <optional>

// The profile tab's figures: who the student is, the parent line and the
// average score.
namespace qv::profile {

// The student's name: the backend's when loaded, else the active sign-in's,
// else empty.
QString studentName(const std::optional<Student> &student, const std::optional<SignIn> &active);

// A stored number as shown: "+" in front unless it has one already (a
// number kept with its "+" is shown as it is).
QString plusPhone(const QString &phone);

// The parent's name (when given and not empty) and the `plusPhone` number,
// joined by " · "; none without a parent contact.
std::optional<QString> parentLine(const std::optional<Student> &student);

// The scores' mean, rounded to the nearest whole number with halves away
// from zero; 0 without scores.
qint64 averageScore(const QList<ScoredAttempt> &scores);

// The maker's web address, and the line that names the maker with it:
// "Made by Quorvel (address).".
QString makerAddress();
QString madeByText(Language language);

// The desk by-line: the brand's name, the version label, and who made the
// app with its address.
QString byLine(const QString &brandName, const QString &versionLabel, const QString &makerLine);

} // namespace qv::profile
