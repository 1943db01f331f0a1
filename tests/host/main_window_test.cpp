#include "main_window.h"

#include "eventually.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QTimer>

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

TEST(MainWindow, ClosingTheWindowEndsTheProgramsEventLoop)
{
    MainWindow window{QVariant(QStringLiteral("Lumenpad - Quorvel"))};
    window.show();
    // The gate on closing comes with the app, once the stored sign-ins are read.
    ASSERT_TRUE(qvtest::eventually(
        [&] { return window.rootObject() && window.rootObject()->property("appReady").toBool(); }, 20000));

    ASSERT_TRUE(QGuiApplication::quitOnLastWindowClosed());
    QTimer::singleShot(0, &window, [&] { window.close(); });
    // Should the loop never end, the test ends it with another code.
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    giveUp.start(20000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_FALSE(window.isVisible());
}
