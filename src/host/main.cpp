/*
 * Runs one window in a Qt application; the window is declared after `application`, so it is
 * destroyed first.
 */
#include "main_window.h"

#include <QGuiApplication>

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    application.setApplicationName(QStringLiteral(QV_BUNDLE_NAME));
    application.setQuitOnLastWindowClosed(true);

    MainWindow window{QVariant(QStringLiteral(QV_BUNDLE_NAME))};
    window.show();
    return application.exec();
}
