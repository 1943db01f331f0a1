#pragma once

#include "file_dialogs.h"

#include <functional>

class QQuickWindow;

namespace qv {

// The file dialogs of Qt Quick (QtQuick.Dialogs' FileDialog): the desktop's
// own dialogs where the platform offers them, Qt Quick's otherwise, opened
// over the app's window. Fails with MediaDeviceFailure when there is no
// window to open them over.
class QuickFileDialogs : public FileDialogs
{
public:
    // The window to open over, asked at every call.
    using WindowFinder = std::function<QQuickWindow *()>;

    // `findWindow` defaults to the window with the focus, else the first
    // visible Qt Quick window.
    explicit QuickFileDialogs(WindowFinder findWindow = {});

    QCoro::Task<std::optional<QUrl>> askSaveLocation(QString suggestedName, QStringList nameFilters) override;
    QCoro::Task<std::optional<QUrl>> askFileToOpen(QStringList nameFilters) override;

    // The window that `findWindow` defaults to; none when no Qt Quick window
    // is shown.
    static QQuickWindow *appWindow();

private:
    enum class Mode { Open, Save };
    QCoro::Task<std::optional<QUrl>> ask(Mode mode, QString suggestedName, QStringList nameFilters);

    WindowFinder m_findWindow;
};

} // namespace qv
