#pragma once

#include <QQuickView>

// The program's one window: fixes its size, minimum size, position and title,
// then runs the app in it.
class MainWindow : public QQuickView
{
    Q_OBJECT

public:
    static constexpr QSize contentSize{1320, 820};
    static constexpr QSize minimumContentSize{1024, 680};

    explicit MainWindow(const QVariant &bundleName);
};
