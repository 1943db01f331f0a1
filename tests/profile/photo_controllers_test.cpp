/*
 * Drives the photo button and the profile form as controllers, without any page. The photo tests
 * hand the button a rig of fakes that record picks, uploads, removals, refreshes and messages. The
 * form tests fill the form from a scripted backend answer but replace the update call with a fake
 * that records what was sent. A shared gate can hold an upload or a save halfway, so that a test
 * can act while the controller is busy. Results arrive through coroutines, so the tests wait for a
 * state before they check the records.
 */
#include "api/remote_exceptions.h"
#include "data/data_providers.h"
#include "eventually.h"
#include "features/profile/my_photo_controller.h"
#include "features/profile/profile_form_controller.h"
#include "media/media_errors.h"
#include "media/media_picker.h"
#include "print_qstring.h"
#include "root_field_backend.h"

#include <QCoroSignal>
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QPointer>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

// Holds a fake call until the test lets it go.
class PhotoTestGate : public QObject
{
    Q_OBJECT

public:
    bool open = true;
    // Sets the flag before the signal: a call already waiting is woken by the signal, and a later
    // one sees the open flag and does not wait for a signal that has already gone.
    void release()
    {
        open = true;
        Q_EMIT opened(true);
    }

Q_SIGNALS:
    void opened(bool open);
};

class PhotoTestPicker : public MediaPicker
{
public:
    QCoro::Task<std::optional<PickedFile>> pickPhoto(bool camera, qint64 maxBytes) override
    {
        // Recorded before anything can fail, so an unreadable photo still counts as asked.
        asked.append(camera ? u"camera"_s : u"gallery"_s);
        lastMax = maxBytes;
        // Thrown inside a coroutine, so it reaches the caller when the task is awaited, not at the
        // call itself.
        if (unreadable)
            throw PickFailure(PickFailure::Reason::PhotoUnreadable);
        co_return next;
    }
    QCoro::Task<std::optional<PickedFile>> pickPdf() override { co_return std::nullopt; }

    std::optional<PickedFile> next = PickedFile{"\xFF\xD8\xFF-jpeg"_ba, u"me.jpg"_s};
    bool unreadable = false;
    QStringList asked;
    qint64 lastMax = 0;
};

// What the photo button's fakes saw.
struct PhotoTestLog
{
    QList<PickedFile> uploaded;
    int removed = 0;
    int refreshed = 0;
    QStringList messages;
};

// The functions it hands out point back to this rig, so the rig has to outlive their use; the
// tests declare it before the button.
struct PhotoTestRig
{
    PhotoTestPicker picker;
    PhotoTestLog log;
    PhotoTestGate gate;
    std::optional<QString> failWith;

    MyPhotoController::Dependencies dependencies()
    {
        return {.picker = &picker,
            .upload = [this](QByteArray bytes, QString name) -> QCoro::Task<> {
                // A shut gate suspends the upload here, before it can fail or be recorded. The
                // bytes and the name are taken by value, so they live on in the suspended call.
                if (!gate.open)
                    co_await qCoro(&gate, &PhotoTestGate::opened);
                if (failWith)
                    throw GraphqlException(*failWith);
                log.uploaded.append({bytes, name});
            },
            .remove = [this]() -> QCoro::Task<> {
                // Only whether failWith is set matters here: the case with "x" still expects
                // "Network error: down".
                if (failWith)
                    throw NetworkException(u"down"_s);
                ++log.removed;
                // Makes this body a coroutine; there is no co_await here to do so.
                co_return;
            },
            .profileChanged = [this] { ++log.refreshed; },
            .showMessage = [this](const QString &text) { log.messages.append(text); },
            .errorText =
                [](const std::exception_ptr &error) {
                    // An exception_ptr cannot be inspected directly, so it is thrown again and
                    // sorted by type. Errors with their own text give that text, others the
                    // general sentence.
                    try {
                        std::rethrow_exception(error);
                    } catch (const QvException &known) {
                        return known.text();
                    } catch (...) {
                        return u"Something went wrong."_s;
                    }
                }};
    }
};

} // namespace

