#pragma once

#include "uses_app.h"

#include <QObject>
#include <QQmlEngine>

namespace qv {

class DataProviders;
class StudentApp;

// The home card that asks for the missing profile details: shown only while
// the profile has been read and is not complete, with the number missing.
// Without an app (a gallery sheet) it stays hidden.
class CompleteProfileController : public QObject, public UsesApp<CompleteProfileController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    // "1 detail is missing", "3 details are missing".
    Q_PROPERTY(QString missingText READ missingText NOTIFY changed)

public:
    struct Dependencies
    {
        DataProviders *data = nullptr;
    };

    explicit CompleteProfileController(QObject *parent = nullptr);

    // `data` must outlive this object.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);
    void componentComplete() override;

    bool shown() const;
    QString missingText() const;

Q_SIGNALS:
    void changed();

private:
    Dependencies m_deps;
};

} // namespace qv
