#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QString>

#include <QCoroTask>

namespace qv {

// The kit's confirmation dialog (`Dialogs.confirm`) over the window of
// `screen`, asked from C++: true only when the student pressed `yes`; false
// for the refusal, a dismissed dialog, or a screen that is gone or made by
// a QML file that does not import the app's module.
QCoro::Task<bool> confirmOver(
    QPointer<QQuickItem> screen, QString title, QString yes, QString body, QString no);

} // namespace qv
