#pragma once

#include "uses_app.h"

#include <QObject>
#include <QQmlEngine>
#include <QUrl>

namespace qv {

class MyPhotoAddress;
class StudentApp;

// What one `StudentPhoto` shows: the student's photo address of the moment
// (empty without one). Each address it shows is reported to the run's
// photo address, which asks a fresh profile for a lapsed signed one. Without
// an app (a gallery sheet) it stays empty.
class StudentPhotoSource : public QObject, public UsesApp<StudentPhotoSource>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QUrl address READ address NOTIFY addressChanged)
    Q_PROPERTY(bool hasPhoto READ hasPhoto NOTIFY addressChanged)

public:
    struct Dependencies
    {
        MyPhotoAddress *photo = nullptr;
    };

    using QObject::QObject;

    // `photo` must outlive this object.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);
    void componentComplete() override;

    QUrl address() const { return m_address; }
    bool hasPhoto() const { return !m_address.isEmpty(); }

Q_SIGNALS:
    void addressChanged();

private:
    void update();

    Dependencies m_deps;
    QUrl m_address;
};

} // namespace qv
