/*
 * Holds the countdown's wording and limits, free of state. The other texts build on `examWhen`, so
 * a change to its wording also reaches `examWhenWords`.
 */
#include "features/home/exam_card_rules.h"

#include <QUrl>

#include <algorithm>

namespace qv::home {

QString examWhen(qint64 daysLeft, Language language)
{
    if (daysLeft < 1)
        return textIn(language, "qv::Exams", QT_TRANSLATE_NOOP("qv::Exams", "Today"));
    if (daysLeft == 1)
        return textIn(language, "qv::Exams", QT_TRANSLATE_NOOP("qv::Exams", "Tomorrow"));
    return textIn(language, "qv::Exams", QT_TRANSLATE_NOOP("qv::Exams", "%1 days left")).arg(daysLeft);
}

bool examSoon(qint64 daysLeft)
{
    return daysLeft < 2;
}

qint64 examDaysShown(qint64 daysLeft)
{
    return std::max<qint64>(0, daysLeft);
}

QString examWhenWords(qint64 daysLeft, Language language)
{
    QString text = examWhen(daysLeft, language);
    // Searches for the number wherever the translation puts it: 12 turns "12 days left" into "days
    // left". "Tomorrow" holds no "1" and stays whole.
    const QString digits = QString::number(examDaysShown(daysLeft));
    const qsizetype at = text.indexOf(digits);
    if (at >= 0)
        text.remove(at, digits.size());
    return text.trimmed();
}

bool examLinkOpens(const QString &link)
{
    const QUrl url(link.trimmed(), QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

} // namespace qv::home
