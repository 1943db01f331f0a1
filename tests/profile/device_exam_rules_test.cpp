/*
 * Checks the pure rules behind the devices and personal exams pages: names, labels, icons, limits
 * and dates. Small builders fill only the fields a rule looks at, and tables pair an input with
 * the expected result. Language is passed to the text functions as an argument, but the Hindi
 * strings have to be installed before Hindi results are compared. Today's date is likewise an
 * argument, so the date checks don't depend on the clock.
 */
#include "../ui/hindi_texts.h"
#include "print_qstring.h"

#include "features/profile/device_rules.h"
#include "features/profile/personal_exam_rules.h"

#include <QJsonObject>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// The model is optional because a device may report none at all; the table also passes blank ones,
// which must be treated the same way.
MyDevice deviceRulesDevice(const QString &kind, const QString &platform, const std::optional<QString> &model)
{
    MyDevice device;
    device.deviceId = u"d"_s;
    device.kind = kind;
    device.platform = platform;
    device.deviceModel = model;
    return device;
}

MyExam examRulesExam(bool personal)
{
    MyExam exam;
    exam.personal = personal;
    return exam;
}

} // namespace

TEST(DeviceRules, NamesLabelsAndIconsByWhatTheDeviceIs)
{
    struct Case
    {
        MyDevice device;
        QString name;
        QString label;
        QString icon;
        QString self;
    };
    // A model is trimmed and wins if anything is left, so "  Redmi Note 12 " becomes "Redmi Note
    // 12". Without one the name falls back by platform: "Linux computer", "Mac", or "Older app"
    // for the iPhone and TV rows. WEB as either kind or platform makes it the web portal, even
    // when the platform is ANDROID.
    const QList<Case> cases{
        {deviceRulesDevice(u"APP"_s, u"ANDROID"_s, u"  Redmi Note 12 "_s), u"Redmi Note 12"_s, u"Android"_s,
            u"smartphone"_s, u"This phone"_s},
        {deviceRulesDevice(u"APP"_s, u"IOS"_s, u"   "_s), u"Older app"_s, u"iPhone"_s, u"smartphone"_s,
            u"This phone"_s},
        {deviceRulesDevice(u"WEB"_s, u"ANDROID"_s, std::nullopt), u"Web portal"_s, u"Web portal"_s,
            u"computer"_s, u"This phone"_s},
        {deviceRulesDevice(u"APP"_s, u"WEB"_s, u" "_s), u"Web portal"_s, u"Web portal"_s, u"computer"_s,
            u"This phone"_s},
        // Our own build reports itself as a Linux computer, not a phone.
        {deviceRulesDevice(u"APP"_s, u"LINUX"_s, u"ThinkPad T14"_s), u"ThinkPad T14"_s, u"Linux computer"_s,
            u"computer"_s, u"This computer"_s},
        {deviceRulesDevice(u"APP"_s, u"LINUX"_s, u" "_s), u"Linux computer"_s, u"Linux computer"_s,
            u"computer"_s, u"This computer"_s},
        {deviceRulesDevice(u"APP"_s, u"MACOS"_s, std::nullopt), u"Mac"_s, u"Mac"_s, u"computer"_s,
            u"This computer"_s},
        {deviceRulesDevice(u"APP"_s, u"TV"_s, std::nullopt), u"Older app"_s, u"Other device"_s,
            u"smartphone"_s, u"This phone"_s},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(devices::deviceName(c.device, Language::English), c.name);
        EXPECT_EQ(devices::platformLabel(c.device, Language::English), c.label);
        EXPECT_EQ(devices::iconOf(c.device), c.icon);
        EXPECT_EQ(devices::thisDeviceLabel(c.device, Language::English), c.self);
    }
    // The title uses the trimmed name from deviceName, not the raw model with its spaces.
    EXPECT_EQ(devices::signOutTitle(cases.first().device, Language::English), u"Sign out Redmi Note 12?"_s);
}

