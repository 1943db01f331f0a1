#pragma once

#include "app.h"
#include "session/memory_key_value_store.h"
#include "session/session_store.h"

#include "../app/app_window.h"
#include "sample_backend_process.h"
#include "sample_student.h"
#include "shown_item.h"

#include <QNetworkAccessManager>
#include <QQuickItem>
#include <QQuickView>

#include <functional>
#include <memory>

namespace qvtest {

// What an end-to-end test starts from: the sample backend program, a sample
// student signed in to it (Asha unless another phone is given), and the app
// with that sign-in in an offscreen window. `adjust` changes the scope's
// overrides before the app is made (a picker, a microphone, an offline
// folder).
struct SampleAppOptions
{
    QSize size{1320, 820};
    QStringList backendArguments{};
    QString phone = QStringLiteral("98765 43210");
    QString initialLocation = QStringLiteral("/");
    std::function<void(qv::AppScope::Overrides &)> adjust{};
};

class SampleAppRun
{
public:
    explicit SampleAppRun(SampleAppOptions options = {})
        : backend((qunsetenv("http_proxy"), options.backendArguments)),
          student(signInSampleStudent(backend, network, options.phone)), sessionStore(store)
    {
        qv::AppScope::Overrides overrides = appOverrides(
            store, sessionStore, qv::Sessions{{student}, student.coachingCode}, backend.baseUrl());
        if (options.adjust)
            options.adjust(overrides);
        scope = std::make_unique<qv::AppScope>(std::move(overrides));
        app = std::make_unique<qv::StudentApp>(*scope, options.initialLocation);
        view = showApp(*app, options.size);
    }

    // The item named `name` when it is shown, else null.
    QQuickItem *shown(const QString &name) const { return shownItem(view->contentItem(), name); }

    SampleBackendProcess backend;
    QNetworkAccessManager network;
    qv::SignIn student;
    qv::MemoryKeyValueStore store;
    qv::SessionStore sessionStore;
    std::unique_ptr<qv::AppScope> scope;
    std::unique_ptr<qv::StudentApp> app;
    std::unique_ptr<QQuickView> view;
};

} // namespace qvtest
