#include "main_window.h"

#include "main.h"

#include <QScreen>

MainWindow::MainWindow(const QVariant &bundleName)
{
    resize(contentSize);
    setMinimumSize(minimumContentSize);
    if (const QScreen *display = screen()) {
        QRect frame(QPoint(), contentSize);
        frame.moveCenter(display->availableGeometry().center());
        setPosition(frame.topLeft());
    }
    // Only a text names the window; anything else leaves the default title.
    if (bundleName.typeId() == QMetaType::QString)
        setTitle(bundleName.toString());
    qv::main(*this);
}
