// The official SignalR JavaScript client against our test hub server: keeps
// the server honest, so that the C++ client's tests run against the real
// protocol. node_modules comes from scripts/setup.d/signalr-js.sh.
#include "test_hub_server.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QtCore/qtestsupport_core.h>

#include <gtest/gtest.h>

using Reply = TestHub::Reply;

// Node runs the client script as a child process while this test serves the hub. The handlers must
// be set before the process starts, because the script may call them as soon as it connects.
TEST(SignalrJsConformance, OfficialClientTalksToTheTestHub)
{
    const QString dir = QStringLiteral(QV_SIGNALR_JS_DIR);
    // The missing package stops the test here with a hint, before a failing script could hide the
    // cause.
    ASSERT_TRUE(QFileInfo::exists(dir + QStringLiteral("/node_modules/@microsoft/signalr/package.json")))
        << "The official SignalR JavaScript client is not installed in " << dir.toStdString()
        << "/node_modules: run scripts/setup.sh (it runs npm ci there).";
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    ASSERT_FALSE(node.isEmpty()) << "node is not installed: run scripts/setup.sh.";

    TestHubServer server;
    TestHub &hub = server.hub(QStringLiteral("/hubs/conformance"));
    // Only tokens that begin with js- pass, so a request without the script's token cannot
    // connect.
    hub.setTokenCheck([](const QString &token) { return token.startsWith(u"js-"); });
    hub.setKeepAliveInterval(std::chrono::milliseconds(200));
    hub.onInvoke(QStringLiteral("Echo"),
        [](TestHubConnection &, const QJsonArray &arguments) { return Reply::withResult(arguments.at(0)); });
    hub.onInvoke(
        QStringLiteral("Nothing"), [](TestHubConnection &, const QJsonArray &) { return Reply::empty(); });
    hub.onInvoke(QStringLiteral("Fail"), [](TestHubConnection &, const QJsonArray &) {
        return Reply::hubException(QStringLiteral("Fail"), QStringLiteral("Nothing to fail."));
    });
    // The server call is sent before the reply is returned, so one invocation exercises both
    // directions.
    hub.onInvoke(QStringLiteral("PushMe"), [](TestHubConnection &caller, const QJsonArray &arguments) {
        caller.sendInvocation(QStringLiteral("notice"), {arguments.at(0), 2});
        return Reply::withResult(true);
    });
    // The drop waits for the next turn of the event loop, so that the handler can return its reply
    // first. With the caller as context object, the timer does not fire once the connection is
    // destroyed, which also keeps the captured reference valid.
    hub.onInvoke(QStringLiteral("DropMe"), [](TestHubConnection &caller, const QJsonArray &) {
        QTimer::singleShot(0, &caller, [&caller] { caller.drop(); });
        return Reply::empty();
    });

    // Declared after the server and so destroyed before it: if the wait below fails, QProcess
    // kills node while the server still exists.
    QProcess process;
    process.setWorkingDirectory(dir);
    process.start(node, {dir + QStringLiteral("/conformance.js"), server.hubUrl(hub.path()).toString()});
    // The wait keeps this thread's event loop running; a blocking wait would keep objects living
    // here from answering node. It also ends early if node fails to start, and the missing "ok"
    // lines then fail the test.
    ASSERT_TRUE(QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 60'000))
        << "node did not finish";
    // Standard error follows all of standard output here, so the text does not show how the two
    // were interleaved.
    const QString output = QString::fromUtf8(process.readAllStandardOutput())
        + QString::fromUtf8(process.readAllStandardError());

    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << output.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << output.toStdString();
    // An exit code of 0 does not tell that every step ran, so each one must have printed its own
    // line.
    for (const char *step : {"connect", "invoke with a result", "invoke with an error",
             "receive a server call", "reconnect after a drop", "stop"}) {
        EXPECT_TRUE(output.contains(QStringLiteral("ok ") + QLatin1String(step))) << step << "\n"
                                                                                  << output.toStdString();
    }

    // Negotiate and the upgrade carried a token from the callback (this client
    // asks it again for every request), and the reconnect asked afresh.
    ASSERT_GE(hub.negotiations().size(), 2);
    ASSERT_GE(hub.connections().size(), 2);
    for (const auto &negotiation : hub.negotiations()) {
        EXPECT_TRUE(negotiation.authorization.startsWith("Bearer js-"))
            << negotiation.authorization.constData();
        EXPECT_TRUE(negotiation.query.contains(u"negotiateVersion=1"));
    }
    for (const TestHubConnection *connection : hub.connections())
        EXPECT_TRUE(connection->authorization().startsWith("Bearer js-"));
    // Both indexes exist because of the size assertion above, which ends the test when there are
    // fewer than two negotiations.
    EXPECT_NE(hub.negotiations().at(0).authorization, hub.negotiations().at(1).authorization);
}
