#pragma once

#include "api/study_api.h"
#include "await_task.h"
#include "sample_backend_process.h"
#include "session/countries.h"
#include "session/phone_numbers.h"
#include "session/sign_in.h"

#include <QNetworkAccessManager>

#include <memory>

namespace qvtest {

// Signs a sample student of coaching DEMO in against the sample backend
// program, through the login code it hands out, as the sign-in screen would:
// Asha (98765 43210) unless another Indian number is given (Rohan is
// 98123 45678).
inline qv::SignIn signInSampleStudent(SampleBackendProcess &backend, QNetworkAccessManager &network,
    const QString &localPhone = QStringLiteral("98765 43210"))
{
    using namespace Qt::StringLiterals;
    const std::shared_ptr<qv::StudyApi> api
        = qv::StudyApi::create(qv::GraphqlClient(qv::AppConfig(backend.baseUrl()), network));
    const QString phone = qv::fullPhone(qv::countryOf(u"IN"_s), localPhone);
    const qv::CoachingInfo coaching = awaitTask(api->coaching(u"DEMO"_s));
    awaitTask(api->requestLoginCode(coaching.code, qv::sentPhone(phone)));
    const qv::StudentLogin login = awaitTask(api->verifyLoginCode(
        coaching.code, qv::sentPhone(phone), backend.takeCode(u"+"_s + phone), std::nullopt));
    return qv::SignIn{coaching.code, coaching.name, login.studentId, login.displayName, phone,
        login.accessToken, qv::momentOf(login.expiresAt)};
}

} // namespace qvtest
