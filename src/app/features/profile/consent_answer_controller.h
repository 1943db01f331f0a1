#pragma once

#include "api/study_api.h"
#include "uses_app.h"

#include <QObject>
#include <QQmlEngine>

#include <functional>

namespace qv {

class DataProviders;
class StudentApp;

// Answers one consent from the consent gate: "I agree" or "I don't agree"
// for its revision. Whatever the outcome the consent list is asked again
// (an answered consent leaves the gate by itself); a failure is told as a
// short message. A policy is answered with the bare client record, which is
// what the client sends when it cannot describe the device.
class ConsentAnswerController : public QObject, public UsesApp<ConsentAnswerController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    struct Dependencies
    {
        StudyApiSource api;
        // Its consent list is asked again after every answer.
        DataProviders *data = nullptr;
        // Shows a failure's text to the student.
        std::function<void(const std::exception_ptr &)> showFailure;
    };

    using QObject::QObject;

    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    bool busy() const { return m_busy; }

    // Ignored while an answer runs. `consent` is a MyConsent.
    Q_INVOKABLE void answer(const QVariant &consent, bool accept);

Q_SIGNALS:
    void busyChanged();

private:
    QCoro::Task<> run(MyConsent consent, bool accept);

    Dependencies m_deps;
    bool m_busy = false;
};

} // namespace qv
