#pragma once

#include "api/news_models.h"

#include <QList>
#include <QString>

// The list rules of a comment thread under a news post or a short video.
namespace qv::newsComments {

// The comments asked for at once.
inline constexpr qint64 pageSize = 30;

// What a comment offers: the student's own only deleting; the coaching's
// nothing; another student's reporting, and blocking when the server named
// the student.
struct Actions
{
    bool remove = false;
    bool report = false;
    bool block = false;

    friend bool operator==(const Actions &, const Actions &) = default;
};
Actions actionsFor(const NewsComment &comment);

// Whether the comment is shown under the coaching's name: the staff's, and
// any whose author has no name.
bool byCoaching(const NewsComment &comment);

// `held` with the page's comments that are not held yet appended in order;
// a first page (not `more`) replaces what was held.
QList<NewsComment> withPage(const QList<NewsComment> &held, const QList<NewsComment> &page, bool more);

// Removes the comments of a blocked student: neither the staff's nor the
// student's own. Returns how many went.
qint64 dropBlocked(QList<NewsComment> &held, const QString &studentId);

// `count` less `by`, never below 0.
qint64 lowered(qint64 count, qint64 by = 1);

} // namespace qv::newsComments
