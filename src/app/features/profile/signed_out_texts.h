#pragma once

#include <QObject>
#include <QQmlEngine>

namespace qv {

// The texts of the page that says a coaching signed the student out.
class SignedOutTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Why the sign-in ended, from the server's reason code (compared
    // exactly), in `language` ("en" or "hi"; QML passes `Kit.language`).
    Q_INVOKABLE static QString reason(const QString &signedOut, const QString &language);
    // "At <coaching>".
    Q_INVOKABLE static QString coachingLine(const QString &coachingLabel, const QString &language);
};

} // namespace qv
