/*
 * Sorts a caught exception into a kind by rethrowing it into typed handlers, then maps that kind
 * to a kit text in the given language or to the server's own words.
 */
#include "error_text.h"

#include "api/remote_exceptions.h"
#include "kit_texts.h"

#include <QRegularExpression>

namespace qv {

namespace {

// NetworkException's cause is "HTTP <status>", optionally followed by
// ": no data", when the server did answer; anything else comes from the
// transport itself.
bool isServerAnswer(const NetworkException &failure)
{
    // Anchored at both ends: "HTTP 502" counts as an answer, "HTTP 502 timeout" does not.
    static const QRegularExpression pattern(QStringLiteral("^HTTP \\d{3}(: no data)?$"));
    return pattern.match(failure.cause()).hasMatch();
}

} // namespace

FailureKind failureKind(const std::exception_ptr &error)
{
    // Rethrowing a null exception_ptr is undefined, so it is sorted out first.
    if (!error)
        return FailureKind::Other;
    // The session handler must precede the GraphqlException one, which would also take an ended
    // session.
    try {
        std::rethrow_exception(error);
    } catch (const SessionExpiredException &) {
        return FailureKind::SessionEnded;
    } catch (const GraphqlException &) {
        return FailureKind::ServerMessage;
    } catch (const NetworkException &failure) {
        return isServerAnswer(failure) ? FailureKind::UnusableAnswer : FailureKind::Offline;
    } catch (...) {
        return FailureKind::Other;
    }
}

QString errorText(FailureKind kind, const QString &serverMessage, Language language)
{
    switch (kind) {
    case FailureKind::SessionEnded:
        return kitText(KitText::SessionEnded, language);
    case FailureKind::ServerMessage:
        return serverMessage;
    case FailureKind::Offline:
        return kitText(KitText::NoConnectionLong, language);
    case FailureKind::UnusableAnswer:
    case FailureKind::Other:
        break;
    }
    return kitText(KitText::SomethingWentWrong, language);
}

QString serverMessageOf(const std::exception_ptr &error)
{
    // Checking the kind first keeps an ended session's message out, as the GraphqlException
    // handler below would catch that too.
    if (failureKind(error) != FailureKind::ServerMessage)
        return {};
    try {
        std::rethrow_exception(error);
    } catch (const GraphqlException &failure) {
        return failure.message();
    } catch (...) {
        return {};
    }
}

QString errorText(const std::exception_ptr &error, Language language)
{
    return errorText(failureKind(error), serverMessageOf(error), language);
}

} // namespace qv
