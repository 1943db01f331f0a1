// The material screen's rules: renewal delays, screen areas, page progress,
// the keys that turn pages.
#include "print_qstring.h"

#include "features/material/material_rules.h"
#include "links/link_rules.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The delay is the time to the expiry less 30 s, but at least 5 s: 600 gives 570, 36 gives 6, and
// 20 would give -10 and is raised to 5. No delay means that no timer is wanted, as for a record
// without pages or without an expiry.
TEST(MaterialRules, RenewalDelays)
{
    // A fixed time passed in as `now` keeps the expected delays exact.
    const QDateTime now = QDateTime::fromString(u"2026-12-16T10:00:00Z"_s, Qt::ISODate);
    const struct
    {
        bool pages;
        bool video;
        // Seconds from `now`; negative when the address has already expired.
        std::optional<qint64> expiresIn;
        std::optional<std::chrono::milliseconds> delay;
    } cases[] = {
        {true, false, 600, 570s},
        {true, false, 20, 5s},
        {true, false, 35, 5s},
        {true, false, 36, 6s},
        {true, false, -3600, 5s}, // long expired: still no tight loop
        {true, false, std::nullopt, std::nullopt},
        {false, true, 600, std::nullopt}, // videos renew when their address fails
        {false, false, 600, std::nullopt},
    };
    for (const auto &row : cases) {
        OpenedMaterial material;
        if (row.pages)
            material.pageUrl = u"/pages/x?sig=1"_s;
        if (row.video)
            material.videoUrl = u"/media/x.m3u8"_s;
        if (row.expiresIn)
            material.expiresAt = now.addSecs(*row.expiresIn);
        // In the message, -1 stands for a row without an expiry.
        EXPECT_EQ(renewDelay(material, now), row.delay) << row.expiresIn.value_or(-1);
    }
}

TEST(MaterialRules, AreasAndProgress)
{
    EXPECT_EQ(screenAreaOf(u"VIDEO"_s), ScreenArea::Video);
    EXPECT_EQ(screenAreaOf(u"YOUTUBE"_s), ScreenArea::Video);
    EXPECT_EQ(screenAreaOf(u"PDF"_s), ScreenArea::Reading);
    EXPECT_EQ(screenAreaOf(u"NOTE"_s), ScreenArea::Reading);
    EXPECT_DOUBLE_EQ(pageProgress(1, 1), 1.0);
    EXPECT_DOUBLE_EQ(pageProgress(3, 4), 0.75);
    // A document with no pages has progress 0 and must not divide by its count.
    EXPECT_DOUBLE_EQ(pageProgress(1, 0), 0.0);
    EXPECT_TRUE(isDemoPages(u"demo:pages?material=1"_s));
    // The demo mark counts at the start of the address, not inside a path.
    EXPECT_FALSE(isDemoPages(u"/pages/demo:1"_s));
}

// A step of 1 turns on, -1 turns back, and 0 leaves the key to others. Shift reverses Space but
// not Page Down. Alt, Control and Meta give 0, so that shortcuts with these keys keep their own
// meaning.
TEST(MaterialRules, PageKeysTurnOnOrBack)
{
    const struct
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        int step;
    } cases[] = {
        {Qt::Key_PageDown, {}, 1},
        {Qt::Key_Down, {}, 1},
        {Qt::Key_Right, {}, 1},
        {Qt::Key_Space, {}, 1},
        {Qt::Key_PageDown, Qt::KeypadModifier, 1}, // the keypad's Page Down
        {Qt::Key_PageUp, {}, -1},
        {Qt::Key_Up, {}, -1},
        {Qt::Key_Left, {}, -1},
        {Qt::Key_Space, Qt::ShiftModifier, -1},
        {Qt::Key_PageDown, Qt::ShiftModifier, 1},
        {Qt::Key_Left, Qt::AltModifier, 0}, // Back
        {Qt::Key_PageDown, Qt::ControlModifier, 0},
        {Qt::Key_Right, Qt::MetaModifier, 0},
        {Qt::Key_Tab, {}, 0},
        {Qt::Key_Return, {}, 0},
        {Qt::Key_A, {}, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(pageStepOfKey(c.key, c.modifiers), c.step) << c.key << " " << c.modifiers.toInt();
}

// Note links may be plain http; nothing else beyond the app's own rule.
TEST(MaterialRules, NoteLinksOpenWebAndMailAddressesOnly)
{
    // A plain http address needs a host, and one with a user name before the host is refused,
    // since `bank.example@` only looks like the site that opens. A mail address loses its query,
    // so a link cannot fill in an attachment.
    const struct
    {
        const char *address;
        const char *opened; // nullptr: refused
    } cases[] = {
        {"http://example.org/page", "http://example.org/page"},
        {"HTTP://example.org", "http://example.org"},
        {"https://example.org/a?b=1", "https://example.org/a?b=1"},
        {"mailto:t@example.org?attach=/etc/passwd", "mailto:t@example.org"},
        {"http://bank.example@evil.example/", nullptr},
        {"http:///nohost", nullptr},
        {"tel:+911234567890", nullptr},
        {"ftp://example.org", nullptr},
        {"javascript:alert(1)", nullptr},
        {"file:///etc/passwd", nullptr},
    };
    for (const auto &c : cases) {
        // `QUrl` writes the scheme in lower case, which is why `HTTP:` comes out as `http:`.
        const std::optional<QUrl> opened = openableNoteLink(QUrl(QString::fromLatin1(c.address)));
        if (c.opened)
            EXPECT_EQ(opened, QUrl(QString::fromLatin1(c.opened))) << c.address;
        else
            EXPECT_EQ(opened, std::nullopt) << c.address;
    }
    // The app's own rule stays as it was: no plain http elsewhere.
    EXPECT_EQ(openableLink(QUrl(QStringLiteral("http://example.org"))), std::nullopt);
}

} // namespace
