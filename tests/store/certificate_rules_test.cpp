/*
 * Checks the certificate helpers on records built in place, with no backend or window: the
 * addresses of the list and the viewer, the lookups in a list, and the English texts. The cases
 * that matter most are the ones where something is absent, such as a match, a link, a place or a
 * date.
 */
#include "features/store/certificate_rules.h"

#include "print_qstring.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// Leaves `issuedOn` unset, which selects the undated line on the course card.
MyCertificate certificateRulesRecord(
    const QString &id, const QString &courseId, const QString &verifyUrl = {})
{
    MyCertificate certificate;
    certificate.id = id;
    certificate.courseId = courseId;
    certificate.title = u"Certificate of completion"_s;
    certificate.courseTitle = u"Maths Basics"_s;
    certificate.verifyUrl = verifyUrl;
    return certificate;
}

} // namespace

TEST(CertificateRules, LocationsKeepTheIdWhole)
{
    // An escaped slash keeps the id within one path segment. A space becomes %20 in the path but a
    // plus sign in the query.
    EXPECT_EQ(certificates::viewerLocation(u"a/b c"_s), u"/certificates/a%2Fb%20c"_s);
    EXPECT_EQ(certificates::listLocation(u"a/b c"_s), u"/certificates?id=a%2Fb+c"_s);
}

TEST(CertificateRules, TheFirstOfTheCourseOrWithTheId)
{
    // Two records belong to "maths"; the lookup must return c2, the earlier one in the list.
    const QList<MyCertificate> list{certificateRulesRecord(u"c1"_s, u"other"_s),
        certificateRulesRecord(u"c2"_s, u"maths"_s), certificateRulesRecord(u"c3"_s, u"maths"_s)};
    EXPECT_EQ(certificates::ofCourse(list, u"maths"_s)->id, u"c2"_s);
    EXPECT_FALSE(certificates::ofCourse(list, u"physics"_s));
    EXPECT_EQ(certificates::withId(list, u"c3"_s)->courseId, u"maths"_s);
    EXPECT_FALSE(certificates::withId(list, u"c9"_s));
}

TEST(CertificateRules, TheSharedTextPointsAtTheLinkOnlyWhenThereIsOne)
{
    const MyCertificate linked = certificateRulesRecord(u"c"_s, u"m"_s, u"https://v.example/1"_s);
    EXPECT_TRUE(certificates::hasVerifyLink(linked));
    EXPECT_EQ(certificates::shareText(linked, Language::English),
        u"Certificate of completion — Maths Basics\nCheck it here: https://v.example/1"_s);
    // Never a bare "Check it here: ".
    for (const QString &blank : {QString(), u"  "_s}) {
        // A null link and one of spaces are treated alike: the text stops after the course title,
        // with no line break left behind.
        const MyCertificate unlinked = certificateRulesRecord(u"c"_s, u"m"_s, blank);
        EXPECT_FALSE(certificates::hasVerifyLink(unlinked));
        EXPECT_EQ(certificates::shareText(unlinked, Language::English),
            u"Certificate of completion — Maths Basics"_s);
    }
}

TEST(CertificateRules, SavedAndCourseCardTexts)
{
    EXPECT_EQ(certificates::savedText({u"c.pdf"_s, u"Downloads"_s}, Language::English),
        u"Saved to Downloads: c.pdf"_s);
    // Without a place the text drops the "to ..." part.
    EXPECT_EQ(certificates::savedText({u"c.pdf"_s, std::nullopt}, Language::English), u"Saved: c.pdf"_s);

    MyCertificate certificate = certificateRulesRecord(u"c"_s, u"m"_s);
    EXPECT_EQ(certificates::courseCardLine(certificate, Language::English),
        u"Your certificate for this course is ready."_s);
    // Once there is a date, the line changes from the general sentence to the title and the day.
    certificate.issuedOn = QDate(2026, 1, 5);
    EXPECT_EQ(certificates::courseCardLine(certificate, Language::English),
        u"Certificate of completion · Issued on Jan 5, 2026"_s);
}
