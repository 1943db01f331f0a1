/*
 * Checks that a coaching code is read alike from a link and from loosely typed text.
 */
#include "session/coaching_code.h"

#include <gtest/gtest.h>

TEST(CoachingCode, FromTextOrLink)
{
    struct Case
    {
        const char *text;
        const char *code;
    };
    // The link marker is lower-case and needs text after it, so /LEARN/abc is read as typed text.
    const Case cases[] = {
        {"https://learn.example.org/learn/abc12?ref=x", "ABC12"},
        {"  ab-c 12  ", "ABC12"},
        {"ABC12", "ABC12"},
        {"/learn/", "LEARN"},
        {"/LEARN/abc", "LEARNABC"},
        {" - - ", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(qv::coachingCodeFrom(QString::fromLatin1(c.text)), QLatin1String(c.code)) << c.text;
}
