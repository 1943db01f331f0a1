/*
 * Checks what a course material tile shows in English and Hindi, and where it leads. The kind of
 * material, passed as a plain string, decides the subtitle, the look and whether a watched bar
 * appears. The colour checks pass the result of materialLook on to materialColour, so they cover
 * both steps at once. Routes are built from ids alone.
 */
#include "features/courses/material_rules.h"

#include "../ui/hindi_texts.h"
#include "print_qstring.h"

#include <gtest/gtest.h>

#include <limits>

using namespace qv;
using namespace qv::courses;
using namespace Qt::StringLiterals;

namespace {

TEST(MaterialTileRules, SubtitleByKind)
{
    // The optionals keep zero apart from unknown: a length of 0 seconds still reads "1 min video",
    // while no length at all reads just "Video".
    struct Case
    {
        QString kind;
        qint64 pages;
        std::optional<qint64> watched;
        std::optional<double> seconds;
        QString english;
    };
    // Minutes are rounded and kept within 1 to 999: 89 s is 1.48 and gives 1, 90 s is 1.5 and
    // gives 2, and 60000 s is 1000 and gives 999. Infinity has to meet the same cap, since
    // converting it to an integer is undefined. Watched progress replaces the length from 1% on;
    // at 0 the length stays. A PDF ignores both and counts its pages.
    const Case cases[] = {
        {u"VIDEO"_s, 0, std::nullopt, 45, u"1 min video"_s},
        {u"VIDEO"_s, 0, std::nullopt, 0, u"1 min video"_s},
        {u"YOUTUBE"_s, 0, std::nullopt, 89, u"1 min video"_s},
        {u"VIDEO"_s, 0, std::nullopt, 90, u"2 min video"_s},
        {u"VIDEO"_s, 0, std::nullopt, 60000, u"999 min video"_s},
        {u"VIDEO"_s, 0, std::nullopt, std::numeric_limits<double>::infinity(), u"999 min video"_s},
        {u"VIDEO"_s, 0, 0, 600, u"10 min video"_s},
        {u"VIDEO"_s, 0, 1, 600, u"1% watched"_s},
        {u"YOUTUBE"_s, 0, 100, std::nullopt, u"100% watched"_s},
        {u"VIDEO"_s, 0, std::nullopt, std::nullopt, u"Video"_s},
        {u"LINK"_s, 3, std::nullopt, std::nullopt, u"Link"_s},
        {u"NOTE"_s, 3, std::nullopt, std::nullopt, u"Note"_s},
        {u"IMAGE"_s, 1, std::nullopt, std::nullopt, u"1 page"_s},
        {u"PDF"_s, 1, std::nullopt, std::nullopt, u"1 page"_s},
        {u"PDF"_s, 12, 50, 30, u"12 pages"_s},
        {u"PDF"_s, 0, std::nullopt, std::nullopt, u"0 pages"_s},
        {u"SLIDES"_s, 2, std::nullopt, std::nullopt, u"2 pages"_s},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(materialSubtitle(c.kind, c.pages, c.watched, c.seconds, Language::English), c.english)
            << c.kind.toStdString() << " " << c.pages;
    }
}

// Hindi's plural rule files 0 under "one" as well; the one-form is for
// exactly one page only.
TEST(MaterialTileRules, HindiTexts)
{
    qvtest::installHindiTexts();
    EXPECT_EQ(pageCountText(1, Language::Hindi), u"1 पेज"_s);
    EXPECT_EQ(pageCountText(0, Language::Hindi), u"0 पेज"_s);
    EXPECT_EQ(pageCountText(7, Language::Hindi), u"7 पेज"_s);
    // The same order of choice as in English: 45 s rounds to one minute, but 33% watched wins over
    // it.
    EXPECT_EQ(materialSubtitle(u"VIDEO"_s, 0, std::nullopt, 45, Language::Hindi), u"1 मिनट का वीडियो"_s);
    EXPECT_EQ(materialSubtitle(u"VIDEO"_s, 0, 33, 45, Language::Hindi), u"33% देखा"_s);
    EXPECT_EQ(materialSubtitle(u"VIDEO"_s, 0, std::nullopt, std::nullopt, Language::Hindi), u"वीडियो"_s);
    EXPECT_EQ(materialSubtitle(u"LINK"_s, 0, std::nullopt, std::nullopt, Language::Hindi), u"लिंक"_s);
    EXPECT_EQ(materialSubtitle(u"NOTE"_s, 0, std::nullopt, std::nullopt, Language::Hindi), u"नोट"_s);
}

TEST(MaterialTileRules, LookBarAndRoute)
{
    EXPECT_EQ(materialLook(u"YOUTUBE"_s), MaterialLook::Video);
    // LIVE is not treated as a video; it gets the document look.
    EXPECT_EQ(materialLook(u"LIVE"_s), MaterialLook::Document);
    EXPECT_EQ(materialColour(materialLook(u"VIDEO"_s)), 0xFFFF7E6Bu);
    EXPECT_EQ(materialColour(materialLook(u"LINK"_s)), 0xFF1B9BC0u);
    // Images and PDFs share the page-count subtitle yet differ in colour.
    EXPECT_EQ(materialColour(materialLook(u"IMAGE"_s)), 0xFFF4B740u);
    EXPECT_EQ(materialColour(materialLook(u"PDF"_s)), 0xFF6A5ACDu);

    // The bar needs both a video kind and progress above zero, so 50% on a PDF shows none.
    EXPECT_TRUE(showsWatchedBar(u"VIDEO"_s, 1));
    EXPECT_FALSE(showsWatchedBar(u"VIDEO"_s, 0));
    EXPECT_FALSE(showsWatchedBar(u"VIDEO"_s, std::nullopt));
    EXPECT_FALSE(showsWatchedBar(u"PDF"_s, 50));

    EXPECT_EQ(materialRoute(u"m1"_s, u"c1"_s), u"/material/m1?course=c1"_s);
    // Ids from outside stay one path segment and one query value.
    EXPECT_EQ(materialRoute(u"a/../b?x"_s, u"c&d=e"_s), u"/material/a%2F..%2Fb%3Fx?course=c%26d%3De"_s);
    // Without a course id the whole query is left out, not sent with an empty value.
    EXPECT_EQ(materialRoute(u"m1"_s, QString()), u"/material/m1"_s);
}

} // namespace
