#include "shell/page_sources.h"

#include <QFile>
#include <QHash>

namespace qv {
namespace {

// The ":/" form is what QFile reads; moduleUrl puts "qrc" in front of it to get the URL form.
// Paths are joined to it by plain concatenation, so it must keep its closing slash and the table's
// paths must not begin with one. It is set during static initialisation, so these functions must
// not be called from another file's static initialisers.
const QString moduleRoot = QStringLiteral(":/qt/qml/Quorvel/");

// The screens of the app by page type, as files of the QML module.
const QHash<QString, QString> &screenFiles()
{
    // Built once, on the first call, and only read afterwards, so the returned reference stays
    // valid between calls. Keys are matched exactly, case included, and a key listed twice would
    // keep only its later path. The folder does not follow from the page type (AttendanceScreen
    // lies under features/store), so each path is written out in full.
    static const QHash<QString, QString> files{
        {QStringLiteral("LoginScreen"), QStringLiteral("features/login/LoginScreen.qml")},
        {QStringLiteral("HomeScreen"), QStringLiteral("features/home/HomeScreen.qml")},
        {QStringLiteral("BlockedStudentsScreen"),
            QStringLiteral("features/safety/BlockedStudentsScreen.qml")},
        {QStringLiteral("ShortsFeedScreen"), QStringLiteral("features/shorts/ShortsFeedScreen.qml")},
        {QStringLiteral("DownloadsScreen"), QStringLiteral("downloads/DownloadsScreen.qml")},
        {QStringLiteral("OfflinePlayerScreen"), QStringLiteral("downloads/OfflinePlayerScreen.qml")},
        {QStringLiteral("LiveScreen"), QStringLiteral("features/live_room/LiveScreen.qml")},
        {QStringLiteral("AttemptScreen"), QStringLiteral("features/exams/AttemptScreen.qml")},
        {QStringLiteral("ResultScreen"), QStringLiteral("features/exams/ResultScreen.qml")},
        {QStringLiteral("ProgressScreen"), QStringLiteral("features/exams/ProgressScreen.qml")},
        {QStringLiteral("CourseTestsScreen"), QStringLiteral("features/exams/CourseTestsScreen.qml")},
        {QStringLiteral("CourseScreen"), QStringLiteral("features/courses/CourseScreen.qml")},
        {QStringLiteral("CourseTimetableScreen"),
            QStringLiteral("features/courses/CourseTimetableScreen.qml")},
        {QStringLiteral("CourseNotesScreen"), QStringLiteral("features/courses/CourseNotesScreen.qml")},
        {QStringLiteral("SubjectScreen"), QStringLiteral("features/courses/SubjectScreen.qml")},
        {QStringLiteral("MaterialScreen"), QStringLiteral("features/material/MaterialScreen.qml")},
        {QStringLiteral("LibraryScreen"), QStringLiteral("features/learn/LibraryScreen.qml")},
        {QStringLiteral("LiveClassesScreen"), QStringLiteral("features/learn/LiveClassesScreen.qml")},
        {QStringLiteral("DeskChats"), QStringLiteral("features/chat/DeskChats.qml")},
        {QStringLiteral("ChatsScreen"), QStringLiteral("features/chat/ChatsScreen.qml")},
        {QStringLiteral("ChatScreen"), QStringLiteral("features/chat/ChatScreen.qml")},
        {QStringLiteral("NewChatScreen"), QStringLiteral("features/chat/NewChatScreen.qml")},
        {QStringLiteral("VideoRequestsScreen"),
            QStringLiteral("features/student_videos/VideoRequestsScreen.qml")},
        {QStringLiteral("VideoRequestScreen"),
            QStringLiteral("features/student_videos/VideoRequestScreen.qml")},
        {QStringLiteral("AssignmentScreen"), QStringLiteral("features/assignments/AssignmentScreen.qml")},
        {QStringLiteral("AssignmentsScreen"), QStringLiteral("features/assignments/AssignmentsScreen.qml")},
        {QStringLiteral("LecturesScreen"), QStringLiteral("features/student_videos/LecturesScreen.qml")},
        {QStringLiteral("RecorderScreen"), QStringLiteral("features/student_videos/RecorderScreen.qml")},
        {QStringLiteral("BrainBreakScreen"), QStringLiteral("features/games/BrainBreakScreen.qml")},
        {QStringLiteral("BrainBreakPlayScreen"), QStringLiteral("features/games/BrainBreakPlayScreen.qml")},
        {QStringLiteral("ChallengesScreen"), QStringLiteral("features/challenge/ChallengesScreen.qml")},
        {QStringLiteral("NewsListScreen"), QStringLiteral("features/news/NewsListScreen.qml")},
        {QStringLiteral("ChallengeDetailScreen"),
            QStringLiteral("features/challenge/ChallengeDetailScreen.qml")},
        {QStringLiteral("RewardsScreen"), QStringLiteral("features/challenge/RewardsScreen.qml")},
        {QStringLiteral("ChallengeScreen"), QStringLiteral("features/challenge/ChallengeScreen.qml")},
        {QStringLiteral("GalleryScreen"), QStringLiteral("features/gallery/GalleryScreen.qml")},
        {QStringLiteral("AlbumScreen"), QStringLiteral("features/gallery/AlbumScreen.qml")},
        {QStringLiteral("NewsPostScreen"), QStringLiteral("features/news/NewsPostScreen.qml")},
        // Certificates.
        {QStringLiteral("CertificatesScreen"), QStringLiteral("features/store/CertificatesScreen.qml")},
        {QStringLiteral("CertificateViewerScreen"),
            QStringLiteral("features/store/CertificateViewerScreen.qml")},
        // Attendance, fees and receipts.
        {QStringLiteral("AttendanceScreen"), QStringLiteral("features/store/AttendanceScreen.qml")},
        {QStringLiteral("FeesScreen"), QStringLiteral("features/store/FeesScreen.qml")},
        {QStringLiteral("CouponsScreen"), QStringLiteral("features/store/CouponsScreen.qml")},
        {QStringLiteral("ReferScreen"), QStringLiteral("features/store/ReferScreen.qml")},
        {QStringLiteral("StoreScreen"), QStringLiteral("features/store/StoreScreen.qml")},
        {QStringLiteral("StoreCourseScreen"), QStringLiteral("features/store/StoreCourseScreen.qml")},
        // Consents and the YouTube connection.
        {QStringLiteral("ConsentsScreen"), QStringLiteral("features/profile/ConsentsScreen.qml")},
        {QStringLiteral("YoutubeScreen"), QStringLiteral("features/profile/YoutubeScreen.qml")},
        {QStringLiteral("EditProfileScreen"), QStringLiteral("features/profile/EditProfileScreen.qml")},
        // Notifications, devices and the student's own exams.
        {QStringLiteral("NotificationsScreen"), QStringLiteral("features/profile/NotificationsScreen.qml")},
        {QStringLiteral("MyDevicesScreen"), QStringLiteral("features/profile/MyDevicesScreen.qml")},
        {QStringLiteral("MyExamsScreen"), QStringLiteral("features/profile/MyExamsScreen.qml")},
        // Profile and account: the about page.
        {QStringLiteral("AboutScreen"), QStringLiteral("features/profile/AboutScreen.qml")},
    };
    return files;
}

// Joins text only and does not look whether the file exists: "shell/NotFoundPage.qml" gives "qrc:"
// followed by the module root's path and that name. Callers passing a screen's path check it with
// hasScreen first.
QUrl moduleUrl(const QString &file)
{
    return QUrl(QStringLiteral("qrc") + moduleRoot + file);
}

} // namespace

bool hasScreen(const QString &page)
{
    // An unknown page, the empty one included, yields an empty string here and adds nothing to the
    // table.
    const QString file = screenFiles().value(page);
    // The empty path has to be ruled out first, because joined to the root it would name the
    // module's directory instead of a screen.
    return !file.isEmpty() && QFile::exists(moduleRoot + file);
}

// Gives a URL for any text, so the caller needs no case for a missing page. "HomeScreen" leads to
// features/home/HomeScreen.qml when that file is in the resources and to the placeholder when it
// is not.
QUrl pageSourceOf(const QString &page)
{
    // Must come before the lookup: hasScreen is false for an empty page too, which would then end
    // at the placeholder.
    if (page.isEmpty())
        return moduleUrl(QStringLiteral("shell/NotFoundPage.qml"));
    // The second lookup cannot come back empty, since hasScreen has just found the same key in a
    // table that does not change.
    if (hasScreen(page))
        return moduleUrl(screenFiles().value(page));
    return moduleUrl(QStringLiteral("shell/PlaceholderPage.qml"));
}

} // namespace qv
