/*
 * Checks the wording of the exam countdown, the number it shows, when an exam counts as soon, and
 * which exam links may be opened.
 */
#include "features/home/exam_card_rules.h"

#include "print_qstring.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace qv::home;
using namespace Qt::StringLiterals;

TEST(ExamCardRules, WordsSoonAndNoNegativeCount)
{
    struct Case
    {
        qint64 days;
        const char *when;
        const char *words;
        qint64 shown;
        bool soon;
    };
    // A past exam, -1, reads like one today. Soon ends after tomorrow: 1 is soon, 2 is not. The
    // words repeat the day count in one form and omit it in the other.
    const Case cases[] = {
        {-1, "Today", "Today", 0, true},
        {0, "Today", "Today", 0, true},
        {1, "Tomorrow", "Tomorrow", 1, true},
        {2, "2 days left", "days left", 2, false},
        {12, "12 days left", "days left", 12, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(examWhen(c.days, Language::English), QString::fromLatin1(c.when)) << c.days;
        EXPECT_EQ(examWhenWords(c.days, Language::English), QString::fromLatin1(c.words)) << c.days;
        EXPECT_EQ(examDaysShown(c.days), c.shown) << c.days;
        EXPECT_EQ(examSoon(c.days), c.soon) << c.days;
    }
    // Plain http is refused like ftp, an empty string and free text.
    EXPECT_TRUE(examLinkOpens(u"https://exams.example.in/jee"_s));
    for (const QString &link : {u"http://exams.example.in"_s, u"ftp://x.in/a"_s, u""_s, u"not a link"_s})
        EXPECT_FALSE(examLinkOpens(link)) << link.toStdString();
}
