/*
 * Holds the app's route list and turns locations into matches and back. matchRoute takes the path
 * from routePath, cuts it with segmentsOf and compares it piece by piece with each pattern in
 * table order; pathFor cuts a pattern the same way and fills in encoded values. Paths stay
 * percent-encoded until they are split, so an encoded slash inside a parameter does not start a
 * new segment. The query travels in the match and is decoded when queryValue or queryNumber reads
 * it.
 */
#include "routing/route_table.h"

#include "config.h"

#include <QUrl>

namespace qv {

using namespace Qt::StringLiterals;

std::optional<QString> RouteMatch::queryValue(const QString &name) const
{
    // Keeps "?tab=" apart from no "tab" at all: the first gives an empty string, the second none.
    if (!query.hasQueryItem(name))
        return std::nullopt;
    return query.queryItemValue(name, QUrl::FullyDecoded);
}

std::optional<int> RouteMatch::queryNumber(const QString &name) const
{
    const auto value = queryValue(name);
    if (!value)
        return std::nullopt;
    bool ok = false;
    const int number = value->toInt(&ok);
    // Text such as "", "2.5" or a number too large for an int gives none rather than 0.
    return ok ? std::optional(number) : std::nullopt;
}

// The list is built anew on each call. No location fits two patterns now, but a fixed path such as
// "/store/new" would have to stand before "/store/:code", which would otherwise take it first.
QList<RouteSpec> routeTable()
{
    using W = PageWrapper;
    const bool desk = desktopBuild();
    return {
        {u"/"_s, u"HomeScreen"_s, W::None},
        {u"/welcome"_s, u"LoginScreen"_s, W::None},
        {u"/learn/:code"_s, u"LoginScreen"_s, W::None},
        {u"/course/:courseId"_s, u"CourseScreen"_s, W::WideFullOnDesk},
        {u"/course/:courseId/notes"_s, u"CourseNotesScreen"_s, W::Wide},
        {u"/course/:courseId/tests"_s, u"CourseTestsScreen"_s, W::Wide},
        {u"/course/:courseId/timetable"_s, u"CourseTimetableScreen"_s, W::Wide},
        {u"/subject/:subjectId"_s, u"SubjectScreen"_s, W::WideFullOnDesk},
        {u"/material/:materialId"_s, u"MaterialScreen"_s, W::WideFull},
        {u"/live/:materialId"_s, u"LiveScreen"_s, W::None},
        {u"/downloads"_s, u"DownloadsScreen"_s, W::Wide},
        {u"/downloads/:materialId"_s, u"OfflinePlayerScreen"_s, W::None},
        {u"/library/:shelf"_s, u"LibraryScreen"_s, W::Wide},
        {u"/live-classes"_s, u"LiveClassesScreen"_s, W::Wide},
        {u"/attendance"_s, u"AttendanceScreen"_s, W::Wide},
        {u"/fees"_s, u"FeesScreen"_s, W::Wide},
        {u"/coupons"_s, u"CouponsScreen"_s, W::Wide},
        {u"/refer"_s, u"ReferScreen"_s, W::Wide},
        {u"/exams"_s, u"MyExamsScreen"_s, W::Wide},
        {u"/consents"_s, u"ConsentsScreen"_s, W::Wide},
        {u"/notifications"_s, u"NotificationsScreen"_s, W::Wide},
        {u"/youtube"_s, u"YoutubeScreen"_s, W::Wide},
        {u"/chats"_s, desk ? u"DeskChats"_s : u"ChatsScreen"_s, desk ? W::WideFull : W::Wide},
        {u"/chats/new"_s, u"NewChatScreen"_s, W::Wide},
        {u"/chat/:chatId"_s, desk ? u"DeskChats"_s : u"ChatScreen"_s, desk ? W::WideFull : W::Wide},
        {u"/profile/edit"_s, u"EditProfileScreen"_s, W::Wide},
        {u"/about"_s, u"AboutScreen"_s, W::Wide},
        {u"/devices"_s, u"MyDevicesScreen"_s, W::Wide},
        {u"/blocked"_s, u"BlockedStudentsScreen"_s, W::Wide},
        {u"/store"_s, u"StoreScreen"_s, W::Wide},
        {u"/store/:code"_s, u"StoreScreen"_s, W::Wide},
        {u"/store/:code/course/:courseId"_s, u"StoreCourseScreen"_s, W::Wide},
        {u"/challenge/:dropId"_s, u"ChallengeScreen"_s, W::None},
        {u"/challenges"_s, u"ChallengesScreen"_s, W::Wide},
        {u"/brain-break"_s, u"BrainBreakScreen"_s, W::Wide},
        {u"/brain-break/play"_s, u"BrainBreakPlayScreen"_s, W::None},
        {u"/challenges/:id"_s, u"ChallengeDetailScreen"_s, W::Wide},
        {u"/rewards"_s, u"RewardsScreen"_s, W::Wide},
        {u"/assignments"_s, u"AssignmentsScreen"_s, W::Wide},
        {u"/assignments/:id"_s, u"AssignmentScreen"_s, W::Wide},
        {u"/certificates"_s, u"CertificatesScreen"_s, W::Wide},
        {u"/certificates/:id"_s, u"CertificateViewerScreen"_s, W::None},
        {u"/news"_s, u"NewsListScreen"_s, W::Wide},
        {u"/news/:postId"_s, u"NewsPostScreen"_s, W::Wide},
        {u"/news/:postId/open/:attachmentId"_s, u"MaterialScreen"_s, W::None},
        {u"/shorts"_s, u"ShortsFeedScreen"_s, W::None},
        {u"/shorts/:shortId"_s, u"ShortsFeedScreen"_s, W::None},
        {u"/video-requests"_s, u"VideoRequestsScreen"_s, W::Wide},
        {u"/video-requests/:id"_s, u"VideoRequestScreen"_s, W::Wide},
        {u"/video-requests/:id/record"_s, u"RecorderScreen"_s, W::None},
        {u"/lectures"_s, u"LecturesScreen"_s, W::Wide},
        {u"/lectures/:id/record"_s, u"RecorderScreen"_s, W::None},
        {u"/my-videos/:videoId"_s, u"MaterialScreen"_s, W::None},
        {u"/gallery"_s, u"GalleryScreen"_s, W::Wide},
        {u"/gallery/:albumId"_s, u"AlbumScreen"_s, W::Wide},
        {u"/gallery/:albumId/video/:itemId"_s, u"MaterialScreen"_s, W::None},
        {u"/test/:testId"_s, u"AttemptScreen"_s, W::None},
        {u"/result/:attemptId"_s, u"ResultScreen"_s, W::Wide},
        {u"/progress"_s, u"ProgressScreen"_s, W::Wide},
    };
}

namespace {

// Expects a path that starts with "/", since the part before the first slash is dropped unseen.
QStringList segmentsOf(const QString &path)
{
    QStringList segments = path.split(u'/');
    // "/a/b" gives "", "a", "b"; a trailing "/" adds one more empty segment.
    segments.removeFirst();
    // The size check keeps "/" as one empty segment, which is how it matches the "/" pattern;
    // "/store/" loses its last one and equals "/store".
    if (segments.size() > 1 && segments.constLast().isEmpty())
        segments.removeLast();
    return segments;
}

} // namespace

std::optional<QString> routePath(const QString &location)
{
    const QUrl url(location, QUrl::StrictMode);
    // Strict parsing refuses malformed text, a scheme makes the URL non-relative, and the slash
    // test turns away "store", which is relative too.
    if (!url.isValid() || !url.isRelative() || !location.startsWith(u'/'))
        return std::nullopt;
    return url.path(QUrl::FullyEncoded);
}

std::optional<RouteMatch> matchRoute(const QString &location)
{
    const std::optional<QString> path = routePath(location);
    if (!path)
        return std::nullopt;
    const QStringList segments = segmentsOf(*path);
    // QUrlQuery keeps a "+" as it is; a blank arrives as one.
    const QUrlQuery query(
        QUrl(location, QUrl::StrictMode).query(QUrl::FullyEncoded).replace(u'+', QLatin1String("%20")));

    for (const RouteSpec &route : routeTable()) {
        const QStringList pattern = segmentsOf(route.pattern);
        // Equal counts also keep segments[i] below in range.
        if (pattern.size() != segments.size())
            continue;
        // Each route starts with empty params, so values from a half-matched pattern are not
        // carried over.
        RouteMatch match{route, *path, {}, query};
        bool matches = true;
        for (qsizetype i = 0; i < pattern.size() && matches; ++i) {
            if (pattern[i].startsWith(u':')) {
                // Decoded only after the split: "/store/a%2Fb" gives the code "a/b".
                const QString value = QUrl::fromPercentEncoding(segments[i].toUtf8());
                // An empty segment fills no parameter: "/store//" still has one after the cut and
                // does not match "/store/:code".
                matches = !value.isEmpty();
                match.params.insert(pattern[i].mid(1), value);
            } else {
                matches = pattern[i] == segments[i];
            }
        }
        if (matches)
            return match;
    }
    return std::nullopt;
}

// With code "a/b", "/store/:code" becomes "/store/a%2Fb", which matchRoute decodes to "a/b" again.
// A name missing from params leaves its segment empty, so the caller has to supply all of them.
QString pathFor(const QString &pattern, const QHash<QString, QString> &params)
{
    QStringList segments = segmentsOf(pattern);
    for (QString &segment : segments) {
        if (segment.startsWith(u':'))
            segment = QString::fromLatin1(QUrl::toPercentEncoding(params.value(segment.mid(1))));
    }
    return u'/' + segments.join(u'/');
}

} // namespace qv
