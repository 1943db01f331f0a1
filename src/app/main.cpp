#include "main.h"

#include "config.h"

#include <QQmlEngine>
#include <QQuickView>

namespace qv {

void main(QQuickView &window)
{
    setDesktopBuild();
    window.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    window.setResizeMode(QQuickView::SizeRootObjectToView);
    window.setColor(QColor(0xF7, 0xF6, 0xFA));
    window.setSource(QUrl(QStringLiteral("qrc:/qt/qml/Quorvel/Main.qml")));
}

} // namespace qv
