/*
 * Drives the dialogs through a shown Quick scene, with the test playing the user. A request is
 * started but not awaited at once: the test first finds the dialog among the view's children,
 * checks how it was set up and accepts or rejects it, and only then awaits the answer. Awaiting
 * earlier would block on a choice nobody makes. A second case supplies a null window and expects
 * an exception.
 */
#include "../ui/quick_scene.h"
#include "await_task.h"
#include "media/media_errors.h"
#include "media/quick_file_dialogs.h"

#include <QQuickView>
#include <QTest>

#include <gtest/gtest.h>

using namespace qv;
using namespace Qt::StringLiterals;
using qvtest::awaitTask;

namespace {

// The FileDialog the helper opened over `view`, once it is there.
QObject *openDialog(QQuickView &view)
{
    // The dialog is recognised by its properties, so no dialog type is needed here. The wait's
    // result can be dropped because a timeout leaves the pointer null.
    QObject *found = nullptr;
    (void)QTest::qWaitFor([&] {
        for (QObject *child : view.findChildren<QObject *>()) {
            if (child->metaObject()->indexOfProperty("selectedFile") >= 0
                && child->metaObject()->indexOfProperty("fileMode") >= 0)
                found = child;
        }
        return found != nullptr;
    });
    return found;
}

TEST(QuickFileDialogs, AsksOverTheAppWindowAndAnswersTheChoice)
{
    auto view = qvtest::showScene("import QtQuick\nItem {}", {800, 600});
    QuickFileDialogs dialogs([&] { return view.get(); });

    QCoro::Task<std::optional<QUrl>> saving
        = dialogs.askSaveLocation(u"cert.pdf"_s, {u"PDF files (*.pdf)"_s});
    QObject *dialog = openDialog(*view);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->property("fileMode").toInt(), 2);
    EXPECT_EQ(dialog->property("nameFilters").toStringList(), QStringList{u"PDF files (*.pdf)"_s});
    // Only the ending is compared, as the folder depends on the machine.
    EXPECT_TRUE(dialog->property("selectedFile").toUrl().toLocalFile().endsWith(u"/cert.pdf"_s));
    // Accepting the offered name answers it.
    QMetaObject::invokeMethod(dialog, "accept");
    const std::optional<QUrl> saved = awaitTask(std::move(saving));
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->isLocalFile());
    EXPECT_TRUE(saved->toLocalFile().endsWith(u"/cert.pdf"_s)) << saved->toString().toStdString();

    QCoro::Task<std::optional<QUrl>> opening = dialogs.askFileToOpen({u"Photos (*.png)"_s});
    dialog = openDialog(*view);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->property("fileMode").toInt(), 0);
    QMetaObject::invokeMethod(dialog, "reject");
    // Cancelling is an ordinary answer without a value, not an exception.
    EXPECT_EQ(awaitTask(std::move(opening)), std::nullopt);
}

TEST(QuickFileDialogs, WithoutAWindowTheFailureReachesTheCaller)
{
    QuickFileDialogs dialogs([] { return static_cast<QQuickWindow *>(nullptr); });
    EXPECT_THROW(awaitTask(dialogs.askFileToOpen({})), MediaDeviceFailure);
}

} // namespace