TEST(DeviceRules, TheLimitNamesTwoDevicesWhenTheBackendSendsNone)
{
    // An empty object leaves maxDevices at its default, which the texts below show to be 2.
    const MyDevices none = MyDevices::fromJson(QJsonObject{});
    const QString tail
        = u" at a time. Signing in on another one signs out the device you used least recently."_s;
    EXPECT_EQ(
        devices::limitText(none.maxDevices, Language::English), u"Your coaching allows 2 devices"_s + tail);
    // One device takes the singular; the rest of the sentence is shared with the plural.
    EXPECT_EQ(devices::limitText(1, Language::English), u"Your coaching allows 1 device"_s + tail);

    // Installed after the English checks and before the first Hindi one, which would otherwise
    // have no translated text to find.
    qvtest::installHindiTexts();
    EXPECT_TRUE(
        devices::limitText(1, Language::Hindi).startsWith(u"आपकी कोचिंग एक समय में 1 डिवाइस की अनुमति"_s));
    EXPECT_TRUE(devices::limitText(none.maxDevices, Language::Hindi).contains(u" 2 डिवाइस "_s));
    EXPECT_EQ(exams::limitMessage(Language::Hindi), u"आप अपनी ओर से ज़्यादा से ज़्यादा 5 परीक्षाएँ जोड़ सकते हैं।"_s);
}

TEST(PersonalExamRules, FiveOwnExamsAreTheLimitWhateverTheCoachingAdds)
{
    // Seven coaching exams already exceed the limit of five, so a rule that counted the whole list
    // would fail at once. With four own exams the list holds 11 but personalCount is 4, and the
    // next own exam closes adding.
    QList<MyExam> exams(7, examRulesExam(false));
    for (int i = 0; i < 4; ++i)
        exams.append(examRulesExam(true));
    EXPECT_EQ(exams::personalCount(exams), 4);
    EXPECT_TRUE(exams::canAddExam(exams));
    exams.append(examRulesExam(true));
    EXPECT_FALSE(exams::canAddExam(exams));
    // A missing list doesn't block this rule. MyExamsScreenController is stricter: its canAdd is
    // false for a missing list.
    EXPECT_TRUE(exams::canAddExam(std::nullopt));
    EXPECT_EQ(exams::limitMessage(Language::English), u"You can add up to 5 exams of your own."_s);
}

TEST(PersonalExamRules, TheLastDayIsFiveCalendarYearsOn)
{
    struct Case
    {
        QDate today;
        QDate last;
    };
    // 29 February 2028 plus five years lands on 28 February, since 2033 has no leap day. The
    // reverse doesn't stretch: 28 February 2027 gives 28 February 2032 although 2032 has a 29th.
    const QList<Case> cases{
        {QDate(2028, 2, 29), QDate(2033, 2, 28)},
        {QDate(2027, 2, 28), QDate(2032, 2, 28)},
        {QDate(2026, 12, 31), QDate(2031, 12, 31)},
        {QDate(2031, 2, 28), QDate(2036, 2, 28)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(exams::lastExamDay(c.today), c.last) << c.today.toString(Qt::ISODate).toStdString();
}

TEST(PersonalExamRules, ThePickerOpensOnTheChosenDayUnlessItIsPastAndSavingNeedsANameAndADay)
{
    const QDate today(2027, 3, 10);
    EXPECT_EQ(exams::pickerStart(std::nullopt, today), today);
    // A day before today falls back to today, however old it is; a later day is kept.
    EXPECT_EQ(exams::pickerStart(QDate(2027, 3, 9), today), today);
    EXPECT_EQ(exams::pickerStart(QDate(1970, 1, 1), today), today);
    EXPECT_EQ(exams::pickerStart(QDate(2027, 4, 1), today), QDate(2027, 4, 1));

    // The name counts after trimming, so blanks alone are refused. The last argument, when true,
    // blocks saving even with a good name and day.
    EXPECT_TRUE(exams::canSaveExam(u" Boards "_s, today, false));
    EXPECT_FALSE(exams::canSaveExam(u"   "_s, today, false));
    EXPECT_FALSE(exams::canSaveExam(u"Boards"_s, std::nullopt, false));
    EXPECT_FALSE(exams::canSaveExam(u"Boards"_s, today, true));
    EXPECT_EQ(exams::deleteTitle(u"Boards"_s, Language::English), u"Delete “Boards”?"_s);
}
