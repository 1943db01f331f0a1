// The control of the start-up and idle benchmarks: an empty Qt Quick Controls
// window (Material style, as the program uses) of the program's size, centred
// on the screen as the program's window is.

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QQmlApplicationEngine engine;
    engine.loadData(R"(
        import QtQuick
        import QtQuick.Controls
        ApplicationWindow {
            width: 1320
            height: 820
            x: (Screen.width - width) / 2
            y: (Screen.height - height) / 2
            visible: true
        })");
    return engine.rootObjects().isEmpty() ? 1 : app.exec();
}
