/*
 * Small stateless helpers that turn the loaded student, the sign-in, the scores and the brand into
 * values for the profile tab. Missing data gives an empty text, no value or 0 instead of an error,
 * and the parent line formats its number with the same helper that other numbers can use.
 */
#include "features/profile/profile_tab_rules.h"

#include "api/model_reading.h"

namespace qv::profile {

QString studentName(const std::optional<Student> &student, const std::optional<SignIn> &active)
{
    // A loaded student wins even when its display name is empty; the sign-in's name is not tried
    // then.
    if (student)
        return student->displayName;
    return active ? active->name : QString();
}

QString plusPhone(const QString &phone)
{
    return phone.startsWith(u'+') ? phone : QStringLiteral("+") + phone;
}

std::optional<QString> parentLine(const std::optional<Student> &student)
{
    if (!student || !student->parent)
        return std::nullopt;
    QStringList parts;
    const ParentContact &parent = *student->parent;
    if (parent.name && !parent.name->isEmpty())
        parts.append(*parent.name);
    parts.append(plusPhone(parent.phone));
    return parts.join(QStringLiteral(" · "));
}

qint64 averageScore(const QList<ScoredAttempt> &scores)
{
    // Without this, the division below would be 0 by 0.
    if (scores.isEmpty())
        return 0;
    // Summing as double keeps the fraction: 70 and 75 give 72.5, which rounds to 73.
    double sum = 0;
    for (const ScoredAttempt &score : scores)
        sum += score.percent;
    return roundHalfAway(sum / double(scores.size()));
}

QString makerAddress()
{
    return QStringLiteral(QV_MAKER_SITE);
}

QString madeByText(Language language)
{
    static constexpr SourceText madeBy
        = QT_TRANSLATE_NOOP3("qv::Profile", "Made by Quorvel (%1).", "%1 = the maker's web address");
    return textIn(language, "qv::Profile", madeBy).arg(makerAddress());
}

QString byLine(const QString &brandName, const QString &versionLabel, const QString &makerLine)
{
    return brandName + u' ' + versionLabel + QStringLiteral(" · ") + makerLine;
}

} // namespace qv::profile
