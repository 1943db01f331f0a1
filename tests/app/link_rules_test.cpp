#include "links/link_rules.h"

#include <gtest/gtest.h>

using namespace qv;

TEST(LinkRules, OnlyPlainHttpsMailWithoutQueryAndPhoneLinksLeaveTheApp)
{
    const struct
    {
        const char *address;
        const char *opened; // nullptr: refused
    } cases[] = {
        {"https://example.org/terms", "https://example.org/terms"},
        {"HTTPS://example.org", "https://example.org"},
        {"https://example.org/a?b=1#c", "https://example.org/a?b=1#c"},
        {"mailto:help@example.org", "mailto:help@example.org"},
        // Some mail programs attach the files a query names.
        {"mailto:x@y.example?attach=/home/user/.ssh/id_rsa", "mailto:x@y.example"},
        {"mailto:x@y.example?subject=Hi&attachment=%2Fetc%2Fpasswd", "mailto:x@y.example"},
        {"mailto:?attach=/etc/passwd", nullptr},
        // An address and nothing else: no fragment, no query hidden in it.
        {"mailto:x@evil.example#?attach=/etc/passwd", "mailto:x@evil.example"},
        {"mailto:x@evil.example?subject=Hi#frag", "mailto:x@evil.example"},
        {"mailto:x@evil.example%3Fattach=/etc/passwd", nullptr},
        {"mailto:x%3Fattach=%2Fetc%2Fpasswd@evil.example", nullptr},
        {"mailto:x@evil.example%23attach", nullptr},
        {"mailto:x@evil.example,y@evil.example", nullptr},
        {"mailto://evil.example/x", nullptr},
        {"mailto:not-an-address", nullptr},
        {"mailto:first.last+tag@mail.example.org", "mailto:first.last+tag@mail.example.org"},
        {"tel:+911234567890", "tel:+911234567890"},
        // A phone number and nothing else.
        {"tel:+1-800-555-0100", "tel:+1-800-555-0100"},
        {"tel:(080)%2012345", "tel:(080)%2012345"},
        {"tel:+1.800.555.0100", "tel:+1.800.555.0100"},
        {"tel:+1?attach=/etc/passwd", nullptr},
        {"tel:+1#x", nullptr},
        {"tel://evil.example/x", nullptr},
        {"tel:", nullptr},
        {"tel:+", nullptr},
        {"tel:--", nullptr},
        {"tel:+1;ext=2", nullptr},
        {"tel:+1%0A2", nullptr},
        {"tel:1+2", nullptr},
        {"tel:abc", nullptr},
        // A user part disguises the host that opens.
        {"https://bank.example@evil.example/", nullptr},
        {"https://bank.example:secure@evil.example/", nullptr},
        {"https://@evil.example/", nullptr},
        {"http://example.org", nullptr},
        {"file:///etc/passwd", nullptr},
        {"javascript:alert(1)", nullptr},
        {"quorvel://open", nullptr},
        {"https:///nohost", nullptr},
        {"", nullptr},
    };
    for (const auto &c : cases) {
        const std::optional<QUrl> opened = openableLink(QUrl(QString::fromLatin1(c.address)));
        if (c.opened)
            EXPECT_EQ(opened, QUrl(QString::fromLatin1(c.opened))) << c.address;
        else
            EXPECT_EQ(opened, std::nullopt) << c.address;
    }
}
