#include "await_task.h"
#include "features/profile/app_updater.h"
#include "print_qstring.h"
#include "sample_backend.h"
#include "sample_data.h"
#include "session/device_identity.h"

#include <QNetworkAccessManager>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

// The sample backend's feed, read by the app's own updater: this build is up
// to date; with the switch a newer build is offered at an https address.
TEST(SampleUpdateFeed, NamesThisBuildOrTheNextOne)
{
    for (const bool newer : {false, true}) {
        sample::SampleBackend::Options options;
        options.updateAvailable = newer;
        sample::SampleBackend backend(sample::SampleData::load(QStringLiteral(QV_SAMPLE_DATA)), options);
        ASSERT_NE(backend.listen(QHostAddress::LocalHost, 0), 0);
        QNetworkAccessManager http;
        DesktopAppUpdater::Dependencies deps;
        deps.http = &http;
        deps.feed = QUrl(backend.baseUrl() + u"/updates/linux.json"_s);
        deps.ourBuild = AppIdentity::current().buildNumber;
        DesktopAppUpdater updater(std::move(deps));
        EXPECT_EQ(qvtest::awaitTask(updater.check()), newer ? UpdateCheck::Available : UpdateCheck::UpToDate);
        if (newer) {
            EXPECT_EQ(updater.downloadAddress().scheme(), u"https"_s);
        }
    }
}