// Each case has its own rig and button, so the counts start at zero. The profile is asked again
// only after an upload or removal that succeeded, and an unknown choice such as "video" does
// nothing at all.
TEST(MyPhotoControllerTest, EachChoiceEndsInItsMessageAndAskedProfile)
{
    struct Case
    {
        QString choice;
        bool cancel;
        bool unreadable;
        std::optional<QString> failure;
        QStringList picked;
        int uploads;
        int removals;
        int refreshes;
        QStringList messages;
    };
    const QString unreadable = u"This photo could not be read. Try another one."_s;
    const QList<Case> cases{
        {u"gallery"_s, false, false, std::nullopt, {u"gallery"_s}, 1, 0, 1, {u"Photo updated"_s}},
        {u"camera"_s, false, false, std::nullopt, {u"camera"_s}, 1, 0, 1, {u"Photo updated"_s}},
        {u"remove"_s, false, false, std::nullopt, {}, 0, 1, 1, {u"Photo removed"_s}},
        // Cancelled: nothing sent, asked again or said.
        {u"gallery"_s, true, false, std::nullopt, {u"gallery"_s}, 0, 0, 0, {}},
        {u"gallery"_s, false, true, std::nullopt, {u"gallery"_s}, 0, 0, 0, {unreadable}},
        {u"gallery"_s, false, false, u"The photo is too large."_s, {u"gallery"_s}, 0, 0, 0,
            {u"The photo is too large."_s}},
        {u"remove"_s, false, false, u"x"_s, {}, 0, 0, 0, {u"Network error: down"_s}},
        {u"video"_s, false, false, std::nullopt, {}, 0, 0, 0, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.choice.toStdString());
        PhotoTestRig rig;
        // An empty result from the picker stands for a student who closed it without choosing.
        if (c.cancel)
            rig.picker.next.reset();
        rig.picker.unreadable = c.unreadable;
        rig.failWith = c.failure;
        MyPhotoController button;
        button.use(rig.dependencies());
        button.choose(c.choice);
        ASSERT_TRUE(qvtest::eventually([&] { return !button.busy(); }));
        EXPECT_EQ(rig.picker.asked, c.picked);
        EXPECT_EQ(rig.log.uploaded.size(), c.uploads);
        EXPECT_EQ(rig.log.removed, c.removals);
        EXPECT_EQ(rig.log.refreshed, c.refreshes);
        EXPECT_EQ(rig.log.messages, c.messages);
    }
}

TEST(MyPhotoControllerTest, UploadsThePickedPhotoUnderTheDefaultLimitAndIgnoresTapsWhileBusy)
{
    PhotoTestRig rig;
    // With the gate shut the first choice stops inside the upload, which keeps the button busy
    // while the two further taps arrive.
    rig.gate.open = false;
    MyPhotoController button;
    button.use(rig.dependencies());
    int busyChanges = 0;
    QObject::connect(&button, &MyPhotoController::busyChanged, [&] { ++busyChanges; });
    button.choose(u"gallery"_s);
    EXPECT_TRUE(button.busy());
    button.choose(u"remove"_s);
    button.choose(u"camera"_s);
    rig.gate.release();
    ASSERT_TRUE(qvtest::eventually([&] { return !button.busy(); }));
    EXPECT_EQ(rig.picker.asked, QStringList{u"gallery"_s});
    // The limit reaches the picker in bytes: 1024 * 1024.
    EXPECT_EQ(rig.picker.lastMax, 1048576);
    ASSERT_EQ(rig.log.uploaded.size(), 1);
    EXPECT_EQ(rig.log.uploaded.first().name, u"me.jpg"_s);
    EXPECT_EQ(rig.log.uploaded.first().bytes, "\xFF\xD8\xFF-jpeg"_ba);
    EXPECT_EQ(rig.log.removed, 0);
    // One change to busy and one back; the ignored taps cause none.
    EXPECT_EQ(busyChanges, 2);
}

TEST(MyPhotoControllerTest, AButtonGoneMidUploadStillRefreshesButSaysNothing)
{
    PhotoTestRig rig;
    rig.gate.open = false;
    // Made with new so that it can be destroyed while its upload is still waiting at the gate.
    auto *button = new MyPhotoController;
    button->use(rig.dependencies());
    button->choose(u"gallery"_s);
    delete button;
    rig.gate.release();
    // There is no button left to ask for busy(), so the wait is on the refresh, which comes after
    // the upload.
    ASSERT_TRUE(qvtest::eventually([&] { return rig.log.refreshed == 1; }));
    EXPECT_EQ(rig.log.uploaded.size(), 1);
    EXPECT_TRUE(rig.log.messages.isEmpty());
}

// The order of the members matters: the backend base is built first and gives config its address,
// then network, api and data each serve the next. The form is destroyed before the data it points
// to.
class ProfileFormTest : public ::testing::Test, protected RootFieldBackend
{
protected:
    // The student's own number lacks its plus while the father's has one, so both ways of showing
    // a number are covered.
    static QJsonObject storedProfile()
    {
        return QJsonObject{{u"name"_s, u"Asha Verma"_s}, {u"phone"_s, u"919812345678"_s},
            {u"email"_s, u"asha@example.in"_s}, {u"parentName"_s, u"Ramesh Verma"_s},
            {u"parentPhone"_s, u"+919876500011"_s}, {u"complete"_s, true}, {u"missing"_s, QJsonArray()}};
    }

    void SetUp() override
    {
        // The answer is set before the form gets its data, because SetUp waits until the form is
        // filled from it. If that wait fails, the test body does not run.
        answer(u"Quorvel_tutorMyProfile"_s, storedProfile());
        form.use({.data = &data,
            .update = [this](profileForm::Update update) -> QCoro::Task<MyProfile> {
                // Recorded before the gate and the refusal, so a save that is refused later still
                // counts as sent.
                sent.append(update);
                if (!gate.open)
                    co_await qCoro(&gate, &PhotoTestGate::opened);
                if (refusal)
                    throw GraphqlException(*refusal);
                // Answers with the stored profile, not with what was sent, so fields refilled from
                // the answer would lose the typed text and show up in the tests.
                MyProfile answered = MyProfile::fromJson(storedProfile());
                answered.pendingName = pendingAnswer;
                co_return answered;
            },
            .showMessage = [this](const QString &text) { messages.append(text); },
            .errorText =
                [](const std::exception_ptr &error) {
                    try {
                        std::rethrow_exception(error);
                    } catch (const QvException &known) {
                        return known.text();
                    } catch (...) { }
                    return u"Something went wrong."_s;
                }});
        QObject::connect(&form, &ProfileFormController::saved, [this] { ++saves; });
        ASSERT_TRUE(qvtest::eventually([&] { return form.filled(); }));
    }

