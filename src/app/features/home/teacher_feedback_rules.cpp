/*
 * Prepares feedback for display and sending: puts the criteria codes in order, gives each code its
 * label and trims the comment.
 */
#include "features/home/teacher_feedback_rules.h"

namespace qv::home {

QStringList feedbackCriteria(const QStringList &criteria)
{
    QStringList ordered;
    for (const QString &code : criteria) {
        // Repeated codes keep their first place. For example, OVERALL, CLEAR, DOUBTS, CLEAR
        // becomes CLEAR, DOUBTS, OVERALL.
        if (code != QLatin1String("OVERALL") && !ordered.contains(code))
            ordered.append(code);
    }
    if (criteria.contains(QStringLiteral("OVERALL")))
        ordered.append(QStringLiteral("OVERALL"));
    return ordered;
}

QString feedbackLabel(const QString &code, Language language)
{
    if (code == QLatin1String("CLEAR"))
        return textIn(language, "qv::Feedback", QT_TRANSLATE_NOOP("qv::Feedback", "Explains clearly"));
    if (code == QLatin1String("DOUBTS"))
        return textIn(language, "qv::Feedback", QT_TRANSLATE_NOOP("qv::Feedback", "Answers doubts"));
    if (code == QLatin1String("PUNCTUAL"))
        return textIn(language, "qv::Feedback", QT_TRANSLATE_NOOP("qv::Feedback", "Punctual"));
    // Any code not matched above lands here too, so an unknown criterion is also labelled
    // "Overall".
    return textIn(language, "qv::Feedback", QT_TRANSLATE_NOOP("qv::Feedback", "Overall"));
}

std::optional<QString> feedbackComment(const QString &text)
{
    const QString trimmed = text.trimmed();
    // A comment of spaces alone counts as no comment.
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

} // namespace qv::home
