/*
 * Compares each new id list with the held one and tells views either of rows added at the end or
 * of a full reset.
 */
#include "features/shorts/short_ids_model.h"

namespace qv {

namespace {

constexpr int shortIdsRole = Qt::UserRole + 1;

} // namespace

void ShortIdsModel::setIds(const QStringList &ids)
{
    if (ids == m_ids)
        return;
    // Held [a, b] and new [a, b, c, d] insert rows 2 to 3; a first filling of an empty list takes
    // this path too.
    if (ids.size() > m_ids.size() && ids.mid(0, m_ids.size()) == m_ids) {
        beginInsertRows({}, int(m_ids.size()), int(ids.size()) - 1);
        m_ids = ids;
        endInsertRows();
    } else {
        beginResetModel();
        m_ids = ids;
        endResetModel();
    }
    Q_EMIT countChanged();
}

int ShortIdsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_ids.size());
}

QVariant ShortIdsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_ids.size() || role != shortIdsRole)
        return {};
    return m_ids.at(index.row());
}

QHash<int, QByteArray> ShortIdsModel::roleNames() const
{
    return {{shortIdsRole, "shortId"}};
}

} // namespace qv
