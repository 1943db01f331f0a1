/*
 * Opens a Qt Quick FileDialog over one of the app's windows and turns the user's answer into a URL
 * that a coroutine can wait for. Both public requests go through ask(), which finds the window,
 * builds the dialog from a line of QML on that window's engine, opens it and sleeps until a
 * DialogAnswer reports how it ended. An empty result means that the dialog was rejected, went away
 * or named no file; a missing window, engine or dialog is thrown as MediaDeviceFailure instead.
 */
#include "quick_file_dialogs.h"

#include "media_errors.h"

#include <QCoroSignal>
#include <QDir>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickView>
#include <QStandardPaths>

namespace qv {

namespace {

// Turns the dialog's `accepted` and `rejected` (and its going away) into one
// signal that a coroutine can wait for.
class DialogAnswer : public QObject
{
    Q_OBJECT

public:
    explicit DialogAnswer(QObject *dialog)
    {
        // The dialog is known here only as a QObject, so its signals are connected by name at run
        // time; a misspelt name would compile and then leave ask() waiting.
        connect(dialog, SIGNAL(accepted()), this, SLOT(accept()));
        connect(dialog, SIGNAL(rejected()), this, SLOT(reject()));
        // QPointers to the dialog are already null when destroyed() is emitted, so ask() can tell
        // this case from a plain rejection.
        connect(dialog, &QObject::destroyed, this, &DialogAnswer::reject);
    }

Q_SIGNALS:
    void answered(bool accepted);

private Q_SLOTS:
    void accept() { Q_EMIT answered(true); }
    void reject() { Q_EMIT answered(false); }
};

// FileDialog.fileMode
constexpr int kOpenFile = 0;
constexpr int kSaveFile = 2;

QQmlEngine *engineOf(QQuickWindow *window)
{
    if (auto *view = qobject_cast<QQuickView *>(window))
        return view->engine();
    // Null for a window that QML did not create, which ask() treats like having no window.
    return qmlEngine(window);
}

QString startFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
}

} // namespace

QuickFileDialogs::QuickFileDialogs(WindowFinder findWindow)
    : m_findWindow(findWindow ? std::move(findWindow) : WindowFinder(&QuickFileDialogs::appWindow))
{ }

QQuickWindow *QuickFileDialogs::appWindow()
{
    if (auto *focused = qobject_cast<QQuickWindow *>(QGuiApplication::focusWindow()))
        return focused;
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        if (auto *quick = qobject_cast<QQuickWindow *>(window); quick && quick->isVisible())
            return quick;
    }
    return nullptr;
}

QCoro::Task<std::optional<QUrl>> QuickFileDialogs::askSaveLocation(
    QString suggestedName, QStringList nameFilters)
{
    co_return co_await ask(Mode::Save, std::move(suggestedName), std::move(nameFilters));
}

QCoro::Task<std::optional<QUrl>> QuickFileDialogs::askFileToOpen(QStringList nameFilters)
{
    co_return co_await ask(Mode::Open, {}, std::move(nameFilters));
}

QCoro::Task<std::optional<QUrl>> QuickFileDialogs::ask(
    Mode mode, QString suggestedName, QStringList nameFilters)
{
    QQuickWindow *window = m_findWindow();
    QQmlEngine *engine = window ? engineOf(window) : nullptr;
    if (!engine)
        throw MediaDeviceFailure(QStringLiteral("There is no window to open the file dialog over."));

    QQmlComponent component(engine);
    component.setData(
        "import QtQuick.Dialogs\nFileDialog {}\n", QUrl(QStringLiteral("qrc:/qv/FileDialog.qml")));
    const QString folder = startFolder();
    QVariantMap properties{
        {QStringLiteral("fileMode"), mode == Mode::Save ? kSaveFile : kOpenFile},
        {QStringLiteral("nameFilters"), nameFilters},
        {QStringLiteral("currentFolder"), QUrl::fromLocalFile(folder)},
        {QStringLiteral("parentWindow"), QVariant::fromValue(static_cast<QWindow *>(window))},
    };
    if (!suggestedName.isEmpty())
        properties.insert(
            QStringLiteral("selectedFile"), QUrl::fromLocalFile(QDir(folder).filePath(suggestedName)));
    QPointer<QObject> dialog = component.createWithInitialProperties(properties);
    if (!dialog)
        throw MediaDeviceFailure(component.errorString());
    // The window owns it, so it goes with the window if the app ends first.
    dialog->setParent(window);

    DialogAnswer answer(dialog);
    QMetaObject::invokeMethod(dialog, "open");
    const bool accepted = co_await qCoro(&answer, &DialogAnswer::answered);
    std::optional<QUrl> chosen;
    if (dialog) {
        if (accepted) {
            const QUrl selected = dialog->property("selectedFile").toUrl();
            if (!selected.isEmpty())
                chosen = selected;
        }
        // Left to the event loop so that a signal of the dialog still being delivered can finish
        // first.
        dialog->deleteLater();
    }
    co_return chosen;
}

} // namespace qv

#include "quick_file_dialogs.moc"
