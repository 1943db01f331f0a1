/*
 * Holds the countries matching a query as a flat list for a view. A new query replaces m_rows
 * inside a model reset, while a new current country only refreshes the selected role, which data
 * works out by comparing the row with m_currentIso.
 */
#include "features/login/country_list_model.h"

namespace qv {

CountryListModel::CountryListModel(QObject *parent) : QAbstractListModel(parent), m_rows(allCountries()) { }

void CountryListModel::setQuery(const QString &query)
{
    if (query == m_query)
        return;
    m_query = query;
    beginResetModel();
    m_rows = searchCountries(query);
    endResetModel();
    Q_EMIT queryChanged();
    Q_EMIT countChanged();
}

void CountryListModel::setCurrentIso(const QString &iso)
{
    if (iso == m_currentIso)
        return;
    m_currentIso = iso;
    // The mark may leave one row and reach another, so all rows are refreshed; with no rows there
    // is no valid index to name.
    if (!m_rows.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1), {SelectedRole});
    Q_EMIT currentIsoChanged();
}

int CountryListModel::rowOf(const QString &iso) const
{
    for (qsizetype row = 0; row < m_rows.size(); ++row) {
        if (m_rows.at(row).iso == iso)
            return int(row);
    }
    return -1;
}

int CountryListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant CountryListModel::data(const QModelIndex &index, int role) const
{
    // Rejects an index from outside the current rows, so the lookup below stays in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Country &country = m_rows.at(index.row());
    switch (role) {
    case IsoRole:
        return country.iso;
    case NameRole:
    case Qt::DisplayRole:
        return country.name;
    case DialRole:
        return country.dial;
    case SelectedRole:
        return country.iso == m_currentIso;
    default:
        return {};
    }
}

QHash<int, QByteArray> CountryListModel::roleNames() const
{
    return {{IsoRole, "iso"}, {NameRole, "name"}, {DialRole, "dial"}, {SelectedRole, "selected"}};
}

} // namespace qv
