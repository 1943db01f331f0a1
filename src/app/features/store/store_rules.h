#pragma once

#include "api/course_models.h"
#include "api/store_models.h"
#include "ui/kit_language.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

namespace qv {

// The store list's ownership filter, in the order of its chips.
enum class StoreFilter { All, NotBought, Bought };

// The price text of a course: the rupee amount when it is not free and its
// price is above 0, else "Free".
QString priceLabel(Language language, const StoreCourse &course);

// How long a purchase gives access: "Lifetime access" without a number of
// days, else "1 day of access" or "<n> days of access" (Hindi one form,
// "<n> दिन का एक्सेस").
QString accessText(Language language, const StoreCourse &course);

// "<n>% off" for a known discount, else empty.
QString percentOffText(Language language, const StoreCourse &course);

// The ids of the student's own courses that count in the store of `code`:
// none unless the active sign-in belongs to that coaching; none while the
// student's courses are not at hand (loading or failed).
QSet<QString> ownedInStore(const std::optional<QString> &activeCoachingCode, const QString &code,
    const std::optional<QList<MyCourse>> &myCourses);

// The courses a filter shows, each part in the store's order: `All` the ones
// not owned, then the owned ones; `NotBought` and `Bought` one part each.
QList<StoreCourse> storeListing(
    const QList<StoreCourse> &courses, const QSet<QString> &owned, StoreFilter filter);

// The search as the store keeps it: the typed text trimmed, in lower case.
QString storeQueryOf(const QString &typed);

// A course matches an empty query, or one its title or subject contains,
// case ignored. `query` is already in the store's form.
bool storeCourseMatches(const StoreCourse &course, const QString &query);

} // namespace qv
