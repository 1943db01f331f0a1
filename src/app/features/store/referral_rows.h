#pragma once

#include <QColor>
#include <QQmlEngine>
#include <QString>

namespace qv {

// One friend who joined with the student's code.
struct ReferredFriendRow
{
    Q_GADGET
    QML_VALUE_TYPE(referredFriendRow)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    // The day they joined; empty when unknown.
    Q_PROPERTY(QString joinedOn MEMBER joinedOn CONSTANT)
    Q_PROPERTY(QString status MEMBER status CONSTANT)
    Q_PROPERTY(QColor statusColour MEMBER statusColour CONSTANT)
    // The reward coupon's code; empty without one.
    Q_PROPERTY(QString rewardCode MEMBER rewardCode CONSTANT)

public:
    QString name{};
    QString joinedOn{};
    QString status{};
    QColor statusColour{};
    QString rewardCode{};

    friend bool operator==(const ReferredFriendRow &, const ReferredFriendRow &) = default;
};

} // namespace qv
