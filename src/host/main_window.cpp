#include "main_window.h"

#include "main.h"

#include <QScreen>

MainWindow::MainWindow(const QVariant &bundleName)
{
    resize(contentSize);
    setMinimumSize(minimumContentSize);
    // Centre the whole window, frame included, as far as the platform knows it.
    create();
    if (const QScreen *display = screen()) {
        QRect frame(QPoint(), contentSize.grownBy(frameMargins()));
        frame.moveCenter(display->availableGeometry().center());
        setFramePosition(frame.topLeft());
    }
    // Only a text names the window; anything else leaves the default title.
    if (bundleName.typeId() == QMetaType::QString)
        setTitle(bundleName.toString());
    qv::main(*this);
}
