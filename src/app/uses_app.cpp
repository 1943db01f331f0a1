/*
 * Finds the app for a QML object by asking `StudentApp::of`.
 */
#include "uses_app.h"

#include "app.h"

namespace qv {

StudentApp &appOfQmlObject(const QObject *qmlObject)
{
    return StudentApp::of(qmlObject);
}

} // namespace qv
