/*
 * Covers the steps from the policy text to the record of a purchase: splitting a policy body into
 * rows, judging the guardian fields, describing the client, and writing the acceptance. The last
 * takes what the others give: the GuardianInput of a guardian report and an object of the shape
 * clientDetailsOf() returns. The acceptance is compared as text, so the order of its keys counts
 * as much as their values.
 */
#include "print_qstring.h"

#include "features/store/client_details.h"
#include "features/store/guardian_rules.h"
#include "features/store/policy_text.h"
#include "features/store/purchase_acceptance.h"

#include <QJsonObject>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

PolicyLine termsLine(const char *kind, const char *text = "")
{
    return {QString::fromUtf8(kind), QString::fromUtf8(text)};
}

} // namespace

TEST(PolicyTextTest, RowsOfABody)
{
    struct Case
    {
        const char *body;
        QList<PolicyLine> rows;
    };
    // Blank lines at the start are dropped, later ones become a gap each, also at the end: the
    // first body has two before the heading and two after the last line, and only the latter show.
    // A heading mark must stand in the first column and may have no text. A bullet may be indented
    // but needs text after its mark, otherwise the line is plain.
    const Case cases[] = {
        {"\n\n# Refunds\n- within 7 days\nAsk the office.\n\n",
            {termsLine("heading", "Refunds"), termsLine("bullet", "within 7 days"),
                termsLine("plain", "Ask the office."), termsLine("gap"), termsLine("gap")}},
        {" # not a heading", {termsLine("plain", " # not a heading")}},
        {"  * item", {termsLine("bullet", "item")}},
        {"• dot  ", {termsLine("bullet", "dot")}},
        {"-", {termsLine("plain", "-")}},
        {"-   ", {termsLine("plain", "-")}},
        {"#", {termsLine("heading")}},
        {"##  Two marks", {termsLine("heading", "Two marks")}},
        {"1. first\nsee #3", {termsLine("plain", "1. first"), termsLine("plain", "see #3")}},
        {"a\n \n\t\nb",
            {termsLine("plain", "a"), termsLine("gap"), termsLine("gap"), termsLine("plain", "b")}},
        {"", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(policyLines(QString::fromUtf8(c.body)), c.rows) << c.body;
}

TEST(GuardianRulesTest, StartingPhoneDropsOnlyAnIndianPrefixOfTenDigits)
{
    // The 91 goes only when exactly ten digits are left. 919876543210 has twelve and loses it,
    // 9198765432100 would leave eleven and stays whole, and so does a number written with a plus.
    const std::pair<const char *, const char *> cases[] = {
        {"919876543210", "9876543210"},
        {"+919876543210", "+919876543210"},
        {"91987654321", "91987654321"}, // nine digits after it
        {"9198765432100", "9198765432100"},
        {"9876543210", "9876543210"},
        {"", ""},
    };
    for (const auto &[given, shown] : cases)
        EXPECT_EQ(guardianStartingPhone(QString::fromUtf8(given)), QString::fromUtf8(shown)) << given;
}

TEST(GuardianRulesTest, ReportAndCompleteness)
{
    struct Case
    {
        GuardianEntry entry;
        bool codeRequired;
        bool complete;
    };
    // Without the minor tick nothing else is checked. With it, the name needs two characters after
    // trimming, and the phone ten digits, not counting hyphens. When a code is required it needs
    // four digits, blanks not counted: "12 3" fails and "1 234" passes. When none is required, the
    // entry's last flag must be set instead, as the final two rows show.
    const Case cases[] = {
        {{false, u"A"_s, u""_s, u""_s, false}, true, true},
        {{true, u"A"_s, u"9876543210"_s, u"1234"_s, true}, true, false},
        {{true, u" Ab "_s, u"98765-43210"_s, u"1234"_s, false}, true, true},
        {{true, u"Ab"_s, u"987654321"_s, u"1234"_s, false}, true, false},
        {{true, u"Ab"_s, u"9876543210"_s, u"12 3"_s, false}, true, false},
        {{true, u"Ab"_s, u"9876543210"_s, u"1 234"_s, false}, true, true},
        {{true, u"Ab"_s, u"9876543210"_s, u"1234"_s, false}, false, false},
        {{true, u"Ab"_s, u"9876543210"_s, u""_s, true}, false, true},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(guardianReportOf(c.entry, c.codeRequired).complete, c.complete)
            << c.entry.name.toStdString() << " / " << c.entry.phone.toStdString() << " / "
            << c.entry.code.toStdString() << " code " << c.codeRequired;
    }

    const GuardianEntry typed{true, u"  Asha Rao "_s, u" 98765-43210 "_s, u" 1234 "_s, true};
    const GuardianInput withCode = guardianReportOf(typed, true).input;
    EXPECT_TRUE(withCode.minor);
    EXPECT_EQ(withCode.guardianName, u"Asha Rao"_s);
    // Outer blanks are trimmed from all three texts, but the hyphen stays: digits are counted for
    // the check, not rewritten for sending.
    EXPECT_EQ(withCode.guardianPhone, u"98765-43210"_s);
    EXPECT_EQ(withCode.guardianCode, u"1234"_s);
    // A code typed while one was asked is not sent once none is.
    EXPECT_EQ(guardianReportOf(typed, false).input.guardianCode, std::nullopt);

    // The entry still holds everything typed; only the input made from it leaves the guardian out,
    // so a tick taken back sends no guardian details.
    GuardianEntry unticked = typed;
    unticked.minor = false;
    const GuardianInput none = guardianReportOf(unticked, true).input;
    EXPECT_FALSE(none.minor);
    EXPECT_EQ(none.guardianName, std::nullopt);
    EXPECT_EQ(none.guardianPhone, std::nullopt);
    EXPECT_EQ(none.guardianCode, std::nullopt);

    EXPECT_TRUE(guardianPhoneSendable(u"98765-43210"_s));
    EXPECT_FALSE(guardianPhoneSendable(u"98765-4321"_s));
}

TEST(ClientDetailsTest, UserAgentFromTheDeviceMap)
{
    const QJsonObject full{{u"deviceId"_s, u"dev-1"_s}, {u"platform"_s, u"LINUX"_s},
        {u"deviceModel"_s, u"ThinkPad X1"_s}, {u"appVersion"_s, u"1.4.0 (12)"_s},
        {u"osVersion"_s, u"Debian GNU/Linux 12 (bookworm)"_s}};
    // The agent is put together as name/appVersion (platform osVersion; deviceModel). Brackets
    // inside the values are kept as they are, so they can nest.
    EXPECT_EQ(clientDetailsOf(full),
        (QJsonObject{{u"userAgent"_s,
                         u"QuorvelStudent/1.4.0 (12) (LINUX Debian GNU/Linux 12 (bookworm); ThinkPad X1)"_s},
            {u"appVersion"_s, u"1.4.0 (12)"_s}, {u"deviceId"_s, u"dev-1"_s}}));

    // The device map's own fall-back: only the id and the platform.
    const QJsonObject bare{{u"deviceId"_s, u"dev-1"_s}, {u"platform"_s, u"LINUX"_s}};
    // A missing version is "?" within the agent but null under its own key. The missing system and
    // model leave their separators in place, hence the blank before the semicolon and the one
    // after it.
    EXPECT_EQ(clientDetailsOf(bare),
        (QJsonObject{{u"userAgent"_s, u"QuorvelStudent/? (LINUX ; )"_s}, {u"appVersion"_s, QJsonValue::Null},
            {u"deviceId"_s, u"dev-1"_s}}));

    QJsonObject odd = full;
    // A version that is a number, not a text, drops the whole record to the bare agent: the good
    // device id is left out too.
    odd.insert(u"appVersion"_s, 14);
    EXPECT_EQ(clientDetailsOf(odd), (QJsonObject{{u"userAgent"_s, u"QuorvelStudent"_s}}));
}

TEST(PurchaseAcceptanceTest, ThirteenKeysInOrderWithNulls)
{
    CheckoutTerms terms;
    // Only the terms have a policy here, so the other two revisions must come out as null while
    // their answers are still written as given.
    terms.terms = CheckoutPolicy{3, u"Terms"_s, u"..."_s, true};
    const QJsonObject client{{u"userAgent"_s, u"QuorvelStudent/? (LINUX ; )"_s},
        {u"appVersion"_s, QJsonValue::Null}, {u"deviceId"_s, u"dev-1"_s}};
    // QJsonObject sorts its keys, so this order cannot come from one and has to be written out.
    // The raw strings need the x delimiter because the agent text contains a bracket followed by a
    // quote, which would end a plain one.
    EXPECT_EQ(purchaseAcceptance(terms, true, false, true, client, GuardianInput{}).text(),
        R"x({"termsRevision":3,"acceptTerms":true,"promotionRevision":null,"allowPromotion":false,)x"
        R"x("communicationRevision":null,"allowCommunication":true,"minor":false,"guardianName":null,)x"
        R"x("guardianPhone":null,"guardianCode":null,"userAgent":"QuorvelStudent/? (LINUX ; )",)x"
        R"x("appVersion":null,"deviceId":"dev-1"})x");

    // The three revisions differ and both optional answers are the reverse of the first call, so a
    // value written under the wrong key would show.
    terms.promotion = CheckoutPolicy{2, {}, {}, false};
    terms.communication = CheckoutPolicy{5, {}, {}, false};
    const GuardianInput guardian{true, u"Asha Rao"_s, u"98765-43210"_s, u"1234"_s};
    // A bare client record: what it lacks goes as null.
    EXPECT_EQ(purchaseAcceptance(
                  terms, true, true, false, QJsonObject{{u"userAgent"_s, u"QuorvelStudent"_s}}, guardian)
                  .text(),
        R"x({"termsRevision":3,"acceptTerms":true,"promotionRevision":2,"allowPromotion":true,)x"
        R"x("communicationRevision":5,"allowCommunication":false,"minor":true,"guardianName":"Asha Rao",)x"
        R"x("guardianPhone":"98765-43210","guardianCode":"1234","userAgent":"QuorvelStudent",)x"
        R"x("appVersion":null,"deviceId":null})x");
}
