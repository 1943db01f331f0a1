/*
 * Checks the plain rules behind the profile tab without starting the app: menu groups from a set
 * of facts, the average score, the name and parent lines, and the look of social links. A menu
 * test fills a MenuFacts, passes it with a language to menuGroups() and picks one entry out with
 * menuEntryOf() to compare its label, detail, badge or action. The groups reflect the facts at the
 * time of the call, so they are built again after a change. Hindi texts must be installed before a
 * Hindi line is compared.
 */
#include "features/profile/profile_menu_rules.h"
#include "features/profile/profile_tab_rules.h"
#include "features/profile/social_links_rules.h"

#include "../ui/hindi_texts.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace qv::profile;
using namespace Qt::StringLiterals;

namespace {

// The entry with `key` (or, for the entries without one, `action`) in any
// group; none when it is absent.
std::optional<MenuEntry> menuEntryOf(const QList<MenuGroup> &groups, const QString &key)
{
    // Groups are searched in order and the first match wins. An entry that has a key is not
    // matched by its action, so a caller asking for an action finds just the keyless ones.
    for (const MenuGroup &group : groups) {
        for (const MenuEntry &entry : group.entries) {
            if (entry.key == key || (entry.key.isEmpty() && entry.action == key))
                return entry;
        }
    }
    return std::nullopt;
}

// The name doubles as the id, so exams in one list need different names. A daysLeft of 0 reads as
// today and 1 as tomorrow.
MyExam examIn(const QString &name, qint64 daysLeft)
{
    MyExam exam;
    exam.id = name;
    exam.name = name;
    exam.daysLeft = daysLeft;
    return exam;
}

ScoredAttempt scored(double percent)
{
    ScoredAttempt score;
    score.percent = percent;
    return score;
}

} // namespace

TEST(ProfileMenuRules, TheNotificationsLineSaysRepliesOnlyWhenTheyAreAllThatIsNew)
{
    qvtest::installHindiTexts();
    struct Case
    {
        qint64 notifications;
        qint64 replies;
        QString english;
        QString hindi;
    };
    // The notification count includes the replies, so the replies line needs both counts to be
    // equal: 3 and 3 gives replies, 4 and 3 gives plain notifications. 0 and 0 are equal too, yet
    // give the resting line, so zero has to be handled first.
    const Case cases[] = {
        {0, 0, u"Updates from your coaching"_s, u"कोचिंग की ख़बरें"_s},
        {3, 3, u"3 new replies from your tutors"_s, u"टीचर के 3 नए जवाब"_s},
        {4, 3, u"4 new notifications"_s, u"4 नई सूचनाएँ"_s},
        {1, 1, u"1 new reply from your tutor"_s, u"टीचर का 1 नया जवाब"_s},
        {1, 0, u"1 new notification"_s, u"1 नई सूचना"_s},
    };
    for (const Case &c : cases) {
        MenuFacts facts;
        facts.notifications = c.notifications;
        facts.unreadComments = c.replies;
        const auto english = menuEntryOf(menuGroups(facts, Language::English), u"menu-notifications"_s);
        ASSERT_TRUE(english);
        EXPECT_EQ(english->detail, c.english);
        // The badge carries the whole count whichever wording the detail line takes.
        EXPECT_EQ(english->badge, c.notifications);
        EXPECT_EQ(menuEntryOf(menuGroups(facts, Language::Hindi), u"menu-notifications"_s)->detail, c.hindi);
    }
}

