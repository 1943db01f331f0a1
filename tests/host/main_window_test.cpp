#include "main_window.h"

#include "eventually.h"

#include <QQuickItem>

#include <gtest/gtest.h>

TEST(MainWindow, OpensAtItsSizeWithTheBundleName)
{
    MainWindow window{QVariant(QStringLiteral("Lumenpad - Quorvel"))};
    window.show();

    EXPECT_EQ(window.size(), QSize(1320, 820));
    EXPECT_EQ(window.minimumSize(), QSize(1024, 680));
    EXPECT_EQ(window.title(), QStringLiteral("Lumenpad - Quorvel"));
    // The app's page comes once the stored sign-ins and language are read.
    ASSERT_TRUE(qvtest::eventually([&] { return window.rootObject() != nullptr; }, 20000));
    EXPECT_EQ(window.rootObject()->objectName(), QStringLiteral("appRoot"));
    EXPECT_EQ(window.title(), QStringLiteral("Lumenpad - Quorvel"));
}

TEST(MainWindow, AMissingOrNonTextNameLeavesTheTitle)
{
    for (const QVariant &name : {QVariant(), QVariant(42)}) {
        MainWindow window{name};
        EXPECT_EQ(window.title(), QString());
    }
}
