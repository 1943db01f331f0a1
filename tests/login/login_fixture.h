#pragma once

#include "await_task.h"
#include "features/login/login_controller.h"
#include "router.h"
#include "sample_backend.h"
#include "session/device_identity.h"
#include "session/memory_key_value_store.h"
#include "session/session_controller.h"
#include "session/session_store.h"
#include "session/store_keys.h"

#include <QCoreApplication>
#include <QCoroSignal>
#include <QDeadlineTimer>
#include <QNetworkAccessManager>

#include <gtest/gtest.h>

#include <memory>

namespace logintest {

using namespace qv;

const QString kAshaPhone = QStringLiteral("98765 43210");
const QString kAshaFull = QStringLiteral("+919876543210");
const QString kRohanPhone = QStringLiteral("98123 45678");
const QString kRohanFull = QStringLiteral("+919812345678");

// A store in memory that can hold back the read of one key until released,
// and refuse writes of some keys, like a secure store that is slow or full.
class TestStore : public QObject, public KeyValueStore
{
    Q_OBJECT

public:
    void release()
    {
        heldKey.clear();
        Q_EMIT released();
    }
    QString value(const QString &key) const { return values.value(key); }

    QMap<QString, QString> values{
        {StoreKeys::deviceId(), QStringLiteral("0123456789abcdef0123456789abcdef")}};
    QString heldKey;
    QSet<QString> refused;

Q_SIGNALS:
    void released();

protected:
    QCoro::Task<std::optional<QString>> readItem(QString key) override
    {
        while (!heldKey.isEmpty() && heldKey == key)
            co_await qCoro(this, &TestStore::released);
        const auto found = values.constFind(key);
        if (found == values.constEnd())
            co_return std::nullopt;
        co_return *found;
    }
    QCoro::Task<> writeItem(QString key, std::optional<QString> value) override
    {
        if (refused.contains(key))
            throw StoreWriteException(QStringLiteral("the store is full"));
        if (value)
            values.insert(key, *value);
        else
            values.remove(key);
        co_return;
    }
};

// The sample backend in-process on a free port, the one-time codes caught
// instead of printed, and an app scope and router against it.
class LoginFixture : public ::testing::Test
{
protected:
    LoginFixture()
    {
        sample::SampleBackend::Options options;
        options.world.codeSink = [this](const QString &phone, const QString &code) {
            codes.insert(phone, code);
            ++codesSent;
        };
        backend = std::make_unique<sample::SampleBackend>(
            sample::SampleData::load(QStringLiteral(QV_SAMPLE_DATA)), options);
        EXPECT_NE(backend->listen(QHostAddress::LocalHost, 0), 0);
    }

    // What the sign-in steps use, against `baseUrl` (the sample backend
    // unless told otherwise), and a router at `location`.
    void makeServices(const QString &location = QStringLiteral("/welcome"), Sessions initial = {},
        std::optional<QString> baseUrl = std::nullopt)
    {
        router.reset();
        sessions.reset();
        config = AppConfig(baseUrl.value_or(backend->baseUrl()));
        sessions = std::make_unique<SessionController>(std::move(initial), &sessionStore, &store, notices);
        router = std::make_unique<Router>(*sessions, location);
        anonymousApi = StudyApi::create(GraphqlClient(config, network));
    }

    // A controller over those services, opened with `arguments`.
    std::unique_ptr<LoginController> openScreen(const QVariantMap &arguments = {}, bool signUpAllowed = false)
    {
        auto login = std::make_unique<LoginController>();
        Brand brand = Brand::builtIn();
        brand.signUpAllowed = signUpAllowed;
        login->use({
            .anonymousApi = [this] { return anonymousApi; },
            .signedInApi =
                [this] {
                    GraphqlClient::Options options;
                    if (const std::optional<SignIn> active = sessions->active())
                        options.token = active->token;
                    return StudyApi::create(GraphqlClient(config, network, options));
                },
            .sessions = sessions.get(),
            .store = &store,
            .device = &device,
            .router = router.get(),
            .brand = brand,
            .showMessage = [this](const QString &message) { messages.append(message); },
            .friendCodeUsed = [this] { ++friendCodesUsed; },
        });
        login->setCountry(QStringLiteral("IN"));
        login->open(arguments.value(QStringLiteral("adding")).toBool(),
            arguments.value(QStringLiteral("code")).toString(),
            arguments.value(QStringLiteral("signUp")).toBool());
        return login;
    }

    // Runs the event loop until the step under way has ended.
    static bool settle(const LoginController &login)
    {
        const QDeadlineTimer limit(std::chrono::seconds(10));
        while (login.busy() && !limit.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
        return !login.busy();
    }

    // Looks DEMO up and asks for Asha's code; the code step is shown then.
    void toCodeStep(LoginController &login, const QString &phone = kAshaPhone)
    {
        login.setCoachingText(QStringLiteral("demo"));
        login.findCoaching();
        ASSERT_TRUE(settle(login));
        ASSERT_EQ(login.step(), LoginController::Phone) << login.error().toStdString();
        login.setPhoneText(phone);
        login.sendCode();
        ASSERT_TRUE(settle(login));
        ASSERT_EQ(login.step(), LoginController::Code) << login.error().toStdString();
    }

    QHash<QString, QString> codes;
    int codesSent = 0;
    QStringList messages;
    // How often the controller said a friend's code was used.
    int friendCodesUsed = 0;
    std::unique_ptr<sample::SampleBackend> backend;
    TestStore store;
    SessionStore sessionStore{store};
    DeviceIdentity device{store, [] { return std::optional<AppIdentity>(); }};
    QNetworkAccessManager network;
    AppConfig config{QStringLiteral("http://127.0.0.1:9")};
    SignedOutNotices notices;
    std::unique_ptr<SessionController> sessions;
    std::unique_ptr<Router> router;
    std::shared_ptr<StudyApi> anonymousApi;
};

} // namespace logintest
