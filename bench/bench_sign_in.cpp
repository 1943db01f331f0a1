// The stored sign-in of the start-up benchmark (bench/startup.sh --signed-in):
//   qv-bench-sign-in sign-in BASE_URL CONSOLE_FILE OUT_FILE
//     signs the sample student in at coaching DEMO of the sample backend at
//     BASE_URL, reading the one-time code from the backend's console output
//     (CONSOLE_FILE), and writes the sign-in as the session store keeps it
//     to OUT_FILE
//   qv-bench-sign-in store FILE
//     puts that sign-in, active, into the secure store of this session (the
//     Secret Service of the session bus), where the program finds it
// Exits 1 with a reason on standard error when a step fails.

#include "api/study_api.h"
#include "config.h"
#include "session/countries.h"
#include "session/memory_key_value_store.h"
#include "session/phone_numbers.h"
#include "session/secure_key_value_store.h"
#include "session/session_store.h"
#include "session/store_keys.h"

#include "await_task.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QRegularExpression>
#include <QTextStream>
#include <QThread>

#include <stdexcept>

using namespace qv;
using namespace Qt::StringLiterals;

namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}

// The last code the backend printed for `phone`, waiting up to 10 s for one.
QString codeFor(const QString &console, const QString &phone)
{
    const QRegularExpression line(
        u"one-time code for "_s + QRegularExpression::escape(phone) + u": (\\S+)"_s);
    const QDeadlineTimer limit(std::chrono::seconds(10));
    while (!limit.hasExpired()) {
        QString code;
        for (auto match = line.globalMatch(QString::fromUtf8(readFile(console))); match.hasNext();)
            code = match.next().captured(1);
        if (!code.isEmpty())
            return code;
        QThread::msleep(50);
    }
    throw std::runtime_error("no one-time code in " + console.toStdString());
}

void signIn(const QString &baseUrl, const QString &console, const QString &out)
{
    QNetworkAccessManager network;
    const std::shared_ptr<StudyApi> api = StudyApi::create(GraphqlClient(AppConfig(baseUrl), network));
    const QString phone = fullPhone(countryOf(u"IN"_s), u"98765 43210"_s);
    const CoachingInfo coaching = qvtest::awaitTask(api->coaching(u"DEMO"_s));
    qvtest::awaitTask(api->requestLoginCode(coaching.code, sentPhone(phone)));
    const StudentLogin login = qvtest::awaitTask(api->verifyLoginCode(
        coaching.code, sentPhone(phone), codeFor(console, u"+"_s + phone), std::nullopt));
    const SignIn student{coaching.code, coaching.name, login.studentId, login.displayName, phone,
        login.accessToken, momentOf(login.expiresAt)};
    QFile file(out);
    if (!file.open(QIODevice::WriteOnly) || file.write(SessionStore::encode({student})) < 0)
        throw std::runtime_error("cannot write " + out.toStdString());
}

void store(const QString &path)
{
    // The stored text read back as the program reads it, then saved through
    // the session store, so the secure store holds what a sign-in leaves.
    MemoryKeyValueStore memory;
    qvtest::awaitTask(memory.write(StoreKeys::signIns(), QString::fromUtf8(readFile(path))));
    Sessions sessions = qvtest::awaitTask(SessionStore(memory).load());
    if (sessions.signIns.isEmpty())
        throw std::runtime_error("no live sign-in in " + path.toStdString());
    sessions.activeCode = sessions.signIns.first().coachingCode;
    SecureKeyValueStore secure;
    qvtest::awaitTask(SessionStore(secure).save(sessions));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    try {
        if (arguments.value(1) == "sign-in"_L1 && arguments.size() == 5)
            signIn(arguments[2], arguments[3], arguments[4]);
        else if (arguments.value(1) == "store"_L1 && arguments.size() == 3)
            store(arguments[2]);
        else
            throw std::runtime_error(
                "usage: qv-bench-sign-in sign-in BASE_URL CONSOLE_FILE OUT_FILE | store FILE");
    } catch (const std::exception &error) {
        QTextStream(stderr) << "qv-bench-sign-in: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
