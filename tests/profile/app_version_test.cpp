/*
 * Checks that AppVersion's label puts the build in brackets after the version only when the build
 * number is above zero, and that the current version takes both parts from AppIdentity::current().
 */
#include "features/profile/app_version.h"
#include "print_qstring.h"
#include "session/device_identity.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;

TEST(AppVersion, LabelNamesTheBuildOnlyWhenThereIsOne)
{
    const struct
    {
        QString version;
        int build;
        QString label;
    } cases[] = {
        {u"1.4.0"_s, 57, u"1.4.0 (57)"_s},
        {u"1.4.0"_s, 0, u"1.4.0"_s},
        {u"1.4.0"_s, -3, u"1.4.0"_s},
    };
    for (const auto &c : cases) {
        AppIdentity identity;
        identity.appVersion = c.version;
        identity.buildNumber = c.build;
        EXPECT_EQ(AppVersion::of(identity).label(), c.label) << c.build;
    }
}

TEST(AppVersion, CurrentIsWhatTheDeviceRecordReports)
{
    const AppIdentity identity = AppIdentity::current();
    EXPECT_EQ(AppVersion::current().version, identity.appVersion);
    // AppVersion holds the build as text, so the identity's number is turned into text before the
    // two are compared.
    EXPECT_EQ(AppVersion::current().buildNumber, QString::number(identity.buildNumber));
}
