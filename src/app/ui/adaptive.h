#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

namespace qv {

class AdaptiveWindow;

// `Adaptive.isWide` on any item: whether the item's window is at least 1000
// points wide. It follows the window as it is resized or the item moves to
// another window. (The attached object is a type of its own, so that the QML
// tools read `Adaptive.isWide` as the attached property it is.)
class Adaptive : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Adaptive is read as an attached property")
    QML_ATTACHED(qv::AdaptiveWindow)

public:
    static AdaptiveWindow *qmlAttachedProperties(QObject *object);
};

// What `Adaptive` tells an item about its window.
class AdaptiveWindow : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool isWide READ isWide NOTIFY changed)
    Q_PROPERTY(double windowWidth READ windowWidth NOTIFY changed)
    Q_PROPERTY(bool desktopLayout READ desktopLayout CONSTANT)
    // Height of `NavClearance` for this window.
    Q_PROPERTY(double navClearance READ navClearance NOTIFY changed)

public:
    explicit AdaptiveWindow(QObject *parent = nullptr);

    bool isWide() const;
    double windowWidth() const;
    bool desktopLayout() const;
    double navClearance() const;

    // Columns of an `AdaptiveGrid` with `width` to fill.
    Q_INVOKABLE static int gridColumns(double width, double minTileWidth, double gap);

Q_SIGNALS:
    void changed();

private:
    void trackWindow(QQuickWindow *window);

    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_widthConnection;
};

} // namespace qv