    AppConfig config{server.baseUrl()};
    QNetworkAccessManager network;
    std::shared_ptr<StudyApi> api = StudyApi::create(GraphqlClient(config, network));
    DataProviders data{[this] { return api; }};
    ProfileFormController form;
    PhotoTestGate gate;
    std::optional<QString> refusal;
    std::optional<QString> pendingAnswer;
    QList<profileForm::Update> sent;
    QStringList messages;
    int saves = 0;
};

TEST_F(ProfileFormTest, AnUntouchedFathersNumberGoesBackByteForByte)
{
    // The sign-in number is stored as "919812345678" and gains its plus on display.
    EXPECT_EQ(form.fatherPhone(), u"+919876500011"_s) << "a number with its plus is shown as stored";
    EXPECT_EQ(form.phone(), u"+919812345678"_s);
    form.setName(u"  Asha Verma "_s);
    form.save();
    ASSERT_TRUE(qvtest::eventually([&] { return saves == 1; }));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().parentPhone, u"+919876500011"_s);
    EXPECT_EQ(sent.first().name, u"Asha Verma"_s);
    EXPECT_EQ(sent.first().email, u"asha@example.in"_s);
    EXPECT_EQ(messages, QStringList{u"Profile saved"_s});
    EXPECT_FALSE(form.saving());
}

TEST_F(ProfileFormTest, RefusedFieldsSendNothingAndSayWhy)
{
    form.setName(u"   "_s);
    // This has nine digits, one too few; the later try has sixteen, one too many. Ten to fifteen
    // pass.
    form.setFatherPhone(u"98765 4321"_s);
    form.setEmail(u"asha@example"_s);
    form.save();
    EXPECT_EQ(form.nameError(), u"This is required."_s);
    // The father's name was not touched and is still filled, so only his number is refused.
    EXPECT_EQ(form.fatherError(), u""_s);
    EXPECT_EQ(form.fatherPhoneError(), u"Enter a valid phone number"_s);
    EXPECT_EQ(form.emailError(), u"Enter a valid email address."_s);
    form.setFatherPhone(u"9876543210123456"_s);
    form.save();
    EXPECT_EQ(form.fatherPhoneError(), u"Enter a valid phone number"_s);
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_FALSE(form.saving());

    // Typing keeps digits, "+" and blanks only; the typed number goes as
    // typed, trimmed.
    form.setName(u"Asha Verma"_s);
    form.setEmail(u" asha@example.in "_s);
    form.setFatherPhone(u" +91 (98765) 00011x "_s);
    EXPECT_EQ(form.fatherPhone(), u" +91 98765 00011 "_s);
    form.save();
    ASSERT_TRUE(qvtest::eventually([&] { return saves == 1; }));
    EXPECT_EQ(sent.first().parentPhone, u"+91 98765 00011"_s);
    EXPECT_EQ(sent.first().email, u"asha@example.in"_s);
    EXPECT_EQ(form.fatherPhoneError(), u""_s);
}

TEST_F(ProfileFormTest, OneSaveAtATimeAndAFailureKeepsWhatWasTyped)
{
    // The first save waits at the gate, so the second comes while saving and must not be sent. The
    // refusal is thrown only after the release.
    gate.open = false;
    refusal = u"The coaching is not taking changes now."_s;
    form.setFather(u"Ramesh K. Verma"_s);
    form.save();
    EXPECT_TRUE(form.saving());
    form.save();
    gate.release();
    ASSERT_TRUE(qvtest::eventually([&] { return !form.saving(); }));
    EXPECT_EQ(sent.size(), 1);
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(messages, QStringList{u"The coaching is not taking changes now."_s});
    EXPECT_EQ(form.father(), u"Ramesh K. Verma"_s);

    // The gate stays open after its release, so this save runs through without waiting.
    refusal.reset();
    pendingAnswer = u"Asha V. Sharma"_s;
    form.save();
    ASSERT_TRUE(qvtest::eventually([&] { return saves == 1; }));
    EXPECT_EQ(messages.last(), u"Profile saved. Your new name will show once your coaching approves it."_s);
    // The profile is asked again; the fields keep what the student typed.
    ASSERT_TRUE(qvtest::eventually([&] { return asked.value(u"Quorvel_tutorMyProfile"_s) == 2; }));
    // The backend still answers "Ramesh Verma", so this would fail if the second answer were
    // written over the fields.
    EXPECT_EQ(form.father(), u"Ramesh K. Verma"_s);
}

#include "photo_controllers_test.moc"
