#pragma once

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

// What the end-to-end tests share to play a class against the sample
// backend: its teacher control, and a second student run on the official
// SignalR JavaScript client.
namespace qvtest {

// Asks the teacher control at `control` (such as "<backend>/teacher/live-test")
// for `step`, or for its state when `step` is empty; its JSON answer.
inline QJsonObject teacherStep(QNetworkAccessManager &network, const QString &control, const QString &step)
{
    QNetworkRequest request(QUrl(control + (step.isEmpty() ? QString() : u'/' + step)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/plain"));
    std::unique_ptr<QNetworkReply> reply(
        step.isEmpty() ? network.get(request) : network.post(request, QByteArray()));
    const bool done = QTest::qWaitFor([&] { return reply->isFinished(); }, 10'000);
    EXPECT_TRUE(done) << "teacher step " << step.toStdString();
    const QByteArray body = reply->readAll();
    EXPECT_EQ(reply->error(), QNetworkReply::NoError) << step.toStdString() << ": " << body.constData();
    return QJsonDocument::fromJson(body).object();
}

// Why a scripted student cannot run here (node or the SignalR JavaScript
// client missing: the setup step installs both), or "" when it can.
inline QString scriptedStudentMissing()
{
    if (!QFileInfo::exists(QStringLiteral(QV_SIGNALR_JS_DIR "/node_modules/@microsoft/signalr/package.json")))
        return QStringLiteral("run scripts/setup.sh: it installs the SignalR JavaScript client");
    if (QStandardPaths::findExecutable(QStringLiteral("node")).isEmpty())
        return QStringLiteral("node is not installed: run scripts/setup.sh.");
    return {};
}

// The second student's program and its console, as it comes.
struct ScriptedStudent
{
    // Runs `script` of the JavaScript client's folder with `arguments`.
    void start(const QString &script, const QStringList &arguments)
    {
        const QString folder = QStringLiteral(QV_SIGNALR_JS_DIR);
        process.setWorkingDirectory(folder);
        process.start(QStandardPaths::findExecutable(QStringLiteral("node")),
            QStringList{folder + u'/' + script} + arguments);
    }

    bool printed(const QString &start)
    {
        output += QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
        return output.contains(start);
    }

    QProcess process;
    QString output;
};

} // namespace qvtest
