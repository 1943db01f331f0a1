#pragma once

#include "uses_app.h"

#include <QByteArray>
#include <QObject>
#include <QQmlEngine>
#include <QString>

#include <QCoroTask>

#include <exception>
#include <functional>

namespace qv {

class MediaPicker;
class StudentApp;

// The photo button's work once the student chose in its sheet: pick a photo
// and upload it, or remove the current one; then the profile is asked again
// so that every photo follows. Busy from the choice until the outcome is
// handled; a choice while busy is ignored. The work goes on when the button
// leaves the screen; only its messages and busy changes are skipped.
class MyPhotoController : public QObject, public UsesApp<MyPhotoController>
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    struct Dependencies
    {
        MediaPicker *picker = nullptr;
        // Uploads the picked photo; removes the current one.
        std::function<QCoro::Task<>(QByteArray bytes, QString fileName)> upload;
        std::function<QCoro::Task<>()> remove;
        // Asks the profile again after a change.
        std::function<void()> profileChanged;
        std::function<void(const QString &text)> showMessage;
        std::function<QString(const std::exception_ptr &)> errorText;
    };

    using QObject::QObject;

    // `picker` must outlive this object.
    void use(Dependencies dependencies);
    static Dependencies dependenciesFrom(StudentApp &app);

    bool busy() const { return m_busy; }

    // The sheet's result: "gallery", "camera" or "remove"; anything else,
    // or a choice while busy, does nothing.
    Q_INVOKABLE void choose(const QString &choice);

    // The messages, in the language of the moment.
    static QString updatedText();
    static QString removedText();
    static QString unreadableText();

Q_SIGNALS:
    void busyChanged();

private:
    QCoro::Task<> run(QString choice);

    Dependencies m_deps;
    bool m_busy = false;
};

} // namespace qv
