#include "first_frame.h"

#include <QQuickWindow>

#include <memory>

namespace qv {

void afterFirstFrame(QQuickWindow &window, std::function<void()> then)
{
    // frameSwapped comes from the render thread, maybe more than once before
    // the queued call runs here: the first call does the work.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [connection, then = std::move(then)] {
            if (!*connection)
                return;
            QObject::disconnect(*connection);
            *connection = {};
            then();
        },
        Qt::QueuedConnection);
}

} // namespace qv
