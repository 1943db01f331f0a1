#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>

namespace qv {

// One answer option of the question on show, as its tile draws it.
struct ChallengeOptionEntry
{
    Q_GADGET
    QML_VALUE_TYPE(challengeOptionEntry)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    // "A", "B", …
    Q_PROPERTY(QString letter MEMBER letter CONSTANT)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    // A ChallengePlayController::TileState by number.
    Q_PROPERTY(int state MEMBER state CONSTANT)

public:
    QString id;
    QString letter;
    QString text;
    int state = 0;

    friend bool operator==(const ChallengeOptionEntry &, const ChallengeOptionEntry &) = default;
};

} // namespace qv
