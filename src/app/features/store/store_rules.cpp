/*
 * Stateless functions that decide what the store says about a course and which courses it lists.
 * The list and the course page both call them, so price, access and ownership read the same in
 * both places. For a listing, `ownedInStore` comes first and its ids go into `storeListing`; typed
 * text passes through `storeQueryOf` before `storeCourseMatches` sees it.
 */
#include "features/store/store_rules.h"

#include "ui/kit_format.h"

namespace qv {

namespace {

constexpr SourceText kStoreFree = QT_TRANSLATE_NOOP3("qv::Store", "Free", "price of a free course");
constexpr SourceText kStoreLifetime
    = QT_TRANSLATE_NOOP3("qv::Store", "Lifetime access", "access without end");
constexpr SourceText kStoreOneDay
    = QT_TRANSLATE_NOOP3("qv::Store", "1 day of access", "access of exactly one day");
constexpr SourceText kStoreDays
    = QT_TRANSLATE_NOOP3("qv::Store", "%1 days of access", "access of any other number of days, %1 = days");
constexpr SourceText kStorePercentOff
    = QT_TRANSLATE_NOOP3("qv::Store", "%1% off", "discount on a course's list price, %1 = percent");

QString storeText(const SourceText &source, Language language)
{
    return textIn(language, "qv::Store", source);
}

} // namespace

QString priceLabel(Language language, const StoreCourse &course)
{
    if (!course.free && course.price > 0)
        return formatRupees(course.price);
    return storeText(kStoreFree, language);
}

QString accessText(Language language, const StoreCourse &course)
{
    if (!course.accessDays)
        return storeText(kStoreLifetime, language);
    if (*course.accessDays == 1)
        return storeText(kStoreOneDay, language);
    return storeText(kStoreDays, language).arg(*course.accessDays);
}

QString percentOffText(Language language, const StoreCourse &course)
{
    const std::optional<int> percent = course.percentOff();
    return percent ? storeText(kStorePercentOff, language).arg(*percent) : QString();
}

QSet<QString> ownedInStore(const std::optional<QString> &activeCoachingCode, const QString &code,
    const std::optional<QList<MyCourse>> &myCourses)
{
    QSet<QString> owned;
    // An optional without a value never equals a string, so with no active sign-in nothing is
    // owned, even when `code` is empty.
    if (activeCoachingCode != code || !myCourses)
        return owned;
    for (const MyCourse &course : *myCourses)
        owned.insert(course.id);
    return owned;
}

QList<StoreCourse> storeListing(
    const QList<StoreCourse> &courses, const QSet<QString> &owned, StoreFilter filter)
{
    QList<StoreCourse> notOwned;
    QList<StoreCourse> mine;
    // Each course goes into exactly one part and keeps its place there: A, B, C with B owned lists
    // as A, C, B under `All`.
    for (const StoreCourse &course : courses)
        (owned.contains(course.id) ? mine : notOwned).append(course);
    switch (filter) {
    case StoreFilter::NotBought:
        return notOwned;
    case StoreFilter::Bought:
        return mine;
    case StoreFilter::All:
        break;
    }
    return notOwned + mine;
}

QString storeQueryOf(const QString &typed)
{
    // "  Algebra " becomes "algebra", and text of spaces alone becomes the empty query, which
    // matches every course.
    return typed.trimmed().toLower();
}

bool storeCourseMatches(const StoreCourse &course, const QString &query)
{
    // Only the course's side is lowered here, so a query with a capital letter would match
    // nothing.
    return query.isEmpty() || course.title.toLower().contains(query)
        || course.subject.value_or(QString()).toLower().contains(query);
}

} // namespace qv
