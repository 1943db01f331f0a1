/*
 * Checks when a signed photo address lapses, how the profile form shows, checks and sends its
 * fields, and how the photo address follows the profile. The first two are plain functions tested
 * with tables of cases and a fixed time. The photo address needs a fixture with a scripted
 * backend: its profile answer carries the address, and an address reported as shown after it
 * lapsed makes the profile be asked again. There the tests count requests, and let the event loop
 * run before they check that none was added.
 */
#include "data/data_providers.h"
#include "eventually.h"
#include "fake_clock.h"
#include "features/profile/my_photo_address.h"
#include "features/profile/photo_rules.h"
#include "features/profile/profile_form_rules.h"
#include "root_field_backend.h"

#include <QJsonArray>
#include <QNetworkAccessManager>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;
namespace form = qv::profileForm;

namespace {

QUrl photoRulesAddress(const QString &query)
{
    return QUrl(u"https://files.example.test/p/asha.jpg"_s + query);
}

} // namespace

TEST(PhotoRules, SignedAddressLapsesTwoMinutesBeforeItsExpiry)
{
    // A fixed time, given to the rule as an argument, so the seconds in the cases are exact.
    const QDateTime now = qvtest::fakeDateStart();
    const qint64 at = now.toSecsSinceEpoch();
    struct Case
    {
        QString query;
        bool lapsed;
    };
    // The margin is 120 seconds: with 121 left the address still holds, with 119 it has lapsed
    // although the expiry itself is still ahead. An expiry that is missing or is not a whole
    // number counts as not lapsed.
    const QList<Case> cases{
        {u"?e=%1"_s.arg(at + 100), true},
        {u"?e=%1"_s.arg(at + 200), false},
        {u"?e=%1"_s.arg(at + 121), false},
        {u"?e=%1"_s.arg(at + 119), true},
        {u"?e=%1"_s.arg(at - 5000), true},
        {u"?sig=abc&e=%1"_s.arg(at + 60), true},
        {u""_s, false},
        {u"?sig=abc"_s, false},
        {u"?e=soon"_s, false},
        {u"?e=12.5"_s, false},
        {u"?e="_s, false},
        // Beyond any date: never lapses; long before any: lapsed.
        {u"?e=999999999999999999"_s, false},
        {u"?e=-999999999999999999"_s, true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(signedUrlLapsed(photoRulesAddress(c.query), now), c.lapsed) << c.query.toStdString();
}

TEST(ProfileFormRules, StoredPhoneIsShownWithoutChangingANumberThatHasItsPlus)
{
    struct Case
    {
        std::optional<QString> stored;
        QString shown;
    };
    // "919876543210" loses its 91 and shows ten digits, while "447700900123" keeps its code and
    // gains a plus. A number stored with its plus keeps its blanks too.
    const QList<Case> cases{
        {std::nullopt, u""_s},
        {u""_s, u""_s},
        {u"919876543210"_s, u"9876543210"_s},
        {u"9876543210"_s, u"9876543210"_s},
        {u"+919876543210"_s, u"+919876543210"_s},
        {u"+91 98765 43210"_s, u"+91 98765 43210"_s},
        {u"447700900123"_s, u"+447700900123"_s},
    };
    for (const Case &c : cases)
        EXPECT_EQ(form::shownPhone(c.stored), c.shown) << c.stored.value_or(u"(none)"_s).toStdString();
    // Unlike the father's number, the sign-in number keeps its 91 and gets a plus if it has none.
    EXPECT_EQ(form::signInPhoneShown(u"919812345678"_s), u"+919812345678"_s);
    EXPECT_EQ(form::signInPhoneShown(u"+919812345678"_s), u"+919812345678"_s);
}

TEST(ProfileFormRules, FieldsAreCheckedRequiredFirst)
{
    using E = form::FieldError;
    struct Case
    {
        QString text;
        E phone;
        E email;
        E required;
    };
    // Blank text is Required for all three checks, before any look at its form. A phone needs ten
    // to fifteen digits, and the plus and blanks do not count: "+91 98765 43210" has twelve. An
    // email is trimmed first, then needs a single @, a dot in the domain and no blank inside.
    const QList<Case> cases{
        {u""_s, E::Required, E::Required, E::Required},
        {u"   "_s, E::Required, E::Required, E::Required},
        {u"987654321"_s, E::Phone, E::Email, E::None},
        {u"9876543210123456"_s, E::Phone, E::Email, E::None},
        {u"9876543210"_s, E::None, E::Email, E::None},
        {u"+91 98765 43210"_s, E::None, E::Email, E::None},
        {u"987654321012345"_s, E::None, E::Email, E::None},
        {u"asha@example.in"_s, E::Phone, E::None, E::None},
        {u"  asha@example.in "_s, E::Phone, E::None, E::None},
        {u"asha @example.in"_s, E::Phone, E::Email, E::None},
        {u"asha@example"_s, E::Phone, E::Email, E::None},
        {u"asha@@example.in"_s, E::Phone, E::Email, E::None},
        {u"a@b@example.in"_s, E::Phone, E::Email, E::None},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(form::phoneError(c.text), c.phone) << c.text.toStdString();
        EXPECT_EQ(form::emailError(c.text), c.email) << c.text.toStdString();
        EXPECT_EQ(form::requiredError(c.text), c.required) << c.text.toStdString();
    }
    EXPECT_EQ(form::errorText(E::Phone, Language::English), u"Enter a valid phone number"_s);
    EXPECT_EQ(form::errorText(E::Required, Language::English), u"This is required."_s);
    EXPECT_EQ(form::errorText(E::Email, Language::English), u"Enter a valid email address."_s);
    EXPECT_EQ(form::errorText(E::None, Language::English), u""_s);
    // The hyphen, the letter and the brackets are dropped, while the plus and the blank stay.
    EXPECT_EQ(form::typedPhone(u"+91-98a76 5(43)210"_s), u"+919876 543210"_s);
}

TEST(ProfileFormRules, AnUntouchedFathersNumberGoesBackAsStored)
{
    struct Case
    {
        std::optional<QString> stored;
        // What the student left in the field; none: as it was shown.
        std::optional<QString> typed;
        QString sent;
    };
    // "919876543210" is shown as "9876543210" yet must go back with its 91. Even the blanks around
    // a stored number return, as trimming applies only to typed ones.
    const QList<Case> cases{
        {u"9876543210"_s, std::nullopt, u"9876543210"_s},
        {u"+919876543210"_s, std::nullopt, u"+919876543210"_s},
        {u"919876543210"_s, std::nullopt, u"919876543210"_s},
        {u"447700900123"_s, std::nullopt, u"447700900123"_s},
        {u" 9876543210 "_s, std::nullopt, u" 9876543210 "_s},
        // Typed numbers go as typed, trimmed only.
        {u"9876543210"_s, u"  +91 98765 43210 "_s, u"+91 98765 43210"_s},
        {std::nullopt, u"9876543210"_s, u"9876543210"_s},
    };
    for (const Case &c : cases) {
        MyProfile stored;
        stored.name = u"Asha Verma"_s;
        stored.parentPhone = c.stored;
        // The entry holds the number as shown. updateOf gets the stored profile as well, so it can
        // tell an untouched number from a typed one; sending the shown text would change the
        // stored number.
        form::Entry entry = form::entryOf(stored);
        if (c.typed)
            entry.fatherPhone = *c.typed;
        EXPECT_EQ(form::updateOf(entry, stored).parentPhone, c.sent)
            << c.stored.value_or(u"-"_s).toStdString();
    }
}

TEST(ProfileFormRules, FormStartsFromTheWaitingNameAndSendsTrimmedTexts)
{
    MyProfile profile;
    profile.name = u"Asha Verma"_s;
    profile.pendingName = u"Asha V. Sharma"_s;
    profile.email = u"asha@example.in"_s;
    profile.parentName = u"Ramesh Verma"_s;
    form::Entry entry = form::entryOf(profile);
    // The name that waits for approval takes the place of "Asha Verma" in the field.
    EXPECT_EQ(entry.name, u"Asha V. Sharma"_s);
    EXPECT_EQ(entry.email, u"asha@example.in"_s);
    EXPECT_EQ(entry.father, u"Ramesh Verma"_s);
    EXPECT_EQ(entry.fatherPhone, u""_s);

    entry.name = u"  Asha Sharma "_s;
    entry.email = u" asha@example.in  "_s;
    entry.father = u" Ramesh  "_s;
    const form::Update update = form::updateOf(entry, profile);
    EXPECT_EQ(update.name, u"Asha Sharma"_s);
    EXPECT_EQ(update.email, u"asha@example.in"_s);
    EXPECT_EQ(update.parentName, u"Ramesh"_s);

    EXPECT_EQ(
        form::waitingText(u"Asha V. Sharma"_s, Language::English), u"Waiting for approval: Asha V. Sharma"_s);
    // Without a reason the sentence still ends in the blank that would precede it.
    EXPECT_EQ(form::refusalText(u"Ashu"_s, std::nullopt, Language::English),
        u"Your coaching did not approve “Ashu”. "_s);
    // The name itself contains "%1". If the texts were filled in by chained arg calls, the reason
    // would land inside the name.
    EXPECT_EQ(form::refusalText(u"Ashu %1"_s, u"Use your full name."_s, Language::English),
        u"Your coaching did not approve “Ashu %1”. Use your full name."_s);
    EXPECT_EQ(form::savedText(profile, Language::English),
        u"Profile saved. Your new name will show once your coaching approves it."_s);
    // The saved message depends on whether the given profile has a waiting name; without one it is
    // the short form.
    profile.pendingName.reset();
    EXPECT_EQ(form::savedText(profile, Language::English), u"Profile saved"_s);
}

TEST(ProfileFormRules, TheHomeCardCountsWhatIsMissing)
{
    MyProfile profile;
    // With no profile yet there is no card, so nothing is claimed before the answer is in.
    EXPECT_FALSE(form::cardShown(std::nullopt));
    EXPECT_TRUE(form::cardShown(profile));
    profile.complete = true;
    // The complete flag decides alone: a detail is still listed as missing, but the card stays
    // hidden.
    profile.missing = QStringList{u"email"_s};
    EXPECT_FALSE(form::cardShown(profile));

    EXPECT_EQ(form::missingText(1, Language::English), u"1 detail is missing"_s);
    EXPECT_EQ(form::missingText(3, Language::English), u"3 details are missing"_s);
    // Only 1 takes the singular; 0 reads as a plural.
    EXPECT_EQ(form::missingText(0, Language::English), u"0 details are missing"_s);
}

// The backend base is built before the members, so config can take its address. The photo comes
// last because its functions use data, config and now.
class MyPhotoAddressTest : public ::testing::Test, protected RootFieldBackend
{
protected:
    QJsonObject profileWithPhoto(const QString &photoUrl)
    {
        return QJsonObject{{u"name"_s, u"Asha Verma"_s}, {u"phone"_s, u"919812345678"_s},
            {u"complete"_s, true}, {u"missing"_s, QJsonArray()}, {u"photoUrl"_s, photoUrl}};
    }

    AppConfig config{server.baseUrl()};
    QNetworkAccessManager network;
    std::shared_ptr<StudyApi> api = StudyApi::create(GraphqlClient(config, network));
    DataProviders data{[this] { return api; }};
    // The photo's clock reads this member at each call, so time stands still during a test.
    QDateTime now = qvtest::fakeDateStart();
    MyPhotoAddress photo{{.data = &data,
        .resolve = [this](const QString &path) { return config.resolve(path); },
        .clock = [this] { return now; }}};
};

TEST_F(MyPhotoAddressTest, ThreePhotosOfOneLapsedAddressAskTheProfileOnce)
{
    // With 100 seconds left the address is inside the two-minute margin, so it counts as lapsed
    // from the start.
    const QString lapsed = u"/files/photos/asha.jpg?e=%1"_s.arg(now.toSecsSinceEpoch() + 100);
    answer(u"Quorvel_tutorMyProfile"_s, profileWithPhoto(lapsed));
    int changes = 0;
    QObject::connect(&photo, &MyPhotoAddress::addressChanged, [&] { ++changes; });
    // The test itself asks for no profile here; the one request counted below comes through the
    // photo.
    EXPECT_EQ(photo.address(), std::nullopt) << "nothing before the profile is in";
    ASSERT_TRUE(qvtest::eventually([&] { return photo.address().has_value(); }));
    const QUrl address = *photo.address();
    EXPECT_EQ(address, config.resolve(lapsed));
    EXPECT_EQ(asked.value(u"Quorvel_tutorMyProfile"_s), 1);

    // The three calls are made before the event loop runs, so they must merge into one later
    // refresh and leave the count at 1 for now.
    for (int shown = 0; shown < 3; ++shown)
        photo.shown(address);
    EXPECT_EQ(asked.value(u"Quorvel_tutorMyProfile"_s), 1) << "not while the photos are being built";
    ASSERT_TRUE(qvtest::eventually([&] { return asked.value(u"Quorvel_tutorMyProfile"_s) == 2; }));
    // The backend brings the same lapsed address again: no further refresh.
    ASSERT_TRUE(qvtest::eventually([&] { return !data.myProfile().loading(); }));
    // Asking again for an address that came back unchanged would repeat without end, as each
    // answer would lapse at once.
    photo.shown(address);
    // Gives a postponed refresh the chance to start, so that the checks below would notice it.
    QCoreApplication::processEvents();
    EXPECT_FALSE(data.myProfile().loading());
    EXPECT_EQ(asked.value(u"Quorvel_tutorMyProfile"_s), 2);
    // The refresh brought the same address, so only its first arrival was signalled.
    EXPECT_EQ(changes, 1);

    // A fresh address that has not lapsed asks nothing either.
    const QString fresh = u"/files/photos/asha.jpg?e=%1"_s.arg(now.toSecsSinceEpoch() + 3600);
    // The new answer is set before the refresh, which would otherwise fetch the lapsed address
    // once more.
    answer(u"Quorvel_tutorMyProfile"_s, profileWithPhoto(fresh));
    data.myProfile().refresh();
    ASSERT_TRUE(qvtest::eventually([&] { return photo.address() == config.resolve(fresh); }));
    photo.shown(*photo.address());
    QCoreApplication::processEvents();
    EXPECT_FALSE(data.myProfile().loading());
    // The first load, the refresh for the lapsed address and the test's own refresh make three.
    EXPECT_EQ(asked.value(u"Quorvel_tutorMyProfile"_s), 3);
}

TEST_F(MyPhotoAddressTest, NoPhotoWithoutAnAddressOrWithAnEmptyOne)
{
    // An address of blanks only counts as no photo.
    answer(u"Quorvel_tutorMyProfile"_s, profileWithPhoto(u"  "_s));
    photo.address();
    ASSERT_TRUE(qvtest::eventually([&] { return data.myProfile().hasValue(); }));
    EXPECT_EQ(photo.address(), std::nullopt);

    QJsonObject without = profileWithPhoto(QString());
    // The field is now absent altogether, which must end the same way as a blank one.
    without.remove(u"photoUrl"_s);
    answer(u"Quorvel_tutorMyProfile"_s, without);
    data.myProfile().refresh();
    // The first answer has already given a value, so the wait is for the loading to end.
    ASSERT_TRUE(qvtest::eventually([&] { return !data.myProfile().loading(); }));
    EXPECT_EQ(photo.address(), std::nullopt);

    answer(u"Quorvel_tutorMyProfile"_s, profileWithPhoto(u"https://cdn.example.test/a.jpg"_s));
    data.myProfile().refresh();
    ASSERT_TRUE(qvtest::eventually([&] { return photo.address().has_value(); }));
    // A full address is kept as it is, not joined to the backend's own.
    EXPECT_EQ(*photo.address(), QUrl(u"https://cdn.example.test/a.jpg"_s));
}