TEST(ProfileMenuRules, CountsTakeTheOneFormByTheLanguagesRules)
{
    struct Case
    {
        qint64 count;
        bool english;
        bool hindi;
    };
    // Zero is where the languages part: English counts it as plural, Hindi takes the one-form for
    // both 0 and 1.
    for (const Case &c : {Case{0, false, true}, Case{1, true, true}, Case{2, false, false}}) {
        EXPECT_EQ(usesOneForm(c.count, Language::English), c.english) << c.count;
        EXPECT_EQ(usesOneForm(c.count, Language::Hindi), c.hindi) << c.count;
    }
    qvtest::installHindiTexts();
    MenuFacts facts;
    // The same rule seen through a menu line: with 0 sign-ins English says "0 coachings", while
    // Hindi uses its one-form text with a 0 in it.
    facts.signIns = 0;
    EXPECT_EQ(menuEntryOf(menuGroups(facts, Language::English), u"coachings"_s)->detail,
        u"0 coachings on this phone"_s);
    EXPECT_EQ(
        menuEntryOf(menuGroups(facts, Language::Hindi), u"coachings"_s)->detail, u"इस फ़ोन पर 0 कोचिंग"_s);
    facts.signIns = 1;
    EXPECT_EQ(menuEntryOf(menuGroups(facts, Language::English), u"coachings"_s)->detail,
        u"1 coaching on this phone"_s);
    // The badges line has no one-form.
    facts.badgePrizes = 1;
    EXPECT_EQ(
        menuEntryOf(menuGroups(facts, Language::English), u"menu-rewards"_s)->detail, u"1 badges won"_s);
    // The facts gather values as the test goes on; each line checked reads its own count, so the
    // earlier ones do not disturb it.
    facts.certificates = 1;
    EXPECT_EQ(menuEntryOf(menuGroups(facts, Language::English), u"menu-certificates"_s)->detail,
        u"1 certificate"_s);
    facts.certificates = 3;
    EXPECT_EQ(menuEntryOf(menuGroups(facts, Language::English), u"menu-certificates"_s)->detail,
        u"3 certificates"_s);
    facts.chatUnread = 2;
    EXPECT_EQ(menuEntryOf(menuGroups(facts, Language::Hindi), u"menu-chats"_s)->detail, u"2 नए संदेश"_s);
}

TEST(ProfileMenuRules, EntriesShowOnlyWhenTheirFeatureHasSomethingToShow)
{
    // Chats and coupons are switched off by hand; the default values of the other facts already
    // leave their entries out, as the list below checks.
    MenuFacts none;
    none.chatShown = false;
    none.couponsShown = false;
    const QList<MenuGroup> bare = menuGroups(none, Language::English);
    for (const char *key : {"menu-chats", "menu-exams", "menu-certificates", "menu-coupons", "menu-refer",
             "menu-news", "menu-shorts", "menu-gallery", "menu-video-requests", "menu-lectures"})
        EXPECT_FALSE(menuEntryOf(bare, QString::fromLatin1(key))) << key;
    // Neither video entry: the group is there with nothing in it.
    EXPECT_EQ(bare.at(2).key, u"group-videos"_s);
    EXPECT_TRUE(bare.at(2).entries.isEmpty());
    // These entries stand without any fact being set, so a new condition on one of them would show
    // up here.
    for (const char *key :
        {"menu-challenges", "menu-rewards", "menu-goal", "menu-downloads", "menu-attendance", "menu-fees",
            "menu-consents", "menu-notifications", "menu-devices", "menu-blocked", "menu-about",
            "menu-update", "menu-version", "coachings", "add-coaching", "language"})
        EXPECT_TRUE(menuEntryOf(bare, QString::fromLatin1(key))) << key;

    MenuFacts all;
    // An empty list or a count of 0 is a known answer and still brings the entry, with a general
    // line as its detail. A fact left unset, as in the bare menu above, brings no entry.
    all.exams = QList<MyExam>();
    all.certificates = 0;
    all.referShown = true;
    all.newsUnread = 2;
    all.shortsUnwatched = 0;
    all.galleryShown = true;
    all.videosToSend = 0;
    all.lecturesOn = true;
    const QList<MenuGroup> full = menuGroups(all, Language::English);
    EXPECT_EQ(menuEntryOf(full, u"menu-exams"_s)->detail, u"The exams you are preparing for"_s);
    EXPECT_EQ(menuEntryOf(full, u"menu-certificates"_s)->detail, u"Course certificates to view and share"_s);
    EXPECT_EQ(menuEntryOf(full, u"menu-news"_s)->detail, u"2 new"_s);
    EXPECT_EQ(menuEntryOf(full, u"menu-news"_s)->badge, 2);
    EXPECT_EQ(menuEntryOf(full, u"menu-shorts"_s)->detail, u"Short videos from your teachers"_s);
    EXPECT_EQ(
        menuEntryOf(full, u"menu-video-requests"_s)->detail, u"Videos your coaching asks you to record"_s);
    EXPECT_EQ(menuEntryOf(full, u"menu-downloads"_s)->action, u"/downloads"_s);
    // The two are the video requests and the lectures, both missing from the bare menu, where the
    // same group was empty.
    EXPECT_EQ(full.at(2).entries.size(), 2);

    // Key and position are joined to check order and numbering at once. Positions start at 2, so
    // the videos group at index 2 has position 4.
    QStringList keys;
    for (const MenuGroup &group : full)
        keys.append(group.key + u'@' + QString::number(group.position));
    EXPECT_EQ(keys,
        QStringList(
            {u"group-learning@2"_s, u"group-coaching@3"_s, u"group-videos@4"_s, u"group-account@5"_s}));
}

