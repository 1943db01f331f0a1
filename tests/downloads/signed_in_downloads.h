#pragma once

#include "api/study_api.h"
#include "downloads/downloads_controller.h"
#include "eventually.h"
#include "root_field_backend.h"
#include "session/memory_key_value_store.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace qvtest {

// The downloads controller of a signed-in student against a loopback
// backend (its answers set with `answer`), its store in a temporary folder.
class SignedInDownloads : protected RootFieldBackend
{
protected:
    SignedInDownloads()
    {
        qv::DownloadsController::Dependencies deps;
        deps.api = api();
        deps.http = &network;
        deps.keys = &keys;
        deps.root = [this] { return root.path(); };
        downloads.use(deps);
        qv::SignIn student;
        student.coachingCode = QStringLiteral("DEMO");
        student.studentId = QStringLiteral("s1");
        downloads.setSignIn(student);
    }
    ~SignedInDownloads()
    {
        eventually([this] { return network.findChildren<QNetworkReply *>().isEmpty(); });
    }

    // How the controllers reach the backend.
    std::function<std::shared_ptr<qv::StudyApi>()> api()
    {
        return [this] { return qv::StudyApi::create(qv::GraphqlClient(config, network)); };
    }

    QTemporaryDir root;
    qv::AppConfig config{server.baseUrl()};
    QNetworkAccessManager network;
    qv::MemoryKeyValueStore keys;
    qv::DownloadsController downloads;
};

} // namespace qvtest
