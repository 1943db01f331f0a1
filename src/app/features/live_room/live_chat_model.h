#pragma once

#include "features/live_room/live_room_models.h"

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QQmlEngine>

namespace qv {

class LiveRoomController;

// The room's messages for the chat panel's list, newest first (the list lays
// out from the bottom up). It follows the controller by inserting, removing
// and updating rows rather than starting over, so a new message neither
// rebuilds the list's tiles nor moves where the student has scrolled to.
class LiveChatModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("features/live_room/live_room_controller.h")
    Q_PROPERTY(
        qv::LiveRoomController *controller READ controller WRITE setController NOTIFY controllerChanged)

public:
    enum Role { MessageRole = Qt::UserRole + 1, MessageIdRole };

    using QAbstractListModel::QAbstractListModel;

    LiveRoomController *controller() const { return m_controller; }
    void setController(LiveRoomController *controller);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void controllerChanged();

private:
    void follow();

    QPointer<LiveRoomController> m_controller;
    // Newest first.
    QList<LiveMessage> m_rows;
};

} // namespace qv