TEST(ProfileMenuRules, DetailLinesOfTheExamsGoalLanguageUpdateAndVersion)
{
    qvtest::installHindiTexts();
    MenuFacts facts;
    facts.goalMinutes = 25;
    // The line names a single exam: the one with 0 days left is shown as today, and the one 9 days
    // off stays out of it.
    facts.exams = QList<MyExam>{examIn(u"JEE Main"_s, 0), examIn(u"NEET"_s, 9)};
    QList<MenuGroup> groups = menuGroups(facts, Language::English);
    EXPECT_EQ(menuEntryOf(groups, u"menu-exams"_s)->detail, u"Next: JEE Main · Today"_s);
    EXPECT_EQ(menuEntryOf(groups, u"menu-goal"_s)->label, u"Daily goal: 25 min"_s);
    EXPECT_EQ(menuEntryOf(groups, u"menu-goal"_s)->action, QString::fromLatin1(kActionStreak));
    // With no locale code chosen, the line says that the phone's language is followed.
    EXPECT_EQ(menuEntryOf(groups, u"language"_s)->detail, u"Phone's language"_s);
    // An unset version label shows as an ellipsis until there is one to show.
    EXPECT_EQ(menuEntryOf(groups, u"menu-version"_s)->detail, u"…"_s);
    // The update line names no shop this build does not come from.
    EXPECT_EQ(menuEntryOf(groups, u"menu-update"_s)->detail, u"Get the newest version"_s);
    EXPECT_EQ(menuEntryOf(menuGroups(facts, Language::Hindi), u"menu-update"_s)->detail, u"नया वर्ज़न लें"_s);

    // One day left reads as tomorrow, and the locale code and version label now replace the two
    // placeholder lines checked above.
    facts.exams = QList<MyExam>{examIn(u"JEE Main"_s, 1)};
    facts.localeCode = u"hi"_s;
    facts.versionLabel = u"1.4.0 (57)"_s;
    groups = menuGroups(facts, Language::Hindi);
    EXPECT_EQ(menuEntryOf(groups, u"menu-exams"_s)->detail, u"अगली: JEE Main · कल"_s);
    EXPECT_EQ(menuEntryOf(groups, u"menu-goal"_s)->label, u"रोज़ का लक्ष्य: 25 मिनट"_s);
    EXPECT_EQ(menuEntryOf(groups, u"language"_s)->detail, u"हिन्दी"_s);
    EXPECT_EQ(menuEntryOf(groups, u"menu-version"_s)->detail, u"1.4.0 (57)"_s);
    // A language is named in its own words, so the Hindi menu still says "English".
    facts.localeCode = u"en"_s;
    EXPECT_EQ(menuEntryOf(menuGroups(facts, Language::Hindi), u"language"_s)->detail, u"English"_s);
}

TEST(ProfileTabRules, TheAverageRoundsHalvesAwayFromZero)
{
    struct Case
    {
        QList<double> percents;
        qint64 average;
    };
    // 50 and 75 average 62.5 and give 63, and 0.5 gives 1; rounding halves to even would give 62
    // and 0. The four scores sum to 101, so 25.25 gives 25. An empty list gives 0 instead of
    // dividing by zero.
    const Case cases[] = {{{}, 0}, {{50, 75}, 63}, {{62.4}, 62}, {{100, 0, 0, 1}, 25}, {{0.5}, 1}};
    for (const Case &c : cases) {
        QList<ScoredAttempt> scores;
        for (const double percent : c.percents)
            scores.append(scored(percent));
        EXPECT_EQ(averageScore(scores), c.average) << c.percents.size();
    }
}

