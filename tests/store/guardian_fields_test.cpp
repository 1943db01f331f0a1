/*
 * Types into the guardian fields and checks what the block reports and when it lets a code be
 * sent, with a fixture server answering the send. start() gives the block its starting values and
 * then its dependencies; after that the tests call the setters and wait on the event loop for the
 * outcome. Time is the member now, which a test moves by hand, so the rest between two sends
 * passes without waiting.
 */
#include "../services/services_fixture.h"

#include "fake_clock.h"
#include "features/store/guardian_fields_controller.h"

#include <QSignalSpy>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

class GuardianFieldsTest : public ServicesTest
{
protected:
    static inline const QString kSend = u"Quorvel_tutorSendGuardianCode"_s;

    void start(const QString &initialPhone = {}, bool codeRequired = true)
    {
        // The starting values go in before use(), so they are in place when the block gets its
        // dependencies.
        block.setProperty("initialPhone", initialPhone);
        block.setCodeRequired(codeRequired);
        // The lambdas read the fixture's members when they are called, so a test that moves now
        // after start() moves the block's time too.
        block.use({.api = [this] { return active; },
            .clock = [this] { return now; },
            .showFailure = [this](const std::exception_ptr &) { ++failuresShown; }});
    }
    QStringList phonesSent() const
    {
        QStringList phones;
        for (const FixtureServer::Request &request : sent(kSend))
            phones.append(request.json().value(u"variables").toObject().value(u"phone").toString());
        return phones;
    }
    void sendAndWait()
    {
        block.sendCode();
        qvtest::eventually([this] { return !block.sending(); });
    }

    std::shared_ptr<StudyApi> active = api();
    QDateTime now = qvtest::fakeDateStart();
    int failuresShown = 0;
    // Declared last and so destroyed first, while the members its lambdas read still exist.
    GuardianFieldsController block;
};

} // namespace

TEST_F(GuardianFieldsTest, ReportsTheStartAfterItIsInPlace)
{
    QSignalSpy reports(&block, &GuardianFieldsController::reported);
    start(u"919876543210"_s);
    EXPECT_EQ(block.phone(), u"9876543210"_s);
    // The first report comes from the event loop, not from inside start(), so a listener connected
    // just after it would still be told.
    EXPECT_EQ(reports.size(), 0);
    qvtest::eventually([&] { return reports.size() == 1; });
    const auto first = reports.at(0).at(0).value<GuardianReport>();
    EXPECT_FALSE(first.input.minor);
    EXPECT_TRUE(first.complete);

    // Unticking keeps what was typed; ticking again reports it again.
    block.setMinor(true);
    block.setName(u"Asha"_s);
    block.setCode(u"123"_s);
    // The phone from start() still counts, so only the code is short here: three digits are too
    // few, four are enough.
    EXPECT_FALSE(block.report().complete);
    block.setCode(u"1234"_s);
    EXPECT_TRUE(block.report().complete);
    block.setMinor(false);
    block.setMinor(true);
    const auto last = reports.last().at(0).value<GuardianReport>();
    EXPECT_EQ(last.input.guardianName, u"Asha"_s);
    EXPECT_EQ(last.input.guardianCode, u"1234"_s);
    EXPECT_TRUE(last.complete);
}

TEST_F(GuardianFieldsTest, SendCodeRestsThirtySecondsAfterEachSend)
{
    answer(kSend, true);
    start();
    block.setMinor(true);
    // Nine digits, as the hyphen is not counted. The next number has ten and can be sent.
    block.setPhone(u"98765-4321"_s);
    EXPECT_FALSE(block.canSend());
    block.setPhone(u" 98765-43210 "_s);
    ASSERT_TRUE(block.canSend());

    sendAndWait();
    EXPECT_TRUE(block.sent());
    // The blanks around the number are trimmed before sending, the hyphen goes along as typed.
    EXPECT_EQ(phonesSent(), QStringList{u"98765-43210"_s});

    // Presses during the rest send nothing.
    now = now.addSecs(29);
    // 29 seconds after the send is still within the rest; one second more ends it, so the bound of
    // 30 is included.
    EXPECT_FALSE(block.canSend());
    block.sendCode();
    EXPECT_FALSE(block.sending());
    EXPECT_EQ(phonesSent().size(), 1);

    now = now.addSecs(1);
    EXPECT_TRUE(block.canSend());
    sendAndWait();
    EXPECT_EQ(phonesSent().size(), 2);
    EXPECT_FALSE(block.canSend());
}

TEST_F(GuardianFieldsTest, AFailedSendIsToldAndCanBeTriedAgainAtOnce)
{
    answers.insert(kSend, Answer::graphqlError(u"Too many codes"_s));
    start(u"9876543210"_s);
    block.setMinor(true);
    sendAndWait();
    // The clock has not moved, so canSend() below holds only because a failed send starts no rest.
    EXPECT_EQ(failuresShown, 1);
    EXPECT_FALSE(block.sent());
    EXPECT_TRUE(block.canSend());
}
