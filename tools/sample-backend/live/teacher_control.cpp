/*
 * Lets a developer or a test drive live tests by plain HTTP requests. Both routes first turn away
 * callers from other machines, then act on LiveTests or the hubs and reply with the state as it
 * stands after the step. `stateOf` builds that state for every successful reply, and
 * `controlError` wraps failures in the same JSON form. The hubs are asked for anew on each
 * request, because they may not exist yet when the routes are added.
 */
#include "live/teacher_control.h"

#include "hubs/study_hubs.h"
#include "live/live_tests.h"

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QUrlQuery>

namespace qv::sample {

namespace {

Q_LOGGING_CATEGORY(lcTeacher, "qv.sample.teacher", QtInfoMsg)

QHttpServerResponse controlAnswer(const QJsonObject &body, QHttpServerResponse::StatusCode status)
{
    return QHttpServerResponse(
        QByteArrayLiteral("application/json"), QJsonDocument(body).toJson(QJsonDocument::Compact), status);
}

QHttpServerResponse controlError(const QString &text, QHttpServerResponse::StatusCode status)
{
    return controlAnswer({{QStringLiteral("error"), text}}, status);
}

// A missing key and an empty one count the same: "?testId=" yields the fallback too.
// Percent-encoded characters are decoded first.
QString queryValue(const QHttpServerRequest &request, const QString &key, const QString &fallback)
{
    const QString value = request.query().queryItemValue(key, QUrl::FullyDecoded);
    return value.isEmpty() ? fallback : value;
}

QJsonObject stateOf(const LiveTestSession *session, const StudyHubs *hubs)
{
    // Without hubs the lag methods are reported as on.
    const bool lagMethods = !hubs || hubs->lagMethods();
    if (!session)
        return {{QStringLiteral("sessionId"), QJsonValue::Null}, {QStringLiteral("lagMethods"), lagMethods}};
    // The question number is one above the session's index: index 0 is shown as question 1.
    return {{QStringLiteral("sessionId"), session->sessionId()},
        {QStringLiteral("testId"), session->testId()}, {QStringLiteral("title"), session->title()},
        {QStringLiteral("materialId"), session->materialId()},
        {QStringLiteral("status"), LiveTestSession::statusText(session->status())},
        {QStringLiteral("questionState"), LiveTestSession::phaseText(session->phase())},
        {QStringLiteral("question"), session->questionIndex() + 1},
        {QStringLiteral("questionCount"), session->questionCount()},
        {QStringLiteral("joined"), session->joined().size()}, {QStringLiteral("lagMethods"), lagMethods}};
}

} // namespace

bool isLoopbackCaller(const QHostAddress &address)
{
    bool mapped = false;
    const quint32 v4 = address.toIPv4Address(&mapped);
    return mapped ? QHostAddress(v4).isLoopback() : address.isLoopback();
}

// The routes hold `tests` by reference, so it must outlive the server's use of them; `hubs` and
// the refusal text are copied into each handler.
void addTeacherControl(QHttpServer &server, LiveTests &tests, std::function<StudyHubs *()> hubs)
{
    using Status = QHttpServerResponse::StatusCode;
    const QString refusal = QStringLiteral("The teacher control answers callers on this machine only.");

    server.route(QStringLiteral("/teacher/live-test"), QHttpServerRequest::Method::Get,
        [&tests, hubs, refusal](const QHttpServerRequest &request) -> QHttpServerResponse {
            if (!isLoopbackCaller(request.remoteAddress()))
                return controlError(refusal, Status::Forbidden);
            return controlAnswer(stateOf(tests.latest(), hubs()), Status::Ok);
        });

    server.route(QStringLiteral("/teacher/live-test/<arg>"), QHttpServerRequest::Method::Post,
        [&tests, hubs, refusal](
            const QString &step, const QHttpServerRequest &request) -> QHttpServerResponse {
            if (!isLoopbackCaller(request.remoteAddress()))
                return controlError(refusal, Status::Forbidden);
            qCInfo(lcTeacher).noquote() << "teacher:" << step;
            // Handled before any session is looked up, as it concerns the hubs and works with no
            // test started.
            if (step == QLatin1String("lag-methods")) {
                StudyHubs *studyHubs = hubs();
                if (!studyHubs)
                    return controlError(QStringLiteral("The hubs are not running."), Status::NotFound);
                // Only the exact text "false" turns the methods off; "?on=0" or no value at all
                // turns them on.
                studyHubs->setLagMethods(request.query().queryItemValue(QStringLiteral("on")) != u"false");
                return controlAnswer(stateOf(tests.latest(), studyHubs), Status::Ok);
            }
            try {
                // Comes before the lookup below because it creates the session that the other
                // steps need.
                if (step == QLatin1String("start")) {
                    LiveTestSession &started
                        = tests.start(queryValue(request, QStringLiteral("coaching"), QStringLiteral("DEMO")),
                            queryValue(
                                request, QStringLiteral("materialId"), QStringLiteral("mat-phy-newton-live")),
                            queryValue(
                                request, QStringLiteral("testId"), QStringLiteral("test-phy-live-friction")));
                    return controlAnswer(stateOf(&started, hubs()), Status::Ok);
                }
                const QString named = queryValue(request, QStringLiteral("sessionId"), {});
                LiveTestSession *session = named.isEmpty() ? tests.latest() : tests.find(named);
                // Reached both when no test has been started and when the named session is not
                // found. As the step name is compared only afterwards, a misspelt step without a
                // session gets this reply as well.
                if (!session)
                    return controlError(QStringLiteral("No live test has been started."), Status::NotFound);
                if (step == QLatin1String("invite"))
                    tests.invite(*session);
                else if (step == QLatin1String("advance"))
                    tests.advance(*session);
                else if (step == QLatin1String("lock"))
                    tests.lock(*session);
                else if (step == QLatin1String("reveal"))
                    tests.reveal(*session);
                else if (step == QLatin1String("finish"))
                    tests.finish(*session);
                else if (step == QLatin1String("cancel"))
                    tests.cancel(*session);
                else
                    return controlError(
                        QStringLiteral("No step is called \"%1\".").arg(step), Status::NotFound);
                // Read after the step, so the caller sees its effect without a second request.
                return controlAnswer(stateOf(session, hubs()), Status::Ok);
            } catch (const LiveTestRefusal &error) {
                // Steps that LiveTests refuses arrive here as exceptions and become a 400 with the
                // reason; other exception types are not caught.
                return controlError(error.text(), Status::BadRequest);
            }
        });
}

} // namespace qv::sample
