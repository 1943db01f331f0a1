/*
 * Gives QML stateless access to the course and subject routes and to the completion text, which it
 * forwards to the course rules.
 */
#include "features/courses/course_cards.h"

#include "features/courses/course_rules.h"
#include "routing/route_table.h"

#include <QUrl>

#include <cmath>

using namespace Qt::StringLiterals;

namespace qv {

CourseCards::CourseCards(QObject *parent) : QObject(parent) { }

QString CourseCards::route(const QString &courseId)
{
    return pathFor(u"/course/:courseId"_s, {{u"courseId"_s, courseId}});
}

QString CourseCards::subjectRoute(const QString &subjectId, const QString &courseId)
{
    return pathFor(u"/subject/:subjectId"_s, {{u"subjectId"_s, subjectId}}) + u"?course="_s
        + QString::fromLatin1(QUrl::toPercentEncoding(courseId));
}

QString CourseCards::percentComplete(double percent, const QString &language)
{
    // NaN and infinity become 0 because llround has no defined result for them; other values round
    // half away from zero, so 49.5 gives 50.
    return courses::percentComplete(
        std::isfinite(percent) ? qint64(std::llround(percent)) : 0, languageNamed(language));
}

} // namespace qv
