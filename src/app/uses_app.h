#pragma once

#include <QQmlParserStatus>

class QObject;

namespace qv {

class StudentApp;

// `StudentApp::of`, for the template below: controller headers need not
// include the app's.
StudentApp &appOfQmlObject(const QObject *qmlObject);

// The step that gives a controller made by QML its dependencies. The
// controller derives from `UsesApp<Itself>` after `QObject`, declares
// `Q_INTERFACES(QQmlParserStatus)`, keeps `use(...)` as its one seam (tests
// make it themselves and call `use` with fakes) and says what it takes from
// the app:
//
//     static Dependencies dependenciesFrom(StudentApp &app);
//
// Once QML has made it and set its properties (`componentComplete`), the
// app that its engine is attached to hands those to `use`. QML completes an
// object only once, and only objects it made, so nothing has called `use`
// before. Throws std::logic_error when the engine has no app; a controller
// that stays inert without one (a gallery sheet) catches that in its own
// `componentComplete`, which calls this one, as does a controller with more
// to do once it has its dependencies.
template<typename Controller>
class UsesApp : public QQmlParserStatus
{
public:
    void classBegin() override { }
    void componentComplete() override
    {
        Controller &controller = static_cast<Controller &>(*this);
        controller.use(Controller::dependenciesFrom(appOfQmlObject(&controller)));
    }
};

} // namespace qv
