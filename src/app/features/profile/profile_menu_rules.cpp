/*
 * Turns a set of facts into the profile menu: four titled groups of entries whose texts are
 * already in the language asked for. menuGroups calls one builder for each group; a builder
 * decides which rows to add, picks their detail lines and hands the parts to entry(). Texts are
 * looked up by menuText, and counted ones go through countText, which lets usesOneForm choose
 * between two wordings. For the optional lists and counts, no value drops the row, while zero or
 * an empty list keeps it with an idle detail. Nothing is stored between calls, so a change of
 * facts or language needs a new build.
 */
#include "features/profile/profile_menu_rules.h"

#include "features/home/exam_card_rules.h"

namespace qv::profile {

namespace {

// QT_TRANSLATE_NOOP3 only marks a text for the translation tools and leaves it in English here;
// the lookup happens later, in menuText. The last string is a disambiguation that belongs to the
// lookup key, so editing it cuts the text off from its existing translations.
constexpr SourceText kLearning = QT_TRANSLATE_NOOP3("qv::ProfileMenu", "Learning", "menu group");
constexpr SourceText kFromCoaching
    = QT_TRANSLATE_NOOP3("qv::ProfileMenu", "From your coaching", "menu group");
constexpr SourceText kYourVideos = QT_TRANSLATE_NOOP3("qv::ProfileMenu", "Your videos", "menu group");
constexpr SourceText kAccount = QT_TRANSLATE_NOOP3("qv::ProfileMenu", "Account", "menu group");

constexpr SourceText kChats = QT_TRANSLATE_NOOP3("qv::ProfileMenu", "Chats", "menu entry");
// The one-form keeps its %1 and doesn't spell out "1", because Hindi uses this form for 0 as well.
constexpr SourceText kChatsOne
    = QT_TRANSLATE_NOOP3("qv::ProfileMenu", "%1 new message", "chats detail, one-form");
constexpr SourceText kChatsMany
    = QT_TRANSLATE_NOOP3("qv::ProfileMenu", "%1 new messages", "chats detail, other form");
constexpr SourceText kChatsIdle
    = QT_TRANSLATE_NOOP3("qv::ProfileMenu", "Doubts, groups and classmates", "chats detail");
constexpr SourceText kChallenges = QT_TRANSLATE_NOOP3("qv::ProfileMenu", "Challenges", "menu entry");
constexpr SourceText kChallengesDetail
    = QT_TRANSLATE_NOOP3("qv::ProfileMenu", "Play, climb the board, win prizes", "challenges detail");
constexpr SourceText kRewards = QT_TRANSLATE_NOOP3("qv::ProfileMenu", "My rewards", "menu entry");
constexpr SourceText kBadgesWon
    = QT_TRANSLATE_NOOP3("qv::ProfileMenu", "%1 badges won", "rewards detail, any count");
constexpr SourceText kRewardsIdle
    = QT_TRANSLATE_NOOP3("qv::ProfileMenu", "Badges, certificates, coupons", "rewards detail");
constexpr SourceText kGoal
    = QT_TRANSLATE_NOOP3("qv::ProfileMenu", "Daily goal: %1 min", "menu entry, %1 = minutes");
constexpr SourceText kGoalDetail
    = QT_TRANSLATE_NOOP3("qv::ProfileMenu", "Your streak, reminder and badges", "daily goal detail");
constexpr SourceText kExams = QT_TRANSLATE_NOOP3("qv::ProfileMenu", "My exams", "menu entry");
constexpr SourceText kExamsEmpty
    = QT_TRANSLATE_NOOP3("qv::ProfileMenu", "The exams you are preparing for", "exams detail");
constexpr SourceText kExamsNext
    = QT_TRANSLATE_NOOP3("qv::ProfileMenu", "Next: %1 · %2", "exams detail, %1 = name, %2 = when");
constexpr SourceText kCertificates = QT_TRANSLATE_NOOP3("qv::ProfileMenu", "My certificates", "menu entry");
constexpr SourceText kCertificatesEmpty
    = QT_TRANSLATE_NOOP3("qv::ProfileMenu", "Course certificates to view and share", "certificates detail");
constexpr SourceText kCertificatesOne
    = QT_TRANSLATE_NOOP3("qv::ProfileMenu", "%1 certificate", "certificates detail, one-form");
constexpr SourceText kCertificatesMany
    = QT_TRANSLATE_NOOP3("qv::ProfileMenu", "%1 certificates", "certificates detail, other form");
constexpr SourceText kDownloads = QT_TRANSLATE_NOOP3("qv::ProfileMenu", "Downloads", "menu entry");
constexpr SourceText kDownloadsDetail
    = QT_TRANSLATE_NOOP3("qv::ProfileMenu", "Videos to watch offline", "downloads detail");
constexpr SourceText kAttendance = QT_TRANSLATE_NOOP3("qv::ProfileMenu", "Attendance", "menu entry");
constexpr SourceText kAttendanceDetail
    = QT_TRANSLATE_NOOP3("qv::ProfileMenu", "Calendar and class history", "attendance detail");
constexpr SourceText kFees = QT_TRANSLATE_NOOP3("qv::ProfileMenu", "Fees & receipts", "menu entry");
constexpr SourceText kFeesDetail
    = QT_TRANSLATE_NOOP3("qv::ProfileMenu", "What is due, instalments, payments", "fees detail");
constexpr SourceText kCoupons = QT_TRANSLATE_NOOP3("qv::ProfileMenu", "Coupons", "menu entry");
constexpr SourceText kCouponsNew
    = QT_TRANSLATE_NOOP3("qv::ProfileMenu", "%1 new for you", "coupons detail, %1 = new coupons");
constexpr SourceText kCouponsIdle
    = QT_TRANSLATE_NOOP3("qv::ProfileMenu", "Discount codes for your next course", "coupons detail");
constexpr SourceText kRefer = QT_TRANSLATE_NOOP3("qv::ProfileMenu", "Refer & earn", "menu entry");
constexpr SourceText kReferDetail
    = QT_TRANSLATE_NOOP3("qv::ProfileMenu", "Give friends a discount, earn coupons", "refer detail");
constexpr SourceText kConsents = QT_TRANSLATE_NOOP3("qv::ProfileMenu", "Consents", "menu entry");
constexpr SourceText kConsentsDetail
    = QT_TRANSLATE_NOOP3("qv::ProfileMenu", "What your coaching asked you to agree to", "consents detail");
constexpr SourceText kNotifications = QT_TRANSLATE_NOOP3("qv::ProfileMenu", "Notifications", "menu entry");
// The English is the same as in kNewsIdle, but the disambiguation differs, so each text has a
// translation of its own.
constexpr SourceText kNotificationsIdle
    = QT_TRANSLATE_NOOP3("qv::ProfileMenu", "Updates from your coaching", "notifications detail");
constexpr SourceText kRepliesOne
    = QT_TRANSLATE_NOOP3("qv::ProfileMenu", "%1 new reply from your tutor", "notifications detail, one-form");
constexpr SourceText kRepliesMany = QT_TRANSLATE_NOOP3(
    "qv::ProfileMenu", "%1 new replies from your tutors", "notifications detail, other form");
constexpr SourceText kNotificationsOne
    = QT_TRANSLATE_NOOP3("qv::ProfileMenu", "%1 new notification", "notifications detail, one-form");
constexpr SourceText kNotificationsMany
    = QT_TRANSLATE_NOOP3("qv::ProfileMenu", "%1 new notifications", "notifications detail, other form");
constexpr SourceText kNews = QT_TRANSLATE_NOOP3("qv::ProfileMenu", "News", "menu entry");
// Shared by the News and Shorts rows, so its translation has to read well for both.
constexpr SourceText kNewCount
    = QT_TRANSLATE_NOOP3("qv::ProfileMenu", "%1 new", "news and shorts detail, %1 = count");
constexpr SourceText kNewsIdle
    = QT_TRANSLATE_NOOP3("qv::ProfileMenu", "Updates from your coaching", "news detail");
constexpr SourceText kShorts = QT_TRANSLATE_NOOP3("qv::ProfileMenu", "Shorts", "menu entry");
constexpr SourceText kShortsIdle
    = QT_TRANSLATE_NOOP3("qv::ProfileMenu", "Short videos from your teachers", "shorts detail");
constexpr SourceText kGallery = QT_TRANSLATE_NOOP3("qv::ProfileMenu", "Gallery", "menu entry");
constexpr SourceText kGalleryDetail
    = QT_TRANSLATE_NOOP3("qv::ProfileMenu", "Photos and videos from your coaching", "gallery detail");
constexpr SourceText kVideoRequests = QT_TRANSLATE_NOOP3("qv::ProfileMenu", "Video requests", "menu entry");
// Both forms read alike in English. They stay two entries with their own disambiguation, so a
// language that words one and many differently can do so.
constexpr SourceText kToSendOne
    = QT_TRANSLATE_NOOP3("qv::ProfileMenu", "%1 to send", "video requests detail, one-form");
constexpr SourceText kToSendMany
    = QT_TRANSLATE_NOOP3("qv::ProfileMenu", "%1 to send", "video requests detail, other form");
constexpr SourceText kVideoRequestsIdle = QT_TRANSLATE_NOOP3(
    "qv::ProfileMenu", "Videos your coaching asks you to record", "video requests detail");
constexpr SourceText kLectures = QT_TRANSLATE_NOOP3("qv::ProfileMenu", "Teach a lecture", "menu entry");
constexpr SourceText kLecturesDetail
    = QT_TRANSLATE_NOOP3("qv::ProfileMenu", "Ask to teach a topic, then record it", "lectures detail");
constexpr SourceText kCoachings = QT_TRANSLATE_NOOP3("qv::ProfileMenu", "Coachings", "menu entry");
constexpr SourceText kCoachingsOne
    = QT_TRANSLATE_NOOP3("qv::ProfileMenu", "%1 coaching on this phone", "coachings detail, one-form");
constexpr SourceText kCoachingsMany
    = QT_TRANSLATE_NOOP3("qv::ProfileMenu", "%1 coachings on this phone", "coachings detail, other form");
constexpr SourceText kAddCoaching
    = QT_TRANSLATE_NOOP3("qv::ProfileMenu", "Add another coaching", "menu entry");
constexpr SourceText kAddCoachingDetail
    = QT_TRANSLATE_NOOP3("qv::ProfileMenu", "Studying at another centre too?", "add coaching detail");
constexpr SourceText kLanguage = QT_TRANSLATE_NOOP3("qv::ProfileMenu", "Language", "menu entry");
// Used twice: as the detail of the Language row when no known language is chosen, and as the name
// of the first row in the language sheet.
constexpr SourceText kPhoneLanguage
    = QT_TRANSLATE_NOOP3("qv::ProfileMenu", "Phone's language", "language: follow the system");
constexpr SourceText kDevices = QT_TRANSLATE_NOOP3("qv::ProfileMenu", "My devices", "menu entry");
constexpr SourceText kDevicesDetail = QT_TRANSLATE_NOOP3(
    "qv::ProfileMenu", "Phones and browsers signed in to this account", "devices detail");
constexpr SourceText kBlocked = QT_TRANSLATE_NOOP3("qv::ProfileMenu", "Blocked students", "menu entry");
constexpr SourceText kBlockedDetail = QT_TRANSLATE_NOOP3(
    "qv::ProfileMenu", "Students whose comments and chats you don't see", "blocked detail");
constexpr SourceText kAbout = QT_TRANSLATE_NOOP3("qv::ProfileMenu", "About", "menu entry");
constexpr SourceText kAboutDetail
    = QT_TRANSLATE_NOOP3("qv::ProfileMenu", "Who made the app, terms and privacy", "about detail");
constexpr SourceText kUpdate = QT_TRANSLATE_NOOP3("qv::ProfileMenu", "Check for updates", "menu entry");
constexpr SourceText kUpdateDetail
    = QT_TRANSLATE_NOOP3("qv::ProfileMenu", "Get the newest version", "update detail");
constexpr SourceText kVersion = QT_TRANSLATE_NOOP3("qv::ProfileMenu", "Current version", "menu entry");
constexpr SourceText kVersionCopied
    = QT_TRANSLATE_NOOP3("qv::ProfileMenu", "Version copied", "message after copying");

// Looks a marked text up in the given language. The context passed here has to equal the one in
// the macros above, since Qt finds a translation by context, source text and disambiguation
// together.
QString menuText(const SourceText &source, Language language)
{
    return textIn(language, "qv::ProfileMenu", source);
}

// Picks the wording first and puts the number in afterwards, so both forms need a %1. With
// kCertificatesOne and kCertificatesMany in English, 1 gives "1 certificate" and 3 gives "3
// certificates". Most callers show an idle text for 0 and don't come here; the coachings row
// passes its count whatever it is.
QString countText(const SourceText &one, const SourceText &many, qint64 count, Language language)
{
    return menuText(usesOneForm(count, language) ? one : many, language).arg(count);
}

// Puts one row together. The icon and key are Latin-1 literals; a row made without a key gets an
// empty string. The badge is taken as it comes, negative values too, so whoever draws it has to
// limit it.
MenuEntry entry(const char *icon, quint32 tint, QString label, QString detail, const QString &action,
    const char *key = nullptr, qint64 badge = 0)
{
    // Designated initialisers have to follow the order in which MenuEntry declares its fields;
    // moving a field there means moving it here.
    return {.icon = QString::fromLatin1(icon),
        .tint = tint,
        .label = std::move(label),
        .detail = std::move(detail),
        .action = action,
        .key = key ? QString::fromLatin1(key) : QString(),
        .badge = badge};
}

// The notification count already includes the unread replies, so the two numbers being equal means
// that nothing but replies is waiting. With 3 notifications and 3 replies the line speaks of 3 new
// replies; with 5 and 3 it says "5 new notifications".
QString notificationsDetail(const MenuFacts &facts, Language language)
{
    // This has to come before the comparison below: with nothing unread both counts are 0, and
    // equal counts would be worded as "0 new replies".
    if (facts.notifications <= 0)
        return menuText(kNotificationsIdle, language);
    if (facts.notifications == facts.unreadComments)
        return countText(kRepliesOne, kRepliesMany, facts.notifications, language);
    return countText(kNotificationsOne, kNotificationsMany, facts.notifications, language);
}

// Builds the longest group in display order. Chats, exams, certificates, coupons and referral
// depend on the facts; the other rows are there even while their data loads.
QList<MenuEntry> learningEntries(const MenuFacts &facts, Language language)
{
    // Only turns a literal into a QString. It doesn't check for a path, which is why the streak
    // action can pass through it too.
    const auto route = [](const char *path) { return QString::fromLatin1(path); };
    QList<MenuEntry> list;
    // The unread count is used twice, in the detail line and as the badge, so the two agree. At 0
    // the detail falls back to the idle text.
    if (facts.chatShown) {
        list.append(entry("forum", kTintViolet, menuText(kChats, language),
            facts.chatUnread > 0 ? countText(kChatsOne, kChatsMany, facts.chatUnread, language)
                                 : menuText(kChatsIdle, language),
            route("/chats"), "menu-chats", facts.chatUnread));
    }
    list.append(entry("bolt", kTintCoral, menuText(kChallenges, language),
        menuText(kChallengesDetail, language), route("/challenges"), "menu-challenges"));
    // The number of badges won appears in the detail only; no badge count is passed, because these
    // are not unread items.
    list.append(entry("emoji_events", kTintAmber, menuText(kRewards, language),
        facts.badgePrizes > 0 ? menuText(kBadgesWon, language).arg(facts.badgePrizes)
                              : menuText(kRewardsIdle, language),
        route("/rewards"), "menu-rewards"));
    // Here the number is in the label and not in the detail: a goal of 20 gives "Daily goal: 20
    // min". The action is a name for the tab to handle, not a route.
    list.append(entry("local_fire_department", kTintCoral, menuText(kGoal, language).arg(facts.goalMinutes),
        menuText(kGoalDetail, language), route(kActionStreak), "menu-goal"));
    // No value leaves the row out; an empty list keeps it, with the general detail text, so the
    // student can still open the page.
    if (facts.exams) {
        QString detail = menuText(kExamsEmpty, language);
        if (!facts.exams->isEmpty()) {
            // The first exam is taken as the next one. Nothing is sorted here, so the list has to
            // arrive with the nearest exam in front.
            const MyExam &next = facts.exams->first();
            // Both places are filled by one arg() call. Two chained calls would search the result
            // of the first again, and an exam name containing "%2" would then take the date's
            // place.
            detail = menuText(kExamsNext, language).arg(next.name, home::examWhen(next.daysLeft, language));
        }
        list.append(entry("calendar_month", kTintViolet, menuText(kExams, language), detail, route("/exams"),
            "menu-exams"));
    }
    // A count of 0 still shows the row, with the text about what certificates are for; only a
    // missing count hides it.
    if (facts.certificates) {
        list.append(entry("workspace_premium", kTintBlue, menuText(kCertificates, language),
            *facts.certificates > 0
                ? countText(kCertificatesOne, kCertificatesMany, *facts.certificates, language)
                : menuText(kCertificatesEmpty, language),
            route("/certificates"), "menu-certificates"));
    }
    list.append(entry("download_for_offline", kTintViolet, menuText(kDownloads, language),
        menuText(kDownloadsDetail, language), route("/downloads"), "menu-downloads"));
    list.append(entry("event_available", kTintBlue, menuText(kAttendance, language),
        menuText(kAttendanceDetail, language), route("/attendance"), "menu-attendance"));
    list.append(entry("account_balance_wallet", kTintViolet, menuText(kFees, language),
        menuText(kFeesDetail, language), route("/fees"), "menu-fees"));
    // Visibility and count are separate facts: the row can show with 0 new coupons, and it then
    // gets the idle detail and a badge of 0.
    if (facts.couponsShown) {
        list.append(entry("local_offer", kTintCoral, menuText(kCoupons, language),
            facts.newCoupons > 0 ? menuText(kCouponsNew, language).arg(facts.newCoupons)
                                 : menuText(kCouponsIdle, language),
            route("/coupons"), "menu-coupons", facts.newCoupons));
    }
    if (facts.referShown) {
        list.append(entry("card_giftcard", kTintAmber, menuText(kRefer, language),
            menuText(kReferDetail, language), route("/refer"), "menu-refer"));
    }
    list.append(entry("verified_user", kTintCoral, menuText(kConsents, language),
        menuText(kConsentsDetail, language), route("/consents"), "menu-consents"));
    // The detail and the badge come from the same total, replies included.
    list.append(entry("notifications", kTintAmber, menuText(kNotifications, language),
        notificationsDetail(facts, language), route("/notifications"), "menu-notifications",
        facts.notifications));
    return list;
}

// Each row here depends on a fact, so the list can come back empty; menuGroups still returns the
// group, with its title and no entries.
QList<MenuEntry> coachingEntries(const MenuFacts &facts, Language language)
{
    QList<MenuEntry> list;
    // No value means there is no news page and so no row. A value of 0 means that all is read: the
    // row stays with its idle text. With 4 unread the detail is "4 new" and the badge 4.
    if (facts.newsUnread) {
        list.append(entry("newspaper", kTintBlue, menuText(kNews, language),
            *facts.newsUnread > 0 ? menuText(kNewCount, language).arg(*facts.newsUnread)
                                  : menuText(kNewsIdle, language),
            QStringLiteral("/news"), "menu-news", *facts.newsUnread));
    }
    // Follows the same rule as News, with the shorts not yet watched as the count.
    if (facts.shortsUnwatched) {
        list.append(entry("smart_display", kTintCoral, menuText(kShorts, language),
            *facts.shortsUnwatched > 0 ? menuText(kNewCount, language).arg(*facts.shortsUnwatched)
                                       : menuText(kShortsIdle, language),
            QStringLiteral("/shorts"), "menu-shorts", *facts.shortsUnwatched));
    }
    if (facts.galleryShown) {
        list.append(entry("photo_library", kTintViolet, menuText(kGallery, language),
            menuText(kGalleryDetail, language), QStringLiteral("/gallery"), "menu-gallery"));
    }
    return list;
}

// Both rows are optional, so this group may be empty as well.
QList<MenuEntry> videoEntries(const MenuFacts &facts, Language language)
{
    QList<MenuEntry> list;
    // A value of 0 says that requests exist but none is left to send; the row then stays and
    // explains itself with the idle text. With 2 left it reads "2 to send" and the badge is 2.
    if (facts.videosToSend) {
        list.append(entry("videocam", kTintCoral, menuText(kVideoRequests, language),
            *facts.videosToSend > 0 ? countText(kToSendOne, kToSendMany, *facts.videosToSend, language)
                                    : menuText(kVideoRequestsIdle, language),
            QStringLiteral("/video-requests"), "menu-video-requests", *facts.videosToSend));
    }
    if (facts.lecturesOn) {
        list.append(entry("co_present", kTintViolet, menuText(kLectures, language),
            menuText(kLecturesDetail, language), QStringLiteral("/lectures"), "menu-lectures"));
    }
    return list;
}

// English and Hindi are written in their own script and are not translated, so students can find
// their language whatever the menu is shown in. An empty code, or one that is neither "en" nor
// "hi", gives the phone's language, and only that text depends on `language`.
QString languageName(const QString &code, Language language)
{
    if (code == u"en")
        return QStringLiteral("English");
    if (code == u"hi")
        return QStringLiteral("हिन्दी");
    return menuText(kPhoneLanguage, language);
}

// The rows of this group don't depend on the facts; only details do. The first three have no view
// key. The version row shows "…" until its label is known, so it keeps its place while loading.
// With no stored sign-in the first detail reads "0 coachings on this phone" in English.
QList<MenuEntry> accountEntries(const MenuFacts &facts, Language language)
{
    return {
        entry("swap_horiz", kTintCoral, menuText(kCoachings, language),
            countText(kCoachingsOne, kCoachingsMany, facts.signIns, language),
            QString::fromLatin1(kActionCoachings)),
        entry("add_business", kTintBlue, menuText(kAddCoaching, language),
            menuText(kAddCoachingDetail, language), QString::fromLatin1(kActionAddCoaching)),
        entry("translate", kTintViolet, menuText(kLanguage, language),
            languageName(facts.localeCode, language), QString::fromLatin1(kActionLanguage)),
        entry("devices", kTintCoral, menuText(kDevices, language), menuText(kDevicesDetail, language),
            QStringLiteral("/devices"), "menu-devices"),
        entry("block", kTintGrey, menuText(kBlocked, language), menuText(kBlockedDetail, language),
            QStringLiteral("/blocked"), "menu-blocked"),
        entry("info", kTintBlue, menuText(kAbout, language), menuText(kAboutDetail, language),
            QStringLiteral("/about"), "menu-about"),
        entry("system_update", kTintAmber, menuText(kUpdate, language), menuText(kUpdateDetail, language),
            QString::fromLatin1(kActionUpdate), "menu-update"),
        entry("sell", kTintViolet, menuText(kVersion, language),
            facts.versionLabel.value_or(QStringLiteral("…")), QString::fromLatin1(kActionVersion),
            "menu-version"),
    };
}

} // namespace

// Also decides for 0, where the languages part: in Hindi 0 takes the same form as 1, in English
// the same form as 2. A negative count takes the other form in both.
bool usesOneForm(qint64 count, Language language)
{
    return count == 1 || (language == Language::Hindi && count == 0);
}

// Each group is given as key, title, entries and position, in the order MenuGroup declares them.
// The positions run on from 2 to 5 and are fixed, so an empty group leaves a gap in the entrance
// order and the later groups keep their place.
QList<MenuGroup> menuGroups(const MenuFacts &facts, Language language)
{
    return {
        {QStringLiteral("group-learning"), menuText(kLearning, language), learningEntries(facts, language),
            2},
        {QStringLiteral("group-coaching"), menuText(kFromCoaching, language),
            coachingEntries(facts, language), 3},
        {QStringLiteral("group-videos"), menuText(kYourVideos, language), videoEntries(facts, language), 4},
        {QStringLiteral("group-account"), menuText(kAccount, language), accountEntries(facts, language), 5},
    };
}

// The empty code stands for following the system. It is the same value MenuFacts::localeCode uses
// for that, so a caller can find the current row by comparing codes.
QList<LanguageChoice> languageChoices(Language language)
{
    return {{QString(), menuText(kPhoneLanguage, language)},
        {QStringLiteral("en"), languageName(QStringLiteral("en"), language)},
        {QStringLiteral("hi"), languageName(QStringLiteral("hi"), language)}};
}

// Gives other files access to this text, as the constants and menuText are local to this one.
QString versionCopiedText(Language language)
{
    return menuText(kVersionCopied, language);
}

} // namespace qv::profile
