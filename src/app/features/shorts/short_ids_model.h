#pragma once

#include <QAbstractListModel>
#include <QQmlEngine>
#include <QStringList>

namespace qv {

// The ids of the shorts a pager shows, one row each (role "shortId"). A list
// that only grows at its end inserts rows, so pages already built keep their
// state (and their video) while further pages arrive; any other change
// starts the rows afresh.
class ShortIdsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The shorts feed fills it")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    using QAbstractListModel::QAbstractListModel;

    void setIds(const QStringList &ids);
    const QStringList &ids() const { return m_ids; }
    int count() const { return int(m_ids.size()); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    QStringList m_ids;
};

} // namespace qv
