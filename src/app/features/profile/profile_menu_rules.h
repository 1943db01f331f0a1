#pragma once

#include "api/streak_models.h"
#include "ui/kit_language.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

// The profile tab's menu: which entries show, their labels, detail lines
// and badges, made in the language given when asked for.
namespace qv::profile {

// The five tints of the menu's icons.
inline constexpr quint32 kTintViolet = 0xFF6A5ACD;
inline constexpr quint32 kTintCoral = 0xFFFF7E6B;
inline constexpr quint32 kTintAmber = 0xFFF4B740;
inline constexpr quint32 kTintBlue = 0xFF1B9BC0;
inline constexpr quint32 kTintGrey = 0xFF6D6A7B;

// What an entry does that is not a route: the streak sheet, the coaching
// picker, the sign-in page for another coaching, the language sheet, the
// update check and copying the version. Every other action is a route.
inline constexpr char kActionStreak[] = "streak";
inline constexpr char kActionCoachings[] = "coachings";
inline constexpr char kActionAddCoaching[] = "add-coaching";
inline constexpr char kActionLanguage[] = "language";
inline constexpr char kActionUpdate[] = "update";
inline constexpr char kActionVersion[] = "version";

// What the menu is made from, as the providers hold it now. A provider
// that has no value yet gives the fallback noted.
struct MenuFacts
{
    // Chat is available and its list did not fail; the unread count.
    bool chatShown = true;
    qint64 chatUnread = 0;
    // Prizes won that are badges (0 while the rewards load).
    qint64 badgePrizes = 0;
    // The daily goal of the streak shown.
    qint64 goalMinutes = 0;
    // None while loading or on a backend without exams.
    std::optional<QList<MyExam>> exams;
    // The certificates' count; none while loading, failed or absent.
    std::optional<qint64> certificates;
    // The coupons did not fail (they show while loading); the new ones.
    bool couponsShown = true;
    qint64 newCoupons = 0;
    // The referral programme is on.
    bool referShown = false;
    // Unread inbox updates plus unread replies, and the replies alone.
    qint64 notifications = 0;
    qint64 unreadComments = 0;
    // The news and shorts pages' counts, none without a page.
    std::optional<qint64> newsUnread;
    std::optional<qint64> shortsUnwatched;
    bool galleryShown = false;
    // Videos still to send; none without a request list that has entries.
    std::optional<qint64> videosToSend;
    bool lecturesOn = false;
    // Stored sign-ins.
    qint64 signIns = 0;
    // The chosen language's code; empty when the app follows the system.
    QString localeCode;
    // The version label; none while it loads.
    std::optional<QString> versionLabel;
};

struct MenuEntry
{
    QString icon;
    quint32 tint = kTintViolet;
    QString label;
    QString detail;
    // A route to push, or one of the actions above.
    QString action;
    // The view key; empty for the entries without one.
    QString key;
    qint64 badge = 0;
};

struct MenuGroup
{
    QString key;
    QString title;
    QList<MenuEntry> entries;
    // Its place in the tab's staggered entrance, 2 to 5.
    int position = 2;
};

// The four groups in order; a group may have no entries (it then shows
// nothing).
QList<MenuGroup> menuGroups(const MenuFacts &facts, Language language);

// Whether a count takes the one-form: English for 1, Hindi for 0 and 1.
bool usesOneForm(qint64 count, Language language);

// The language sheet's rows: the system's language (empty code), English
// and Hindi, with their names.
struct LanguageChoice
{
    QString code;
    QString name;
};
QList<LanguageChoice> languageChoices(Language language);

// "Version copied".
QString versionCopiedText(Language language);

} // namespace qv::profile
