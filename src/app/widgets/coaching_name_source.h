#pragma once

#include "uses_app.h"

#include <QObject>
#include <QQmlEngine>

namespace qv {

class SessionController;
class StudentApp;

// `coachingNameOf` for QML: `text` follows the active sign-in and the
// language. Without sessions (a gallery sheet) it reads "Coaching".
class CoachingName : public QObject, public UsesApp<CoachingName>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString text READ text NOTIFY changed)

public:
    struct Dependencies
    {
        SessionController *sessions = nullptr;
    };

    explicit CoachingName(QObject *parent = nullptr);

    // `sessions` must outlive this object.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);
    void componentComplete() override;

    QString text() const;

Q_SIGNALS:
    void changed();

private:
    Dependencies m_deps;
};

} // namespace qv