TEST(ProfileTabRules, TheNameAndParentLineFallBackAsTheStudentLoads)
{
    SignIn active;
    active.name = u"Asha (sign-in)"_s;
    Student student;
    student.displayName = u"Asha Verma"_s;
    // The loaded student's name comes first, then the name kept in the sign-in, then an empty
    // string when there is neither.
    EXPECT_EQ(studentName(student, active), u"Asha Verma"_s);
    EXPECT_EQ(studentName(std::nullopt, active), u"Asha (sign-in)"_s);
    EXPECT_EQ(studentName(std::nullopt, std::nullopt), QString());

    // A student without a parent and no student at all both give no line, which differs from an
    // empty one.
    EXPECT_FALSE(parentLine(student));
    EXPECT_FALSE(parentLine(std::nullopt));
    student.parent = ParentContact{u"Ramesh Verma"_s, QString()};
    EXPECT_EQ(parentLine(student), u"Ramesh Verma · +"_s);
    // An empty name and an absent one behave alike: the separator goes too and the number stands
    // alone. The number is kept without its "+", which the line adds.
    student.parent = ParentContact{u""_s, u"919876543210"_s};
    EXPECT_EQ(parentLine(student), u"+919876543210"_s);
    student.parent = ParentContact{std::nullopt, u"919876543210"_s};
    EXPECT_EQ(parentLine(student), u"+919876543210"_s);
    // A number kept with its "+" gets no second one.
    student.parent = ParentContact{u"Ramesh Verma"_s, u"+919876543210"_s};
    EXPECT_EQ(parentLine(student), u"Ramesh Verma · +919876543210"_s);
}

TEST(SocialLinksRules, EachKindHasItsColourGlyphAndName)
{
    struct Case
    {
        QString kind;
        quint32 colour;
        char32_t glyph;
        bool brands;
        QString name;
    };
    // Eight kinds have a style of their own. The last two rows share the fallback colour and
    // glyph, and differ in name alone: CUSTOM takes the link's label, while an unknown kind gets
    // an empty name.
    const Case cases[] = {
        {u"INSTAGRAM"_s, 0xFFE1306C, 0xF16D, true, u"Instagram"_s},
        {u"YOUTUBE"_s, 0xFFFF0000, 0xF167, true, u"YouTube"_s},
        {u"FACEBOOK"_s, 0xFF1877F2, 0xF39E, true, u"Facebook"_s},
        {u"WHATSAPP"_s, 0xFF25D366, 0xF232, true, u"WhatsApp"_s},
        {u"TELEGRAM"_s, 0xFF229ED9, 0xF2C6, true, u"Telegram"_s},
        {u"LINKEDIN"_s, 0xFF0A66C2, 0xF0E1, true, u"LinkedIn"_s},
        {u"X"_s, 0xFF111111, 0xE61B, true, u"X"_s},
        {u"WEBSITE"_s, 0xFF6A5ACD, 0xF0AC, false, u"Website"_s},
        // Compared exactly: a lower-case kind is a kind of its own.
        {u"instagram"_s, 0xFF6D6A7B, 0xF0C1, false, QString()},
        {u"CUSTOM"_s, 0xFF6D6A7B, 0xF0C1, false, QString()},
    };
    for (const Case &c : cases) {
        const SocialStyle style = socialStyle(c.kind);
        EXPECT_EQ(style.colour, c.colour) << c.kind.toStdString();
        EXPECT_EQ(style.glyph, c.glyph) << c.kind.toStdString();
        EXPECT_EQ(style.brands, c.brands) << c.kind.toStdString();
        // The link carries a label in each case, so a known kind that took its name from the label
        // would fail here.
        EXPECT_EQ(socialName(SocialLink{c.kind, u"https://a.example"_s, u"Label"_s, std::nullopt}),
            c.kind == u"CUSTOM" ? u"Label"_s : c.name)
            << c.kind.toStdString();
    }
}

TEST(SocialLinksRules, OnlyACustomLinkShowsItsLabelAndPicture)
{
    // A link without a kind is read as CUSTOM, and its missing label and picture come out as empty
    // strings.
    const SocialLink unnamed = SocialLink::fromJson(QJsonObject{{u"url"_s, u"https://a.example"_s}});
    EXPECT_EQ(unnamed.kind, u"CUSTOM"_s);
    EXPECT_EQ(socialName(unnamed), QString());
    EXPECT_EQ(socialPicture(unnamed), QString());
    const SocialLink custom{u"CUSTOM"_s, u"https://a.example"_s, u"Blog"_s, u"https://a.example/i.png"_s};
    EXPECT_EQ(socialPicture(custom), u"https://a.example/i.png"_s);
    // The label and picture match the custom link above, so the kind alone decides that both are
    // ignored.
    const SocialLink instagram{
        u"INSTAGRAM"_s, u"https://a.example"_s, u"Blog"_s, u"https://a.example/i.png"_s};
    EXPECT_EQ(socialName(instagram), u"Instagram"_s);
    EXPECT_EQ(socialPicture(instagram), QString());
}
